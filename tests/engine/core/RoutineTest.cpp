// Routines: resumption frames for every wait, scaled against real time, nesting, and stopping with the owner.

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using engine::Routine;
using engine::Time;
using testing::ElementsAre;

namespace {

/// Notes the frame count at each resumption of its routines.
class Host : public engine::Behaviour {
public:
    std::vector<std::string> notes;
    // Appends the frame count to the text, so "next" noted in frame 1 becomes "next@1".
    void Note(const std::string& what) { notes.push_back(what + "@" + std::to_string(Time::FrameCount())); }

    Routine Frames() {
        Note("begin");
        co_await engine::NextFrame();
        Note("next");
        co_await engine::WaitFrames(3);
        Note("three");
    }
    Routine Seconds(float s) {
        co_await engine::WaitSeconds(s);
        Note("scaled");
    }
    Routine Realtime(float s) {
        co_await engine::WaitSecondsRealtime(s);
        Note("real");
    }
    // Takes a pointer so that the condition reads the caller's current value at each check. The
    // flag must outlive the wait.
    Routine Until(const bool* flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        Note("until");
    }
    Routine Inner() {
        Note("inner");
        co_await engine::WaitFrames(2);
        Note("inner-done");
    }
    // Waits for a whole routine. Outer goes on in the same frame in which Inner ends.
    Routine Outer() {
        Note("outer");
        co_await Inner();
        Note("outer-done");
    }
    Routine Forever() {
        for (;;) {
            co_await engine::NextFrame();
            Note("tick");
        }
    }
    // The wait comes first, so the exception leaves through the frame that resumes the routine and
    // not through StartRoutine.
    Routine Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("routine failed");
    }
};

// The world is declared before the host because members are initialised in order of declaration
// and the host is created in that world.
class RoutineFixture : public testing::Test {
protected:
    vexatest::HeadlessWorld world;
    Host* host = world.CreateObject("Host")->AddComponent<Host>();
};

TEST_F(RoutineFixture, FrameWaitsResumeInLaterFramesOnly) {
    host->StartRoutine(host->Frames()); // runs at once up to its first wait
    EXPECT_THAT(host->notes, ElementsAre("begin@0"));
    world.Step(5);
    // The frame count continues from the first resumption: that one is in frame 1, and waiting 3
    // frames from there ends in frame 4.
    EXPECT_THAT(host->notes, ElementsAre("begin@0", "next@1", "three@4"));
}

TEST_F(RoutineFixture, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsIgnoreIt) {
    host->StartRoutine(host->Seconds(1.0f));
    host->StartRoutine(host->Realtime(1.0f));
    world.Step(60);
    // Sixty frames of 1/60 s reach one second on both clocks. The two routines resume in the order
    // in which they were started.
    EXPECT_THAT(host->notes, ElementsAre("scaled@60", "real@60"));

    host->notes.clear();
    Time::SetTimeScale(0.5f);
    host->StartRoutine(host->Seconds(1.0f));
    world.Step(120);
    // At half scale one scaled second takes 120 frames. Counting goes on from frame 60, which
    // gives 180.
    EXPECT_THAT(host->notes, ElementsAre("scaled@180"));

    host->notes.clear();
    Time::SetTimeScale(0.0f);
    host->StartRoutine(host->Seconds(0.1f));
    host->StartRoutine(host->Realtime(0.5f));
    world.Step(600);
    // Half a real second is 30 frames, counted from frame 180.
    EXPECT_THAT(host->notes, ElementsAre("real@210")); // the scaled wait never ends at scale 0
}

TEST_F(RoutineFixture, WaitUntilAndNestedRoutines) {
    bool flag = false;
    host->StartRoutine(host->Until(&flag));
    host->StartRoutine(host->Outer());
    world.Step(3);
    // The flag changes after frame 3 has finished, so the condition is first seen as true in frame
    // 4.
    flag = true;
    world.Step(1);
    EXPECT_THAT(host->notes, ElementsAre("outer@0", "inner@0", "inner-done@2", "outer-done@2", "until@4"));
    // Finished routines, nested ones included, are no longer counted by the scene.
    EXPECT_EQ(world.GetScene().Routines().Count(), 0);
}

TEST_F(RoutineFixture, RoutinesStopWithTheirOwnerOrOnRequestButNotWhenDisabled) {
    engine::RoutineHandle handle = host->StartRoutine(host->Forever());
    world.Step(1);
    host->SetEnabled(false); // disabling keeps routines running
    world.Step(1);
    EXPECT_THAT(host->notes, ElementsAre("tick@1", "tick@2"));

    // The host stays disabled from here on, so the missing tick comes from the stop request alone.
    host->StopRoutine(handle);
    world.Step(1);
    EXPECT_EQ(host->notes.size(), 2u);

    host->StartRoutine(host->Forever());
    host->GetGameObject()->SetActive(false); // deactivating stops them
    // The count is already zero before the next frame, so deactivation stops routines at once and
    // does not wait for an update.
    EXPECT_EQ(world.GetScene().Routines().Count(), 0);
    world.Step(1);
    EXPECT_EQ(host->notes.size(), 2u);
    {
        engine::LogCapture capture;
        // A refused start returns a handle that tests as false.
        EXPECT_FALSE(host->StartRoutine(host->Forever())); // refused on an inactive object
        EXPECT_TRUE(capture.Contains("Cannot start a routine"));
    }

    host->GetGameObject()->SetActive(true);
    host->StartRoutine(host->Forever());
    engine::Object::Destroy(host->GetGameObject());
    world.Step(1); // the routine still ticks in the frame of Destroy, then goes with its owner
    EXPECT_EQ(world.GetScene().Routines().Count(), 0);
}

TEST_F(RoutineFixture, ARoutineMayStopItselfAndExceptionsPropagate) {
    struct SelfStopper : engine::Behaviour {
        int ticks = 0;
        Routine Run() {
            for (;;) {
                ++ticks;
                // Called from inside the running routine. The body still continues to its next
                // wait but is not resumed from there, so ticks stays at 1 over three frames.
                StopAllRoutines();
                co_await engine::NextFrame();
            }
        }
    };
    auto* stopper = world.CreateObject("S")->AddComponent<SelfStopper>();
    stopper->StartRoutine(stopper->Run());
    world.Step(3);
    EXPECT_EQ(stopper->ticks, 1);

    host->StartRoutine(host->Throws());
    EXPECT_THROW(world.Step(1), std::runtime_error);
    // The routine that threw is dropped, so it cannot be resumed by a later frame.
    EXPECT_EQ(world.GetScene().Routines().Count(), 0);
}

} // namespace
