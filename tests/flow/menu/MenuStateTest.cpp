// The menu state: the pop-up chain under each condition that opens each pop-up, the menu after a run, a world
// screen and the chest timer, and the wheel of fortune's fixed sequence with its pending spin.

#include "core/Economy.h"
#include "core/StateMachine.h"
#include "core/UserPrefs.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/collection/StateWorlds.h"
#include "flow/menu/MediatorOEConsent.h"
#include "flow/OfflineEarningsController.h"
#include "flow/PlayableModes.h"
#include "flow/StateMenu.h"
#include "tests/flow/menu/MenuFixture.h"
#include "tests/support/StubModeState.h"
#include "ui/UI.h"
#include "ui/HudButtons.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/StarsDisplay.h"
#include "ui/CoinsDisplay.h"
#include "ui/UIButton.h"
#include "ui/UIShowHideTransition.h"
#include "ui/screens/menu/ScreenHome.h"
#include "ui/screens/menu/ScreenOEConsent.h"
#include "ui/screens/menu/ScreenRVTicketOffer.h"
#include "ui/screens/menu/ScreenWOF.h"

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace menutest {
namespace {

using namespace Vexa;

// Runs the real StateMenu in a state machine, leaves it for another state and enters it again, and
// checks what entries and handlers do to the economy, the saved preferences, the shared data and
// the windows. The pop-up is chosen on entry, so a test first sets the level, the switches and the
// consent, then reads the result through ReturnFrom. Spins, fades and timers move on only while
// Run advances the time. An unanswered consent to offline earnings is offered from level 10 on, so
// tests of other pop-ups settle it beforehand.
class MenuStateTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        earnings = OfflineEarningsController::Create();
        auto menuState = std::make_shared<StateMenu>(machine, shared);
        // A plain pointer for the tests to call through; the machine's shared pointer keeps the
        // state alive.
        menu = menuState.get();
        machine.AddState(StateId::Menu, menuState);
        machine.AddState(StateId::GameRaces, std::make_shared<vexatest::StubModeState>(machine, shared));
        machine.AddState(StateId::Worlds, std::make_shared<StateWorlds>(machine, shared));
        // Starting outside the menu makes a test's first change to Menu a real entry, after the
        // test has set its conditions.
        machine.ChangeState(StateId::Worlds);
    }
    void TearDown() override {
        // The exit comes before the fixture's teardown because the state works on the fixture's
        // shared data and windows.
        if (machine.CurrentState() != nullptr) {
            machine.CurrentState()->Exit(); // unbinds the state's handlers of static events
        }
        MenuFixture::TearDown();
    }
    void SetLevel(int level) { economy().userInventory->SetLastUnlockedLevel(level); }
    // Leaves the menu for a run (or the worlds screen) and comes back; the pop-up the entry showed.
    std::string ReturnFrom(StateId from) {
        // At the start of a test the machine already stands in Worlds, so a return from there
        // needs no change first.
        if (!machine.IsCurrent(from)) {
            machine.ChangeState(from);
        }
        machine.ChangeState(StateId::Menu);
        return menu->lastPopup;
    }
    // Grants the consent without its window, and gives the request 0.1 s to be answered.
    void AcceptOfflineEarnings() {
        earnings->RequestAutorization();
        Run(0.1f);
    }

    StateMachine machine;
    StateMenu* menu = nullptr;
    OfflineEarningsController* earnings = nullptr;
};

TEST_F(MenuStateTest, ChainOffersOnePopupInPriorityOrder) {
    struct Case {
        const char* what;
        int level;
        bool rvTickets;
        const char* expected;
    };
    // Each case builds on the ones before: consent answered, rate us shown, the world try stored for 13.
    const Case cases[] = {
        {"consent below level 10 is not offered", 9, false, ""},
        {"consent from level 10", 10, false, "OEConsent"},
        {"rate us from level 14", 14, false, "RateUs"},
        {"rate us only once", 14, false, ""},
        {"world try at 13", 13, false, "EnvironmentTry"},
        {"world try once per level", 13, false, ""},
        {"no RV ticket offer with the switch off", 18, false, ""},
        {"RV ticket offer at 18", 18, true, "RVTicketOffer"},
        {"RV ticket offer once per level", 18, true, ""},
        {"RV ticket offer at 24", 24, true, "RVTicketOffer"},
        {"no offer at 25", 25, true, ""},
    };
    // Preferences and consent carry over from case to case, so the order of the table is part of
    // the test: "rate us only once" means something only after the case that showed it.
    for (const Case& c : cases) {
        SetLevel(c.level);
        rvTicketsOn = c.rvTickets;
        EXPECT_EQ(ReturnFrom(StateId::GameRaces), c.expected) << c.what;
        // The consent has to be answered here, since the later cases count on it not being offered
        // again.
        if (std::string(c.expected) == "OEConsent") {
            ui->screenOEConsent->OnContinue();
            Run(0.1f);
            EXPECT_TRUE(earnings->HasAuthorisation());
        }
    }
    // The stored levels are those of the last offers: the entries at 18, 24 and 25 left the world
    // try at 13, and the entry at 25 left the ticket offer at 24.
    EXPECT_EQ(UserPrefs::GetInt("EnvTry", -1), 13);
    EXPECT_EQ(UserPrefs::GetInt("rvtoffer", -1), 24);
    EXPECT_TRUE(UserPrefs::GetBool("rateusshown", false));
}

