#pragma once
// The ground of a level: every baked terrain, edge and link piece carries a Terrain part that takes the theme's
// materials by its appearance (or the slippery set when tagged "Slippery"); ramp pieces scroll an overlay texture;
// temporary pieces fade out once a ball touches them and come back at the next reset or respawn; pipes take the
// theme's pipe material (or the winter one in world 667); speed bumps are static.
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "level/LevelPart.h"
#include "level/MaterialSets.h"
#include "engine/serial/FieldListFwd.h"

#include <vector>

namespace engine {
class Collider;
class Renderer;
} // namespace engine

namespace Vexa {

/// The respawn events the temporary terrain restores itself on; the ball rig raises them.
struct RespawnEvents {
    /// The player's ball respawned (Gameplay's respawn event).
    static inline engine::Event<> OnSphereRespawned;
    /// A ghost ball respawned.
    static inline engine::Event<> OnGhostRespawned;
    /// Whether a gameplay facade exists (the ball rig sets it).
    static inline bool gameplayExists = false;
};

class Terrain : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<Terrain> Fields();
    TerrainAppearance appearance = TerrainAppearance::Normal;
    engine::Renderer* theRenderer = nullptr;
    void OnLevelThemeChanged(LevelTheme* theme) override;
};

/// Scrolls the top material's "_OverlayTex" of a ramp piece.
class RampTerrain : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<RampTerrain> Fields();
    static constexpr const char* propertyName = "_OverlayTex";
    engine::Renderer* renderer = nullptr;
    MaterialRef topMaterial;
    bool topMaterialIsValid = false;
    engine::Vector2 offset;
    /// Texture units per second.
    float speed = 1.0f;
    void Update() override;
};

/// A piece that fades once touched and disappears until the next reset or respawn.
class TemporaryTerrain : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<TemporaryTerrain> Fields();
    /// Raised with the vanished collider, inside the physics step that ends the fade.
    static inline engine::Event<engine::Collider*> OnTemporaryTerrainDisappeared;
    /// Seconds of the fade.
    float fadeTime = 2.0f;
    engine::Renderer* theRenderer = nullptr;
    engine::Collider* theCollider = nullptr;
    engine::Color finalColor{0.28f, 0.28f, 0.28f, 1.0f};
    std::vector<engine::Color> initialColors;
    std::vector<MaterialRef> materials;
    bool activated = false;
    bool disappeared = false;
    float passedTime = 0.0f;

    void Init();
    void Activate();
    void SetFade(float fadeValue);
    void Disappear();
    void ResetActivation();
    void Gameplay_OnSphereRespawned() { ResetActivation(); }

    void OnLevelInit() override;
    void OnLevelReset() override { ResetActivation(); }
    void OnLevelDestroy() override;
    void OnLevelThemeChanged(LevelTheme* theme) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    bool subscribed = false;
    void Unsubscribe();
    void TakeMaterials();
};

class Pipe : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<Pipe> Fields();
    engine::Renderer* theRenderer = nullptr;
    MaterialRef initMaterial;
    /// The winter pipe material ("Materials/Pipe_christmass"), made once.
    static const MaterialRef& materialChristmass();
    void EnvironmentSetter_OnEnvironmentChanged(int id);
    void OnLevelInit() override;
    void OnLevelReset() override;
    void OnLevelThemeChanged(LevelTheme* theme) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowForEnvironment(int id);
};

class SpeedBump : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SpeedBump> Fields();
    engine::Renderer* theRenderer = nullptr;
};

} // namespace Vexa
