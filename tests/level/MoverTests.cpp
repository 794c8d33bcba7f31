// Timetables of the timed movers at known physics times: delay, yoyo, rewind, pause and the half-step rule.
#include "engine/physics/Rigidbody.h"
#include "level/Movers.h"
#include "tests/level/LevelFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Vexa;
using engine::Quaternion;
using engine::Vector3;
using leveltest::LevelWorld;

namespace {
constexpr float DT = 1.0f / 60.0f;

/// A mover that records what it is asked to show.
class ProbeMover : public MovingObject {
public:
    struct Shown {
        float t;
        int direction;
    };
    std::vector<Shown> shown;
    void UpdateObject(float t, int32_t direction) override { shown.push_back({t, direction}); }
};

struct Clock {
    MovingObject& mover;
    int step = 0;
    /// Runs physics steps until the time (seconds after the start) and returns the last shown progress.
    void RunTo(float seconds) {
        while ((step + 1) * DT <= seconds + 1e-6f) {
            ++step;
            mover.StepClock(step * DT, DT);
        }
    }
};

ProbeMover* MakeProbe(LevelWorld&) {
    return engine::GameObject::Create("Mover")->AddComponent<ProbeMover>();
}
} // namespace

TEST(Movers, StartAtTheEndInYoyoGoesBackwardFirst) {
    LevelWorld world;
    ProbeMover* m = MakeProbe(world);
    m->startT = 1.0f;
    m->loopType = LoopType::yoyo;
    m->OnLevelReset();
    ASSERT_EQ(m->shown.size(), 1u);
    EXPECT_EQ(m->shown[0].t, 1.0f); // the reset shows the start pose
    m->OnLevelStart();
    Clock clock{*m};
    clock.RunTo(0.5f);
    EXPECT_EQ(m->shown.back().direction, -1);
    EXPECT_NEAR(m->shown.back().t, 0.5f - DT, 1e-4f);
}

TEST(Movers, DelayThenTheRestOfTheFirstMovementAtNormalSpeed) {
    LevelWorld world;
    ProbeMover* m = MakeProbe(world);
    m->startT = 0.5f;
    m->startDelay = 2.0f;
    m->forwardDuration = 4.0f;
    m->forwardPause = 1.0f;
    m->OnLevelReset();
    m->OnLevelStart();
    Clock clock{*m};
    clock.RunTo(2.0f);
    EXPECT_EQ(m->shown.size(), 1u); // standing at the middle during the delay
    clock.RunTo(3.0f);
    EXPECT_NEAR(m->shown.back().t, 0.75f, 0.01f);
    // The clock takes its start from the first physics step after the start, one step after time 0.
    clock.RunTo(4.0f + DT);
    EXPECT_NEAR(m->shown.back().t, 1.0f, 1e-4f);
    EXPECT_EQ(m->action, ActionType::pause);
    const size_t atEnd = m->shown.size();
    clock.RunTo(5.0f);
    EXPECT_EQ(m->shown.size(), atEnd); // pausing shows nothing new
    clock.RunTo(5.5f);
    EXPECT_EQ(m->shown.back().direction, -1); // yoyo turns after the pause
}

TEST(Movers, RewindPausesAtTheEndThenStartsAgainFromZero) {
    LevelWorld world;
    ProbeMover* m = MakeProbe(world);
    m->loopType = LoopType::rewind;
    m->forwardDuration = 1.0f;
    m->forwardPause = 1.0f;
    m->OnLevelReset();
    m->OnLevelStart();
    Clock clock{*m};
    clock.RunTo(1.0f + DT);
    EXPECT_NEAR(m->shown.back().t, 1.0f, 1e-4f);
    clock.RunTo(2.0f + DT);
    clock.RunTo(2.0f + 2.0f * DT);
    EXPECT_EQ(m->shown.back().direction, 1);
    EXPECT_NEAR(m->shown.back().t, DT, 1e-4f); // one step's worth above 0, same direction
}

TEST(Movers, AnActionEndsAtTheStepNearestItsNominalEnd) {
    struct Case {
        float duration;
        int endStep; // steps after the first one
    };
    for (const Case& c : {Case{0.1f, 6}, Case{0.108f, 6}, Case{0.11f, 7}}) {
        LevelWorld world;
        ProbeMover* m = MakeProbe(world);
        m->forwardDuration = m->backwardsDuration = c.duration;
        m->OnLevelReset();
        m->OnLevelStart();
        int ended = -1;
        for (int k = 1; k <= 20 && ended < 0; ++k) {
            m->StepClock(k * DT, DT);
            if (m->currentDirection == -1) {
                ended = k - 1;
            }
        }
        EXPECT_EQ(ended, c.endStep) << "duration " << c.duration;
    }
}

