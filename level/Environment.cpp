/*
 * Dresses the scene in a stored world and keeps the snow effect in place. A record builds its own
 * sky material when it is read; the setter loads a record by id, writes its sky, ambient light,
 * fog and main light into the render settings, then announces the new id. Sky tinting works on
 * whichever sky is installed at that moment, so a sky replaced later starts from its own tint.
 * Snow depends on the applied id, so it is refreshed after the world has been set.
 */
#include "level/Environment.h"

#include "level/LevelFieldKit.h"

#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/Level.h"
#include "level/PrefabLibrary.h"
#include "level/ResourceHandler.h"

namespace Vexa {

using engine::Color;

// Colours changed after the read do not reach the material until Build runs again, and the scene
// shows a copy, so the sky must then be replaced too.
void Environment::Build() {
    skybox = MakeColorMaterial(Color::White(), "Skybox/Gradient", "Sky");
    skybox->SetColor("_SkyColor", skyColor);
    skybox->SetColor("_HorizonColor", horizonColor);
    skybox->SetColor("_GroundColor", groundColor);
}

// The skybox itself is not stored, only its colours. A record that never went through a read or
// Build can therefore have no material.
engine::FieldList<Environment> Environment::Fields() {
    return engine::FieldList<Environment>("Environment")
        .Add("skyColor", &Environment::skyColor)
        .Add("horizonColor", &Environment::horizonColor)
        .Add("groundColor", &Environment::groundColor)
        .Add("ambientColor", &Environment::ambientColor)
        .Add("fogColor", &Environment::fogColor)
        .Add("lightEulerAngles", &Environment::lightEulerAngles)
        .Add("lightColor", &Environment::lightColor)
        .Add("lightIntensity", &Environment::lightIntensity)
        .Add("trackType", &Environment::trackType)
        .Add("mapViewTint", &Environment::mapViewTint)
        .Add("mapFlagTint", &Environment::mapFlagTint)
        .AfterRead(&Environment::Build);
}

// --- EnvironmentSetter --------------------------------------------------------------------------------------------

EnvironmentSetter* EnvironmentSetter::instance() {
    // Without a current scene the result is null, so callers have to check it.
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        return nullptr;
    }
    if (auto* found = scene->FindObjectOfType<EnvironmentSetter>(true)) {
        return found;
    }
    engine::GameObject* object = scene->CreateGameObject("EnvironmentSetter");
    auto* setter = object->AddComponent<EnvironmentSetter>();
    // A setter made here has no stored tints to read, and with an empty list UpdateSkyboxColor
    // would do nothing.
    setter->InitSkyboxColors();
    return setter;
}

engine::Light* EnvironmentSetter::MainLight() {
    if (engine::Light* cached = _mainLight.Get()) {
        return cached;
    }
    engine::Light* light = nullptr;
    if (GetTransform()->ChildCount() > 0) {
        if (engine::Transform* child = GetTransform()->Find("MainLight")) {
            light = child->GetComponent<engine::Light>();
        }
    }
    // Covers both a missing child and a child that carries no Light component.
    if (!light) {
        engine::GameObject* object = engine::GameObject::Create("MainLight", GetTransform());
        light = object->AddComponent<engine::Light>();
    }
    light->SetType(engine::LightType::Directional);
    light->SetShadows(engine::LightShadows::Hard);
    light->SetCullingMask(static_cast<uint32_t>(Layers::LightCullingMask()));
    light->SetShadowStrength(Environment::shadowStrength);
    // Once the cached reference yields nothing, the next call searches the children again.
    _mainLight = light;
    return light;
}

// The id is taken over even when no record is found, while currentEnvironment and the render
// settings keep the former world. Going from 3 to 667 without a record for 667 leaves the look of
// 3, but IsXmassEnvironment turns true and the event carries 667.
void EnvironmentSetter::SetUpEnvironment(int id) {
    const int previous = environmentID;
    environmentID = id;
    std::shared_ptr<Environment> env = ResourceHandler::LoadEnvironment(environmentID);
    if (!env) {
        engine::Log::Warning("[EnvironmentSetter] Environment not found in Resources");
    } else {
        currentEnvironment = env;
        SetUpEnvironment(*env);
    }
    // Raised last, so listeners already find the new look in the scene. Applying the same id again
    // raises nothing.
    if (id != previous) {
        OnEnvironmentChanged.Invoke(id);
    }
}

void EnvironmentSetter::SetUpEnvironment() {
    SetUpEnvironment(environmentID);
}

void EnvironmentSetter::SetUpEnvironment(const Environment& env) {
    // A record without a material leaves the present sky standing.
    if (env.skybox) {
        ReplaceSkybox(env.skybox);
    }
    engine::RenderSettings::SetAmbientLight(env.ambientColor);
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogMode(engine::FogMode::Linear);
    engine::RenderSettings::SetFogColor(env.fogColor);
    engine::RenderSettings::SetFogStartDistance(60.0f);
    engine::RenderSettings::SetFogEndDistance(300.0f);
    engine::RenderSettings::UpdateEnvironment();
    engine::Light* light = MainLight();
    // The light may have been found on an inactive child, where its settings would have no visible
    // effect.
    light->GetGameObject()->SetActive(true);
    SetupLight(*light, env);
    if (level && level->mainLight) {
        SetupLight(*level->mainLight, env);
        level->mainLight->SetEnabled(false);
    }
}

// Repeats the fixed settings of MainLight because it also receives a level's own light, which
// never passed through there.
void EnvironmentSetter::SetupLight(engine::Light& light, const Environment& env) {
    light.SetColor(env.lightColor);
    light.SetIntensity(env.lightIntensity);
    light.GetTransform()->SetRotation(engine::Quaternion::Euler(env.lightEulerAngles));
    light.SetType(engine::LightType::Directional);
    light.SetShadows(engine::LightShadows::Hard);
    light.SetShadowStrength(Environment::shadowStrength);
    light.SetCullingMask(static_cast<uint32_t>(Layers::LightCullingMask()));
}

