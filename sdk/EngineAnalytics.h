#pragma once
// Desktop stand-in of the engine's analytics service: custom events with parameters, written as JSON lines to
// the events file of the state folder (SdkSettings analytics.eventsFile), and remote settings (integers) that
// become ready remoteDelaySeconds of real time after Start, announced by OnRemoteSettingsUpdated.

#include "engine/core/Event.h"
#include "sdk/EventLog.h"

#include <string>

namespace sdk {

/// Static engine-analytics service.
class EngineAnalytics {
public:
    /// Schedules the remote settings' arrival; later calls do nothing.
    static void Start();
    /// The service collects events (the settings' switch).
    static bool IsEnabled();
    /// Records a custom event; false when disabled or the file cannot be written.
    static bool CustomEvent(const std::string& name, const EventParameters& parameters);
    /// The remote settings hold the key (false until they arrived).
    static bool RemoteHasKey(const std::string& key);
    /// A remote setting, or the default.
    static int RemoteGetInt(const std::string& key, int defaultValue = 0);
    /// Back to the state before Start (tests).
    static void Reset();

    /// Raised when the remote settings arrived.
    static engine::Event<> OnRemoteSettingsUpdated;
};

} // namespace sdk
