// Scripted pointer input through the event system: which control a click reaches, what lets it through, drags
// of a scroll view, the switch that blocks all UI input, and pointer-over-UI per finger.

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiFixture.h"

#include <vector>

using namespace engine;

namespace vexatest {
namespace {

// Tests script touches or mouse moves, play them and read the counters. Where the state in the
// middle of a gesture matters, they start the script directly and step the world themselves.
class EventSystemTest : public UiFixture {
protected:
    /// Counts clicks, downs and ups of a button.
    struct Counter {
        int clicks = 0, downs = 0, ups = 0;
    };
    // The listeners and the caller keep the address of the counter. Each counter is allocated by
    // itself, so a growing vector moves the owning pointers but not the counters.
    Counter& Watch(Button* button) {
        counters.push_back(std::make_unique<Counter>());
        Counter* c = counters.back().get();
        button->onClick.AddListener([c] { ++c->clicks; });
        button->onPointerDown.AddListener([c](PointerEventData&) { ++c->downs; });
        button->onPointerUp.AddListener([c](PointerEventData&) { ++c->ups; });
        return *c;
    }
    // Press and release lie two frames apart at the same point, so the finger is held for a frame
    // and does not move.
    static InputScript Tap(Vector2 at, int finger = 0) {
        InputScript s;
        s.At(0).TouchDown(finger, at).At(2).TouchUp(finger, at);
        return s;
    }
    std::vector<std::unique_ptr<Counter>> counters;
};

TEST_F(EventSystemTest, ClickReachesOnlyTheTopmostButton) {
    GameObject* canvas = MakeCanvas();
    // Centred on their positions, the lower button covers x from 60 to 140 and the upper one from
    // 70 to 150. The tap at 105 hits both, the one at 65 just the lower.
    Counter& below = Watch(MakeButton(canvas, "Below", {100, 100}, {80, 80}));
    Counter& above = Watch(MakeButton(canvas, "Above", {110, 100}, {80, 80})); // later sibling: drawn on top
    Play(Tap({105, 100}));
    EXPECT_EQ(above.clicks, 1);
    EXPECT_EQ(above.downs, 1);
    EXPECT_EQ(above.ups, 1);
    EXPECT_EQ(below.clicks, 0);
    EXPECT_EQ(below.downs, 0);
    // Where only the lower one is, it gets the click.
    Play(Tap({65, 100}));
    EXPECT_EQ(below.clicks, 1);
    EXPECT_EQ(above.clicks, 1);
}

TEST_F(EventSystemTest, HigherSortingOrderWinsOverHierarchyOrder) {
    // Created first, so by creation order this canvas would lie underneath. The sorting order of 5
    // against 0 must decide instead.
    GameObject* front = MakeCanvas("Front", 5);
    GameObject* back = MakeCanvas("Back", 0); // created later, but sorted below
    Counter& top = Watch(MakeButton(front, "Top", {200, 150}, {100, 100}));
    Counter& under = Watch(MakeButton(back, "Under", {200, 150}, {100, 100}));
    Play(Tap({200, 150}));
    EXPECT_EQ(top.clicks, 1);
    EXPECT_EQ(under.clicks, 0);
}

TEST_F(EventSystemTest, NonInteractableButtonAndNonBlockingGroupLetTheClickThrough) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*makePassable)(Button& top);
    };
    const Case cases[] = {
        {"not interactable", [](Button& top) { top.SetInteractable(false); }},
        {"canvas group blocks no raycasts",
         [](Button& top) { top.GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }},
        {"canvas group above not interactable",
         [](Button& top) { top.GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* canvas = MakeCanvas(c.name);
        Counter& below = Watch(MakeButton(canvas, "Below", {200, 150}, {100, 100}));
        Button* topButton = MakeButton(canvas, "Top", {200, 150}, {100, 100});
        Counter& top = Watch(topButton);
        // Each case changes the top button alone. A group on the canvas would affect the lower
        // button as well, and the tap would have nowhere to go.
        c.makePassable(*topButton);
        Play(Tap({200, 150}));
        EXPECT_EQ(top.clicks, 0);
        EXPECT_EQ(below.clicks, 1);
        // Removed at once, so that the next case does not find these buttons still lying under the
        // same point.
        Object::DestroyImmediate(canvas);
    }
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedButtonDoesNotClick) {
    GameObject* canvas = MakeCanvas();
    Counter& button = Watch(MakeButton(canvas, "Button", {100, 100}, {60, 60}));
    InputScript s;
    // The button ends at x 130 and the finger lifts at 300. The press still gets its matching
    // release, sent to the button that was pressed; a click also needs the release to be over it.
    s.At(0).TouchDown(0, {100, 100}).At(1).TouchMove(0, {300, 100}).At(2).TouchUp(0, {300, 100});
    Play(std::move(s));
    EXPECT_EQ(button.downs, 1);
    EXPECT_EQ(button.ups, 1);
    EXPECT_EQ(button.clicks, 0);
}

TEST_F(EventSystemTest, DragScrollsTheScrollViewAndDoesNotClickItsButtons) {
    GameObject* canvas = MakeCanvas();
    ScrollRect* scroll = UiBuilder::CreateScrollView(canvas, "Scroll", Anchor::Center, {0, 0}, {200, 200});
    // With inertia off and clamping on, the content follows the finger exactly, so the distances
    // below can be worked out.
    scroll->SetInertia(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    RectTransform* content = scroll->GetContent();
    std::vector<Counter*> rows;
    for (int i = 0; i < 10; ++i) {
        Button* row = MakeButton(content->GetGameObject(), "Row" + std::to_string(i), {0, 0}, {200, 50});
        rows.push_back(&Watch(row));
    }
    // The layout needs a step to stack the rows: 10 of 50 pixels make 500, whatever position they
    // were created with.
    world->Step(1);
    ASSERT_NEAR(content->GetRect().height, 500.0f, 0.01f);
    const float before = content->GetAnchoredPosition().y;
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1.0f, 1e-4f);

    InputScript s;
    s.At(0).Drag(0, {200, 120}, {200, 220}, 5); // finger moves up 100 pixels: content follows
    Play(std::move(s));
    EXPECT_NEAR(content->GetAnchoredPosition().y - before, 100.0f, 0.5f);
    // The view shows 200 of 500 pixels, which leaves 300 to scroll. 1 is the top, and 100 pixels
    // down from it is 1 - 100 / 300, about 0.667.
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1.0f - 100.0f / 300.0f, 0.01f);
    for (Counter* row : rows) {
        EXPECT_EQ(row->clicks, 0);
    }
    // Clamped: a long drag stops at the bottom end.
    InputScript far;
    // Another 230 pixels would make 330, more than the 300 there are.
    far.At(0).Drag(0, {200, 60}, {200, 290}, 5);
    Play(std::move(far));
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.0f, 0.01f);
}

