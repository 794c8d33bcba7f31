#pragma once
// Normalised easing curves with their derivatives: timed movers take their motion profile from them and the
// track's path waves take value and slope. Display names feed the authoring tools' pick lists.

#include <cstdint>
#include <string>
#include <vector>

namespace Vexa {

/// Easing kinds; the values are stored in level data and never renumbered.
enum class CurveType : int32_t {
    Null = -1,
    Zero = 0,
    Linear = 1,
    Cosine = 2,
    Sine = 3,
    EaseInSine = 4,
    EaseOutSine = 5,
    EaseInOutSine = 6,
    EaseInQuad = 7,
    EaseOutQuad = 8,
    EaseInOutQuad = 9,
    EaseInCubic = 10,
    EaseOutCubic = 11,
    EaseInOutCubic = 12,
    EaseInQuart = 13,
    EaseOutQuart = 14,
    EaseInOutQuart = 15,
    EaseInQuint = 16,
    EaseOutQuint = 17,
    EaseInOutQuint = 18,
};

/// Static easing functions; t is never clamped and all arithmetic is single precision.
class Curve {
public:
    /// Value of the curve at t; parameter is an angle in degrees used only by Cosine and Sine.
    static float GetValue(float t, CurveType curveType, float parameter);
    /// Derivative of GetValue with respect to t.
    static float GetDerivative(float t, CurveType curveType, float parameter);

    /// Display name of a type 0..18; throws std::logic_error for other values.
    static const std::string& GetDisplayName(CurveType curveType);
    /// Type whose display name is exactly the text; Null for any other text (separators included).
    static CurveType GetCurveType(const std::string& displayName);
    /// The full pick list (22 entries, with three blank separators).
    static const std::vector<std::string>& GetAllCurvesDisplayNames();
    /// The pick list without Zero, Cos and Sin (19 entries).
    static const std::vector<std::string>& GetLinearCurvesDisplayNames();
    /// Type of the entry at index of the full list (Null for a separator or an index outside it).
    static CurveType GetTypeForAllCurvesIndex(int index);
    /// Type of the entry at index of the linear list (Null for a separator or an index outside it).
    static CurveType GetTypeForLinearCurvesIndex(int index);
    /// Position of the type's display name in the full list, -1 when absent.
    static int GetAllCurvesIndexOf(CurveType curveType);
    /// Position of the type's display name in the linear list, -1 when absent.
    static int GetLinearCurvesIndexOf(CurveType curveType);
};

} // namespace Vexa
