#pragma once
// Masks: what lies below a mask is drawn only inside it, and raycasts outside it miss.
// - Mask: clips to the shape of the graphic on its object with the stencil buffer (showMaskGraphic draws that
//   graphic too); masks nest.
// - RectMask2D: clips to its rect (a scissor-like clip rect tested in the UI shader), cheaper, no graphic needed.

#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldList.h"

namespace engine {

class RectTransform;

/// A stencil mask shaped by the graphic on its object.
class Mask : public Behaviour {
public:
    bool GetShowMaskGraphic() const { return showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic = value; }

    static FieldList<Mask> Fields();

private:
    bool showMaskGraphic = true;
};

/// A rectangular clip of everything below.
class RectMask2D : public Behaviour {
public:
    static FieldList<RectMask2D> Fields() { return FieldList<RectMask2D>("RectMask2D"); }
};

} // namespace engine
