#pragma once
// VignetteNotification: a full-screen edge image that flashes once: its scale goes from 1.69 to 1.39 and back
// over 0.96 s, raising OnUIStarCountNo at the peak, then it hides itself.

#include "engine/tween/Tween.h"
#include "ui/UIItem.h"

namespace engine {
class Image;
}

namespace Vexa {

class InGameNotificationLabel;

/// The screen-edge flash.
class VignetteNotification : public UIItem {
public:
    engine::Image* vignete = nullptr;
    InGameNotificationLabel* inGameNotificationLabel = nullptr;

    /// One flash; a new call restarts it.
    void ShowOnce();
    /// The vignette's scale = 1.69 - 0.3 x clamp01(v).
    void SetTransition(float v);
    void StopTween();
    void Hide(bool instant) override;

    void OnDestroy() override;

    static engine::FieldList<VignetteNotification> Fields();

private:
    engine::Sequence sequence;
};

} // namespace Vexa
