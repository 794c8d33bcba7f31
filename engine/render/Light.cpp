/*
 * Keeps one list of all existing lights, from which the active ones are picked on request.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> all;
    return all;
}
} // namespace

Light::Light() {
    Registry().push_back(this);
}

Light::~Light() {
    std::erase(Registry(), this);
    // Clears the sun when it is this light, so the setting does not outlast the object.
    if (RenderSettings::GetSun() == this) {
        RenderSettings::SetSun(nullptr);
    }
}

std::vector<Light*> Light::ActiveLights() {
    std::vector<Light*> result;
    for (Light* light : Registry()) {
        if (light->IsActiveAndEnabled()) {
            result.push_back(light);
        }
    }
    return result;
}

} // namespace engine
