// The window stack: registration at the start of the animated show, the underlay placed just behind the top
// window with its colour, out-of-order closing, clicks outside, and click handling of the button element.

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/UIFixture.h"
#include "ui/Overlay.h"
#include "ui/ScrollCamera.h"
#include "ui/UIButton.h"
#include "ui/UIPublicEvents.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowManager.h"

#include <vector>

using namespace engine;
using namespace Vexa;

namespace vexatest {
namespace {

// Exercises the window manager through real windows on a canvas, with taps standing in for the
// player. The fixture records the public open, close and click events in order, so a test can
// compare them with the manager's list of open windows. A window joins that list when its show
// begins and leaves it at the call that hides it, while the public events and transitions take
// further frames. Tests therefore step the world between an action and the checks that depend on
// it. The map camera serves as a probe: it must be locked while a window is open and free again
// after the last one closes.
class UIWindowTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas();
        manager = MakeWindowManager(canvas);
        map = world->CreateObject("Map")->AddComponent<ScrollCamera>();
        map->interactable = true;
        // The manager switches this camera's interactable flag, so it has to be linked before a
        // window opens.
        manager->mapScrollCamera = map;
        UIPublicEvents::OnUIWindowOpen.Add([this](WindowType t) { opened.push_back(t); });
        UIPublicEvents::OnUIWindowClose.Add([this](WindowType t) { closed.push_back(t); });
        UIPublicEvents::OnUIButtonClicked.Add([this] { ++clicks; });
        // One frame lets the new objects start before a test uses them.
        world->Step(1);
    }
    Overlay* Underlay() const { return manager->underlay; }
    /// The underlay's sibling index relative to the window's: -1 when directly behind it.
    int UnderlayOffset(UIWindow* w) const {
        // The difference means something only while both are children of the same parent, as
        // sibling indices count from 0 within each parent.
        return Underlay()->GetTransform()->GetSiblingIndex() - w->GetTransform()->GetSiblingIndex();
    }

    GameObject* canvas = nullptr;
    UIWindowManager* manager = nullptr;
    ScrollCamera* map = nullptr;
    std::vector<WindowType> opened, closed;
    int clicks = 0;
};

TEST_F(UIWindowTest, UnderlayFollowsTheTopOfTheStackWithItsColour) {
    UIWindow* first = MakeWindow(canvas, "First", WindowType::Dialog, true, false);
    UIWindow* second = MakeWindow(canvas, "Second", WindowType::Screen, false, false);

    first->Show(false);
    // Show(false) only asks for an animated show. Two frames later the window is on the list and
    // the underlay and camera have followed.
    EXPECT_TRUE(manager->OpenedWindows().empty()); // registered when the show begins, not at the call
    world->Step(2);
    ASSERT_EQ(manager->OpenedWindows(), (std::vector<UIWindow*>{first}));
    EXPECT_TRUE(Underlay()->IsShown());
    EXPECT_EQ(UnderlayOffset(first), -1);
    EXPECT_FLOAT_EQ(Underlay()->GetColor().a, 0.2f); // a dialog with a close button
    EXPECT_FALSE(map->interactable);
    EXPECT_EQ(opened, (std::vector<WindowType>{WindowType::Dialog}));

    second->Show(false);
    // The second window is a screen, so the underlay moves up behind it and darkens from 0.2 to
    // 0.618. There is one underlay for the whole stack.
    world->Step(2);
    EXPECT_EQ(UnderlayOffset(second), -1);
    EXPECT_FLOAT_EQ(Underlay()->GetColor().a, 0.618f);

    second->CloseWindow();
    // The list and the underlay change at the call, so the player can use the window below at
    // once. The close event is checked two frames later.
    EXPECT_EQ(manager->OpenedWindows(), (std::vector<UIWindow*>{first})); // popped at the call
    EXPECT_EQ(UnderlayOffset(first), -1);
    EXPECT_FLOAT_EQ(Underlay()->GetColor().a, 0.2f);
    world->Step(2);
    EXPECT_EQ(closed, (std::vector<WindowType>{WindowType::Screen}));

    // With the list empty the underlay goes and the camera is released straight away, without
    // waiting for the window's own hide transition.
    first->CloseWindow();
    EXPECT_FALSE(Underlay()->IsShown());
    EXPECT_TRUE(map->interactable);
    StepSeconds(0.2f);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
}

