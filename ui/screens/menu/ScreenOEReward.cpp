/*
 * Presents an amount of coins with a button to claim double and a plain one to go on. SetDetails
 * fills in the amount and SetActions stores the callbacks, which the clicks run without closing
 * the window. Each Show refreshes the texts, hides the plain button and starts the delay that
 * brings it back, while Hide cancels that delay.
 */
#include "ui/screens/menu/ScreenOEReward.h"

#include "core/GameConfig.h"
#include "core/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIKit.h"
#include "ui/UIStyle.h"
#include "ui/screens/menu/MenuScreenKit.h"
#include "ui/screens/menu/MenuScreenUtil.h"

#include <string>

namespace Vexa {

namespace {
namespace Kit = UIKit;
namespace MKit = MenuScreenKit;
} // namespace

using engine::GameObject;
using MenuScreenUtil::SetText;
using MenuScreenUtil::ShowItem;

void ScreenOEReward::BuildContent() {
    GameObject* root = GetGameObject();
    labelTitle = Body(root, "LabelTitle", "YOU EARNED COINS\nWHILE YOU WERE\nOFFLINE", 50, {0, 195}, {760, 210});
    // The coin and the amount as one row, a little left of centre so that four or five digits look centred.
    GameObject* reward = Kit::Rect(root, "Reward", {0.5f, 0.5f}, {0, -5}, {760, 150});
    rewardCoin = MKit::Icon(reward, "Coin", UIStyle::ICON_COIN, {-170, 0}, {130, 130}, engine::Color::White());
    rewardLabel = Body(reward, "Amount", "+0", 96, {110, 4}, {400, 130});
    // Left alignment keeps the plus sign in place beside the coin, and longer amounts grow to the
    // right.
    rewardLabel->SetAlignment(engine::TextAnchor::MiddleLeft);
    buttonClaim = IconCaptionButton(root, "ButtonClaim", {0, -225}, {520, 130}, REWARDED, UIStyle::ICON_RVTICKET,
                                    "CLAIM x2", &labelClaim);
    buttonContinue = TextButton(root, "ButtonContinue", {0, -375}, "NO THANKS", &labelContinue);
}

void ScreenOEReward::Init() {
    // The default layout is built only if all three are null, so a template that sets one of them
    // has to bring the rest of what it wants shown.
    if (buttonClaim == nullptr && buttonContinue == nullptr && rewardLabel == nullptr) {
        BuildContent();
    }
    UIWindow::Init();
    Bind(buttonClaim, this, &ScreenOEReward::ButtonClaim_OnClick);
    Bind(buttonContinue, this, &ScreenOEReward::ButtonContinue_OnClick);
}

void ScreenOEReward::Show(bool instant) {
    UIWindow::Show(instant);
    if (Localization* loc = Localization::instance()) {
        SetText(labelTitle, loc->txtYouEarnedCoinsWhileYouWereOffline);
        // The multiplier is put into the localized pattern as text, so translators can place it
        // where their language needs it.
        SetText(labelClaim, MenuScreenUtil::Format(loc->txtClaimXNo, "2"));
        SetText(labelContinue, loc->txtNoThanks);
    }
    ShowItem(buttonContinue, false, true);
    // A repeated Show restarts the wait from zero instead of letting the earlier timer reveal the
    // button.
    tweenShowContinue.Kill();
    tweenShowContinue = engine::Tweens::DelayedCall(
        GameConfig::NOTHANKSDELAY, [this] { ShowButtonContinue(); }, true);
}

void ScreenOEReward::Hide(bool instant) {
    // The delayed call holds this window's pointer and would otherwise still fire after closing.
    tweenShowContinue.Kill();
    UIWindow::Hide(instant);
}

void ScreenOEReward::SetDetails(int coinsAmount) {
    // Goes straight to the label and isn't stored: 1250 becomes "+1250". The layout has to exist
    // by then, so Init comes first.
    SetText(rewardLabel, "+" + std::to_string(coinsAmount));
}

void ScreenOEReward::SetActions(std::function<void()> onClaim, std::function<void()> onContinue) {
    OnClaim = std::move(onClaim);
    OnContinue = std::move(onContinue);
}

void ScreenOEReward::ShowButtonContinue() {
    ShowItem(buttonContinue, true, false);
}

engine::FieldList<ScreenOEReward> ScreenOEReward::Fields() {
    return engine::FieldList<ScreenOEReward>("ScreenOEReward")
        .Base<UIWindow>()
        .Add("rewardLabel", &ScreenOEReward::rewardLabel)
        .Add("rewardCoin", &ScreenOEReward::rewardCoin)
        .Add("buttonClaim", &ScreenOEReward::buttonClaim)
        .Add("buttonContinue", &ScreenOEReward::buttonContinue)
        .Add("labelTitle", &ScreenOEReward::labelTitle)
        .Add("labelClaim", &ScreenOEReward::labelClaim)
        .Add("labelContinue", &ScreenOEReward::labelContinue);
}

} // namespace Vexa
