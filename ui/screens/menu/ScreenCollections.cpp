#include "ui/screens/menu/ScreenCollections.h"

#include "core/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ColorUtils.h"
#include "ui/TabbedWindow.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/MenuScreenUtil.h"

namespace Vexa {

using MenuScreenUtil::Invoke;
using MenuScreenUtil::SetText;
using MenuScreenUtil::ShowItem;

namespace {

void Bind(UIButton* button, std::function<void()>& action) {
    if (button != nullptr) {
        button->AddListener([&action] { Invoke(action); });
    }
}

void SetPriceOnButton(UIButton* button, engine::Text* price, int value, bool haveCoins) {
    if (button != nullptr) {
        button->SetInteractable(haveCoins);
        button->Show(false);
    }
    SetText(price, std::to_string(value));
}

} // namespace

// --- tiles ---

void BallsCollectionItem::Awake() {
    if (!bound && button != nullptr) {
        bound = true;
        button->AddListener(this, &BallsCollectionItem::OnButton);
    }
}

void BallsCollectionItem::SetDetails(VexaSphereModels model, std::shared_ptr<engine::Sprite> sprite, bool isUnlocked,
                                     bool showNotification) {
    sphereModel = model;
    GetTransform()->SetLocalScale({1, 1, 1});
    if (imageBall != nullptr) {
        imageBall->SetSprite(std::move(sprite));
    }
    if (imageLocked != nullptr) {
        imageLocked->GetGameObject()->SetActive(!isUnlocked && !showNotification);
    }
    if (imageBall != nullptr && !isUnlocked) {
        imageBall->SetColor(ColorUtils::FromHex("AAAAAADD"));
    }
    if (imageBackground != nullptr) {
        imageBackground->SetColor(ColorUtils::FromHex(isUnlocked ? "FFFFFF88" : "00000088"));
    }
    if (imageNotification != nullptr) {
        imageNotification->GetGameObject()->SetActive(showNotification);
    }
}

void BallsCollectionItem::OnButton() {
    OnSelect.Invoke(sphereModel);
}

engine::FieldList<BallsCollectionItem> BallsCollectionItem::Fields() {
    return engine::FieldList<BallsCollectionItem>("BallsCollectionItem")
        .Add("button", &BallsCollectionItem::button)
        .Add("imageBackground", &BallsCollectionItem::imageBackground)
        .Add("imageBall", &BallsCollectionItem::imageBall)
        .Add("imageNotification", &BallsCollectionItem::imageNotification)
        .Add("imageLocked", &BallsCollectionItem::imageLocked);
}

void BallsCollectionGrid::Update() {
    if (grid == nullptr) {
        return;
    }
    auto* rect = engine::RectTransform::Of(GetGameObject());
    const float h = (rect->Width() - grid->GetCellSize().x * static_cast<float>(columns)) / 7.0f;
    grid->SetSpacing({h, grid->GetSpacing().y});
}

engine::FieldList<BallsCollectionGrid> BallsCollectionGrid::Fields() {
    return engine::FieldList<BallsCollectionGrid>("BallsCollectionGrid")
        .Add("grid", &BallsCollectionGrid::grid)
        .Add("columns", &BallsCollectionGrid::columns);
}

void BallsCollectionSelection::Awake() {
    instance = this;
    UIItem::Awake();
}

void BallsCollectionSelection::OnDestroy() {
    tweenMove.Kill();
    if (instance == this) {
        instance = nullptr;
    }
}

void BallsCollectionSelection::GoTo(BallsCollectionItem* item) {
    tweenMove.Kill();
    if (item == nullptr) {
        return;
    }
    engine::Transform* parent = GetTransform()->GetParent();
    const engine::Vector3 world = item->GetTransform()->GetPosition();
    const engine::Vector3 target = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    engine::Transform* t = GetTransform();
    tweenMove = engine::Tweens::To([t] { return t->GetLocalPosition(); },
                                   [t](engine::Vector3 v) { t->SetLocalPosition(v); }, target, 0.15f)
                    .SetEase(engine::Ease::OutSine)
                    .SetSnapping(true);
}

engine::FieldList<BallsCollectionSelection> BallsCollectionSelection::Fields() {
    return engine::FieldList<BallsCollectionSelection>("BallsCollectionSelection").Base<UIItem>();
}

// --- worlds ---

void ScreenWorlds::Init() {
    Bind(buttonPrev, OnPrev);
    Bind(buttonNext, OnNext);
    Bind(buttonExit, OnExit);
    Bind(buttonSelect, OnSelect);
    Bind(buttonUnlock, OnUnlock);
    Bind(buttonTry, OnTry);
    UIItem::Init();
}

void ScreenWorlds::Show(bool instant) {
    UIItem::Show(instant);
    if (Localization* loc = Localization::instance()) {
        SetText(buttonExitLabel, loc->txtBack);
        SetText(buttonSelectLabel, loc->txtSelect);
        SetText(buttonUnlockLabel, loc->txtUnlock);
        SetText(buttonTryLabel, loc->txtTryIt);
    }
}

void ScreenWorlds::SetActions(std::function<void()> onPrev, std::function<void()> onNext, std::function<void()> onExit,
                              std::function<void()> onSelect, std::function<void()> onUnlock,
                              std::function<void()> onTry) {
    OnPrev = std::move(onPrev);
    OnNext = std::move(onNext);
    OnExit = std::move(onExit);
    OnSelect = std::move(onSelect);
    OnUnlock = std::move(onUnlock);
    OnTry = std::move(onTry);
}

void ScreenWorlds::HideButtons() {
    ShowItem(buttonSelect, false, false);
    ShowItem(buttonUnlock, false, false);
    ShowItem(buttonTry, false, false);
}

void ScreenWorlds::ShowSelect() {
    ShowItem(buttonSelect, true, false);
}

void ScreenWorlds::ShowUnlock(int price, bool haveCoins) {
    SetPriceOnButton(buttonUnlock, buttonUnlockPrice, price, haveCoins);
    ShowItem(buttonTry, true, false);
}

engine::FieldList<ScreenWorlds> ScreenWorlds::Fields() {
    return engine::FieldList<ScreenWorlds>("ScreenWorlds")
        .Base<UIItem>()
        .Add("buttonPrev", &ScreenWorlds::buttonPrev)
        .Add("buttonNext", &ScreenWorlds::buttonNext)
        .Add("buttonExit", &ScreenWorlds::buttonExit)
        .Add("buttonSelect", &ScreenWorlds::buttonSelect)
        .Add("buttonUnlock", &ScreenWorlds::buttonUnlock)
        .Add("buttonTry", &ScreenWorlds::buttonTry)
        .Add("buttonExitLabel", &ScreenWorlds::buttonExitLabel)
        .Add("buttonSelectLabel", &ScreenWorlds::buttonSelectLabel)
        .Add("buttonUnlockLabel", &ScreenWorlds::buttonUnlockLabel)
        .Add("buttonUnlockPrice", &ScreenWorlds::buttonUnlockPrice)
        .Add("buttonTryLabel", &ScreenWorlds::buttonTryLabel)
        .Add("labelWorld", &ScreenWorlds::labelWorld);
}

// --- balls collection ---

void ScreenBallsCollection::Init() {
    Bind(buttonPrev, OnPrev);
    Bind(buttonNext, OnNext);
    Bind(buttonExit, OnExit);
    Bind(buttonSelect, OnSelect);
    Bind(buttonUnlock, OnUnlock);
    Bind(buttonUnlockOffer, OnUnlockOffer);
    if (ballsCollectionGrid != nullptr) {
        ballsCollectionItems.clear();
        engine::Transform* grid = ballsCollectionGrid->GetTransform();
        for (int i = 0; i < grid->ChildCount(); ++i) {
            if (auto* item = grid->GetChild(i)->GetComponent<BallsCollectionItem>()) {
                ballsCollectionItems.push_back(item);
            }
        }
    }
    UIItem::Init();
}

void ScreenBallsCollection::Show(bool instant) {
    UIItem::Show(instant);
    if (Localization* loc = Localization::instance()) {
        SetText(buttonExitLabel, loc->txtBack);
        SetText(buttonSelectLabel, loc->txtSelect);
        SetText(buttonUnlockLabel, loc->txtUnlock);
        SetText(buttonUnlockOfferLabel, loc->txtUnlock);
        SetText(buttonUnlockOfferOfferLabel, loc->txtOffer);
    }
}

void ScreenBallsCollection::SetActions(std::function<void()> onPrev, std::function<void()> onNext,
                                       std::function<void()> onExit, std::function<void()> onSelect,
                                       std::function<void()> onUnlock, std::function<void()> onUnlockOffer) {
    OnPrev = std::move(onPrev);
    OnNext = std::move(onNext);
    OnExit = std::move(onExit);
    OnSelect = std::move(onSelect);
    OnUnlock = std::move(onUnlock);
    OnUnlockOffer = std::move(onUnlockOffer);
}

void ScreenBallsCollection::HideButtons() {
    ShowItem(buttonSelect, false, false);
    ShowItem(buttonUnlock, false, false);
    ShowItem(buttonUnlockOffer, false, false);
}

void ScreenBallsCollection::ShowSelect() {
    ShowItem(buttonSelect, true, false);
}

void ScreenBallsCollection::ShowUnlock(int price, bool haveCoins) {
    if (buttonUnlock != nullptr) {
        auto* rect = engine::RectTransform::Of(buttonUnlock->GetGameObject());
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({420, 130});
    }
    SetPriceOnButton(buttonUnlock, buttonUnlockPrice, price, haveCoins);
}

void ScreenBallsCollection::ShowUnlockOffer(int, int priceNew) {
    if (buttonUnlockOffer != nullptr) {
        auto* rect = engine::RectTransform::Of(buttonUnlockOffer->GetGameObject());
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({420, 130});
        buttonUnlockOffer->Show(false);
    }
    SetText(buttonUnlockOfferPrice, std::to_string(priceNew));
}

engine::FieldList<ScreenBallsCollection> ScreenBallsCollection::Fields() {
    return engine::FieldList<ScreenBallsCollection>("ScreenBallsCollection")
        .Base<UIItem>()
        .Add("buttonPrev", &ScreenBallsCollection::buttonPrev)
        .Add("buttonNext", &ScreenBallsCollection::buttonNext)
        .Add("buttonExit", &ScreenBallsCollection::buttonExit)
        .Add("buttonSelect", &ScreenBallsCollection::buttonSelect)
        .Add("buttonUnlock", &ScreenBallsCollection::buttonUnlock)
        .Add("buttonUnlockOffer", &ScreenBallsCollection::buttonUnlockOffer)
        .Add("buttonExitLabel", &ScreenBallsCollection::buttonExitLabel)
        .Add("buttonSelectLabel", &ScreenBallsCollection::buttonSelectLabel)
        .Add("buttonUnlockLabel", &ScreenBallsCollection::buttonUnlockLabel)
        .Add("buttonUnlockPrice", &ScreenBallsCollection::buttonUnlockPrice)
        .Add("buttonUnlockOfferLabel", &ScreenBallsCollection::buttonUnlockOfferLabel)
        .Add("buttonUnlockOfferPrice", &ScreenBallsCollection::buttonUnlockOfferPrice)
        .Add("buttonUnlockOfferOfferLabel", &ScreenBallsCollection::buttonUnlockOfferOfferLabel)
        .Add("ballsCollectionWindow", &ScreenBallsCollection::ballsCollectionWindow)
        .Add("ballsCollectionGrid", &ScreenBallsCollection::ballsCollectionGrid)
        .Add("ballsCollectionSelection", &ScreenBallsCollection::ballsCollectionSelection)
        .Add("badgeMillion", &ScreenBallsCollection::badgeMillion);
}

// --- garage ---

void ScreenGarage::Init() {
    Bind(buttonPrev, OnPrev);
    Bind(buttonNext, OnNext);
    Bind(buttonExit, OnExit);
    Bind(buttonSelect, OnSelect);
    Bind(buttonUnlock, OnUnlock);
    Bind(buttonUnlockOffer, OnUnlockOffer);
    UIItem::Init();
}

void ScreenGarage::Show(bool instant) {
    UIItem::Show(instant);
    if (Localization* loc = Localization::instance()) {
        SetText(buttonExitLabel, loc->txtBack);
        SetText(buttonSelectLabel, loc->txtSelect);
        SetText(buttonUnlockLabel, loc->txtUnlock);
        SetText(buttonUnlockOfferLabel, loc->txtUnlock);
        SetText(buttonUnlockOfferOfferLabel, loc->txtOffer);
    }
}

void ScreenGarage::SetActions(std::function<void()> onPrev, std::function<void()> onNext, std::function<void()> onExit,
                              std::function<void()> onSelect, std::function<void()> onUnlock,
                              std::function<void()> onUnlockOffer) {
    OnPrev = std::move(onPrev);
    OnNext = std::move(onNext);
    OnExit = std::move(onExit);
    OnSelect = std::move(onSelect);
    OnUnlock = std::move(onUnlock);
    OnUnlockOffer = std::move(onUnlockOffer);
}

void ScreenGarage::HideButtons() {
    ShowItem(buttonSelect, false, false);
    ShowItem(buttonUnlock, false, false);
    ShowItem(buttonUnlockOffer, false, false);
}

void ScreenGarage::ShowSelect() {
    ShowItem(buttonSelect, true, false);
}

void ScreenGarage::ShowUnlock(int price, bool haveCoins) {
    SetPriceOnButton(buttonUnlock, buttonUnlockPrice, price, haveCoins);
}

void ScreenGarage::ShowUnlockOffer(int priceOld, int priceNew) {
    ShowItem(buttonUnlockOffer, true, false);
    SetText(buttonUnlockOfferPrice, std::to_string(priceOld) + "\n" + std::to_string(priceNew));
}

engine::FieldList<ScreenGarage> ScreenGarage::Fields() {
    return engine::FieldList<ScreenGarage>("ScreenGarage")
        .Base<UIItem>()
        .Add("buttonPrev", &ScreenGarage::buttonPrev)
        .Add("buttonNext", &ScreenGarage::buttonNext)
        .Add("buttonExit", &ScreenGarage::buttonExit)
        .Add("buttonSelect", &ScreenGarage::buttonSelect)
        .Add("buttonUnlock", &ScreenGarage::buttonUnlock)
        .Add("buttonUnlockOffer", &ScreenGarage::buttonUnlockOffer)
        .Add("buttonExitLabel", &ScreenGarage::buttonExitLabel)
        .Add("buttonSelectLabel", &ScreenGarage::buttonSelectLabel)
        .Add("buttonUnlockLabel", &ScreenGarage::buttonUnlockLabel)
        .Add("buttonUnlockPrice", &ScreenGarage::buttonUnlockPrice)
        .Add("buttonUnlockOfferLabel", &ScreenGarage::buttonUnlockOfferLabel)
        .Add("buttonUnlockOfferPrice", &ScreenGarage::buttonUnlockOfferPrice)
        .Add("buttonUnlockOfferOfferLabel", &ScreenGarage::buttonUnlockOfferOfferLabel);
}

} // namespace Vexa
