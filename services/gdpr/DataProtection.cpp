/*
 * Runs the consent flow on static state that Init fills: the application, the required identifier
 * keys and the advertising identifier. GetConsent and UpdateConsent check their preconditions,
 * then share DoConsent, which builds a record and gives it to BackendCall. The answer comes back
 * through OnBackendCallResponse, which writes the accepted record to the preferences before it
 * tells the game. Whether consent exists is not kept in memory but read from the preferences each
 * time. Init must come first; until then requests end as fail and the getters report nothing.
 */
#include "services/gdpr/DataProtection.h"

#include "core/UserPrefs.h"
#include "engine/core/Log.h"
#include "engine/serial/Serial.h"
#include "sdk/DeviceIdentity.h"
#include "services/gdpr/BackendCall.h"
#include "services/gdpr/Config.h"
#include "services/gdpr/Logger.h"

#include <cctype>
#include <limits>
#include <stdexcept>

namespace GDPR {

void DataProtection::Log(const std::string& method, const std::string& message) {
    Logger::Log("GDPR.DataProtection", method, message);
}

void DataProtection::Respond(const ConsentResponse& callback, ConsentStatus status) {
    if (callback) {
        callback(status);
    }
}

// The arguments are checked before anything is assigned, so a call that throws leaves the module
// uninitialized and Init can be called again. Once it has succeeded, later calls are logged and
// ignored, even with other arguments.
void DataProtection::Init(App app, const std::optional<std::vector<IdType>>& keys) {
    if (initialized) {
        Log("Init", "instance already exists");
        return;
    }
    if (app != App::Undefined && app != App::Vexa) {
        throw std::logic_error("DataProtection.Init failed: undefined application");
    }
    if (!keys) {
        throw std::logic_error("DataProtection.Init failed: userDataKeys is null");
    }
    // A record has five identifier slots and ConsentData::Id wraps around, so a sixth key would
    // overwrite the first.
    if (keys->size() > MAX_USER_DATA_KEYS) {
        throw std::logic_error("DataProtection.Init failed: too many values in userDataKeys (maximum 5 allowed)");
    }
    application = app;
    userDataKeys = *keys;
    RefreshPlatform();
    RefreshAdvertisingIdentifiers();
    initialized = true;
    Log("Init", "DataProtection initialized !");
}

void DataProtection::RefreshPlatform() {
    // The consent service knows phone platforms only; a desktop build says so rather than pretend to be one.
    platform = Platform::Undefined;
}

// The identifier comes through a callback. A record prepared before that callback has run carries
// whatever the two fields hold then, at first an empty identifier and Undefined tracking.
void DataProtection::RefreshAdvertisingIdentifiers() {
    const bool asked = sdk::DeviceIdentity::RequestAdvertisingIdentifierAsync(
        [](const std::string& id, bool tracking, const std::string& error) {
            AdvertisingIdentifierCallback(id, tracking, error);
        });
    // No callback is expected when the request was not accepted, so values from an earlier one are
    // dropped here.
    if (!asked) {
        advertisingIdValue.clear();
        trackingValue = AdvertisingIdTracking::Undefined;
    }
}

void DataProtection::AdvertisingIdentifierCallback(const std::string& id, bool trackingEnabled, const std::string&) {
    advertisingIdValue = id;
    trackingValue = trackingEnabled ? AdvertisingIdTracking::Enabled : AdvertisingIdTracking::Disabled;
}

// A stored record that cannot be parsed counts as no consent, so GetConsent may then ask again
// while UpdateConsent refuses.
bool DataProtection::haveConsent() {
    return initialized && GetStoredConsentData().has_value();
}

// Without required keys anything passes, even absent user data. With keys, each must be present in
// the map, but its value may be empty.
bool DataProtection::ValidateUserData(const std::optional<UserData>& userData) {
    if (userDataKeys.empty()) {
        return true;
    }
    if (!userData) {
        return false;
    }
    for (IdType key : userDataKeys) {
        if (userData->find(key) == userData->end()) {
            return false;
        }
    }
    return true;
}

// Refusals call the callback before this method returns, while a request that is sent answers
// later, so callers must cope with both. Existing consent is also answered with fail, so that
// result does not mean consent is missing; haveConsent tells the two apart.
void DataProtection::GetConsent(const std::optional<UserData>& userData, ConsentResponse callback) {
    if (!initialized) {
        Log("GetConsent", "module not initialized");
        return Respond(callback, ConsentStatus::fail);
    }
    if (!ValidateUserData(userData)) {
        Log("GetConsent", "invalid user data");
        return Respond(callback, ConsentStatus::fail);
    }
    if (haveConsent()) {
        Log("GetConsent", "already has consent");
        return Respond(callback, ConsentStatus::fail);
    }
    DoConsent(Action::InitialConsent, userData, std::move(callback));
}

// Needs the opposite of GetConsent: a readable stored record must already exist.
void DataProtection::UpdateConsent(const std::optional<UserData>& userData, ConsentResponse callback) {
    if (!initialized) {
        Log("UpdateConsent", "module not initialized");
        return Respond(callback, ConsentStatus::fail);
    }
    if (!ValidateUserData(userData)) {
        Log("UpdateConsent", "invalid user data");
        return Respond(callback, ConsentStatus::fail);
    }
    if (!haveConsent()) {
        Log("UpdateConsent", "no initial consent exists");
        return Respond(callback, ConsentStatus::fail);
    }
    DoConsent(Action::UpdateConsent, userData, std::move(callback));
}

ConsentData DataProtection::PrepareConsentData(Action action, const std::optional<UserData>& userData) {
    ConsentData data;
    data.App = application;
    data.Platform = platform;
    data.Version = version();
    data.Action = action;
    data.DeviceId = deviceId();
    data.AdvertisingId = advertisingIdValue;
    data.AdvertisingIdTracking = trackingValue;
    data.CustomData = "";
    // Slots follow the order of the keys given to Init. With the keys UserGuid and InstallId, Id1
    // holds the first and Id2 the second, while Id3 to Id5 stay empty with type Undefined.
    // Reordering the keys therefore makes HasChanged report a change.
    for (std::size_t i = 0; i < userDataKeys.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const IdType key = userDataKeys[i];
        if (userData) {
            auto it = userData->find(key);
            data.Id(k) = it == userData->end() ? "" : it->second;
        }
        // The type is set even when no user data was given, so the slot still shows which
        // identifier was expected.
        data.IdTypeAt(k) = key;
    }
    return data;
}

void DataProtection::DoConsent(Action action, const std::optional<UserData>& userData, ConsentResponse callback) {
    const ConsentData data = PrepareConsentData(action, userData);
    Log("DoConsent", data.ToString());
    // Only an update is compared with the stored record. When nothing relevant differs, no call is
    // made and the callback gets fail.
    if (action == Action::UpdateConsent) {
        const auto stored = GetStoredConsentData();
        if (stored && !HasChanged(*stored, data)) {
            Log("DoConsent", "consentData has not changed");
            return Respond(callback, ConsentStatus::fail);
        }
    }
    // The game's callback travels with the call and returns as cb, so nothing about a pending
    // request has to be kept in this class.
    BackendCall::Create(
        data,
        [](BackendCall::Status status, const std::optional<ConsentData>& consent,
           const std::optional<ABTestingData>& segments, const BackendCall::ConsentResponse& cb) {
            OnBackendCallResponse(static_cast<int>(status), consent, segments, cb);
        },
        std::move(callback));
}

// Application, platform, version and action are left out of the comparison, so a new game version
// alone does not cause an update.
bool DataProtection::HasChanged(const ConsentData& previous, const ConsentData& next) {
    if (previous.DeviceId != next.DeviceId || previous.AdvertisingId != next.AdvertisingId ||
        previous.AdvertisingIdTracking != next.AdvertisingIdTracking) {
        return true;
    }
    for (int k = 1; k <= 5; ++k) {
        if (previous.IdTypeAt(k) != next.IdTypeAt(k)) {
            return true;
        }
        // An identifier that is now empty does not count as a change: "abc" to "" is ignored,
        // while "" to "abc" and "abc" to "xyz" both count.
        if (previous.Id(k) != next.Id(k) && !next.Id(k).empty()) {
            return true;
        }
    }
    return false;
}

void DataProtection::OnBackendCallResponse(int status, const std::optional<ConsentData>& consent,
                                           const std::optional<ABTestingData>& segments,
                                           const ConsentResponse& callback) {
    if (status != static_cast<int>(BackendCall::Status::Success)) {
        Log("OnBackendCallResponse", "backend call failed");
        return Respond(callback, ConsentStatus::fail);
    }
    // Stored before the callback runs, so a callback that asks haveConsent already sees the new
    // record.
    UpdateStoredConsentData(consent);
    // Segments are taken from the first consent only; an update leaves the stored ones alone. If
    // they are absent, an error is logged and the consent still succeeds.
    if (consent && consent->Action == Action::InitialConsent) {
        UpdateStoredABTestingData(segments);
    }
    Respond(callback, ConsentStatus::success);
}

void DataProtection::UpdateStoredConsentData(const std::optional<ConsentData>& data) {
    if (!data) {
        engine::Log::Error("UpdateStoredConsentData failed! Consent data is null.");
        return;
    }
    Vexa::UserPrefs::SetString(Config::prefsKeyConsentData, engine::Serial::ToJson(*data));
    // SetString changes only the copy in memory; Save is what makes the record last.
    Vexa::UserPrefs::Save();
    Log("UpdateStoredConsentData", data->ToString());
}

void DataProtection::UpdateStoredABTestingData(const std::optional<ABTestingData>& data) {
    if (!data) {
        engine::Log::Error("UpdateStoredABTestingData failed! ABTesting data is null.");
        return;
    }
    Vexa::UserPrefs::SetString(Config::prefsKeyABTestingData, engine::Serial::ToJson(*data));
    Vexa::UserPrefs::Save();
    Log("UpdateStoredABTestingData", data->ToString());
}

// A missing key and an empty value look the same here: both mean no record.
std::optional<ConsentData> DataProtection::GetStoredConsentData() {
    const std::string text = Vexa::UserPrefs::GetString(Config::prefsKeyConsentData, "");
    if (text.empty()) {
        Log("GetStoredConsentData", "ConsentData not found");
        return std::nullopt;
    }
    auto data = engine::Serial::Parse<ConsentData>(text);
    if (!data) {
        engine::Log::Error("Stored consent cannot be parsed !");
        return std::nullopt;
    }
    Log("GetStoredConsentData", data->ToString());
    return data;
}

std::optional<ABTestingData> DataProtection::GetStoredABTestingData() {
    const std::string text = Vexa::UserPrefs::GetString(Config::prefsKeyABTestingData, "");
    if (text.empty()) {
        Log("GetStoredABTestingData", "ABTestingData not found");
        return std::nullopt;
    }
    auto data = engine::Serial::Parse<ABTestingData>(text);
    if (!data) {
        engine::Log::Error("Stored ab testing cannot be parsed !");
        return std::nullopt;
    }
    Log("GetStoredABTestingData", data->ToString());
    return data;
}

// Returns what the first consent stored and makes no web call.
std::optional<ABTestingData> DataProtection::GetABTestingData() {
    if (!initialized) {
        Log("GetABTestingData", "module not initialized");
        return std::nullopt;
    }
    return GetStoredABTestingData();
}

int DataProtection::version() {
    return ConvertVersionToInt(Vexa::UserPrefs::ApplicationVersion());
}

std::string DataProtection::deviceId() {
    return sdk::DeviceIdentity::DeviceUniqueIdentifier();
}

// Each part is padded to three digits and the parts are joined: "1.2.3" becomes "001002003", which
// is 1002003. Anything that cannot be converted is logged and gives 0, such as "", "1." or "1.2b".
int DataProtection::ConvertVersionToInt(const std::string& versionText) {
    auto fail = [&versionText](const std::string& why) {
        engine::Log::Error("Converting version '", versionText, "' to int failed: ", why);
        return 0;
    };
    std::string digits;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = versionText.find('.', start);
        const std::string part = versionText.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (part.empty()) {
            return fail("empty part");
        }
        for (char c : part) {
            if (!std::isdigit(static_cast<unsigned char>(c))) {
                return fail("'" + part + "' is not a number");
            }
        }
        // Drops leading zeros but keeps at least one digit: "007" becomes "7", and "000" becomes
        // "0" because std::min caps the not-found position at the last character.
        std::string number = part.substr(std::min(part.find_first_not_of('0'), part.size() - 1));
        while (number.size() < 3) {
            number.insert(number.begin(), '0');
        }
        digits += number;
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    // Leading zeros go before the length is checked, so "001002003" counts as seven digits. All
    // zeros, as from "0.0.0", become "0".
    const std::size_t first = digits.find_first_not_of('0');
    const std::string significant = first == std::string::npos ? "0" : digits.substr(first);
    // The largest int has ten digits, so longer text cannot fit. The check also keeps std::stoll
    // from throwing; ten-digit values such as 3000000000 are caught by the comparison below.
    if (significant.size() > 10) {
        return fail("value out of range");
    }
    const long long value = std::stoll(significant);
    if (value > std::numeric_limits<int>::max()) {
        return fail("value out of range");
    }
    return static_cast<int>(value);
}

// Clears only the state in memory. Stored consent and segments stay in the preferences, and a call
// already under way can still store its answer.
void DataProtection::ResetForTesting() {
    initialized = false;
    userDataKeys.clear();
    platform = Platform::Undefined;
    application = App::Undefined;
    advertisingIdValue.clear();
    trackingValue = AdvertisingIdTracking::Undefined;
}

} // namespace GDPR
