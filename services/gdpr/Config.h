#pragma once
// Where the consent module stores its answers and where its service lives. The service's base address and the
// call's time-out are settings ("Settings/ConsentSettings.json"), never compiled in. Only https addresses are
// accepted, except on the loopback interface (a developer's or a test's local server), where http is allowed.

#include <optional>
#include <string>

namespace GDPR {

/// Static consent configuration.
class Config {
public:
    static constexpr const char* prefsKeyConsentData = "GDPR";
    static constexpr const char* prefsKeyABTestingData = "GDPRAB";
    /// Path of the logging operation under the base address.
    static constexpr const char* LOG_CONSENT_PATH = "Dromel.GDPRBackend/api/logconsent";
    /// Time-out of a call when the settings give none, seconds.
    static constexpr float DEFAULT_TIMEOUT_SECONDS = 10.0f;

    /// The full address of the logging operation; none (logged) when the base address is missing or refused.
    static std::optional<std::string> GetBackendURL();
    /// Seconds a call may take.
    static float TimeoutSeconds();
    /// True for https addresses, and for http addresses whose host is 127.0.0.1, ::1 or localhost; an address
    /// with a user part ("http://name@host/") or a port that is not a number is refused.
    static bool IsAcceptedBaseAddress(const std::string& address);
    /// Replaces the settings' base address (tests); empty reads the settings again.
    static void SetBaseAddress(const std::string& address);
    /// Replaces the settings' time-out (tests); 0 or below reads the settings again.
    static void SetTimeoutSeconds(float seconds);
};

} // namespace GDPR
