#pragma once
// The buttons of the run's HUD and the home screen that add a little behaviour to the button kinds: restart and
// skip (localised caption; free or rewarded look), the timed-chest button (countdown to the next chest, blinking
// mark when ready), the wheel button (idle spin or locked wobble of its icon) and the races button.

#include "engine/tween/Tween.h"
#include "ui/UIButtonShine.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Vexa {

/// Restart and skip: a caption and two icons (free, or paid by a rewarded ad).
class ButtonFreeOrRewarded : public UIButtonShine {
public:
    engine::GameObject* iconPlay = nullptr;
    engine::GameObject* iconFree = nullptr;
    engine::Text* label = nullptr;

    /// The free icon when state, else the rewarded one; a rewarded-ad button on the object shows as available.
    void SetFree(bool state);
    /// True after SetFree(true).
    bool IsFree() const { return isFree; }

    static engine::FieldList<ButtonFreeOrRewarded> Fields();

private:
    bool isFree = false;
};

/// The run's restart button; its caption is the localised "TRY AGAIN".
class ButtonRestartLevel : public ButtonFreeOrRewarded {
public:
    using UIItem::Show;
    void Show(bool instant) override;
    static engine::FieldList<ButtonRestartLevel> Fields();
};

/// The run's skip-forward button; its caption is the localised "SKIP".
class ButtonSkip : public ButtonFreeOrRewarded {
public:
    using UIItem::Show;
    void Show(bool instant) override;
    static engine::FieldList<ButtonSkip> Fields();
};

/// The home screen's timed-chest button.
class ButtonTimedChest : public UIButton {
public:
    engine::GameObject* timer = nullptr;
    engine::Text* labelTimer = nullptr;
    engine::RectTransform* buttonNotification = nullptr;
    /// Game time at which the chest becomes ready, seconds; -1 (never started) counts as ready.
    float finishTime = -1.0f;
    /// Seconds left.
    float currentTime = 0.0f;

    /// Counts down intervalInSeconds of game time (negative: ready at once).
    void StartTimer(float intervalInSeconds);
    void UpdateTimer();
    void StartNotification();
    void StopNotification();
    /// True while the ready mark blinks.
    bool IsNotifying() const { return tweenNotification.IsActive(); }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static engine::FieldList<ButtonTimedChest> Fields();

private:
    engine::Sequence tweenNotification;
};

/// The home screen's wheel button.
class ButtonWOF : public UIButtonShine {
public:
    engine::Image* bgWheel = nullptr;
    engine::Image* bgWheelShadow = nullptr;
    /// The pause of each idle loop, seconds (0.2 before, 0.8 after the movement).
    float idleAnimationInterval = 5.0f;

    void Hide(bool instant) override;
    /// Three turns (1080 degrees) in 1.5 s, OutExpo, looping.
    void StartIdleSpin();
    /// Two 30-degree wobbles, looping.
    void StartIdleLocked();
    void StopIdleAnimation();
    /// Turns the icon and its shadow to a degrees about the screen's depth axis.
    void SetWheelAngle(float a);
    /// The running idle loop.
    engine::Sequence IdleSequence() const { return sequence; }

    void OnDestroy() override;

    static engine::FieldList<ButtonWOF> Fields();

private:
    engine::Sequence sequence;
};

/// The home screen's races button.
class ButtonRaces : public UIButtonShine {
public:
    engine::GameObject* ticketsContainer = nullptr;
    engine::Text* ticketsCounter = nullptr;
    static engine::FieldList<ButtonRaces> Fields();
};

} // namespace Vexa
