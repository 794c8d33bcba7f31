// The bonus portal against a fake level and ball and a real economy: where the ball is stopped, how the portal
// is paid, and which spawnpoint the detour resumes at.

#include "flow/career/CareerBonusPortal.h"

#include "core/MissionTypes.h"
#include "tests/flow/career/CareerParts.h"

#include <memory>

namespace Vexa::careertest {
namespace {

using GameState = StateGameBase::GameState;
using engine::Vector3;

// Answers the portal with fixed geometry and records what it asks for. TakeBonusPortals hands out
// a copy and leaves the list filled, so one test can reach the portal twice and still find a gate
// to stop on.
struct PortalHost : FakeHost<CareerBonusPortal::Host> {
    using FakeHost::FakeHost;
    bool HasRunLevel() const override { return true; }
    std::vector<Vector3> TakeBonusPortals() override { return portals; }
    void StopBall(const OrientedPoint& at) override { stops.push_back(at.position); }
    bool PortalAsksReward() const override { return asksReward; }
    std::optional<Vector3> BallPosition() const override { return ball; }
    Vector3 StartPosition() const override { return Vector3(0.0f, 0.0f, 0.0f); }
    // The points lie 10 apart along z, with the start at 0 counting as number 0, so the ties fall
    // at z 5, 15 and 25. The default ball at z 19 is 1 from the second point and 11 from the
    // third, which is why the detour stores 2.
    std::vector<CareerBonusPortal::NumberedPoint> SpawnpointPositions() const override {
        return {{1, Vector3(0.0f, 0.0f, 10.0f)}, {2, Vector3(0.0f, 0.0f, 20.0f)}, {3, Vector3(0.0f, 0.0f, 30.0f)}};
    }
    void StoreResume(int number) override { resumed.push_back(number); }
    void LeaveForDetour(float) override { calls.push_back("detour"); }

    std::vector<Vector3> portals{Vector3(1.0f, 2.0f, 3.0f), Vector3(4.0f, 5.0f, 6.0f)};
    bool asksReward = false;
    std::optional<Vector3> ball = Vector3(0.0f, 0.0f, 19.0f);
    std::vector<Vector3> stops;
    std::vector<int> resumed;
};

class CareerBonusPortalTest : public CareerParts {
protected:
    // A session is open before each test, so a later sessionLevelID of -1 shows that the portal
    // closed it and not that none was ever there.
    CareerBonusPortalTest() { economy.StartSession(5, std::make_shared<GameObjective>(MissionTypes::NoMission)); }
    PortalHost host{economy};
    CareerBonusPortal portal{host};
};

TEST_F(CareerBonusPortalTest, TheDetourResumesAtTheSpawnpointNearestTheBallWhereverTheRunLastReachedOne) {
    struct Case {
        const char* what;
        Vector3 ball;
        int resumed;
    };
    // The tie rows pin the comparison: at z 15 the ball is 5 from both point 1 and point 2, and
    // only a strictly nearer point may replace the one found before it. At z 5 the start wins over
    // point 1 in the same way.
    const Case cases[] = {
        {"nearer the second than any other", Vector3(0.0f, 3.0f, 18.0f), 2},
        {"nearest the start", Vector3(0.0f, 0.0f, 4.0f), 0},
        {"past the last", Vector3(0.0f, 0.0f, 80.0f), 3},
        {"halfway: the earlier one stays", Vector3(0.0f, 0.0f, 15.0f), 1},
        {"halfway to the start", Vector3(0.0f, 0.0f, 5.0f), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CareerBonusPortal::NearestSpawnpoint(c.ball, host.StartPosition(), host.SpawnpointPositions()),
                  c.resumed)
            << c.what;
    }
}

TEST_F(CareerBonusPortalTest, AFreePortalStopsTheBallOnTheGateAndLeavesWithTheResumeData) {
    portal.Gameplay_OnBonusLevelReached();
    ASSERT_EQ(host.stops.size(), 1u);
    EXPECT_EQ(host.stops[0], Vector3(4.0f, 5.5f, 6.0f)) << "the gate, listed last, wins, and the ball sits 0.5 up";
    EXPECT_EQ(host.resumed, std::vector<int>{2});
    EXPECT_EQ(host.calls, std::vector<std::string>{"detour"});
    EXPECT_EQ(host.state, GameState::preparing);
    EXPECT_EQ(economy.sessionLevelID, -1) << "the career session is still open";

    // Outside a run in progress the portal does nothing.
    host.stops.clear();
    // The pass above left the state at preparing, so it is set to another state that also isn't a
    // run in progress. An empty stops list shows the state is checked before the ball is touched.
    host.state = GameState::runFinished;
    portal.Gameplay_OnBonusLevelReached();
    EXPECT_TRUE(host.stops.empty());
}

TEST_F(CareerBonusPortalTest, APortalThatAsksForARewardTakesAnRVTicketOrWaitsForItsVideoWithTheBallStopped) {
    host.asksReward = true;
    // FakeHost runs the reward inside SpendRVTicket, so the detour is already recorded when the
    // call returns.
    Record().rvTickets = 1;
    portal.Gameplay_OnBonusLevelReached();
    EXPECT_EQ(economy.GetRVTickets(), 0);
    EXPECT_EQ(host.calls, std::vector<std::string>{"detour"});
    EXPECT_TRUE(host.videos.empty());

    host.calls.clear();
    // The ticket pass has moved the run on, and a portal reached outside runInProgress is ignored,
    // so the state is put back. The ticket is spent by now, which leaves the video as the only way
    // to pay.
    host.state = GameState::runInProgress;
    portal.Gameplay_OnBonusLevelReached();
    EXPECT_EQ(host.videos, std::vector<Dromel::AdPlacement>{Dromel::AdPlacement::Bonus_Portal_Level});
    EXPECT_TRUE(portal.waitingForBonusPortalLevel);
    EXPECT_TRUE(host.calls.empty()) << "the run left before the video granted the portal";
    EXPECT_EQ(host.state, GameState::runInProgress);
    EXPECT_EQ(host.stops.size(), 2u);

    host.ball.reset(); // no ball to measure from: the detour resumes at the start
    // FakeHost only notes the video request and sets the flag, so the test delivers the grant
    // itself.
    portal.OnRewardedSuccess_BonusPortalLevel();
    EXPECT_EQ(host.resumed.back(), 0);
    EXPECT_EQ(host.calls, std::vector<std::string>{"detour"});
}

} // namespace
} // namespace Vexa::careertest
