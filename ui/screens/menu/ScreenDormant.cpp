/*
 * Wires template-built menu windows to their owners: each Init attaches private click handlers to
 * its buttons, and a click ends in a callback the owner stored, in a hide, or in opening a web
 * page. The worlds list hands its select, buy and try callbacks down to its rows, and each row
 * adds its own world number when it calls them. A row's look is set as a whole by one of its state
 * methods, which also switch off what the previous state showed. The ball button differs from the
 * windows in that it attaches its handler on enable and detaches it on disable.
 */
#include "ui/screens/menu/ScreenDormant.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "sdk/Browser.h"
#include "sdk/SdkSettings.h"
#include "ui/screens/menu/MenuScreenUtil.h"

#include <string>

namespace Vexa {

using MenuScreenUtil::Invoke;
using MenuScreenUtil::SetText;
using MenuScreenUtil::ShowItem;

namespace {

// A parent wakes before its children, so the button is initialised here to find its toolkit control.
template <typename W> void Bind(UIButton* button, W* owner, void (W::*handler)()) {
    // A button the template leaves unset is skipped, so its window still initialises and just
    // lacks that click.
    if (button != nullptr) {
        button->EnsureInit();
        button->AddListener(owner, handler);
    }
}

// The state methods call this without checking their labels, so a row may be authored without one.
void SetLabelActive(engine::Text* label, bool state) {
    if (label != nullptr) {
        MenuScreenUtil::SetActive(label->GetGameObject(), state);
    }
}

// Calling an empty std::function throws, so a click before the owner has set its actions must stop
// here.
void InvokeWith(const std::function<void(int)>& action, int value) {
    if (action) {
        action(value);
    }
}

} // namespace

// --- continue ---

void ScreenContinue::Init() {
    // Binding can come before the base Init because Bind initialises the button itself.
    Bind(buttonContinue, this, &ScreenContinue::ButtonContinue_OnClick);
    UIWindow::Init();
}

void ScreenContinue::ButtonContinue_OnClick() {
    Invoke(OnContinue);
}

engine::FieldList<ScreenContinue> ScreenContinue::Fields() {
    return engine::FieldList<ScreenContinue>("ScreenContinue")
        .Base<UIWindow>()
        .Add("buttonContinue", &ScreenContinue::buttonContinue);
}

// --- worlds list row ---

void UIEnvironmentItem::Init() {
    Bind(buttonSelect, this, &UIEnvironmentItem::ButtonSelect_OnClick);
    Bind(buttonBuy, this, &UIEnvironmentItem::ButtonBuy_OnClick);
    Bind(buttonTry, this, &UIEnvironmentItem::ButtonTry_OnClick);
    UIItem::Init();
}

void UIEnvironmentItem::SetActions(std::function<void(int)> onSelect, std::function<void(int)> onBuy,
                                   std::function<void(int)> onTry) {
    // These replace the earlier callbacks, so calling this again redirects the row without binding
    // its buttons again.
    OnSelect = std::move(onSelect);
    OnBuy = std::move(onBuy);
    OnTry = std::move(onTry);
}

// Writes the label and all three buttons on every call, so a row coming from the buyable state
// keeps no buy or try button.
void UIEnvironmentItem::ShowState(bool selected, bool selectable) {
    SetLabelActive(labelSelected, selected);
    ShowItem(buttonSelect, selectable, true);
    ShowItem(buttonBuy, false, true);
    ShowItem(buttonTry, false, true);
}

void UIEnvironmentItem::HideDetails() {
    ShowState(false, false);
}

void UIEnvironmentItem::SetSeleted() {
    ShowState(true, false);
}

void UIEnvironmentItem::SetSelectable() {
    ShowState(false, true);
}

// Does not go through ShowState, so it has to set every button and the label itself. With coins
// 500, haveCoins false and isTried true, the row shows "500" on a buy button that cannot be
// pressed, the selected label, and no try button.
void UIEnvironmentItem::SetBuyable(int coins, bool haveCoins, bool isTried) {
    ShowItem(buttonSelect, false, true);
    if (buttonBuy != nullptr) {
        // Set before the button is shown, so it does not appear with the previous price's
        // interactable state.
        buttonBuy->SetInteractable(haveCoins);
        buttonBuy->Show(true);
    }
    // The text must change before the rebuild below, which would otherwise measure the old digits.
    SetText(labelCoins, std::to_string(coins));
    if (labelCoins != nullptr) {
        // The coin row is laid out around the amount, so its width follows the digits at once.
        engine::RectTransform* rect = engine::RectTransform::Of(labelCoins->GetGameObject());
        // Either the label's rect or its parent can be null, and then the rebuild is skipped.
        if (engine::RectTransform* container = rect != nullptr ? rect->GetParentRect() : nullptr) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
        }
    }
    // Hidden first in both cases; only an untried world gets it back below, so a reused row cannot
    // keep an old try button.
    ShowItem(buttonTry, false, true);
    SetLabelActive(labelSelected, isTried);
    if (!isTried) {
        ShowItem(buttonTry, true, true);
    }
}

