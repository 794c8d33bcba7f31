#pragma once
// The run-time parts the strip items bake into, added through one narrow door so that the item headers need none
// of the level runtime's: the ground's Terrain part (with the ramp overlay and the fading part of temporary
// pieces) and the Pipe part, each linked to the level being baked.

#include <cstdint>

namespace engine {
class GameObject;
class MeshRenderer;
} // namespace engine

namespace Vexa {

class Level;

/// What the bake put on one object (the bake tool's summary and the tests read it).
struct BakedPartsInfo {
    bool terrain = false;     ///< Carries a Terrain part.
    bool ramp = false;        ///< Carries the ramp overlay.
    bool temporary = false;   ///< Carries the fading part.
    bool pipe = false;        ///< Carries a Pipe part.
    float fadeTime = 0.0f;    ///< Of the fading part, seconds.
    int32_t appearance = 0;   ///< Of the Terrain part.
    Level* level = nullptr;   ///< The level the first part found is linked to.
    bool hasRenderer = false; ///< The Terrain or Pipe part knows its renderer.
};

/// Adds the level runtime's parts to baked objects.
class RuntimeParts {
public:
    /// Terrain (appearance, renderer, level); RampTerrain when ramp; TemporaryTerrain with the fade time, seconds,
    /// when temporary; the object joins the level's bonus-portal platforms when bonusPortalPlatform.
    static void AddTerrain(engine::GameObject& object, int32_t appearance, engine::MeshRenderer* renderer, bool ramp,
                           bool temporary, float fadeTime, bool bonusPortalPlatform);
    /// Pipe (renderer, level); the object joins the level's bonus-portal platforms when bonusPortalPlatform.
    static void AddPipe(engine::GameObject& object, engine::MeshRenderer* renderer, bool bonusPortalPlatform);
    /// Whether run-time parts subscribe to their level's events when linked (off while authoring).
    static void SetPartsPlaying(bool playing);
    /// The run-time parts on the object.
    static BakedPartsInfo Inspect(const engine::GameObject& object);
};

} // namespace Vexa
