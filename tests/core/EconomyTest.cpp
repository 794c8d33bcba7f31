/*
 * Drives Economy through its public calls and compares the results with the inventory record
 * behind it. Tests write starting values straight into that record, which skips the limits and
 * events under test. Saving goes to preferences held in memory. Run requests to start, pause or
 * finish are only queued, so a test has to step the world before their effects and callbacks can
 * be seen.
 */
#include "core/Economy.h"

#include "core/utils/GameTimer.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace Vexa {
namespace {

using M = VexaSphereModels;

// The world is declared before the economy, so it is built first and destroyed last, and the
// economy can count on it for its whole life.
class EconomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store has to be switched before Init, so that the economy never works on the stored
        // preferences of the machine.
        engine::Preferences::UseInMemoryStore();
        economy.Init();
    }
    // The switch is static and would outlive the fixture; left on, it would break the test that
    // expects zero tickets at first.
    void TearDown() override { Economy::SetRVTicketsSwitch(nullptr); }
    // The live record, not a copy: a change made here is seen by the economy at once and raises no
    // event.
    UserInventory& Record() { return *economy.userInventory; }

    vexatest::HeadlessWorld world;
    Economy economy;
};

TEST_F(EconomyTest, LivesKeysAndTicketsStayWithinTheirLimits) {
    Record().lives = 5;
    EXPECT_FALSE(economy.AddLife());
    EXPECT_FALSE(economy.RefillLives());
    Record().lives = 4;
    // 4 + 3 is cut to the limit of 5, while adding a single life at the limit is refused, as
    // above.
    economy.AddLives(3);
    EXPECT_EQ(economy.GetLives(), 5);
    Record().lives = 2;
    EXPECT_TRUE(economy.RefillLives());
    EXPECT_EQ(economy.GetLives(), 5);
    Record().lives = 0;
    EXPECT_FALSE(economy.ConsumeLife());

    Record().keys = 3;
    EXPECT_FALSE(economy.AddKey());
    Record().keys = 0;
    EXPECT_FALSE(economy.ConsumeKeys());
    Record().keys = 2;
    // Takes all the keys at once, 2 to 0, and is refused only when there are none.
    EXPECT_TRUE(economy.ConsumeKeys());
    EXPECT_EQ(economy.GetKeys(), 0);

    Record().tickets = 100;
    // The second argument is the upper limit, and 0 means no limit.
    economy.AddTickets(5, 0);
    EXPECT_EQ(economy.GetTickets(), 105);
    Record().tickets = 8;
    economy.AddTickets(5, 10);
    EXPECT_EQ(economy.GetTickets(), 10);
    Record().tickets = 12;
    // A balance already above the limit is left alone: 12 neither grows nor drops to 10.
    economy.AddTickets(5, 10);
    EXPECT_EQ(economy.GetTickets(), 12);
}

TEST_F(EconomyTest, CoinsRefusalsAndEvents) {
    std::vector<int> events;
    economy.OnCoinsUpdated.Add([&](int balance) { events.push_back(balance); });
    Record().coins = 50;
    EXPECT_FALSE(economy.SpendCoins(0));
    EXPECT_FALSE(economy.SpendCoins(51));
    economy.AddCoins(0);
    economy.AddCoins(25);
    economy.Debug_AddCoins(-1000);
    // Refused spending and adding 0 raise no event. The two real changes report the new balance,
    // 50 + 25 = 75, and then 0, because the balance does not go negative.
    EXPECT_EQ(events, (std::vector<int>{75, 0}));
    // A free ball succeeds even though spending 0 coins is refused.
    EXPECT_TRUE(economy.AquireSphere(M::Melon, 0));
    // Refused because the ball is already owned; the next one fails because the balance is 0.
    EXPECT_FALSE(economy.AquireSphere(M::Melon, 0));
    EXPECT_FALSE(economy.AquireSphere(M::Cop, 1));
}

TEST_F(EconomyTest, DiscountsRoundHalfToEvenWithAFloorOf100) {
    // The floor does not reach each model: Bling gives 0, not 100.
    struct Case {
        M model;
        int discount;
    } cases[] = {{M::Tolvin, 100}, {M::Boss, 100}, {M::Ball8, 100}, {M::SoccerBall, 1000},
                 {M::Cop, 8800},   {M::Bling, 0},  {M::Candy, 425}};
    for (const Case& c : cases) {
        EXPECT_EQ(economy.GetSpherePriceMaxDiscount(c.model), c.discount) << ToString(c.model);
    }
    Record().coins = 50;
    Record().spheres = {1, 29};
    EXPECT_TRUE(economy.HasCoinsForAquireSphere(true));
    EXPECT_FALSE(economy.HasCoinsForAquireSphere(false));
}

