/*
 * Plays a warning as one tween sequence that drives the text's alpha and finishes by hiding the
 * element. Show resets position, scale and alpha before it builds the sequence, and SetAlpha is
 * the single path through which the tween steps reach the text. The caption and its colour come
 * separately through SetLabel, and the blink then changes the alpha of whatever colour the text
 * has.
 */
#include "ui/InGameWarningLabel.h"

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/UITweenLink.h"

namespace Vexa {

using engine::Tweens;

void InGameWarningLabel::SetLabel(const std::string& text, engine::Color color) {
    if (label != nullptr) {
        label->SetText(text);
        label->SetColor(color);
    }
}

void InGameWarningLabel::SetAlpha(float v) {
    if (label != nullptr) {
        label->SetColor(ColorUtils::SetAlpha(label->GetColor(), v));
    }
    // Runs even without a label. Nothing in this class switches the outline back on.
    if (outline != nullptr) {
        outline->SetEnabled(false);
    }
}

void InGameWarningLabel::OnDestroy() {
    seqAlpha.Kill();
}

void InGameWarningLabel::Show(bool instant) {
    UIItem::Show(instant);
    if (engine::RectTransform* rect = rectTransform()) {
        rect->SetAnchoredPosition({0.0f, posY});
    }
    GetTransform()->SetLocalScale({scale, scale, scale});
    SetAlpha(1.0f);
    // An earlier blink has to end here: its steps would fight over the alpha and its closing
    // callback would hide the new showing.
    seqAlpha.Kill();
    seqAlpha = Tweens::CreateSequence();
    auto alpha = [this](float a) { SetAlpha(a); };
    // Each round ends at alpha 1, where the next round and the closing fade both begin, so the
    // joins show no jump.
    for (int i = 0; i < 3; ++i) {
        seqAlpha.Append(Tweens::Value(1.0f, fadeTo, durationFadeOut, alpha).SetEase(easeFadeOut))
            .Append(Tweens::Value(fadeTo, 1.0f, durationFadeIn, alpha).SetEase(easeFadeIn));
    }
    seqAlpha.Append(Tweens::Value(1.0f, 0.0f, durationFadeOut, alpha).SetEase(easeFadeOut)).AppendCallback([this] {
        Hide(false);
    });
    LinkTween(seqAlpha, this);
}

engine::FieldList<InGameWarningLabel> InGameWarningLabel::Fields() {
    return engine::FieldList<InGameWarningLabel>("InGameWarningLabel")
        .Base<UIItem>()
        .Add("label", &InGameWarningLabel::label)
        .Add("outline", &InGameWarningLabel::outline)
        .Add("scale", &InGameWarningLabel::scale)
        .Add("posY", &InGameWarningLabel::posY)
        .Add("fadeTo", &InGameWarningLabel::fadeTo)
        .Add("durationFadeOut", &InGameWarningLabel::durationFadeOut)
        .Add("durationFadeIn", &InGameWarningLabel::durationFadeIn)
        .Add("easeFadeOut", &InGameWarningLabel::easeFadeOut)
        .Add("easeFadeIn", &InGameWarningLabel::easeFadeIn);
}

} // namespace Vexa
