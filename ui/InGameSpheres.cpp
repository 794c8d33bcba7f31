/*
 * Turns a ball count into enabled or disabled marks, at once or through a single pending delayed
 * call that a new request, a hide or destruction kills first, so a late call cannot overwrite a
 * newer count.
 */
#include "ui/InGameSpheres.h"

#include "engine/ui/Image.h"
#include "engine/serial/FieldList.h"
#include "ui/UITweenLink.h"

namespace Vexa {

void InGameSpheres::Apply(int count) {
    for (size_t i = 0; i < slotsX.size(); ++i) {
        if (slotsX[i] != nullptr) {
            // The cast keeps the comparison signed, so a negative count turns every mark on
            // instead of wrapping to a huge number.
            slotsX[i]->SetEnabled(static_cast<int>(i) >= count);
        }
    }
}

void InGameSpheres::SetOccupiedSlots(int count, float delay) {
    tween.Kill();
    if (delay < 0.001f) {
        Apply(count);
        return;
    }
    tween = engine::Tweens::DelayedCall(
        delay, [this, count] { Apply(count); }, true);
    LinkTween(tween, this);
}

void InGameSpheres::Hide(bool instant) {
    tween.Kill();
    UIButton::Hide(instant);
}

void InGameSpheres::OnDestroy() {
    tween.Kill();
}

engine::FieldList<InGameSpheres> InGameSpheres::Fields() {
    return engine::FieldList<InGameSpheres>("InGameSpheres").Base<UIButton>().Add("slotsX", &InGameSpheres::slotsX);
}

} // namespace Vexa
