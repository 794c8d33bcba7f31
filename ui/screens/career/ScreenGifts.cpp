#include "ui/screens/career/ScreenGifts.h"

#include "core/GameConfig.h"
#include "core/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ColorUtils.h"
#include "ui/StarsDisplay.h"
#include "ui/UIPublicEvents.h"
#include "ui/UIStyle.h"
#include "ui/screens/career/CareerScreenKit.h"

namespace Vexa {

namespace Kit = CareerScreenKit;

void Gift::Init() {
    UIButton::Init();
    AddListener([this] {
        if (action) {
            action(index);
        }
    });
}

void Gift::Reset() {
    isOpened = false;
    shownCoins = 0;
    shownSphere = VexaSphereModels::none;
    if (reward != nullptr) {
        reward->GetGameObject()->SetActive(false);
    }
    SetLocked(false);
}

void Gift::SetLocked(bool state) {
    isLocked = state;
    if (chestImage != nullptr) {
        const float g = state ? 0.5f : 1.0f;
        chestImage->SetColor({g, g, g, isOpened ? 0.35f : 1.0f});
    }
    SetInteractable(!isOpened && !isLocked);
}

void Gift::OpenNormal() {
    isOpened = true;
    SetInteractable(false);
    UIPublicEvents::FireUIGiftOpenNormal();
    if (reward != nullptr) {
        reward->GetGameObject()->SetActive(true);
    }
    if (chestImage != nullptr) {
        chestImage->SetColor({1, 1, 1, 0.35f});
    }
}

void Gift::OpenSpecial() {
    isOpened = true;
    SetInteractable(false);
    UIPublicEvents::FireUIGiftOpenSpecial();
    if (reward != nullptr) {
        reward->GetGameObject()->SetActive(true);
    }
    if (chestImage != nullptr) {
        chestImage->SetColor({1, 1, 1, 0.35f});
    }
}

void Gift::SetRewardCoins(int amount, engine::Color labelColor) {
    shownCoins = amount;
    if (rewardCoinsLabel != nullptr) {
        rewardCoinsLabel->SetText(std::to_string(amount));
        rewardCoinsLabel->SetColor(labelColor);
    }
}

void Gift::SetRewardSphere(VexaSphereModels model) {
    shownSphere = model;
    shownCoins = 0;
    if (rewardCoinsLabel != nullptr) {
        rewardCoinsLabel->SetText("BALL!");
    }
}

void ScreenGifts::Init() {
    if (containerGifts == nullptr) {
        BuildContent();
    }
    UIWindow::Init();
    if (buttonReward != nullptr) {
        buttonReward->AddListener([this] {
            if (OnReward) {
                OnReward();
            }
        });
    }
    if (buttonContinue != nullptr) {
        buttonContinue->AddListener([this] {
            if (OnContinue) {
                OnContinue();
            }
        });
    }
    for (size_t i = 0; i < gifts.size(); ++i) {
        gifts[i]->index = static_cast<int>(i);
        gifts[i]->action = [this](int index) {
            if (OnGift) {
                OnGift(index);
            }
        };
    }
}

void ScreenGifts::BuildContent() {
    engine::GameObject* root = GetGameObject();
    if (auto* header = root->GetTransform()->Find("Header")) {
        if (auto* t = header->Find("Title")) {
            title = t->GetGameObject()->GetComponent<engine::Text>();
        }
    }
    const engine::Color ink = ColorUtils::FromHex(UIStyle::INK);
    if (rewardSphere == nullptr) {
        rewardSphere = engine::RectTransform::Of(Kit::Rect(root, "RewardSphere", {0.5f, 0.5f}, {0, 200}, {160, 160}));
    }
    engine::GameObject* coins = Kit::Rect(root, "RewardCoins", {0.5f, 0.5f}, {0, 230}, {400, 100});
    rewardCoinsLabel = Kit::Label(coins, "Label", "0", 72, ink, {-40, 0}, {300, 100});
    Kit::Image(Kit::Rect(coins, "Icon", {0.5f, 0.5f}, {140, 0}, {90, 90}), UIStyle::ICON_COIN, engine::Color::White());
    rewardCoins = engine::RectTransform::Of(coins);
    description = Kit::Label(root, "Description", labelHaveKeys, 44, ink, {0, 140}, {700, 60});
    engine::GameObject* grid = Kit::Rect(root, "Gifts", {0.5f, 0.5f}, {0, -90}, {660, 380});
    containerGifts = engine::RectTransform::Of(grid);
    for (int i = 0; i < 9; ++i) {
        const float x = -220.0f + 220.0f * static_cast<float>(i % 3);
        const float y = 125.0f - 125.0f * static_cast<float>(i / 3);
        engine::GameObject* cell = Kit::Rect(grid, "Gift" + std::to_string(i), {0.5f, 0.5f}, {x, y}, {150, 115});
        engine::Image* face = Kit::Image(cell, UIStyle::ICON_CHEST, engine::Color::White());
        face->SetRaycastTarget(true);
        auto* button = cell->AddComponent<engine::Button>();
        button->SetTargetGraphic(face);
        engine::GameObject* content = Kit::Rect(cell, "Content", {0.5f, 0.5f}, {0, 0}, {150, 115});
        auto* gift = cell->AddComponent<Gift>();
        gift->moveTarget = engine::RectTransform::Of(content);
        gift->chestImage = face;
        gift->gift = engine::RectTransform::Of(cell);
        engine::GameObject* reward = Kit::Rect(content, "Reward", {0.5f, 0.5f}, {0, 0}, {150, 80});
        gift->rewardCoinsLabel = Kit::Label(reward, "Label", "0", 48, engine::Color::White(), {0, 0}, {150, 80});
        gift->reward = engine::RectTransform::Of(reward);
        reward->SetActive(false);
        gift->EnsureInit();
        gifts.push_back(gift);
    }
    engine::GameObject* keys = Kit::Rect(root, "Keys", {0.5f, 0.5f}, {0, -330}, {300, 90});
    auto* display = keys->AddComponent<StarsDisplay>();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* star =
            Kit::Rect(keys, "Key" + std::to_string(i), {0.5f, 0.5f}, {-90.0f + 90.0f * i, 0}, {80, 80});
        engine::Image* image = Kit::Image(star, UIStyle::ICON_KEY, engine::Color::White());
        image->SetType(engine::Image::Type::Filled);
        image->SetFillMethod(engine::Image::FillMethod::Horizontal);
        Star* s = star->AddComponent<Star>();
        s->image = image;
        display->starList.push_back(s);
    }
    keysDisplay = display;
    buttonReward =
        Kit::Button(root, "ButtonReward", {0, -330}, {520, 130}, UIStyle::GREEN, "GET KEYS X3", &buttonRewardLabel);
    buttonContinue =
        Kit::Button(root, "ButtonContinue", {0, -460}, {420, 100}, UIStyle::GREY, "NO THANKS", &buttonContinueLabel);
    engine::GameObject* badge = Kit::Rect(buttonReward->GetGameObject(), "RefillOffer", {1, 1}, {-10, -10}, {130, 90});
    Kit::Image(badge, UIStyle::SPRITE_PILL, ColorUtils::FromHex("E8344E"));
    refillOfferLabel = Kit::Label(badge, "Label", "+1", 40, engine::Color::White(), {20, 0}, {80, 60});
    refillOffer = engine::RectTransform::Of(badge);
    badge->SetActive(false);
    buttonReward->GetGameObject()->SetActive(false);
    buttonReward->isVisible = false;
    buttonContinue->GetGameObject()->SetActive(false);
    buttonContinue->isVisible = false;
}

