/*
 * Builds the finish window's default rows in code and then feeds them from two sides: the owner
 * calls SetDetails, Show and ShowRewardIncrease, while LateUpdate keeps the claim amount in step
 * with the multiplier bar. rewardCoins is the number they share: SetDetails stores it, the
 * count-up starts from it and the claim amount is its product with the lit cell. Widgets can be
 * absent, because the layout depends on the mode and ForgetLayout clears pointers, so methods test
 * them before writing. The two tweens call back into the window, so Hide, ForgetLayout and
 * OnDestroy kill both.
 */
#include "ui/screens/career/ScreenFinish.h"

#include "core/EconomySettings.h"
#include "core/GameConfig.h"
#include "core/Localization.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/LevelsGroupDisplay.h"
#include "ui/UIButton.h"
#include "ui/UIPublicEvents.h"
#include "ui/UIStyle.h"
#include "ui/UIKit.h"
#include "ui/screens/career/CareerWindowMotion.h"
#include "ui/screens/career/UIRewardMultiplier.h"

#include <string>

namespace Vexa {

namespace Kit = UIKit;

namespace {
// Replaces the first "{0}" only: "CLAIM x{0}" with 3 gives "CLAIM x3". A pattern without the
// placeholder comes back unchanged, and the number is then not shown.
std::string Format(const std::string& pattern, int value) {
    std::string out = pattern;
    const auto at = out.find("{0}");
    if (at != std::string::npos) {
        out.replace(at, 3, std::to_string(value));
    }
    return out;
}
} // namespace

void ScreenFinish::Init() {
    // Shown at the end of a run and shut before the next: its rows and buttons go while it is shut.
    BuildDefaultLayout(buttonClaim == nullptr, true, [this] { BuildContent(); });
    UIWindow::Init();
    // The listeners go through Claim and Continue, which read the stored actions at the click, so
    // SetActions can change the actions later without adding a listener again.
    if (buttonClaim != nullptr) {
        buttonClaim->AddListener([this] { Claim(); });
    }
    if (buttonContinue != nullptr) {
        buttonContinue->AddListener([this] { Continue(); });
    }
}

// The order matters: the bar comes before the claim button, which gets its coin group only if a
// bar exists; the refill badge needs the finished claim button; BuildModeContent runs last, so
// that a derived window finds the shared rows in place and can move them.
void ScreenFinish::BuildContent() {
    engine::GameObject* root = GetGameObject();
    // Header and Title are looked up by name, not created here. If either is absent, titleLabel
    // keeps the value it had.
    if (auto* title = root->GetTransform()->Find("Header")) {
        if (auto* t = title->Find("Title")) {
            titleLabel = t->GetGameObject()->GetComponent<engine::Text>();
        }
    }
    const engine::Color ink = ColorUtils::FromHex(UIStyle::INK);
    rewardDescriptionLabel = Kit::Label(root, "RewardDescription", "COLLECTED", 48, ink, {0, 180}, {700, 70});
    // The amount and its coin picture hang under one parent, so MakeRoomForCountRow can move both
    // at once.
    engine::GameObject* reward = Kit::Rect(root, "Reward", {0.5f, 0.5f}, {0, 80}, {500, 120});
    rewardLabel = Kit::Label(reward, "RewardLabel", "0", 96, ink, {-40, 0}, {360, 120});
    rewardIcon = Kit::Image(Kit::Rect(reward, "RewardIcon", {0.5f, 0.5f}, {170, 0}, {110, 110}), UIStyle::ICON_COIN,
                            engine::Color::White());
    if (buildWithMultiplier) {
        engine::GameObject* bar = Kit::Rect(root, "RewardMultiplier", {0.5f, 0.5f}, {0, -60}, {720, 110});
        auto* m = bar->AddComponent<UIRewardMultiplier>();
        engine::GameObject* cells = Kit::Rect(bar, "Items", {0.5f, 0.5f}, {0, 0}, {720, 90});
        m->itemsContainer = engine::RectTransform::Of(cells);
        const int values[] = {2, 3, 4, 5, 4, 3, 2};
        for (int i = 0; i < 7; ++i) {
            // Cells are 98 wide and 102.7 apart: the centres run from -308 for cell 0 through
            // about 0 for cell 3 to 308 for cell 6, which keeps the outer edges (about 357) inside
            // the container's half width of 360.
            engine::GameObject* cell =
                Kit::Rect(cells, "Item" + std::to_string(i), {0.5f, 0.5f}, {-308.0f + 102.7f * i, 0}, {98, 84});
            // The cell's parts start in its resting colours; only the cell under the arrow turns to the highlight.
            auto* item = cell->AddComponent<UIRewardMultiplierItem>();
            item->bg = Kit::Image(cell, UIStyle::SPRITE_PILL, item->bgColorNormal);
            item->label = Kit::Label(cell, "Label", "x" + std::to_string(values[i]), 44, item->labelColorNormal, {0, 0},
                                     {98, 84});
            // The two lists are filled together, so one index means the same cell in both.
            m->items.push_back(item);
            m->itemsMultipliers.push_back(values[i]);
        }
        engine::GameObject* arrow = Kit::Rect(bar, "Arrow", {0.5f, 0.5f}, {0, 70}, {60, 60});
        Kit::Image(arrow, UIStyle::ICON_ARROW, engine::Color::White());
        m->arrow = engine::RectTransform::Of(arrow);
        m->arrowMaxOffset = 350.0f;
        rewardMultiplier = m;
    }
    // The caption is a starting text; SetDetails writes the multiplier it is given.
    buttonClaim =
        Kit::CaptionButton(root, "ButtonClaim", {0, -220}, {560, 150}, UIStyle::GREEN, "CLAIM x2", &buttonClaimLabel);
    // With a bar the button shows an amount of coins in place of its caption, and Show makes that
    // swap. The group is a child of its own, so RefreshClaimCoins can scale it without scaling the
    // button.
    if (rewardMultiplier != nullptr) {
        engine::GameObject* coins =
            Kit::Rect(buttonClaim->moveTarget->GetGameObject(), "ClaimCoins", {0.5f, 0.5f}, {0, 0}, {500, 130});
        buttonClaimCoins = engine::RectTransform::Of(coins);
        buttonClaimCoinsLabel = Kit::Label(coins, "Label", "0", 64, engine::Color::White(), {-40, 0}, {360, 120});
        Kit::Image(Kit::Rect(coins, "Icon", {0.5f, 0.5f}, {150, 0}, {90, 90}), UIStyle::ICON_COIN,
                   engine::Color::White());
    }
    buttonContinue = Kit::CaptionButton(root, "ButtonContinue", {0, -370}, {420, 100}, UIStyle::GREY, "NO THANKS",
                                        &buttonContinueLabel);
    refillOffer = CareerWindowMotion::BuildRefillBadge(buttonClaim, &refillOfferSphere, &refillOfferLabel);
    BuildModeContent();
}

void ScreenFinish::ForgetLayout() {
    // The tweens go before the pointers, since their callbacks work on the widgets being
    // forgotten.
    tweenShowContinue.Kill();
    tweenRewardIncrease.Kill();
    rewardDescriptionLabel = rewardLabel = nullptr;
    rewardIcon = nullptr;
    rewardMultiplier = nullptr;
    // buttonClaim must end up null here: Init passes exactly that test to BuildDefaultLayout.
    buttonClaim = buttonContinue = nullptr;
    buttonClaimLabel = buttonContinueLabel = buttonClaimCoinsLabel = nullptr;
    buttonClaimCoins = nullptr;
    refillOffer = nullptr;
    refillOfferSphere = nullptr;
    refillOfferLabel = nullptr;
}

// Both rows go down by 80: the line from 180 to 100, the reward from 80 to 0. The line is 70 high,
// so its top is then at 135, below a count row centred on 215 and 130 high, whose bottom is at
// 150. The positions are absolute, so a second call changes nothing.
void ScreenFinish::MakeRoomForCountRow() {
    if (rewardDescriptionLabel != nullptr) {
        engine::RectTransform::Of(rewardDescriptionLabel->GetGameObject())->SetAnchoredPosition({0, 100});
    }
    if (rewardLabel != nullptr) {
        // The label's parent is moved, not the label, so the coin icon goes with it.
        if (engine::Transform* reward = rewardLabel->GetTransform()->GetParent()) {
            engine::RectTransform::Of(reward->GetGameObject())->SetAnchoredPosition({0, 0});
        }
    }
}

void ScreenFinish::SetActions(std::function<void()> onClaim, std::function<void()> onContinue) {
    OnClaim = std::move(onClaim);
    OnContinue = std::move(onContinue);
}

// The multiplier reaches only the caption here. CurrentMultiplier answers from the bar or with its
// fixed 2, so the caller has to pass a value that agrees with it.
void ScreenFinish::SetDetails(int levelID, int coins, int multiplier) {
    EnsureInit();
    rewardCoins = coins;
    if (levelsGroupDisplay != nullptr) {
        if (levelID <= 0) {
            levelsGroupDisplay->Hide(true);
        } else {
            levelsGroupDisplay->Show(true);
            levelsGroupDisplay->SetCurrentLevel(levelID, true, EconomySettings::IsBonusLevel(levelID), false);
        }
    }
    if (rewardLabel != nullptr) {
        rewardLabel->SetText(std::to_string(coins));
    }
    if (buttonClaimLabel != nullptr) {
        const std::string pattern =
            Localization::instance() != nullptr ? Localization::instance()->txtClaimXNo : std::string("CLAIM x{0}");
        buttonClaimLabel->SetText(Format(pattern, multiplier));
    }
}

void ScreenFinish::SetRefillOfferDetails(int amount, VexaSphereModels sphereModel) {
    EnsureInit();
    CareerWindowMotion::SetRefillBadge(refillOffer, refillOfferSphere, refillOfferLabel, amount, sphereModel);
}

// Starts from the same state each time: claim visible, continue hidden and its delay running anew.
// It may be called before Init, which EnsureInit covers.
void ScreenFinish::Show(bool instant) {
    EnsureInit();
    UIWindow::Show(instant);
    // Without a localisation the texts given at build time stay.
    if (Localization* l = Localization::instance()) {
        if (rewardDescriptionLabel != nullptr) {
            rewardDescriptionLabel->SetText(l->txtCollected);
        }
        if (buttonContinueLabel != nullptr) {
            buttonContinueLabel->SetText(l->txtNoThanks);
        }
    }
    if (buttonClaim != nullptr) {
        buttonClaim->Show(true);
    }
    if (buttonContinue != nullptr) {
        buttonContinue->Hide(true);
    }
    // Killing the earlier call first leaves at most one pending, so showing the window twice does
    // not bring the button early.
    tweenShowContinue.Kill();
    tweenShowContinue = engine::Tweens::DelayedCall(
        GameConfig::NOTHANKSDELAY, [this] { ShowButtonContinue(); }, true);
    const bool hasCoins = buttonClaimCoins != nullptr;
    // Caption and coin group share the button's middle, so one goes off whenever the other goes
    // on.
    if (rewardMultiplier != nullptr) {
        rewardMultiplier->Show(false);
        if (hasCoins) {
            buttonClaimCoins->GetGameObject()->SetActive(true);
            buttonClaimLabel->GetGameObject()->SetActive(false);
        }
    } else if (hasCoins) {
        buttonClaimCoins->GetGameObject()->SetActive(false);
        buttonClaimLabel->GetGameObject()->SetActive(true);
    }
    // A finish can come while the game's time scale is 0 (the portal run's declined revive keeps the fall's pause
    // behind the window, a roulette slows time towards 0): the window and its parts move in real time.
    CareerWindowMotion::TransitionsInRealTime(GetGameObject());
}

void ScreenFinish::Hide(bool instant) {
    // A delayed call left running would bring the continue button into a closed window.
    tweenShowContinue.Kill();
    tweenRewardIncrease.Kill();
    UIWindow::Hide(instant);
    CareerWindowMotion::TransitionsInRealTime(GetGameObject());
}

void ScreenFinish::HideButtons() {
    // Without this kill the delay could still end after the buttons are hidden and show the
    // continue button again. The window itself stays open.
    tweenShowContinue.Kill();
    if (buttonContinue != nullptr) {
        buttonContinue->Hide(false);
    }
    if (buttonClaim != nullptr) {
        buttonClaim->Hide(false);
    }
    CareerWindowMotion::TransitionsInRealTime(GetGameObject());
}

void ScreenFinish::ShowButtonContinue() {
    if (buttonContinue != nullptr) {
        buttonContinue->Show(false);
        CareerWindowMotion::TransitionsInRealTime(buttonContinue->GetGameObject());
    }
}

// The bar is stopped before the owner is told, so an owner that asks CurrentMultiplier inside
// OnClaim gets the cell the player sees.
void ScreenFinish::Claim() {
    if (rewardMultiplier != nullptr) {
        rewardMultiplier->StopOnShownCell();
        RefreshClaimCoins(); // the frame drawn with the click shows the frozen cell's amount
    }
    if (OnClaim) {
        OnClaim();
    }
}

void ScreenFinish::Continue() {
    if (OnContinue) {
        OnContinue();
    }
}

int ScreenFinish::CurrentMultiplier() const {
    return rewardMultiplier != nullptr ? rewardMultiplier->multiplier() : 2;
}

// The tween runs over 0 to 1 rather than over coins, so the sound steps fall at the same shares of
// the count whatever the amounts are. rewardCoins is left alone: the claim amount still uses it,
// and another call counts from it again.
void ScreenFinish::ShowRewardIncrease(int newAmount, float duration) {
    rewardCoinsIncreased = newAmount;
    currentDigitsCount = static_cast<int>(std::to_string(rewardCoins).size());
    soundValue = 0.0f;
    tweenRewardIncrease.Kill();
    tweenRewardIncrease = engine::Tweens::Value(0.0f, 1.0f, duration, [this](float v) { SetCoinsAmountTransition(v); })
                              .SetEase(engine::Ease::Linear)
                              .SetUpdate(engine::UpdateType::Unscaled);
}

void ScreenFinish::SetCoinsAmountTransition(float v) {
    // From 50 to 100 at v = 0.25 this gives 62.5, which rounds half to even and shows 62.
    const float amount = static_cast<float>(rewardCoins) +
                         engine::Mathf::Clamp01(v) * static_cast<float>(rewardCoinsIncreased - rewardCoins);
    const std::string text = std::to_string(engine::Mathf::RoundHalfToEvenToInt(amount));
    if (rewardLabel != nullptr) {
        rewardLabel->SetText(text);
    }
    currentDigitsCount = static_cast<int>(text.size());
    // The next step is measured from the v that last fired, not from fixed tenths: with frames at
    // 0.06, 0.12, 0.18 and 0.24 it fires at 0.12 and 0.24. Long frames therefore give fewer
    // sounds, never several at once.
    if (v - soundValue > 0.1f) {
        UIPublicEvents::FireUICoinsAdded();
        soundValue = v;
    }
}

void ScreenFinish::LateUpdate() {
    CareerWindowMotion::TurnBadgeWithPress(refillOffer, buttonClaim);
    RefreshClaimCoins();
}

void ScreenFinish::RefreshClaimCoins() {
    if (rewardMultiplier != nullptr && buttonClaimCoinsLabel != nullptr) {
        const int m = rewardMultiplier->multiplier();
        buttonClaimCoinsLabel->SetText(std::to_string(rewardCoins * m));
        // Multiplier 2 is the resting size 1.0 and each step above it adds 0.05. With 50 coins, a
        // lit 5 shows 250 at scale 1.15.
        const float s = 1.0f + 0.05f * static_cast<float>(m - 2);
        buttonClaimCoins->GetTransform()->SetLocalScale({s, s, s});
    }
}

void ScreenFinish::OnDestroy() {
    // Both callbacks hold this window's pointer, so they must be gone before it is.
    tweenShowContinue.Kill();
    tweenRewardIncrease.Kill();
    UIWindow::OnDestroy();
}

// Lists the widgets and the layout switch. Running state such as rewardCoins, soundValue, the
// tweens and the two actions is not part of it.
engine::FieldList<ScreenFinish> ScreenFinish::Fields() {
    return engine::FieldList<ScreenFinish>("ScreenFinish")
        .Base<UIWindow>()
        .Add("levelsGroupDisplay", &ScreenFinish::levelsGroupDisplay)
        .Add("titleLabel", &ScreenFinish::titleLabel)
        .Add("rewardDescriptionLabel", &ScreenFinish::rewardDescriptionLabel)
        .Add("rewardLabel", &ScreenFinish::rewardLabel)
        .Add("rewardIcon", &ScreenFinish::rewardIcon)
        .Add("rewardMultiplier", &ScreenFinish::rewardMultiplier)
        .Add("buttonClaim", &ScreenFinish::buttonClaim)
        .Add("buttonClaimLabel", &ScreenFinish::buttonClaimLabel)
        .Add("buttonClaimCoins", &ScreenFinish::buttonClaimCoins)
        .Add("buttonClaimCoinsLabel", &ScreenFinish::buttonClaimCoinsLabel)
        .Add("buttonContinue", &ScreenFinish::buttonContinue)
        .Add("buttonContinueLabel", &ScreenFinish::buttonContinueLabel)
        .Add("refillOffer", &ScreenFinish::refillOffer)
        .Add("refillOfferSphere", &ScreenFinish::refillOfferSphere)
        .Add("refillOfferLabel", &ScreenFinish::refillOfferLabel)
        .Add("buildWithMultiplier", &ScreenFinish::buildWithMultiplier);
}

} // namespace Vexa
