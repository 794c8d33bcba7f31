// The menu as a player goes through it: every home button and the window or screen it opens, every mode the
// wheel, the races lobby and pick-a-game can start (each either plays or sends the player back with nothing
// taken), a window close followed by a new launch on the same data folder that keeps everything, and the links
// the game is opened with.

#include "tests/e2e/MenuDriver.h"

#include "core/Economy.h"
#include "flow/GameModesManager.h"
#include "sdk/AdMediation.h"
#include "ui/HudButtons.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/ScreenCollections.h"
#include "ui/screens/menu/ScreenHome.h"
#include "ui/screens/menu/ScreenNoTickets.h"
#include "ui/screens/menu/ScreenSettings.h"
#include "ui/screens/menu/ScreenShop.h"
#include "ui/screens/menu/ScreenStartRaces.h"
#include "ui/screens/menu/ScreenWOF.h"

#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "sdk/DeepLinks.h"
#include "services/DeepLinkingHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace e2e {
namespace {

using Vexa::GameMode;

class MenuPath : public MenuDriver {
protected:
    Vexa::ScreenHome& Home() const { return *Root().screenHome; }

    Vexa::SoundController* Sound() const {
        engine::GameObject* object = engine::GameObject::Find("SoundController");
        return object != nullptr ? object->GetComponent<Vexa::SoundController>() : nullptr;
    }
};

TEST_F(MenuPath, EveryHomeButtonOpensItsWindowOrScreenAndLeavingItTakesNothing) {
    SeedRecord([](Vexa::UserInventory& record) { record.lastUnlockedLevel = 15; }); // the races lobby is open
    Launch();
    Vexa::UI& ui = Root();
    const Wallet before = Held();
    const struct {
        const char* name;
        std::function<Vexa::UIButton*()> open;
        std::function<bool()> isOpen;
        std::function<Vexa::UIButton*()> close;
    } windows[] = {
        {"settings", [&] { return Home().buttonSettings; }, [&] { return ui.screenSettings->isVisible; },
         [&] { return ui.screenSettings->buttonContinue; }},
        {"shop", [&] { return Home().buttonShop; }, [&] { return ui.screenShop->isVisible; },
         [&] { return ui.screenShop->buttonExit; }},
        {"races lobby", [&] { return static_cast<Vexa::UIButton*>(Home().buttonRaces); },
         [&] { return ui.screenStartRaces->isVisible; }, [&] { return ui.screenStartRaces->buttonBack; }},
        {"wheel", [&] { return static_cast<Vexa::UIButton*>(Home().buttonWOF); },
         [&] { return ui.screenWOF->isVisible; }, [&] { return ui.screenWOF->buttonExit; }},
        {"worlds", [&] { return Home().buttonEnvironments; }, [&] { return InState("StateWorlds"); },
         [&] { return ui.screenWorlds->buttonExit; }},
        {"balls", [&] { return Home().buttonBalls; }, [&] { return InState("StateBallsProgression"); },
         [&] { return ui.screenBallsProgression->buttonExit; }},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        ASSERT_TRUE(ClickWhenReachable(window.open()));
        EXPECT_TRUE(Until(window.isOpen, 2.0f)) << "the button opened nothing";
        ASSERT_TRUE(ClickWhenReachable(window.close()));
        EXPECT_TRUE(Until([&] { return InState("StateMenu") && !window.isOpen(); }, 3.0f)) << "still open";
        Frames(30);
        EXPECT_EQ(Held(), before);
    }
}

TEST_F(MenuPath, EveryWheelOutcomePaysOrPlaysItsModeOrFreesTheWheel) {
    const struct {
        int spinsBefore; // the next spin is entry spinsBefore + 1 of the wheel's fixed sequence
        const char* modeState;
    } outcomes[] = {
        {1, "StateGameRL"},  // epic race level
        {2, "StateGameSL"},  // a career level
        {3, "StateGameSBL"}, // super bonus level
        {6, "StateGameCL"},  // challenge level
    };
    for (const auto& outcome : outcomes) {
        SCOPED_TRACE(outcome.modeState);
        SeedRecord(
            [&](Vexa::UserInventory& record) { record.wofSpins = record.wofSpinsCompleted = outcome.spinsBefore; });
        Launch();
        OpenWheelAndSpin();
        ASSERT_TRUE(Reachable(Root().screenWOF->buttonPlay)) << "no play button after the spin";
        const Wallet before = Held();
        ASSERT_TRUE(Click(Root().screenWOF->buttonPlay));
        ExpectPlaysOrRefusesFreely(outcome.modeState, before);
        if (InState("StateMenu")) {
            // Its outcome is dropped, so the wheel spins again without a payment.
            EXPECT_TRUE(Shared().economy->WOFIsSpinAvailable()) << "a mode that did not start held the wheel";
        }
        Quit();
    }
}

TEST_F(MenuPath, TheFirstSpinPaysItsCoinsAndTheyOutliveAWindowClose) {
    Launch();
    const int coins = Held().coins;
    OpenWheelAndSpin();
    EXPECT_TRUE(Until([&] { return Held().coins == coins + 1000; }, 3.0f)) << "the coins outcome paid nothing";
    EXPECT_TRUE(Shared().economy->WOFIsSpinAvailable());
    Quit();
    Launch();
    EXPECT_EQ(Held().coins, coins + 1000);
}

TEST_F(MenuPath, ARaceFromTheLobbyCostsOnlyWhenTheRaceStarts) {
    const struct {
        const char* payment;
        int tickets;
        int rvTickets;
    } payments[] = {{"ten race tickets", 10, 0}, {"an RV ticket", 0, 1}, {"a video", 0, 0}};
    for (const auto& payment : payments) {
        SCOPED_TRACE(payment.payment);
        SeedRecord([&](Vexa::UserInventory& record) {
            record.lastUnlockedLevel = 15;
            record.tickets = payment.tickets;
            record.rvTickets = payment.rvTickets;
        });
        QuickVideos();
        Launch();
        Vexa::UI& ui = Root();
        const Wallet before = Held();
        ASSERT_TRUE(ClickWhenReachable(Home().buttonRaces));
        // The lobby "searches" for opponents 1-3 s, then shows its buttons 1.3 s later.
        ASSERT_TRUE(ClickWhenReachable(ui.screenStartRaces->buttonRace, 5.0f));
        // Without tickets the lobby offers a race for an RV ticket or a video, as long as the races can start.
        if (payment.tickets < 10 && Until([&] { return ui.screenNoTickets->isVisible; }, 1.0f)) {
            ASSERT_TRUE(ClickWhenReachable(ui.screenNoTickets->buttonRace));
            UntilReal([&] { return sdk::AdMediation::IsShowing() || !InState("StateMenu"); }, 2.0);
            UntilReal([] { return !sdk::AdMediation::IsShowing(); }, 5.0);
        }
        const int videosBefore = sdk::AdMediation::ShowCount("RacesNoTickets");
        ExpectPlaysOrRefusesFreely("StateGameRaces", before);
        if (InState("StateMenu")) {
            EXPECT_EQ(sdk::AdMediation::ShowCount("RacesNoTickets"), videosBefore);
            EXPECT_EQ(videosBefore, 0) << "a video was taken for a race that did not start";
        }
        Quit();
    }
}

TEST_F(MenuPath, EveryModePickAGameDealsPlaysOrSendsThePlayerOnWithNothingTaken) {
    const struct {
        int offersSeen; // picks the offer of the fixed table the fifth level's finish deals
        int card;       // 1 or 2
        GameMode mode;
        const char* modeState;
    } picks[] = {
        {0, 1, GameMode::Race, "StateGameRL"},           {0, 2, GameMode::Challenge, "StateGameCL"},
        {1, 2, GameMode::SuperBonus, "StateGameSBL"},    {2, 2, GameMode::BananaFrenzy, "StateGameBanana"},
        {3, 2, GameMode::PortalRun, "StateGamePortals"}, {4, 2, GameMode::Football, "StateGamePVP"},
    };
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.modeState);
        SeedRecord([](Vexa::UserInventory& record) {
            record.lastUnlockedLevel = 5; // its finish deals pick-a-game
            record.rvTickets = 1;         // the super bonus level's price
        });
        Vexa::UIButton* select = PlayToPickAGame(pick.offersSeen, pick.card, pick.mode);
        ASSERT_NE(select, nullptr);
        const Wallet before = Held();
        ASSERT_TRUE(ClickWhenReachable(select));
        ExpectPlaysOrRefusesFreely(pick.modeState, before);
        Quit();
    }
}

