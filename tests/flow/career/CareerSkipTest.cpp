// The skip forward against a fake level and HUD: when the button and its help show, how a skip is paid (free the
// first time ever, then an RV ticket or the video) and where it carries the ball.

#include "flow/career/CareerSkip.h"

#include "flow/StateGameBase.h"
#include "tests/flow/career/CareerParts.h"

#include <set>

namespace Vexa::careertest {
namespace {

// The number and the death count go out by reference, so the skip code writes straight into this
// struct's fields and the tests read the result back from them.
struct SkipHost : FakeHost<CareerSkip::Host> {
    using FakeHost::FakeHost;
    bool SpawnpointAvailable(int number) const override { return available.count(number) > 0; }
    // The set is ordered, so its last element is the highest number: {1, 5} gives 5 although 2 to
    // 4 are absent. An empty set stands for a run without a level.
    std::optional<int> LastAvailableSpawnpoint() const override {
        return available.empty() ? std::nullopt : std::optional<int>(*available.rbegin());
    }
    // Each spawnpoint lies at ten times its number along z, so a recorded target names its
    // spawnpoint: 20 is number 2. The 99 of the point before the finish cannot be mistaken for
    // one.
    OrientedPoint SpawnpointPose(int number) const override {
        return OrientedPoint(engine::Vector3(0.0f, 0.0f, 10.0f * number), engine::Quaternion::Identity());
    }
    OrientedPoint BeforeFinishPose() const override { return beforeFinish; }
    int& SpawnpointNumber() override { return spawnpoint; }
    int& SpawnpointDeaths() override { return deaths; }
    int RunLevelID() const override { return 7; }
    void ShowSkipButton(bool value, bool, bool isFree) override {
        shown = value;
        free = isFree;
    }
    void ShowSkipHelp(bool value) override { help = value; }
    // Only the target is recorded and the spawnpoint number stays put, so repeated skips in one
    // test all start from the same spawnpoint unless the skip code changes it.
    void SkipBallTo(const OrientedPoint& target) override { targets.push_back(target.position.z); }
    bool& SkipWaiting() override { return waiting; }
    // Packs level, spawnpoint and skip count into one string, such as "7/0/1", so one comparison
    // checks all three and their order.
    void LogSkipForward(int levelID, int number, int skips) override {
        calls.push_back(std::to_string(levelID) + "/" + std::to_string(number) + "/" + std::to_string(skips));
    }

