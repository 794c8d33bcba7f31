#pragma once
// The home screen over the 3D menu: side buttons to the balls, worlds, wheel, races and shop, the settings
// button, the timed-chest button, the races ticket counter and the call-to-action line. The menu state binds one
// action per button with SetActions (empty ones when it leaves), drives the sub-elements directly and shows or
// hides the screen.

#include "engine/tween/Tween.h"
#include "ui/UIItem.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Vexa {

class ButtonRaces;
class ButtonTimedChest;
class ButtonWOF;
class SideButtonProgress;
class TicketsDisplay;
class UIButton;

/// The menu's home overlay.
class ScreenHome : public UIItem {
public:
    std::function<void()> OnShop, OnRaces, OnSpheres, OnEnvironments, OnWOF, OnSettings;

    ButtonTimedChest* buttonTimedChest = nullptr;
    ButtonWOF* buttonWOF = nullptr;
    UIButton* buttonEnvironments = nullptr;
    UIButton* buttonBalls = nullptr;
    engine::GameObject* buttonBallsNotification = nullptr;
    UIButton* buttonShop = nullptr;
    UIItem* sideButtons = nullptr;
    engine::Text* labelSideButtonWorlds = nullptr;
    engine::Text* labelSideButtonBalls = nullptr;
    SideButtonProgress* buttonEnvironmentsProgress = nullptr;
    ButtonRaces* buttonRaces = nullptr;
    engine::GameObject* buttonRacesLock = nullptr;
    TicketsDisplay* buttonRacesTickets = nullptr;
    engine::GameObject* topLeftContainer = nullptr;
    UIButton* buttonSettings = nullptr;
    engine::GameObject* callToActionContainer = nullptr;
    engine::Text* callToActionLabel = nullptr;

    void Init() override;
    using UIItem::Show;
    void Show(bool instant) override;
    void OnDisable() override;

    /// Stores the six callbacks; empty ones disconnect the buttons.
    void SetActions(std::function<void()> onRaces, std::function<void()> onSpheres,
                    std::function<void()> onEnvironments, std::function<void()> onWOF, std::function<void()> onSettings,
                    std::function<void()> onShop);
    /// Scales the side buttons, the top-left group, the call to action and the chest button (scale > 0 only).
    void SetScale(float scale);
    /// Fits the side columns and the chest button to a screen shorter than the portrait reference.
    void Update() override;
    /// Shows or hides the balls button's mark; a shown mark blinks in turns of 0.5 s.
    void SetActiveSphereNotification(bool state);
    /// Stops the blink; the mark keeps its visibility.
    void StopTweenNotification();
    /// True while the mark blinks.
    bool IsNotificationBlinking() const { return tweenNotification.IsActive(); }

    static engine::FieldList<ScreenHome> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonRaces_OnClick();
    void ButtonBalls_OnClick();
    void ButtonShop_OnClick();
    void ButtonEnvironments_OnClick();
    void ButtonWOF_OnClick();
    void ButtonSettings_OnClick();

    engine::Sequence tweenNotification;
    /// Applies the menu's scale, and the fit to the screen's height on the side columns and the chest button.
    void ApplyScale();
    float scale = 1.0f;
    /// Canvas height over the portrait reference height, at most 1 (below 1 on a landscape window).
    float heightFit = 1.0f;
    /// The canvas was wider than high at the last layout (the chest then sits beside the counters).
    bool landscapeLayout = false;
    /// The side buttons with their authored anchored positions, taken when the fit first changes.
    std::vector<std::pair<engine::RectTransform*, engine::Vector2>> sideLayout;
};

} // namespace Vexa
