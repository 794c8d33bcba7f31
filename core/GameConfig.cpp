/*
 * Resolves layer names to numbers, combines those numbers into bit masks, and can put the tuning
 * values back to their starting state. A layer accessor searches the constant name table on its
 * first call and keeps the number; the mask functions call the accessors and turn each number into
 * one bit. Separately, a snapshot of the tuning is taken during static initialisation, and
 * RestoreBuildValues writes it back.
 */
#include "core/GameConfig.h"

#include <cstring>
#include <tuple>

namespace Vexa {

namespace {

// The values as built: read during static initialisation, before anything can have changed them (the class's
// members are constant-initialised).
const auto buildValues = std::make_tuple(
    GameConfig::isPVPGame, GameConfig::INPUT_TYPE, GameConfig::BALL_MASS, GameConfig::BALL_DRAG,
    GameConfig::CAMERA_LOCK, GameConfig::CAMERA_DISTANCE_MAX, GameConfig::CAMERA_VERTICAL_OFFSET,
    GameConfig::TOPSPEED_MIN, GameConfig::TOPSPEED_MAX, GameConfig::HANDLING_MIN, GameConfig::HANDLING_MAX,
    GameConfig::VELOCITY_LIMIT, GameConfig::FORCE_LIMIT_GROUND, GameConfig::NOTHANKSDELAY, GameConfig::developerMode);

// The project's layer table: every name the game uses, at a fixed number.
const char* const LAYER_TABLE[32] = {"Default",
                                     "TransparentFX",
                                     "Ignore Raycast",
                                     "Obstacle",
                                     "Water",
                                     "UI",
                                     "Terrain Static",
                                     "Terrain Dynamic",
                                     "Enemy",
                                     "VexaSphere",
                                     "VexaSphereUITransition",
                                     "VexaSphereUIFinal",
                                     "VexaSphereGhost",
                                     "UI3D",
                                     "UI_Map",
                                     "UI_Background",
                                     "UI3DINGAME",
                                     "SeparatePhysics",
                                     nullptr};

int Lookup(const char* name) {
    static_assert(sizeof(LAYER_TABLE) / sizeof(LAYER_TABLE[0]) == 32);
    return Layers::NameToLayer(name);
}

// A name that was not found arrives as -1 and adds no bit, which also avoids a shift by a negative
// count. The shift is unsigned so that layer 31 does not overflow a signed int. Layer 6, for
// example, gives 64.
int32_t Bit(int layer) {
    return layer < 0 ? 0 : static_cast<int32_t>(1u << layer);
}

} // namespace

// The index in the table is the layer number, so moving an entry renumbers that layer. Unused
// slots are null and must be skipped before strcmp; the match is exact, including case and spaces.
int Layers::NameToLayer(const char* name) {
    for (int i = 0; i < 32; ++i) {
        if (LAYER_TABLE[i] && std::strcmp(LAYER_TABLE[i], name) == 0) {
            return i;
        }
    }
    return -1;
}

// The function-local static runs the search once per accessor, even when several threads make the
// first call together.
#define VEXA_LAYER(fn, text)                                                                                           \
    int Layers::fn() {                                                                                                 \
        static const int value = Lookup(text);                                                                         \
        return value;                                                                                                  \
    }
VEXA_LAYER(Default, "Default")
VEXA_LAYER(Obstacle, "Obstacle")
VEXA_LAYER(TerrainStatic, "Terrain Static")
VEXA_LAYER(TerrainDynamic, "Terrain Dynamic")
VEXA_LAYER(Enemy, "Enemy")
VEXA_LAYER(VexaSphere, "VexaSphere")
VEXA_LAYER(VexaSphereUITransition, "VexaSphereUITransition")
VEXA_LAYER(VexaSphereUIFinal, "VexaSphereUIFinal")
VEXA_LAYER(VexaSphereGhost, "VexaSphereGhost")
VEXA_LAYER(UI3D, "UI3D")
VEXA_LAYER(UI, "UI")
VEXA_LAYER(UIMap, "UI_Map")
VEXA_LAYER(UIBackground, "UI_Background")
VEXA_LAYER(UI3DGame, "UI3DINGAME")
VEXA_LAYER(SeparatePhysics, "SeparatePhysics")
#undef VEXA_LAYER

int32_t Layers::Ground() {
    // Bits 3, 6 and 7: 8 + 64 + 128 = 200.
    return Bit(Obstacle()) | Bit(TerrainStatic()) | Bit(TerrainDynamic());
}
int32_t Layers::MovingObjects() {
    return Bit(TerrainDynamic());
}
int32_t Layers::Level() {
    return Bit(TerrainStatic()) | Bit(TerrainDynamic());
}
int32_t Layers::UI_ONLY() {
    return Bit(UI());
}
int32_t Layers::UI_AND_UI3D() {
    return Bit(UI()) | Bit(UI3D());
}
int32_t Layers::LightCullingMask() {
    // VexaSphereGhost is left out, as are UI, UI3D, UI_Map, UI_Background and UI3DINGAME.
    return Bit(Default()) | Bit(Obstacle()) | Bit(TerrainStatic()) | Bit(TerrainDynamic()) | Bit(Enemy()) |
           Bit(VexaSphere()) | Bit(VexaSphereUITransition()) | Bit(VexaSphereUIFinal()) | Bit(SeparatePhysics());
}

void GameConfig::RestoreBuildValues() {
    // Must list the members in the same order as buildValues: two swapped floats would still
    // compile and silently trade values. Computed values such as CAMERA_DISTANCE follow, because
    // they read isPVPGame on each call.
    std::tie(isPVPGame, INPUT_TYPE, BALL_MASS, BALL_DRAG, CAMERA_LOCK, CAMERA_DISTANCE_MAX, CAMERA_VERTICAL_OFFSET,
             TOPSPEED_MIN, TOPSPEED_MAX, HANDLING_MIN, HANDLING_MAX, VELOCITY_LIMIT, FORCE_LIMIT_GROUND, NOTHANKSDELAY,
             developerMode) = buildValues;
}

} // namespace Vexa
