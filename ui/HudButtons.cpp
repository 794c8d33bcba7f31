/*
 * Adds captions, icons, a countdown and idle motion to the shared button classes. The chest button
 * compares a finish time with the game clock on every Update and switches between a countdown
 * label and a blinking mark. The wheel button runs one of two looping sequences, which share one
 * handle, so starting either replaces the other. Owners choose the state through calls such as
 * SetFree, StartTimer or StartIdleSpin, and overrides that extend a base method also call it.
 */
#include "ui/HudButtons.h"

#include "core/Localization.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/UITweenLink.h"

#include <cmath>
#include <cstdio>

namespace Vexa {

using engine::Tweens;

// --- restart and skip ---

void ButtonFreeOrRewarded::SetFree(bool state) {
    isFree = state;
    if (iconFree != nullptr) {
        iconFree->SetActive(state);
    }
    if (iconPlay != nullptr) {
        iconPlay->SetActive(!state);
    }
    // The rewarded-ad button that may share the object belongs to the ads code; it reads IsFree().
}

engine::FieldList<ButtonFreeOrRewarded> ButtonFreeOrRewarded::Fields() {
    return engine::FieldList<ButtonFreeOrRewarded>("ButtonFreeOrRewarded")
        .Base<UIButtonShine>()
        .Add("iconPlay", &ButtonFreeOrRewarded::iconPlay)
        .Add("iconFree", &ButtonFreeOrRewarded::iconFree)
        .Add("label", &ButtonFreeOrRewarded::label);
}

void ButtonRestartLevel::Show(bool instant) {
    UIButtonShine::Show(instant);
    // The caption is fetched on each Show rather than cached; without a Localization instance or a
    // label the old text stays.
    if (Localization* loc = Localization::instance(); loc != nullptr && label != nullptr) {
        label->SetText(loc->txtTryAgain);
    }
}

engine::FieldList<ButtonRestartLevel> ButtonRestartLevel::Fields() {
    return engine::FieldList<ButtonRestartLevel>("ButtonRestartLevel").Base<ButtonFreeOrRewarded>();
}

void ButtonSkip::Show(bool instant) {
    UIButtonShine::Show(instant);
    if (Localization* loc = Localization::instance(); loc != nullptr && label != nullptr) {
        label->SetText(loc->txtSkip);
    }
}

engine::FieldList<ButtonSkip> ButtonSkip::Fields() {
    return engine::FieldList<ButtonSkip>("ButtonSkip").Base<ButtonFreeOrRewarded>();
}

// --- timed chest ---

void ButtonTimedChest::StartTimer(float intervalInSeconds) {
    // The end is stored as a point in time and the remainder is recomputed from it, so uneven
    // frames add no drift. The old blink is stopped before UpdateTimer, which for a zero or
    // negative interval starts a new one at once.
    finishTime = engine::Time::TimeSinceStart() + intervalInSeconds;
    StopNotification();
    UpdateTimer();
}

void ButtonTimedChest::UpdateTimer() {
    currentTime = finishTime - engine::Time::TimeSinceStart();
    if (currentTime > 0.0f) {
        if (timer != nullptr) {
            timer->SetActive(true);
        }
        if (labelTimer != nullptr) {
            // Minutes past the full hour and seconds, two digits each; hours are not shown.
            int hours = 0, minutes = 0, seconds = 0, hundreds = 0;
            // Rounding up keeps the last second visible: 0.3 s left shows 00:01, and 59.2 s left
            // shows 01:00.
            DromelX::TimeUtils::GetIndividualValuesForTime(std::ceil(currentTime), hours, minutes, seconds, hundreds);
            char text[16];
            std::snprintf(text, sizeof(text), "%02d:%02d", minutes, seconds);
            labelTimer->SetText(text);
        }
    } else {
        if (timer != nullptr) {
            timer->SetActive(false);
        }
        // This branch runs every frame while the chest is ready. Restarting the sequence each time
        // would keep it from ever reaching its first switch at 0.5 s.
        if (!tweenNotification.IsActive()) {
            StartNotification();
        }
    }
}

void ButtonTimedChest::StartNotification() {
    StopNotification();
    // Without a mark no sequence is created, so UpdateTimer comes back here each frame and leaves
    // at this check.
    if (buttonNotification == nullptr) {
        return;
    }
    engine::GameObject* mark = buttonNotification->GetGameObject();
    mark->SetActive(true);
    tweenNotification = Tweens::CreateSequence();
    // One loop lasts 2 s, off at 0.5 and 1.5 s, on at 1 and 2 s. It ends with the mark on, the
    // same state it starts from, so the blink stays even across loops.
    tweenNotification.AppendInterval(0.5f)
        .AppendCallback([mark] { mark->SetActive(false); })
        .AppendInterval(0.5f)
        .AppendCallback([mark] { mark->SetActive(true); })
        .AppendInterval(0.5f)
        .AppendCallback([mark] { mark->SetActive(false); })
        .AppendInterval(0.5f)
        .AppendCallback([mark] { mark->SetActive(true); });
    tweenNotification.SetLoops(-1);
    LinkTween(tweenNotification, buttonNotification);
}

void ButtonTimedChest::StopNotification() {
    if (buttonNotification != nullptr) {
        buttonNotification->GetGameObject()->SetActive(false);
    }
    tweenNotification.Kill();
}

void ButtonTimedChest::Update() {
    UpdateTimer();
}

void ButtonTimedChest::OnDisable() {
    // If the chest is still ready after the button is enabled again, the next Update finds no
    // active sequence and starts the blink anew.
    StopNotification();
    UIButton::OnDisable();
}

void ButtonTimedChest::OnDestroy() {
    tweenNotification.Kill();
}

// The finish time is listed but currentTime is not, since each update derives it again.
engine::FieldList<ButtonTimedChest> ButtonTimedChest::Fields() {
    return engine::FieldList<ButtonTimedChest>("ButtonTimedChest")
        .Base<UIButton>()
        .Add("timer", &ButtonTimedChest::timer)
        .Add("labelTimer", &ButtonTimedChest::labelTimer)
        .Add("buttonNotification", &ButtonTimedChest::buttonNotification)
        .Add("finishTime", &ButtonTimedChest::finishTime);
}

// --- wheel ---

void ButtonWOF::SetWheelAngle(float a) {
    const engine::Quaternion r = engine::Quaternion::Euler(0.0f, 0.0f, a);
    if (bgWheel != nullptr) {
        bgWheel->GetTransform()->SetLocalRotation(r);
    }
    if (bgWheelShadow != nullptr) {
        bgWheelShadow->GetTransform()->SetLocalRotation(r);
    }
}

void ButtonWOF::StartIdleSpin() {
    StopIdleAnimation();
    const float i = idleAnimationInterval;
    sequence = Tweens::CreateSequence();
    // With the default interval of 5 a loop is 1 s of rest, 1.5 s of spin and 4 s of rest, 6.5 s
    // in all. 1080 degrees is a whole number of turns, so the jump back to 0 at the next loop
    // cannot be seen.
    sequence.AppendInterval(0.2f * i)
        .Append(
            Tweens::Value(0.0f, 1080.0f, 1.5f, [this](float a) { SetWheelAngle(a); }).SetEase(engine::Ease::OutExpo))
        .AppendInterval(0.8f * i);
    sequence.SetLoops(-1);
    LinkTween(sequence, this);
}

void ButtonWOF::StartIdleLocked() {
    StopIdleAnimation();
    const float i = idleAnimationInterval;
    auto set = [this](float a) { SetWheelAngle(a); };
    sequence = Tweens::CreateSequence();
    // Each wobble goes to 30 degrees and back in 0.4 s. With the default interval a loop takes 1 +
    // 0.4 + 0.1 + 0.4 + 4 = 5.9 s, and it ends at angle 0, where the next begins.
    sequence.AppendInterval(0.2f * i)
        .Append(Tweens::Value(0.0f, 30.0f, 0.2f, set).SetEase(engine::Ease::InSine))
        .Append(Tweens::Value(30.0f, 0.0f, 0.2f, set).SetEase(engine::Ease::OutSine))
        .AppendInterval(0.1f)
        .Append(Tweens::Value(0.0f, 30.0f, 0.2f, set).SetEase(engine::Ease::InSine))
        .Append(Tweens::Value(30.0f, 0.0f, 0.2f, set).SetEase(engine::Ease::OutSine))
        .AppendInterval(0.8f * i);
    sequence.SetLoops(-1);
    LinkTween(sequence, this);
}

void ButtonWOF::StopIdleAnimation() {
    sequence.Kill();
    // A killed loop leaves the wheel at whatever angle it had, so it is set upright. Both start
    // methods rely on this.
    SetWheelAngle(0.0f);
}

void ButtonWOF::Hide(bool instant) {
    // Nothing in this class restarts the loop on Show; a caller has to start the spin or the
    // wobble again.
    StopIdleAnimation();
    UIButtonShine::Hide(instant);
}

void ButtonWOF::OnDestroy() {
    UIButtonShine::OnDestroy();
    // Only the sequence is killed here, without StopIdleAnimation, so the wheel images are not
    // touched during destruction.
    sequence.Kill();
}

engine::FieldList<ButtonWOF> ButtonWOF::Fields() {
    return engine::FieldList<ButtonWOF>("ButtonWOF")
        .Base<UIButtonShine>()
        .Add("bgWheel", &ButtonWOF::bgWheel)
        .Add("bgWheelShadow", &ButtonWOF::bgWheelShadow)
        .Add("idleAnimationInterval", &ButtonWOF::idleAnimationInterval);
}

engine::FieldList<ButtonRaces> ButtonRaces::Fields() {
    return engine::FieldList<ButtonRaces>("ButtonRaces")
        .Base<UIButtonShine>()
        .Add("ticketsContainer", &ButtonRaces::ticketsContainer)
        .Add("ticketsCounter", &ButtonRaces::ticketsCounter);
}

} // namespace Vexa
