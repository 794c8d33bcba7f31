#pragma once
// The maker's small general-purpose functions: random picks and luck patterns, version numbers, digit counts,
// ordinal text, unique ids, layer-mask tests and rounding. Stateless apart from fixed tables.

#include "core/utils/RequireComponent.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Transform;
} // namespace engine

namespace DromelX {

/// Static helpers used across the game.
class Utils {
public:
    /// True when a uniform random value in [0, 1] is below successPercent01.
    static bool IsLucky(float successPercent01);
    /// The fixed luck pattern by count of tries: a first run of 9, then a pattern repeating every 12.
    static bool IsLucky(int triesCount);

    /// One of the options not in except, uniformly; T{} when none is left.
    template <typename T>
    static T RandomFromArray(const std::vector<T>& options, const std::vector<T>* except = nullptr) {
        std::vector<T> left;
        for (const T& option : options) {
            if (!except || std::find(except->begin(), except->end(), option) == except->end()) {
                left.push_back(option);
            }
        }
        if (left.empty()) {
            return T{};
        }
        return left[engine::Random::Range(0, static_cast<int>(left.size()))];
    }

    /// Light shuffle in one pass: each element swaps with its predecessor with probability 1/2.
    template <typename T> static void ScrambleList(std::vector<T>& list) {
        for (size_t index = 1; index < list.size(); ++index) {
            if (engine::Random::Value() > 0.5f) {
                std::swap(list[index], list[index - 1]);
            }
        }
    }

    /// Casts a pointer to T; false and nullptr when it is null or not a T.
    template <typename T, typename U> static bool TryCast(U* obj, T*& result) {
        result = dynamic_cast<T*>(obj);
        return result != nullptr;
    }

    static float Pow2(float value) { return value * value; }
    static float Pow3(float value) { return value * value * value; }
    static float Pow4(float value) { return value * value * value * value; }
    static float Pow5(float value) { return value * value * value * value * value; }

    /// "a.b" or "a.b.c" as the integer of three-digit groups (1.1.8 gives 1001008); 0 with a log line otherwise.
    static int ConvertVersionToInt(const std::string& versionString);
    /// Characters of n in decimal, minus sign included.
    static int DigitsCount(int n);
    /// The English ordinal suffix of a race place as the game shows it: "st", "nd", "rd" for 1, 2 and 3, "th" for
    /// every other value (11 to 13, 0 and below included).
    static const char* PlaceSufix(int place);
    /// True when the layer's bit (layer mod 32) of mask, as a signed 32-bit value, is above zero.
    static bool IsInLayerMask(int layer, int32_t mask);
    /// "1st", "2nd", "3rd", otherwise "{n}th" (so 21 gives "21th").
    static std::string FormatNumeral(int number);
    /// Install id: language, platform, seconds since 1970-01-01 08:00 UTC, run time in microseconds and a
    /// random number, each in upper-case hexadecimal except the first two, joined by "-".
    static std::string GenerateUniqueID();
    /// (ab - a) / (b - a).
    static float UnLerp(float a, float b, float ab) { return (ab - a) / (b - a); }

    /// Sets the tag of the transform's object and, depth first, of every descendant.
    static void SetTagWithChildren(engine::Transform* transform, const std::string& tag);
    /// Sets the layer (0..31) of the transform's object and, depth first, of every descendant.
    static void SetLayerWithChildren(engine::Transform* transform, int layer);

    /// True when the type obj declares a required component whose first type is the requirement's type or a
    /// base of it.
    static bool Requires(std::type_index obj, const engine::Component& requirement);
    /// True when no live component of the object (one not destroyed or queued for destruction) requires the
    /// component.
    static bool CanDestroy(const engine::GameObject& go, const engine::Component& component);
    /// Destroys every component of the object but its transform and those of the except types (or derived),
    /// in an order that respects required components; a component that still cannot go logs
    /// "<object>: Cannot destroy component '<component>'". Deferred to the end of the frame unless immediate.
    static void DestroyAllComponents(engine::GameObject& parent, bool immediate,
                                     const std::vector<ComponentType>& except = {});
};

/// Rounding that money and times use: half to even, computed in double precision.
class FloatExtensions {
public:
    /// The number rounded half to even at decimals decimal places.
    static float Round_(float number, int decimals);
    /// The same in double precision, for callers that keep the double.
    static double RoundDouble_(double number, int decimals);
};

/// Directory listing for diagnostics.
class DebugUtils {
public:
    /// The listing of path: a line per directory ("<tabs>name : files size = 0.0012 MB", tabs = depth from 1),
    /// its subdirectories one level deeper, then a line per file ("<tabs>name : size = 0.0001 MB"); megabytes
    /// are bytes / 1 000 000. A folder that cannot be read adds the error text and ends its part.
    static std::string ListDirectory(const std::string& path);
    /// The text of the last listing.
    static std::string outputListDir;
};

/// Text alignment used by labels.
enum class HorizontalAlign : int32_t { Left = -1, Center = 0, Right = 1 };
/// Vertical text alignment used by labels.
enum class VerticalAlign : int32_t { Top = 1, Center = 0, Bottom = -1 };

} // namespace DromelX