void ScreenGifts::SetActions(std::function<void()> onReward, std::function<void()> onContinue,
                             std::function<void(int)> onGift) {
    OnReward = std::move(onReward);
    OnContinue = std::move(onContinue);
    OnGift = std::move(onGift);
}

void ScreenGifts::SetBestRewardCollected(bool state) {
    EnsureInit();
    if (title == nullptr) {
        return;
    }
    Localization* l = Localization::instance();
    if (state) {
        title->SetText(l != nullptr ? l->txtCollected + "!" : std::string("COLLECTED!"));
    } else {
        title->SetText(l != nullptr ? l->txtBestPrize : std::string("BEST PRIZE"));
    }
}

void ScreenGifts::SetBestRewardCoins(int amount) {
    EnsureInit();
    if (rewardCoins != nullptr) {
        rewardCoins->GetGameObject()->SetActive(true);
        rewardCoinsLabel->SetText(std::to_string(amount));
    }
}

void ScreenGifts::HideBestReward() {
    EnsureInit();
    if (rewardCoins != nullptr) {
        rewardCoins->GetGameObject()->SetActive(false);
    }
}

void ScreenGifts::ResetGifts() {
    EnsureInit();
    for (Gift* gift : gifts) {
        gift->EnsureInit();
        gift->Reset();
    }
}

void ScreenGifts::ShowKeys(bool state) {
    if (keysDisplay != nullptr) {
        keysDisplay->Show(state, false);
    }
}

