/*
 * Checks single tweens: each test creates one with a setter lambda, steps frames of known length
 * and compares the written value, the callback counts and the state of the handle. Time passes
 * only in Step, while control calls such as Complete, Rewind and Goto write the value at once. A
 * handle may outlive its tween and then does nothing. The lambdas refer to locals of the test, and
 * the base fixture resets the library before and after each test, so a tween left running is not
 * stepped by a later one.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Adds no state: values and counters live in the tests themselves.
class TweenTest : public vexatest::TweenTestBase {};

} // namespace

TEST_F(TweenTest, ValueTweenRunsItsDurationThenAutoKills) {
    float value = -1;
    int completes = 0;
    Tween t = Tweens::Value(0.0f, 10.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear).OnComplete([&] {
        ++completes;
    });
    // A new tween plays by itself, with no call to Play.
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(value, -1.0f) << "nothing is applied before the first update";
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.75f);
    // Takes the clock to 1.05 s, past the end. The position is clamped, so the value is 10 and not
    // 10.5.
    Step(1, 0.3f);
    EXPECT_FLOAT_EQ(value, 10.0f) << "the last step lands exactly on the end value";
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive()) << "auto-kill";
    Step(3, 0.25f);
    EXPECT_EQ(completes, 1);
    t.Kill(); // inert handle: nothing happens
    // Chained setters on a finished tween must still return a handle that can be called.
    t.SetEase(Ease::InQuad).Complete();
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float value = 0;
    // The returned handle is dropped at once and the tween runs on, so a handle's lifetime does
    // not bound the tween's. OutQuad at half time is 1 - 0.5 * 0.5 = 0.75.
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndCarriesTheRemainder) {
    std::vector<std::string> log;
    float value = -1;
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnStart([&] { log.push_back("start " + std::to_string(value)); })
        .OnUpdate([&] { log.push_back("update"); });
    Step(1, 0.3f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(value, -1.0f);
    // The clock is at 0.6 and the delay takes 0.5 of it, so the tween begins 0.1 s in. Dropping
    // the remainder would make each delayed tween start up to one frame late.
    Step(1, 0.3f);
    EXPECT_NEAR(value, 0.1f, 1e-5f) << "0.1 s of the frame was past the delay";
    ASSERT_EQ(log.size(), 2u);
    // The log holds the value as it was when on-start ran: still -1, although the same update goes
    // on to write 0.1.
    EXPECT_EQ(log[0], "start -1.000000") << "on-start runs before the first value is applied";
    EXPECT_EQ(log[1], "update");
}

TEST_F(TweenTest, LoopTypesAtKnownTimes) {
    // The time is the total number of seconds stepped. Where it lies beyond the last loop, the
    // value is the one the tween comes to rest on.
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float time;
        float value;
    };
    // 0 -> 10 over 1 s, linear.
    const Case cases[] = {
        {"restart mid second loop", 3, LoopType::Restart, 1.25f, 2.5f},
        {"restart end", 3, LoopType::Restart, 5.0f, 10.0f},
        {"yoyo coming back", 2, LoopType::Yoyo, 1.25f, 7.5f},
        {"yoyo even loops end at the start", 2, LoopType::Yoyo, 5.0f, 0.0f},
        {"yoyo odd loops end at the end", 3, LoopType::Yoyo, 5.0f, 10.0f},
        {"incremental third loop", 3, LoopType::Incremental, 2.5f, 25.0f},
        {"incremental end", 3, LoopType::Incremental, 5.0f, 30.0f},
        {"infinite yoyo keeps going", -1, LoopType::Yoyo, 10.25f, 2.5f},
        {"infinite restart keeps going", -1, LoopType::Restart, 10.25f, 2.5f},
    };
    // Worked from the table: 1.25 s of yoyo is 0.25 s into the way back, 10 - 2.5 = 7.5.
    // Incremental at 2.5 s has two finished loops worth 20 plus half a loop, 25. At 10.25 s an
    // endless yoyo has done ten loops, an even number, so it runs forward again at 2.5.
    for (const Case& c : cases) {
        // The endless cases leave a live tween whose setter refers to the value of the previous
        // pass. It has to go before the next steps, or it would write to a variable that no longer
        // exists.
        Tweens::Reset();
        float value = -1;
        int steps = 0;
        Tween t = Tweens::Value(0.0f, 10.0f, 1.0f, [&](float v) { value = v; })
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; });
        // Rounded, because the quotient of two floats can fall just under the whole number and
        // lose a frame: 1.25 s needs 25 frames. The summed frames drift a little, hence the
        // tolerance below.
        Step(static_cast<int>(std::lround(c.time / 0.05f)), 0.05f);
        EXPECT_NEAR(value, c.value, 1e-3f) << c.name;
        // Both endless cases run 10.25 s with loops of 1 s, so ten loop ends have passed.
        if (c.loops < 0) {
            EXPECT_TRUE(t.IsActive()) << c.name;
            EXPECT_EQ(steps, 10) << c.name;
        } else if (c.time >= c.loops) {
            // A loop lasts 1 s, so the loop count is also the total length in seconds and the
            // condition picks the cases that ran to the end.
            EXPECT_EQ(steps, c.loops) << c.name;
            EXPECT_FALSE(t.IsActive()) << c.name;
        }
    }
}

TEST_F(TweenTest, YoyoMirrorsTheEaseOnTheWayBack) {
    float value = 0;
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    // The backward loop eases the mirrored time: 1 - 0.25 = 0.75, squared 0.5625. Easing the
    // forward time and then flipping the result would give 1 - 0.0625 = 0.9375.
    Step(1, 1.25f);
    EXPECT_FLOAT_EQ(value, 0.5625f) << "InQuad(0.75) at 0.25 s into the backward loop";
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    float scaled = 0, unscaled = 0;
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
    bool called = false;
    Tweens::DelayedCall(
        0.5f, [&] { called = true; }, true);
    // 0.6 s pass on the unscaled clock and none on the scaled one. That also takes the delayed
    // call past its 0.5 s, since its last argument puts it on the unscaled clock.
    Step(3, 0.0f, 0.2f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.6f);
    EXPECT_TRUE(called);
    // Per-tween time scale multiplies its clock.
    float fast = 0;
    // 0.25 s at double speed counts as 0.5 s of the tween.
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { fast = v; }).SetEase(Ease::Linear).SetTimeScale(2);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(fast, 0.5f);
}

TEST_F(TweenTest, GetterTweensReadTheirStartAfterTheDelayAndRelativeAddsToIt) {
    float x = 1;
    // The getter is called when the delay is over, not at creation. A start read too early would
    // be 1 and give 3 at the halfway point.
    Tweens::To([&] { return x; }, [&](float v) { x = v; }, 5.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(1, 0.25f);
    x = 3; // moved by someone else during the delay
    Step(1, 0.25f);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(x, 4.0f) << "halfway from 3 to 5";

    Vector3 position(1, 2, 3);
    // The given vector is an offset here: (1, 2, 3) + (0, 10, 0). The tween of x above also ends
    // within the next step but writes nothing else.
    Tweens::To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3(0, 10, 0), 1.0f)
        .SetRelative()
        .SetEase(Ease::Linear);
    Step(1, 1.0f);
    EXPECT_EQ(position, Vector3(1, 12, 3));

    float y = 0;
    Tweens::Value(2.0f, 3.0f, 1.0f, [&](float v) { y = v; }).SetRelative().SetEase(Ease::Linear);
    Step(1, 1.0f);
    EXPECT_FLOAT_EQ(y, 5.0f) << "relative: the end is from + 3";
}

TEST_F(TweenTest, SnappingRoundsHalvesToEven) {
    std::vector<float> seen;
    // The unrounded values are 2.5, 5, 7.5 and 10. Rounding halves away from zero, as std::round
    // does, would turn the first into 3.
    Tweens::Value(0.0f, 10.0f, 1.0f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear).SetSnapping();
    Step(4, 0.25f);
    EXPECT_EQ(seen, (std::vector<float>{2, 5, 8, 10})) << "2.5 -> 2, 7.5 -> 8";
    Vector2 snapped;
    // Each component is rounded by itself: 1.5 to 2 and -1.5 to -2.
    Tweens::Value(Vector2(0, 0), Vector2(3, -3), 1.0f, [&](Vector2 v) { snapped = v; })
        .SetEase(Ease::Linear)
        .SetSnapping();
    Step(1, 0.5f);
    EXPECT_EQ(snapped, Vector2(2, -2));
}

TEST_F(TweenTest, RotationTweensEulerAnglesWithoutTakingTheShortWay) {
    Quaternion rotation;
    // The angles are interpolated and turned into a quaternion afterwards. As quaternions 0 and
    // 360 degrees are the same orientation, so blending the two ends directly would not turn at
    // all.
    Tweens::Rotate(Vector3(0, 0, 0), Vector3(0, 360, 0), 1.0f, [&](Quaternion q) {
        rotation = q;
    }).SetEase(Ease::Linear);
    Step(1, 0.5f);
    EXPECT_EQ(rotation, Quaternion::Euler(0, 180, 0));
    Step(1, 0.25f);
    EXPECT_EQ(rotation, Quaternion::Euler(0, 270, 0));

    Quaternion held = Quaternion::Euler(0, 90, 0);
    // The start angles come from the quaternion that the getter returns, here 90 about y. The end
    // is not wrapped to 90, so the tween makes one full turn.
    Tweens::RotateTo([&] { return held; }, [&](Quaternion q) { held = q; }, Vector3(0, 450, 0), 1.0f)
        .SetEase(Ease::Linear);
    Step(1, 0.5f);
    EXPECT_EQ(held, Quaternion::Euler(0, 270, 0)) << "from 90 to 450 passes 270";
}

TEST_F(TweenTest, ColourAndCurveEases) {
    Color color;
    // Alpha is interpolated like the other channels, here from 1 down to 0.
    Tweens::Value(Color::Black(), Color::White().WithAlpha(0), 1.0f, [&](Color c) { color = c; }).SetEase(Ease::Linear);
    float curved = 0;
    // The curve is read over normalised time, not seconds. With a duration of 2 s, the first 0.5 s
    // is position 0.25, halfway between the first two keys; reading it by seconds would already
    // give the peak.
    Tweens::Value(0.0f, 10.0f, 2.0f, [&](float v) {
        curved = v;
    }).SetEase(AnimationCurve{Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1, 0)});
    Step(1, 0.5f);
    EXPECT_EQ(color, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_NEAR(curved, 5.0f, 1e-4f) << "flat keys: smoothstep 0.5 of the first half";
    Step(1, 0.5f);
    EXPECT_NEAR(curved, 10.0f, 1e-4f) << "the curve's peak is at normalised time 0.5";
}

TEST_F(TweenTest, KillCompletePauseRewindAndGoto) {
    float value = 0;
    int completes = 0, kills = 0;
    // Tweens made here share one value and both counters, so the expected counts below are running
    // totals, not counts per tween.
    auto make = [&] {
        return Tweens::Value(0.0f, 10.0f, 1.0f, [&](float v) { value = v; })
            .SetEase(Ease::Linear)
            .OnComplete([&] { ++completes; })
            .OnKill([&] { ++kills; });
    };
    Tween t = make();
    Step(1, 0.5f);
    // A plain kill leaves the value where it was and reports the kill but no completion.
    t.Kill();
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);

    t = make();
    Step(1, 0.2f);
    // With true the tween is finished first: end value and on-complete, then the kill.
    t.Kill(true);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 2);

    t = make().SetAutoKill(false);
    // Paused before its first update, so the next half second does not count and the one after
    // Play gives 5, not 10.
    t.Pause();
    Step(1, 0.5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    t.Complete();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(t.IsActive()) << "auto-kill off keeps it";
    EXPECT_TRUE(t.IsComplete());
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    // Moves the paused tween and writes the value at once, without a frame in between.
    t.Goto(0.75f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_FALSE(t.IsPlaying()) << "Goto without andPlay stays paused";
    // Starts from 0 and plays. Continuing from the 0.75 set by Goto would end at 10 after the next
    // step.
    t.Restart();
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // One completion from the kill with true and one from Complete; Goto and Restart added none.
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, DelayedCallsRunOnceAndCancelWithoutRunning) {
    int scaledCalls = 0, cancelled = 0;
    Tweens::DelayedCall(1.0f, [&] { ++scaledCalls; });
    Tween cancel = Tweens::DelayedCall(1.0f, [&] { ++cancelled; });
    // 0.9 s, just short of the call. The next step takes it to 1.2 s, past the due time.
    Step(3, 0.3f);
    EXPECT_EQ(scaledCalls, 0);
    // Killing a pending call drops it; its function does not run as a form of completion.
    cancel.Kill();
    Step(1, 0.3f);
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_EQ(cancelled, 0);
    Step(5, 0.3f);
    EXPECT_EQ(scaledCalls, 1);
}

TEST_F(TweenTest, KillByTargetDuringACallbackStopsTheRestThisFrame) {
    // Only the addresses matter, as identities to group tweens by. The numbers are not read.
    int owner = 0, other = 0;
    int aUpdates = 0, bUpdates = 0, cUpdates = 0, kills = 0;
    Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {}).SetTarget(&owner).OnUpdate([&] {
        ++aUpdates;
        // Kills tweens while the library is in the middle of updating them, among them the one
        // whose callback this is. The result counts both tweens that share the target.
        kills = Tweens::Kill(&owner);
    });
    Tween b = Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {}).SetTarget(&owner).OnUpdate([&] { ++bUpdates; });
    Tween c = Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {}).SetTarget(&other).OnUpdate([&] { ++cUpdates; });
    EXPECT_TRUE(Tweens::IsTweening(&owner));
    // Tweens are updated in the order they were created, so the kill in the first callback comes
    // before b has had its turn in the same frame.
    Step(3, 0.1f);
    EXPECT_EQ(aUpdates, 1);
    EXPECT_EQ(kills, 2) << "itself and b";
    EXPECT_EQ(bUpdates, 0) << "b was killed before its turn";
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(&owner));
    EXPECT_EQ(cUpdates, 3);
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweensSafely) {
    float spawned = -1;
    int spawnedStarts = 0;
    // Declared before it is assigned, because the callback refers to the handle and uses it later,
    // when the update runs.
    Tween self;
    self = Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {}).OnStart([&] {
        // Creates a tween while the library is updating, then the running tween kills itself.
        // Neither may disturb the update in progress.
        Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { spawned = v; }).SetEase(Ease::Linear).OnStart([&] {
            ++spawnedStarts;
        });
        self.Kill();
    });
    Step(1, 0.5f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(spawned, -1.0f) << "a tween made during an update first advances next frame";
    // The new tween took no share of the previous frame, so this half second is its first and puts
    // it at 0.5.
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(spawned, 0.5f);
    EXPECT_EQ(spawnedStarts, 1);

    // A tween completing itself from its own update finishes once, with the end value.
    float value = 0;
    int completes = 0;
    Tween selfComplete;
    selfComplete = Tweens::Value(0.0f, 10.0f, 1.0f, [&](float v) {
                       value = v;
                   }).OnUpdate([&] {
                         // Called from inside the tween's own update. The second step below shows
                         // that the completion is not reported again.
                         selfComplete.Complete();
                     }).OnComplete([&] { ++completes; });
    Step(2, 0.1f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(selfComplete.IsActive());
}

TEST_F(TweenTest, StaleHandlesNeverReachANewTweenInTheSameSlot) {
    Tween old = Tweens::Value(0.0f, 1.0f, 0.1f, [](float) {});
    Step(1, 0.2f); // completes and is freed
    float value = 0;
    // May take over the place that the finished tween left, so the old handle has to be told apart
    // from the new one by more than its slot.
    Tween fresh = Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    old.Kill();
    old.Pause();
    EXPECT_FALSE(old.IsActive());
    EXPECT_NE(old, fresh);
    Step(1, 0.5f);
    // Halfway means that neither the kill nor the pause through the old handle reached the new
    // tween.
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, LinkKillsTheTweenBeforeTheSetterRunsOnADeadObject) {
    bool alive = true;
    int writes = 0;
    // The link is asked on each update before the setter runs. Asking it afterwards would allow
    // one more write after the object is gone, and the count would be 2.
    Tween t = Tweens::Value(0.0f, 1.0f, 1.0f, [&](float) { ++writes; }).SetLink([&] { return alive; });
    Step(1, 0.1f);
    alive = false;
    Step(1, 0.1f);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndReturnsToTheOrigin) {
    Vector2 position(100, 50);
    float largestEarly = 0, largestLate = 0;
    Tweens::Shake([&] { return position; }, [&](Vector2 v) { position = v; }, 1.0f, Vector2(6, 6), 10, 10.0f, false,
                  true);
    // Sixty frames cover the full second. The first 20 feed the early maximum and the other 40 the
    // late one, so a fading shake must show a smaller late value.
    for (int frame = 1; frame <= 60; ++frame) {
        Step(1, 1.0f / 60.0f);
        const Vector2 offset = position - Vector2(100, 50);
        // The limit holds per axis, so the length of the offset can go beyond 6, up to about 8.5
        // on the diagonal. The small slack is for float error.
        ASSERT_LE(std::fabs(offset.x), 6.0f + 1e-4f);
        ASSERT_LE(std::fabs(offset.y), 6.0f + 1e-4f);
        (frame <= 20 ? largestEarly : largestLate) =
            std::max(frame <= 20 ? largestEarly : largestLate, offset.Magnitude());
    }
    EXPECT_EQ(position, Vector2(100, 50));
    EXPECT_GT(largestEarly, 3.0f) << "it does shake";
    EXPECT_LT(largestLate, largestEarly) << "fade out";

    // The fractional start matters: the written values must be whole themselves. Rounding just the
    // offset would leave the 0.25 in x.
    Vector3 snapped(0.25f, 0, 0);
    std::vector<Vector3> seen;
    Tweens::Shake([&] { return snapped; }, [&](Vector3 v) { seen.push_back(v); }, 0.5f, Vector3(3, 3, 3), 10, 90.0f,
                  true, false);
    Step(30, 1.0f / 60.0f);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(seen.empty());
    for (const Vector3& v : seen) {
        EXPECT_EQ(v.x, std::round(v.x));
        EXPECT_EQ(v.z, std::round(v.z));
    }
}

TEST_F(TweenTest, BadArgumentsAreProgrammingErrors) {
    EXPECT_THROW(Tweens::Value(0.0f, 1.0f, -1.0f, [](float) {}), std::logic_error);
    // NaN compares false with everything, so a check for "less than zero" alone would let it
    // through.
    EXPECT_THROW(Tweens::Value(0.0f, 1.0f, std::nanf(""), [](float) {}), std::logic_error);
    // An empty function is refused at creation; calling it in a later update would throw far from
    // the mistake.
    EXPECT_THROW(Tweens::Value(0.0f, 1.0f, 1.0f, std::function<void(float)>()), std::logic_error);
    EXPECT_THROW(Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {}).SetDelay(-1), std::logic_error);
    // A zero duration completes on its first update with the end value.
    float value = 0;
    Tween instant = Tweens::Value(0.0f, 4.0f, 0.0f, [&](float v) { value = v; });
    // Even a frame of length 0 is enough to finish a tween without duration.
    Step(1, 0.0f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_FALSE(instant.IsActive());
}
