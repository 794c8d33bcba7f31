// The default layouts of the menu's smaller windows, where behaviour depends on what they build: the lobby's
// rows and its show sequence, the buttons that reach the owners' actions (close buttons included), the rating
// stars, and windows whose template brings its own content.

#include "tests/flow/menu/MenuFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/CoinsDisplay.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenFinishModes.h"
#include "ui/screens/career/ScreenGifts.h"
#include "ui/screens/menu/ScreenPickGame.h"
#include "ui/screens/menu/ScreenEnvironmentTry.h"
#include "ui/screens/menu/ScreenNoInternet.h"
#include "ui/screens/menu/ScreenNoInternetLock.h"
#include "ui/screens/menu/ScreenNoTickets.h"
#include "ui/screens/menu/ScreenOEConsent.h"
#include "ui/screens/menu/ScreenOEReward.h"
#include "ui/screens/menu/ScreenRVTicketOffer.h"
#include "ui/screens/menu/ScreenRaceLevelOffer.h"
#include "ui/screens/menu/ScreenRateUs.h"
#include "ui/screens/menu/ScreenShop.h"
#include "ui/screens/menu/ScreenStartRaces.h"

#include <functional>
#include <string>
#include <vector>

namespace menutest {
namespace {

using namespace Vexa;

// Shows the menu's windows with the layouts they build themselves and works them through their
// buttons' click events, as a player would. Owners are replaced by small callbacks that record
// what reached them. Several windows create their layout when shown and drop it when hidden, so
// button pointers are read only after Show, and scene counts are compared before and after. Show
// and Hide take a flag: the tests pass true where the result is needed at once, and false followed
// by Run where the transition should play.
class MenuWindowsTest : public MenuFixture {
protected:
    static void Click(UIButton* button) {
        // A failed assertion here leaves only this helper, not the calling test, but it spares the
        // click a null pointer.
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->button, nullptr);
        button->button->onClick.Invoke();
    }
    // Horizontal anchored position, the coordinate on which the lobby's rows slide and its race
    // label makes room for the price.
    static float X(engine::Component* c) {
        return engine::RectTransform::Of(c->GetGameObject())->GetAnchoredPosition().x;
    }
};

TEST_F(MenuWindowsTest, LobbySearchesThenSlidesEightOpponentsInAndShowsItsButtons) {
    ScreenStartRaces* lobby = ui->screenStartRaces;
    lobby->Show(false);
    ASSERT_EQ(lobby->oppsNames.size(), 8u);
    ASSERT_EQ(lobby->oppsBalls.size(), 8u);
    ASSERT_EQ(lobby->oppsNamesLabels.size(), 8u);
    EXPECT_EQ(lobby->closeButton, nullptr); // back is the way out: the owner has to hear of it
    const std::vector<std::string> names = {"A", "B", "C", "D", "E", "F", "G", "H"};
    // Names and balls are matched to rows by index, so both lists hold eight entries, one for each
    // row.
    lobby->SetDetails(names, std::vector<VexaSphereModels>(8, VexaSphereModels::Earth));
    lobby->SetTickets(true, 3, 0, 10);
    EXPECT_EQ(lobby->oppsNamesLabels[7]->GetText(), "H");
    // No picture table in this world: the rows keep the ball they were built with.
    EXPECT_NE(lobby->oppsBalls[0]->GetSprite(), nullptr);
    EXPECT_EQ(lobby->buttonRaceTickets->text->GetText(), "10");
    // With tickets in use the label stands 55 to the left, beside the price; without them, further
    // down, it returns to the centre at 0.
    EXPECT_EQ(X(lobby->buttonRaceLabel), -55.0f);

    EXPECT_TRUE(lobby->containerLoading->ActiveSelf());
    EXPECT_FALSE(lobby->containerContent->ActiveSelf());
    // Before the search ends the rows wait off to the sides, names at -1000 and balls at 1000, and
    // slide in from opposite directions.
    EXPECT_EQ(X(lobby->oppsNames[3]), -1000.0f);
    EXPECT_EQ(X(lobby->oppsBalls[3]), 1000.0f);
    // The longest case adds up to 4.3 s, so 4.5 s is enough whatever time the search takes.
    Run(4.5f); // at most 3 s of searching, then 1.3 s until the buttons
    EXPECT_FALSE(lobby->containerLoading->ActiveSelf());
    EXPECT_TRUE(lobby->containerContent->ActiveSelf());
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(X(lobby->oppsNames[i]), lobby->oppsNamesX) << i;
        EXPECT_FLOAT_EQ(X(lobby->oppsBalls[i]), lobby->oppsBallsX) << i;
    }
    EXPECT_TRUE(lobby->buttonRace->isVisible);
    EXPECT_TRUE(lobby->buttonBack->GetGameObject()->ActiveInHierarchy());

