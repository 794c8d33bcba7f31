// The worlds, ball collection and garage screens: browsing, unlocking through the economy, selecting, trying,
// leaving into the menu, and what the menu keeps afterwards.

#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "flow/collection/StateBallsCollection.h"
#include "flow/collection/StateGarage.h"
#include "flow/StateMenu.h"
#include "flow/collection/StateWorlds.h"
#include "services/GameAnalyticsController.h"
#include "tests/flow/menu/MenuFixture.h"
#include "tests/support/StubModeState.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/ScreenCollections.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/scene/GameObject.h"

namespace menutest {
namespace {

using namespace Vexa;

// Drives the real menu, worlds, ball collection and garage states through one state machine, with
// a stub standing in for a game mode. Tests act on a state either by clicking a button of its
// screen or by calling its handler directly, then read the result from the economy, the shared
// data and the current state. Time moves only when a test calls Run, so anything that happens
// before the next Run happened at once.
class CollectionsTest : public MenuFixture {
protected:
    // The base fixture goes first, because the states are built from the shared data it provides.
    // Each state is kept twice: the machine gets the owning pointer, the fixture a raw one for
    // reaching its handlers and fields.
    void SetUp() override {
        MenuFixture::SetUp();
        auto menuState = std::make_shared<StateMenu>(machine, shared);
        menu = menuState.get();
        machine.AddState(StateId::Menu, menuState);
        machine.AddState(StateId::GameRaces, std::make_shared<vexatest::StubModeState>(machine, shared));
        auto worldsState = std::make_shared<StateWorlds>(machine, shared);
        worlds = worldsState.get();
        machine.AddState(StateId::Worlds, worldsState);
        auto ballsState = std::make_shared<StateBallsProgression>(machine, shared);
        balls = ballsState.get();
        machine.AddState(StateId::BallsProgression, ballsState);
        auto garageState = std::make_shared<StateGarage>(machine, shared);
        garage = garageState.get();
        machine.AddState(StateId::Garage, garageState);
        // The menu is entered by leaving another state, not as the machine's first one. Every test
        // therefore starts in the menu.
        machine.ChangeState(StateId::GameRaces);
        machine.ChangeState(StateId::Menu);
    }
    // The machine is a member and outlives this call, so the current state is exited while the
    // base fixture's objects still exist. The null check covers a SetUp that stopped before any
    // state was entered.
    void TearDown() override {
        if (machine.CurrentState() != nullptr) {
            machine.CurrentState()->Exit();
        }
        MenuFixture::TearDown();
    }
    // Empties the balance before adding, so the result is exact whatever was held: with 300 coins,
    // SetCoins(7) spends 300 and adds 7. It changes the economy only; tests refresh the open
    // screen themselves before reading its buttons.
    void SetCoins(int coins) {
        economy().SpendCoins(economy().GetCoins());
        economy().AddCoins(coins);
    }
    // A missing button counts as not shown, so an expectation that a button is hidden also passes
    // when the pointer is null.
    static bool Shown(UIButton* button) { return button != nullptr && button->isVisible; }
    static bool Interactable(UIButton* button) { return button != nullptr && button->interactable(); }
    // Invokes the click handler without looking at whether the button is visible or interactable,
    // which is why tests check those separately. The null assertion leaves this helper only; the
    // test itself goes on.
    static void Click(UIButton* button) {
        ASSERT_NE(button, nullptr);
        button->button->onClick.Invoke();
    }

