// The UI root made from its template: OnLoaded on the frame after Init, the transition screen's fades and their
// two-frame completions, the RV-ticket spend at time scale 0, the RV-ticket display's switch, the map drag
// switching UI input, and the installed factory of the loading step.

#include "core/Services.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/ui/UIFixture.h"
#include "ui/BlackScreen.h"
#include "ui/CoinsDisplay.h"
#include "ui/Overlay.h"
#include "ui/ScrollCamera.h"
#include "ui/UI.h"
#include "ui/StarsDisplay.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStart.h"
#include "ui/UIPublicEvents.h"
#include "ui/UIStyle.h"
#include "ui/ColorUtils.h"
#include "ui/HudButtons.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenPause.h"
#include "ui/screens/career/UIRewardMultiplier.h"
#include "engine/ui/Text.h"
#include "ui/screens/career/ScreenGifts.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessWorld.h"
#include "ui/SphereSprites.h"
#include "ui/UIKit.h"
#include "ui/screens/career/ScreenRevive.h"

#include <algorithm>
#include <string>
#include <vector>
#include "ui/screens/menu/ScreenNoInternetLock.h"

using namespace engine;
using namespace Vexa;

namespace vexatest {
namespace {

// Gives each test a fresh UI root and a switch for RV tickets that the test can flip while it
// runs. Init is left to the tests, since several of them check what it does and when.
class UIRootTest : public UIFixture {
protected:
    // The base fixture goes up first and comes down last, so the root and the switch are used
    // within its lifetime.
    void SetUp() override {
        UIFixture::SetUp();
        // The hook reads the member at each call, so changing rvTicketsOn takes effect at once. It
        // is static and captures this fixture, so TearDown has to clear it before the fixture is
        // destroyed.
        UI::isRVTicketsEnabled = [this] { return rvTicketsOn; };
        root = UI::FindOrCreate();
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // root without checking it.
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override {
        UI::isRVTicketsEnabled = nullptr;
        // The time scale is global, and the ticket test leaves it at 0. Without this line scaled
        // time would stand still in the tests that follow.
        Time::SetTimeScale(1.0f);
        UIFixture::TearDown();
    }
    UI* root = nullptr;
    bool rvTicketsOn = true;
};

// Init is not called here: the references must already be in place when FindOrCreate returns.
TEST_F(UIRootTest, TemplateGivesEveryReferenceTheStatesUse) {
    EXPECT_EQ(root->GetGameObject()->GetName(), "UI");
    EXPECT_EQ(UI::FindOrCreate(), root); // found by name the second time
    EXPECT_NE(root->eventSystem, nullptr);
    EXPECT_NE(root->blackScreen, nullptr);
    EXPECT_NE(root->overlay, nullptr);
    EXPECT_NE(root->displayCoins, nullptr);
    EXPECT_NE(root->displayRVTickets, nullptr);
    // The ticket display is a CoinsDisplay like the coin counter, and this flag tells them apart.
    EXPECT_TRUE(root->displayRVTickets->isTicket);
    EXPECT_NE(root->displayKeys, nullptr);
    EXPECT_NE(root->buttonGamePause, nullptr);
    EXPECT_EQ(root->inGameSphereSlots.size(), 5u);
    EXPECT_NE(root->coinParticlesBig, nullptr);
    EXPECT_NE(root->screenNoInternetLock, nullptr);
    EXPECT_NE(root->screenFinishNormal, nullptr);
    EXPECT_NE(root->screenGifts->rewardSphere, nullptr);
    EXPECT_FALSE(root->screenPause->isVisible);
    // A screen placeholder is a working registered window.
    root->screenPause->Show(false);
    // The show is not instant, so time has to pass; the same wait after Hide lets the object reach
    // its inactive state.
    StepSeconds(0.3f);
    EXPECT_TRUE(root->screenPause->GetGameObject()->ActiveSelf());
    root->screenPause->Hide(false);
    StepSeconds(0.3f);
    EXPECT_FALSE(root->screenPause->GetGameObject()->ActiveSelf());
}

TEST_F(UIRootTest, RunHudAndCareerWindowsStartAsThePlayerShouldSeeThem) {
    root->Init();
    StepSeconds(0.1f);
    // Restart is offered by no career or menu screen.
    EXPECT_FALSE(root->buttonRestartLevel->isVisible);
    EXPECT_FALSE(root->buttonRestartLevel->GetGameObject()->ActiveInHierarchy());

    // Multiplier cells stand out from the light window body, lit or not.
    ScreenFinish* finish = root->screenFinishNormal;
    // The window has not been shown yet, so its parts are built on demand before they are read.
    finish->EnsureInit();
    ASSERT_NE(finish->rewardMultiplier, nullptr);
    const auto& cells = finish->rewardMultiplier->items;
    ASSERT_GE(cells.size(), 3u);
    // One cell is lit and the others are left as they are, so the loop below covers both looks.
    cells[1]->SetHighlighted(true);
    const Color panel = ColorUtils::FromHex(UIStyle::PANEL);
    // The weights add up to 1, so white gives 1 and black 0, and the thresholds below are shares
    // of that full range.
    const auto luminance = [](Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    for (size_t i = 0; i < cells.size(); ++i) {
        const Color text = cells[i]->label->GetColor();
        EXPECT_GT(luminance(panel) - luminance(text), 0.5f) << "cell " << i << " has dark text";
        // The luminance check ignores transparency, so dark but nearly invisible text would pass
        // it; this line rules that out.
        EXPECT_GT(text.a, 0.6f) << "cell " << i;
        const Color bg = cells[i]->bg->GetColor();
        // Blends the cell over the panel by its alpha to get the brightness the player sees. With
        // a cell of 0.2 at alpha 0.5 on a panel of 0.9 it is 0.1 + 0.45 = 0.55, which is 0.35
        // darker than the panel. A fully transparent cell would give the panel's own value and
        // fail.
        const float shownBg = luminance(bg) * bg.a + luminance(panel) * (1.0f - bg.a);
        EXPECT_GT(luminance(panel) - shownBg, 0.05f) << "cell " << i << " is tinted darker than the window";
    }

    // The pause toggles show a picture for both states: on and off differ, and neither is blank.
    root->screenPause->EnsureInit();
    for (UIButtonToggle* toggle : {root->screenPause->buttonMusic, root->screenPause->buttonSound}) {
        ASSERT_NE(toggle, nullptr);
        ASSERT_NE(toggle->spriteOn, nullptr);
        ASSERT_NE(toggle->spriteOff, nullptr);
        EXPECT_NE(toggle->spriteOn, toggle->spriteOff);
        // Both states are set explicitly, so the check does not depend on the state the toggle
        // starts in.
        toggle->SetToggle(false);
        EXPECT_EQ(toggle->image->GetSprite(), toggle->spriteOff);
        toggle->SetToggle(true);
        EXPECT_EQ(toggle->image->GetSprite(), toggle->spriteOn);
    }
    // The two buttons must also differ from each other, or the player could not tell music from
    // sound.
    EXPECT_NE(root->screenPause->buttonMusic->spriteOn, root->screenPause->buttonSound->spriteOn);
}

// OnLoaded is deferred: the count is 0 when Init returns and 1 after one frame. The three further
// frames show that it is raised once and not on every frame.
TEST_F(UIRootTest, OnLoadedComesOnTheFrameAfterInitAndTheBlackScreenClears) {
    int loaded = 0;
    root->OnLoaded.Add([&loaded] { ++loaded; });
    // Made black beforehand, so that the disabled image after Init is Init's own work and not the
    // state it started in.
    root->blackScreen->SetFaded();
    root->Init();
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(root->blackScreen->GetImage()->IsEnabled()); // cleared at once
    world->Step(1);
    EXPECT_EQ(loaded, 1);
    world->Step(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(root->interactable());
}

TEST_F(UIRootTest, TransitionScreenBlocksInputAndCompletesTwoFramesAfterItsFade) {
    root->Init();
    // Lets the deferred part of Init pass, so the blocked input below is the work of the
    // transition alone.
    world->Step(3);
    int black = 0;
    root->ShowTransitionScreen(
        0.3f, [&black] { ++black; }, false);
    EXPECT_FALSE(root->interactable());
    // Input is held back twice: the event system is off and the black image catches raycasts.
    EXPECT_FALSE(root->eventSystem->IsEnabled());
    EXPECT_TRUE(root->blackScreen->GetImage()->GetRaycastTarget());
    StepSeconds(0.3f);
    world->Step(1); // the fade's last step
    const float alpha = root->blackScreen->GetImage()->GetColor().a;
    // The screen is fully black here, but the continuation has not run yet; it follows within the
    // next two frames.
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_EQ(black, 0);
    world->Step(2);
    EXPECT_EQ(black, 1);

    int clear = 0;
    // A duration of 0 skips the fade but not the wait. The image goes off in the call itself,
    // while the continuation and the input come two frames later, so callers get the same order of
    // events as with a real fade.
    root->HideTransitionScreen(0.0f, [&clear] { ++clear; });
    EXPECT_FALSE(root->blackScreen->GetImage()->IsEnabled());
    EXPECT_FALSE(root->interactable()); // input comes back with the completion
    world->Step(1);
    EXPECT_EQ(clear, 0);
    world->Step(1);
    EXPECT_EQ(clear, 1);
    EXPECT_TRUE(root->interactable());
}

// Starting a second fade must not swallow the first one's continuation, or a caller waiting for it
// would be stuck. Both run, in the order they were asked for.
TEST_F(UIRootTest, AReplacedFadeStillCallsItsContinuation) {
    root->Init();
    world->Step(3);
    std::vector<std::string> calls;
    root->ShowTransitionScreen(
        0.3f, [&calls] { calls.push_back("in"); }, false);
    // A third of the way into the 0.3 s fade, so the screen is neither clear nor black when the
    // second fade takes over.
    StepSeconds(0.1f);
    const float reached = root->blackScreen->GetImage()->GetColor().a;
    EXPECT_GT(reached, 0.1f);
    root->HideTransitionScreen(0.5f, [&calls] { calls.push_back("out"); });
    world->Step(1);
    // One frame later the alpha must already be below the value reached. Had the fade out started
    // from full black, it would be higher and the player would see a flash.
    EXPECT_LT(root->blackScreen->GetImage()->GetColor().a, reached); // from the alpha reached
    // Covers the 0.5 s fade and the frames its completion takes.
    StepSeconds(0.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"in", "out"}));
    EXPECT_FALSE(root->blackScreen->GetImage()->IsEnabled());
    EXPECT_TRUE(root->interactable());
}

// The first argument of ConsumeRVTicket is the number of tickets left after the spend: 0 turns the
// availability flag off and 2 turns it on again. The block ends between 0.7 and 0.9 s, measured in
// unscaled time, since scaled time does not move at all here.
TEST_F(UIRootTest, RVTicketSpendBlocksInputForRealTimeAtTimeScaleZero) {
    root->Init();
    root->SetActiveDisplayRVTickets(true, 3, true);
    world->Step(3);
    // Starts as true, so the false found after the spend was written by it.
    UI::rewardedAdTicketAvailable = true;
    Time::SetTimeScale(0.0f);
    int completed = 0;
    root->ConsumeRVTicket(0, [&completed] { ++completed; });
    EXPECT_TRUE(root->overlay->IsShown());
    // The overlay is shown with alpha 0: it takes the taps without darkening the picture.
    EXPECT_FLOAT_EQ(root->overlay->GetColor().a, 0.0f);
    EXPECT_TRUE(root->IsSpendingRVTicket());

    // A button under the blocker gets no click.
    int clicks = 0;
    // Listens to the shared click event, so a click on whichever button the tap reaches would be
    // counted.
    UIPublicEvents::OnUIButtonClicked.Add([&clicks] { ++clicks; });
    // Activated so that there is a button which could take the tap.
    root->buttonStart->GetGameObject()->SetActive(true);
    Tap({540, 380});
    EXPECT_EQ(clicks, 0);

    StepSeconds(0.7f);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(root->overlay->IsShown());
    StepSeconds(0.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(root->overlay->IsShown());
    EXPECT_FALSE(UI::rewardedAdTicketAvailable);

    // Without a continuation the spend still ends and updates the flag.
    root->ConsumeRVTicket(2, nullptr);
    // The same total wait as the two steps of the first spend, with the time scale still at 0.
    StepSeconds(0.9f);
    EXPECT_FALSE(root->overlay->IsShown());
    EXPECT_TRUE(UI::rewardedAdTicketAvailable);
}

// The display changes while the spend is still running: 0.3 s is well before the block ends, and
// the value has already gone from 3 to 2.
TEST_F(UIRootTest, RVTicketSpendCountsTheDisplayDown) {
    root->Init();
    root->SetActiveDisplayRVTickets(true, 3, true);
    world->Step(2);
    root->ConsumeRVTicket(2, nullptr);
    StepSeconds(0.3f);
    EXPECT_EQ(root->displayRVTickets->currentValue, 2);
}

// With the switch off, a request to show leaves the display hidden and its value at 9, ignoring
// the 5. With it on, 5 is taken over. A value of -1 means show without changing the number, and a
// request to hide ignores the 7 that comes with it.
TEST_F(UIRootTest, RVTicketDisplayFollowsTheRemoteSwitch) {
    CoinsDisplay* tickets = root->displayRVTickets;
    tickets->SetValue(9);
    rvTicketsOn = false;
    root->SetActiveDisplayRVTickets(true, 5, false);
    EXPECT_FALSE(tickets->isVisible);
    EXPECT_EQ(tickets->currentValue, 9);
    rvTicketsOn = true;
    root->SetActiveDisplayRVTickets(true, 5, false);
    EXPECT_TRUE(tickets->isVisible);
    EXPECT_EQ(tickets->currentValue, 5);
    root->SetActiveDisplayRVTickets(true, -1, false);
    EXPECT_EQ(tickets->currentValue, 5);
    root->SetActiveDisplayRVTickets(false, 7, true);
    EXPECT_FALSE(tickets->isVisible);
    EXPECT_EQ(tickets->currentValue, 5);
}

// The drag events are static and reach the root without a direct call; input must be off for the
// whole drag, so that moving the map does not press buttons.
TEST_F(UIRootTest, MapDragSwitchesUIInputAndScaleIgnoresNonPositiveValues) {
    root->Init();
    ScrollCamera::OnDragStarted.Invoke();
    EXPECT_FALSE(root->interactable());
    ScrollCamera::OnDragFinished.Invoke();
    EXPECT_TRUE(root->interactable());

    root->SetScale(0.8f);
    EXPECT_EQ(root->displayCoins->GetTransform()->GetLocalScale(), Vector3(0.8f, 0.8f, 0.8f));
    // Neither value may touch the scale: 0 would make the displays vanish and -1 would mirror
    // them. The check reads the keys display where the first one read the coins, which shows that
    // both are scaled.
    root->SetScale(0.0f);
    root->SetScale(-1.0f);
    EXPECT_EQ(root->displayKeys->GetTransform()->GetLocalScale(), Vector3(0.8f, 0.8f, 0.8f));
}

// The installed factory hands out the root that is already in the scene. UI::From turns the
// service back into that same object, so a change made through it is seen by the loading step.
TEST_F(UIRootTest, InstalledFactoryHandsTheSceneRootToTheLoadingStep) {
    UI::InstallUIRoot();
    std::shared_ptr<IUIRoot> service = GameServices::Get().createUI();
    EXPECT_EQ(UI::From(service), root);
    root->ShowNoInternetLock(true);
    EXPECT_TRUE(root->screenNoInternetLock->isVisible);
    // The services are shared by the whole process, so the factory has to be taken out again
    // before other tests ask for a UI.
    GameServices::ResetToStandIns();
}

} // namespace

// The chests window as the template lays it out, in a portrait phone's screen and in a desktop window: the best
// prize (the ball's picture where the ball view is asked for), the keys hint, the nine chests, GET KEYS X3 and
// NO THANKS each lie inside the window and clear of one another and of the title.
TEST_F(UIRootTest, ChestsWindowKeepsItsPartsInsideTheWindowAndClearOfEachOther) {
    // A rectangle with its sides along the axes, in the coordinates of the world corners, which
    // are compared directly with the screen size below.
    struct Box {
        std::string name;
        float x0, y0, x1, y1;
    };
    // Starts from the first corner and widens over all of them, so the order of the corners does
    // not matter. The component's object must have a RectTransform.
    const auto box = [](const std::string& name, const engine::Component* c) {
        const auto corners = c->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        Box b{name, corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const engine::Vector3& p : corners) {
            b.x0 = std::min(b.x0, p.x);
            b.y0 = std::min(b.y0, p.y);
            b.x1 = std::max(b.x1, p.x);
            b.y1 = std::max(b.y1, p.y);
        }
        return b;
    };
    for (const engine::Vector2 screen : {engine::Vector2{1080, 1920}, engine::Vector2{1280, 720}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + " x " + std::to_string(static_cast<int>(screen.y)));
        // The size is set before the window is shown, so the layout measured below belongs to this
        // screen.
        vexatest::SetScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
        ScreenGifts* gifts = root->screenGifts;
        gifts->Show(true);
        gifts->SetBestRewardCollected(false);
        gifts->SetBestRewardSphere(VexaSphereModels::Cat);
        gifts->buttonReward->Show(true); // both buttons up at once, as after the no-thanks delay
        gifts->buttonContinue->Show(true);
        StepSeconds(1.0f); // the window's transition ends
        // An inactive button would not be on screen, and checking it for overlaps would say
        // nothing about what the player sees.
        ASSERT_TRUE(gifts->buttonReward->GetGameObject()->ActiveInHierarchy());
        ASSERT_TRUE(gifts->buttonContinue->GetGameObject()->ActiveInHierarchy());
        EXPECT_TRUE(gifts->rewardSphereImage->GetGameObject()->ActiveInHierarchy()) << "no best prize shown";
        EXPECT_EQ(gifts->rewardSphereImage->GetSprite(), SphereSprites::GetSprite(VexaSphereModels::Cat));
        EXPECT_FALSE(gifts->rewardCoins->GetGameObject()->ActiveInHierarchy());
        const Box window = box("window", gifts);
        // The order matters: the best prize has to stay at index 1, where it is read again below.
        std::vector<Box> parts{box("title", gifts->title), box("best prize", gifts->rewardSphere),
                               box("keys hint", gifts->description), box("GET KEYS X3", gifts->buttonReward),
                               box("NO THANKS", gifts->buttonContinue)};
        for (size_t i = 0; i < gifts->gifts.size(); ++i) {
            parts.push_back(box("chest " + std::to_string(i), gifts->gifts[i]));
        }
        const engine::Vector3 point = root->GetScreenPointForGiftsBestReward();
        const Box prize = parts[1];
        // The point is the middle of the prize, within one unit: a box from 400 to 680 has its
        // centre at 540.
        EXPECT_NEAR(point.x, (prize.x0 + prize.x1) * 0.5f, 1.0f);
        EXPECT_NEAR(point.y, (prize.y0 + prize.y1) * 0.5f, 1.0f);
        for (size_t i = 0; i < parts.size(); ++i) {
            const Box& a = parts[i];
            EXPECT_TRUE(a.x0 >= window.x0 && a.y0 >= window.y0 && a.x1 <= window.x1 && a.y1 <= window.y1)
                << a.name << " reaches out of the window";
            EXPECT_TRUE(window.y0 >= 0.0f && window.y1 <= screen.y) << "the window reaches off the screen";
            // Starting after i compares each pair once and never a part with itself; 14 parts make
            // 14 * 13 / 2 = 91 pairs.
            for (size_t j = i + 1; j < parts.size(); ++j) {
                const Box& b = parts[j];
                // Two boxes are apart if one ends before the other begins on at least one axis.
                // Touching edges count as apart: 0 to 100 and 100 to 200 pass.
                const bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
                EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
            }
        }
        // Hidden at once, so the next screen size starts with a closed window again.
        gifts->Hide(true);
    }
}

// The revive button is round and its draining ring runs just inside its rim, not across its edge.
TEST_F(UIRootTest, ReviveRingLiesInsideTheRoundButton) {
    ScreenRevive* revive = root->screenRevive;
    // The window is never shown in this test, so its parts have to be built before they are
    // measured.
    revive->EnsureInit();
    const auto* face = revive->buttonRevive->GetGameObject()->GetComponent<engine::Image>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetSprite(), UIKit::SpriteAt(UIStyle::SPRITE_ROUND)) << "the face is not round";
    const auto size = [](const engine::Component* c) {
        return c->GetGameObject()->GetComponent<engine::RectTransform>()->GetSizeDelta();
    };
    const engine::Vector2 button = size(revive->buttonRevive);
    const engine::Vector2 ring = size(revive->buttonReviveFill);
    EXPECT_EQ(button.x, button.y);
    EXPECT_EQ(ring.x, ring.y);
    // Together with the next check this leaves a narrow band: on a button 200 wide the ring must
    // be wider than 170 and narrower than 200.
    EXPECT_LT(ring.x, button.x) << "the ring reaches past the button's rim";
    EXPECT_GT(ring.x, 0.85f * button.x) << "the ring is not along the rim";
    // No offset from the anchor, so the gap between ring and rim is not shifted to one side.
    EXPECT_EQ(revive->buttonReviveFill->GetGameObject()->GetComponent<engine::RectTransform>()->GetAnchoredPosition(),
              engine::Vector2(0.0f, 0.0f));
}

} // namespace vexatest
