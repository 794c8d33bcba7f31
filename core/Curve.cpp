/*
 * Computes easing values and their slopes by a switch on the curve type, and translates between
 * types, display names and positions in two pick lists. Each formula in GetValue has its
 * derivative in GetDerivative, so a change to one needs a change to the other. Names link the
 * lists to the types: a position gives a name, and the place of that name in the base table is the
 * enum value. The tables are static, built on first use and handed out by constant reference.
 */
#include "core/Curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Vexa {

namespace {

constexpr float PI_F = 3.14159265358979323846f;
constexpr float DEG2RAD_F = PI_F / 180.0f;

// The position of a name is the numeric value of its CurveType, so the order must follow the enum.
// GetDisplayName indexes by that value, and GetCurveType turns a found position back into a type.
const std::vector<std::string>& DisplayNames() {
    static const std::vector<std::string> names = {"Zero",           "Linear",        "Cos",           "Sin",
                                                   "In - Sine",      "Out - Sine",    "In Out - Sine", "In - Quad",
                                                   "Out - Quad",     "In Out - Quad", "In - Cubic",    "Out - Cubic",
                                                   "In Out - Cubic", "In - Quart",    "Out - Quart",   "In Out - Quart",
                                                   "In - Quint",     "Out - Quint",   "In Out - Quint"};
    return names;
}

// Goes from type to name to position in the given list. EaseInQuad has value 7 and the name "In -
// Quad", found at 6 in the full list and at 3 in the linear one.
int IndexOf(const std::vector<std::string>& list, CurveType curveType) {
    int value = static_cast<int>(curveType);
    // Keeps Null (-1) and unknown numbers read from data from indexing outside the table.
    if (value < 0 || value >= static_cast<int>(DisplayNames().size())) {
        return -1;
    }
    auto it = std::find(list.begin(), list.end(), DisplayNames()[value]);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

} // namespace

float Curve::GetValue(float t, CurveType curveType, float parameter) {
    // Cosine is the same for positive and negative angles, so this factor alone gives its sign: at
    // t = 1 a parameter of 90 yields 1 and -90 yields -1. For Sine the two signs cancel, and both
    // parameters yield 1.
    const float s = parameter >= 0.0f ? 1.0f : -1.0f;
    const float theta = t * parameter * DEG2RAD_F;
    switch (curveType) {
    case CurveType::Linear:
        return t;
    case CurveType::Cosine:
        return s * (1.0f - std::cos(theta));
    case CurveType::Sine:
        return s * std::sin(theta);
    case CurveType::EaseInSine:
        // Uses the last rising quarter of a sine wave, from -90 degrees to 0, raised by one so
        // that it runs from 0 to 1.
        return std::sin((t - 1.0f) * PI_F * 0.5f) + 1.0f;
    case CurveType::EaseOutSine:
        return std::sin(t * PI_F * 0.5f);
    case CurveType::EaseInOutSine:
        return 0.5f * std::sin((t - 0.5f) * PI_F) + 0.5f;
    case CurveType::EaseInQuad:
        return t * t;
    case CurveType::EaseOutQuad:
        return (2.0f - t) * t;
    case CurveType::EaseInOutQuad:
        // The halves meet at t = 0.5: the first gives 2 * 0.25 = 0.5 and the second (4 - 1) * 0.5
        // - 1 = 0.5. The other in-out curves also join at 0.5.
        return t < 0.5f ? 2.0f * t * t : (4.0f - 2.0f * t) * t - 1.0f;
    case CurveType::EaseInCubic:
        return t * t * t;
    case CurveType::EaseOutCubic: {
        float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case CurveType::EaseInOutCubic: {
        if (t < 0.5f) {
            return 4.0f * t * t * t;
        }
        float u = t - 1.0f;
        return 4.0f * u * u * u + 1.0f;
    }
    case CurveType::EaseInQuart:
        return t * t * t * t;
    case CurveType::EaseOutQuart: {
        // The distance to the end is negative before t = 1. Its fourth power is positive and must
        // be subtracted from 1, while the cubic and quintic powers keep the minus sign and are
        // added.
        float u = t - 1.0f;
        return 1.0f - u * u * u * u;
    }
    case CurveType::EaseInOutQuart: {
        if (t < 0.5f) {
            return 8.0f * t * t * t * t;
        }
        float u = t - 1.0f;
        return 1.0f - 8.0f * u * u * u * u;
    }
    case CurveType::EaseInQuint:
        return t * t * t * t * t;
    case CurveType::EaseOutQuint: {
        float u = t - 1.0f;
        return u * u * u * u * u + 1.0f;
    }
    case CurveType::EaseInOutQuint: {
        if (t < 0.5f) {
            return 16.0f * t * t * t * t * t;
        }
        float u = t - 1.0f;
        return 16.0f * u * u * u * u * u + 1.0f;
    }
    // Zero, Null and numbers outside the enum give a flat curve; GetDerivative answers 0 for the
    // same types.
    default:
        return 0.0f;
    }
}

// The formulas come from differentiating those of GetValue, including the inner factors: half of
// pi for the sine eases, the parameter in radians for Cosine and Sine.
float Curve::GetDerivative(float t, CurveType curveType, float parameter) {
    const float s = parameter >= 0.0f ? 1.0f : -1.0f;
    const float theta = t * parameter * DEG2RAD_F;
    // Distance from the nearer end of the in-out curves; exactly 0.5 counts as the second half.
    const float d = t < 0.5f ? t : 1.0f - t;
    const float u = t - 1.0f;
    switch (curveType) {
    case CurveType::Linear:
        return 1.0f;
    case CurveType::Cosine:
        // The sign times the parameter is its absolute value, so the slope's amplitude is the size
        // of the angle in radians.
        return s * parameter * DEG2RAD_F * std::sin(theta);
    case CurveType::Sine:
        return s * parameter * DEG2RAD_F * std::cos(theta);
    case CurveType::EaseInSine:
        return std::cos((t - 1.0f) * PI_F * 0.5f) * PI_F * 0.5f;
    case CurveType::EaseOutSine:
        return std::cos(t * PI_F * 0.5f) * PI_F * 0.5f;
    case CurveType::EaseInOutSine:
        return 0.5f * PI_F * std::cos((t - 0.5f) * PI_F);
    case CurveType::EaseInQuad:
        return 2.0f * t;
    case CurveType::EaseOutQuad:
        return 2.0f - 2.0f * t;
    case CurveType::EaseInOutQuad:
        // The slope is symmetric around the middle, so one formula on the distance serves both
        // halves. At t = 0.75 the distance is 0.25 and the slope 1, which matches 4 - 4t from the
        // second half.
        return 4.0f * d;
    case CurveType::EaseInCubic:
        return 3.0f * t * t;
    case CurveType::EaseOutCubic:
        return 3.0f * u * u;
    case CurveType::EaseInOutCubic:
        return 12.0f * d * d;
    case CurveType::EaseInQuart:
        return 4.0f * t * t * t;
    case CurveType::EaseOutQuart:
        // The cube is negative before t = 1, so the minus sign makes the slope positive: 4 at t =
        // 0, falling to 0 at t = 1.
        return -4.0f * u * u * u;
    case CurveType::EaseInOutQuart:
        return 32.0f * d * d * d;
    case CurveType::EaseInQuint:
        return 5.0f * t * t * t * t;
    case CurveType::EaseOutQuint:
        return 5.0f * u * u * u * u;
    case CurveType::EaseInOutQuint:
        return 80.0f * d * d * d * d;
    default:
        return 0.0f;
    }
}

const std::string& Curve::GetDisplayName(CurveType curveType) {
    int value = static_cast<int>(curveType);
    if (value < 0 || value >= static_cast<int>(DisplayNames().size())) {
        throw std::logic_error("Curve::GetDisplayName: no display name for curve type " + std::to_string(value));
    }
    return DisplayNames()[value];
}

// Matching is exact, spaces and case included. "In - Quad" stands at position 7, which is the
// value of EaseInQuad.
CurveType Curve::GetCurveType(const std::string& displayName) {
    const auto& names = DisplayNames();
    auto it = std::find(names.begin(), names.end(), displayName);
    return it == names.end() ? CurveType::Null : static_cast<CurveType>(it - names.begin());
}

// The order here groups curves for display and differs from the enum, so an index into this list
// must not be cast to a CurveType. Entries must be spelled as in the base table or they resolve to
// Null. The separators have one, two and three spaces, which keeps them distinct.
const std::vector<std::string>& Curve::GetAllCurvesDisplayNames() {
    static const std::vector<std::string> names = {"Zero",
                                                   "Linear",
                                                   "Cos",
                                                   "Sin",
                                                   " ",
                                                   "In - Sine",
                                                   "In - Quad",
                                                   "In - Cubic",
                                                   "In - Quart",
                                                   "In - Quint",
                                                   "  ",
                                                   "In Out - Sine",
                                                   "In Out - Quad",
                                                   "In Out - Cubic",
                                                   "In Out - Quart",
                                                   "In Out - Quint",
                                                   "   ",
                                                   "Out - Sine",
                                                   "Out - Quad",
                                                   "Out - Cubic",
                                                   "Out - Quart",
                                                   "Out - Quint"};
    return names;
}

// Filtered once from the full list, so a curve added there appears here too. Separators pass the
// filter, which leaves 22 - 3 = 19 entries.
const std::vector<std::string>& Curve::GetLinearCurvesDisplayNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& name : GetAllCurvesDisplayNames()) {
            if (name != "Zero" && name != "Cos" && name != "Sin") {
                list.push_back(name);
            }
        }
        return list;
    }();
    return names;
}

// Index 6 gives "In - Quad" and so EaseInQuad, while index 4 is a separator and gives Null.
CurveType Curve::GetTypeForAllCurvesIndex(int index) {
    const auto& list = GetAllCurvesDisplayNames();
    return index < 0 || index >= static_cast<int>(list.size()) ? CurveType::Null : GetCurveType(list[index]);
}

CurveType Curve::GetTypeForLinearCurvesIndex(int index) {
    const auto& list = GetLinearCurvesDisplayNames();
    return index < 0 || index >= static_cast<int>(list.size()) ? CurveType::Null : GetCurveType(list[index]);
}

int Curve::GetAllCurvesIndexOf(CurveType curveType) {
    return IndexOf(GetAllCurvesDisplayNames(), curveType);
}

// Zero, Cosine and Sine give -1 here although they have a position in the full list.
int Curve::GetLinearCurvesIndexOf(CurveType curveType) {
    return IndexOf(GetLinearCurvesDisplayNames(), curveType);
}

} // namespace Vexa