    StateMachine machine;
    // These point into states owned by the machine and are valid only as long as it holds them.
    StateMenu* menu = nullptr;
    StateWorlds* worlds = nullptr;
    StateBallsProgression* balls = nullptr;
    StateGarage* garage = nullptr;
};

TEST_F(CollectionsTest, WorldsOpenOnATriedWorldAndSelectKeepsItTried) {
    // The selected world (2) and the tried one (5) differ on purpose, so the checks can tell which
    // of them the screen opened on and which one Select left alone.
    economy().AquireEnvironment(2, 0);
    ASSERT_TRUE(economy().SelectEnvironment(2, false));
    shared.tryEnvironmentID = 5;
    machine.ChangeState(StateId::Worlds);
    ScreenWorlds* screen = ui->screenWorlds;
    EXPECT_TRUE(screen->isVisible);
    EXPECT_EQ(worlds->currentSelectedWorld, 5);
    EXPECT_TRUE(Shown(screen->buttonSelect));
    EXPECT_FALSE(Shown(screen->buttonUnlock));
    Click(screen->buttonSelect);
    EXPECT_TRUE(machine.IsCurrent(StateId::Menu)) << "the tried world is shown: the menu follows at once";
    EXPECT_EQ(shared.tryEnvironmentID, 5);
    EXPECT_EQ(economy().GetSelectedEnvironment(), 2);
    EXPECT_TRUE(menu->IsBackFromCollectionScreen());
    EXPECT_EQ(menu->lastPopup, "");
}

TEST_F(CollectionsTest, WorldsUnlockThroughTheEconomyWithoutSelecting) {
    machine.ChangeState(StateId::Worlds);
    ScreenWorlds* screen = ui->screenWorlds;
    // Worlds are browsed by position, and GetEnvironmentID turns a position into the id that
    // prices and ownership use. The two need not be equal.
    const int first = economy().GetEnvironmentID(0);
    ASSERT_EQ(worlds->currentSelectedWorld, first);
    Click(screen->buttonNext);
    const int world = worlds->currentSelectedWorld;
    ASSERT_EQ(world, economy().GetEnvironmentID(1));
    const int price = economy().GetEnvironmentPrice(world);

    SetCoins(price - 1);
    worlds->UpdateCurrentWorldDetails();
    EXPECT_TRUE(Shown(screen->buttonUnlock));
    EXPECT_FALSE(Interactable(screen->buttonUnlock)) << "too few coins";
    EXPECT_TRUE(Shown(screen->buttonTry));
    // Calls the handler directly, past the disabled button: the unlock itself must refuse when one
    // coin is missing, leaving both ownership and balance as they were.
    worlds->OnUnlock();
    EXPECT_FALSE(economy().HasEnvironment(world));
    EXPECT_EQ(economy().GetCoins(), price - 1);

    // The 7 spare coins show that exactly the price is taken, not the whole balance.
    SetCoins(price + 7);
    worlds->UpdateCurrentWorldDetails();
    EXPECT_TRUE(Interactable(screen->buttonUnlock));
    Click(screen->buttonUnlock);
    EXPECT_TRUE(economy().HasEnvironment(world));
    EXPECT_EQ(economy().GetCoins(), 7);
    EXPECT_EQ(economy().GetSelectedEnvironment(), first) << "unlocking does not select";
    EXPECT_TRUE(Shown(screen->buttonSelect));
    EXPECT_FALSE(Shown(screen->buttonTry));

    // Browsing back over the ring: previous from the first world is the last.
    Click(screen->buttonPrev);
    // The first step back went from position 1 to 0; this one crosses the start of the ring.
    Click(screen->buttonPrev);
    EXPECT_EQ(worlds->currentSelectedWorld,
              economy().GetEnvironmentID(static_cast<int>(EconomySettings::environments.size()) - 1));
}

TEST_F(CollectionsTest, WorldsExitAwayFromTheSelectionChangesStateOnceAfterTheDelay) {
    machine.ChangeState(StateId::Worlds);
    worlds->OnNext();
    worlds->OnExit();
    // The second exit arrives while the first is still waiting for its delay and must not disturb
    // it.
    worlds->OnExit();
    EXPECT_TRUE(machine.IsCurrent(StateId::Worlds));
    Run(0.3f);
    EXPECT_TRUE(machine.IsCurrent(StateId::Menu));
    EXPECT_TRUE(menu->IsBackFromCollectionScreen());
}

TEST_F(CollectionsTest, WorldTryGrantsOnlyForTheShownWorld) {
    GiveRVTickets(1);
    machine.ChangeState(StateId::Worlds);
    worlds->OnNext();
    const int tried = worlds->currentSelectedWorld;
    Click(ui->screenWorlds->buttonTry);
    Run(2.5f); // the ticket animation, then the try and the exit
    EXPECT_TRUE(machine.IsCurrent(StateId::Menu));
    // A try only records the world in the shared data; ownership stays unchanged.
    EXPECT_EQ(shared.tryEnvironmentID, tried);
    EXPECT_FALSE(economy().HasEnvironment(tried));

    // Without a ticket the video decides; browsing on clears the wait, so a late success grants nothing.
    machine.ChangeState(StateId::Worlds);
    EXPECT_EQ(worlds->currentSelectedWorld, tried);
    // Moves off the world already tried, so a grant that came through by mistake would change
    // tryEnvironmentID and be noticed below.
    worlds->OnNext();
    worlds->OnTry();
    // Without this check the test could pass with no try pending at all. The next OnNext has to
    // cancel a wait that really began, and the 4 seconds after it leave time for the late answer.
    ASSERT_TRUE(worlds->waitingForTry);
    worlds->OnNext();
    Run(4.0f);
    EXPECT_TRUE(machine.IsCurrent(StateId::Worlds));
    EXPECT_EQ(shared.tryEnvironmentID, tried);
}

TEST_F(CollectionsTest, BallUnlockButtonsFollowPriceDiscountAndCoins) {
    // The million-coin ball is not for sale: a badge and no discount.
    machine.ChangeState(StateId::BallsProgression);
    balls->BallsCollectionItem_OnSelect(economy().GetSphereModel(34));
    ASSERT_EQ(economy().GetSpherePrice(balls->currentSelectedSphere), 1000000);
    // One coin below the price, where an ordinary ball would show the discount offer instead of a
    // disabled unlock button.
    SetCoins(999999);
    balls->UpdateCurrentSphereDetails();
    EXPECT_TRUE(ui->screenBallsProgression->badgeMillion->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Shown(ui->screenBallsProgression->buttonUnlock));
    EXPECT_FALSE(Interactable(ui->screenBallsProgression->buttonUnlock));
    balls->OnExit();
    Run(0.3f);

    // A first-tier ball: its discount is half the price (1250 and 625).
    const VexaSphereModels ball = economy().GetSphereModel(6);
    const int price = economy().GetSpherePrice(ball);
    const int discount = economy().GetSpherePriceMaxDiscount(ball);
    ASSERT_EQ(discount, price / 2);
    machine.ChangeState(StateId::BallsProgression);
    ASSERT_FALSE(ui->screenBallsProgression->badgeMillion->GetGameObject()->ActiveSelf());
    ScreenBallsCollection* screen = ui->screenBallsProgression;
    EXPECT_TRUE(screen->isVisible);
    balls->BallsCollectionItem_OnSelect(ball);
    ASSERT_EQ(balls->currentSelectedSphere, ball);
    struct Case {
        int coins;
        bool unlock, interactable, offer;
    };
    // With a price of 1250 and a discount of 625 the rows hold 624, 625, 1249 and 1250 coins: both
    // edges of the offer's range and the value just outside each. Below it the plain unlock is
    // shown but disabled, inside it the offer replaces it, and at the full price the plain unlock
    // works.
    const Case cases[] = {{price - discount - 1, true, false, false},
                          {price - discount, false, false, true},
                          {price - 1, false, false, true},
                          {price, true, true, false}};
    for (const Case& c : cases) {
        SetCoins(c.coins);
        balls->UpdateCurrentSphereDetails();
        EXPECT_EQ(Shown(screen->buttonUnlock), c.unlock) << c.coins;
        EXPECT_EQ(Shown(screen->buttonUnlockOffer), c.offer) << c.coins;
        // In the offer rows the plain button is hidden and their interactable value is only a
        // filler, so it is not compared.
        if (c.unlock) {
            EXPECT_EQ(Interactable(screen->buttonUnlock), c.interactable) << c.coins;
        }
    }

    // The discounted unlock for a ticket takes all the coins held.
    SetCoins(price - 100);
    // With 1150 of 1250 coins held, the balance must end at 0, not at the 525 that paying the
    // lowest price of 625 would leave.
    GiveRVTickets(1);
    balls->UpdateCurrentSphereDetails();
    Click(screen->buttonUnlockOffer);
    Run(2.0f);
    EXPECT_TRUE(economy().HasSphere(ball));
    EXPECT_EQ(economy().GetCoins(), 0);
    EXPECT_TRUE(Shown(screen->buttonSelect));
    EXPECT_TRUE(SharedData::GetHasSeenGarageHelp());
    EXPECT_TRUE(SharedData::GetHasSeenGarageHelp10());
    EXPECT_TRUE(SharedData::GetHasSeenGarageHelp20());
}

TEST_F(CollectionsTest, TheDiscountedUnlockBuysTheOfferedBallWhenTheScreenIsLeftBeforeTheReward) {
    machine.ChangeState(StateId::BallsProgression);
    const VexaSphereModels ball = economy().GetSphereModel(6);
    balls->BallsCollectionItem_OnSelect(ball);
    // 100 coins short lies within the discount, so the offer button is the one on show.
    SetCoins(economy().GetSpherePrice(ball) - 100);
    GiveRVTickets(1);
    balls->UpdateCurrentSphereDetails();
    Click(ui->screenBallsProgression->buttonUnlockOffer);
    // Must come after the click and before Run: the ticket is then already committed while its
    // reward is still pending, and the purchase has to finish with the screen gone.
    GameAnalyticsController::OnRemoteConfigsUpdated.Invoke(); // sends the screen back before the ticket pays
    Run(2.0f);
    EXPECT_TRUE(machine.IsCurrent(StateId::Menu));
    EXPECT_TRUE(economy().HasSphere(ball)) << "the spent ticket bought the ball it was spent on";
    EXPECT_EQ(economy().GetCoins(), 0);
    EXPECT_EQ(economy().GetRVTickets(), 0);
}

TEST_F(CollectionsTest, BallsBuySelectAndTheMenuKnowsTheBallScreen) {
    machine.ChangeState(StateId::BallsProgression);
    ScreenBallsCollection* screen = ui->screenBallsProgression;
    const VexaSphereModels first = economy().GetSelectedSphere();
    Click(screen->buttonNext);
    const VexaSphereModels next = balls->currentSelectedSphere;
    ASSERT_NE(next, first);
    SetCoins(economy().GetSpherePrice(next));
    balls->UpdateCurrentSphereDetails();
    Click(screen->buttonUnlock);
    ASSERT_TRUE(economy().HasSphere(next));
    EXPECT_EQ(economy().GetCoins(), 0);
    EXPECT_EQ(economy().GetSelectedSphere(), first) << "unlocking does not select";
    Click(screen->buttonSelect);
    EXPECT_EQ(economy().GetSelectedSphere(), next);
    EXPECT_TRUE(machine.IsCurrent(StateId::Menu)) << "the shown ball is the selected one: at once";
    EXPECT_TRUE(menu->visitedGarage);
    EXPECT_EQ(economy().GetCurrentUserSphere().model, next) << "the next run rolls the selected ball";

    // Browsing away and leaving slides the selection back and changes once, 0.2 s later.
    machine.ChangeState(StateId::BallsProgression);
    EXPECT_EQ(balls->currentSelectedSphere, next);
    // Moves the shown ball off the selected one, which makes the exit take the delayed path
    // instead of leaving at once.
    balls->OnPrev();
    balls->OnExit();
    balls->OnExit();
    EXPECT_EQ(balls->currentSelectedSphere, next);
    EXPECT_TRUE(machine.IsCurrent(StateId::BallsProgression));
    Run(0.3f);
    EXPECT_TRUE(machine.IsCurrent(StateId::Menu));
}

TEST_F(CollectionsTest, GarageWrapsByPositionAndOffersNoSelectOnTheSelectedBall) {
    machine.ChangeState(StateId::Garage);
    ScreenGarage* screen = ui->screenGarage;
    ASSERT_EQ(garage->currentSelectedSphereIndex, 0);
    EXPECT_FALSE(Shown(screen->buttonSelect));
    EXPECT_FALSE(Shown(screen->buttonUnlock));
    const int last = economy().GetSphereModelsCount() - 1;
    Click(screen->buttonPrev);
    EXPECT_EQ(garage->currentSelectedSphereIndex, last);
    // Which of the two buttons appears depends on whether the last ball is owned, so either is
    // accepted.
    EXPECT_TRUE(Shown(screen->buttonUnlock) || Shown(screen->buttonSelect)) << "another ball offers an action";
    Click(screen->buttonNext);
    EXPECT_EQ(garage->currentSelectedSphereIndex, 0);
    // The wrap forward has returned to the selected ball at index 0, so the exit needs no delay
    // and no Run before the check.
    Click(screen->buttonExit);
    EXPECT_TRUE(machine.IsCurrent(StateId::Menu));
    EXPECT_TRUE(menu->IsBackFromBallScreen());
}

} // namespace
} // namespace menutest
