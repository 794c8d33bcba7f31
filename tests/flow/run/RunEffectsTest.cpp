// How a collision's intensity turns into shake and particles: nothing at or below the mode's threshold, then
// ranges that fill up at their own pace and stop at their maximum.

#include "flow/run/RunEffects.h"

#include <gtest/gtest.h>

#include <limits>

namespace Vexa {
namespace {

TEST(RunEffectsTest, TheFeelSpansItsRangesAboveTheThreshold) {
    CollisionFeel feel; // the frame's default: threshold 0.02, shake to 0.1 s and 0.05 m, particles to 0.75
    struct Case {
        float intensity;
        bool felt;
        float duration, magnitude, scale;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case c : {
             Case{0.0f, false, 0, 0, 0},
             Case{0.02f, false, 0, 0, 0}, // at the threshold: nothing
             Case{nan, false, 0, 0, 0},
             Case{0.52f, true, 0.025f, 0.0125f, 0.375f}, // half a unit past it: a quarter shake, half the particles
             Case{1.02f, true, 0.05f, 0.025f, 0.75f},    // particles full one unit past it
             Case{2.02f, true, 0.1f, 0.05f, 0.75f},      // shake full two units past it
             Case{50.0f, true, 0.1f, 0.05f, 0.75f},
         }) {
        SCOPED_TRACE(c.intensity);
        const CollisionFeel::Response r = feel.For(c.intensity);
        EXPECT_EQ(r.felt, c.felt);
        EXPECT_NEAR(r.shakeDuration, c.duration, 1e-5f);
        EXPECT_NEAR(r.shakeMagnitude, c.magnitude, 1e-5f);
        EXPECT_NEAR(r.particleScale, c.scale, 1e-5f);
    }
}

TEST(RunEffectsTest, AModesFeelMovesTheThresholdAndTheRanges) {
    CollisionFeel feel;
    feel.threshold = 1.0f;
    feel.shakeMagnitudeMin = 0.02f;
    feel.shakeMagnitudeMax = 0.08f;
    feel.particleScaleMax = 0.5f;
    EXPECT_FALSE(feel.For(0.9f).felt);
    const CollisionFeel::Response r = feel.For(2.0f);
    EXPECT_TRUE(r.felt);
    EXPECT_NEAR(r.shakeMagnitude, 0.05f, 1e-5f);
    EXPECT_NEAR(r.particleScale, 0.5f, 1e-5f);
}

} // namespace
} // namespace Vexa
