/*
 * Builds timelines of tweens, intervals and callbacks, steps them with chosen frame lengths and
 * compares values and recorded events with hand-worked times. Advance moves the fixture's clock
 * first and the tween library second, so an event is stamped with the end of the frame in which it
 * ran, not with its own place on the timeline. A sequence has to be fully built before the update
 * that starts it, because building calls after that throw. Tween targets start at -1, a value
 * outside their ranges, so a variable still at -1 was not written at all.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Records what happened and when, in sequence time, so a whole timeline can be compared at once.
class SequenceTest : public vexatest::TweenTestBase {
protected:
    // Sum of the scaled deltas. A callback run by a direct call such as Complete gets the time of
    // the last frame, since nothing but Advance moves this.
    float now = 0.0f;
    std::vector<std::string> events;

    // A negative unscaled delta means "same as delta", which leaves 0 free as a real value for
    // either clock.
    void Advance(int frames, float delta, float unscaled = -1.0f) {
        for (int i = 0; i < frames; ++i) {
            // Must come before the update: callbacks run inside it and read the clock there.
            now += delta;
            UpdateTweens(delta, unscaled < 0.0f ? delta : unscaled);
        }
    }
    std::function<void()> Mark(const std::string& name) {
        // Hundredths of a second, with the half added so that a float sum just below a step still
        // rounds to it: 1.65 may be stored a little low and would otherwise be cut to 164.
        return [this, name] { events.push_back(name + "@" + std::to_string(static_cast<int>(now * 100 + 0.5f))); };
    }
    // The tween writes through a reference, so the variable has to outlive its last update. Linear
    // replaces the default curve and makes each expected value a plain proportion of time.
    static Tween Linear(float& value, float from, float to, float duration) {
        return Tweens::Value(from, to, duration, [&value](float v) { value = v; }).SetEase(Ease::Linear);
    }
};

} // namespace

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksLandWhereTheyShould) {
    float a = -1, b = -1, c = -1;
    Sequence s = Tweens::CreateSequence();
    // Join goes back to the start of the last appended tween, while Insert takes an absolute time.
    // The inserted tween ends at 0.75, before the end of the timeline at 1.5, so it neither
    // lengthens it nor moves the point where the next append lands.
    s.AppendInterval(0.5f)                    // 0.0 - 0.5 empty
        .Append(Linear(a, 0, 10, 1.0f))       // 0.5 - 1.5
        .Join(Linear(b, 0, 1, 0.5f))          // 0.5 - 1.0
        .AppendCallback(Mark("afterA"))       // 1.5
        .Insert(0.25f, Linear(c, 5, 6, 0.5f)) // 0.25 - 0.75
        .AppendInterval(0.25f)                // duration 1.75
        .InsertCallback(0.1f, Mark("early"));
    s.OnStart(Mark("start")).OnComplete(Mark("done"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.75f);

    Advance(1, 0.2f); // 0.2
    EXPECT_EQ(a, -1.0f) << "a is still waiting behind the leading interval";
    EXPECT_EQ(c, -1.0f);
    // Exactly on the start of a and b, which now get their start value 0 in place of -1. c is 0.25
    // s into its 0.5 s, halfway from 5 to 6.
    Advance(1, 0.3f); // 0.5
    EXPECT_FLOAT_EQ(c, 5.5f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Advance(1, 0.25f); // 0.75
    EXPECT_FLOAT_EQ(a, 2.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(c, 6.0f);
    Advance(1, 0.5f); // 1.25
    EXPECT_FLOAT_EQ(a, 7.5f);
    EXPECT_FLOAT_EQ(b, 1.0f) << "the joined tween ended at 1.0 and holds";
    // Past the end of a but inside the trailing interval, which alone keeps the sequence alive
    // here.
    Advance(1, 0.4f); // 1.65
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_TRUE(s.IsActive());
    Advance(1, 0.1f); // 1.75
    EXPECT_FALSE(s.IsActive());
    // The callback placed at 0.1 reads 20 and the one at 1.5 reads 165, because those are the ends
    // of the frames that passed them.
    EXPECT_EQ(events, (std::vector<std::string>{"start@20", "early@20", "afterA@165", "done@175"}));
}

TEST_F(SequenceTest, PrependShiftsEverythingLater) {
    float a = -1, b = -1;
    Sequence s = Tweens::CreateSequence();
    // Prepending b moves a to 0.5 - 1.5 and the callback to 1.0. The interval prepended next moves
    // everything by another 0.25: b 0.25 - 0.75, a 0.75 - 1.75, callback 1.25.
    s.Append(Linear(a, 0, 1, 1.0f)).InsertCallback(0.5f, Mark("mid")).Prepend(Linear(b, 0, 1, 0.5f));
    s.PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
    Advance(1, 0.5f); // 0.5: b halfway, a not started
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(a, -1.0f);
    Advance(1, 0.75f); // 1.25: a halfway, callback moved from 0.5 to 1.25
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"mid@125"}));
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndResetValues) {
    float a = -1;
    int loopsDone = 0;
    Sequence s = Tweens::CreateSequence();
    s.AppendCallback(Mark("begin")).Append(Linear(a, 0, 10, 1.0f)).AppendCallback(Mark("end"));
    s.SetLoops(3).OnStepComplete([&] { ++loopsDone; });
    Advance(1, 0.5f);
    EXPECT_FLOAT_EQ(a, 5.0f);
    Advance(1, 0.75f); // 1.25: second loop
    EXPECT_FLOAT_EQ(a, 2.5f);
    EXPECT_EQ(loopsDone, 1);
    // One update crosses the end of loop two and the whole of loop three. The loops in between are
    // played out, not skipped, so their callbacks run in timeline order with the same stamp and
    // the step count goes from 1 to 3.
    Advance(1, 2.0f); // 3.25 -> clamps to the end at 3.0 in one big step
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_EQ(loopsDone, 3);
    EXPECT_EQ(events,
              (std::vector<std::string>{"begin@50", "end@125", "begin@125", "end@325", "begin@325", "end@325"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    float a = -1, b = -1;
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 0, 10, 1.0f)).Append(Linear(b, 0, 10, 1.0f)).InsertCallback(1.5f, Mark("cb"));
    s.SetLoops(-1, LoopType::Yoyo);
    // Half-second steps add up exactly in binary, so the clock lands right on the callback at 1.5
    // and it runs in that frame.
    Advance(3, 0.5f); // 1.5
    EXPECT_FLOAT_EQ(b, 5.0f);
    Advance(2, 0.5f); // 2.5 = 1.5 on the way back
    EXPECT_FLOAT_EQ(b, 5.0f);
    EXPECT_FLOAT_EQ(a, 10.0f);
    // Going backwards past the start of b puts it back to its start value 0.
    Advance(2, 0.5f); // 3.5 = 0.5 on the way back
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_FLOAT_EQ(a, 5.0f);
    Advance(2, 0.5f); // 4.5 = 0.5 forward again
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"cb@150", "cb@250"})) << "passed once each way";
}

TEST_F(SequenceTest, RewindReturnsBeforeTheLeadingIntervalAndStaysPaused) {
    float a = -1;
    Sequence s = Tweens::CreateSequence();
    // Without auto-kill off, reaching the end further down would free the sequence and Restart
    // would have nothing to act on.
    s.AppendInterval(0.5f).Append(Linear(a, 2, 4, 1.0f)).SetAutoKill(false);
    s.OnStart(Mark("start"));
    Advance(1, 1.0f);
    EXPECT_FLOAT_EQ(a, 3.0f);
    s.Rewind();
    EXPECT_FLOAT_EQ(a, 2.0f) << "values back at their start";
    EXPECT_FALSE(s.IsPlaying());
    // The fixture's clock runs on while the sequence is paused, so the second start is stamped 225
    // although the sequence itself is at 0.25.
    Advance(2, 0.5f);
    EXPECT_FLOAT_EQ(a, 2.0f) << "paused after rewind";
    s.Play();
    Advance(1, 0.25f);
    EXPECT_FLOAT_EQ(a, 2.0f) << "the leading interval plays again";
    Advance(1, 0.5f);
    EXPECT_FLOAT_EQ(a, 2.5f);
    Advance(1, 2.0f);
    EXPECT_FLOAT_EQ(a, 4.0f);
    EXPECT_TRUE(s.IsActive()) << "auto-kill off: built once, kept";
    EXPECT_TRUE(s.IsComplete());
    s.Restart();
    Advance(1, 1.0f);
    EXPECT_FLOAT_EQ(a, 3.0f);
    // The sequence's own start is its time 0, before the interval: at each first advance after Play/Restart.
    EXPECT_EQ(events, (std::vector<std::string>{"start@100", "start@225", "start@575"}));
}

TEST_F(SequenceTest, UnscaledSequenceRunsAtTimeScaleZero) {
    float a = -1;
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 0, 1, 1.0f)).AppendCallback(Mark("end"));
    s.SetUpdate(UpdateType::Unscaled);
    // Four unscaled quarters make the full second. The scaled delta is 0, so the fixture's clock
    // stays at 0 and the event count is what tells that the callback ran.
    Advance(4, 0.0f, 0.25f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SequenceTest, KillingTheSequenceFromItsOwnCallbackStopsLaterCallbacks) {
    float a = -1;
    int kills = 0;
    Sequence s = Tweens::CreateSequence();
    // The three callbacks share time 0 and run in the order they were added. The kill in the
    // middle has to stop the rest of the same update, including the first write to a.
    s.AppendCallback(Mark("first"))
        .AppendCallback([&] { s.Kill(); })
        .AppendCallback(Mark("never"))
        .Append(Linear(a, 0, 1, 1.0f));
    s.OnKill([&] { ++kills; });
    Advance(2, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"first@50"}));
    EXPECT_EQ(a, -1.0f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(kills, 1);
}

TEST_F(SequenceTest, CompleteRunsTheRemainingCallbacksAndEndValues) {
    float a = -1, b = -1;
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(a, 0, 1, 1.0f)).AppendCallback(Mark("mid")).Append(Linear(b, 0, 1, 1.0f));
    s.OnComplete(Mark("done"));
    Advance(1, 0.5f);
    // Runs outside a frame, so both events carry the clock's last value, 0.5. b has had no update
    // yet and still receives its end value.
    s.Complete();
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"mid@50", "done@50"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequencesAndTweenControlBelongToTheOuterOne) {
    float a = -1, b = -1;
    Sequence inner = Tweens::CreateSequence();
    Tween tweenA = Linear(a, 0, 1, 1.0f);
    inner.Append(tweenA).AppendCallback(Mark("inner"));
    Sequence outer = Tweens::CreateSequence();
    // On the outer timeline the inner sequence covers 0.5 - 1.5, with its callback at 1.5, and b
    // covers 1.5 - 2.5.
    outer.AppendInterval(0.5f).Append(inner).Append(Linear(b, 0, 1, 1.0f));
    EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
    EXPECT_TRUE(tweenA.IsNested());
    {
        LogCapture capture;
        // Control of a nested tween is refused with a log message, not an exception. The value 0.5
        // at time 1.0 below shows that the tween kept running.
        tweenA.Kill();
        EXPECT_TRUE(capture.Contains("[Tween] Kill ignored"));
    }
    Advance(2, 0.5f); // 1.0
    EXPECT_FLOAT_EQ(a, 0.5f);
    Advance(2, 0.5f); // 2.0
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner@150"}));
    // Reaches tweenA through two levels, outer to inner to tween.
    outer.Kill();
    EXPECT_FALSE(tweenA.IsActive()) << "children die with their sequence";
}

TEST_F(SequenceTest, BuildingMistakesAreProgrammingErrors) {
    Sequence s = Tweens::CreateSequence();
    // An endless tween has no end time at which a following item could be placed.
    Tween looping = Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {}).SetLoops(-1);
    EXPECT_THROW(s.Append(looping), std::logic_error);
    // Left outside the sequence so that it runs by itself. The advance below starts it, and a
    // tween that has started can no longer be appended.
    Tween started = Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {});
    Tween fresh = Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {});
    s.Append(fresh);
    EXPECT_THROW(s.Append(fresh), std::logic_error) << "already nested";
    EXPECT_THROW(fresh.SetLoops(2), std::logic_error);
    EXPECT_THROW(s.Append(s), std::logic_error);
    EXPECT_THROW(s.Insert(-1.0f, Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {})), std::logic_error);
    Advance(1, 0.1f);
    EXPECT_THROW(Tweens::CreateSequence().Append(started), std::logic_error);
    EXPECT_THROW(s.AppendInterval(1.0f), std::logic_error) << "the sequence has started";
    {
        LogCapture capture;
        // A default handle refers to no tween. Appending it is logged and does not throw, unlike
        // the mistakes above.
        Tween gone;
        Tweens::CreateSequence().Append(gone);
        EXPECT_TRUE(capture.Contains("[Sequence]"));
    }
}

TEST_F(SequenceTest, ALoopStartedByTheLastCallbackKeepsRunningAfterTheSequenceEnds) {
    float idle = -1;
    Tween loop;
    Sequence s = Tweens::CreateSequence();
    // The lambda assigns to a local handle by reference, so the new tween is independent of the
    // sequence whose callback made it and must survive the end of that sequence.
    s.AppendInterval(1.0f).AppendCallback([&] { loop = Linear(idle, 0, 1, 0.5f).SetLoops(-1, LoopType::Yoyo); });
    s.SetUpdate(true);
    Advance(10, 0.1f);
    EXPECT_FALSE(s.IsActive());
    ASSERT_TRUE(loop.IsActive());
    // 0.3 s into a 0.5 s loop is about 0.6, well over the limit; a loop that had died with the
    // sequence would have left -1.
    Advance(3, 0.1f);
    EXPECT_GT(idle, 0.1f);
}
