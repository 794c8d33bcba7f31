#pragma once
// Test-scene helper: one tap in the developer menu's secret zone toggles a set of objects on and off.

#include "devtools/playtest/SecretTapZone.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Vexa {

/// Toggles objects on a tap in the secret zone.
class CornerClickDisabler : public engine::Behaviour {
public:
    bool active = true;
    std::vector<engine::Ref<engine::GameObject>> affectedObjects;
    bool clickStartedInTheZone = false;

    void Start() override;
    void Update() override;

private:
    void Apply();
};

} // namespace Vexa