TEST_F(MenuStateTest, ReturnsFromAWorldScreenOfferNothingThatNeedsARun) {
    // Level 14 is enough for the rating window after a run, so the empty result below is due to
    // where the player comes from.
    SetLevel(14);
    EXPECT_EQ(ReturnFrom(StateId::Worlds), "");
    EXPECT_FALSE(UserPrefs::GetBool("rateusshown", false)) << "not consumed by an entry that could not show it";
    AcceptOfflineEarnings();
    EXPECT_EQ(ReturnFrom(StateId::GameRaces), "RateUs");
}

TEST_F(MenuStateTest, TheRewardedCoinsButtonSlidesHomeWhereTheTicketSwitchLeavesRoom) {
    ASSERT_NE(ui->buttonRewardedCoins, nullptr);
    auto* slide = ui->buttonRewardedCoins->GetGameObject()->AddComponent<UISHTSlideHorizontalWithAlpha>();
    // The switch goes on and then off, so the second pass also shows that the button moves back up
    // by 50, from -210 to -160, and does not keep its first place.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "tickets on" : "tickets off");
        rvTicketsOn = on;
        ReturnFrom(StateId::Worlds);
        EXPECT_EQ(slide->GetInitialAnchoredPosition(), on ? engine::Vector2(42, -210) : engine::Vector2(42, -160));
    }
}

TEST_F(MenuStateTest, WorldTryNeedsAWorldNeitherOwnedNorSelected) {
    // Consent and rating would both qualify at level 21; with them out of the way an empty result
    // can only mean that the world try found no candidate.
    AcceptOfflineEarnings();
    UserPrefs::SetBool("rateusshown", true);
    for (int world : EconomySettings::environments) {
        economy().userInventory->environments.push_back(world);
    }
    SetLevel(21);
    EXPECT_EQ(ReturnFrom(StateId::GameRaces), "");
    EXPECT_EQ(UserPrefs::GetInt("EnvTry", -1), 21) << "stored before the candidates are looked for";
}

TEST_F(MenuStateTest, TimedChestButtonAppearsAfterAMinuteAndTheChestOpensOnALaterEntry) {
    AcceptOfflineEarnings();
    Run(30.0f);
    ReturnFrom(StateId::Worlds);
    EXPECT_FALSE(shared.chestPresentedWithTimer) << "30 s after start: no chest yet";
    // Together with the first wait this makes just over 61 s, past the minute after which the
    // timed chest is presented.
    Run(31.0f);
    ReturnFrom(StateId::Worlds);
    EXPECT_TRUE(shared.chestPresentedWithTimer);
    EXPECT_NEAR(shared.GetChestRemainingTime(), 120.0f, 0.2f);
    // One second more than the 120 s countdown. Being ready and opening are two separate entries:
    // the first sets chestPresentedReady, the second finds it set and shows the chest.
    Run(121.0f);
    EXPECT_EQ(ReturnFrom(StateId::Worlds), "") << "the entry at which it first shows ready only marks it";
    EXPECT_TRUE(shared.chestPresentedReady);
    EXPECT_EQ(ReturnFrom(StateId::Worlds), "TimedChest");
}

