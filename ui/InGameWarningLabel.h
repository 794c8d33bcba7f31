#pragma once
// InGameWarningLabel: a run warning ("NO INTERNET\nCONNECTION") that blinks three times between full alpha and
// fadeTo and then fades out and hides itself (3.5 s with the defaults).

#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "ui/UIItem.h"

#include <string>

namespace engine {
class Outline;
class Text;
} // namespace engine

namespace Vexa {

/// A blinking run warning.
class InGameWarningLabel : public UIItem {
public:
    engine::Text* label = nullptr;
    /// Switched off whenever the alpha is set.
    engine::Outline* outline = nullptr;
    /// Uniform scale while shown.
    float scale = 0.8f;
    /// Vertical anchored position while shown, UI units.
    float posY = 250.0f;
    /// Alpha at the bottom of each blink.
    float fadeTo = 0.2f;
    /// Duration of each fade down, seconds.
    float durationFadeOut = 0.5f;
    /// Duration of each fade up, seconds.
    float durationFadeIn = 0.5f;
    engine::Ease easeFadeOut = engine::Ease::Linear;
    engine::Ease easeFadeIn = engine::Ease::Linear;

    void SetLabel(const std::string& text, engine::Color color);
    using UIItem::Show;
    void Show(bool instant) override;
    void SetAlpha(float v);
    /// The running blink (inert when none).
    engine::Sequence Blink() const { return seqAlpha; }

    void OnDestroy() override;

    static engine::FieldList<InGameWarningLabel> Fields();

private:
    engine::Sequence seqAlpha;
};

} // namespace Vexa
