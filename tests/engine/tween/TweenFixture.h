#pragma once
// Shared fixture of the tween tests: a clean library per test and frame stepping with exact deltas.

#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

namespace vexatest {

class TweenTestBase : public ::testing::Test {
protected:
    void SetUp() override { engine::Tweens::Reset(); }
    void TearDown() override { engine::Tweens::Reset(); }

    /// Runs frames of the given scaled and unscaled deltas (seconds).
    static void Step(int frames, float scaledDelta, float unscaledDelta) {
        for (int i = 0; i < frames; ++i) {
            engine::UpdateTweens(scaledDelta, unscaledDelta);
        }
    }
    /// Runs frames at time scale 1.
    static void Step(int frames, float delta) { Step(frames, delta, delta); }
};

} // namespace vexatest