TEST_F(EconomyTest, RVTicketsFollowTheRemoteSwitch) {
    Record().rvTickets = 4;
    // Without a switch the feature is off: the balance reads 0, adding does nothing and consuming
    // fails, but the 4 stored tickets stay and reappear once the switch answers true.
    EXPECT_EQ(economy.GetRVTickets(), 0);
    economy.AddRVTickets(2);
    EXPECT_FALSE(economy.ConsumeRVTicket());
    EXPECT_EQ(Record().rvTickets, 4);
    Economy::SetRVTicketsSwitch([] { return true; });
    EXPECT_EQ(economy.GetRVTickets(), 4);
    EXPECT_TRUE(economy.ConsumeRVTicket());
    EXPECT_EQ(economy.GetRVTickets(), 3);
}

TEST_F(EconomyTest, ProgressGiftsWheelAndArena) {
    // The fifth step reaches 100, which starts the progress again at 0.
    for (int expected : {20, 40, 60, 80, 0}) {
        economy.AddGiftProgressPercent(20);
        EXPECT_EQ(economy.GetGiftProgressPercent(), expected);
    }
    EXPECT_TRUE(economy.WOFAddSpin());
    // Only one spin can be waiting; another is refused until it is completed, and completing
    // without one fails too.
    EXPECT_FALSE(economy.WOFAddSpin());
    EXPECT_EQ(economy.WOFGetCurrentOption(), WOFOption::Coins);
    EXPECT_TRUE(economy.WOFCompleteSpin());
    EXPECT_FALSE(economy.WOFCompleteSpin());
    // The level is clamped to 1..84 instead of being refused.
    economy.SetWOFPlayLevel(0);
    EXPECT_EQ(economy.GetWOFPlayLevel(), 1);
    economy.SetWOFPlayLevel(200);
    EXPECT_EQ(economy.GetWOFPlayLevel(), 84);
    Record().pvpDifficulty = 1;
    // False lowers the difficulty and true raises it, within 0 to 4.
    economy.AdjustPVPDiffculty(false);
    EXPECT_EQ(economy.GetPVPDifficulty(), 0);
    Record().pvpDifficulty = 4;
    economy.AdjustPVPDiffculty(true);
    EXPECT_EQ(economy.GetPVPDifficulty(), 4);
    EXPECT_EQ(economy.GetPVPEntryPrice(), 0);
    // The first entry is free. The call that counts it still returns 0, and from then on the price
    // is 100.
    EXPECT_EQ(economy.AddPVPPlayCount(), 0);
    EXPECT_EQ(economy.GetPVPEntryPrice(), 100);
    // Environments form a ring from 1 to 10 in both directions, and an unknown id such as 999
    // falls back to 6.
    EXPECT_EQ(economy.GetNextEnviromentID(10), 1);
    EXPECT_EQ(economy.GetPreviousEnviromentID(1), 10);
    EXPECT_EQ(economy.GetPreviousEnviromentID(999), 6);
    // The level record is added directly, past the normal unlocking, so the last unlocked level
    // has to be brought up to it from the records.
    Record().AddLevel(12, 1);
    economy.TryFixLastUnlockedLevel();
    EXPECT_EQ(economy.GetLastUnlockedLevel(), 12);
    EXPECT_TRUE(economy.HasSphere(M::Boss));
}

TEST_F(EconomyTest, PlayerNameSavesOnlyWhenItChanges) {
    int events = 0;
    economy.OnPlayerNameChanged.Add([&](const std::string&) { ++events; });
    // Setting the same name must neither raise the event nor write. The key check also shows that
    // Init alone stores nothing.
    economy.SetPlayerName(economy.GetPlayerName());
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(engine::Preferences::HasKey("UserInventory"));
    economy.SetPlayerName("Ada");
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(engine::Preferences::HasKey("UserInventory"));
}

