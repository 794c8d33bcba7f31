#pragma once
// Test-scene helper: a click (or tap) in the bottom-left corner toggles a set of objects, and every second such
// change also toggles the hard shadows of the directional light that lights the "Default" layer. From the start
// values the clicks cycle: items hidden with shadows, shown without, hidden without, shown with.

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Vexa {

/// Corner-click toggle of objects and shadows.
class DebugDisabler : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> itemsToDisable;
    bool isEnabled = true;
    /// The corner as fractions of the screen's width and height (y from the bottom).
    engine::Vector2 buttonRatio{0.2f, 0.2f};
    bool shadowsEnabled = false;

    void Start() override;
    void Update() override;
    /// Items active as isEnabled; when enable is true the shadows toggle; the light follows shadowsEnabled.
    void Apply(bool enable);
};

} // namespace Vexa