void UIEnvironmentItem::ButtonSelect_OnClick() {
    // The number is read at click time. Rows share the same callbacks, so this value is what tells
    // them apart: the row with environment 3 calls OnSelect(3).
    InvokeWith(OnSelect, environment);
}

void UIEnvironmentItem::ButtonBuy_OnClick() {
    InvokeWith(OnBuy, environment);
}

void UIEnvironmentItem::ButtonTry_OnClick() {
    InvokeWith(OnTry, environment);
}

engine::FieldList<UIEnvironmentItem> UIEnvironmentItem::Fields() {
    // The callbacks are not among the registered fields; they arrive only through SetActions.
    return engine::FieldList<UIEnvironmentItem>("UIEnvironmentItem")
        .Base<UIItem>()
        .Add("environment", &UIEnvironmentItem::environment)
        .Add("preview", &UIEnvironmentItem::preview)
        .Add("gradient", &UIEnvironmentItem::gradient)
        .Add("labelSelected", &UIEnvironmentItem::labelSelected)
        .Add("labelSelect", &UIEnvironmentItem::labelSelect)
        .Add("labelCoins", &UIEnvironmentItem::labelCoins)
        .Add("labelTry", &UIEnvironmentItem::labelTry)
        .Add("buttonSelect", &UIEnvironmentItem::buttonSelect)
        .Add("buttonBuy", &UIEnvironmentItem::buttonBuy)
        .Add("buttonTry", &UIEnvironmentItem::buttonTry);
}

// --- worlds list ---

void ScreenEnvironments::Init() {
    Bind(buttonExit, this, &ScreenEnvironments::ButtonExit_OnClick);
    UIWindow::Init();
}

void ScreenEnvironments::SetActions(std::function<void()> onExit, std::function<void(int)> onSelect,
                                    std::function<void(int)> onBuy, std::function<void(int)> onTry) {
    OnExit = std::move(onExit);
    OnSelect = std::move(onSelect);
    OnBuy = std::move(onBuy);
    OnTry = std::move(onTry);
    // Runs after the moves above and reads the members, since the parameters no longer hold the
    // callbacks. Each row receives its own copy, so assigning OnSelect, OnBuy or OnTry directly
    // later does not reach the rows, and a row added to items afterwards needs another SetActions
    // call.
    for (UIEnvironmentItem* item : items) {
        if (item != nullptr) {
            item->SetActions(OnSelect, OnBuy, OnTry);
        }
    }
}

void ScreenEnvironments::ButtonExit_OnClick() {
    Invoke(OnExit);
}

engine::FieldList<ScreenEnvironments> ScreenEnvironments::Fields() {
    return engine::FieldList<ScreenEnvironments>("ScreenEnvironments")
        .Base<UIWindow>()
        .Add("buttonExit", &ScreenEnvironments::buttonExit)
        .Add("buttonExitLabel", &ScreenEnvironments::buttonExitLabel)
        .Add("items", &ScreenEnvironments::items);
}

// --- consent ---

void ConsentWindow::Init() {
    UIWindow::Init();
    Bind(buttonOk, this, &ConsentWindow::ButtonOk_OnClick);
    Bind(buttonPolicy, this, &ConsentWindow::ButtonPolicy_OnClick);
}

void ConsentWindow::ButtonOk_OnClick() {
    Invoke(OnOk);
}

