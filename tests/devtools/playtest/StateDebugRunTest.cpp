// The run the play-test and the races composer share, on the real gameplay rig with a level built in code: a run
// begins at the first push and counts its falls until the finish, the handlers are bound once and all taken off
// again, only the level last taken answers its load (and none once the state is gone), and a spawnpoint becomes
// the rewind point until a reset puts the ball back on the start.

#include "devtools/playtest/StateDebugRun.h"

#include "ball/Gameplay.h"
#include "ball/PhysicalGhost.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "level/Level.h"
#include "level/Portals.h"
#include "level/Spawnpoints.h"
#include "races/records/GameRecord.h"
#include "tests/devtools/playtest/PlaytestFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Quaternion;
using engine::Vector3;
using Vexa::Level;
using Vexa::OrientedPoint;

/// A developer state that notes its hooks and ends a run at the finish with the shared stop.
class ProbeRun : public Vexa::StateDebugRun {
public:
    ProbeRun(Vexa::StateMachine& machine, Vexa::SharedData& shared, const engine::Ref<Vexa::Gameplay>& rig,
             const engine::Ref<Vexa::SoundController>& sound)
        : StateDebugRun(machine, shared, rig, sound) {}
    // Unbinds here because some of the events are static and outlive the state. At this point the
    // call still reaches this class's OnListeners and the log still exists; in the base destructor
    // neither would hold.
    ~ProbeRun() override { SetActiveListeners(false); }

    OrientedPoint PlayerSpawnPose() const override { return start; }
    void Level_OnLoaded() override { log.push_back("loaded " + CurrentLevel()->GetGameObject()->GetName()); }
    void Gameplay_OnFinishReached() override { StopAtFinish(); }

    using StateDebugRun::LoadLevel;
    using StateDebugRun::SetActiveListeners;

    // Set apart from the level's start at the origin, so a test can tell that the ball was placed
    // by PlayerSpawnPose and not by the level's start point.
    OrientedPoint start{Vector3(0.0f, 0.7f, -2.0f), Quaternion::Identity()};
    // One entry for each hook call, in order; the tests compare the whole list, so an extra or
    // missing call fails too.
    std::vector<std::string> log;

protected:
    // These runs have no timer, so the shared code has to cope with null here.
    DromelX::GameTimer* RunTimer() const override { return nullptr; }
    void OnListeners(bool active) override { log.push_back(active ? "bound" : "unbound"); }
    // The flag tells the push that opens a run from a push after a fall within the same run.
    void OnSphereStarted(bool newRun) override { log.push_back(newRun ? "new run" : "push"); }
    void OnSpawnpointTaken(engine::Collider*) override { log.push_back("spawnpoint"); }
    void OnBallOnStart() override { log.push_back("on start"); }
    void OnStarted() override { log.push_back("started"); }
};