TEST(Movers, ZeroDurationsAndSpeedsNeverGiveNaNPoses) {
    LevelWorld world;
    engine::GameObject* object = engine::GameObject::Create("Platform");
    auto* platform = object->AddComponent<MovingPlatform>();
    platform->path = {OrientedPoint::zero(), OrientedPoint({0.0f, 0.0f, 5.0f}, Quaternion::Identity())};
    platform->forwardDuration = platform->backwardsDuration = 0.0f;
    platform->OnLevelInit();
    platform->OnLevelReset();
    platform->OnLevelStart();
    for (int k = 1; k <= 10; ++k) {
        platform->StepClock(k * DT, DT);
        ASSERT_TRUE(std::isfinite(platform->currentT));
        ASSERT_TRUE(object->GetTransform()->GetPosition().IsFinite());
    }
}

TEST(Movers, HammerSwingsFromUprightToMinusAngleThenAcross) {
    LevelWorld world;
    engine::GameObject* object = engine::GameObject::Create("Hammer");
    auto* hammer = object->AddComponent<Hammer>();
    hammer->rotationAngle = 60.0f;
    hammer->startT = 0.5f;
    hammer->forwardDuration = hammer->backwardsDuration = 2.0f;
    hammer->OnLevelReset();
    const auto angle = [&] {
        const Vector3 f = object->GetTransform()->Forward();
        return std::atan2(f.x, f.z) * engine::Mathf::RAD2DEG;
    };
    EXPECT_NEAR(angle(), 0.0f, 1e-3f);
    hammer->OnLevelStart();
    Clock clock{*hammer};
    clock.RunTo(1.0f + DT); // the clock starts at the first physics step after the start
    EXPECT_NEAR(angle(), -60.0f, 1e-3f);
    clock.RunTo(2.0f);
    EXPECT_NEAR(angle(), 0.0f, 2.0f);
    clock.RunTo(3.0f + DT);
    EXPECT_NEAR(angle(), 60.0f, 1e-3f);
}

TEST(Movers, ConveyorSweepsItsBeltEveryStepAndScrollsTheTexture) {
    vexatest::PhysicsFixture f;
    engine::GameObject* object = f.World().CreateObject("Conveyor");
    auto* conveyor = object->AddComponent<Conveyor>();
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    conveyor->rigidBody = body;
    conveyor->speed = 10.0f;
    f.Step();
    conveyor->OnLevelStart();
    EXPECT_NEAR(conveyor->moveOffset, 10.0f / 60.0f, 1e-5f);
    f.Step(5);
    EXPECT_LT(Vector3::Distance(body->GetPosition(), Vector3::Zero()), 1e-4f); // never leaves its place
    EXPECT_NEAR(body->GetVelocity().z, 10.0f, 0.5f);                           // but carries at belt speed
}

TEST(Movers, PathPlatformOfAPlacedLevelMovesWhereTheLevelStands) {
    // A level placed far from the origin: its platform's path is in the level's space, so the body must travel
    // there, not around the world origin.
    leveltest::LevelWorld world;
    Level* level = world.MakeLevel("Placed");
    engine::GameObject* holder = engine::GameObject::Create("Holder", level->GetTransform());
    engine::GameObject* deck = engine::GameObject::Create("Deck", holder->GetTransform());
    auto* body = deck->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    auto* platform = deck->AddComponent<MovingPlatform>();
    platform->level = level;
    platform->SetLevel(level);
    platform->rigidbody = body;
    platform->path = {OrientedPoint({0.0f, 0.0f, 10.0f}, {}), OrientedPoint({0.0f, 0.0f, 20.0f}, {})};
    platform->forwardDuration = platform->backwardsDuration = 1.0f;
    level->Init({5.0f, 0.0f, 300.0f}, engine::Quaternion::Identity(), true);
    ASSERT_TRUE(world.StepUntilLoaded(*level));
    level->ResetLevel();
    level->StartLevel();
    world.Step(20);
    const engine::Vector3 p = deck->GetTransform()->GetPosition();
    EXPECT_NEAR(p.x, 5.0f, 1e-3f);
    EXPECT_GT(p.z, 309.9f);
    EXPECT_LT(p.z, 320.1f);
}