    // The same window is switched over without being shown again, so SetTickets has to undo its
    // earlier layout and not just leave it.
    lobby->SetTickets(false, 0, 0, 0);
    EXPECT_FALSE(lobby->ticketsDisplayTitle->GetGameObject()->ActiveSelf());
    EXPECT_EQ(X(lobby->buttonRaceLabel), 0.0f);
    lobby->Hide(true);
}

TEST_F(MenuWindowsTest, EveryBuiltButtonReachesItsOwnersAction) {
    std::string done;
    // The returned closure outlives this call, so it copies the text pointer, while the string it
    // writes to is the test's own and is held by reference.
    const auto mark = [&done](const char* what) { return [&done, what] { done = what; }; };
    ui->screenShop->SetActions(mark("shop exit"), mark("shop ad"), mark("shop ticket"));
    ui->screenStartRaces->SetActions(mark("race"), mark("lobby back"));
    ui->screenNoTickets->SetActions(mark("race anyway"), mark("no-tickets back"));
    ui->screenEnvironmentTry->SetActions(mark("world exit"), mark("world try"));
    ui->screenRVTicketOffer->SetActions(mark("offer exit"), mark("offer claim"));
    ui->screenRaceLevelOffer->SetActions(mark("level claim"), mark("level continue"));
    ui->screenOEConsent->SetActions(mark("consent"));
    ui->screenOEReward->SetActions(mark("double"), mark("take"));
    ui->screenNoInternet->SetActions(mark("offline"));
    struct Case {
        UIWindow* window;
        // A function and not a pointer, because the button may not exist until its window is
        // shown; it is called only after Show below.
        std::function<UIButton*()> button;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {ui->screenShop, [&] { return ui->screenShop->closeButton; }, "shop exit"},
        {ui->screenShop, [&] { return ui->screenShop->buttonRewardedAdTicket; }, "shop ad"},
        {ui->screenShop, [&] { return ui->screenShop->buttonUseTicket; }, "shop ticket"},
        {ui->screenStartRaces, [&] { return ui->screenStartRaces->buttonRace; }, "race"},
        {ui->screenStartRaces, [&] { return ui->screenStartRaces->buttonBack; }, "lobby back"},
        {ui->screenNoTickets, [&] { return ui->screenNoTickets->buttonRace; }, "race anyway"},
        {ui->screenNoTickets, [&] { return ui->screenNoTickets->buttonBack; }, "no-tickets back"},
        {ui->screenEnvironmentTry, [&] { return ui->screenEnvironmentTry->buttonExit; }, "world exit"},
        {ui->screenEnvironmentTry, [&] { return ui->screenEnvironmentTry->buttonTry; }, "world try"},
        {ui->screenRVTicketOffer, [&] { return ui->screenRVTicketOffer->buttonExit; }, "offer exit"},
        {ui->screenRVTicketOffer, [&] { return ui->screenRVTicketOffer->buttonClaim; }, "offer claim"},
        {ui->screenRaceLevelOffer, [&] { return ui->screenRaceLevelOffer->buttonClaim; }, "level claim"},
        {ui->screenRaceLevelOffer, [&] { return ui->screenRaceLevelOffer->buttonContinue; }, "level continue"},
        {ui->screenOEConsent, [&] { return ui->screenOEConsent->buttonContinue; }, "consent"},
        {ui->screenOEReward, [&] { return ui->screenOEReward->buttonClaim; }, "double"},
        {ui->screenOEReward, [&] { return ui->screenOEReward->buttonContinue; }, "take"},
        {ui->screenNoInternet, [&] { return ui->screenNoInternet->buttonContinue; }, "offline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        c.window->Show(true);
        // Cleared first, so that a button which reaches nobody leaves an empty text and not the
        // previous case's.
        done.clear();
        Click(c.button());
        EXPECT_EQ(done, c.expected);
        c.window->Hide(true);
    }
    // A close button that only closed the window would skip the owner: these windows have none.
    for (UIWindow* w :
         std::vector<UIWindow*>{ui->screenStartRaces, ui->screenNoTickets, ui->screenEnvironmentTry,
                                ui->screenRVTicketOffer, ui->screenRaceLevelOffer, ui->screenNoInternet}) {
        EXPECT_EQ(w->closeButton, nullptr) << w->GetGameObject()->GetName();
    }
    EXPECT_NE(ui->screenShop->scrollRect, nullptr);
    // The content has to be the scroll rect's own, or entries placed in it would not scroll.
    EXPECT_EQ(ui->screenShop->scrollRect->GetContent(), ui->screenShop->scrollRectContent);
}

TEST_F(MenuWindowsTest, RatingStarsLightUpToTheTappedOneAndClosingReportsThem) {
    ScreenRateUs* rate = ui->screenRateUs;
    int reported = -1;
    rate->Show(true);
    rate->SetActions([&reported](int stars) { reported = stars; });
    ASSERT_EQ(rate->buttonStars.size(), 5u);
    // No star has been tapped yet, so there is no rating to submit.
    EXPECT_FALSE(rate->buttonSubmit->interactable());
    // Star index 2 stands for a rating of 3 and index 0 for 1. Tapping the higher one first shows
    // that a later tap can lower the rating and put stars out again.
    Click(rate->buttonStars[2]);
    Click(rate->buttonStars[0]);
    EXPECT_EQ(rate->ratedStars, 1);
    EXPECT_TRUE(rate->buttonSubmit->interactable());
    EXPECT_EQ(rate->buttonStars[0]->image->GetSprite(), rate->buttonStars[0]->spriteOn);
    EXPECT_EQ(rate->buttonStars[1]->image->GetSprite(), rate->buttonStars[1]->spriteOff);
    // If the two sprites were the same, the two checks above could not tell a lit star from an
    // unlit one.
    EXPECT_NE(rate->buttonStars[0]->spriteOn, rate->buttonStars[0]->spriteOff);
    Click(rate->closeButton); // the template's close button is the window's close
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(rate->isVisible);
}

// Rating is asked now and then: each showing builds the stars anew, and a closed window leaves the scene as it
// was before its first showing.
TEST_F(MenuWindowsTest, RatingWindowShownAndClosedTwiceLeavesTheSceneAsBefore) {
    const engine::Scene* scene = engine::Scene::Current();
    // Lets whatever the fixture started settle before the baseline is counted.
    Run(0.5f);
    const int objects = scene->ObjectCount();
    const int running = scene->RunningComponentCount();
    ScreenRateUs* rate = ui->screenRateUs;
    for (int showing = 1; showing <= 2; ++showing) {
        int reported = -1;
        rate->Show(false);
        rate->SetActions([&reported](int stars) { reported = stars; });
        Run(0.5f);
        ASSERT_EQ(rate->buttonStars.size(), 5u) << "showing " << showing;
        // Index 3 is the fourth star, so 4 is what submitting has to report.
        Click(rate->buttonStars[3]);
        Click(rate->buttonSubmit);
        EXPECT_EQ(reported, 4) << "showing " << showing;
        // The window leaves with a transition, so its objects are counted only after time for that
        // has passed.
        Run(0.5f);
        EXPECT_FALSE(rate->isVisible);
        EXPECT_EQ(scene->ObjectCount(), objects) << "showing " << showing;
        EXPECT_EQ(scene->RunningComponentCount(), running) << "showing " << showing;
    }
}

// The windows a session shows now and then hold their layout only while up: shown and shut twice, each leaves the
// scene as it was, and the second showing has its layout again (the first showing is what a fault would keep).
TEST_F(MenuWindowsTest, OccasionalWindowsShutTwiceLeaveTheSceneAsBefore) {
    const engine::Scene* scene = engine::Scene::Current();
    Run(0.5f);
    struct Case {
        UIWindow* window;
        // Looks at one member that the layout fills in. It has to be unset again once the window
        // is shut, as a pointer left behind would refer to a destroyed object.
        std::function<bool()> hasLayout;
    };
    const std::vector<Case> cases = {
        {ui->screenRVTicketOffer, [&] { return ui->screenRVTicketOffer->buttonClaim != nullptr; }},
        {ui->screenEnvironmentTry, [&] { return ui->screenEnvironmentTry->preview != nullptr; }},
        {ui->screenOEConsent, [&] { return ui->screenOEConsent->buttonContinue != nullptr; }},
        {ui->screenPickGame, [&] { return ui->screenPickGame->card1 != nullptr; }},
        {ui->screenGifts, [&] { return ui->screenGifts->gifts.size() == 9u; }},
        {ui->screenFinishNormal, [&] { return ui->screenFinishNormal->buttonClaim != nullptr; }},
        {ui->screenFinishBonus, [&] { return ui->screenFinishBonus->rewardMultiplier != nullptr; }},
        {ui->screenFinishRaceLevel, [&] { return ui->screenFinishRaceLevel->raceLabel != nullptr; }},
        {ui->screenFinishPortalRunLevel, [&] { return ui->screenFinishPortalRunLevel->rewardChest != nullptr; }},
        {ui->screenFinishBananaLevel, [&] { return ui->screenFinishBananaLevel->bananaLabel != nullptr; }},
    };
    for (const Case& c : cases) {
        const std::string name = c.window->GetGameObject()->GetName();
        // Counted anew for each window, so that a difference is reported under the name of the
        // window that caused it.
        const int objects = scene->ObjectCount();
        const int running = scene->RunningComponentCount();
        for (int showing = 1; showing <= 2; ++showing) {
            c.window->Show(false);
            Run(0.5f);
            EXPECT_TRUE(c.hasLayout()) << name << ", showing " << showing;
            // Proves that the showing did add objects; without it, a window that built nothing
            // would pass the equality below.
            EXPECT_GT(scene->ObjectCount(), objects) << name;
            c.window->Hide(false);
            // Covers the closing transition and the removal of the layout after it.
            Run(0.5f);
            EXPECT_FALSE(c.hasLayout()) << name;
            EXPECT_EQ(scene->ObjectCount(), objects) << name << ", showing " << showing;
            EXPECT_EQ(scene->RunningComponentCount(), running) << name << ", showing " << showing;
        }
    }
}

TEST_F(MenuWindowsTest, WindowWithAuthoredContentGetsNoSecondLayout) {
    engine::GameObject* go = world->CreateObject("AuthoredNoInternet");
    go->SetActive(false); // as a template copy: the fields are set before the window wakes
    go->AddComponent<engine::RectTransform>();
    engine::GameObject* authored = world->CreateObject("Continue");
    authored->GetTransform()->SetParent(go->GetTransform(), false);
    authored->AddComponent<engine::RectTransform>();
    authored->AddComponent<engine::Image>();
    authored->AddComponent<engine::Button>();
    auto* button = authored->AddComponent<UIButton>();
    auto* window = go->AddComponent<ScreenNoInternet>();
    window->buttonContinue = button;
    // Called by hand, because the object is inactive and would not wake by itself. The button
    // field is already set, so the window has to take the authored content as its layout.
    window->EnsureInit();
    // The one child is the authored button; a default layout would have added more.
    EXPECT_EQ(go->GetTransform()->ChildCount(), 1);

    engine::GameObject* lockObject = world->CreateObject("AuthoredLock");
    lockObject->AddComponent<engine::RectTransform>();
    engine::GameObject* message = world->CreateObject("Message");
    message->GetTransform()->SetParent(lockObject->GetTransform(), false);
    // Here no field is assigned: the child present under the window is enough to hold back the
    // default message.
    lockObject->AddComponent<ScreenNoInternetLock>()->EnsureInit();
    EXPECT_EQ(lockObject->GetTransform()->ChildCount(), 1);

    // The template's empty lock window does get its message.
    ui->screenNoInternetLock->EnsureInit();
    EXPECT_NE(ui->screenNoInternetLock->GetTransform()->Find("Message"), nullptr);
}

} // namespace
} // namespace menutest
