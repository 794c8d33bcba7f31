/*
 * Keeps channels and scheduled notifications in one record, loaded from the data folder on first
 * use and written back whole after a change. Registering or scheduling replaces an entry with the
 * same id, and a notification is accepted only if its channel is in the record. Nothing here
 * delivers a notification when its time comes; the stored record and the log lines are the
 * results. Reset drops the copy in memory but not the file, so the next access loads it again.
 */
#include "sdk/LocalNotifications.h"

#include "engine/core/Log.h"
#include "engine/serial/Serial.h"
#include "engine/storage/Files.h"
#include "engine/serial/FieldList.h"
#include "sdk/SdkSettings.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace sdk {

engine::FieldList<NotificationChannel> NotificationChannel::Fields() {
    return engine::FieldList<NotificationChannel>("NotificationChannel")
        .Add("id", &NotificationChannel::id)
        .Add("name", &NotificationChannel::name)
        .Add("description", &NotificationChannel::description)
        .Add("importance", &NotificationChannel::importance);
}

engine::FieldList<ScheduledNotification> ScheduledNotification::Fields() {
    return engine::FieldList<ScheduledNotification>("ScheduledNotification")
        .Add("id", &ScheduledNotification::id)
        .Add("channelId", &ScheduledNotification::channelId)
        .Add("title", &ScheduledNotification::title)
        .Add("text", &ScheduledNotification::text)
        .Add("fireTimeUnixSeconds", &ScheduledNotification::fireTimeUnixSeconds);
}

engine::FieldList<NotificationRecord> NotificationRecord::Fields() {
    return engine::FieldList<NotificationRecord>("NotificationRecord")
        .Add("channels", &NotificationRecord::channels)
        .Add("scheduled", &NotificationRecord::scheduled);
}

namespace {

std::optional<NotificationRecord>& Loaded() {
    static std::optional<NotificationRecord> record;
    return record;
}

const std::string& FileName() {
    return SdkSettings::Get().platform.notificationsFile;
}

// Readers and writers both come through here, so the load happens once until Reset. When no text
// can be read, the record starts empty without a warning.
NotificationRecord& Mutable() {
    if (!Loaded()) {
        NotificationRecord record;
        if (auto text = engine::Files::PersistentData().ReadText(FileName(), LocalNotifications::MAX_FILE_BYTES)) {
            if (!engine::Serial::FromJson(*text, record)) {
                engine::Log::Warning("[LocalNotifications] the recorded schedule is unreadable and starts empty");
                // Discards whatever a failed parse may have left in the record.
                record = {};
            }
        }
        Loaded() = std::move(record);
    }
    return *Loaded();
}

// A failed write is only logged: the change stays in memory, and the next successful write stores
// it along with the rest.
void Write() {
    const std::string text = engine::Serial::ToJson(Mutable(), engine::JsonStyle::Indented);
    if (!engine::Files::PersistentData().WriteText(FileName(), text)) {
        engine::Log::Warning("[LocalNotifications] cannot record the schedule");
    }
}

} // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto& channels = Mutable().channels;
    // Removing before adding keeps ids unique; a channel registered again moves to the end with
    // its new values.
    std::erase_if(channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
    channels.push_back(channel);
    Write();
}

bool LocalNotifications::Schedule(const ScheduledNotification& notification) {
    NotificationRecord& record = Mutable();
    // Checked before the erase below, so a refused notification leaves an earlier one with the
    // same id in place.
    if (std::none_of(record.channels.begin(), record.channels.end(),
                     [&](const NotificationChannel& c) { return c.id == notification.channelId; })) {
        engine::Log::Warning("[LocalNotifications] unknown channel ", notification.channelId);
        return false;
    }
    std::erase_if(record.scheduled, [&](const ScheduledNotification& n) { return n.id == notification.id; });
    record.scheduled.push_back(notification);
    Write();
    engine::Log::Info("[LocalNotifications] scheduled ", notification.id);
    return true;
}

bool LocalNotifications::ScheduleIn(int id, const std::string& channelId, const std::string& title,
                                    const std::string& text, double fireInSeconds) {
    // Wall-clock Unix seconds, unlike the Dispatcher's clock, keep their meaning across launches.
    // The cast below drops the fraction: at 1000, a delay of 90.7 gives 1090.
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return Schedule({id, channelId, title, text, now + static_cast<std::int64_t>(fireInSeconds)});
}

bool LocalNotifications::Cancel(int id) {
    auto& scheduled = Mutable().scheduled;
    const auto removed = std::erase_if(scheduled, [id](const ScheduledNotification& n) { return n.id == id; });
    // An unknown id leaves the file untouched.
    if (removed > 0) {
        Write();
    }
    return removed > 0;
}

void LocalNotifications::CancelAll() {
    Mutable().scheduled.clear();
    Write();
}

// The reference is to the live record: later changes show through it, and it must not be used
// after Reset.
const NotificationRecord& LocalNotifications::Record() {
    return Mutable();
}

void LocalNotifications::Reset() {
    Loaded().reset();
}

} // namespace sdk
