#pragma once
// A child trigger object that forwards every trigger entry and exit to callbacks its owner sets; the owner does
// the layer test (gate lines, cinematic camera triggers, trampoline pads).
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

#include <functional>

namespace Vexa {

/// Forwards trigger contacts of its object.
class TriggerRelay : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<TriggerRelay> Fields();
    std::function<void(engine::Collider&)> TriggerEnter;
    std::function<void(engine::Collider&)> TriggerExit;

    void OnTriggerEnter(engine::Collider& other) override {
        if (TriggerEnter) {
            TriggerEnter(other);
        }
    }
    void OnTriggerExit(engine::Collider& other) override {
        if (TriggerExit) {
            TriggerExit(other);
        }
    }
};

} // namespace Vexa
