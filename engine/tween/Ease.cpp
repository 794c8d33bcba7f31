/*
 * Maps normalised time to eased progress through closed formulas that keep no state between calls.
 * The short overload picks standard parameters and forwards to the full one, where a single switch
 * selects the curve. Most In/Out pairs are one curve mirrored in time and value, and the InOut
 * forms join two half-size copies at t = 0.5. Names and enum values convert through one table
 * indexed by the enum's number, so table order and enum order have to agree.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <iterator>

namespace engine {

namespace {

constexpr float PI = 3.14159265358979323846f;
constexpr float HALF_PI = PI * 0.5f;
constexpr float TWO_PI = PI * 2.0f;
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float ELASTIC_IN_OUT_PERIOD = 0.45f;

// Entries follow the enum's order. The assertion below checks the count alone, so two swapped
// names would still compile and would parse to the wrong ease.
const char* const NAMES[] = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};
static_assert(std::size(NAMES) == static_cast<size_t>(Ease::InOutBounce) + 1, "one name per ease");

// A negative argument counts as 0, which holds the Circ eases at their end value outside [0, 1].
float Root(float x) {
    return std::sqrt(x > 0.0f ? x : 0.0f);
}

// Four parabolas of equal steepness, each shifted to its own low point. For t = 0.5 the second
// applies: t becomes about -0.0455, and 7.5625 * t * t + 0.75 gives 0.765625.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Phase shift of the elastic sine so that it starts at zero amplitude for the given amplitude and period.
float ElasticShift(float amplitude, float period) {
    // Needs an amplitude of at least 1, or asin yields NaN. Amplitude 1 gives a quarter period,
    // 0.075 for period 0.3.
    return period / TWO_PI * std::asin(1.0f / amplitude);
}

} // namespace

float EvaluateEase(Ease ease, float t) {
    // The third argument means amplitude for Elastic and overshoot for Back, so the Back default
    // must not reach an Elastic ease.
    const bool elastic = ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
    return EvaluateEase(ease, t, elastic ? 1.0f : DEFAULT_EASE_OVERSHOOT, 0.0f);
}

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    const float s = overshootOrAmplitude;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * HALF_PI);
    case Ease::OutSine:
        return std::sin(t * HALF_PI);
    case Ease::InOutSine:
        return -0.5f * (std::cos(PI * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.0f);
    case Ease::InOutQuad:
        if (t < 0.5f) {
            return 2.0f * t * t;
        }
        return 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        const float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) {
            return 4.0f * t * t * t;
        }
        // On the second half u runs from -1 to 0, the mirrored half. t = 0.75 gives u = -0.5 and a
        // result of 0.9375.
        const float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart: {
        const float u = t - 1.0f;
        return 1.0f - u * u * u * u;
    }
    case Ease::InOutQuart: {
        if (t < 0.5f) {
            return 8.0f * t * t * t * t;
        }
        const float u = 2.0f * t - 2.0f;
        return 1.0f - 0.5f * u * u * u * u;
    }
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint: {
        const float u = t - 1.0f;
        return u * u * u * u * u + 1.0f;
    }
    case Ease::InOutQuint: {
        if (t < 0.5f) {
            return 16.0f * t * t * t * t * t;
        }
        const float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u * u * u + 1.0f;
    }
    case Ease::InExpo:
        // The power at t = 0 is 2^-10, about 0.001, so the exact start has to be returned
        // separately.
        return t == 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return t == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
        if (t == 0.0f || t == 1.0f) {
            return t;
        }
        if (t < 0.5f) {
            return 0.5f * std::exp2(20.0f * t - 10.0f);
        }
        return 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
    case Ease::InCirc:
        return 1.0f - Root(1.0f - t * t);
    case Ease::OutCirc: {
        const float u = t - 1.0f;
        return Root(1.0f - u * u);
    }
    case Ease::InOutCirc: {
        if (t < 0.5f) {
            return 0.5f * (1.0f - Root(1.0f - 4.0f * t * t));
        }
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (Root(1.0f - u * u) + 1.0f);
    }
    case Ease::InBack:
        // With s = 1.70158, t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088: the curve
        // pulls back first.
        return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::InOutBack: {
        // Each half is drawn at half height, which would halve the overshoot. Raising 1.70158 to
        // about 2.595 keeps it near 0.1.
        const float s2 = s * 1.525f;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
        }
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
    }
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: {
        // The wave does not land exactly on 0 at the start, so the ends bypass it.
        if (t == 0.0f || t == 1.0f) {
            return t;
        }
        const float amplitude = s < 1.0f ? 1.0f : s;
        const float p = period > 0.0f ? period : (ease == Ease::InOutElastic ? ELASTIC_IN_OUT_PERIOD : ELASTIC_PERIOD);
        const float shift = ElasticShift(amplitude, p);
        if (ease == Ease::InElastic) {
            const float u = t - 1.0f;
            return -(amplitude * std::exp2(10.0f * u) * std::sin((u - shift) * TWO_PI / p));
        }
        if (ease == Ease::OutElastic) {
            return amplitude * std::exp2(-10.0f * t) * std::sin((t - shift) * TWO_PI / p) + 1.0f;
        }
        const float u = 2.0f * t - 1.0f;
        if (u < 0.0f) {
            // At u = 0 the sine equals -1 / amplitude, so this half and the next both arrive at
            // 0.5.
            return -0.5f * amplitude * std::exp2(10.0f * u) * std::sin((u - shift) * TWO_PI / p);
        }
        return 0.5f * amplitude * std::exp2(-10.0f * u) * std::sin((u - shift) * TWO_PI / p) + 1.0f;
    }
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        if (t < 0.5f) {
            return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
        }
        return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    return t;
}

const char* EaseName(Ease ease) {
    // A negative enum value turns into a huge index, so one comparison covers both sides of the
    // range.
    const auto index = static_cast<size_t>(ease);
    return index < std::size(NAMES) ? NAMES[index] : "Linear";
}

std::optional<Ease> ParseEase(std::string_view name) {
    // The match is exact and case-sensitive.
    for (size_t i = 0; i < std::size(NAMES); ++i) {
        if (name == NAMES[i]) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

} // namespace engine
