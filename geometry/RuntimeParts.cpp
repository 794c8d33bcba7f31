/*
 * Attaches level parts to generated objects and reads them back for inspection. Both Add methods
 * fetch the level from LevelController at the time of the call, so it has to be current before
 * they run. Without a level the parts are still added, but the object is not listed as a portal
 * platform.
 */
#include "geometry/RuntimeParts.h"

#include "geometry/LevelController.h"

#include "level/Level.h"
#include "level/TerrainPieces.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Vexa {

void RuntimeParts::AddTerrain(engine::GameObject& object, int32_t appearance, engine::MeshRenderer* renderer, bool ramp,
                              bool temporary, float fadeTime, bool bonusPortalPlatform) {
    Level* level = LevelController::level();
    if (ramp) {
        // An existing overlay is reused, whereas the Terrain part below is added anew on each
        // call.
        object.GetOrAddComponent<RampTerrain>()->renderer = renderer;
    }
    auto* terrain = object.AddComponent<Terrain>();
    terrain->SetLevel(level);
    terrain->theRenderer = renderer;
    // The cast takes its type from the field and checks no range, so the caller must pass a valid
    // appearance.
    terrain->appearance = static_cast<decltype(terrain->appearance)>(appearance);
    if (bonusPortalPlatform && level) {
        level->bonusLevelPortalPlatform.push_back(&object);
    }
    if (temporary) {
        auto* fading = object.GetOrAddComponent<TemporaryTerrain>();
        fading->SetLevel(level);
        fading->fadeTime = fadeTime;
    }
}

void RuntimeParts::AddPipe(engine::GameObject& object, engine::MeshRenderer* renderer, bool bonusPortalPlatform) {
    Level* level = LevelController::level();
    auto* pipe = object.AddComponent<Pipe>();
    pipe->SetLevel(level);
    pipe->theRenderer = renderer;
    if (bonusPortalPlatform && level) {
        level->bonusLevelPortalPlatform.push_back(&object);
    }
}

void RuntimeParts::SetPartsPlaying(bool playing) {
    // One static flag serves all parts, so set it before adding parts whose linking should depend
    // on it.
    LevelPart::isPlaying = playing;
}

BakedPartsInfo RuntimeParts::Inspect(const engine::GameObject& object) {
    BakedPartsInfo info;
    if (const auto* terrain = object.GetComponent<Terrain>()) {
        info.terrain = true;
        info.appearance = static_cast<int32_t>(terrain->appearance);
        info.level = terrain->level;
        info.hasRenderer = terrain->theRenderer != nullptr;
    }
    info.ramp = object.GetComponent<RampTerrain>() != nullptr;
    if (const auto* fading = object.GetComponent<TemporaryTerrain>()) {
        info.temporary = true;
        info.fadeTime = fading->fadeTime;
        // The first non-null level wins, in the order terrain, fading part, pipe.
        info.level = info.level ? info.level : fading->level;
    }
    if (const auto* pipe = object.GetComponent<Pipe>()) {
        info.pipe = true;
        info.level = info.level ? info.level : pipe->level;
        // Unlike the level, this overwrites the terrain's answer when an object carries both
        // parts.
        info.hasRenderer = pipe->theRenderer != nullptr;
    }
    return info;
}

} // namespace Vexa
