#pragma once
// UIButtonShine: a HUD button that bounces its label while idle and sweeps a shine stripe across itself; both
// loops run only while the object is enabled and the button interactable. A button made not interactable greys
// its background and stops both loops.

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "ui/UIButton.h"

namespace Vexa {

/// A button with idle bounce and shine.
class UIButtonShine : public UIButton {
public:
    /// Bounce moveTarget while idle.
    bool autoMove = false;
    /// Delay before the bounce starts, seconds.
    float autoMoveDelay = 0.5f;
    /// Delay before the shine sweep starts, seconds.
    float shineDelay = 0.5f;
    /// The shine stripe swept across the button, or null.
    engine::RectTransform* shine = nullptr;
    /// The button's background, or null.
    engine::Image* bg = nullptr;
    /// Background colour restored when the button becomes interactable (taken from bg at Init).
    engine::Color bgColor = engine::Color::White();

    void Init() override;
    using UIItem::Show;
    void Show(bool instant) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void SetInteractable(bool state) override;

    /// The running bounce loop (inert when none).
    engine::Tween BounceTween() const { return bounceTween; }
    /// The running shine loop (inert when none).
    engine::Tween ShineTween() const { return shineTween; }

    static engine::FieldList<UIButtonShine> Fields();

protected:
    void StartBounce();
    void StopBounce();
    void StartShine();
    void StopShine();
    /// Width of the button, UI units.
    float Width();

private:
    engine::Tween bounceTween;
    engine::Tween shineTween;
};

} // namespace Vexa
