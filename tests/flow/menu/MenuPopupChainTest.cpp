// The pop-up chain on plain records: one pop-up per entry in the fixed priority order, the once-only keys and
// when they are written, the world try's candidates, and the garage help that follows an entry without a pop-up.

#include "core/UserPrefs.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "flow/menu/MenuPopupChain.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace menutest {
namespace {

using namespace Vexa;

/// Records what the chain showed; the reward window has coins to give when rewardDue.
class FakeWindows : public MenuPopupChain::Windows {
public:
    void ShowOEConsent() override { shown.push_back("consent"); }
    // The result steers the chain: true ends it here, false lets it go on to the next candidate.
    // The call is recorded either way, so a mediator that was made without coins to give can still
    // be seen in shown.
    bool ShowOEReward() override {
        shown.push_back("reward mediator");
        return rewardDue;
    }
    void ShowRateUs() override { shown.push_back("rate us"); }
    void ShowEnvironmentTry(int world) override { shown.push_back("world " + std::to_string(world)); }
    void ShowRVTicketOffer() override { shown.push_back("ticket offer"); }
    void ShowTimedChest() override { shown.push_back("chest"); }

    bool rewardDue = false;
    std::vector<std::string> shown;
};

class MenuPopupChainTest : public ::testing::Test {
protected:
    // A new in-memory store drops the once-only keys an earlier test wrote, and the fixed seed
    // makes the draw between worlds repeatable.
    void SetUp() override {
        engine::Preferences::UseInMemoryStore();
        engine::Random::InitState(0);
    }
    // An entry back from a run at a level, everything else quiet.
    static MenuPopupChain::Facts BackFromRun(int level) {
        MenuPopupChain::Facts facts;
        facts.lastUnlockedLevel = level;
        facts.backFromRun = true;
        facts.worldsToTry = {7, 6};
        return facts;
    }
    // Stands for one menu entry and returns the name of the pop-up that showed, or an empty
    // string. The record is cleared first, so shown covers the latest entry only, while the stored
    // keys carry over from one call to the next within a test.
    std::string Run(const MenuPopupChain::Facts& facts) {
        windows.shown.clear();
        return chain.Run(facts, windows);
    }
    MenuPopupChain chain;
    FakeWindows windows;
};

TEST_F(MenuPopupChainTest, TheFirstCandidateThatShowsEndsTheChain) {
    // Level 18 qualifies for rate us, the consent and the ticket offer at once: the consent wins, and on the
    // next entries the next one of the order shows.
    MenuPopupChain::Facts facts = BackFromRun(18);
    // Level 18 is a multiple of six above fifteen, which the ticket offer needs, but it is not on
    // the world try's steps of 13, 21, 29, so that one stays out although there are worlds to
    // offer.
    facts.consentAsked = false;
    facts.rvTicketsOn = true;
    facts.chestReady = true;
    EXPECT_EQ(Run(facts), "OEConsent");
    EXPECT_EQ(windows.shown, std::vector<std::string>{"consent"});
    EXPECT_FALSE(UserPrefs::GetBool("rateusshown", false)) << "a suppressed pop-up is not consumed";
    EXPECT_EQ(UserPrefs::GetInt("rvtoffer", -1), -1);
    // The facts stay the same for the next three entries; only the stored keys move the chain on.
    // The first writes rateusshown, the second writes 18 to rvtoffer, and with both used up the
    // chest is what remains.
    facts.consentAsked = true;
    EXPECT_EQ(Run(facts), "RateUs");
    EXPECT_EQ(Run(facts), "RVTicketOffer");
    EXPECT_EQ(Run(facts), "TimedChest");
    EXPECT_EQ(windows.shown, std::vector<std::string>{"chest"});
    EXPECT_TRUE(UserPrefs::GetBool("rateusshown", false));
    EXPECT_EQ(UserPrefs::GetInt("rvtoffer", -1), 18);
}

TEST_F(MenuPopupChainTest, EachCandidateNeedsItsOwnConditions) {
    struct Case {
        const char* what;
        int level;
        bool fromRun, fromLoading, consentAsked, rvTickets, shownIsSelected;
        const char* expected;
    };
    // Neighbouring rows differ by little, so that one condition decides, such as level 9 against
    // 10 for the consent. The rate us row at level 13 turns shownIsSelected off because the world
    // try is due at 13 and would otherwise show in its place.
    const Case cases[] = {
        {"consent below level 10", 9, true, false, false, false, true, ""},
        {"consent needs a run", 10, false, false, false, false, true, ""},
        {"consent at 10", 10, true, false, false, false, true, "OEConsent"},
        {"rate us below 14", 13, true, false, true, false, false, ""},
        {"rate us needs a run", 14, false, false, true, false, true, ""},
        {"world try at 13", 13, true, false, true, false, true, "EnvironmentTry"},
        {"world try not at 12", 12, true, false, true, false, true, ""},
        {"world try not while another world shows", 13, true, false, true, false, false, ""},
    };
    for (const Case& c : cases) {
        // Each row needs an empty store. The row that shows the world try stores level 13, and the
        // last row, also at 13, would then stay silent because of that key and not because another
        // world shows.
        engine::Preferences::UseInMemoryStore();
        MenuPopupChain::Facts facts;
        facts.lastUnlockedLevel = c.level;
        facts.backFromRun = c.fromRun;
        facts.backFromLoading = c.fromLoading;
        facts.consentAsked = c.consentAsked;
        facts.rvTicketsOn = c.rvTickets;
        facts.shownWorldIsSelected = c.shownIsSelected;
        facts.worldsToTry = {5};
        EXPECT_EQ(Run(facts), c.expected) << c.what;
    }
}

TEST_F(MenuPopupChainTest, TheTicketOfferNeedsTheSwitchAndComesOncePerSixthLevelAboveFifteen) {
    // Rate us comes before the ticket offer and is open from level 14 after a run, so it would
    // take the first entry at 18 if it were not marked as shown.
    UserPrefs::SetBool("rateusshown", true);
    struct Case {
        int level;
        bool rvTickets;
        const char* expected;
    };
    // The rows share one store, so their order matters. 12 is a multiple of six but not above
    // fifteen; 18 shows nothing while the switch is off, shows once when it is on, and is then
    // blocked by the stored 18. 19 is no multiple of six, and 24 is the next level that offers.
    const Case cases[] = {{12, true, ""}, {18, false, ""}, {18, true, "RVTicketOffer"},
                          {18, true, ""}, {19, true, ""},  {24, true, "RVTicketOffer"},
                          {30, false, ""}};
    for (const Case& c : cases) {
        MenuPopupChain::Facts facts = BackFromRun(c.level);
        facts.rvTicketsOn = c.rvTickets;
        EXPECT_EQ(Run(facts), c.expected) << "level " << c.level << (c.rvTickets ? " switch on" : " switch off");
    }
    // The key holds the level of the last offer shown. The row at 30 had the switch off, so it
    // left 24 in place.
    EXPECT_EQ(UserPrefs::GetInt("rvtoffer", -1), 24);
}

TEST_F(MenuPopupChainTest, TheRewardMediatorIsMadeOnEveryEntryFromLoadingButShowsOnlyWithCoinsDue) {
    MenuPopupChain::Facts facts;
    facts.backFromLoading = true;
    facts.chestReady = true;
    EXPECT_EQ(Run(facts), "TimedChest") << "nothing due: the chain goes on";
    EXPECT_EQ(windows.shown, (std::vector<std::string>{"reward mediator", "chest"}));
    // The facts are unchanged, so the window's answer alone makes the difference: the chain now
    // stops at the reward and the chest is not reached.
    windows.rewardDue = true;
    EXPECT_EQ(Run(facts), "OEReward");
    EXPECT_EQ(windows.shown, std::vector<std::string>{"reward mediator"});
}

TEST_F(MenuPopupChainTest, TheWorldTryIsStoredBeforeItLooksForAWorldAndRunsOncePerLevel) {
    // At level 21 after a run, rate us would otherwise show first and the world try would not get
    // its turn.
    UserPrefs::SetBool("rateusshown", true);
    MenuPopupChain::Facts facts = BackFromRun(21);
    facts.worldsToTry.clear();
    EXPECT_EQ(Run(facts), "");
    EXPECT_EQ(UserPrefs::GetInt("EnvTry", -1), 21) << "stored although no world was left to offer";
    // There is a world to offer now, but EnvTry already holds 21, so this level's turn is spent.
    facts.worldsToTry = {7};
    EXPECT_EQ(Run(facts), "") << "not retried at the same level";
    // The next step of eight after 21, and different from the stored level.
    facts.lastUnlockedLevel = 29;
    EXPECT_EQ(Run(facts), "EnvironmentTry");
    EXPECT_EQ(windows.shown, std::vector<std::string>{"world 7"});

    // Both candidates are offered, drawn uniformly.
    facts.worldsToTry = {7, 6};
    std::vector<std::string> offered;
    // Forty entries at levels 37, 45 and so on up to 349. Each is a new step of eight, so the
    // stored level never blocks one, and forty even draws leave next to no chance of missing one
    // of the two worlds.
    for (int level = 37; level < 37 + 8 * 40; level += 8) {
        facts.lastUnlockedLevel = level;
        ASSERT_EQ(Run(facts), "EnvironmentTry");
        offered.push_back(windows.shown.front());
    }
    EXPECT_NE(std::find(offered.begin(), offered.end(), "world 7"), offered.end());
    EXPECT_NE(std::find(offered.begin(), offered.end(), "world 6"), offered.end());
}

TEST_F(MenuPopupChainTest, WorldsToTryAreTheLastTwoAvailableOfTheOrder) {
    const std::vector<int> order = {1, 2, 3, 4, 5};
    // The order is read from its end, so the latest world comes first in the result. With 5 and 3
    // unavailable the second case skips them and gives 4, then 2; fewer than two available worlds
    // give a shorter list.
    EXPECT_EQ(MenuPopupChain::WorldsToTry(order, [](int) { return true; }), (std::vector<int>{5, 4}));
    EXPECT_EQ(MenuPopupChain::WorldsToTry(order, [](int w) { return w != 5 && w != 3; }), (std::vector<int>{4, 2}));
    EXPECT_EQ(MenuPopupChain::WorldsToTry(order, [](int w) { return w == 1; }), (std::vector<int>{1}));
    EXPECT_TRUE(MenuPopupChain::WorldsToTry(order, [](int) { return false; }).empty());
}

TEST_F(MenuPopupChainTest, GarageHelpIsDueOnceAboveTenAndOnceAboveTwentyWhenABallIsAffordable) {
    struct Case {
        int level;
        bool seen10, seen20, afford;
        int due;
    };
    // Both thresholds are exclusive: level 10 and level 20 give nothing new, 11 and 21 do. At 21
    // with neither page set seen, the one of 10 is due first and the one of 20 has to wait for a
    // later entry. Without an affordable ball nothing is due.
    const Case cases[] = {
        {10, false, false, true, 0}, {11, false, false, true, 10}, {11, false, false, false, 0},
        {11, true, false, true, 0},  {21, false, false, true, 10}, {21, true, false, true, 20},
        {21, true, true, true, 0},   {20, true, false, true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MenuPopupChain::GarageHelpDue(c.level, c.seen10, c.seen20, c.afford), c.due)
            << "level " << c.level << " seen " << c.seen10 << c.seen20 << " afford " << c.afford;
    }
}

} // namespace
} // namespace menutest