class StateDebugRunTest : public testing::Test {
protected:
    StateDebugRunTest() {
        f.physics.CreateBox("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 60.0f});
        rig = f.Rig();
        // Comes last because the state takes the finished rig.
        state = std::make_unique<ProbeRun>(machine, shared, rig, sound);
    }

    Vexa::Gameplay* Rig() { return rig.Get(); }
    /// A level object whose start is at the origin and whose finish is 40 m ahead.
    static Level* MakeLevel(const std::string& name) {
        engine::GameObject* root = engine::GameObject::Create(name);
        auto* level = root->AddComponent<Level>();
        level->pointStart = OrientedPoint::zero();
        level->pointFinish = OrientedPoint({0.0f, 0.0f, 40.0f}, Quaternion::Identity());
        return level;
    }
    /// Steps until the level has loaded (a few frames); false when it never does.
    bool Loaded(Level& level) {
        // Gives up after ten frames so that a level that never loads fails the test instead of
        // hanging it. A level that is already loaded costs no frame.
        for (int i = 0; i < 10 && !level.initialized; ++i) {
            f.Step();
        }
        return level.initialized;
    }
    // Compares with a small tolerance, as poses that pass through transforms need not come back
    // bit for bit.
    static bool Same(const OrientedPoint& a, const OrientedPoint& b) {
        return (a.position - b.position).Magnitude() < 1e-4f && Quaternion::Angle(a.rotation, b.rotation) < 0.01f;
    }

    // Members are destroyed in reverse order: the state goes first, while the rig, the machine and
    // the shared data it was given still exist, and the world goes last.
    playtesttest::PlaytestFixture f;
    Vexa::StateMachine machine;
    Vexa::SharedData shared;
    engine::Ref<Vexa::Gameplay> rig;
    // Left empty, so the state runs without a sound controller.
    engine::Ref<Vexa::SoundController> sound;
    // Held by pointer so that a test can end the state early while the world lives on.
    std::unique_ptr<ProbeRun> state;
};

// The rig's events are raised by hand, so no ball has to roll, fall or reach the finish. Three
// starts are raised: the first and the one after the finish open runs, the one between two falls
// does not.
TEST_F(StateDebugRunTest, ARunBeginsAtTheFirstPushAndCountsItsFallsUntilTheFinish) {
    state->SetActiveListeners(true);
    // Plays the part of a record left over from an earlier run, to be dropped at the first push.
    state->runGameRecord = std::make_shared<Vexa::GameRecord>();
    Rig()->OnSphereStart.Invoke();
    EXPECT_TRUE(state->runInProgress);
    EXPECT_TRUE(state->sphereStarted);
    EXPECT_EQ(state->runGameRecord, nullptr) << "the last run's record goes with a new run";

    Rig()->OnSphereDeath.Invoke();
    EXPECT_FALSE(state->sphereStarted);
    // The run is still open, so this start is logged as a push and leaves the fall count alone.
    Rig()->OnSphereStart.Invoke();
    Rig()->OnSphereDeath.Invoke();
    EXPECT_EQ(state->runDeaths, 2);
    EXPECT_TRUE(state->runInProgress) << "a fall does not end the run";

    Rig()->OnFinishReached.Invoke();
    EXPECT_FALSE(state->runInProgress);
    EXPECT_EQ(state->runDeaths, 2) << "the finished run keeps its falls";
    Rig()->OnSphereStart.Invoke();
    EXPECT_TRUE(state->runInProgress);
    EXPECT_EQ(state->runDeaths, 0) << "the next push begins a new run";
    // Falls and the finish leave no entry, so four entries cover the binding and the three starts.
    EXPECT_EQ(state->log, (std::vector<std::string>{"bound", "new run", "push", "new run"}));
}

// The static events may already have handlers from elsewhere, so the counts are compared with
// those taken at the start instead of with fixed numbers.
TEST_F(StateDebugRunTest, TheHandlersAreBoundOnceAndAllTakenOffAgain) {
    const int ghostHandlers = Vexa::PhysicalGhost::OnCollectableTriggerEnter.Count();
    const int portalHandlers = Vexa::EnvironmentPortal::OnEnvironmentChanged.Count();
    state->SetActiveListeners(true);
    // The repeated call must change nothing; the log at the end shows a single bound entry for the
    // two calls.
    state->SetActiveListeners(true);
    EXPECT_EQ(Vexa::PhysicalGhost::OnCollectableTriggerEnter.Count(), ghostHandlers + 1);
    EXPECT_EQ(Vexa::EnvironmentPortal::OnEnvironmentChanged.Count(), portalHandlers + 1);
    Rig()->OnSphereDeath.Invoke();
    EXPECT_EQ(state->runDeaths, 1) << "bound twice would count the fall twice";

    state->SetActiveListeners(false);
    // Raised again after unbinding: the fall count stays at 1 and the start opens no run.
    Rig()->OnSphereDeath.Invoke();
    Rig()->OnSphereStart.Invoke();
    EXPECT_EQ(state->runDeaths, 1);
    EXPECT_FALSE(state->runInProgress);
    EXPECT_EQ(Vexa::PhysicalGhost::OnCollectableTriggerEnter.Count(), ghostHandlers);
    EXPECT_EQ(Vexa::EnvironmentPortal::OnEnvironmentChanged.Count(), portalHandlers);
    EXPECT_EQ(state->log, (std::vector<std::string>{"bound", "unbound"}));
}

// Two levels are taken before either has loaded, so both loads are pending at once. The first one
// still finishes but must not reach the state, which has moved on to the second.
TEST_F(StateDebugRunTest, OnlyTheLevelLastTakenAnswersItsLoadAndNotOnceTheStateIsGone) {
    Level* first = MakeLevel("First");
    Level* second = MakeLevel("Second");
    state->LoadLevel(*first, OrientedPoint::zero());
    state->LoadLevel(*second, OrientedPoint::zero());
    ASSERT_TRUE(Loaded(*first));
    ASSERT_TRUE(Loaded(*second));
    EXPECT_EQ(state->CurrentLevel(), second);
    EXPECT_EQ(state->log, (std::vector<std::string>{"loaded Second"}));

    Level* third = MakeLevel("Third");
    state->LoadLevel(*third, OrientedPoint::zero());
    // No frame passes between taking the level and dropping the state, so the load is still
    // pending. A handler left on the level would then call into a destroyed object.
    state.reset();
    EXPECT_TRUE(Loaded(*third)) << "the level loads on; nothing waits on it any more";
}

// Walks through one reset, a foreign trigger, a real spawnpoint and a second reset, checking both
// the state's rewind point and the pose the rig uses after a fall.
TEST_F(StateDebugRunTest, ASpawnpointIsTheRewindPointUntilAResetPutsTheBallOnTheStart) {
    Level* level = MakeLevel("Course");
    Vexa::Spawnpoint* spawnpoint = level->AddSpawnpoint({0.0f, 0.0f, 20.0f}, Quaternion::Identity());
    ASSERT_NE(spawnpoint, nullptr);
    ASSERT_NE(spawnpoint->triggerCollider, nullptr);
    state->LoadLevel(*level, OrientedPoint::zero());
    ASSERT_TRUE(Loaded(*level));
    state->SetActiveListeners(true);

    // The first reset sets the baseline: number 0, no rewind point and the ball's spawn pose at
    // the start.
    state->GameReset();
    EXPECT_EQ(state->respawns.currentSpawnpointNumber, 0) << "the ball stands on the start";
    EXPECT_TRUE(state->rewindSpawnPoint.isNone());
    EXPECT_TRUE(Same(Rig()->spawnPoint, state->start));
    EXPECT_FALSE(state->sphereStarted);

    engine::GameObject* stray = engine::GameObject::Create("Stray trigger");
    auto* strayTrigger = stray->AddComponent<engine::BoxCollider>();
    strayTrigger->SetTrigger(true);
    Rig()->OnSpawnpointReached.Invoke(strayTrigger);
    EXPECT_TRUE(state->rewindSpawnPoint.isNone()) << "a trigger that is none of the level's spawnpoints";
    EXPECT_EQ(state->respawns.currentSpawnpointNumber, 0);

    Rig()->OnSpawnpointReached.Invoke(spawnpoint->triggerCollider);
    // The expected pose is asked of the level by trigger, the same key the event carries, so the
    // test does not depend on how the level derives it.
    const OrientedPoint pose = level->GetSpawnpoint(spawnpoint->triggerCollider);
    EXPECT_TRUE(Same(state->rewindSpawnPoint, pose));
    EXPECT_TRUE(Same(Rig()->spawnPoint, pose)) << "a fall comes back here";
    EXPECT_EQ(state->respawns.currentSpawnpointNumber, spawnpoint->spawnpointNumber);
    EXPECT_TRUE(spawnpoint->isActivated);

    // The reset has to clear what the spawnpoint set, or a new start would leave the ball coming
    // back to the middle of the course.
    state->GameReset();
    state->GameStart();
    EXPECT_TRUE(state->rewindSpawnPoint.isNone());
    EXPECT_EQ(state->respawns.currentSpawnpointNumber, 0);
    EXPECT_TRUE(Same(Rig()->spawnPoint, state->start));
    // The single spawnpoint entry shows that the stray trigger did not reach the hook. The load is
    // logged before the binding, so a level's answer does not depend on the listeners.
    EXPECT_EQ(state->log,
              (std::vector<std::string>{"loaded Course", "bound", "on start", "spawnpoint", "on start", "started"}));
}

TEST_F(StateDebugRunTest, WithoutALevelAResetPutsTheBallAwayAndAStartDoesNothingMore) {
    // Activated first, since otherwise the check after the reset could pass without the reset
    // doing anything.
    Rig()->Activate();
    state->GameReset();
    EXPECT_FALSE(Rig()->isActivated);
    state->GameStart();
    // No listeners were bound either, so a single entry would have to come from the reset or the
    // start.
    EXPECT_TRUE(state->log.empty()) << "neither the start pose nor the start hooks without a level";
}

} // namespace
