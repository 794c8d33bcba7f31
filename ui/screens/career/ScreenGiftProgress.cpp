#include "ui/screens/career/ScreenGiftProgress.h"

#include "core/GameConfig.h"
#include "core/Localization.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ColorUtils.h"
#include "ui/UIButton.h"
#include "ui/UIPublicEvents.h"
#include "ui/UIStyle.h"
#include "ui/UIKit.h"

namespace Vexa {

namespace Kit = UIKit;

void ScreenGiftProgress::Init() {
    if (buttonContinue == nullptr) {
        BuildContent();
    }
    UIWindow::Init();
    const auto bind = [](UIButton* button, std::function<void()>* action) {
        if (button != nullptr) {
            button->AddListener([action] {
                if (*action) {
                    (*action)();
                }
            });
        }
    };
    bind(buttonClaimProgress, &OnClaimProgress);
    bind(buttonClaimGift, &OnClaimGift);
    bind(buttonContinue, &OnContinue);
    if (giftFill != nullptr) {
        heightFillMax = giftFill->GetSizeDelta().y;
    }
}

void ScreenGiftProgress::BuildContent() {
    engine::GameObject* root = GetGameObject();
    engine::GameObject* chest = Kit::Rect(root, "Gift", {0.5f, 0.5f}, {0, 120}, {300, 300});
    Kit::Image(chest, UIStyle::ICON_GIFT, engine::Color::White());
    engine::GameObject* fill = Kit::Rect(chest, "Fill", {0.5f, 1.0f}, {0, 0}, {300, 300});
    engine::RectTransform::Of(fill)->SetPivot({0.5f, 1.0f});
    Kit::Image(fill, nullptr, ColorUtils::FromHex("FFF7E8B3"));
    giftFill = engine::RectTransform::Of(fill);
    giftFillPercentLabel =
        Kit::Label(root, "Percent", "0%", 72, ColorUtils::FromHex(UIStyle::INK), {0, -80}, {300, 90});
    engine::GameObject* reward = Kit::Rect(root, "Reward", {0.5f, 0.5f}, {0, 140}, {300, 110});
    rewardCoinsLabel = Kit::Label(reward, "Label", "0", 80, ColorUtils::FromHex(UIStyle::INK), {0, 0}, {300, 110});
    reward->SetActive(false);
    this->reward = engine::RectTransform::Of(reward);
    buttonClaimProgress = Kit::CaptionButton(root, "ButtonClaimProgress", {0, -220}, {560, 140}, UIStyle::GREEN,
                                             "ACCELERATE +50%", &buttonClaimProgressLabel);
    buttonClaimGift = Kit::CaptionButton(root, "ButtonClaimGift", {0, -220}, {560, 140}, UIStyle::GREEN, "OPEN GIFT",
                                         &buttonClaimGiftLabel);
    buttonContinue = Kit::CaptionButton(root, "ButtonContinue", {0, -360}, {420, 100}, UIStyle::GREY, "NO THANKS",
                                        &buttonContinueLabel);
    for (UIButton* b : {buttonClaimProgress, buttonClaimGift, buttonContinue}) {
        b->GetGameObject()->SetActive(false);
        b->isVisible = false;
    }
}

void ScreenGiftProgress::Show(bool instant) {
    EnsureInit();
    UIWindow::Show(instant);
    if (Localization* l = Localization::instance(); l != nullptr && buttonClaimGiftLabel != nullptr) {
        buttonClaimGiftLabel->SetText(l->txtOpenGift);
    }
}

void ScreenGiftProgress::SetActions(std::function<void()> onClaimProgress, std::function<void()> onClaimGift,
                                    std::function<void()> onContinue) {
    OnClaimProgress = std::move(onClaimProgress);
    OnClaimGift = std::move(onClaimGift);
    OnContinue = std::move(onContinue);
}

void ScreenGiftProgress::KillTweens() {
    tweenShowContinue.Kill();
    tweenFill.Kill();
}

void ScreenGiftProgress::SetDetails(int curr, int prev, int rewardPercent, bool showButtons) {
    EnsureInit();
    KillTweens();
    isOpening = false;
    if (reward != nullptr) {
        reward->GetGameObject()->SetActive(false);
    }
    progressPercentCurr = curr;
    progressPercentPrev = prev;
    progressPercentReward = rewardPercent;
    for (UIButton* b : {buttonClaimGift, buttonClaimProgress, buttonContinue}) {
        if (b != nullptr) {
            b->Hide(true);
        }
    }
    if (giftFillPercentLabel != nullptr) {
        giftFillPercentLabel->GetGameObject()->SetActive(false);
    }
    if (prev >= 100) {
        FillFinished();
        return;
    }
    if (giftFillPercentLabel != nullptr) {
        giftFillPercentLabel->GetGameObject()->SetActive(true);
    }
    UpdateProgressPercent(static_cast<float>(prev));
    if (prev < curr) {
        tweenFill = engine::Tweens::Value(static_cast<float>(prev), static_cast<float>(curr), 1.0f,
                                          [this](float v) { UpdateProgressPercent(v); })
                        .SetDelay(0.5f)
                        .SetUpdate(engine::UpdateType::Unscaled)
                        .OnComplete([this] { FillFinished(); });
    }
    if (curr >= 100 || !showButtons) {
        return;
    }
    if (buttonClaimProgress != nullptr) {
        buttonClaimProgress->Show(true);
        const std::string word =
            Localization::instance() != nullptr ? Localization::instance()->txtAccelerate : std::string("ACCELERATE");
        buttonClaimProgressLabel->SetText(word + " +" + std::to_string(rewardPercent) + "%");
    }
    if (buttonContinueLabel != nullptr) {
        buttonContinueLabel->SetText(Localization::instance() != nullptr ? Localization::instance()->txtNoThanks
                                                                         : std::string("NO THANKS"));
    }
    tweenShowContinue = engine::Tweens::DelayedCall(
        GameConfig::NOTHANKSDELAY,
        [this] {
            if (buttonContinue != nullptr) {
                buttonContinue->Show(false);
            }
        },
        true);
}

void ScreenGiftProgress::FillFinished() {
    if (progressPercentCurr < 100) {
        return;
    }
    if (giftFillPercentLabel != nullptr) {
        giftFillPercentLabel->GetGameObject()->SetActive(false);
    }
    if (buttonClaimGift != nullptr) {
        buttonClaimGift->Show(true);
    }
    if (buttonContinue != nullptr) {
        buttonContinue->Hide(true);
        buttonContinueLabel->SetText(Localization::instance() != nullptr ? Localization::instance()->txtLoseGift
                                                                         : std::string("LOSE GIFT"));
    }
    tweenShowContinue.Kill();
    tweenShowContinue = engine::Tweens::DelayedCall(
        GameConfig::NOTHANKSDELAY,
        [this] {
            if (buttonContinue != nullptr) {
                buttonContinue->Show(false);
            }
        },
        true);
}

void ScreenGiftProgress::UpdateProgressPercent(float v) {
    displayedPercent = v;
    if (giftFill != nullptr) {
        engine::Vector2 size = giftFill->GetSizeDelta();
        size.y = (1.0f - v / 100.0f) * heightFillMax;
        giftFill->SetSizeDelta(size);
    }
    if (giftFillPercentLabel != nullptr) {
        giftFillPercentLabel->SetText(std::to_string(engine::Mathf::RoundHalfToEvenToInt(v)) + "%");
    }
}

void ScreenGiftProgress::SetRewardCoins(int amount) {
    if (rewardCoinsLabel != nullptr) {
        rewardCoinsLabel->SetText(std::to_string(amount));
    }
}

void ScreenGiftProgress::SetRewardSphere() {
    if (rewardCoinsLabel != nullptr) {
        rewardCoinsLabel->SetText("NEW BALL!");
    }
}

void ScreenGiftProgress::StartOpen() {
    KillTweens();
    isOpening = true;
    for (UIButton* b : {buttonClaimGift, buttonClaimProgress, buttonContinue}) {
        if (b != nullptr) {
            b->Hide(true);
        }
    }
    UIPublicEvents::FireUIGiftOpenSpecial();
    if (reward != nullptr) {
        reward->GetGameObject()->SetActive(true);
    }
}

void ScreenGiftProgress::Hide(bool instant) {
    KillTweens();
    UIWindow::Hide(instant);
}

void ScreenGiftProgress::OnDestroy() {
    KillTweens();
    UIWindow::OnDestroy();
}

engine::FieldList<ScreenGiftProgress> ScreenGiftProgress::Fields() {
    return engine::FieldList<ScreenGiftProgress>("ScreenGiftProgress")
        .Base<UIWindow>()
        .Add("reward", &ScreenGiftProgress::reward)
        .Add("rewardCoinsLabel", &ScreenGiftProgress::rewardCoinsLabel)
        .Add("giftFill", &ScreenGiftProgress::giftFill)
        .Add("giftFillPercentLabel", &ScreenGiftProgress::giftFillPercentLabel)
        .Add("buttonClaimProgress", &ScreenGiftProgress::buttonClaimProgress)
        .Add("buttonClaimProgressLabel", &ScreenGiftProgress::buttonClaimProgressLabel)
        .Add("buttonClaimGift", &ScreenGiftProgress::buttonClaimGift)
        .Add("buttonClaimGiftLabel", &ScreenGiftProgress::buttonClaimGiftLabel)
        .Add("buttonContinue", &ScreenGiftProgress::buttonContinue)
        .Add("buttonContinueLabel", &ScreenGiftProgress::buttonContinueLabel);
}

} // namespace Vexa
