#pragma once
// Worlds: the look of the scene around the courses (sky, flat ambient light, fog colour, main light). An
// Environment is a record stored as "Environments/Environment_<id>"; the EnvironmentSetter applies one to the
// scene and announces the change; FXSnowing is the snow that falls around the ball in the winter world (667).
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"
#include "level/MaterialSets.h"

#include <vector>
#include <functional>
#include <memory>

namespace engine {
class Camera;
class Light;
} // namespace engine

namespace Vexa {

class Level;

/// One world's look.
class Environment {
public:
    /// Shadow strength of every light the setter configures, 0..1.
    static inline float shadowStrength = 0.4f;

    /// Sky gradient colours as stored; Build turns them into the skybox material.
    engine::Color skyColor{0.35f, 0.6f, 0.95f, 1.0f};
    engine::Color horizonColor{0.85f, 0.92f, 1.0f, 1.0f};
    engine::Color groundColor{0.55f, 0.6f, 0.7f, 1.0f};
    engine::Color ambientColor{0.55f, 0.58f, 0.65f, 1.0f};
    engine::Color fogColor{0.666666f, 0.666666f, 0.666666f, 1.0f};
    /// World rotation of the main light, degrees.
    engine::Vector3 lightEulerAngles{50.0f, -30.0f, 0.0f};
    engine::Color lightColor{1.0f, 0.96f, 0.88f, 1.0f};
    float lightIntensity = 1.0f;
    int trackType = 0;
    engine::Color mapViewTint{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color mapFlagTint{0.0f, 0.0f, 0.0f, 0.0f};

    /// Sky material ("Skybox/Gradient"); its "_MainTex" also serves bonus portals as their picture.
    MaterialRef skybox;

    /// Makes the skybox material from the stored colours (run after reading).
    void Build();

    static engine::FieldList<Environment> Fields();
};

/// Applies worlds to the scene; one per scene.
class EnvironmentSetter : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<EnvironmentSetter> Fields();
    /// Raised with the new id whenever the applied id changes.
    static inline engine::Event<int> OnEnvironmentChanged;

    /// The scene's setter; creates "EnvironmentSetter" with its sky tints when there is none.
    static EnvironmentSetter* instance();

    std::shared_ptr<Environment> currentEnvironment;
    /// Last applied id; -1 before the first.
    int environmentID = -1;
    /// A level whose own main light is configured and switched off with every change; nothing assigns it.
    Level* level = nullptr;
    std::vector<engine::Color> skyboxColors;
    engine::Color tweenSkyboxColorFrom, tweenSkyboxColorTo;
    engine::Tween tweenSkyboxColor;

    /// Applies the world of the id; raises OnEnvironmentChanged when the id is new (also when it has no asset).
    void SetUpEnvironment(int id);
    /// Applies environmentID again.
    void SetUpEnvironment();
    /// Applies an asset: sky, ambient, linear fog 60..300, main light.
    void SetUpEnvironment(const Environment& env);
    /// Colour, intensity, rotation, directional, hard shadows, shadow strength and culling mask of a light.
    void SetupLight(engine::Light& light, const Environment& env);
    /// The scene's sky becomes a copy of the material.
    void ReplaceSkybox(const MaterialRef& material);
    /// Tint of the sky for a level: entry (levelID / 10) of the tint list, at once or over 1 s after a delay.
    void UpdateSkyboxColor(int levelID, bool animated, float delay);
    /// Sets "_Tint" between the transition's two colours by clamp01(value).
    void SetSkyboxTransition(float value);
    /// The five sky tints.
    void InitSkyboxColors();
    /// True for the winter world, 667.
    bool IsXmassEnvironment() const { return environmentID == 667; }
    /// Makes the snow follow the ball and camera in 667; removes it in any other world.
    void RefreshSnow(engine::Transform* vexaTarget, engine::Camera* camera);
    /// Changes nothing.
    void EnableOrDisableShadows(engine::Light* light) {}
    /// The scene's main light, resolved (and created under the setter) on first use.
    engine::Light* MainLight();

private:
    engine::Ref<engine::Light> _mainLight;
};

/// The snow effect around the ball in the winter world.
class FXSnowing : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<FXSnowing> Fields();
    /// The followed ball's transform (the ball's state record once the ball rig exposes one).
    engine::Ref<engine::Transform> vexaTarget;
    engine::Ref<engine::Camera> theCamera;
    /// The ball's velocity source for "ahead of the ball" placement; optional.
    std::function<engine::Vector3()> ballVelocity;

    /// The one snow effect, made when there is none.
    static FXSnowing* Create(engine::Transform* target, engine::Camera* camera);
    /// Removes the snow effect when it exists.
    static void Destroy();
    /// The existing snow effect, or null.
    static FXSnowing* Instance();

    void LateUpdate() override;
    void Place();

private:
    static inline engine::Ref<FXSnowing> instanceRef;
};

} // namespace Vexa
