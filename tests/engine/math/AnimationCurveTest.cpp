/*
 * Checks a keyframe curve in two parts: the values it yields between, at and outside its keys, and
 * how its key list behaves under edits. Evaluation blends the two neighbouring keys by a cubic
 * Hermite formula that multiplies tangents by the segment's length. That relies on keys being
 * sorted with unique times, which the second test guards.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAtKnownPoints) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float value;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Keyframe takes time, value, in tangent, out tangent. An infinite out tangent makes the
    // segment a step that holds its left value until the next key.
    const AnimationCurve tangents{Keyframe(0, 0, 0, 0), Keyframe(2, 1, 2, 0)};
    const Case cases[] = {
        {"linear middle", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        {"linear before", AnimationCurve::Linear(1, 3, 2, 10), -5.0f, 3.0f},
        {"linear after", AnimationCurve::Linear(1, 3, 2, 10), 9.0f, 10.0f},
        {"ease middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease quarter is smoothstep", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        // h00 = h01 = 0.5, h11 = -0.125: 0.5 * 1 - 0.125 * span 2 * inTangent 2 = 0.
        {"authored tangents", tangents, 1.0f, 0.0f},
        {"stepped", AnimationCurve{Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0)}, 0.99f, 1.0f},
        {"stepped lands on the key", AnimationCurve{Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0)}, 1.0f, 5.0f},
        // Span 2, s = 0.5: 0.5 * 1 + 0.125 * 2 * 1 + 0.5 * 5 - 0.125 * 2 * 2.
        {"three keys, second segment", AnimationCurve{Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 1), Keyframe(3, 5, 2, 2)},
         2.0f, 2.75f},
        {"single key", AnimationCurve{Keyframe(3, 7)}, 0.0f, 7.0f},
        {"empty", AnimationCurve(), 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.name;
    }
}

TEST(AnimationCurveTest, KeysStaySortedAndUnique) {
    AnimationCurve curve{Keyframe(2, 20), Keyframe(0, 0), Keyframe(1, 10), Keyframe(1, 99)};
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve[1].value, 10.0f) << "the later duplicate is dropped";
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    // AddKey returns the new key's index, or -1 when it refuses a time that is already taken or is
    // NaN.
    EXPECT_EQ(curve.AddKey(0.5f, 6), -1);
    EXPECT_EQ(curve.AddKey(std::nanf(""), 6), -1);
    // The keys were at 0, 0.5, 1 and 2. Moving the one at 0.5 to time 3 re-sorts the list, so its
    // index goes from 1 to 3.
    EXPECT_EQ(curve.MoveKey(1, Keyframe(3, 30)), 3);
    EXPECT_EQ(curve.Keys().back().value, 30.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 10.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(std::nanf("")), 0.0f) << "NaN time holds the first value";
    curve.RemoveKey(0);
    EXPECT_EQ(curve.Length(), 3);
    EXPECT_THROW(curve.RemoveKey(3), std::logic_error);
    EXPECT_THROW(curve[-1], std::logic_error);
}