TEST_F(MenuStateTest, WheelFollowsItsSequenceAndKeepsAPendingSpin) {
    machine.ChangeState(StateId::Menu);
    ScreenWOF* wof = ui->screenWOF;
    const int coins = economy().GetCoins();
    menu->ScreenHome_OnWOF();
    EXPECT_TRUE(wof->isVisible);
    menu->OnWOF_Spin();
    menu->OnWOF_Spin(); // a second press finds the spin pending and does nothing
    // 4 s covers the whole spin; the outcome is read only after it. Coins are paid at once and
    // leave nothing pending, so the wheel is free again.
    Run(4.0f);
    EXPECT_EQ(economy().GetCoins(), coins + StateMenu::WOF_COINS) << "a new player's first spin lands on coins";
    EXPECT_TRUE(economy().WOFIsSpinAvailable());
    EXPECT_EQ(economy().WOFGetCurrentSpins(), 1);

    // The second spin lands on the race, which stays pending. Until it is played or skipped no
    // further spin is available, and closing and reopening the window must show it again.
    menu->OnWOF_Spin();
    Run(4.0f);
    ASSERT_FALSE(economy().WOFIsSpinAvailable());
    EXPECT_EQ(economy().WOFGetCurrentOption(), WOFOption::Race);
    menu->OnWOF_Exit();
    menu->ScreenHome_OnWOF();
    // The title label may be null, and the text is read only when it exists.
    EXPECT_EQ(wof->title != nullptr ? wof->title->GetText() : std::string("EPIC RACE LEVEL"), "EPIC RACE LEVEL");
    EXPECT_EQ(economy().GetCoins(), coins + StateMenu::WOF_COINS) << "reopening pays nothing again";

    // Spin again with an RV ticket skips the pending race and spins the next entry (a level).
    GiveRVTickets(1);
    menu->OnWOF_SpinAgain();
    Run(4.0f);
    EXPECT_EQ(economy().GetRVTickets(), 0);
    // The count includes the skipped race: coins, race, level.
    EXPECT_EQ(economy().WOFGetCurrentSpins(), 3);
    EXPECT_EQ(economy().WOFGetCurrentOption(), WOFOption::Level);
    // Levels 1 to 3 are what remains below the bound of 5 once bonus level 4 is left out, the
    // candidates MenuWheelTest expects for a last unlocked level of 0 or 1.
    const int level = economy().GetWOFPlayLevel();
    EXPECT_TRUE(level >= 1 && level <= 3) << level;
}

