/*
 * Builds looping highlight sequences once, then plays or rewinds them on request. Start calls the
 * derived Init, which assembles a sequence and passes it to Built to be stored, linked and
 * rewound. Play and Stop share the isPlaying flag, so repeated calls have no effect, and each
 * derived class restores its rest look in Reset.
 */
#include "ui/UIHighlightAnimation.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/UIButton.h"
#include "ui/UITweenLink.h"

namespace Vexa {

using engine::Tweens;

void UIHighlightAnimation::Start() {
    Init();
}

void UIHighlightAnimation::OnDestroy() {
    // The sequence callbacks capture this, so they must not outlive the object.
    sequence.Kill();
}

void UIHighlightAnimation::Built(engine::Sequence built) {
    sequence = built;
    LinkTween(sequence, this);
    sequence.Rewind();
}

void UIHighlightAnimation::Play() {
    // With no active sequence the flag stays false, so a later Play can still start it.
    if (!isPlaying && sequence.IsActive()) {
        isPlaying = true;
        sequence.Play();
    }
}

void UIHighlightAnimation::Stop() {
    if (isPlaying) {
        isPlaying = false;
        // Rewinding comes first so that Reset has the last word on the look at rest.
        sequence.Rewind();
        Reset();
    }
}

engine::FieldList<UIHighlightAnimation> UIHighlightAnimation::Fields() {
    return engine::FieldList<UIHighlightAnimation>("UIHighlightAnimation");
}

void UIHExclamation::SetAlpha(float alpha) {
    if (image != nullptr) {
        image->SetColor(ColorUtils::SetAlpha(image->GetColor(), alpha));
    }
}

void UIHExclamation::Init() {
    // An image assigned beforehand wins over the one on this object.
    if (image == nullptr) {
        image = GetComponent<engine::Image>();
    }
    engine::Sequence s = Tweens::CreateSequence();
    // One blink takes 1.2 seconds: 0.6 hidden, then 0.6 fully visible.
    s.AppendCallback([this] { SetAlpha(0.0f); })
        .AppendInterval(0.6f)
        .AppendCallback([this] { SetAlpha(1.0f); })
        .AppendInterval(0.6f);
    s.SetDelay(delay);
    s.SetLoops(-1);
    Built(s);
}

void UIHExclamation::Reset() {
    // 1/255 rather than 0: the mark stays a raycast-visible, nearly invisible graphic at rest.
    SetAlpha(1.0f / 255.0f);
}

engine::FieldList<UIHExclamation> UIHExclamation::Fields() {
    return engine::FieldList<UIHExclamation>("UIHExclamation")
        .Base<UIHighlightAnimation>()
        .Add("image", &UIHExclamation::image)
        .Add("delay", &UIHExclamation::delay);
}

void UIHButton::SetValue(float v) {
    if (button == nullptr) {
        return;
    }
    // Blends from the rest scale to scaleTo: on an axis going from 1 to 1.2, v = 0.5 gives 1.1.
    // Clamping keeps the result between the two.
    button->GetTransform()->SetLocalScale(initialScale + (scaleTo - initialScale) * engine::Mathf::Clamp01(v));
}

void UIHButton::Init() {
    if (button != nullptr) {
        // Read before the sequence can scale the button, since SetValue and Reset both depend on
        // the true rest scale.
        initialScale = button->GetTransform()->GetLocalScale();
    }
    engine::Sequence s = Tweens::CreateSequence();
    // Each 0.8 second loop rests for 0.2, jumps to scaleTo, eases back over 0.5 and pauses for
    // 0.1.
    s.AppendCallback([this] { SetValue(0.0f); })
        .AppendInterval(0.2f)
        .AppendCallback([this] { SetValue(1.0f); })
        .Append(Tweens::Value(1.0f, 0.0f, 0.5f, [this](float v) { SetValue(v); }).SetEase(engine::Ease::OutCubic))
        .AppendInterval(0.1f);
    s.SetLoops(-1);
    Built(s);
}

void UIHButton::Reset() {
    if (button != nullptr) {
        button->GetTransform()->SetLocalScale(initialScale);
    }
}

engine::FieldList<UIHButton> UIHButton::Fields() {
    return engine::FieldList<UIHButton>("UIHButton")
        .Base<UIHighlightAnimation>()
        .Add("button", &UIHButton::button)
        .Add("scaleTo", &UIHButton::scaleTo)
        .Add("initialScale", &UIHButton::initialScale);
}

} // namespace Vexa
