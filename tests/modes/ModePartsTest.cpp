// The parts the side modes assemble, each without the game around it: the base's questions about the run's level
// going to a mode's level part, the own level's placement, start and naming rules, the run start at level load,
// the revive flow's guards against late clicks and rewards, and the ghost part's record stamp and its pause with the
// own level.

#include "flow/StateGameBase.h"
#include "modes/CompositeRun.h"
#include "modes/GhostRun.h"
#include "modes/OwnLevelRun.h"
#include "modes/ReviveFlow.h"
#include "modes/SideModeSteps.h"

#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "engine/math/Quaternion.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecorder.h"
#include "services/GameAnalyticsController.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vexa {
namespace {

using engine::Quaternion;
using engine::Vector3;
using GS = StateGameBase::GameState;
using Action = GameAnalyticsController::BonusPortalLevelAction;

bool Near(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    return Vector3::Distance(a, b) < tolerance;
}

/// A run state with nothing of the game around it (no ball, interface, economy or level manager).
class BareRun : public StateGameBase {
public:
    BareRun(StateMachine& machine, SharedData& shared) : StateGameBase(machine, shared) {}
    using StateGameBase::DestroyRunLevel;
    using StateGameBase::RunLevelID;
    using StateGameBase::StartPose;
    using StateGameBase::UseRunLevelSource;
    int runStarts = 0;

protected:
    RunPolicy Policy() const override { return {}; }
    void OnFall() override {}
    void OnRunStarted() override {
        ++runStarts;
        StateGameBase::OnRunStarted();
    }
};

/// A level part that counts what the base asks of it.
class CountingSource : public RunLevelSource {
public:
    int resets = 0, destroys = 0, exits = 0, starts = 0;
    std::vector<bool> pauses;
    Level* RunLevel() const override { return nullptr; }
    int RunLevelID() const override { return 42; }
    OrientedPoint StartPose() const override { return OrientedPoint({1.0f, 2.0f, 3.0f}, Quaternion::Identity()); }
    void ResetRunLevel() override { ++resets; }
    void RunLevelStarted() override { ++starts; }
    void PauseRunLevel(bool state) override { pauses.push_back(state); }
    void DestroyRunLevel() override { ++destroys; }
    void ExitRun() override { ++exits; }
};

class ModeParts : public ::testing::Test {
protected:
    StateMachine machine;
    SharedData shared;
    BareRun run{machine, shared};
};

TEST_F(ModeParts, TheBaseAsksTheModesLevelPartAndKeepsItsOwnAnswersWithoutOne) {
    EXPECT_EQ(run.RunLevelID(), -1);
    EXPECT_TRUE(Near(run.StartPose().position, Vector3::Zero()));
    run.DestroyRunLevel(); // nothing to destroy, nothing to ask

    CountingSource source;
    run.UseRunLevelSource(&source);
    EXPECT_EQ(run.RunLevelID(), 42) << "the analytics' level id";
    EXPECT_TRUE(Near(run.StartPose().position, {1.0f, 2.0f, 3.0f})) << "where a reset puts the ball";
    run.Reset();
    EXPECT_EQ(source.resets, 1) << "every reset resets the part's level";
    StartRunAtLoad(run);
    EXPECT_EQ(source.starts, 1) << "the part hears of the run's start";
    run.PauseContinue(true);
    run.PauseContinue(false);
    EXPECT_EQ(source.pauses, (std::vector<bool>{true, false})) << "and of every pause and resume";
    run.DestroyRunLevel();
    EXPECT_EQ(source.destroys, 1);
    EXPECT_EQ(source.exits, 0);
    run.Exit();
    EXPECT_EQ(source.exits, 1) << "the state's Exit lets the part give back what it handed to the scene";
    EXPECT_EQ(source.resets, 1);
}

TEST_F(ModeParts, TheRunStartsOnceAtLoadAndNotWhileAStartIsPending) {
    struct Case {
        GS state;
        bool pending;
        GS after;
        int starts;
    };
    const Case cases[] = {
        {GS::runNotStarted, false, GS::runInProgress, 1}, // started at once (the timer answers at once here)
        {GS::runNotStarted, true, GS::runNotStarted, 0},  // the timer was asked for already: no second ask
        {GS::runInProgress, false, GS::runInProgress, 0}, // a run in progress is left alone
    };
    for (const Case& c : cases) {
        run.gameState = c.state;
        run.runStartPending = c.pending;
        run.runStarts = 0;
        StartRunAtLoad(run);
        EXPECT_EQ(run.gameState, c.after) << static_cast<int>(c.state) << " pending " << c.pending;
        EXPECT_EQ(run.runStarts, c.starts) << static_cast<int>(c.state) << " pending " << c.pending;
    }
    run.gameState = GS::runNotStarted;
    run.runStartPending = false;
    run.runStarts = 0;
    StartRunAtLoad(run);
    StartRunAtLoad(run);
    EXPECT_EQ(run.runStarts, 1) << "a second call (the first push) starts nothing more";
}

TEST(OwnLevelRunRules, TheFinishComesToRestAboveTheOriginFacingForwardWhereverTheTemplateHasIt) {
    // Start and finish points in the level's own space; with the start as pivot Level::Init puts the level's root at
    // pose * start^-1, so its finish lands at pose * start^-1 * finish.
    const OrientedPoint cases[][2] = {
        {OrientedPoint({0, 0, 0}, Quaternion::Identity()), OrientedPoint({0, 0, 100}, Quaternion::Identity())},
        {OrientedPoint({5, -3, 2}, Quaternion::Euler(0, 30, 0)),
         OrientedPoint({-40, 12, 250}, Quaternion::Euler(0, -75, 0))},
        {OrientedPoint({1, 2, 3}, Quaternion::Euler(10, 200, 5)),
         OrientedPoint({7, -20, 60}, Quaternion::Euler(-8, 95, 0))},
    };
    for (const auto& c : cases) {
        const OrientedPoint& start = c[0];
        const OrientedPoint& finish = c[1];
        const OrientedPoint pose = OwnLevelRun::FinishAboveOriginPose(start, finish);
        const OrientedPoint world = pose.TransformOrientedPoint(start.InverseTransformOrientedPoint(finish));
        EXPECT_TRUE(Near(world.position, {0.0f, OwnLevelRun::LEVEL_HEIGHT, 0.0f})) << world.ToString();
        EXPECT_TRUE(Near(world.forward(), Vector3::Forward())) << world.ToString();
        EXPECT_TRUE(Near(world.rotation * Vector3::Up(), Vector3::Up())) << world.ToString();
    }
}

TEST(OwnLevelRunRules, TheBallStartsAheadAlongTheSpawnPointsOwnHeading) {
    struct Case {
        OrientedPoint start;
        Vector3 expected;
    };
    const Case cases[] = {
        {OrientedPoint({0, 0, 0}, Quaternion::Identity()), {0, 0, 2}},
        {OrientedPoint({1, 2, 3}, Quaternion::Euler(0, 90, 0)), {3, 2, 3}}, // 90 about up takes forward to right
        {OrientedPoint({1, 2, 3}, Quaternion::Euler(0, 180, 0)), {1, 2, 1}},
        {OrientedPoint({0, 5, 0}, Quaternion::Euler(-90, 0, 0)), {0, 7, 0}}, // pitched up: ahead is up
    };
    for (const Case& c : cases) {
        const OrientedPoint ahead = OwnLevelRun::Ahead(c.start, OwnLevelRun::START_AHEAD);
        EXPECT_TRUE(Near(ahead.position, c.expected)) << ahead.ToString();
        EXPECT_TRUE(Near(ahead.forward(), c.start.forward())) << "the ball keeps the spawn point's heading";
    }
}

TEST(OwnLevelRunRules, ALevelThatIsNotFiledByItsIdIsNamedAfterItsTemplate) {
    struct Case {
        int id;
        int version;
        const char* prefix;
        const char* name;
    };
    const Case cases[] = {
        {78, 1, "", "Single Level 078_v01"},
        {3, 1, "sbl", "Single Level sbl_003_v01"},
        {12, 2, "", "Single Level 012_v02"},
    };
    for (const Case& c : cases) {
        OwnLevelRun::Layout layout;
        layout.id = c.id;
        layout.version = c.version;
        layout.prefix = c.prefix;
        EXPECT_EQ(OwnLevelRun::LevelObjectName(layout), c.name);
    }
}

/// The revive flow on a bare run whose course has no composite: what it does to the run and what it logs.
class ReviveFlowTest : public ModeParts {
protected:
    CompositeRun course{run};
    std::vector<int> logged;
    int finishes = 0;
    ReviveFlow revive{run,
                      shared,
                      course,
                      {[this](int action) { logged.push_back(action); },
                       [this] {
                           ++finishes;
                           run.gameState = GS::runFinished;
                       }}};
    static int A(Action action) { return static_cast<int>(action); }
};

TEST_F(ReviveFlowTest, AFallSuspendsTheRunAndTheRewardRevivesItOnce) {
    run.gameState = GS::runInProgress;
    run.sphereStarted = true;
    revive.OnFall();
    EXPECT_EQ(run.gameState, GS::runSuspended);
    EXPECT_EQ(logged, std::vector<int>{A(Action::Fail)});

    revive.OnRewardedResult(Dromel::AdViewInfo{}); // a result that grants nothing
    EXPECT_EQ(logged.size(), 1u);

    revive.OnRewardedSuccess_Revive();
    EXPECT_FALSE(run.sphereStarted) << "the respawned ball waits for its next push";
    EXPECT_EQ(logged, (std::vector<int>{A(Action::Fail), A(Action::Revive)}));
    EXPECT_EQ(finishes, 0);
}

TEST_F(ReviveFlowTest, ADeclinedReviveEndsTheRunOnceAndLateClicksDoNothing) {
    run.gameState = GS::runInProgress;
    revive.OnFall();
    revive.waitingForRevive = true;
    revive.ScreenRevive_OnContinue();
    EXPECT_FALSE(revive.waitingForRevive);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(logged, (std::vector<int>{A(Action::Fail), A(Action::SkipRevive)}));

    // The run has ended: a second decline, a late revive click and a late reward change nothing.
    revive.ScreenRevive_OnContinue();
    revive.ScreenRevive_OnRevive();
    run.sphereStarted = true;
    revive.OnRewardedSuccess_Revive();
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(run.sphereStarted);
    EXPECT_EQ(run.gameState, GS::runFinished);
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(ReviveFlowTest, AWayOutForgetsTheVideoWaitedFor) {
    revive.waitingForRevive = true;
    revive.OnLeaving();
    EXPECT_FALSE(revive.waitingForRevive);
}

TEST(GhostRunRules, AStoredRunCarriesTheRecordBallAndTheRunTimeInSeconds) {
    GameRecord record;
    record.sphereModel = VexaSphereModels::none;
    record.sphereHandling = 3.5f;
    record.sphereTopSpeed = 40.0f;
    GhostRun::StampRecord(record, 31250);
    EXPECT_EQ(record.sphereModel, GhostRun::RECORD_SPHERE_MODEL);
    EXPECT_EQ(record.sphereHandling, 0.0f);
    EXPECT_EQ(record.sphereTopSpeed, 0.0f);
    EXPECT_FLOAT_EQ(record.gameTimeInSeconds, 31.25f);
}

TEST_F(ModeParts, TheGhostsFreezeWithTheOwnLevelsPauseAndEveryStepIsSafeWithoutTheRecordSystems) {
    vexatest::HeadlessWorld world;
    GhostRun ghosts;
    OwnLevelRun ownLevel(run, {nullptr, nullptr, &ghosts});
    // Without the recorder and the ghost player nothing happens and nothing is stored.
    ghosts.Reset();
    ghosts.Start();
    ghosts.Pause(true);
    ghosts.Exit();
    EXPECT_FALSE(ghosts.FinishCurrentGameRecording(nullptr, 1000, "GhostRunRules"));

    GameRecordPlayer* player = GameRecordPlayer::Init();
    GameRecorder* recorder = GameRecorder::Init();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(recorder, nullptr);
    ownLevel.PauseRunLevel(false);
    EXPECT_TRUE(player->IsPlaying());
    ownLevel.PauseRunLevel(true);
    EXPECT_FALSE(player->IsPlaying()) << "the ghosts freeze with the run";
    ownLevel.PauseRunLevel(false);
    EXPECT_TRUE(player->IsPlaying()) << "and go on with it";
    ownLevel.RunLevelStarted(); // a recorder without a ball to sample does not start
    EXPECT_FALSE(recorder->IsRecording());
    EXPECT_FALSE(ghosts.FinishCurrentGameRecording(nullptr, 1000, "GhostRunRules")) << "no level to file it under";
}

} // namespace
} // namespace Vexa