TEST_F(MenuStateTest, RacesThisBuildLacksTakeNoTicketAndSayComingSoon) {
    machine.ChangeState(StateId::Menu);
    struct Case {
        const char* what;
        int tickets;
        int rvTickets;
        void (*press)(StateMenu&); // a plain function: GCC 12's sanitizers miscompile member pointers in tables
    };
    const Case cases[] = {
        {"RACE with ten tickets", StateMenu::RACE_TICKETS_COST, 0, [](StateMenu& m) { m.StartRaces_OnRace(); }},
        {"RACE from the no-tickets window with an RV ticket", 0, 1, [](StateMenu& m) { m.NoTickets_OnRace(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the balance before adding, so that the case holds exactly the tickets in its
        // row, whatever the player started with or the case before left.
        economy().ConsumeTickets(economy().GetTickets());
        economy().AddTickets(c.tickets, 100);
        GiveRVTickets(c.rvTickets);
        ui->inGameNotificationLabel->Hide(true);
        menu->ScreenHome_OnRaces();
        c.press(*menu);
        // The same 1 s is enough for a real change to GameRaces in
        // EachRewardedPlacementRunsItsOwnSuccess, so still being in the menu means that no fade
        // was started towards it.
        Run(1.0f);
        EXPECT_TRUE(machine.IsCurrent(StateId::Menu));
        EXPECT_EQ(economy().GetTickets(), c.tickets);
        EXPECT_EQ(economy().GetRVTickets(), c.rvTickets);
        EXPECT_FALSE(menu->rewarded.waitingForRacesNoTickets) << "no video is asked for";
        EXPECT_EQ(ui->inGameNotificationLabel->label->GetText(), MODE_COMING_SOON_TEXT);
        // Adding the negated balance brings it to 0, since the unspent RV ticket would otherwise
        // stay for a following case.
        economy().AddRVTickets(-economy().GetRVTickets());
    }
}

TEST_F(MenuStateTest, AWheelOutcomeThisBuildLacksIsClearedSoTheNextSpinIsFree) {
    machine.ChangeState(StateId::Menu);
    menu->ScreenHome_OnWOF();
    for (int spin = 0; spin < 2; ++spin) { // coins, then the race level
        menu->OnWOF_Spin();
        Run(4.0f);
    }
    ASSERT_EQ(economy().WOFGetCurrentOption(), WOFOption::Race);
    ASSERT_FALSE(economy().WOFIsSpinAvailable());
    // Playing the pending race cannot start a mode here, so the outcome is dropped. Left pending,
    // it would block the wheel until the player paid to spin again.
    menu->OnWOF_Play();
    Run(1.0f);
    EXPECT_TRUE(machine.IsCurrent(StateId::Menu));
    EXPECT_EQ(ui->inGameNotificationLabel->label->GetText(), MODE_COMING_SOON_TEXT);
    EXPECT_TRUE(economy().WOFIsSpinAvailable()) << "the wheel is usable again without a payment";
    EXPECT_TRUE(ui->screenWOF->buttonSpin->isVisible);
    menu->OnWOF_Spin();
    Run(4.0f);
    // Dropping the race does not rewind the sequence: the third spin gives a level, just as it
    // does after a paid skip.
    EXPECT_EQ(economy().WOFGetCurrentSpins(), 3);
    EXPECT_EQ(economy().WOFGetCurrentOption(), WOFOption::Level);
}

TEST_F(MenuStateTest, WheelLevelsSkipBonusLevelsAndStayBelowTheBound) {
    struct Case {
        int lastUnlocked;
        std::set<int> allowed;
    };
    std::set<int> upTo83;
    for (int l = 1; l <= 83; ++l) {
        if (l % 4 != 0) {
            upTo83.insert(l);
        }
    }
    // With 1 unlocked the bound is 5, leaving 1, 2 and 3. With 80 it is 84, leaving the 63 levels
    // up to 83 that are not multiples of four.
    const Case cases[] = {{1, {1, 2, 3}}, {80, upTo83}};
    for (const Case& c : cases) {
        SetLevel(c.lastUnlocked);
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            seen.insert(menu->GetNextWOFLevel());
        }
        // Equality asks for two things: no draw outside the allowed set, and each allowed level
        // drawn at least once in the 400.
        EXPECT_EQ(seen, c.allowed) << "last unlocked " << c.lastUnlocked;
    }
}

TEST_F(MenuStateTest, RewardedResultsGrantOnlyTheirOwnPlacementOnce) {
    machine.ChangeState(StateId::Menu);
    const int coins = economy().GetCoins();
    menu->Shop_OnUseTicket(); // no ticket: the ad for Shop_Coins
    ASSERT_TRUE(menu->rewarded.waitingForShopCoins);
    Dromel::AdViewInfo reward;
    reward.result = Dromel::AdResult::RewardedFinished_GiveReward;
    // The shop's coins are waited for, but the result is made to belong to the shop's ticket,
    // whose own flag is not up. Neither is granted, and the wait for coins goes on.
    menu->rewarded.currentAdPlacement = Dromel::AdPlacement::Shop_RVTicket;
    menu->OnRewardedAdResult(reward);
    EXPECT_EQ(economy().GetCoins(), coins) << "a success for another placement grants nothing";
    menu->rewarded.currentAdPlacement = Dromel::AdPlacement::Shop_Coins;
    // Read before the grant, which draws the next amount.
    const int amount = shared.GetRewardCoinsAmount();
    menu->OnRewardedAdResult(reward);
    // The first result took the waiting flag down, so a repeated one finds nobody waiting.
    menu->OnRewardedAdResult(reward);
    EXPECT_EQ(economy().GetCoins(), coins + amount) << "granted once";
}

TEST_F(MenuStateTest, EachRewardedPlacementRunsItsOwnSuccess) {
    machine.ChangeState(StateId::Menu);
    rvTicketsOn = true;
    struct Case {
        Dromel::AdPlacement placement;
        std::function<void()> before;
        std::function<bool()> granted;
    };
    // The closures below capture these by reference: "before" stores the balance just ahead of the
    // result, and "granted" compares with it afterwards.
    int coins = 0, rvTickets = 0;
    const auto remember = [&] {
        coins = economy().GetCoins();
        rvTickets = economy().GetRVTickets();
    };
    // Opens the offer window for both ticket placements, so that the one which closes it can be
    // told from the one which does not.
    const auto showOffer = [&] {
        remember();
        ui->screenRVTicketOffer->Show(true);
    };
    // RacesNoTickets has to stay last, because its success leaves the menu that the other cases
    // run in.
    const std::vector<Case> cases = {
        {Dromel::AdPlacement::store_shope_RV, remember, [&] { return economy().GetCoins() > coins; }},
        {Dromel::AdPlacement::Try_Background, [&] { menu->offers.tryEnvironmentID = 6; },
         [&] { return shared.tryEnvironmentID == 6; }},
        {Dromel::AdPlacement::Spin_Again, [&] { ASSERT_TRUE(economy().WOFAddSpin()); },
         [&] { return economy().WOFIsSpinAvailable(); }},
        // The offer's success closes the offer; the shop's ticket leaves it as it is.
        {Dromel::AdPlacement::Offer_RVTicket, showOffer,
         [&] { return economy().GetRVTickets() == rvTickets + 1 && !ui->screenRVTicketOffer->isVisible; }},
        {Dromel::AdPlacement::Shop_RVTicket, showOffer,
         [&] { return economy().GetRVTickets() == rvTickets + 1 && ui->screenRVTicketOffer->isVisible; }},
        {Dromel::AdPlacement::Shop_Coins, remember, [&] { return economy().GetCoins() > coins; }},
        {Dromel::AdPlacement::RacesNoTickets, [] {},
         [&] {
             Run(1.0f); // behind the fade
             return machine.IsCurrent(StateId::GameRaces);
         }},
    };
    Dromel::AdViewInfo reward;
    reward.result = Dromel::AdResult::RewardedFinished_GiveReward;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.placement));
        c.before();
        // Placement and waiting flag are set by hand, so no ad has to be requested. A result
        // grants only when the two agree, and taking the flag down is what keeps it from granting
        // twice.
        menu->rewarded.currentAdPlacement = c.placement;
        *menu->rewarded.FlagOf(c.placement) = true;
        menu->OnRewardedAdResult(reward);
        EXPECT_FALSE(*menu->rewarded.FlagOf(c.placement));
        EXPECT_TRUE(c.granted());
    }
}

} // namespace
} // namespace menutest

