#pragma once
// Game-wide small rules shared by the game modes and the menu: text forms of run times, the player-name rule,
// the intensity of a ball's collision (which the modes compare with their sound and shake threshold), the mapping
// of 0..1 ball attributes onto the physical speed and handling ranges, currency symbols and the early worlds'
// names. Stateless apart from two settings.

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Collision;
class Rigidbody;
} // namespace engine

namespace Vexa {

class Gameplay;
class Level;

/// Static helpers of the whole game.
class GameCommon {
public:
    /// Name given to players who chose none.
    static inline std::string playerNameDefault = "Player";
    /// Longest accepted player name, characters.
    static inline int playerNameMaxLength = 15;
    /// A name nobody may keep: it counts as no name.
    static constexpr const char* PLAYER_NAME_PLACEHOLDER = "Anonymous";
    /// The signed-in platform user's name, when the platform sign-in is authenticated (empty otherwise).
    static inline std::function<std::optional<std::string>()> signedInUserName;

    static constexpr const char* codeUSD = "USD";
    static constexpr const char* symbolUSD = "$";
    static constexpr const char* codeEUR = "EUR";
    static constexpr const char* symbolEUR = "\xE2\x82\xAC";
    static constexpr const char* codeGBP = "GBP";
    static constexpr const char* symbolGBP = "\xC2\xA3";
    static constexpr const char* codeJPY = "JPY";
    static constexpr const char* symbolJPY = "\xC2\xA5";

    /// "m:ss" with the milliseconds in a smaller rich-text size; "--:--" for 0 or less unless showZeroTime.
    static std::string FormatGameTime(int timeInMilliseconds, bool showZeroTime, int thousandsSize);
    /// "h:mm:ss", "m:ss" or plain seconds; empty for 0 or less (or not a number).
    static std::string FormatTime(float timeInSeconds, bool alwaysShowHours, bool alwaysShowMinutes);
    /// Absolute difference of two times, milliseconds.
    static int GetGameTimeDifference(int timeInMilliseconds1, int timeInMilliseconds2);
    /// The trimmed name, or the signed-in name, or "Player" and five random digits; at most 15 characters.
    static std::string CheckPlayerName(const std::optional<std::string>& currentPlayerName);
    /// (relative velocity + ball velocity) squared length x 0.005, a quarter of it against "LowCollision".
    static float CalculateSphereCollisionIntensity(const engine::Collision& collisionInfo,
                                                   const engine::Rigidbody* sphereRigidBody);
    /// Hands the ball to the player on the level: the best top speed and handling, the level started, the camera
    /// on in game mode and steering on; with no level the ball is switched off instead.
    static void StartPlayOnLevel(Gameplay& gameplay, Level* level);
    /// Top speed for a 0..1 attribute (clamped), metres per second.
    static float GetPhysicalTopSpeed(float topSpeedValue);
    /// Handling for a 0..1 attribute (clamped).
    static float GetPhysicalHandling(float handlingValue);
    static float GetPhysicalMaxTopSpeed();
    static float GetPhysicalTopSpeed();
    static float GetPhysicalHandling();
    static int GetVisualWheelLevel(int) { return 5; }
    static int GetVisualBodyLevel(int) { return 5; }
    static int GetVisualCoreLevel(int) { return 5; }
    /// "Arena 1".."Arena 5"; "unknown short name" outside 1..5.
    static std::string GetEnvironmentShortName(int environment);
    /// The world's full name; "unknown full name" outside 1..5.
    static std::string GetEnvironmentFullName(int environment);
    /// The symbol of an exact upper-case code of the four currencies above; empty otherwise.
    static std::string GetCurrencySymbol(const std::string& isoCurrencyCode);
};

} // namespace Vexa
