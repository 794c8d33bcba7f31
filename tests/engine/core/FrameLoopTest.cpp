// The frame timer's accumulator, time scale and fixed step, and the order of one frame of the Application.

#include "engine/runtime/Application.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/FrameTimer.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "tests/support/HeadlessWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::FrameTimer;
using engine::ManualClock;
using engine::Time;
using testing::ElementsAre;

namespace {

// One run of the timer: the time scale, the real length of each frame, the number of frames and
// the fixed steps owed over the whole run.
struct StepCase {
    float scale;
    double frameSeconds;
    int frames;
    int expectedSteps;
};

class FrameTimerSteps : public testing::TestWithParam<StepCase> {};

// The fixed step shrinks together with the scale, so the count of steps per real second stays the
// same. At scale 0.5 a frame of 1/60 s adds 1/120 s of scaled time and the step is 1/120 s too,
// which gives one step.
TEST_P(FrameTimerSteps, OwesSixtyStepsPerRealSecondAtAnyNonzeroScale) {
    const StepCase c = GetParam();
    ManualClock clock;
    FrameTimer timer(clock);
    int steps = 0;
    int maxPerFrame = 0;
    for (int i = 0; i < c.frames; ++i) {
        clock.Advance(c.frameSeconds);
        // The second argument is the step length in scaled time. At scale 0 it is zero as well,
        // and the timer must then owe no steps instead of dividing by it or looping.
        const engine::FrameTick tick = timer.Advance(c.scale, c.scale / 60.0f);
        steps += tick.fixedSteps;
        // The total alone would not show a burst of steps in a single frame, so the largest count
        // is kept as well.
        maxPerFrame = std::max(maxPerFrame, tick.fixedSteps);
        EXPECT_FLOAT_EQ(tick.scaledDelta, static_cast<float>(c.frameSeconds) * c.scale);
    }
    EXPECT_EQ(steps, c.expectedSteps);
    EXPECT_LE(maxPerFrame, FrameTimer::MAX_FIXED_STEPS_PER_FRAME);
}

// In the 144 Hz case 60 steps are spread over 144 frames, so many frames run none and the
// remainder has to be carried exactly enough to reach 60. The last case, 600 frames at 0.3, gives
// rounding errors time to build up.
INSTANTIATE_TEST_SUITE_P(Scales, FrameTimerSteps,
                         testing::Values(StepCase{1.0f, 1.0 / 60, 60, 60},   // one per frame
                                         StepCase{0.5f, 1.0 / 60, 60, 60},   // half the step, same count
                                         StepCase{0.0f, 1.0 / 60, 60, 0},    // paused physics
                                         StepCase{1.0f, 1.0 / 30, 30, 60},   // two per slow frame
                                         StepCase{1.0f, 1.0 / 144, 144, 60}, // leftover carried over
                                         StepCase{0.3f, 1.0 / 60, 600, 600}));

TEST(FrameTimerTest, LongFramesAreCappedAndTheExcessIsDropped) {
    ManualClock clock;
    FrameTimer timer(clock);
    clock.Advance(0.25); // 15 steps owed
    const engine::FrameTick tick = timer.Advance(1.0f, 1.0f / 60);
    EXPECT_EQ(tick.fixedSteps, FrameTimer::MAX_FIXED_STEPS_PER_FRAME);
    // Less than one step remains although more were owed than run, so the surplus is not made up
    // in later frames.
    EXPECT_LT(timer.Leftover(), 1.0 / 60);
    clock.Advance(10.0); // a hitch counts as MAX_FRAME_DELTA
    EXPECT_FLOAT_EQ(timer.Advance(1.0f, 1.0f / 60).unscaledDelta, static_cast<float>(FrameTimer::MAX_FRAME_DELTA));
}

TEST(TimeTest, SettingTheScaleSetsTheFixedStepAndRejectsBadValues) {
    // Time is shared by the whole process, so the test starts from a known state and resets it
    // again at the end.
    Time::Reset();
    Time::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.5f / 60);
    Time::SetTimeScale(0.0f);
    EXPECT_EQ(Time::FixedDeltaTime(), 0.0f);
    EXPECT_THROW(Time::SetTimeScale(-1.0f), std::logic_error);
    // NaN compares false with every number, so a plain check for negative values would let it
    // through.
    EXPECT_THROW(Time::SetTimeScale(std::nanf("")), std::logic_error);
    Time::Reset();
}

