#pragma once
// Shown by the career run when the ball falls with no balls left: refill (a rewarded action) or restart the
// level; the restart button comes after the no-thanks delay (real time).

#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"
#include "ui/UIWindow.h"

#include <functional>

namespace engine {
class Text;
}

namespace Vexa {

class UIButton;

/// The no-balls window.
class ScreenNoSpheres : public UIWindow {
public:
    static engine::FieldList<ScreenNoSpheres> Fields();

    std::function<void()> OnRefill, OnRestart;
    engine::Text* noBallsLabel = nullptr;
    engine::Text* continueLabel = nullptr;
    UIButton* buttonRefill = nullptr;
    engine::Text* buttonRefillLabel = nullptr;
    UIButton* buttonRestart = nullptr;
    engine::Text* buttonRestartLabel = nullptr;

    void Init() override;
    void SetActions(std::function<void()> onRefill, std::function<void()> onRestart);
    void Show(bool instant) override;
    void Hide(bool instant) override;
    void ShowButtonRestart();
    void OnDestroy() override;

private:
    void BuildContent();
    engine::Tween tweenShowRestart;
};

} // namespace Vexa