    std::set<int> available{1, 2, 3};
    OrientedPoint beforeFinish{engine::Vector3(0.0f, 0.5f, 99.0f), engine::Quaternion::Identity()};
    int spawnpoint = 0;
    int deaths = 0;
    bool shown = false, free = false, help = false, waiting = false;
    std::vector<float> targets;
};

class CareerSkipTest : public CareerParts {
protected:
    void SetSkips(int n) { UserPrefs::SetInt(StateGameBase::SKIPS_COUNT_KEY, n); }
    int Skips() { return UserPrefs::GetInt(StateGameBase::SKIPS_COUNT_KEY, 0); }
    // The host must stay declared before the skip, which is constructed from it.
    SkipHost host{economy};
    CareerSkip skip{host};
};

// The button needs a fall and either a spawnpoint one or two ahead or the ball standing on the
// last one. With {1, 5} and the ball on 2, neither 3 nor 4 exists and 2 is not the last, so it
// stays hidden. The help further needs three falls and a skip count of zero.
TEST_F(CareerSkipTest, TheButtonFollowsFallsAndTheSpawnpointsAheadAndTheHelpOnlyAFirstSkipFromTheThirdFall) {
    struct Case {
        const char* what;
        std::set<int> available;
        int spawnpoint, deaths, skips;
        bool shown, free, help;
    };
    // The free flag follows the skip count alone and is checked even where the button is hidden.
    // The last row has falls enough for the help, yet with no spawnpoints neither button nor help
    // may show.
    const Case cases[] = {
        {"no fall yet", {1, 2, 3}, 0, 0, 0, false, true, false},
        {"a fall with the next spawnpoint ahead", {1, 2, 3}, 0, 1, 0, true, true, false},
        {"only the one after next is ahead", {2, 3}, 0, 1, 2, true, false, false},
        {"on the last spawnpoint: on to the finish", {1, 2, 3}, 3, 1, 1, true, false, false},
        {"past the ahead spawnpoints, not on the last", {1, 5}, 2, 2, 0, false, true, false},
        {"the third fall before the first skip", {1, 2, 3}, 1, 3, 0, true, true, true},
        {"the third fall after a skip was used", {1, 2, 3}, 1, 3, 1, true, false, false},
        {"no level", {}, 0, 4, 0, false, true, false},
    };
    // One host serves all rows without its outputs being reset, so a refresh that failed to report
    // a hidden button would leave the previous row's value and fail here.
    for (const Case& c : cases) {
        host.available = c.available;
        host.spawnpoint = c.spawnpoint;
        host.deaths = c.deaths;
        SetSkips(c.skips);
        EXPECT_EQ(skip.RefreshSkipForwardButton(false), c.help) << c.what;
        EXPECT_EQ(host.shown, c.shown) << c.what;
        EXPECT_EQ(host.free, c.free) << c.what;
        EXPECT_EQ(host.help, c.help) << c.what;
    }
}

TEST_F(CareerSkipTest, TheFirstSkipIsFreeThenATicketPaysAndWithoutOneTheVideoDecides) {
    host.deaths = 3;
    SetSkips(0);
    // A single ticket is enough for just one paid skip, so the three calls below go through the
    // three ways of paying in turn.
    Record().rvTickets = 1;
    skip.OnSkipForward();
    EXPECT_EQ(host.targets, std::vector<float>{10.0f});
    EXPECT_EQ(Skips(), 1);
    EXPECT_EQ(economy.GetRVTickets(), 1) << "the free skip took a ticket";
    EXPECT_FALSE(host.help);

    skip.OnSkipForward();
    EXPECT_EQ(economy.GetRVTickets(), 0);
    EXPECT_EQ(host.targets.size(), 2u);
    EXPECT_EQ(Skips(), 2);

    // Asking for the video neither moves the ball nor counts a skip. Both belong to
    // OnRewardedSuccess_SkipForward, which this test leaves uncalled, so the host is still waiting
    // at the end.
    skip.OnSkipForward();
    EXPECT_EQ(host.videos, std::vector<Dromel::AdPlacement>{Dromel::AdPlacement::skip_RV});
    EXPECT_TRUE(host.waiting);
    EXPECT_EQ(host.targets.size(), 2u) << "the ball moved before the video granted the skip";
    EXPECT_EQ(Skips(), 2);
    // The logged count is the one before the skip is added, hence 0, 1, 2. The third entry is
    // there although its video has not granted anything yet.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"7/0/0", "7/0/1", "7/0/2"}));
}

// An ordinary skip leaves number and deaths as they were. Only the jump before the finish sets
// them itself, to FINISH_SPAWNPOINT and 0.
TEST_F(CareerSkipTest, ASkipGoesOneOrTwoSpawnpointsOnOrFromTheLastToBeforeTheFinish) {
    struct Case {
        const char* what;
        std::set<int> available;
        int from;
        std::vector<float> targets;
        int numberAfter, deathsAfter;
    };
    const Case cases[] = {
        {"the next one", {1, 2, 3}, 1, {20.0f}, 1, 2},
        {"the one after next", {1, 3}, 1, {30.0f}, 1, 2},
        {"the last one leads before the finish", {1, 2, 3}, 3, {99.0f}, StateGameBase::FINISH_SPAWNPOINT, 0},
        {"nowhere to go", {1, 5}, 2, {}, 2, 2},
    };
    for (const Case& c : cases) {
        host.available = c.available;
        host.spawnpoint = c.from;
        host.deaths = 2;
        // Targets pile up in the host, so without this each row would also see the jumps of the
        // rows before it.
        host.targets.clear();
        SetSkips(4);
        // Calling the grant directly leaves payment out, so the rows test only where the ball
        // goes. The count rises from 4 to 5 even in the row with no target.
        skip.OnRewardedSuccess_SkipForward();
        EXPECT_EQ(host.targets, c.targets) << c.what;
        EXPECT_EQ(host.spawnpoint, c.numberAfter) << c.what;
        EXPECT_EQ(host.deaths, c.deathsAfter) << c.what;
        EXPECT_EQ(Skips(), 5) << c.what << ": every granted skip counts";
    }
}

TEST_F(CareerSkipTest, ALevelWithoutAFinishPointKeepsTheBallOnItsLastSpawnpoint) {
    host.spawnpoint = 3;
    host.deaths = 1;
    // With no pose to jump to, the number must not become FINISH_SPAWNPOINT either, or the run
    // would count the ball as past a spawnpoint it still stands on.
    host.beforeFinish = OrientedPoint::none();
    skip.OnRewardedSuccess_SkipForward();
    EXPECT_TRUE(host.targets.empty());
    EXPECT_EQ(host.spawnpoint, 3);
}

} // namespace
} // namespace Vexa::careertest
