/*
 * Plays a single flash by driving one number, from 0 to 1 and back, through SetTransition, which
 * turns it into the image's scale. ShowOnce builds the sequence and ends it with Hide, so the item
 * puts itself away. The one sequence member is killed before it is replaced and on every way out,
 * so two flashes never fight over the scale.
 */
#include "ui/VignetteNotification.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/serial/FieldList.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/UIPublicEvents.h"
#include "ui/UITweenLink.h"

namespace Vexa {

using engine::Tweens;

// Larger v means a smaller image, which draws the edges inwards: v = 0.5 gives 1.69 - 0.15 = 1.54.
// Values outside 0 to 1 are clamped.
void VignetteNotification::SetTransition(float v) {
    if (vignete != nullptr) {
        const float s = 1.69f - 0.3f * engine::Mathf::Clamp01(v);
        vignete->GetTransform()->SetLocalScale({s, s, s});
    }
}

void VignetteNotification::StopTween() {
    sequence.Kill();
}

void VignetteNotification::OnDestroy() {
    sequence.Kill();
}

void VignetteNotification::ShowOnce() {
    Show(true);
    // Back to the widest scale at once, so a restart in mid-flash does not begin from a
    // half-shrunk image.
    SetTransition(0.0f);
    sequence.Kill();
    auto set = [this](float v) { SetTransition(v); };
    sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::Value(0.0f, 1.0f, 0.48f, set).SetEase(engine::Ease::Linear))
        .AppendCallback([] { UIPublicEvents::FireUIStarCountNo(); })
        .Append(Tweens::Value(1.0f, 0.0f, 0.48f, set).SetEase(engine::Ease::Linear))
        .AppendCallback([this] { Hide(true); });
    LinkTween(sequence, this);
}

void VignetteNotification::Hide(bool instant) {
    // Killed first, so that hiding early also drops the callbacks still to come, the star count
    // event among them.
    sequence.Kill();
    UIItem::Hide(instant);
}

engine::FieldList<VignetteNotification> VignetteNotification::Fields() {
    return engine::FieldList<VignetteNotification>("VignetteNotification")
        .Base<UIItem>()
        .Add("vignete", &VignetteNotification::vignete)
        .Add("inGameNotificationLabel", &VignetteNotification::inGameNotificationLabel);
}

} // namespace Vexa
