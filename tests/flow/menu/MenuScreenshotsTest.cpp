// The menu drawn with software OpenGL at a phone's portrait size over the real game: the home screen, the worlds
// and balls screens reached through the home buttons, and every menu window opened over the home screen. Pictures
// menu-<name>.png go to the folder in VEXA_MENU_SCREENSHOTS (the test's temporary folder when unset). Each picture must
// be written and each window must be up when it is taken.

#include "tests/flow/career/CareerGame.h"
#include "tests/flow/career/OffscreenShots.h"

#include "core/VexaSphere.h"
#include "flow/GameModesManager.h"
#include "flow/collection/StateBallsCollection.h"
#include "flow/collection/StateWorlds.h"
#include "ui/CoinsDisplay.h"
#include "ui/SphereSprites.h"
#include "ui/UIWindow.h"
#include "ui/screens/menu/ScreenCollections.h"
#include "ui/screens/menu/ScreenHome.h"
#include "ui/screens/menu/ScreenEnvironmentTry.h"
#include "ui/screens/menu/ScreenGarageHelp.h"
#include "ui/screens/menu/ScreenNoInternet.h"
#include "ui/screens/menu/ScreenNoInternetLock.h"
#include "ui/screens/menu/ScreenNoTickets.h"
#include "ui/screens/menu/ScreenOEConsent.h"
#include "ui/screens/menu/ScreenOEReward.h"
#include "ui/screens/menu/ScreenRVTicketOffer.h"
#include "ui/screens/menu/ScreenRaceLevelOffer.h"
#include "ui/screens/menu/ScreenRateUs.h"
#include "ui/screens/menu/ScreenSettings.h"
#include "ui/screens/menu/ScreenShop.h"
#include "ui/screens/menu/ScreenStartRaces.h"
#include "ui/screens/menu/ScreenPickGame.h"
#include "ui/screens/menu/ScreenTimedChest.h"
#include "ui/screens/menu/ScreenWOF.h"

#include <functional>
#include <string>
#include <vector>

namespace Vexa {
namespace {

class MenuScreenshots : public careertest::WithOffscreenShots<careertest::CareerGame> {
protected:
    /// Draws the next frame into menu-<name>.png; true once written.
    bool Shoot(const std::string& name) {
        return WithOffscreenShots::Shoot("VEXA_MENU_SCREENSHOTS", "menu-" + name + ".png");
    }
};

TEST_F(MenuScreenshots, HomeCollectionsAndWindows) {
    StepSeconds(2.0f); // the pop-up chain has nothing to offer a new player; the home screen settles
    EXPECT_TRUE(Shoot("home"));

    ScreenHome* home = Root().screenHome;
    ASSERT_NE(home, nullptr);
    Click(home->buttonEnvironments);
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::Worlds); }, 2.0f));
    StepSeconds(1.0f);
    EXPECT_TRUE(Shoot("worlds"));
    Click(Root().screenWorlds->buttonExit);
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 2.0f));
    Click(home->buttonBalls);
    ASSERT_TRUE(StepUntil([&] { return !Machine().IsCurrent(StateId::Menu); }, 2.0f));
    StepSeconds(1.0f);
    EXPECT_TRUE(Shoot("balls"));
    Click(Root().screenBallsProgression->buttonExit);
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 2.0f));
    StepSeconds(1.0f);

    UI& ui = Root();
    struct Shot {
        const char* name;
        UIWindow* window;
        std::function<void()> prepare;
    };
    const std::vector<std::string> names = {"Mira", "Tobbe", "Kanon", "Ilsa", "Vexer", "Pim", "Rollo", "Sunny"};
    const auto& models = SphereSprites::spheresSpritesProgression();
    const std::vector<VexaSphereModels> spheres(models.begin() + 3, models.begin() + 3 + names.size());
    const std::vector<Shot> shots = {
        {"shop", ui.screenShop, [&] { ui.screenShop->SetUseTicketCoinsDetails(250); }},
        {"settings", ui.screenSettings, [&] { ui.screenSettings->SetPlayerName("Player 4821"); }},
        {"wheel", ui.screenWOF, nullptr},
        {"races", ui.screenStartRaces,
         [&] {
             ui.screenStartRaces->SetDetails(names, spheres);
             ui.screenStartRaces->SetTickets(true, 3, 0, 1);
         }},
        {"no-tickets", ui.screenNoTickets, [&] { ui.screenNoTickets->ticketsDisplay->SetValue(3, 10); }},
        {"rate-us", ui.screenRateUs, [&] { ui.screenRateUs->OnButtonStar(4); }},
        {"world-try", ui.screenEnvironmentTry, [&] { ui.screenEnvironmentTry->SetEnvironment(2); }},
        {"ticket-offer", ui.screenRVTicketOffer, nullptr},
        {"race-level-offer", ui.screenRaceLevelOffer, nullptr},
        {"garage-help", ui.screenGarageHelp, [&] { ui.screenGarageHelp->ShowScreen(0); }},
        {"timed-chest", ui.screenTimedChest, [&] { ui.screenTimedChest->SetDetails(0.0f, 120); }},
        {"pick-game", ui.screenPickGame,
         [&] {
             ui.screenPickGame->DealCards({GameMode::Race, GameMode::SuperBonus});
         }},
        {"offline-consent", ui.screenOEConsent, nullptr},
        {"offline-reward", ui.screenOEReward, [&] { ui.screenOEReward->SetDetails(1250); }},
        {"no-internet", ui.screenNoInternet, nullptr},
        {"no-internet-lock", ui.screenNoInternetLock, nullptr},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        ASSERT_NE(shot.window, nullptr);
        shot.window->Show(false);
        if (shot.prepare) {
            shot.prepare();
        }
        // Show transitions and delayed buttons come in; the races lobby searches for up to 3 s first.
        StepSeconds(shot.window == ui.screenStartRaces ? 4.5f : 2.5f);
        EXPECT_TRUE(shot.window->isVisible);
        EXPECT_TRUE(Shoot(shot.name));
        shot.window->Hide(true);
        StepSeconds(0.3f);
    }
}

} // namespace
} // namespace Vexa