// The copy keeps later "_Tint" writes out of the record's material, which other users share. A
// null material removes the sky.
void EnvironmentSetter::ReplaceSkybox(const MaterialRef& material) {
    engine::RenderSettings::SetSkybox(material ? std::make_shared<engine::Material>(*material) : nullptr);
}

void EnvironmentSetter::InitSkyboxColors() {
    // Clearing first keeps a second call from doubling the list and shifting the wrap-around of
    // levels.
    skyboxColors.clear();
    // Each number splits into red, green and blue bytes: 0x7FA9C0 gives 127, 169 and 192, or about
    // 0.50, 0.66 and 0.75.
    for (uint32_t hex : {0x808080u, 0x7FA9C0u, 0xFF8080u, 0x8080FFu, 0xC588BDu}) {
        skyboxColors.push_back(
            Color(((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, 1.0f));
    }
}

void EnvironmentSetter::UpdateSkyboxColor(int levelID, bool animated, float delay) {
    if (skyboxColors.empty()) {
        return;
    }
    const int count = static_cast<int>(skyboxColors.size());
    // With five tints, levels 0 to 9 take entry 0, 10 to 19 entry 1, and 50 wraps to entry 0.
    // Adding count keeps negative ids in range: -15 gives -1, then 4.
    const Color tint = skyboxColors[((levelID / 10) % count + count) % count];
    // Stopped before the sky is tested, so that an older transition cannot overwrite the tint set
    // below.
    tweenSkyboxColor.Kill();
    const std::shared_ptr<engine::Material>& sky = engine::RenderSettings::GetSkybox();
    if (!sky) {
        return;
    }
    if (!animated) {
        sky->SetColor("_Tint", tint);
        return;
    }
    // Starting from the tint now on the sky lets an interrupted transition go on without a jump.
    // It is read at the call, not when the delay ends.
    tweenSkyboxColorFrom = sky->GetColor("_Tint");
    tweenSkyboxColorTo = tint;
    engine::Ref<EnvironmentSetter> self(this);
    tweenSkyboxColor = engine::Tweens::Value(0.0f, 1.0f, 1.0f,
                                             [self](float v) {
                                                 if (self) {
                                                     self->SetSkyboxTransition(v);
                                                 }
                                             })
                           .SetEase(engine::Ease::Linear)
                           .SetDelay(std::max(0.0f, delay));
}

// Fetches the sky at every step, so a sky exchanged during the transition receives the remaining
// steps.
void EnvironmentSetter::SetSkyboxTransition(float value) {
    if (const auto& sky = engine::RenderSettings::GetSkybox()) {
        sky->SetColor("_Tint", Color::Lerp(tweenSkyboxColorFrom, tweenSkyboxColorTo, engine::Mathf::Clamp01(value)));
    }
}

void EnvironmentSetter::RefreshSnow(engine::Transform* vexaTarget, engine::Camera* camera) {
    if (IsXmassEnvironment()) {
        FXSnowing::Create(vexaTarget, camera);
    } else {
        FXSnowing::Destroy();
    }
}

// --- FXSnowing ----------------------------------------------------------------------------------------------------

FXSnowing* FXSnowing::Instance() {
    return instanceRef.Get();
}

FXSnowing* FXSnowing::Create(engine::Transform* target, engine::Camera* camera) {
    FXSnowing* snow = instanceRef.Get();
    // An existing effect is reused and only gets its new target and camera; a missing prefab is
    // replaced by a bare object that still follows.
    if (!snow) {
        engine::GameObject* object = PrefabLibrary::Instantiate("Fx/Snow/Snow_Dense");
        if (!object) {
            object = engine::GameObject::Create("FX Snowing");
        }
        object->SetName("FX Snowing");
        snow = object->GetOrAddComponent<FXSnowing>();
        instanceRef = snow;
    }
    snow->vexaTarget = target;
    snow->theCamera = camera;
    // Places the snow at once instead of leaving it at its spawn position until the next
    // LateUpdate.
    snow->Place();
    return snow;
}

void FXSnowing::Destroy() {
    if (FXSnowing* snow = instanceRef.Get()) {
        engine::Object::Destroy(snow->GetGameObject());
    }
    // Forgetting the effect immediately makes a following Create build a new one.
    instanceRef.Reset();
}

void FXSnowing::LateUpdate() {
    Place();
}

// The position comes from the camera, not from vexaTarget; without a camera the snow stays where
// it is. A camera at (0, 5, 0) and a velocity of (0, 0, 8) give (0, 3, 2).
void FXSnowing::Place() {
    engine::Camera* camera = theCamera.Get();
    if (!camera) {
        return;
    }
    engine::Vector3 ahead;
    if (ballVelocity) {
        const engine::Vector3 v = ballVelocity();
        ahead = v * 0.25f; // heading times a quarter of the speed: the snow falls slightly ahead of the ball
    }
    GetTransform()->SetPosition(camera->GetTransform()->GetPosition() + ahead + engine::Vector3(0.0f, -2.0f, 0.0f));
}

// --- Stored fields ---

engine::FieldList<EnvironmentSetter> EnvironmentSetter::Fields() {
    return engine::FieldList<EnvironmentSetter>("EnvironmentSetter")
        .Add("skyboxColors", &EnvironmentSetter::skyboxColors);
}

engine::FieldList<FXSnowing> FXSnowing::Fields() {
    return engine::FieldList<FXSnowing>("FXSnowing");
}

} // namespace Vexa
