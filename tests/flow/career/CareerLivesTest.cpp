// The career run's lives against a fake HUD and ball and a real economy: what a fall spends, when the run is
// suspended, the refill's timed count-in (also while the world stands still) and the restart.

#include "flow/career/CareerLives.h"

#include "engine/core/Time.h"
#include "tests/flow/career/CareerParts.h"

namespace Vexa::careertest {
namespace {

using GameState = StateGameBase::GameState;
using Action = AnalyticsController::NoSpheresAction;

// Stands in for the HUD's balls with a plain count and writes the ball's movements to calls in
// order. The count is separate from the economy's lives, so the tests can see the two drift apart
// during a refill and meet again after it.
struct LivesHost : FakeHost<CareerLives::Host> {
    using FakeHost::FakeHost;
    int LifeBallCount() const override { return balls; }
    bool LifeBallsShowPlayerModel() const override { return modelMatches; }
    void AddLifeBall(bool activateAfter) override {
        ++balls;
        calls.push_back(activateAfter ? "add after" : "add");
    }
    // Not written to calls. The release shows only in the count, which stops at zero.
    void ReleaseLastLifeBall() override { balls = std::max(0, balls - 1); }
    void ClearLifeBalls() override {
        balls = 0;
        calls.push_back("clear");
    }
    void ShowOccupiedSlots(int count) override { occupied = count; }
    void ShowLifeBalls() override {}
    // Notes the slot from the count at the moment of the call. With two balls it reads slot 1, so
    // the text also proves that the respawn comes before the ball is released; the other order
    // would read slot 0.
    void RespawnFromLastSlot(float cameraOffset, bool activate) override {
        calls.push_back("respawn from slot " + std::to_string(balls - 1) + " offset " +
                        std::to_string(static_cast<int>(cameraOffset)) + (activate ? " awake" : ""));
    }
    void SuspendBall() override { calls.push_back("suspend"); }
    void ResumePlay() override { calls.push_back("resume"); }
    void SetBallInteractable(bool value) override { interactable = value; }
    void RestartAfterDeath() override { calls.push_back("restart"); }
    void MarkRespawn() override { calls.push_back("mark"); }
    void BallBack() override { calls.push_back("ball back"); }
    // Both callbacks stay usable after the window is hidden, and the tests press the window's
    // buttons by calling them.
    void ShowNoBalls(std::function<void()> refill, std::function<void()> restart) override {
        noBalls = true;
        onRefill = std::move(refill);
        onRestart = std::move(restart);
    }
    void HideNoBalls() override { noBalls = false; }
    // Handed out by reference, so a pending video marked by the part or through RequestAd can be
    // read back from waiting.
    bool& RefillWaiting() override { return waiting; }
    void LogNoSpheres(Action action) override { logged.push_back(action); }

    int balls = 0;
    int occupied = -1;
    bool modelMatches = true;
    bool interactable = true;
    bool noBalls = false;
    bool waiting = false;
    std::function<void()> onRefill, onRestart;
    std::vector<Action> logged;
};

class CareerLivesTest : public CareerParts {
protected:
    /// The economy's and the HUD's lives set to n.
    void GiveLives(int n) {
        // Both counts have to be set: the part spends from the record but respawns from the shown
        // balls.
        Record().lives = n;
        host.balls = n;
    }
    LivesHost host{economy};
    CareerLives lives{host};
};

TEST_F(CareerLivesTest, EachFallSpendsTheHighestBallUntilNoneIsLeftAndTheRunWaitsBehindTheWindow) {
    GiveLives(2);
    lives.OnFall();
    EXPECT_EQ(economy.GetLives(), 1);
    EXPECT_EQ(host.balls, 1);
    EXPECT_EQ(host.occupied, 1);
    lives.OnFall();
    EXPECT_EQ(host.balls, 0);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"respawn from slot 1 offset 5", "ball back",
                                                    "respawn from slot 0 offset 5", "ball back"}));
    EXPECT_FALSE(host.noBalls);
    EXPECT_EQ(host.state, GameState::runInProgress);

    host.calls.clear();
    // Two lives allow two respawns, and this third fall finds none left. Only the suspension is
    // recorded, with no respawn and no "ball back".
    lives.OnFall();
    EXPECT_EQ(host.state, GameState::runSuspended);
    EXPECT_TRUE(host.noBalls);
    EXPECT_EQ(host.calls, std::vector<std::string>{"suspend"});
    EXPECT_EQ(host.logged, std::vector<Action>{Action::Open});
}

