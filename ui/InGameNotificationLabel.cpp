/*
 * Plays a floating message with three parallel sequences for scale, alpha and position. Show works
 * out a path that fits below the ceiling and passes it to Play, which resets the label and starts
 * all three. The scale sequence decides the message's life: its final callback hides the item, and
 * Update watches it to end the message when game time stops.
 */
#include "ui/InGameNotificationLabel.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/UITweenLink.h"

#include <algorithm>
#include <limits>

namespace Vexa {

using engine::Tweens;
using engine::Vector2;

void InGameNotificationLabel::SetLabel(const std::string& text, engine::Color color) {
    if (label != nullptr) {
        label->SetText(text);
        label->SetColor(color);
    }
}

void InGameNotificationLabel::SetAlpha(float v) {
    if (label != nullptr) {
        label->SetColor(ColorUtils::SetAlpha(label->GetColor(), v));
    }
    if (outline != nullptr) {
        outline->SetEnabled(v > 0.9f);
    }
}

void InGameNotificationLabel::KillAll() {
    seqScale.Kill();
    seqAlpha.Kill();
    seqPosition.Kill();
}

void InGameNotificationLabel::Update() {
    if (isVisible && seqScale.IsActive() && engine::Time::TimeScale() <= 0.0f) {
        // Killing first makes seqScale inactive, so this runs once per message.
        KillAll();
        Hide(true);
    }
}

void InGameNotificationLabel::OnDestroy() {
    KillAll();
}

void InGameNotificationLabel::Play(Vector2 from, Vector2 to, float endScale, float fadeDelay, float fadeTime) {
    engine::RectTransform* rect = rectTransform();
    if (rect != nullptr) {
        rect->SetAnchoredPosition(from);
    }
    GetTransform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    SetAlpha(1.0f);
    // Sequences of an earlier message must go before the handles are reused; an old one would keep
    // moving the label and could hide the new message early.
    KillAll();
    engine::Transform* t = GetTransform();
    seqScale = Tweens::CreateSequence();
    // The hide comes at 0.8 s, after both fades are over: 0.5 + 0.25 = 0.75 s for the normal form
    // and 0.2 + 0.5 = 0.7 s for the big one.
    seqScale
        .Append(Tweens::Value(0.3f, endScale, 0.8f,
                              [t](float s) {
                                  t->SetLocalScale({s, s, s});
                              })
                    .SetEase(engine::Ease::OutSine))
        .AppendCallback([this] { Hide(false); });
    seqAlpha = Tweens::CreateSequence();
    seqAlpha.AppendInterval(fadeDelay).Append(
        Tweens::Value(1.0f, 0.0f, fadeTime, [this](float a) { SetAlpha(a); }).SetEase(engine::Ease::OutSine));
    seqPosition = Tweens::CreateSequence();
    if (rect != nullptr) {
        seqPosition.Append(Tweens::Value(from, to, 0.8f, [rect](Vector2 p) {
                               rect->SetAnchoredPosition(p);
                           }).SetEase(engine::Ease::Linear));
    }
    LinkTween(seqScale, this);
    LinkTween(seqAlpha, this);
    LinkTween(seqPosition, this);
}

void InGameNotificationLabel::Show(bool instant) {
    UIItem::Show(instant);
    // From 250 up to 750 on a tall portrait canvas; a shorter one lowers the path so that the message ends under
    // the level title instead of on it or past the screen's top.
    const float top = HighestCentre(1.0f);
    const float to = std::min(750.0f, top);
    // The start drops only when the rise would be under MIN_RISE: top 600 gives 250 to 600, top
    // 400 gives 150 to 400.
    const float from = std::min(250.0f, to - MIN_RISE);
    Play({0.0f, from}, {0.0f, to}, 1.0f, 0.5f, 0.25f);
}

float InGameNotificationLabel::HighestCentre(float scale) const {
    const engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    const engine::RectTransform* parent = rect != nullptr ? rect->GetParentRect() : nullptr;
    if (parent == nullptr) {
        // Without a parent there is nothing to measure, and the huge value lets Show keep its 750.
        return std::numeric_limits<float>::max();
    }
    const engine::Rect area = parent->GetRect(); // the parent's own space, about its pivot
    float limit = area.y + area.height;
    if (ceiling != nullptr && ceiling->GetGameObject()->ActiveInHierarchy()) {
        float bottom = std::numeric_limits<float>::max();
        for (const engine::Vector3& corner : ceiling->GetWorldCorners()) {
            // Takes the lowest corner, converted to the parent's space, so the ceiling may have a
            // different parent or scale.
            bottom = std::min(bottom, parent->GetTransform()->InverseTransformPoint(corner).y);
        }
        limit = std::min(limit, bottom);
    }
    const float anchorY = area.y + area.height * rect->GetAnchorMin().y;
    // Turns the limit into an anchored position for the message's centre. For a parent from -960
    // to 960, anchor 0.5, height 100 and scale 1: 960 - 0 - 50 - 12 = 898.
    return limit - anchorY - 0.5f * rect->Height() * scale - CEILING_MARGIN;
}

void InGameNotificationLabel::ShowBig() {
    Show(false);
    // Show has already started the normal path; this second Play kills it and starts over with the
    // big values.
    Play({0.0f, 0.0f}, {0.0f, 250.0f}, 5.0f, 0.2f, 0.5f);
}

engine::FieldList<InGameNotificationLabel> InGameNotificationLabel::Fields() {
    return engine::FieldList<InGameNotificationLabel>("InGameNotificationLabel")
        .Base<UIItem>()
        .Add("label", &InGameNotificationLabel::label)
        .Add("outline", &InGameNotificationLabel::outline)
        .Add("ceiling", &InGameNotificationLabel::ceiling);
}

} // namespace Vexa
