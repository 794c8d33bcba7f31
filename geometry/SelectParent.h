#pragma once
// The editor's selection marker: generated objects of strip and obstacle items carry it so that picking one of them in
// the editor selects the item that owns it. It has no behaviour in the game: woken outside authoring it removes itself,
// so baked objects that still carry it lose it at run time.

#include "engine/scene/Behaviour.h"

namespace Vexa {

/// Marks an object whose selection selects its owning item.
class SelectParent : public engine::Behaviour {
public:
    /// Whether the editor honours the markers; on from program start.
    static inline bool isActive = true;

    /// Removes the marker when woken outside authoring.
    void Awake() override;
};

} // namespace Vexa