TEST_F(CareerLivesTest, ARefillCountsFiveBallsInRealTimeThenTheLastFliesBackAndTheRunGoesOnFromWhereItStood) {
    // A fall can also come before the run has started, so the refill has to return to the state
    // from before the suspension and not simply to runInProgress.
    for (GameState before : {GameState::runInProgress, GameState::runNotStarted}) {
        SCOPED_TRACE(static_cast<int>(before));
        host.state = before;
        host.videos.clear();
        host.logged.clear();
        // The round before ends with four lives and four balls, so both are emptied again to make
        // the next fall suspend the run.
        GiveLives(0);
        Record().rvTickets = 0;
        lives.OnFall();
        ASSERT_EQ(host.state, GameState::runSuspended);

        // No RV ticket: the video is asked for, and nothing is given until it grants the reward.
        host.onRefill();
        EXPECT_EQ(host.videos, std::vector<Dromel::AdPlacement>{Dromel::AdPlacement::lvl_fail_RV});
        EXPECT_TRUE(host.waiting);
        EXPECT_EQ(economy.GetLives(), 0);

        // The suspended world stands still; the count-in must run on regardless.
        engine::Time::SetTimeScale(0.0f);
        host.calls.clear();
        lives.OnRewardedSuccess_RefillBalls();
        EXPECT_FALSE(host.noBalls);
        // The economy is full as soon as the reward is granted, while the shown balls are still to
        // be counted in one by one.
        EXPECT_EQ(economy.GetLives(), CareerLives::MAX_LIVES);
        world.Step(1);
        EXPECT_EQ(host.calls, std::vector<std::string>{"resume"});
        EXPECT_FALSE(host.interactable);
        // At 60 steps a second, 12 steps make one interval of 0.2 s, so ball n is expected 1 + 12n
        // steps after the grant: the first at step 13, the fifth at step 61. The single step
        // before the loop keeps the checks just past each interval instead of on its edge.
        for (int n = 1; n <= CareerLives::MAX_LIVES; ++n) {
            world.Step(12); // 0.2 s
            EXPECT_EQ(host.balls, n) << "after " << n << " steps of the count-in";
        }
        // The fifth ball is in but the run is still suspended. One more interval passes before the
        // ball returns.
        EXPECT_EQ(host.state, GameState::runSuspended) << "the ball came back before the count-in ended";
        world.Step(12);
        // The time scale is shared by the whole process, so it is put back before the next round
        // and the next test.
        engine::Time::SetTimeScale(1.0f);
        // The returning ball costs one of the refilled lives, 5 - 1 = 4, and it leaves from slot
        // 4, the fifth and last. Unlike the respawn after a plain fall, it has no camera offset
        // and is activated at once.
        EXPECT_EQ(economy.GetLives(), CareerLives::MAX_LIVES - 1);
        EXPECT_EQ(host.balls, CareerLives::MAX_LIVES - 1);
        EXPECT_TRUE(host.interactable);
        EXPECT_EQ(host.state, before);
        EXPECT_EQ(host.calls.back(), "ball back");
        EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "respawn from slot 4 offset 0 awake"),
                  host.calls.end());
        // Refill is logged when the video is asked for and RefillSuccess when it is granted, so
        // the order of the three is part of the check.
        EXPECT_EQ(host.logged, (std::vector<Action>{Action::Open, Action::Refill, Action::RefillSuccess}));
    }
}

