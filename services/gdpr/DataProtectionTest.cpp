/*
 * Turns the scene's one-shot flags and the form's button calls into calls on the consent facade,
 * and logs what comes back. Start may initialise the module at once, and afterwards Update works
 * through the flags that are set. Both consent requests build their user data from the key and
 * value lists at the moment of the call, and their answers arrive in the same callback. The log
 * lines go through the module's logger, which Awake switches on.
 */
#include "services/gdpr/DataProtectionTest.h"

#include "core/UserPrefs.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "services/gdpr/DataProtection.h"
#include "services/gdpr/Logger.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace GDPR {

std::string DataProtectionTest::ClockText() {
    // Flooring to whole seconds and taking off the day's floor leaves the time since midnight, so
    // 3,725 seconds into a day reads "01:02:05".
    const auto now = std::chrono::floor<std::chrono::seconds>(DromelX::TimeUtils::CurrentTime());
    const std::chrono::hh_mm_ss clock{now - std::chrono::floor<std::chrono::days>(now)};
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(clock.hours().count()), int(clock.minutes().count()),
                  int(clock.seconds().count()));
    return text;
}

void DataProtectionTest::Log(const std::string& method, const std::string& message) {
    Logger::Log("GDPR.DataProtectionTest", method, message);
}

void DataProtectionTest::Awake() {
    Logger::enableLogging = true;
}

void DataProtectionTest::Start() {
    if (initAtStart) {
        DoInit();
    }
}

void DataProtectionTest::Update() {
    // The flag is cleared before its action runs, so one setting gives one run, and a flag set
    // again by the action itself is kept for the next frame.
    auto fire = [](bool& trigger) {
        const bool set = trigger;
        trigger = false;
        return set;
    };
    if (fire(doInit)) {
        DoInit();
    }
    if (fire(doHaveConsent)) {
        DoHaveConsent();
    }
    if (fire(doInitialConsent)) {
        DoInitialConsent();
    }
    if (fire(doUpdateConsent)) {
        DoUpdateConsent();
    }
    // This comes after both consent triggers: when set in the same frame as one of them, that
    // request still carries the old values.
    if (fire(doNewUserData)) {
        GenerateNewUserData();
    }
    if (fire(doClearPreferences)) {
        DoClearPreferences();
    }
}

void DataProtectionTest::DoInit() {
    try {
        DataProtection::Init(application, userDataKeys);
    } catch (const std::logic_error& error) {
        // A test form can ask for what the game never would; the scene reports it instead of stopping.
        engine::Log::Error(error.what());
    }
}

void DataProtectionTest::DoHaveConsent() {
    Log("", std::string("DataProtection.haveConsent = ") + (DataProtection::haveConsent() ? "True" : "False"));
}

void DataProtectionTest::DoInitialConsent() {
    // The callback holds this object's bare pointer, so the driver has to exist for as long as the
    // answer can arrive.
    DataProtection::GetConsent(GetUserDataDictionary(), [this](ConsentStatus s) { ConsentCallback(s); });
}

void DataProtectionTest::DoUpdateConsent() {
    DataProtection::UpdateConsent(GetUserDataDictionary(), [this](ConsentStatus s) { ConsentCallback(s); });
}

void DataProtectionTest::DoGetABTestingData() {
    if (!DataProtection::GetABTestingData()) {
        Log("DoGetABTestingData", "ABTesting data is NULL");
    }
}

std::map<IdType, std::string> DataProtectionTest::GetUserDataDictionary() const {
    std::map<IdType, std::string> data;
    for (std::size_t i = 0; i < userDataKeys.size(); ++i) {
        // A kind listed twice keeps one entry, with the value of its last index.
        data[userDataKeys[i]] = i < userDataValues.size() ? userDataValues[i] : "";
    }
    return data;
}

void DataProtectionTest::GenerateNewUserData() {
    userDataValues.clear();
    // Read once, so the values of one batch share the same time.
    const std::string clock = ClockText();
    for (std::size_t i = 0; i < userDataKeys.size(); ++i) {
        userDataValues.push_back("Id" + std::to_string(i + 1) + ":" + ToString(userDataKeys[i]) + "  " + clock);
    }
}

void DataProtectionTest::DoClearPreferences() {
    Vexa::UserPrefs::DeleteAll();
    Vexa::UserPrefs::Save();
    Log("DoClearPreferences", "all preferences were cleared");
}

void DataProtectionTest::ConsentCallback(ConsentStatus status) {
    Log("ConsentCallback", std::string("ConsentStatus = ") + ToString(status));
}

} // namespace GDPR
