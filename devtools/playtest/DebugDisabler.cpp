/*
 * Turns a pointer release inside the corner into a state change and writes that state to the
 * scene. Start and Update both go through Apply: Update flips isEnabled first, while Start leaves
 * the fields as set, so the start-up call already flips shadowsEnabled once when the component is
 * enabled.
 */
#include "devtools/playtest/DebugDisabler.h"

#include "core/GameConfig.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Vexa {

void DebugDisabler::Start() {
    Apply(IsEnabled());
}

void DebugDisabler::Update() {
    // Touches act as the mouse: the first finger's lift is a release too.
    engine::Vector2 position;
    bool released = engine::Input::GetMouseButtonUp(0);
    position = engine::Input::MousePosition();
    if (!released && engine::Input::TouchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        released = touch.phase == engine::TouchPhase::Ended;
        position = touch.position;
    }
    if (!released) {
        return;
    }
    // With the ratio 0.2 on a 1000 by 2000 screen, a release counts when x is below 200 and y is
    // below 400.
    if (position.x < buttonRatio.x * static_cast<float>(engine::Input::ScreenWidth()) &&
        position.y < buttonRatio.y * static_cast<float>(engine::Input::ScreenHeight())) {
        isEnabled = !isEnabled;
        Apply(isEnabled);
    }
}

void DebugDisabler::Apply(bool enable) {
    for (const engine::Ref<engine::GameObject>& ref : itemsToDisable) {
        if (engine::GameObject* item = ref.Get()) {
            item->SetActive(isEnabled);
        }
    }
    if (enable) {
        // Flipped before the scene lookup, so the stored value advances even without a current
        // scene.
        shadowsEnabled = !shadowsEnabled;
    }
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) {
        return;
    }
    const uint32_t defaultLayer = 1u << Layers::Default();
    for (engine::Light* light : scene->FindObjectsOfType<engine::Light>()) {
        if (light->GetType() == engine::LightType::Directional && (light->GetCullingMask() & defaultLayer) != 0) {
            light->SetShadows(shadowsEnabled ? engine::LightShadows::Hard : engine::LightShadows::None);
            // The first match ends the search; further directional lights keep their shadows.
            return;
        }
    }
}

} // namespace Vexa