TEST_F(EventSystemTest, ElasticScrollSpringsBackAndInertiaCoasts) {
    GameObject* canvas = MakeCanvas();
    // Movement type and inertia are left as the builder sets them, unlike in the clamped test.
    ScrollRect* scroll = UiBuilder::CreateScrollView(canvas, "Scroll", Anchor::Center, {0, 0}, {200, 200});
    RectTransform* content = scroll->GetContent();
    for (int i = 0; i < 10; ++i) {
        MakeButton(content->GetGameObject(), "Row", {0, 0}, {200, 50});
    }
    world->Step(1);
    const float top = content->GetAnchoredPosition().y;
    // Pulled down past the top: it follows less than the finger, then springs back.
    InputScript pull;
    pull.At(0).TouchDown(0, {200, 200}).At(1).TouchMove(0, {200, 150}).At(2).TouchMove(0, {200, 100});
    // The script has no release, and three steps play just its three frames, so the content is
    // measured while the finger still holds it.
    Input::State().PlayScript(std::move(pull));
    world->Step(3);
    const float stretched = content->GetAnchoredPosition().y - top;
    // The finger moved 100 pixels down. The content must follow by more than 5 but by less than
    // the full distance.
    EXPECT_LT(stretched, -5.0f);
    EXPECT_GT(stretched, -100.0f);
    InputScript release;
    release.At(0).TouchUp(0, {200, 100});
    Input::State().PlayScript(std::move(release));
    // Sixty frames give the spring time to settle back at the top within half a pixel.
    world->Step(60);
    EXPECT_NEAR(content->GetAnchoredPosition().y, top, 0.5f);

    // A flick keeps the content moving after the finger lifts, slowing down.
    InputScript flick;
    flick.At(0).Drag(0, {200, 100}, {200, 160}, 3);
    Input::State().PlayScript(std::move(flick));
    // Steps just past the short drag, so the content still has speed when its position is noted.
    // The ten frames after it have no input, and movement in them comes from inertia.
    world->Step(4);
    const float atRelease = content->GetAnchoredPosition().y;
    EXPECT_GT(scroll->GetVelocity().y, 0.0f);
    world->Step(10);
    EXPECT_GT(content->GetAnchoredPosition().y, atRelease + 1.0f);
}

