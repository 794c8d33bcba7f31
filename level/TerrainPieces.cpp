/*
 * Dresses the ground pieces in the theme's materials and runs the ones that change during play. A
 * theme change writes shared materials to the renderers; RampTerrain and TemporaryTerrain then
 * take their own materials from the renderer, because they edit them while running. A temporary
 * piece goes from touch through a fade in physics steps to disabled, and a reset or respawn event
 * brings it back. Pipes choose between the theme's material and a winter one by environment id.
 * Handlers are added to static events, so each part removes its own when it is disabled or
 * destroyed.
 */
#include "level/TerrainPieces.h"

#include "level/LevelFieldKit.h"

#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/Environment.h"
#include "level/LevelTheme.h"
#include "level/MovingObject.h"

namespace Vexa {

namespace {
/// Seconds; far below one physics step.
constexpr float FADE_END_TOLERANCE = 1e-4f;

// Slot order is part of the contract: RampTerrain expects the top material at index 2.
void ApplySet(engine::Renderer* renderer, const MaterialsTerrain& set) {
    if (renderer) {
        renderer->SetSharedMaterials({set.sides, set.topSides, set.top, set.bottom});
    }
}
} // namespace

void Terrain::OnLevelThemeChanged(LevelTheme* theme) {
    if (!theme) {
        return;
    }
    // The "Slippery" tag wins over the appearance. If the theme has no set for the appearance, the
    // renderer keeps its materials.
    const MaterialsTerrain* set =
        GetGameObject()->CompareTag("Slippery") ? &theme->terrainSlippery : theme->GetMaterialsTerrain(appearance);
    if (set) {
        ApplySet(theRenderer, *set);
    }
    if (auto* ramp = GetComponent<RampTerrain>()) {
        // Forgetting the old material makes the next RampTerrain::Update see a difference and take
        // up the new top material.
        ramp->topMaterial.reset();
    }
}

void RampTerrain::Update() {
    if (!renderer || renderer->MaterialCount() < 3) {
        return;
    }
    // A changed slot 2 is detected by comparing pointers. The ramp then puts its own copy there
    // and remembers it, so the next frames find them equal and only scroll. The copy keeps the
    // scrolling from moving the texture of other pieces that share the material.
    const MaterialRef current = renderer->GetSharedMaterials()[2];
    if (topMaterial != current) {
        topMaterialIsValid = current && current->HasProperty(propertyName);
        if (topMaterialIsValid) {
            topMaterial = std::make_shared<engine::Material>(*current);
            renderer->SetMaterial(2, topMaterial);
            offset = topMaterial->GetTextureOffset(propertyName);
        } else {
            // Remembering a material without the overlay property avoids testing it again every
            // frame.
            topMaterial = current;
        }
    }
    if (topMaterialIsValid) {
        offset.y -= speed * engine::Time::DeltaTime();
        // Wraps by one whole texture unit, which looks the same on a repeating texture: 0.01 less
        // 0.02 gives -0.01, which becomes 0.99.
        if (offset.y < 0.0f) {
            offset.y += 1.0f;
        }
        topMaterial->SetTextureOffset(propertyName, offset);
    }
}

// --- TemporaryTerrain ---------------------------------------------------------------------------------------------

void TemporaryTerrain::TakeMaterials() {
    initialColors.clear();
    materials.clear();
    if (!theRenderer) {
        return;
    }
    materials = theRenderer->GetMaterials();
    // Writes the same list back, so the renderer draws with the very materials that SetFade edits.
    theRenderer->SetMaterials(materials);
    for (const MaterialRef& m : materials) {
        // Null materials get a white entry too, keeping both lists the same length and index for
        // index in step.
        initialColors.push_back(m ? m->GetColor() : engine::Color::White());
    }
}

// Overwrites the stored renderer, collider and finalColor with values from the object and the
// constant here.
void TemporaryTerrain::Init() {
    theRenderer = GetComponent<engine::Renderer>();
    theCollider = GetComponent<engine::Collider>();
    finalColor = engine::Color(0.28f, 0.28f, 0.28f, 1.0f);
    TakeMaterials();
}

void TemporaryTerrain::OnLevelInit() {
    Init();
    // The flag prevents a second level init from adding the handlers twice. gameplayExists is read
    // only at this moment, so the ball rig must set it before the level is initialised.
    if (!subscribed) {
        RespawnEvents::OnGhostRespawned.Add(this, &TemporaryTerrain::Gameplay_OnSphereRespawned);
        if (RespawnEvents::gameplayExists) {
            RespawnEvents::OnSphereRespawned.Add(this, &TemporaryTerrain::Gameplay_OnSphereRespawned);
        } else {
            engine::Log::Info("[TemporaryTerrain] TemporaryTerrain: no gameplay instance found");
        }
        subscribed = true;
    }
}

// Reached from both OnLevelDestroy and OnDestroy; the flag turns the second call into a no-op. The
// events are static and outlive the piece, so a handler left behind would be called on a destroyed
// object.
void TemporaryTerrain::Unsubscribe() {
    if (subscribed) {
        RespawnEvents::OnSphereRespawned.Remove(this, &TemporaryTerrain::Gameplay_OnSphereRespawned);
        RespawnEvents::OnGhostRespawned.Remove(this, &TemporaryTerrain::Gameplay_OnSphereRespawned);
        subscribed = false;
    }
}

void TemporaryTerrain::OnLevelDestroy() {
    Unsubscribe();
}

void TemporaryTerrain::OnDestroy() {
    Unsubscribe();
    LevelPart::OnDestroy();
}

void TemporaryTerrain::OnLevelThemeChanged(LevelTheme* theme) {
    if (!theme) {
        return;
    }
    ApplySet(theRenderer, theme->terrainTemporary);
    // Has to follow ApplySet, otherwise SetFade would go on editing the previous theme's materials
    // and colours.
    TakeMaterials();
}

void TemporaryTerrain::OnCollisionEnter(const engine::Collision& collision) {
    // A piece already fading ignores further touches, so a second bounce does not restart the
    // clock.
    if (activated || !collision.gameObject) {
        return;
    }
    const int layer = collision.gameObject->GetLayer();
    if (layer == Layers::VexaSphere() || layer == Layers::VexaSphereGhost()) {
        Activate();
    }
}

void TemporaryTerrain::Activate() {
    activated = true;
    disappeared = false;
    passedTime = 0.0f;
}

// With fadeTime 2, a passedTime of 1 calls SetFade(0.5). A fadeTime of 0 goes straight to
// Disappear on the first step, so the division never sees zero.
void TemporaryTerrain::FixedUpdate() {
    const float step = engine::Time::FixedDeltaTime();
    if (!activated || disappeared || step < MovingObject::MIN_STEP) {
        return;
    }
    passedTime += step;
    // A summed float clock drifts by a few millionths over a fade; the tolerance keeps the end on the step at
    // which the fade time has passed.
    if (fadeTime - passedTime > FADE_END_TOLERANCE) {
        SetFade(1.0f - passedTime / fadeTime);
    } else {
        Disappear();
    }
}

void TemporaryTerrain::SetFade(float f) {
    // Colours are matched to materials by index, so differing list lengths stop the fade from
    // being applied.
    if (!theRenderer || initialColors.size() != materials.size()) {
        return;
    }
    // Maps the fade onto 0.25..1, so the piece never loses its look entirely: f = 1 gives 1, the
    // untouched colour, and f = 0.5 gives 0.625. The clamped k keeps LerpUnclamped from running
    // past either colour.
    const float v = 0.25f + 0.75f * f;
    const float k = engine::Mathf::Clamp01(v);
    for (size_t i = 0; i < materials.size(); ++i) {
        if (!materials[i]) {
            continue;
        }
        materials[i]->SetFloat("_Saturation", v);
        materials[i]->SetColor(engine::Color::LerpUnclamped(finalColor, initialColors[i], k));
    }
}

// Disables the collider and renderer but leaves the object active, so ResetActivation can bring it
// back. Listeners run last and see the collider already off.
void TemporaryTerrain::Disappear() {
    disappeared = true;
    if (theCollider) {
        theCollider->SetEnabled(false);
    }
    if (theRenderer) {
        theRenderer->SetEnabled(false);
    }
    OnTemporaryTerrainDisappeared.Invoke(theCollider);
}

// Works from any state, including mid-fade. passedTime is left as it is because Activate zeroes it
// before the next fade.
void TemporaryTerrain::ResetActivation() {
    activated = disappeared = false;
    if (theCollider) {
        theCollider->SetEnabled(true);
    }
    if (theRenderer) {
        theRenderer->SetEnabled(true);
    }
    SetFade(1.0f);
}

// --- Pipe ---------------------------------------------------------------------------------------------------------

const MaterialRef& Pipe::materialChristmass() {
    // A function-local static: built on the first call and shared by the pipes that show it.
    static MaterialRef material = MakeColorMaterial({0.9f, 0.15f, 0.2f, 1.0f}, "Standard", "Pipe_christmass");
    return material;
}

void Pipe::OnLevelInit() {
    if (theRenderer) {
        initMaterial = theRenderer->GetSharedMaterial();
    }
}

void Pipe::OnLevelThemeChanged(LevelTheme* theme) {
    if (theme && theRenderer) {
        theRenderer->SetSharedMaterial(theme->pipe.main);
        // Updating initMaterial as well lets a later environment change return to this theme's
        // material, not the one recorded in OnLevelInit.
        initMaterial = theme->pipe.main;
    }
}

void Pipe::ShowForEnvironment(int id) {
    if (theRenderer) {
        theRenderer->SetSharedMaterial(id == 667 ? materialChristmass() : initMaterial);
    }
}

void Pipe::OnLevelReset() {
    // The setter is asked for only when a scene exists. With no setter, -1 selects initMaterial.
    // Reading the id here also catches up on changes missed while the pipe was disabled.
    EnvironmentSetter* setter = engine::Scene::Current() ? EnvironmentSetter::instance() : nullptr;
    ShowForEnvironment(setter ? setter->environmentID : -1);
}

void Pipe::EnvironmentSetter_OnEnvironmentChanged(int id) {
    ShowForEnvironment(id);
}

// Paired with OnDisable, so a disabled pipe gets no environment changes.
void Pipe::OnEnable() {
    EnvironmentSetter::OnEnvironmentChanged.Add(this, &Pipe::EnvironmentSetter_OnEnvironmentChanged);
}

void Pipe::OnDisable() {
    EnvironmentSetter::OnEnvironmentChanged.Remove(this, &Pipe::EnvironmentSetter_OnEnvironmentChanged);
}

// --- Stored fields ---

engine::FieldList<Terrain> Terrain::Fields() {
    return engine::FieldList<Terrain>("Terrain")
        .Base<LevelPart>()
        .Add("appearance", &Terrain::appearance)
        .Add("theRenderer", &Terrain::theRenderer);
}

// No LevelPart base here, since RampTerrain is a plain Behaviour. Its material copy and offset are
// rebuilt by Update.
engine::FieldList<RampTerrain> RampTerrain::Fields() {
    return engine::FieldList<RampTerrain>("RampTerrain")
        .Add("renderer", &RampTerrain::renderer)
        .Add("speed", &RampTerrain::speed);
}

// The fade's progress and the collected materials are not stored.
engine::FieldList<TemporaryTerrain> TemporaryTerrain::Fields() {
    return engine::FieldList<TemporaryTerrain>("TemporaryTerrain")
        .Base<LevelPart>()
        .Add("fadeTime", &TemporaryTerrain::fadeTime)
        .Add("theRenderer", &TemporaryTerrain::theRenderer)
        .Add("theCollider", &TemporaryTerrain::theCollider)
        .Add("finalColor", &TemporaryTerrain::finalColor);
}

// initMaterial is left out, as OnLevelInit reads it from the renderer.
engine::FieldList<Pipe> Pipe::Fields() {
    return engine::FieldList<Pipe>("Pipe").Base<LevelPart>().Add("theRenderer", &Pipe::theRenderer);
}

engine::FieldList<SpeedBump> SpeedBump::Fields() {
    return engine::FieldList<SpeedBump>("SpeedBump").Base<LevelPart>().Add("theRenderer", &SpeedBump::theRenderer);
}

} // namespace Vexa