// A time scale and the fixed steps owed for 60 frames at that scale.
struct ScaleCase {
    float scale;
    int expectedSteps;
};

class FixedStepsPerScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(FixedStepsPerScale, OneSecondOfFramesRunsTheOwedStepsAndAdvancesTheClocks) {
    vexatest::HeadlessWorld world;
    Time::SetTimeScale(GetParam().scale);
    // Sixty default frames make one second of unscaled time, so the scaled clocks should read the
    // scale itself. At 0.5, 60 fixed steps of 0.5/60 s bring FixedTime to 0.5.
    world.Step(60);
    EXPECT_EQ(world.GetApplication().FixedStepsRun(), GetParam().expectedSteps);
    EXPECT_EQ(Time::FrameCount(), 60);
    // The clocks are sums of many small floats, so they are compared with a tolerance.
    EXPECT_NEAR(Time::UnscaledTime(), 1.0f, 1e-4f);
    EXPECT_NEAR(Time::TimeSinceStart(), GetParam().scale, 1e-4f);
    EXPECT_NEAR(Time::FixedTime(), GetParam().scale, 1e-4f);
    EXPECT_NEAR(Time::DeltaTime(), GetParam().scale / 60, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Scales, FixedStepsPerScale,
                         testing::Values(ScaleCase{1.0f, 60}, ScaleCase{0.5f, 60}, ScaleCase{0.0f, 0}));

// Systems, components, tweens and routines all write to this one list, which makes their relative
// order visible. It persists between tests, so each test clears it before the frame it measures.
std::vector<std::string> order;

// Notes its name with each phase it is called in. The name tells apart two systems that run in the
// same phase.
class OrderSystem : public engine::FrameSystem {
public:
    explicit OrderSystem(std::string name, int systemOrder = 0) : name(std::move(name)), systemOrder(systemOrder) {}
    int SystemOrder() const override { return systemOrder; }
    void OnPollInput() override { order.push_back(name + ":PollInput"); }
    void OnFixedStep(float dt) override {
        order.push_back(name + ":FixedStep");
        // These checks run inside the step itself. The expected dt holds only at time scale 1.
        EXPECT_TRUE(Time::InFixedStep());
        EXPECT_FLOAT_EQ(dt, 1.0f / 60);
    }
    void OnLateUpdateDone() override { order.push_back(name + ":LateUpdateDone"); }
    void OnRender() override { order.push_back(name + ":Render"); }
    void OnEndOfFrame() override { order.push_back(name + ":EndOfFrame"); }

private:
    std::string name;
    int systemOrder;
};

// Spreads its work over two frames: the first Update starts a routine and a tween, the second
// destroys the object. The second frame therefore shows a resumed routine, a running tween and a
// destruction together.
class OrderComponent : public engine::Behaviour {
public:
    void FixedUpdate() override { order.push_back("FixedUpdate"); }
    void Update() override {
        order.push_back("Update");
        if (++frames == 1) {
            StartRoutine(Tick());
            engine::Tweens::Value(0.0f, 1.0f, 1.0f, [](float) { order.push_back("Tween"); });
        } else {
            // Destruction is deferred: LateUpdate still runs in this frame, and OnDestroy comes
            // after rendering.
            Destroy(GetGameObject());
        }
    }
    void LateUpdate() override { order.push_back("LateUpdate"); }
    void OnDestroy() override { order.push_back("OnDestroy"); }

private:
    // The part before the wait runs in the frame that starts the routine, the part after it in the
    // next one.
    engine::Routine Tick() {
        order.push_back("RoutineStart");
        co_await engine::NextFrame();
        order.push_back("Routine");
    }
    int frames = 0;
};

TEST(ApplicationTest, OneFrameRunsInTheDocumentedOrder) {
    vexatest::HeadlessWorld world;
    // The systems are registered in the reverse of their order values, so the expected sequence
    // can come only from sorting by SystemOrder and not from the order of registration.
    OrderSystem late("late", 10);
    OrderSystem early("early", -10);
    world.AddSystem(&late);
    world.AddSystem(&early);
    world.AddSystem(&early); // once only
    world.CreateObject("A")->AddComponent<OrderComponent>();
    // This frame only starts the routine and the tween; its entries are thrown away.
    world.Step(1);
    order.clear();
    world.Step(1, 2.0f / 60);                                                          // two fixed steps
    EXPECT_THAT(order, ElementsAre("early:PollInput", "late:PollInput",                //
                                   "FixedUpdate", "early:FixedStep", "late:FixedStep", //
                                   "FixedUpdate", "early:FixedStep", "late:FixedStep", //
                                   "Update", "Routine", "Tween", "LateUpdate",         //
                                   "early:LateUpdateDone", "late:LateUpdateDone",      //
                                   "early:Render", "late:Render", "OnDestroy",         //
                                   "early:EndOfFrame", "late:EndOfFrame"));
}

TEST(ApplicationTest, SystemsMayBeRemovedDuringAFrameAndUnregisterWhenDestroyed) {
    vexatest::HeadlessWorld world;
    struct Remover : engine::FrameSystem {
        engine::FrameSystem* victim = nullptr;
        // Removes the victim while the application is going through its systems for this same
        // phase. The victim has order 1 and must not be called after its removal, not even for
        // PollInput.
        void OnPollInput() override { engine::Application::Current()->RemoveSystem(victim); }
    } remover;
    OrderSystem victim("victim", 1);
    remover.victim = &victim;
    world.AddSystem(&remover);
    world.AddSystem(&victim);
    {
        OrderSystem shortLived("short", 2);
        world.AddSystem(&shortLived);
    } // destroyed while registered
    order.clear();
    world.Step(1);
    // An empty list shows that neither the removed system nor the destroyed one was called in any
    // phase.
    EXPECT_THAT(order, ElementsAre());
}

TEST(ApplicationTest, RunStopsOnQuitOrFrameLimitAndSummarises) {
    engine::FixedStepClock clock;
    engine::Application app(clock);
    engine::Scene scene;
    EXPECT_EQ(app.Run(10), 0);
    EXPECT_EQ(app.Summary(), "frames 10, fixed steps 10");

    // The suffix is set on the class, not on one application. Text is joined with a comma, while
    // an empty string adds no separator.
    engine::Application::SetSummarySuffix([] { return std::string("state StateMenu"); });
    EXPECT_EQ(app.Summary(), "frames 10, fixed steps 10, state StateMenu");
    engine::Application::SetSummarySuffix([] { return std::string(); });
    EXPECT_EQ(app.Summary(), "frames 10, fixed steps 10");
    // Clears the callback so that it does not carry over into other tests.
    engine::Application::SetSummarySuffix(nullptr);

    struct Quitter : engine::Behaviour {
        void Update() override {
            // This relies on the frame count starting again with the second application; after the
            // ten frames of the first it would already be past 3.
            if (engine::Time::FrameCount() == 3) {
                engine::Application::Quit();
            }
        }
    };
    engine::FixedStepClock clock2;
    engine::Application second(clock2);
    scene.CreateGameObject("Q")->AddComponent<Quitter>();
    // Run gets no frame limit here, so Quit is what ends it. The frame that asks to quit is still
    // counted, which gives 3.
    second.Run();
    EXPECT_EQ(second.FramesRun(), 3);
    EXPECT_TRUE(second.QuitRequested());
}

} // namespace
