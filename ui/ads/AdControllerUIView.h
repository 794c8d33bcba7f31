#pragma once
// The look of the ad wrapper's overlay: a dark full-screen canvas that swallows every touch, the loading dots in
// its middle and a round close button whose icon pops in (scale 0 to 1 with an overshoot, 0.35 s of real time, so
// it plays at time scale 0). It lives on the root of "Prefabs/AdControllerUI" beside AdControllerUI and hands
// itself to it when it wakes; the button's click is bound to AdControllerUI::OnButtonClose.

#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"
#include "services/AdControllerUI.h"

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

namespace Vexa {

class LoadingDots;
class UIButton;

/// Overlay look of AdControllerUI.
class AdControllerUIView : public engine::Behaviour, public Dromel::IAdControllerUIView {
public:
    /// Length of the close button's appear animation, seconds of real time.
    static constexpr float CLOSE_APPEAR_SECONDS = 0.35f;

    engine::Canvas* canvas = nullptr;
    UIButton* buttonClose = nullptr;
    LoadingDots* loadingDots = nullptr;
    /// The close button's icon that the appear animation scales.
    engine::RectTransform* closeButtonImage = nullptr;

    void SetCanvasEnabled(bool enabled) override;
    void SetCloseButtonVisible(bool visible) override;
    void SetLoadingDotsVisible(bool visible) override;
    void PlayCloseButtonAppear() override;
    /// The running appear animation (none when it ended or never played).
    engine::Tween Appear() const { return appear; }

    void Awake() override;
    void OnDestroy() override;

    static engine::FieldList<AdControllerUIView> Fields();

private:
    void ButtonClose_OnClick();

    Dromel::AdControllerUI* logic = nullptr;
    engine::Tween appear;
};

} // namespace Vexa
