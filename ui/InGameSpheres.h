#pragma once
// InGameSpheres: the run's row of ball (life) slots; it only switches each slot's empty mark. The first `count`
// slots hold balls and show no mark.

#include "engine/tween/Tween.h"
#include "ui/UIButton.h"

#include <vector>

namespace engine {
class Image;
}

namespace Vexa {

/// The row of ball slots.
class InGameSpheres : public UIButton {
public:
    /// One empty-slot mark per slot, in slot order.
    std::vector<engine::Image*> slotsX;

    /// Marks slots i >= count, at once (delay below 0.001 s) or after delay seconds of real time.
    void SetOccupiedSlots(int count, float delay);
    void Hide(bool instant) override;

    void OnDestroy() override;

    static engine::FieldList<InGameSpheres> Fields();

private:
    void Apply(int count);
    engine::Tween tween;
};

} // namespace Vexa