TEST_F(EconomyTest, SaveIfChangedWritesOnceForEachChangeWhereverInTheRecordItIs) {
    economy.AddRacesLevelTime(7, 1, 41.5f);
    EXPECT_TRUE(economy.SaveIfChanged());
    EXPECT_FALSE(economy.SaveIfChanged()); // nothing changed since
    // Each change touches a different depth of the record, so a change check that looks only at
    // the top level would miss some. The order matters: the level 3 that the fifth change
    // dereferences is created by the fourth.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a counter", [&] { Record().tickets += 1; }},
        {"a race course's times", [&] { economy.AddRacesLevelTime(7, 1, 40.25f); }},
        {"the races' scores", [&] { economy.AddRacesScore(0.5f); }},
        {"a level record, held in the live map", [&] { Record().AddLevel(3, 1); }},
        {"a field of that level record", [&] { Record().GetLevel(3)->bestTime = 1234; }},
        {"the player's name", [&] { Record().playerName = "Ada"; }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_TRUE(economy.SaveIfChanged()) << name;
        EXPECT_FALSE(economy.SaveIfChanged()) << name;
        // What is stored reads back as the record stands.
        auto stored = UserInventory::CreateInstance();
        // Comparing the JSON covers all the fields it writes in one check.
        EXPECT_EQ(stored->ToJson(), Record().ToJson()) << name;
    }
}

TEST_F(EconomyTest, RunProtocolWithDeferredTimerRequests) {
    // The session comes first, then the reset, then the run. Id 999 is accepted although there are
    // far fewer real levels.
    EXPECT_EQ(economy.StartSession(999, nullptr), StartSessionStatus::SUCCESS);
    economy.ResetRun();
    int started = 0;
    economy.StartRun({}, [&] { ++started; });
    EXPECT_EQ(economy.GetGameTime(), 0) << "the start waits for the late step";
    world.Step(); // applied at the end of this frame
    EXPECT_EQ(started, 1);
    world.Step(60); // one second
    std::vector<bool> pauses;
    // Both requests fall in the same frame. The second callback stores the opposite of its
    // argument, so a single false proves that it alone ran, and with true.
    economy.PauseRun(true, [&](bool p) { pauses.push_back(p); });
    economy.PauseRun(true, [&](bool p) { pauses.push_back(!p); }); // replaces the first callback
    world.Step();
    EXPECT_EQ(pauses, (std::vector<bool>{false}));
    const int atPause = economy.GetGameTime();
    world.Step(120); // two paused seconds do not count
    EXPECT_EQ(economy.GetGameTime(), atPause);
    economy.PauseRun(false, nullptr);
    world.Step(30);
    int finished = 0;
    economy.FinishRun([&] { ++finished; });
    // Stays at -1 until the finish request has been applied in a later step.
    EXPECT_EQ(economy.lastRunGameTimeInSeconds, -1.0f);
    world.Step(3);
    EXPECT_EQ(finished, 1);
    // 60 frames before the pause and 30 after it make 1.5 seconds. The tolerance of 0.05 is three
    // frames, room for the frames in which requests take effect.
    EXPECT_NEAR(economy.lastRunGameTimeInSeconds, 1.5f, 0.05f);
    economy.IncreaseDeathCount();
    economy.IncreaseDeathCount();
    EXPECT_EQ(economy.GetDeathCount(), 2);
    economy.FinishSession();
    // Ending the session drops only its level id. Time and deaths stay readable until ResetRun
    // clears them.
    EXPECT_EQ(economy.GetSessionLevelID(), -1);
    EXPECT_GT(economy.GetGameTime(), 0) << "the timer keeps its value";
    economy.ResetRun();
    EXPECT_EQ(economy.GetDeathCount(), 0);
    EXPECT_EQ(economy.GetGameTime(), 0);
}

TEST_F(EconomyTest, GameTimeRoundsToMillisecondsAndStopsAtTheLimit) {
    DromelX::GameTimer& timer = *economy.runTimer;
    timer.SetTime(12.3456f);
    // 12.3456 seconds are 12345.6 milliseconds, rounded to 12346. The value in seconds shows the
    // same rounding, not the raw time.
    EXPECT_EQ(economy.GetGameTime(), 12346);
    EXPECT_FLOAT_EQ(economy.GetGameTimeInSeconds(), 12.346f);
    timer.SetTime(3600.0f);
    // The time stops one millisecond short of the hour, and the timer state records that the limit
    // was hit.
    EXPECT_EQ(economy.GetGameTime(), 3599999);
    EXPECT_EQ(timer.sessionTimerState, DromelX::GameTimer::TimerState::hitlimit);
    int started = 0;
    // A start at the limit still runs its callback, so a caller waiting for it is not stuck, but
    // the timer stays at the limit.
    timer.StartTimer([&] { ++started; });
    world.Step();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(timer.sessionTimerState, DromelX::GameTimer::TimerState::hitlimit);
    timer.ResetTimer();
    EXPECT_EQ(timer.ToString(), "00:00.00");
    timer.SetTime(65.5f);
    // 65.5 seconds are one minute and 5.50 seconds; the last two digits are hundredths.
    EXPECT_EQ(timer.ToString(), "01:05.50");
}

} // namespace
} // namespace Vexa
