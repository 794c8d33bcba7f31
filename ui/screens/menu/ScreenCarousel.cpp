/*
 * Runs a menu carousel through its buttons: clicks go out to std::function members that the owner
 * sets, and the owner calls back in to show select or unlock for the current item. Init builds a
 * default layout if no template gave one and wires the clicks, Show refreshes the captions, and
 * LateUpdate moves the arrows when the canvas changes shape. The static helpers take their buttons
 * as parameters and keep no state, so ScreenBallsCollection uses them too.
 */
#include "ui/screens/menu/ScreenCarousel.h"

#include "core/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIButton.h"
#include "ui/UIKit.h"
#include "ui/UIStyle.h"
#include "ui/screens/menu/MenuScreenKit.h"
#include "ui/screens/menu/MenuScreenUtil.h"

#include <string>

namespace Vexa {

namespace MKit = MenuScreenKit;
using MenuScreenUtil::SetText;
using MenuScreenUtil::ShowItem;

void ScreenCarousel::Init() {
    // Either pointer being set means a template supplied the layout, so nothing is built over it.
    // Buttons the template lacks stay null and BindAction skips them.
    if (buttonExit == nullptr && buttonSelect == nullptr) {
        BuildContent();
    }
    BindAction(buttonPrev, OnPrev);
    BindAction(buttonNext, OnNext);
    BindAction(buttonExit, OnExit);
    BindAction(buttonSelect, OnSelect);
    BindAction(buttonUnlock, OnUnlock);
    // Asked after BuildContent, which may be what fills the third button's pointer. The action is
    // dereferenced even when the button is null, so an override must return a real pointer to it.
    const auto [third, action] = ThirdButton();
    BindAction(third, *action);
    UIItem::Init();
}

void ScreenCarousel::Show(bool instant) {
    UIItem::Show(instant);
    if (Localization* loc = Localization::instance()) {
        SetText(buttonExitLabel, loc->txtBack);
        SetText(buttonSelectLabel, loc->txtSelect);
        SetText(buttonUnlockLabel, loc->txtUnlock);
        ApplyOwnCaptions(*loc);
    }
}

void ScreenCarousel::HideButtons() {
    ShowItem(buttonSelect, false, false);
    ShowItem(buttonUnlock, false, false);
    ShowItem(ThirdButton().first, false, false);
}

void ScreenCarousel::ShowSelect() {
    ShowItem(buttonSelect, true, false);
}

void ScreenCarousel::ShowUnlock(int price, bool haveCoins) {
    SetPriceOnButton(buttonUnlock, buttonUnlockPrice, price, haveCoins);
}

void ScreenCarousel::BindAction(UIButton* button, std::function<void()>& action) {
    if (button != nullptr) {
        // The lambda holds a reference to the member, not a copy, so a later assignment takes
        // effect on the next click. The std::function must live as long as the button can fire.
        button->AddListener([&action] { MenuScreenUtil::Invoke(action); });
    }
}

void ScreenCarousel::SetPriceOnButton(UIButton* button, engine::Text* price, int value, bool haveCoins) {
    if (button != nullptr) {
        button->SetInteractable(haveCoins);
        // The single argument is the instant flag, so false shows the button without skipping its
        // animation; it does not hide it.
        button->Show(false);
    }
    SetText(price, std::to_string(value));
}

void ScreenCarousel::LateUpdate() {
    UIItem::LateUpdate();
    const auto* rect = engine::RectTransform::Of(GetGameObject());
    if (rect == nullptr || rect->Height() <= 0.0f) {
        return;
    }
    const bool landscape = rect->Width() > rect->Height();
    // A 1920 by 1080 canvas gives 2, a square one gives 1. Until the canvas has a height, the
    // stored value stays, so the first sized frame still places the arrows.
    if (arrangement != (landscape ? 2 : 1)) {
        arrangement = landscape ? 2 : 1;
        PlaceArrows(buttonPrev, buttonNext, landscape);
    }
}

void ScreenCarousel::BuildArrows(engine::GameObject* root, UIButton** prev, UIButton** next) {
    *prev = MKit::IconButton(root, "ButtonPrev", {0.0f, 0.5f}, {110, 260}, 150, UIStyle::BLUE, UIStyle::ICON_ARROW, "",
                             nullptr);
    (*prev)->moveTarget->GetTransform()->SetLocalScale({-1, 1, 1}); // the arrow points left
    *next = MKit::IconButton(root, "ButtonNext", {1.0f, 0.5f}, {-110, 260}, 150, UIStyle::BLUE, UIStyle::ICON_ARROW, "",
                             nullptr);
}

void ScreenCarousel::PlaceArrows(UIButton* prev, UIButton* next, bool landscape) {
    const std::pair<UIButton*, float> arrows[] = {{prev, -1.0f}, {next, 1.0f}};
    for (const auto& [arrow, side] : arrows) {
        auto* rect = arrow != nullptr ? engine::RectTransform::Of(arrow->GetGameObject()) : nullptr;
        if (rect == nullptr) {
            continue;
        }
        // Landscape: 30 units clear of the 640-wide title bar's ends. Portrait: 110 in from the side.
        const engine::Vector2 anchor =
            landscape ? engine::Vector2{0.5f, 1.0f} : engine::Vector2{side < 0 ? 0.0f : 1.0f, 0.5f};
        rect->SetAnchors(anchor, anchor);
        // 425 is half the bar (320), the gap of 30 and half the 150-wide arrow (75). In portrait,
        // -side turns the inset inward: +110 for prev, -110 for next.
        rect->SetAnchoredPosition(landscape ? engine::Vector2{side * 425.0f, -330.0f}
                                            : engine::Vector2{-side * 110.0f, 260.0f});
    }
}

// Both buttons get the same size at the bar's centre, so they cover each other if shown together.
// With a null offer the function returns early and the other offer pointers are never used.
void ScreenCarousel::BuildUnlockButtons(engine::GameObject* bar, UIButton** unlock, engine::Text** unlockLabel,
                                        engine::Text** unlockPrice, UIButton** offer, engine::Text** offerLabel,
                                        engine::Text** offerPrice, engine::Text** offerOffer) {
    *unlock = MKit::PriceButton(bar, "ButtonUnlock", {0.5f, 0.5f}, {0, 0}, {420, 150}, UIStyle::ORANGE, "UNLOCK",
                                UIStyle::ICON_COIN, unlockLabel, unlockPrice);
    if (offer == nullptr) {
        return;
    }
    *offer = MKit::PriceButton(bar, "ButtonUnlockOffer", {0.5f, 0.5f}, {0, 0}, {420, 150}, "A046F0", "UNLOCK",
                               UIStyle::ICON_COIN, offerLabel, offerPrice);
    engine::GameObject* content = (*offer)->moveTarget->GetGameObject();
    engine::GameObject* tag = MKit::Pill(content, "Offer", {0.5f, 0.5f}, {150, 80}, {170, 60}, "E8344E");
    *offerOffer = UIKit::Label(tag, "Label", "OFFER", 34, engine::Color::White(), {0, 2}, {170, 60});
    MKit::Icon(content, "Ticket", UIStyle::ICON_RVTICKET, {-170, 70}, {70, 70}, engine::Color::White());
}

} // namespace Vexa