TEST_F(MenuPath, AWindowCloseKeepsCoinsLevelSwitchesAndWorld) {
    constexpr int SECOND_WORLD = 2;
    SeedRecord([&](Vexa::UserInventory& record) { record.environments.push_back(SECOND_WORLD); });
    Launch();
    Vexa::UI& ui = Root();
    // A level played, the sounds and music switched off, another world chosen.
    Play();
    SteerToTheFinish();
    ASSERT_TRUE(ContinueFromTheFinish());
    const int level = Shared().economy->GetLastUnlockedLevel();
    ASSERT_EQ(level, 2);
    ASSERT_TRUE(ClickWhenReachable(Home().buttonSettings));
    ASSERT_TRUE(ClickWhenReachable(ui.screenSettings->buttonMusic));
    ASSERT_TRUE(ClickWhenReachable(ui.screenSettings->buttonSound));
    ASSERT_TRUE(ClickWhenReachable(ui.screenSettings->buttonContinue));
    ASSERT_EQ(Sound()->GetMusicVolume(), 0.0f);
    ASSERT_EQ(Sound()->GetSoundVolume(), 0.0f);
    ASSERT_TRUE(Until([&] { return Reachable(Home().buttonEnvironments); }, 3.0f));
    ASSERT_TRUE(Click(Home().buttonEnvironments));
    for (int step = 0; step < 12 && !Reachable(ui.screenWorlds->buttonSelect); ++step) {
        ASSERT_TRUE(ClickWhenReachable(ui.screenWorlds->buttonNext));
        Frames(40);
    }
    ASSERT_TRUE(ClickWhenReachable(ui.screenWorlds->buttonSelect)) << "the owned second world cannot be chosen";
    ASSERT_TRUE(Until([&] { return InState("StateMenu"); }, 5.0f)) << "the world's select led to " << State();
    ASSERT_EQ(Shared().economy->GetSelectedEnvironment(), SECOND_WORLD);
    Frames(30);
    const Wallet held = Held();

    Quit();
    Launch();
    EXPECT_EQ(Held(), held);
    EXPECT_EQ(Shared().economy->GetLastUnlockedLevel(), level);
    EXPECT_EQ(Sound()->GetMusicVolume(), 0.0f);
    EXPECT_EQ(Sound()->GetSoundVolume(), 0.0f);
    EXPECT_EQ(Shared().economy->GetSelectedEnvironment(), SECOND_WORLD);
}

