#pragma once
// Desktop stand-in of the phone's local notifications: channels and notifications scheduled with explicit ids.
// Nothing is shown on the desktop; the registered channels and the pending notifications are recorded as JSON in
// a file of the data folder (SdkSettings platform.notificationsFile), rewritten atomically after every change,
// so the record survives launches as a phone's schedule does.

#include "engine/serial/FieldListFwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sdk {

/// A notification channel.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// 0 (none) to 4 (high), as the phone's levels.
    int importance = 3;

    static engine::FieldList<NotificationChannel> Fields();
};

/// One scheduled notification.
struct ScheduledNotification {
    /// The caller's id; scheduling an id again replaces the earlier notification.
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    /// When it fires, seconds since 1970-01-01 UTC.
    std::int64_t fireTimeUnixSeconds = 0;

    static engine::FieldList<ScheduledNotification> Fields();
};

/// The recorded state.
struct NotificationRecord {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;

    static engine::FieldList<NotificationRecord> Fields();
};

/// Static local-notification service.
class LocalNotifications {
public:
    /// Largest schedule file read, bytes (a few channels and notifications take a few kilobytes); a larger one is
    /// damaged and the schedule starts empty.
    static constexpr std::uint64_t MAX_FILE_BYTES = 1u << 20;

    /// Registers or replaces a channel (by id).
    static void RegisterChannel(const NotificationChannel& channel);
    /// Schedules a notification (replacing one with the same id); false for an unknown channel.
    static bool Schedule(const ScheduledNotification& notification);
    /// Schedules a notification fireInSeconds from now.
    static bool ScheduleIn(int id, const std::string& channelId, const std::string& title, const std::string& text,
                           double fireInSeconds);
    /// Cancels one notification; false when none with that id is scheduled.
    static bool Cancel(int id);
    /// Cancels every notification.
    static void CancelAll();
    /// The recorded state (read from the file on first use).
    static const NotificationRecord& Record();
    /// Forgets the state held in memory, so the next call reads the file again (tests, data-folder changes).
    static void Reset();
};

} // namespace sdk
