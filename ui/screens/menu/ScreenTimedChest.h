#pragma once
// The timed chest's window: while the time runs it shows a countdown and a continue button; once the time is up
// it shows the coin reward with collect and claim-double. The timed-chest mediator feeds and drives it.

#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "ui/UIWindow.h"

#include <functional>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Vexa {

class UIButton;

/// Light rays behind the chest that swing between two angles and fade between two alphas while enabled.
class TimedChestRays : public engine::Behaviour {
public:
    /// Rotation about z at either end of the swing, degrees.
    float angleFrom = 0.0f;
    float angleTo = 0.0f;
    /// Seconds of one way of the swing.
    float angleDuration = 5.0f;
    engine::Ease angleEase = engine::Ease::Linear;
    float alphaFrom = 1.0f;
    float alphaTo = 1.0f;
    /// Seconds of one way of the fade.
    float alphaDuration = 5.0f;
    engine::Ease alphaEase = engine::Ease::Linear;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static engine::FieldList<TimedChestRays> Fields();

private:
    void SetAngle(float t);
    void SetAlpha(float t);
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    engine::Sequence tweenAngle;
    engine::Sequence tweenAlpha;
};

/// A shine that sweeps across its parent (the chest) every three seconds while enabled.
class TimedChestShine : public engine::Behaviour {
public:
    /// The sweep runs from -REACH to +REACH times the parent's width, from the parent's centre.
    static constexpr float REACH = 0.7f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static engine::FieldList<TimedChestShine> Fields();

private:
    void PlaceAt(float x);
    engine::RectTransform* rect = nullptr;
    engine::RectTransform* parentRect = nullptr;
    engine::Sequence tweenShine;
};

/// A coin sack that squashes twice every 1.8 s while enabled, from the size it had when first enabled.
class SackMotion : public engine::Behaviour {
public:
    /// Size recorded on the first enable, canvas units.
    engine::Vector2 sizeStart;
    bool initialized = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static engine::FieldList<SackMotion> Fields();

private:
    void SetStretch(float w);
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    engine::Sequence sequence;
};

/// The chest window.
class ScreenTimedChest : public UIWindow {
public:
    std::function<void()> OnContinue, OnClaim, OnCollect;
    engine::Text* titleLabel = nullptr;
    engine::Text* descriptionLabel = nullptr;
    engine::GameObject* timer = nullptr;
    engine::Text* timerLabel = nullptr;
    engine::GameObject* reward = nullptr;
    engine::Text* rewardLabel = nullptr;
    engine::Image* rewardIcon = nullptr;
    UIButton* buttonContinue = nullptr;
    UIButton* buttonClaim = nullptr;
    UIButton* buttonCollect = nullptr;
    engine::Text* buttonContinueLabel = nullptr;
    engine::Text* buttonClaimLabel = nullptr;
    engine::Text* buttonCollectLabel = nullptr;
    /// Game time at which the chest unlocks, seconds; -1 until set.
    float finishTime = -1.0f;
    /// Seconds left at the last step.
    float currentTime = 0.0f;
    int rewardCoins = 0;
    bool showingTimer = false;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    /// Sets the show delay of the window's transition, seconds.
    void SetShowDelay(float delay);
    void SetActions(std::function<void()> onContinue, std::function<void()> onClaim, std::function<void()> onCollect);
    /// The reward, and a countdown of seconds from now (none when seconds <= 0).
    void SetDetails(float seconds, int coins);
    /// One countdown step.
    void Step();
    void Update() override;
    static engine::FieldList<ScreenTimedChest> Fields();

protected:
    void ForgetLayout() override;

private:
    void BuildContent();
    void ShowTimerState();
    void ShowRewardState();
    void ButtonContinue_OnClick() {
        if (OnContinue)
            OnContinue();
    }
    void ButtonClaim_OnClick() {
        if (OnClaim)
            OnClaim();
    }
    void ButtonCollect_OnClick() {
        if (OnCollect)
            OnCollect();
    }
};

} // namespace Vexa