TEST_F(MenuPath, AWindowCloseAfterAWheelLevelEndsCleanlyAndTheNextLaunchHasTheMenu) {
    SeedRecord([](Vexa::UserInventory& record) { record.wofSpins = record.wofSpinsCompleted = 2; }); // a level
    Launch();
    OpenWheelAndSpin();
    ASSERT_TRUE(Click(Root().screenWOF->buttonPlay));
    ASSERT_TRUE(Until([&] { return InState("StateGameSL"); }, 4.0f)) << "the wheel's level led to " << State();
    SteerUntil([] { return false; }, 3.0f);
    Quit();
    Launch();
    EXPECT_TRUE(InState("StateMenu"));
}

TEST_F(MenuPath, AnEarthdayLinkGivesTheEarthBallFreeAndTheMenuBallRollsWithItAnyOtherLinkIsForgotten) {
    constexpr Vexa::VexaSphereModels EARTH = Vexa::VexaSphereModels::Earth;
    const auto menuBallView = [&]() -> Vexa::VisualSphereView* {
        Vexa::VisualSphereGameController* controller = Ball()->GetVisualSphereGameController();
        return controller != nullptr ? controller->view.Get() : nullptr;
    };
    struct Case {
        const char* url;
        bool givesEarth;
    };
    // The start link outlives a launch in this process: every way out of the test forgets it.
    struct ForgetStartLink {
        ~ForgetStartLink() { sdk::DeepLinks::Reset(); }
    } forget;
    int previousCoins = -1;
    // The race link first: on this data folder nothing has given the Earth ball yet.
    for (const Case c : {Case{"vexa://open?epicrace", false}, Case{"vexa://open?earthday", true}}) {
        SCOPED_TRACE(c.url);
        Launch([&](Vexa::LaunchOptions& options) { options.openUrl = c.url; });
        Vexa::Economy& economy = *Shared().economy;
        ASSERT_NE(Vexa::DeepLinkingHandler::instance(), nullptr);
        EXPECT_FALSE(Vexa::DeepLinkingHandler::instance()->isDeepLinkActivated) << "the menu left the link pending";
        EXPECT_EQ(economy.HasSphere(EARTH), c.givesEarth);
        EXPECT_EQ(economy.GetSelectedSphere() == EARTH, c.givesEarth);
        Frames(10);
        Vexa::VisualSphereView* view = menuBallView();
        ASSERT_NE(view, nullptr) << "the menu ball has no view";
        EXPECT_EQ(view->GetSphereModel() == EARTH, c.givesEarth) << Vexa::ToString(view->GetSphereModel());
        EXPECT_TRUE(view->GetGameObject()->ActiveInHierarchy());
        auto* pool = dynamic_cast<Vexa::SphereManager*>(Shared().sphereManager.get());
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->currentView.Get(), view);
        EXPECT_LT(engine::Vector3::Distance(view->GetTransform()->GetPosition(), Ball()->GetVexaTarget()->position),
                  0.5f)
            << "the view does not follow the ball";
        Quit();
        std::unique_ptr<Vexa::UserInventory> stored = StoredRecord();
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->HasSphere(static_cast<int>(EARTH)), c.givesEarth);
        EXPECT_EQ(stored->GetSelectedSphere() == static_cast<int>(EARTH), c.givesEarth);
        if (previousCoins >= 0) {
            EXPECT_EQ(stored->GetCoins(), previousCoins) << "the Earth ball is free";
        }
        previousCoins = stored->GetCoins();
        sdk::DeepLinks::Reset();
    }
}

