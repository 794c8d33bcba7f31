// The home screen's decorations: the worlds button's progress ring between two portal levels, the counters'
// places by the RV-ticket switch, and the races button's lock drawn on the UI root.

#include "core/Economy.h"
#include "core/UserInventory.h"
#include "flow/menu/MenuHome.h"
#include "tests/flow/menu/MenuFixture.h"
#include "ui/UI.h"
#include "ui/HudButtons.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/ScreenHome.h"

#include "engine/scene/GameObject.h"

namespace menutest {
namespace {

using namespace Vexa;

TEST(MenuHomeRingTest, TheRingFillsOneEighthPerLevelAndStartsEmptyAfterAPortalLevel) {
    struct Case {
        int level;
        float fill, from, seconds;
    };
    const Case cases[] = {
        {1, 0.0f, -0.125f, 1.0f}, // the truncated remainder of level 1 is negative and not above the fill
        {2, 0.125f, 0.0f, 1.125f},  {8, 0.875f, 0.75f, 1.875f},
        {9, 0.0f, 0.0f, 1.0f}, // a portal level: from 0.875 would run backwards
        {10, 0.125f, 0.0f, 1.125f}, {17, 0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        const MenuHome::RingFill ring = MenuHome::EnvironmentsProgress(c.level);
        EXPECT_FLOAT_EQ(ring.fill, c.fill) << "level " << c.level;
        EXPECT_FLOAT_EQ(ring.from, c.from) << "level " << c.level;
        EXPECT_FLOAT_EQ(ring.seconds, c.seconds) << "level " << c.level;
        EXPECT_FLOAT_EQ(ring.delay, 0.666f);
    }
}

TEST(MenuHomeRingTest, TheTicketDisplayPushesTheCountersDown) {
    EXPECT_EQ(MenuHome::LayoutFor(true).levelsGroup, engine::Vector2(0, -290));
    EXPECT_EQ(MenuHome::LayoutFor(true).rewardedCoinsButton, engine::Vector2(42, -210));
    EXPECT_EQ(MenuHome::LayoutFor(false).levelsGroup, engine::Vector2(0, -227));
    EXPECT_EQ(MenuHome::LayoutFor(false).rewardedCoinsButton, engine::Vector2(42, -160));
}

class MenuHomeTest : public MenuFixture {};

TEST_F(MenuHomeTest, TheRacesButtonOpensAtLevelFifteen) {
    MenuHome home(shared);
    ScreenHome* screen = ui->screenHome;
    screen->EnsureInit(); // the screen builds its buttons when it first wakes
    ASSERT_NE(screen->buttonRaces, nullptr);
    ASSERT_NE(screen->buttonRacesLock, nullptr);
    for (const int level : {14, 15}) {
        economy().userInventory->SetLastUnlockedLevel(level);
        home.ShowHomeSideButtons(false);
        EXPECT_EQ(screen->buttonRaces->interactable(), level >= 15) << level;
        EXPECT_EQ(screen->buttonRacesLock->ActiveSelf(), level < 15) << level;
        EXPECT_TRUE(screen->buttonRaces->isVisible) << "shown locked too";
    }
}

TEST_F(MenuHomeTest, AnRVTicketIsCountedAndLightsTheTicketButtons) {
    MenuHome home(shared);
    rvTicketsOn = true;
    UI::rewardedAdTicketAvailable = false;
    home.AddRVTicket();
    EXPECT_EQ(economy().GetRVTickets(), 1);
    EXPECT_TRUE(UI::rewardedAdTicketAvailable);
    ASSERT_TRUE(economy().ConsumeRVTicket());
    home.RefreshRewardedTicketFlag();
    EXPECT_FALSE(UI::rewardedAdTicketAvailable);
}

} // namespace
} // namespace menutest