TEST_F(UIWindowTest, ClosingOutOfOrderLogsAndNeverLeavesTheUnderlayBehind) {
    UIWindow* lower = MakeWindow(canvas, "Lower", WindowType::Dialog, false, false);
    UIWindow* upper = MakeWindow(canvas, "Upper", WindowType::Dialog, false, false);
    lower->Show(true);
    upper->Show(true);
    // Starts capturing just before the call, so the message found comes from hiding the lower
    // window and not from opening the two.
    LogCapture log;
    lower->Hide(false);
    EXPECT_TRUE(log.Contains("Something went wrong, check your code!"));
    // The lower window is taken out of the middle of the list. Popping the top instead would
    // remove the upper one and leave the underlay behind a window that is gone.
    EXPECT_EQ(manager->OpenedWindows(), (std::vector<UIWindow*>{upper}));
    EXPECT_EQ(UnderlayOffset(upper), -1);
    upper->Hide(false);
    EXPECT_FALSE(Underlay()->IsShown());
    EXPECT_TRUE(map->interactable);
}

TEST_F(UIWindowTest, UnderlayAlphaByKind) {
    struct Case {
        WindowType type;
        bool closeButton;
        bool clickOutside;
        float alpha;
    };
    const Case cases[] = {
        {WindowType::Screen, true, false, 0.618f},
        {WindowType::Dialog, true, true, 0.2f},
        {WindowType::Bubble, false, true, 0.0f},
        {WindowType::Info, false, false, 0.3f},
    };
    int n = 0;
    // The colour depends on the window's kind and buttons alone, so no window has to be shown. The
    // red check keeps the underlay black at every alpha.
    for (const Case& c : cases) {
        UIWindow* w = MakeWindow(canvas, "W" + std::to_string(n++), c.type, c.closeButton, c.clickOutside);
        EXPECT_FLOAT_EQ(UIWindowManager::GetUnderlayColor(*w).a, c.alpha);
        EXPECT_FLOAT_EQ(UIWindowManager::GetUnderlayColor(*w).r, 0.0f);
    }
}

