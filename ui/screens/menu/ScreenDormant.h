#pragma once
// Complete windows that nothing in the running game opens: a one-button continue window, the older worlds list
// with one row per world, the consent window and its error window, the help about changing the ball, the ball
// selection window with its ball button, and the driver of a small UI test scene. They are built by templates
// only (no default layout). Each stores its owner's actions with a setter and invokes an action only when it is
// set; none changes game data.

#include "engine/scene/Behaviour.h"
#include "ui/UIButton.h"
#include "ui/UIWindow.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class Image;
class Text;
class Transform;
} // namespace engine

namespace Vexa {

/// A window with a single continue button.
class ScreenContinue : public UIWindow {
public:
    std::function<void()> OnContinue;
    UIButton* buttonContinue = nullptr;

    void Init() override;
    void SetActions(std::function<void()> onContinue) { OnContinue = std::move(onContinue); }
    static engine::FieldList<ScreenContinue> Fields();

private:
    void ButtonContinue_OnClick();
};

/// One row of the older worlds list: the world's picture and its select, buy and try buttons.
class UIEnvironmentItem : public UIItem {
public:
    /// The world this row stands for, numbered from 1.
    int environment = 0;
    engine::Image* preview = nullptr;
    engine::Image* gradient = nullptr;
    engine::Text* labelSelected = nullptr;
    engine::Text* labelSelect = nullptr;
    engine::Text* labelCoins = nullptr;
    engine::Text* labelTry = nullptr;
    UIButton* buttonSelect = nullptr;
    UIButton* buttonBuy = nullptr;
    UIButton* buttonTry = nullptr;
    /// The owner's actions; each takes the row's world number.
    std::function<void(int)> OnBuy, OnTry, OnSelect;

    void Init() override;
    void SetActions(std::function<void(int)> onSelect, std::function<void(int)> onBuy, std::function<void(int)> onTry);
    /// Neither selected nor offered: the selected label and all three buttons are hidden.
    void HideDetails();
    /// The selected world: the selected label shows, all three buttons are hidden.
    void SetSeleted();
    /// An owned world: only the select button shows.
    void SetSelectable();
    /// A world for sale at coins: the buy button (interactable with haveCoins), and the try button unless tried
    /// (a tried world shows the selected label instead).
    void SetBuyable(int coins, bool haveCoins, bool isTried);
    static engine::FieldList<UIEnvironmentItem> Fields();

private:
    /// The selected label and the select button as given; buy and try hidden at once.
    void ShowState(bool selected, bool selectable);
    void ButtonSelect_OnClick();
    void ButtonBuy_OnClick();
    void ButtonTry_OnClick();
};

/// The older worlds list: one row per world, authored in the template, and an exit button.
class ScreenEnvironments : public UIWindow {
public:
    std::function<void(int)> OnBuy, OnTry, OnSelect;
    std::function<void()> OnExit;
    UIButton* buttonExit = nullptr;
    engine::Text* buttonExitLabel = nullptr;
    std::vector<UIEnvironmentItem*> items;

    void Init() override;
    /// Stores the four actions and passes select, buy and try on to every row.
    void SetActions(std::function<void()> onExit, std::function<void(int)> onSelect, std::function<void(int)> onBuy,
                    std::function<void(int)> onTry);
    static engine::FieldList<ScreenEnvironments> Fields();

private:
    void ButtonExit_OnClick();
};

/// Asks for consent; the policy button opens the privacy page in the browser.
class ConsentWindow : public UIWindow {
public:
    std::function<void()> OnOk;
    UIButton* buttonPolicy = nullptr;
    UIButton* buttonOk = nullptr;

    void Init() override;
    void SetListeners(std::function<void()> onOk) { OnOk = std::move(onOk); }
    static engine::FieldList<ConsentWindow> Fields();

private:
    void ButtonOk_OnClick();
    void ButtonPolicy_OnClick();
};

/// Tells that consent could not be recorded; OK closes it.
class ConsentErrorWindow : public UIWindow {
public:
    UIButton* buttonOk = nullptr;

    void Init() override;
    static engine::FieldList<ConsentErrorWindow> Fields();

private:
    void ButtonOk_OnClick() { Hide(false); }
};

/// Explains how to change the ball; OK reports to the owner.
class HelpChangeSphereWindow : public UIWindow {
public:
    std::function<void()> OnOk;
    UIButton* buttonOk = nullptr;

    void Init() override;
    void SetListeners(std::function<void()> onOk) { OnOk = std::move(onOk); }
    static engine::FieldList<HelpChangeSphereWindow> Fields();

private:
    void ButtonOk_OnClick();
};

/// The ball selection window; close hides it, then reports to the owner.
class SelectSphereWindow : public UIWindow {
public:
    std::function<void()> OnClose;
    UIButton* buttonClose = nullptr;

    void Init() override;
    void SetListeners(std::function<void()> onClose) { OnClose = std::move(onClose); }
    static engine::FieldList<SelectSphereWindow> Fields();

private:
    void ButtonClose_OnClick();
};

/// A button showing a ball model; its click handler is bound only while it is enabled.
class SphereDisplay : public UIButton {
public:
    std::function<void()> OnSelect;
    /// The transform holding the ball model.
    engine::Transform* sphereContainer = nullptr;

    void SetActions(std::function<void()> onSelect) { OnSelect = std::move(onSelect); }
    void OnEnable() override;
    void OnDisable() override;
    static engine::FieldList<SphereDisplay> Fields();

private:
    void SphereDisplay_OnClick();
};

/// The driver of a UI test scene whose buttons toggle two sample elements.
class UIHelpScene : public engine::Behaviour {
public:
    UIItem* itemSlideVerticalWithAlpha = nullptr;
    UIItem* itemScaleWithAlpha = nullptr;
    engine::Camera* theCamera = nullptr;

    /// Hides a visible item with its transition, otherwise shows it with its transition.
    void ShowHideItem(UIItem* item);
    static engine::FieldList<UIHelpScene> Fields();
};

} // namespace Vexa
