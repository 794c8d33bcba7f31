/*
 * Flips one flag when a tap both starts and ends inside the secret zone, and applies that flag to
 * a list of objects at start and after each flip.
 */
#include "devtools/playtest/CornerClickDisabler.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace Vexa {

void CornerClickDisabler::Start() {
    Apply();
}

void CornerClickDisabler::Apply() {
    for (const engine::Ref<engine::GameObject>& ref : affectedObjects) {
        if (engine::GameObject* object = ref.Get()) {
            object->SetActive(active);
        }
    }
}

void CornerClickDisabler::Update() {
    TapSample sample;
    if (!SecretTapZone::ReadPointer(false, sample)) {
        return;
    }
    const float width = static_cast<float>(engine::Input::ScreenWidth());
    const float height = static_cast<float>(engine::Input::ScreenHeight());
    const bool inside = SecretTapZone::IsInside(sample.position, width, height);
    // Each press overwrites the flag, so a drag that begins outside the zone and is released
    // inside it does not count.
    if (sample.pressed) {
        clickStartedInTheZone = inside;
    }
    if (sample.released && clickStartedInTheZone && inside) {
        clickStartedInTheZone = false;
        active = !active;
        Apply();
    }
}

} // namespace Vexa