TEST_F(UIWindowTest, InstantShowAndHideRegisterWithoutWindowEvents) {
    UIWindow* w = MakeWindow(canvas, "W", WindowType::Info, false, false);
    int shown = 0;
    w->OnWindowShown.Add([&shown] { ++shown; });
    // An instant show registers within the call and raises the window's own OnWindowShown.
    w->Show(true);
    EXPECT_EQ(manager->OpenedWindows().size(), 1u);
    EXPECT_EQ(shown, 1);
    w->Hide(true);
    EXPECT_TRUE(manager->OpenedWindows().empty());
    // Three frames give a delayed public event time to arrive, so the empty lists mean that none
    // was raised.
    world->Step(3);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(closed.empty());

    // Without a transition an animated show registers nothing; it is shown at once.
    UIWindow* plain = MakeWindow(canvas, "Plain", WindowType::Info, false, false, true);
    plain->Show(false);
    EXPECT_TRUE(plain->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(manager->OpenedWindows().empty());
}

TEST_F(UIWindowTest, ClickOutsideClosesOnlyWindowsThatAskForIt) {
    UIWindow* bubble = MakeWindow(canvas, "Bubble", WindowType::Bubble, false, true);
    int closes = 0;
    bubble->OnWindowClose.Add([&closes] { ++closes; });
    bubble->Show(true);
    // The window spans 240 to 840 across and 660 to 1260 up, so (100, 100) lands on the underlay.
    Tap({100, 100}); // outside the 600x600 window in the middle
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(bubble->isVisible);
    EXPECT_FALSE(Underlay()->IsShown());

    UIWindow* dialog = MakeWindow(canvas, "Dialog", WindowType::Dialog, false, false);
    int dialogCloses = 0;
    dialog->OnWindowClose.Add([&dialogCloses] { ++dialogCloses; });
    dialog->Show(true);
    // The same tap on the underlay, but this dialog was made without closing on outside clicks, so
    // it stays open and raises nothing.
    Tap({100, 100});
    EXPECT_EQ(dialogCloses, 0);
    EXPECT_TRUE(dialog->isVisible);
    Tap({540, 960}); // on the window itself: the underlay behind it gets nothing
    EXPECT_TRUE(dialog->isVisible);
}

TEST_F(UIWindowTest, CloseButtonClosesAndClicksAreCountedOnce) {
    UIWindow* w = MakeWindow(canvas, "W", WindowType::Dialog, true, false);
    int closes = 0;
    w->OnWindowClose.Add([&closes] { ++closes; });
    w->Show(true);
    // The window's lower-left corner is at (240, 660), so the button at 560, 560 inside it is
    // tapped at (800, 1220).
    Tap({540 - 300 + 560, 960 - 300 + 560}); // the close button, in the window's lower-left frame
    EXPECT_EQ(closes, 1);
    // One tap must count as one click, even though it both presses the button and closes the
    // window.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(w->isVisible);
}

TEST_F(UIWindowTest, ButtonListenersDisabledButtonsAndPressFeedback) {
    UIButton* button = MakeButton(canvas, "Button", {200, 200}, {120, 80});
    GameObject* face = MakeRect(button->GetGameObject(), "Face", {60, 40}, {120, 80});
    button->moveVertical = true;
    button->moveTarget = RectTransform::Of(face);
    button->moveTarget->SetAnchoredPosition({0.0f, 5.0f});

    struct Handler {
        int calls = 0;
        void OnClick() { ++calls; }
    } handler;
    button->AddListener(&handler, &Handler::OnClick);
    // Adding the same object and method again must not add a second call, so a screen may register
    // its handlers each time it opens.
    button->AddListener(&handler, &Handler::OnClick); // registered once
    Tap({200, 200});
    EXPECT_EQ(handler.calls, 1);
    EXPECT_EQ(clicks, 1);

    // Removes the handler added above but not the button's own click report, which is why clicks
    // still rises to 2 while the handler stays at 1.
    button->RemoveAllListeners();
    Tap({200, 200});
    EXPECT_EQ(handler.calls, 1);
    EXPECT_EQ(clicks, 2); // the permanent action came back, once

    button->SetInteractable(false);
    Tap({200, 200});
    EXPECT_EQ(clicks, 2);
    PointerEventData press;
    // Sent straight to the button instead of through a tap, so the face can be checked between
    // press and release.
    button->OnPointerDown(press); // not interactable: the face stays lifted
    EXPECT_EQ(button->moveTarget->GetAnchoredPosition(), Vector2(0.0f, 5.0f));
    button->SetInteractable(true);
    button->OnPointerDown(press);
    // Pressing drops the face from 5 to 0 and releasing lifts it to 5 again, the position it had
    // before the press.
    EXPECT_EQ(button->moveTarget->GetAnchoredPosition(), Vector2(0.0f, 0.0f));
    button->OnPointerUp(press);
    EXPECT_EQ(button->moveTarget->GetAnchoredPosition(), Vector2(0.0f, 5.0f));
}

} // namespace
} // namespace vexatest

namespace vexatest {
namespace {

/// A window that builds its content when first initialised, as the menu's windows do.
class BuildingWindow : public UIWindow {
public:
    void Init() override {
        // The first Init creates an object, and a scene that is being torn down is the wrong
        // moment for that. This makes the window sensitive to a late first use.
        engine::GameObject::Create("Content", GetTransform());
        UIWindow::Init();
    }
};

/// Hides the window when it is destroyed, as a state's exit does when the game shuts down.
class HidesOnDestroy : public engine::Behaviour {
public:
    UIWindow* window = nullptr;
    void OnDestroy() override { window->Hide(false); }
};

TEST_F(UIWindowTest, AWindowFirstHiddenWhileTheSceneIsTornDownBuildsNothing) {
    engine::GameObject* holder = world->CreateObject("Holder");
    engine::GameObject* object = MakeRect(holder, "Never Opened", {540, 960}, {400, 400});
    object->SetActive(false); // never woken: its content is built on first use
    auto* window = object->AddComponent<BuildingWindow>();
    // Marked hidden by hand, since a window that has never woken has not run a hide of its own.
    window->isVisible = false;
    auto* hider = world->CreateObject("State")->AddComponent<HidesOnDestroy>();
    hider->window = window;
    world->Step(1);
    // The window's holder goes first and the hider second, so the hider's OnDestroy calls Hide on
    // a window that is itself being destroyed and was never initialised.
    engine::Object::Destroy(holder);
    engine::Object::Destroy(hider->GetGameObject());
    EXPECT_NO_THROW(world->Step(1));
    // Tearing down the rest of the scene afterwards must also pass without an exception.
    EXPECT_NO_THROW(world->DestroyScene());
}

} // namespace
} // namespace vexatest
