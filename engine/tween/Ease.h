#pragma once
// The standard easing functions of the tween library, and direct evaluation for code that shapes its own
// animation (swings, parallax, rewind curves).

#include <optional>
#include <string_view>

namespace engine {

/// An easing function mapping normalised time to normalised progress (0 -> 0, 1 -> 1).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease a tween gets when none is set.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
/// Default overshoot of the Back eases.
inline constexpr float DEFAULT_EASE_OVERSHOOT = 1.70158f;

/// Progress at normalised time t with the standard parameters (Back overshoot 1.70158, Elastic amplitude 1 and
/// period 0.3, or 0.45 for InOutElastic). Any finite t is accepted: outside [0, 1] the formulas extrapolate (the
/// Circ eases hold their end value instead of taking a square root of a negative number); NaN gives NaN.
float EvaluateEase(Ease ease, float t);
/// Progress with explicit parameters: overshootOrAmplitude is the Back overshoot or the Elastic amplitude (values
/// below 1 count as 1); period is the Elastic period (0 or less picks the default).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period);
/// The ease's name as written in code and data ("OutQuad").
const char* EaseName(Ease ease);
/// The ease with that exact name, if any.
std::optional<Ease> ParseEase(std::string_view name);

} // namespace engine
