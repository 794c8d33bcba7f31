#pragma once
// UI rectangle helpers: a pivot change that leaves the rectangle where it is.

#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace DromelX {

/// Static helpers of UI rectangles.
class RectTransformUtils {
public:
    /// Sets the pivot and moves the local position by size x (old - new pivot) x scale the other way, so the
    /// rectangle keeps its place in the parent (rotation is not taken into account).
    static void SetPivot(engine::RectTransform& rectTransform, engine::Vector2 newPivot);
};

/// Extensions of UI rectangles; each reads the anchored position, replaces one coordinate and writes it back.
class RectTransformExtensions {
public:
    /// Replaces the anchored x, UI units.
    static void SetAnchoredPositionX_(engine::RectTransform& rectTransform, float x);
    /// Replaces the anchored y, UI units.
    static void SetAnchoredPositionY_(engine::RectTransform& rectTransform, float y);
};

} // namespace DromelX
