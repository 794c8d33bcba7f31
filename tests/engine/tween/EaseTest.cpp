/*
 * Checks the easing functions in three ways: exact values at chosen times, properties shared by
 * all listed eases, and the effect of the optional parameters. The first two tests walk a table
 * and put the ease's name into the message, so a failure points to one curve. The tests share only
 * the constant list of eases and can run in any order.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Ease;
using engine::EvaluateEase;

namespace {

// Kept by hand: a new ease is covered by the shared checks only once it is added here.
constexpr Ease ALL[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

} // namespace

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // Times are picked so the result can be worked out by hand. InOutQuad at 0.25 is 2 * 0.25^2 =
    // 0.125, and at 0.75 its mirror image, 1 - 0.125 = 0.875.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.08769750f},
        {Ease::OutBack, 0.5f, 1.08769750f},
        {Ease::InOutBack, 0.25f, -0.09968184f},
        // 2^-5 * sin((0.5 - 0.075) * 2pi / 0.3) + 1 = 1 + 0.03125 * sin(150 degrees).
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.value, 1e-5f) << engine::EaseName(c.ease) << " at " << c.t;
    }
    EXPECT_EQ(engine::DEFAULT_EASE, Ease::OutQuad);
}

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndSurvivesOutOfRangeTimes) {
    for (Ease ease : ALL) {
        const char* name = engine::EaseName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, 1e-6f) << name;
        EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, 1e-6f) << name;
        // The values next to 0 and 1 stand for rounding in a running clock. A circular ease is the
        // delicate one: at 1.5 a plain sqrt(1 - t * t) would be the root of -1.25, which is NaN.
        for (float t : {-2.0f, -0.5f, -1e-7f, 1.0000001f, 1.5f, 3.0f}) {
            EXPECT_TRUE(std::isfinite(EvaluateEase(ease, t))) << name << " at " << t;
        }
        // Name and parser must agree both ways, so a name changed in one place only fails here.
        const auto parsed = engine::ParseEase(name);
        ASSERT_TRUE(parsed.has_value()) << name;
        EXPECT_EQ(*parsed, ease);
    }
    // Names are matched with their case.
    EXPECT_FALSE(engine::ParseEase("outquad").has_value());
    // Polynomial eases extrapolate: the swing below zero keeps its shape.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, -0.5f), 0.25f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Linear, -0.5f), -0.5f);
}

TEST(EaseTest, ParametersChangeBackAndElastic) {
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InBack, 0.5f, 0.0f, 0.0f), 0.125f) << "no overshoot is a cubic";
    // A larger overshoot dips further below zero: 0.25 * (4 * 0.5 - 3) = -0.25 with 3, against
    // about -0.088 by default.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.5f, 3.0f, 0.0f), EvaluateEase(Ease::InBack, 0.5f));
    // Doubling the period from 0.3 to 0.6 moves the swing, so the two curves differ at this time.
    EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.3f, 1.0f, 0.6f), EvaluateEase(Ease::OutElastic, 0.3f));
}
