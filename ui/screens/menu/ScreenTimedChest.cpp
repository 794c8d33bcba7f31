#include "ui/screens/menu/ScreenTimedChest.h"

#include "core/Localization.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIButton.h"
#include "ui/UIShowHideTransition.h"
#include "ui/screens/menu/MenuScreenUtil.h"

#include <cmath>

namespace Vexa {

using MenuScreenUtil::SetActive;
using MenuScreenUtil::SetText;

void ScreenTimedChest::Init() {
    if (buttonContinue != nullptr) {
        buttonContinue->AddListener(this, &ScreenTimedChest::ButtonContinue_OnClick);
    }
    if (buttonClaim != nullptr) {
        buttonClaim->AddListener(this, &ScreenTimedChest::ButtonClaim_OnClick);
    }
    if (buttonCollect != nullptr) {
        buttonCollect->AddListener(this, &ScreenTimedChest::ButtonCollect_OnClick);
    }
    UIWindow::Init();
}

void ScreenTimedChest::Show(bool instant) {
    UIWindow::Show(instant);
    if (Localization* loc = Localization::instance()) {
        SetText(titleLabel, loc->txtYouAreAwesome);
        SetText(descriptionLabel, loc->txtKeepPlayingToUnlockTheTreasureChest);
        SetText(buttonClaimLabel, MenuScreenUtil::Format(loc->txtClaimXNo, "2"));
        SetText(buttonCollectLabel, loc->txtCollect);
        SetText(buttonContinueLabel, loc->txtContinue);
    }
    if (buttonClaim != nullptr) {
        buttonClaim->SetInteractable(true);
    }
    if (buttonCollect != nullptr) {
        buttonCollect->SetInteractable(true);
    }
}

void ScreenTimedChest::SetShowDelay(float delay) {
    EnsureInit();
    if (UIShowHideTransition* t = GetTransition()) {
        t->showDelay = delay;
    }
}

void ScreenTimedChest::SetActions(std::function<void()> onContinue, std::function<void()> onClaim,
                                  std::function<void()> onCollect) {
    OnContinue = std::move(onContinue);
    OnClaim = std::move(onClaim);
    OnCollect = std::move(onCollect);
}

void ScreenTimedChest::SetDetails(float seconds, int coins) {
    rewardCoins = coins;
    finishTime = engine::Time::TimeSinceStart() + seconds;
    ShowRewardState();
    Step();
}

void ScreenTimedChest::Step() {
    if (finishTime < 0.0f) {
        return;
    }
    currentTime = finishTime - engine::Time::TimeSinceStart();
    if (currentTime > 0.0f) {
        if (!showingTimer) {
            ShowTimerState();
        }
        SetText(timerLabel, DromelX::TimeUtils::GetTimeString(std::ceil(currentTime), false, false, true));
    } else if (showingTimer) {
        ShowRewardState();
    }
}

void ScreenTimedChest::Update() {
    Step();
}

void ScreenTimedChest::ShowTimerState() {
    showingTimer = true;
    SetActive(descriptionLabel != nullptr ? descriptionLabel->GetGameObject() : nullptr, true);
    if (buttonContinue != nullptr && !buttonContinue->isVisible) {
        buttonContinue->Show(true);
    }
    SetActive(timer, true);
    if (buttonClaim != nullptr && buttonClaim->isVisible) {
        buttonClaim->Hide(true);
    }
    if (buttonCollect != nullptr && buttonCollect->isVisible) {
        buttonCollect->Hide(true);
    }
    SetActive(reward, false);
}

void ScreenTimedChest::ShowRewardState() {
    showingTimer = false;
    SetActive(descriptionLabel != nullptr ? descriptionLabel->GetGameObject() : nullptr, false);
    if (buttonContinue != nullptr && buttonContinue->isVisible) {
        buttonContinue->Hide(true);
    }
    SetActive(timer, false);
    if (buttonClaim != nullptr && !buttonClaim->isVisible) {
        buttonClaim->Show(true);
    }
    if (buttonCollect != nullptr && !buttonCollect->isVisible) {
        buttonCollect->Show(true);
    }
    SetActive(reward, true);
    SetText(rewardLabel, std::to_string(rewardCoins));
}

engine::FieldList<ScreenTimedChest> ScreenTimedChest::Fields() {
    return engine::FieldList<ScreenTimedChest>("ScreenTimedChest")
        .Base<UIWindow>()
        .Add("titleLabel", &ScreenTimedChest::titleLabel)
        .Add("descriptionLabel", &ScreenTimedChest::descriptionLabel)
        .Add("timer", &ScreenTimedChest::timer)
        .Add("timerLabel", &ScreenTimedChest::timerLabel)
        .Add("reward", &ScreenTimedChest::reward)
        .Add("rewardLabel", &ScreenTimedChest::rewardLabel)
        .Add("rewardIcon", &ScreenTimedChest::rewardIcon)
        .Add("buttonContinue", &ScreenTimedChest::buttonContinue)
        .Add("buttonClaim", &ScreenTimedChest::buttonClaim)
        .Add("buttonCollect", &ScreenTimedChest::buttonCollect)
        .Add("buttonContinueLabel", &ScreenTimedChest::buttonContinueLabel)
        .Add("buttonClaimLabel", &ScreenTimedChest::buttonClaimLabel)
        .Add("buttonCollectLabel", &ScreenTimedChest::buttonCollectLabel)
        .Add("rewardCoins", &ScreenTimedChest::rewardCoins);
}

} // namespace Vexa