TEST_F(EventSystemTest, DisabledEventSystemBlocksEverything) {
    GameObject* canvas = MakeCanvas();
    Counter& button = Watch(MakeButton(canvas, "Button", {200, 150}, {100, 100}));
    events->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    Play(Tap({200, 150}));
    InputScript hover;
    // Pointer -1 is the mouse. Hovering is blocked as well as pressing, not just the click.
    hover.At(0).MouseMove({200, 150});
    Play(std::move(hover));
    EXPECT_FALSE(events->IsPointerOverGameObject(-1));
    EXPECT_EQ(button.downs, 0);
    EXPECT_EQ(button.clicks, 0);
    events->SetEnabled(true);
    // The count of 1 also shows that the tap made while input was off was dropped and not kept for
    // later.
    Play(Tap({200, 150}));
    EXPECT_EQ(button.clicks, 1);
}

TEST_F(EventSystemTest, DisablingDuringAPressEndsItWithoutAClick) {
    GameObject* canvas = MakeCanvas();
    Counter& button = Watch(MakeButton(canvas, "Button", {200, 150}, {100, 100}));
    InputScript down;
    down.At(0).TouchDown(0, {200, 150});
    Input::State().PlayScript(std::move(down));
    // The finger is still down when the system is switched off below.
    world->Step(2);
    EXPECT_EQ(button.downs, 1);
    // Switching off ends the press itself: the release reaches the button within this call, before
    // another step. Without it the button would stay pressed.
    events->SetEnabled(false);
    EXPECT_EQ(button.ups, 1);
    events->SetEnabled(true);
    InputScript up;
    // The press was already ended, so this late release belongs to none and must not count as a
    // click.
    up.At(0).TouchUp(0, {200, 150});
    Play(std::move(up));
    EXPECT_EQ(button.clicks, 0);
}

TEST_F(EventSystemTest, AClickThatSwitchesTheInputOffEndsCleanlyAndTheNextClickWorks) {
    GameObject* canvas = MakeCanvas();
    Button* button = MakeButton(canvas, "Button", {200, 150}, {100, 100});
    Counter& counter = Watch(button);
    // As a window's button that starts a screen transition: the click turns all UI input off.
    button->onClick.AddListener([this] { events->SetEnabled(false); });
    InputScript click;
    click.At(0).MouseMove({200, 150}).MouseDown(0).At(1).MouseUp(0);
    Play(std::move(click));
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(counter.ups, 1);
    EXPECT_FALSE(events->IsPointerOverGameObject(-1));
    events->SetEnabled(true);
    // The listener is still attached, so this click is counted and turns the input off once more.
    Play(Tap({200, 150}));
    EXPECT_EQ(counter.clicks, 2);
}

