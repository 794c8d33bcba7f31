// Show and hide: isVisible changes at the call and the transition follows; durations scale with the distance
// still to go; the delay holds the started event back; highlights stop and reset.

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/UIFixture.h"
#include "ui/UIButton.h"
#include "ui/UIHighlightAnimation.h"
#include "ui/UIItem.h"
#include "ui/UIShowHideTransition.h"

using namespace engine;
using namespace Vexa;

namespace vexatest {
namespace {

// Builds one element with a transition and counts the four events it raises, so a test can check
// both the look and the notifications after each step of time.
class UITransitionTest : public UIFixture {
protected:
    struct Events {
        int showStarted = 0, showFinished = 0, hideStarted = 0, hideFinished = 0;
    };
    /// An element with a transition of kind T (0.1 s each way), hidden instantly and started.
    template <class T = UISHTScaleWithAlpha> UIItem* MakeElement(float showDelay = 0.0f) {
        GameObject* canvas = MakeCanvas();
        GameObject* o = MakeRect(canvas, "Element", {540, 960}, {200, 100});
        auto* t = o->AddComponent<T>();
        t->showDuration = 0.1f;
        t->hideDuration = 0.1f;
        t->showDelay = showDelay;
        t->OnShowStarted.Add([this] { ++events.showStarted; });
        t->OnShowFinished.Add([this] { ++events.showFinished; });
        t->OnHideStarted.Add([this] { ++events.hideStarted; });
        t->OnHideFinished.Add([this] { ++events.hideFinished; });
        transition = t;
        world->Step(1); // the kind prepares itself on its first active frame
        auto* item = o->AddComponent<UIItem>();
        item->Hide(true);
        return item;
    }
    Events events;
    UIShowHideTransition* transition = nullptr;
};

// Half of the 0.1 s duration must land near the middle; the bounds 0.3 and 0.7 leave room for
// easing and for the length of a frame. The second step brings the total to 0.12 s, just past the
// end.
TEST_F(UITransitionTest, ShowIsLogicalAtTheCallAndTheTweenRunsTheFullDurationFromHidden) {
    UIItem* item = MakeElement();
    ASSERT_FALSE(item->GetGameObject()->ActiveSelf());
    ASSERT_EQ(transition->GetTransitionValue(), 0.0f);

    item->Show(false);
    EXPECT_TRUE(item->isVisible);
    EXPECT_TRUE(item->GetGameObject()->ActiveSelf()); // nearly hidden look, but active
    // Hidden is exactly 0, so this tiny value marks an element that is already being shown but
    // can't be seen yet.
    EXPECT_FLOAT_EQ(transition->GetTransitionValue(), 0.0001f);

    StepSeconds(0.05f);
    EXPECT_GT(transition->GetTransitionValue(), 0.3f);
    EXPECT_LT(transition->GetTransitionValue(), 0.7f);
    EXPECT_EQ(events.showStarted, 1);
    EXPECT_EQ(events.showFinished, 0);
    StepSeconds(0.07f);
    EXPECT_FLOAT_EQ(transition->GetTransitionValue(), 1.0f);
    EXPECT_EQ(events.showFinished, 1);
    EXPECT_FLOAT_EQ(item->GetComponent<CanvasGroup>()->GetAlpha(), 1.0f);
}

// The flag and the object part ways during a hide: isVisible is false from the call on, while the
// object stays active until the tween ends, since an inactive object could not be seen fading.
TEST_F(UITransitionTest, HideCountsAsHiddenAtOnceAndDeactivatesAtTheEnd) {
    UIItem* item = MakeElement();
    item->Show(true);
    EXPECT_EQ(events.showStarted + events.showFinished, 0); // an instant show notifies nothing
    EXPECT_FLOAT_EQ(transition->GetTransitionValue(), 1.0f);

    item->Hide(false);
    EXPECT_FALSE(item->isVisible);
    EXPECT_TRUE(item->GetGameObject()->ActiveSelf());
    StepSeconds(0.05f);
    EXPECT_TRUE(item->GetGameObject()->ActiveSelf());
    EXPECT_EQ(events.hideStarted, 1);
    StepSeconds(0.07f);
    EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
    // The end value is exactly 0, not the 0.0001 a show begins with.
    EXPECT_EQ(transition->GetTransitionValue(), 0.0f);
    EXPECT_EQ(events.hideFinished, 1);
}

// Turning round must drop the finish of the running hide. If it still came, it would deactivate an
// element that has just been shown again.
TEST_F(UITransitionTest, ReversingMidwayTakesOnlyTheRemainingShareAndDropsTheOldFinish) {
    UIItem* item = MakeElement();
    item->Show(true);
    item->Hide(false);
    StepSeconds(0.05f);
    const float reached = transition->GetTransitionValue();
    ASSERT_GT(reached, 0.3f);
    ASSERT_LT(reached, 0.7f);
    item->Show(false);
    EXPECT_TRUE(transition->GetTween().IsActive());
    // The speed stays the same and the time shrinks with the distance left: from 0.6 there is 0.4
    // to go, which takes 0.04 s instead of 0.1 s.
    EXPECT_NEAR(transition->GetTween().Duration(), (1.0f - reached) * 0.1f, 1e-5f);
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(transition->GetTransitionValue(), 1.0f);
    EXPECT_EQ(events.hideFinished, 0);
    EXPECT_EQ(events.showFinished, 1);
    EXPECT_TRUE(item->GetGameObject()->ActiveSelf());
}

// The delay holds back the tween and its event but not the state: isVisible is true at once, while
// the look stays at the starting value. With 0.2 s of delay nothing has started at 0.15 s, and at
// 0.25 s it has.
TEST_F(UITransitionTest, ShowDelayHoldsTheStartedEventBack) {
    UIItem* item = MakeElement(0.2f);
    item->Show(false);
    EXPECT_TRUE(item->isVisible);
    StepSeconds(0.15f);
    EXPECT_EQ(events.showStarted, 0);
    EXPECT_FLOAT_EQ(transition->GetTransitionValue(), 0.0001f);
    StepSeconds(0.1f);
    EXPECT_EQ(events.showStarted, 1);
}

TEST_F(UITransitionTest, RepeatedCallsAndInstantFormsNotifyNothing) {
    UIItem* item = MakeElement();
    item->Hide(false); // already hidden
    item->Show(true);
    item->Show(false);       // already visible
    // Mind the two forms: with one argument the bool means instant, with two the first one says
    // whether to show at all.
    item->Show(false, true); // Show(false, instant) is Hide(instant)
    EXPECT_FALSE(item->isVisible);
    EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
    // Twice the length of a transition, so an event that came late would be counted as well.
    StepSeconds(0.2f);
    // Counts can't be negative, so a sum of 0 means that each of the four is 0.
    EXPECT_EQ(events.showStarted + events.showFinished + events.hideStarted + events.hideFinished, 0);
}

// With no transition there is nothing to wait for: even the forms that are not instant switch the
// object within the call, so no frame is stepped here.
TEST_F(UITransitionTest, ElementWithoutTransitionSwitchesItsObject) {
    GameObject* canvas = MakeCanvas();
    auto* item = MakeRect(canvas, "Plain", {100, 100}, {10, 10})->AddComponent<UIItem>();
    item->Hide(false);
    EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
    item->Show(false);
    EXPECT_TRUE(item->GetGameObject()->ActiveSelf());
}

// The position is home plus the offset times the share still to go: 100 at value 0, 50 at 0.5 and
// none at 1.
TEST_F(UITransitionTest, SlideGoesFromHomePlusOffsetToHomeAndFollowsANewHome) {
    UIItem* item = MakeElement<UISHTSlideHorizontalWithAlpha>();
    // The cast holds because MakeElement was given this very kind and stored it in the base
    // pointer.
    auto* slide = static_cast<UISHTSlideHorizontalWithAlpha*>(transition);
    RectTransform* rect = item->rectTransform();
    const Vector2 home = slide->GetInitialAnchoredPosition();
    EXPECT_EQ(rect->GetAnchoredPosition(), home + Vector2(100.0f, 0.0f)); // hidden: at the offset
    slide->SetTransitionValue(0.5f);
    EXPECT_EQ(rect->GetAnchoredPosition(), home + Vector2(50.0f, 0.0f));
    EXPECT_FLOAT_EQ(item->GetComponent<CanvasGroup>()->GetAlpha(), 0.5f);
    // Without the clamp, 1.7 would push the element 70 units past home on the other side.
    slide->SetTransitionValue(1.7f); // position clamped
    EXPECT_EQ(rect->GetAnchoredPosition(), home);
    slide->SetTransitionValue(0.0f);

    slide->ChangeAnchoredPosition({10.0f, 20.0f});
    // Applies the hidden look again, now measured from the new home, so the show below starts from
    // there.
    slide->SetTransitionValue(0.0f);
    item->Show(false);
    world->Step(1);
    // After one frame the element is still to the right of the new home, so it slides in and does
    // not jump.
    EXPECT_GT(rect->GetAnchoredPosition().x, 10.0f);
    StepSeconds(0.15f);
    EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(10.0f, 20.0f));
}

// A highlight changes the look of its element, so stopping has to put that look back, whether the
// stop comes from Hide or from a direct call.
TEST_F(UITransitionTest, HighlightsStopOnHideAndResetTheirLook) {
    GameObject* canvas = MakeCanvas();
    GameObject* mark = MakeRect(canvas, "Mark", {100, 100}, {40, 40});
    auto* image = mark->AddComponent<Image>();
    auto* exclamation = mark->AddComponent<UIHExclamation>();
    auto* item = mark->AddComponent<UIItem>();
    item->Init(); // the highlight was added after the element woke
    world->Step(1);

    // A stop without a play must leave the image alone; the reset below would otherwise make it
    // almost invisible.
    exclamation->Stop(); // not playing: nothing
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    item->StartHightlight();
    EXPECT_TRUE(exclamation->IsPlaying());
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f); // first half of the blink
    item->Hide(true);
    EXPECT_FALSE(exclamation->IsPlaying());
    // Stopping a running blink leaves alpha at 1 / 255, the smallest step above zero, and not at
    // the 1 it had before playing.
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f / 255.0f);
    item->StartHightlight(); // hidden: nothing
    EXPECT_FALSE(exclamation->IsPlaying());

    UIButton* button = MakeButton(canvas, "Pulse", {300, 300}, {100, 100});
    // Set before the pulse is added and the frame is stepped, so that 2 is its resting scale. With
    // the default scale of 1 the last check could not tell a restored scale from one reset to 1.
    button->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    auto* pulse = button->GetGameObject()->AddComponent<UIHButton>();
    pulse->button = button;
    pulse->scaleTo = {3.0f, 3.0f, 1.0f};
    world->Step(1);
    pulse->Play();
    StepSeconds(0.25f); // past the 0.2 s wait: jumped up
    // Above the midpoint between the resting 2 and the target 3, so the button has clearly left
    // its resting size when Stop is called.
    EXPECT_GT(button->GetTransform()->GetLocalScale().x, 2.5f);
    pulse->Stop();
    EXPECT_EQ(button->GetTransform()->GetLocalScale(), Vector3(2.0f, 2.0f, 1.0f));
}

} // namespace
} // namespace vexatest