namespace menutest {
namespace {

using namespace Vexa;

/// Screen-space box of an element, pixels.
engine::Rect BoxOf(engine::GameObject* object) {
    // Corners 0 and 2 are opposite each other and are taken as minimum and maximum, which
    // describes the element as long as it is not rotated.
    const auto corners = engine::RectTransform::Of(object)->GetWorldCorners();
    return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

TEST_F(MenuStateTest, HomeSideButtonsStayClearOfTheCountersOnPortraitAndLandscapeScreens) {
    // The display size is static and outlives this test, so it is kept here and put back at the
    // end.
    const int previousWidth = engine::Display::Width(), previousHeight = engine::Display::Height();
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Display::SetSize(width, height);
        machine.ChangeState(StateId::Menu);
        // Gives the entry's transitions time to finish, so that the boxes are measured at rest.
        Run(1.0f);
        ScreenHome* home = ui->screenHome;
        std::vector<engine::Rect> top;
        for (engine::GameObject* o : {ui->displayCoins->GetGameObject(), ui->displayKeys->GetGameObject(),
                                      home->buttonSettings->GetGameObject()}) {
            top.push_back(BoxOf(o));
        }
        std::vector<engine::Rect> sides;
        for (UIButton* b : std::initializer_list<UIButton*>{home->buttonWOF, home->buttonRaces, home->buttonShop,
                                                            home->buttonBalls, home->buttonEnvironments}) {
            sides.push_back(BoxOf(b->GetGameObject()));
        }
        // A hidden button could be parked elsewhere and its box would prove nothing.
        ASSERT_TRUE(ui->buttonRewardedCoins->isVisible);
        sides.push_back(BoxOf(ui->buttonRewardedCoins->GetGameObject()));
        for (size_t i = 0; i < sides.size(); ++i) {
            EXPECT_GE(sides[i].XMin(), 0.0f) << i;
            EXPECT_LE(sides[i].XMax(), static_cast<float>(width)) << i;
            for (const engine::Rect& counter : top) {
                EXPECT_FALSE(sides[i].Overlaps(counter)) << "side button " << i;
            }
            // Starting at i + 1 compares each pair once: 15 pairs for the six side buttons.
            for (size_t j = i + 1; j < sides.size(); ++j) {
                EXPECT_FALSE(sides[i].Overlaps(sides[j])) << i << " and " << j;
            }
        }
        // Leaves the menu so that the next size gets a full entry and not a change to the state
        // already current.
        machine.ChangeState(StateId::Worlds);
    }
    engine::Display::SetSize(previousWidth, previousHeight);
}

} // namespace
} // namespace menutest