TEST_F(EventSystemTest, PointerOverUiAnswersPerFinger) {
    GameObject* canvas = MakeCanvas();
    MakeButton(canvas, "Button", {100, 150}, {100, 100});
    InputScript s;
    s.At(0).TouchDown(0, {100, 150}).TouchDown(1, {300, 150});
    Input::State().PlayScript(std::move(s));
    // A single step, so both fingers are still down when asked about.
    world->Step(1);
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_FALSE(events->IsPointerOverGameObject(1));
    EXPECT_FALSE(events->IsPointerOverGameObject(7)); // no such finger
    // An image that is no raycast target is not "UI under the finger".
    canvas->GetComponentInChildren<Image>()->SetRaycastTarget(false);
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, MouseEmulatedFromTouchesIsNotCountedTwice) {
    // The test depends on this: a tap then arrives both as a finger and as an emulated mouse, and
    // the interface must react to one of them.
    ASSERT_TRUE(Input::SimulateMouseWithTouches());
    GameObject* canvas = MakeCanvas();
    Counter& button = Watch(MakeButton(canvas, "Button", {200, 150}, {100, 100}));
    Play(Tap({200, 150}));
    EXPECT_EQ(button.downs, 1);
    EXPECT_EQ(button.clicks, 1);
    // A real mouse click still works.
    InputScript mouse;
    mouse.At(0).MouseMove({200, 150}).At(1).MouseDown(0).At(3).MouseUp(0);
    Play(std::move(mouse));
    EXPECT_EQ(button.clicks, 2);
}

TEST_F(EventSystemTest, PressSelectsAndPressElsewhereDeselects) {
    GameObject* canvas = MakeCanvas();
    Button* button = MakeButton(canvas, "Button", {100, 150}, {100, 100});
    // The button spans x 50 to 150, so this press lands on it and the one at 350 lands on empty
    // canvas.
    Play(Tap({100, 150}));
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), button->GetGameObject());
    Play(Tap({350, 50}));
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), nullptr);
}

/// An image that counts the raycasts that reach it.
class CountingImage : public Image {
public:
    // Accepts whatever point it is asked about, so the count depends on how often the event system
    // asks. The counter is mutable because this method is const.
    bool Raycast(Vector2, const Camera*) const override {
        ++raycasts;
        return true;
    }
    mutable int raycasts = 0;
};

TEST_F(EventSystemTest, AStillPointerIsRaycastAgainOnlyWhenTheUiChanges) {
    GameObject* canvas = MakeCanvas();
    Button* button = MakeButton(canvas, "Button", {200, 150}, {100, 100});
    // A child stretched over the button is drawn above it and is therefore hit first.
    GameObject* target = world->CreateObject("Target", button->GetTransform());
    target->AddComponent<RectTransform>()->StretchToParent();
    auto* image = target->AddComponent<CountingImage>();
    // Far from the pointer, so a change to it cannot alter what is hovered. It still has to cause
    // a new raycast.
    GameObject* other = MakeButton(canvas, "Other", {50, 50}, {20, 20})->GetGameObject();
    InputScript hover;
    hover.At(0).MouseMove({200, 150});
    Play(std::move(hover));
    ASSERT_NE(events->GetPointerData(-1), nullptr);
    EXPECT_EQ(events->GetPointerData(-1)->pointerEnter.Get(), target);
    // The exact number after the move is left open; the checks below compare with it.
    const int afterMove = image->raycasts;
    EXPECT_GE(afterMove, 1);

    world->Step(5);
    EXPECT_EQ(image->raycasts, afterMove) << "a pointer that stayed put over a still UI was raycast again";

    other->SetActive(false); // any change of the UI may change what is under the pointer
    world->Step(1);
    // Exactly one more: a change costs one raycast in the next frame, after which the result can
    // be kept again.
    EXPECT_EQ(image->raycasts, afterMove + 1);

    // The hovered object goes away under the still pointer: the pointer leaves it and lands on the button.
    Object::DestroyImmediate(target);
    // The removal is itself a change of the interface, so the still pointer is looked up anew and
    // must not keep the destroyed object as its target.
    world->Step(1);
    EXPECT_EQ(events->GetPointerData(-1)->pointerEnter.Get(), button->GetGameObject());
}

} // namespace
} // namespace vexatest