TEST_F(CareerLivesTest, AnRVTicketPaysTheRefillWithoutAVideoAndFullLivesGiveTheBallBackAtOnce) {
    GiveLives(0);
    Record().rvTickets = 1;
    lives.OnFall();
    host.onRefill();
    EXPECT_TRUE(host.videos.empty());
    EXPECT_EQ(economy.GetRVTickets(), 0);
    EXPECT_EQ(economy.GetLives(), CareerLives::MAX_LIVES);
    EXPECT_EQ(host.logged, (std::vector<Action>{Action::Open, Action::RefillSuccess})) << "a ticket logs no refill";

    // A refill granted while the lives are already full (the finish filled them): no count-in, the ball returns.
    lives.Stop();
    host.balls = CareerLives::MAX_LIVES;
    host.state = GameState::runSuspended;
    host.calls.clear();
    lives.OnRewardedSuccess_RefillBalls();
    EXPECT_EQ(host.state, GameState::runInProgress);
    EXPECT_EQ(economy.GetLives(), CareerLives::MAX_LIVES - 1);
    EXPECT_EQ(host.calls.front(), "resume");
    // 120 steps are 2 s, well beyond the 73 steps a full count-in with its closing interval takes,
    // so a count-in started by mistake would have shown itself.
    world.Step(120);
    EXPECT_EQ(host.balls, CareerLives::MAX_LIVES - 1) << "a count-in ran although nothing was refilled";

    // Outside a suspension the same grant at full lives changes nothing.
    Record().lives = CareerLives::MAX_LIVES;
    host.calls.clear();
    lives.OnRewardedSuccess_RefillBalls();
    world.Step(120);
    EXPECT_EQ(economy.GetLives(), CareerLives::MAX_LIVES);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(CareerLivesTest, TheRestartForgetsTheVideoAndReplaysTheLevelWithNoBall) {
    GiveLives(0);
    Record().rvTickets = 0;
    lives.OnFall();
    host.onRefill();
    // Makes sure a video really is pending, or the cleared flag after the restart would prove
    // nothing.
    ASSERT_TRUE(host.waiting);
    host.onRestart();
    EXPECT_FALSE(host.waiting);
    EXPECT_FALSE(host.noBalls);
    EXPECT_EQ(host.calls.back(), "restart");
    // The restart hands out no lives of its own; it only calls RestartAfterDeath, which this host
    // merely records.
    EXPECT_EQ(economy.GetLives(), 0);
    EXPECT_EQ(host.logged.back(), Action::Restart);
}

TEST_F(CareerLivesTest, CheckLivesRebuildsTheBallsOnlyWhenTheirCountOrModelDiffers) {
    struct Case {
        const char* what;
        int stored, shown;
        bool modelMatches, rebuilt;
    };
    // The shown count and the model are varied one at a time, so each is seen to force a rebuild
    // by itself. The last row guards against treating zero balls as a difference.
    const Case cases[] = {
        {"matching balls are kept", 3, 3, true, false},
        {"a ball too many", 3, 4, true, true},
        {"another ball model", 3, 3, false, true},
        {"no lives and none shown", 0, 0, true, false},
    };
    for (const Case& c : cases) {
        Record().lives = c.stored;
        host.balls = c.shown;
        host.modelMatches = c.modelMatches;
        host.calls.clear();
        lives.CheckLives();
        EXPECT_EQ(host.balls, c.stored) << c.what;
        // The slots are updated even when the balls are kept: occupied starts at -1 and must be 3
        // after the first row, where nothing is rebuilt.
        EXPECT_EQ(host.occupied, c.stored) << c.what;
        // A rebuild is recognised by "clear" being the first call, since the old balls have to go
        // before new ones are added.
        EXPECT_EQ(!host.calls.empty() && host.calls.front() == "clear", c.rebuilt) << c.what;
    }
}

TEST_F(CareerLivesTest, TheCountInNeverHoldsMoreThanFiveBalls) {
    host.balls = CareerLives::MAX_LIVES;
    lives.NoSpheres_AddLife();
    EXPECT_EQ(host.balls, CareerLives::MAX_LIVES);
    // From two balls the same call adds one. The single "add after" at the end covers both calls,
    // so the one made at five balls left no entry.
    host.balls = 2;
    lives.NoSpheres_AddLife();
    EXPECT_EQ(host.balls, 3);
    EXPECT_EQ(host.calls, std::vector<std::string>{"add after"});
}

} // namespace
} // namespace Vexa::careertest
