#pragma once
// Behaviour: a component that can be enabled and disabled. Hooks run only while it is enabled and its object is
// active in the hierarchy (Awake and OnDestroy follow the object alone).

#include "engine/scene/Component.h"

namespace engine {

/// A component with an enabled flag.
class Behaviour : public Component {
public:
    /// The component's own flag.
    bool IsEnabled() const { return enabledSelf; }
    /// Enables or disables the component; OnEnable/OnDisable run at once when its object is active.
    void SetEnabled(bool enabled);
    /// Enabled, attached and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
};

} // namespace engine