void ScreenGifts::ShowButtons(bool state) {
    EnsureInit();
    if (Localization* l = Localization::instance()) {
        if (buttonRewardLabel != nullptr) {
            buttonRewardLabel->SetText(l->txtGetKeysX3);
        }
        if (buttonContinueLabel != nullptr) {
            buttonContinueLabel->SetText(l->txtNoThanks);
        }
    }
    if (buttonReward != nullptr) {
        buttonReward->Show(state, false);
    }
    if (buttonContinue != nullptr) {
        buttonContinue->Hide(true);
    }
    tweenShowContinue.Kill();
    if (state) {
        tweenShowContinue = engine::Tweens::DelayedCall(
            GameConfig::NOTHANKSDELAY,
            [this] {
                if (buttonContinue != nullptr) {
                    buttonContinue->Show(false);
                }
            },
            true);
    }
}

void ScreenGifts::SetKeys(int keysCount) {
    EnsureInit();
    if (Localization* l = Localization::instance()) {
        labelHaveKeys = l->txtChooseAChest;
        labelNoKeys = l->txt0KeysLeft;
    }
    keysShown = keysCount;
    if (keysDisplay != nullptr) {
        keysDisplay->SetNumberOfStars(keysCount);
    }
    for (Gift* gift : gifts) {
        gift->SetLocked(keysCount <= 0 && !gift->isOpened);
    }
    if (description != nullptr) {
        description->SetText(keysCount <= 0 ? labelNoKeys : labelHaveKeys);
    }
}

void ScreenGifts::OpenGiftCoins(int giftIndex, int coinsAmount, bool isSpecial) {
    if (giftIndex < 0 || giftIndex >= static_cast<int>(gifts.size())) {
        return;
    }
    Gift* gift = gifts[static_cast<size_t>(giftIndex)];
    if (isSpecial) {
        gift->OpenSpecial();
        gift->SetRewardCoins(coinsAmount, {1.0f, 0.92156863f, 0.015686275f, 1.0f});
    } else {
        gift->OpenNormal();
        gift->SetRewardCoins(coinsAmount, engine::Color::White());
    }
}

void ScreenGifts::OpenGiftSphere(int giftIndex, VexaSphereModels sphereModel) {
    if (giftIndex < 0 || giftIndex >= static_cast<int>(gifts.size())) {
        return;
    }
    Gift* gift = gifts[static_cast<size_t>(giftIndex)];
    gift->OpenSpecial();
    gift->SetRewardSphere(sphereModel);
}

void ScreenGifts::SetRefillOfferDetails(int amount, VexaSphereModels) {
    EnsureInit();
    if (refillOffer == nullptr) {
        return;
    }
    refillOffer->GetGameObject()->SetActive(amount > 0);
    if (amount > 0) {
        refillOfferLabel->SetText("+" + std::to_string(amount));
    }
}

void ScreenGifts::Hide(bool instant) {
    tweenShowContinue.Kill();
    UIWindow::Hide(instant);
}

void ScreenGifts::OnDestroy() {
    tweenShowContinue.Kill();
    UIWindow::OnDestroy();
}

engine::FieldList<Gift> Gift::Fields() {
    return engine::FieldList<Gift>("Gift")
        .Base<UIButton>()
        .Add("index", &Gift::index)
        .Add("gift", &Gift::gift)
        .Add("reward", &Gift::reward)
        .Add("rewardCoinsLabel", &Gift::rewardCoinsLabel)
        .Add("chestImage", &Gift::chestImage);
}

engine::FieldList<ScreenGifts> ScreenGifts::Fields() {
    return engine::FieldList<ScreenGifts>("ScreenGifts")
        .Base<UIWindow>()
        .Add("title", &ScreenGifts::title)
        .Add("description", &ScreenGifts::description)
        .Add("rewardCoins", &ScreenGifts::rewardCoins)
        .Add("rewardCoinsLabel", &ScreenGifts::rewardCoinsLabel)
        .Add("rewardSphere", &ScreenGifts::rewardSphere)
        .Add("keysDisplay", &ScreenGifts::keysDisplay)
        .Add("containerGifts", &ScreenGifts::containerGifts)
        .Add("buttonReward", &ScreenGifts::buttonReward)
        .Add("buttonRewardLabel", &ScreenGifts::buttonRewardLabel)
        .Add("buttonContinue", &ScreenGifts::buttonContinue)
        .Add("buttonContinueLabel", &ScreenGifts::buttonContinueLabel)
        .Add("gifts", &ScreenGifts::gifts)
        .Add("refillOffer", &ScreenGifts::refillOffer)
        .Add("refillOfferLabel", &ScreenGifts::refillOfferLabel);
}

} // namespace Vexa
