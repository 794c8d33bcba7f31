#pragma once
// Shown by the portal-run and bonus-portal modes when the ball falls: revive (a rewarded action) within 5 s of
// real time, shown as a draining ring, or skip; when the ring runs out the window acts as if skip were pressed.

#include "engine/math/Color.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"
#include "ui/UIWindow.h"

#include <functional>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Vexa {

class UIButton;

/// The revive window.
class ScreenRevive : public UIWindow {
public:
    static engine::FieldList<ScreenRevive> Fields();

    /// Seconds the player has to revive.
    static constexpr float REVIVE_TIME = 5.0f;
    /// Size of the round revive button, UI units.
    static constexpr float REVIVE_FACE = 300.0f;
    /// Size of the ring's rect: its outer edge stays inside the face's rim.
    static constexpr float REVIVE_RING = 280.0f;
    std::function<void()> OnRevive, OnContinue;
    UIButton* buttonRevive = nullptr;
    engine::Text* buttonReviveLabel = nullptr;
    engine::Image* buttonReviveFill = nullptr;
    engine::Color buttonReviveFillColorEnabled{1, 1, 1, 1};
    engine::Color buttonReviveFillColorDisabled{0.6f, 0.6f, 0.6f, 1};
    UIButton* buttonContinue = nullptr;
    engine::Text* buttonContinueLabel = nullptr;

    void Init() override;
    void SetActions(std::function<void()> onRevive, std::function<void()> onContinue);
    /// Shows the window and restarts the 5 s drain at a full ring.
    void Show(bool instant) override;
    void Hide(bool instant) override;
    void SetFill(float v);
    void StopFill() { tweenFillButton.Kill(); }
    void Update() override;
    void OnDestroy() override;

private:
    void BuildContent();
    engine::Tween tweenFillButton;
};

} // namespace Vexa
