#pragma once
// The timed chest's window: while the time runs it shows a countdown and a continue button; once the time is up
// it shows the coin reward with collect and claim-double. The timed-chest mediator feeds and drives it.

#include "ui/UIWindow.h"

#include <functional>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Vexa {

class UIButton;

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

private:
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
