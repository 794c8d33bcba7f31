/*
 * Builds the settings in layers and keeps one current copy for the process. Reload starts from the
 * member defaults, reads the built-in file over them, then the data folder's file over that, and
 * publishes the result in one step at the end. Get triggers this on first use; Set replaces the
 * copy outright, and ApplyJson lays one more text over it. The Fields methods tie members to the
 * names the serializer uses.
 */
#include "sdk/SdkSettings.h"

#include "engine/core/Log.h"
#include "engine/serial/Serial.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/serial/FieldList.h"
#include "sdk/EventLog.h"

#include <optional>

namespace sdk {

// Each Add pairs a key with a member; a member added to the struct but not listed here would keep
// its default whatever the files say.
engine::FieldList<AdScriptStep> AdScriptStep::Fields() {
    return engine::FieldList<AdScriptStep>("AdScriptStep")
        .Add("at", &AdScriptStep::at)
        .Add("event", &AdScriptStep::event)
        .Add("placement", &AdScriptStep::placement);
}

engine::FieldList<AdMediationSettings> AdMediationSettings::Fields() {
    using S = AdMediationSettings;
    return engine::FieldList<S>("AdMediationSettings")
        .Add("appKey", &S::appKey)
        .Add("loadSucceeds", &S::loadSucceeds)
        .Add("loadDelaySeconds", &S::loadDelaySeconds)
        .Add("retrySeconds", &S::retrySeconds)
        .Add("videoSeconds", &S::videoSeconds)
        .Add("outcome", &S::outcome)
        .Add("rewardBeforeClose", &S::rewardBeforeClose)
        .Add("secondNotificationDelaySeconds", &S::secondNotificationDelaySeconds)
        .Add("closeAllowedSeconds", &S::closeAllowedSeconds)
        .Add("closeEarlySeconds", &S::closeEarlySeconds)
        .Add("showFailCode", &S::showFailCode)
        .Add("showFailDescription", &S::showFailDescription)
        .Add("placementCaps", &S::placementCaps)
        .Add("rewardName", &S::rewardName)
        .Add("rewardAmount", &S::rewardAmount)
        .Add("script", &S::script);
}

engine::FieldList<PublisherSettings> PublisherSettings::Fields() {
    using S = PublisherSettings;
    return engine::FieldList<S>("PublisherSettings")
        .Add("gameKey", &S::gameKey)
        .Add("loadDelaySeconds", &S::loadDelaySeconds)
        .Add("readyDelaySeconds", &S::readyDelaySeconds)
        .Add("loadSucceeds", &S::loadSucceeds)
        .Add("remoteConfigError", &S::remoteConfigError)
        .Add("becomesReady", &S::becomesReady)
        .Add("remoteConfig", &S::remoteConfig)
        .Add("privacyUrl", &S::privacyUrl);
}

engine::FieldList<AnalyticsSettings> AnalyticsSettings::Fields() {
    using S = AnalyticsSettings;
    return engine::FieldList<S>("AnalyticsSettings")
        .Add("gameKey", &S::gameKey)
        .Add("secretKey", &S::secretKey)
        .Add("enabled", &S::enabled)
        .Add("eventsFile", &S::eventsFile)
        .Add("remoteDelaySeconds", &S::remoteDelaySeconds)
        .Add("remoteSettings", &S::remoteSettings)
        .Add("remoteConfigs", &S::remoteConfigs);
}

engine::FieldList<PlatformSettings> PlatformSettings::Fields() {
    using S = PlatformSettings;
    return engine::FieldList<S>("PlatformSettings")
        .Add("reviewUrl", &S::reviewUrl)
        .Add("userName", &S::userName)
        .Add("notificationsFile", &S::notificationsFile)
        .Add("publisherEventsFile", &S::publisherEventsFile);
}

engine::FieldList<SdkSettings> SdkSettings::Fields() {
    return engine::FieldList<SdkSettings>("SdkSettings")
        .Add("adMediation", &SdkSettings::adMediation)
        .Add("publisher", &SdkSettings::publisher)
        .Add("analytics", &SdkSettings::analytics)
        .Add("platform", &SdkSettings::platform);
}

namespace {

// Empty until the first load or Set. Being local to the function, it is created on the first call,
// so it does not depend on the start-up order of other static objects.
std::optional<SdkSettings>& Current() {
    static std::optional<SdkSettings> current;
    return current;
}

// A file that cannot be read, or is above the size limit, leaves the settings as they were; only a
// required one gives a warning.
void ReadFileOver(const engine::Files& folder, const char* name, SdkSettings& settings, bool required) {
    auto text = folder.ReadText(name, SdkSettings::MAX_FILE_BYTES);
    if (!text) {
        if (required) {
            engine::Log::Warning("[SdkSettings] ", name, " is missing; the stand-ins use their defaults");
        }
        return;
    }
    if (!engine::Serial::FromJson(*text, settings)) {
        engine::Log::Error("[SdkSettings] ", name, " does not fit the settings and was ignored");
    }
}

} // namespace

// The reference shows the shared copy: a later Set, Reload or ApplyJson changes what it reads, so
// code that needs steady values must take its own copy.
const SdkSettings& SdkSettings::Get() {
    if (!Current()) {
        Reload();
    }
    return *Current();
}

void SdkSettings::Set(const SdkSettings& settings) {
    Current() = settings;
}

// Code called from here must not call Get while nothing is loaded yet, since Get would enter
// Reload again.
void SdkSettings::Reload() {
    SdkSettings settings;
    ReadFileOver(engine::Files(engine::Paths::AssetsPath()), BUILTIN_FILE, settings, true);
    engine::Files data = engine::Files::PersistentData();
    if (data.Exists(OVERRIDE_FILE)) {
        // Taken before the override is read, so that a refused log name can go back to the one in
        // force without it.
        const SdkSettings builtIn = settings;
        ReadFileOver(data, OVERRIDE_FILE, settings, false);
        // The tester's file may move the event logs, but never onto a file the game keeps (the store, a save).
        for (auto [file, fallback] :
             {std::pair<std::string*, const std::string*>{&settings.analytics.eventsFile,
                                                          &builtIn.analytics.eventsFile},
              std::pair<std::string*, const std::string*>{&settings.platform.publisherEventsFile,
                                                          &builtIn.platform.publisherEventsFile}}) {
            // For example, an override that sets analytics.eventsFile to "save.json" is reported
            // and the earlier name, by default "analytics_events.jsonl", is put back; the
            // override's other values stay.
            if (!EventLog::IsAcceptedFileName(*file)) {
                engine::Log::Error("[SdkSettings] ", OVERRIDE_FILE, " names the event log \"", *file,
                                   "\", which is not a .jsonl file; \"", *fallback, "\" is used");
                *file = *fallback;
            }
        }
    }
    Current() = std::move(settings);
}

// Works on a copy, so text that does not fit leaves the current settings whole. Get loads the
// files first if needed; text holding only publisher.loadDelaySeconds then changes that one value
// over them.
bool SdkSettings::ApplyJson(const std::string& text) {
    SdkSettings settings = Get();
    if (!engine::Serial::FromJson(text, settings)) {
        return false;
    }
    Current() = std::move(settings);
    return true;
}

} // namespace sdk
