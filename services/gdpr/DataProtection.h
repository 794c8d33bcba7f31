#pragma once
// The consent module's facade: a game initialises it once with its application and the kinds of user
// identifiers it reports, asks for the initial consent (which logs a consent record with the consent service and
// receives the player's A/B segments in return), and later reports changes of the device or user identifiers.
// Accepted answers are stored under "GDPR" (the consent record) and "GDPRAB" (the segments) and survive restarts.
// Every refusal and every failed call ends in the callback with fail and leaves the stored records untouched.

#include "services/gdpr/ConsentData.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace GDPR {

/// Static consent facade.
class DataProtection {
public:
    using ConsentResponse = std::function<void(ConsentStatus)>;
    using UserData = std::map<IdType, std::string>;
    /// Most user-identifier kinds a game may report.
    static constexpr std::size_t MAX_USER_DATA_KEYS = 5;

    /// Initialises the module once; throws std::logic_error for an application outside App, a missing key list or
    /// more than five keys (the module stays uninitialised).
    static void Init(App application, const std::optional<std::vector<IdType>>& userDataKeys);
    static bool isInitialized() { return initialized; }
    /// Initialised and a consent record is stored.
    static bool haveConsent();
    /// Asks for the initial consent.
    static void GetConsent(const std::optional<UserData>& userData, ConsentResponse consentCallback);
    /// Reports changed data after an initial consent.
    static void UpdateConsent(const std::optional<UserData>& userData, ConsentResponse consentCallback);
    /// The stored segments, or none.
    static std::optional<ABTestingData> GetABTestingData();
    /// The application's version as an integer.
    static int version();
    /// The device's identifier.
    static std::string deviceId();
    /// Each dot-separated part written with at least three digits, concatenated, read as an integer; 0 (logged)
    /// on any failure.
    static int ConvertVersionToInt(const std::string& versionText);
    /// The new record differs from the stored one in what the service tracks.
    static bool HasChanged(const ConsentData& previous, const ConsentData& next);
    /// The stored consent record, or none.
    static std::optional<ConsentData> GetStoredConsentData();
    static std::optional<ABTestingData> GetStoredABTestingData();
    /// Forgets the initialisation (tests).
    static void ResetForTesting();

    static const std::string& advertisingId() { return advertisingIdValue; }
    static AdvertisingIdTracking advertisingIdTracking() { return trackingValue; }

private:
    static bool ValidateUserData(const std::optional<UserData>& userData);
    static void DoConsent(Action action, const std::optional<UserData>& userData, ConsentResponse callback);
    static ConsentData PrepareConsentData(Action action, const std::optional<UserData>& userData);
    static void OnBackendCallResponse(int status, const std::optional<ConsentData>& consent,
                                      const std::optional<ABTestingData>& segments, const ConsentResponse& callback);
    static void UpdateStoredConsentData(const std::optional<ConsentData>& data);
    static void UpdateStoredABTestingData(const std::optional<ABTestingData>& data);
    static void RefreshPlatform();
    static void RefreshAdvertisingIdentifiers();
    static void AdvertisingIdentifierCallback(const std::string& id, bool trackingEnabled, const std::string& error);
    static void Respond(const ConsentResponse& callback, ConsentStatus status);
    static void Log(const std::string& method, const std::string& message);

    static inline bool initialized = false;
    static inline std::vector<IdType> userDataKeys;
    static inline Platform platform = Platform::Undefined;
    static inline App application = App::Undefined;
    static inline std::string advertisingIdValue;
    static inline AdvertisingIdTracking trackingValue = AdvertisingIdTracking::Undefined;
};

} // namespace GDPR
