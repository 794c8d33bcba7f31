/*
 * Implements the shared rules as static helpers: numbers into display text, a stored name into an
 * acceptable one, a physics contact into an intensity, and 0..1 attributes into physical ranges.
 * Most work on their arguments and constants alone; the name check also reads the changeable name
 * settings and draws random digits. StartPlayOnLevel is the one that acts on the game, setting up
 * the ball and starting the level.
 */
#include "flow/GameCommon.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "core/GameConfig.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "level/Level.h"

#include <cmath>
#include <cstdio>

namespace Vexa {

namespace {

// Text of nothing but white space comes back empty, which lets CheckPlayerName treat a blank name
// as no name.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Cuts to a number of UTF-8 characters, never inside one.
std::string CutCharacters(const std::string& text, int maxCharacters) {
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // UTF-8 continuation bytes have the form 10xxxxxx, so only a byte that starts a character
        // is counted. The cut falls at the start of the first character too many, which keeps a
        // multi-byte character before it whole.
        if ((byte & 0xC0) != 0x80) {
            if (count == maxCharacters) {
                return text.substr(0, i);
            }
            ++count;
        }
    }
    return text;
}

} // namespace

std::string GameCommon::FormatGameTime(int t, bool showZeroTime, int thousandsSize) {
    char buffer[96];
    if (t <= 0) {
        if (!showZeroTime) {
            return "--:--";
        }
        std::snprintf(buffer, sizeof buffer, "0:00<size=%d%%>.000</size>", thousandsSize);
        return buffer;
    }
    // Minutes are not folded into hours: 83456 gives 1:23 and .456, while 3723004 gives 62:03 and
    // .004. The doubled percent sign prints one literal percent for the size tag.
    std::snprintf(buffer, sizeof buffer, "%d:%02d<size=%d%%>.%03d</size>", t / 60000, (t / 1000) % 60, thousandsSize,
                  t % 1000);
    return buffer;
}

std::string GameCommon::FormatTime(float s, bool alwaysShowHours, bool alwaysShowMinutes) {
    // Written as a negated comparison so that NaN, which compares false with everything, also ends
    // here and never reaches the conversion to an integer.
    if (!(s > 0.0f)) {
        return {};
    }
    // Fractions are dropped, so 0.5 seconds shows as 0 rather than as empty text. 3725 seconds
    // split into 1, 2 and 5 and print as 1:02:05.
    const long total = static_cast<long>(std::floor(s));
    const long hours = total / 3600;
    const long minutes = (total / 60) % 60;
    const long seconds = total % 60;
    char buffer[64];
    if (hours > 0 || alwaysShowHours) {
        std::snprintf(buffer, sizeof buffer, "%ld:%02ld:%02ld", hours, minutes, seconds);
    } else if (minutes <= 0 && !alwaysShowMinutes) {
        // 45 seconds print as 45 here, or as 0:45 when minutes are always shown.
        std::snprintf(buffer, sizeof buffer, "%ld", seconds);
    } else {
        std::snprintf(buffer, sizeof buffer, "%ld:%02ld", minutes, seconds);
    }
    return buffer;
}

int GameCommon::GetGameTimeDifference(int a, int b) {
    return std::abs(a - b);
}

std::string GameCommon::CheckPlayerName(const std::optional<std::string>& current) {
    std::string name = current ? Trim(*current) : std::string();
    // Missing, blank and placeholder names all become the default first, so the two steps below
    // need to test for one value only. A player who typed the default name is treated the same
    // way.
    if (name.empty() || name == PLAYER_NAME_PLACEHOLDER) {
        name = playerNameDefault;
    }
    if (name == playerNameDefault && signedInUserName) {
        if (auto signedIn = signedInUserName(); signedIn && !signedIn->empty()) {
            name = *signedIn;
        }
    }
    // Still the default means that no usable signed-in name was found. The digits go on before the
    // cut, so they count towards the length limit; with the initial settings the result has 11 of
    // 15 characters.
    if (name == playerNameDefault) {
        name += std::to_string(engine::Random::Range(11111, 99999));
    }
    return CutCharacters(name, playerNameMaxLength);
}

float GameCommon::CalculateSphereCollisionIntensity(const engine::Collision& collision,
                                                    const engine::Rigidbody* sphereRigidBody) {
    engine::Vector3 v = collision.relativeVelocity;
    if (sphereRigidBody != nullptr) {
        v = v + sphereRigidBody->GetVelocity();
    }
    // The squared length avoids a root and makes intensity grow with the square of speed: a summed
    // velocity of (3, 0, 4) gives 25 * 0.005 = 0.125, or 0.03125 against a LowCollision object.
    float intensity = v.SqrMagnitude() * 0.005f;
    const engine::GameObject* other = collision.gameObject;
    // The collider's object stands in when the collision names none; with neither, the intensity
    // stays unreduced.
    if (other == nullptr && collision.collider != nullptr) {
        other = collision.collider->GetGameObject();
    }
    if (other != nullptr && other->CompareTag("LowCollision")) {
        intensity *= 0.25f;
    }
    return intensity;
}

float GameCommon::GetPhysicalTopSpeed(float v) {
    // Linear between the two limits: 0 gives the minimum, 0.5 the midpoint, and anything above 1
    // the maximum.
    return GameConfig::TOPSPEED_MIN + engine::Mathf::Clamp01(v) * (GameConfig::TOPSPEED_MAX - GameConfig::TOPSPEED_MIN);
}

float GameCommon::GetPhysicalHandling(float v) {
    return GameConfig::HANDLING_MIN + engine::Mathf::Clamp01(v) * (GameConfig::HANDLING_MAX - GameConfig::HANDLING_MIN);
}

float GameCommon::GetPhysicalMaxTopSpeed() {
    return GameConfig::TOPSPEED_MAX;
}

float GameCommon::GetPhysicalTopSpeed() {
    return GameConfig::TOPSPEED_MAX;
}

float GameCommon::GetPhysicalHandling() {
    return GameConfig::HANDLING_MAX;
}

std::string GameCommon::GetEnvironmentShortName(int environment) {
    if (environment < 1 || environment > 5) {
        return "unknown short name";
    }
    return "Arena " + std::to_string(environment);
}

std::string GameCommon::GetEnvironmentFullName(int environment) {
    static const char* const NAMES[] = {"Artificial Island", "New ISS", "Arctic Station", "Desert City", "Mars Colony"};
    if (environment < 1 || environment > 5) {
        return "unknown full name";
    }
    // The range check above keeps this index within 0..4.
    return NAMES[environment - 1];
}

std::string GameCommon::GetCurrencySymbol(const std::string& code) {
    if (code == codeUSD) {
        return symbolUSD;
    }
    if (code == codeEUR) {
        return symbolEUR;
    }
    if (code == codeGBP) {
        return symbolGBP;
    }
    if (code == codeJPY) {
        return symbolJPY;
    }
    return {};
}

void GameCommon::StartPlayOnLevel(Gameplay& gameplay, Level* level) {
    // These are set before the level is checked, so a ball that ends up deactivated has them too.
    gameplay.SetMaxTopSpeed(GameConfig::TOPSPEED_MAX);
    gameplay.SetTopSpeed(GameConfig::TOPSPEED_MAX);
    gameplay.SetHandling(GameConfig::HANDLING_MAX);
    if (level == nullptr) {
        gameplay.Deactivate();
        return;
    }
    level->StartLevel();
    gameplay.ActivateCamera(true);
    gameplay.SetCameraMode(static_cast<int>(CameraOperator::Mode::game));
    gameplay.SetInteractable(true);
}

} // namespace Vexa