void ConsentWindow::ButtonPolicy_OnClick() {
    // The same privacy page the publisher's SDK opens; the browser refuses anything but http and https.
    const std::string& url = sdk::SdkSettings::Get().publisher.privacyUrl;
    // An empty address is caught before the browser is asked. Failure is only logged: the window
    // stays open and OnOk is not called, so reading the policy never counts as consent.
    if (url.empty() || !sdk::Browser::OpenUrl(url)) {
        engine::Log::Warning("[ConsentWindow] the privacy page could not be opened");
    }
}

engine::FieldList<ConsentWindow> ConsentWindow::Fields() {
    return engine::FieldList<ConsentWindow>("ConsentWindow")
        .Base<UIWindow>()
        .Add("buttonPolicy", &ConsentWindow::buttonPolicy)
        .Add("buttonOk", &ConsentWindow::buttonOk);
}

void ConsentErrorWindow::Init() {
    UIWindow::Init();
    // The handler only hides the window, so there is no owner callback to set.
    Bind(buttonOk, this, &ConsentErrorWindow::ButtonOk_OnClick);
}

engine::FieldList<ConsentErrorWindow> ConsentErrorWindow::Fields() {
    return engine::FieldList<ConsentErrorWindow>("ConsentErrorWindow")
        .Base<UIWindow>()
        .Add("buttonOk", &ConsentErrorWindow::buttonOk);
}

// --- ball help and selection ---

void HelpChangeSphereWindow::Init() {
    UIWindow::Init();
    Bind(buttonOk, this, &HelpChangeSphereWindow::ButtonOk_OnClick);
}

void HelpChangeSphereWindow::ButtonOk_OnClick() {
    // The window does not hide itself here; closing it is left to the owner's callback.
    Invoke(OnOk);
}

engine::FieldList<HelpChangeSphereWindow> HelpChangeSphereWindow::Fields() {
    return engine::FieldList<HelpChangeSphereWindow>("HelpChangeSphereWindow")
        .Base<UIWindow>()
        .Add("buttonOk", &HelpChangeSphereWindow::buttonOk);
}

void SelectSphereWindow::Init() {
    UIWindow::Init();
    Bind(buttonClose, this, &SelectSphereWindow::ButtonClose_OnClick);
}

void SelectSphereWindow::ButtonClose_OnClick() {
    // Hiding comes first, so a callback that shows this window again is not undone by a later
    // hide.
    Hide(false);
    Invoke(OnClose);
}

engine::FieldList<SelectSphereWindow> SelectSphereWindow::Fields() {
    return engine::FieldList<SelectSphereWindow>("SelectSphereWindow")
        .Base<UIWindow>()
        .Add("buttonClose", &SelectSphereWindow::buttonClose);
}

void SphereDisplay::OnEnable() {
    // The button must be initialised before a listener can be added, as in Bind.
    EnsureInit();
    AddListener(this, &SphereDisplay::SphereDisplay_OnClick);
}

void SphereDisplay::OnDisable() {
    // Must name the same owner and handler as OnEnable. Without this removal, each disable and
    // enable would add another listener, and one click would call OnSelect several times.
    RemoveListener(this, &SphereDisplay::SphereDisplay_OnClick);
    UIButton::OnDisable();
}

void SphereDisplay::SphereDisplay_OnClick() {
    Invoke(OnSelect);
}

engine::FieldList<SphereDisplay> SphereDisplay::Fields() {
    return engine::FieldList<SphereDisplay>("SphereDisplay")
        .Base<UIButton>()
        .Add("sphereContainer", &SphereDisplay::sphereContainer);
}

// --- UI test scene ---

void UIHelpScene::ShowHideItem(UIItem* item) {
    if (item == nullptr) {
        return;
    }
    // Reads the item's own flag instead of keeping a toggle here, so it stays right when other
    // code shows or hides the item.
    if (item->isVisible) {
        item->Hide(false);
    } else {
        item->Show(false);
    }
}

engine::FieldList<UIHelpScene> UIHelpScene::Fields() {
    return engine::FieldList<UIHelpScene>("UIHelpScene")
        .Add("itemSlideVerticalWithAlpha", &UIHelpScene::itemSlideVerticalWithAlpha)
        .Add("itemScaleWithAlpha", &UIHelpScene::itemScaleWithAlpha)
        .Add("theCamera", &UIHelpScene::theCamera);
}

} // namespace Vexa
