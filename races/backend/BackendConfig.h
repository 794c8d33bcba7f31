#pragma once
// Where the backend lives. The live and test base addresses are settings ("Settings/BackendSettings.json"), never
// compiled in; the live one is in force. A base address is used only when it is https, or http on the loopback
// interface (a developer's or a test's local server); anything else is refused with a log line and no request
// leaves the device. An operation's address is the base address (which ends with a slash) followed by its path.
// A request may take at most the settings' "timeoutSeconds" from start to last byte, so a silent or dripping
// server cannot hold an operation for ever.

#include <optional>
#include <string>

namespace Vexa {

/// Static backend addresses.
class BackendConfig {
public:
    static constexpr const char* urlGetTime = "api/gettime";
    static constexpr const char* urlSaveInventory = "api/saveinventory";
    static constexpr const char* urlSaveProgress = "api/saveprogress";
    static constexpr const char* urlCheckConflict = "api/checkconflict";
    static constexpr const char* urlSolveConflict = "api/solveconflict";
    static constexpr const char* urlSaveRace = "api/saverace";
    static constexpr const char* urlGetRace = "api/getrace";
    static constexpr const char* urlGetLeaderboard = "api/getleaderboard";
    static constexpr const char* urlGetLeaderboardChallenge = "api/getleaderboardchallenge";
    static constexpr const char* urlGetFastestRace = "api/getfastestrace";

    /// Time-out of a request when the settings give none, seconds; the consent call's default.
    static constexpr float DEFAULT_TIMEOUT_SECONDS = 10.0f;

    /// Largest answer read, bytes; a race with its run record is well below this.
    static constexpr std::size_t MAX_ANSWER_BYTES = 8u << 20;

    /// The live base address of the settings (may be empty).
    static std::string urlBaseLive();
    /// The test base address of the settings (may be empty).
    static std::string urlBaseTest();
    /// The base address in force, with a trailing slash; none (logged) when missing or refused.
    static std::optional<std::string> urlBase();
    /// The full address of an operation path; none when there is no usable base address.
    static std::optional<std::string> Url(const std::string& path);

    /// Replaces the base address in force (tests, developer tools); empty returns to the live one.
    static void SetBaseAddress(const std::string& address);
    /// Seconds a request may take in all.
    static float TimeoutSeconds();
    /// Replaces the settings' time-out (tests); 0 or below reads the settings again.
    static void SetTimeoutSeconds(float seconds);
};

} // namespace Vexa