// The ball screens' preview turns slowly from a pose that shows the ball's front to the camera: the ball shown at
// entry, after NEXT and after UNLOCK (the same ball, still turning from its start) looks at the player.
TEST_F(MenuPath, TheBallScreenShowsEachBallWithItsFrontTowardThePlayer) {
    SeedRecord([](Vexa::UserInventory& record) { record.AddCoins(1000); });
    Launch();
    auto* pool = dynamic_cast<Vexa::SphereManager*>(Shared().sphereManager.get());
    ASSERT_NE(pool, nullptr);
    // Degrees between the shown ball's front and the way to the camera, seen from above.
    auto frontOffCamera = [&] {
        const Vexa::VisualSphereView* view = pool->currentView.Get();
        const engine::Camera* camera = engine::Camera::Main();
        if (view == nullptr || camera == nullptr) {
            return 180.0f;
        }
        const engine::Vector3 front = view->GetTransform()->Forward();
        const engine::Vector3 toCamera = camera->GetTransform()->GetPosition() - view->GetTransform()->GetPosition();
        const float a = std::atan2(front.x, front.z), b = std::atan2(toCamera.x, toCamera.z);
        return std::abs(std::remainder(a - b, 2.0f * 3.14159265f)) * 57.29578f;
    };
    ASSERT_TRUE(ClickWhenReachable(Home().buttonBalls));
    ASSERT_TRUE(Until([&] { return InState("StateBallsProgression"); }, 2.0f));
    Vexa::ScreenBallsCollection* screen = Root().screenBallsProgression;
    Seconds(1.0f); // the camera settles on the ball screen's view
    EXPECT_LT(frontOffCamera(), 35.0f) << "the selected ball at entry";
    ASSERT_TRUE(ClickWhenReachable(screen->buttonNext));
    Seconds(0.5f);
    EXPECT_LT(frontOffCamera(), 25.0f) << "the next ball";
    ASSERT_TRUE(ClickWhenReachable(screen->buttonUnlock));
    ASSERT_TRUE(Until([&] { return Shared().economy->HasSphere(pool->currentView->GetSphereModel()); }, 1.0f));
    Seconds(0.5f);
    EXPECT_LT(frontOffCamera(), 45.0f) << "the unlocked ball, still on the turn it began with";
}

} // namespace
} // namespace e2e
