/*
 * Registers one preset as the current one and turns a preset's colours into its own set of
 * materials. Awake only registers; the material lists stay empty until Init runs. Init passes each
 * material path, slot and colour to Copy, which gets the source through the replaceable
 * materialSource and returns a private, tinted duplicate. Fields names the settings that Init
 * reads, so they have to be filled in before Init, and a colour changed later shows up only after
 * another Init.
 */
#include "core/GamePresets.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/Ref.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

namespace {
// Holds the registered preset in a function-local static, so it is constructed on first use and
// does not depend on the initialisation order of other source files.
engine::Ref<GamePresets>& Current() {
    static engine::Ref<GamePresets> current;
    return current;
}
} // namespace

// An empty slot loads the path itself; otherwise the slot is appended, so
// "Materials/ColorableTerrain" with "sides" loads "Materials/ColorableTerrain/sides". Replacing
// this function affects later Init calls only, not copies already built.
GamePresets::MaterialSource GamePresets::materialSource = [](const std::string& path, const std::string& slot) {
    return engine::Resources::Load<engine::Material>(slot.empty() ? path : path + "/" + slot);
};

GamePresets* GamePresets::instance() {
    return Current().Get();
}

void GamePresets::Awake() {
    // Once the registered preset no longer exists, the next one to wake takes its place; a
    // duplicate that woke earlier is not promoted. A duplicate can still run Init, which works on
    // its own members and does not consult instance().
    if (Current().Get() == nullptr) {
        Current() = this;
    } else if (Current().Get() != this) {
        engine::Log::Error("Duplicate GamePresets");
    }
}

GamePresets::MaterialRef GamePresets::Copy(const std::string& path, const std::string& slot,
                                           const engine::Color* color) {
    // Calling an empty std::function would throw, so an unset materialSource is treated like a
    // missing material.
    MaterialRef source = materialSource ? materialSource(path, slot) : nullptr;
    if (!source) {
        engine::Log::Warning("[GamePresets] Missing material ", path, slot.empty() ? "" : "/", slot);
        return nullptr;
    }
    // The source may be shared with other users of the same resource, so the colour is set on a
    // duplicate. Each call makes a new one, even for the same path and slot.
    auto copy = std::make_shared<engine::Material>(*source);
    if (color) {
        copy->SetColor("_Color", *color);
    }
    return copy;
}

// Each list is replaced as a whole, and a missing material leaves a null at its position instead
// of shortening the list. Without "topSides", the terrain list is sides, null, top, bottom, so
// indices keep their meaning but readers must expect null entries.
void GamePresets::Init() {
    // No colour is passed, so the sky copy keeps the one of its source material.
    skyColorableMaterial = Copy("Materials/ColorableSkybox_Tolvin2", "", nullptr);

    const std::string terrain = "Materials/ColorableTerrain";
    // The order is part of the contract with whoever indexes the list, and it differs from the
    // order in which the colours are declared.
    lvlTerrainMaterials = {Copy(terrain, "sides", &lvlTerrainColorSides),
                           Copy(terrain, "topSides", &lvlTerrainColorTopSides),
                           Copy(terrain, "top", &lvlTerrainColorTop), Copy(terrain, "bottom", &lvlTerrainColorBottom)};

    lvlRailsMaterials = {Copy("Materials/ColorablePipe", "main", &lvlRailsColor)};

    const std::string balance = "Materials/ColorableBalancePlatform";
    lvlBalancePlatformMaterials = {Copy(balance, "sides", &lvlBalancePlatformColorSides),
                                   Copy(balance, "middle", &lvlBalancePlatformColorMiddle)};
    lvlBalancePlatformNutsMaterials = {Copy(balance, "nut", &lvlBalancePlatformColorNuts)};

    // Two different box materials share one colour setting, yet remain separate copies.
    lvlPushBoxMaterials = {Copy("Materials/ColorablePushBox1", "", &lvlPushBoxColor),
                           Copy("Materials/ColorablePushBox2", "", &lvlPushBoxColor)};
    lvlPushSmallBoxMaterials = {Copy("Materials/ColorablePushBoxSmall", "", &lvlPushSmallBoxColor)};
    lvlPushBallMaterials = {Copy("Materials/ColorablePushBall", "", &lvlPushBallColor)};

    const std::string spawnpoint = "Materials/ColorableSpawnpoint";
    // The "led" slot starts in the off colour; lvlCheckpointColorOn is not applied here.
    lvlCheckpointMaterials = {Copy(spawnpoint, "main", &lvlCheckpointColorBoby),
                              Copy(spawnpoint, "led", &lvlCheckpointColorOff)};

    const std::string hammer = "Materials/ColorableHammer";
    // Index order: body, collar, face, handle, handleLink, hinge.
    lvlHammerMaterials = {Copy(hammer, "body", &lvlHammerColorBoby),
                          Copy(hammer, "collar", &lvlHammerColorCollar),
                          Copy(hammer, "face", &lvlHammerColorFace),
                          Copy(hammer, "handle", &lvlHammerColorHandle),
                          Copy(hammer, "handleLink", &lvlHammerColorHandleLink),
                          Copy(hammer, "hinge", &lvlHammerColorHinge)};

    lvlSpeedBumpMaterials = {Copy("Materials/ColorableSpeedBump", "", &lvlSpeedBumpColor)};

    const std::string moving = "Materials/ColorableMovingPlatform";
    lvlMovingPlatformMaterials = {Copy(moving, "details", &lvlMovingPlatformColorDetails),
                                  Copy(moving, "bottom", &lvlMovingPlatformColorBottom),
                                  Copy(moving, "top", &lvlMovingPlatformColorTop)};

    const std::string hinge = "Materials/ColorableHingePlatform";
    lvlHingePlatformMaterialsPlatform = {Copy(hinge, "top", &lvlHingePlatformColorTop),
                                         Copy(hinge, "side", &lvlHingePlatformColorSide)};
    lvlHingePlatformMaterialsMount = {Copy(hinge, "foot", &lvlHingePlatformColorMount)};
    // The "foot" slot is used twice with different colours: the mount colour in the list above and
    // the side colour here. This works only because Copy never hands out the same material twice.
    lvlHingePlatformMaterialsNut = {Copy(hinge, "foot", &lvlHingePlatformColorSide),
                                    Copy(hinge, "mount", &lvlHingePlatformColorMount)};

    lvlTrampolineMaterials = {Copy("Materials/ColorableTrampoline", "", &lvlTrampolineColor)};
}

// Lists the switches, styles and colours by name. The material lists are left out because Init
// derives them from the colours. A new setting needs its own entry here, and since the names are
// plain strings, renaming a member does not change the name it is listed under.
engine::FieldList<GamePresets> GamePresets::Fields() {
    using G = GamePresets;
    return engine::FieldList<G>("GamePresets")
        .Add("ShowUI", &G::ShowUI)
        .Add("Sound_FX", &G::Sound_FX)
        .Add("Sound_Music", &G::Sound_Music)
        .Add("ShowTutorial", &G::ShowTutorial)
        .Add("CameraDistance", &G::CameraDistance)
        .Add("CameraAngleVertical", &G::CameraAngleVertical)
        .Add("CameraAngleLateral", &G::CameraAngleLateral)
        .Add("BallSkin", &G::BallSkin)
        .Add("SkyStyle", &G::SkyStyle)
        .Add("SkyColor", &G::SkyColor)
        .Add("lvlTerrainStyle", &G::lvlTerrainStyle)
        .Add("lvlTerrainColorTop", &G::lvlTerrainColorTop)
        .Add("lvlTerrainColorTopSides", &G::lvlTerrainColorTopSides)
        .Add("lvlTerrainColorSides", &G::lvlTerrainColorSides)
        .Add("lvlTerrainColorBottom", &G::lvlTerrainColorBottom)
        .Add("lvlRailsStyle", &G::lvlRailsStyle)
        .Add("lvlRailsColor", &G::lvlRailsColor)
        .Add("lvlBalancePlatformStyle", &G::lvlBalancePlatformStyle)
        .Add("lvlBalancePlatformColorMiddle", &G::lvlBalancePlatformColorMiddle)
        .Add("lvlBalancePlatformColorSides", &G::lvlBalancePlatformColorSides)
        .Add("lvlBalancePlatformColorNuts", &G::lvlBalancePlatformColorNuts)
        .Add("lvlPushBoxStyle", &G::lvlPushBoxStyle)
        .Add("lvlPushBoxColor", &G::lvlPushBoxColor)
        .Add("lvlPushSmallBoxStyle", &G::lvlPushSmallBoxStyle)
        .Add("lvlPushSmallBoxColor", &G::lvlPushSmallBoxColor)
        .Add("lvlPushBallStyle", &G::lvlPushBallStyle)
        .Add("lvlPushBallColor", &G::lvlPushBallColor)
        .Add("lvlCheckpointStyle", &G::lvlCheckpointStyle)
        .Add("lvlCheckpointColorBoby", &G::lvlCheckpointColorBoby)
        .Add("lvlCheckpointColorOff", &G::lvlCheckpointColorOff)
        .Add("lvlCheckpointColorOn", &G::lvlCheckpointColorOn)
        .Add("lvlHammerStyle", &G::lvlHammerStyle)
        .Add("lvlHammerColorBoby", &G::lvlHammerColorBoby)
        .Add("lvlHammerColorCollar", &G::lvlHammerColorCollar)
        .Add("lvlHammerColorFace", &G::lvlHammerColorFace)
        .Add("lvlHammerColorHandle", &G::lvlHammerColorHandle)
        .Add("lvlHammerColorHandleLink", &G::lvlHammerColorHandleLink)
        .Add("lvlHammerColorHinge", &G::lvlHammerColorHinge)
        .Add("lvlSpeedBumpStyle", &G::lvlSpeedBumpStyle)
        .Add("lvlSpeedBumpColor", &G::lvlSpeedBumpColor)
        .Add("lvlMovingPlatformStyle", &G::lvlMovingPlatformStyle)
        .Add("lvlMovingPlatformColorDetails", &G::lvlMovingPlatformColorDetails)
        .Add("lvlMovingPlatformColorBottom", &G::lvlMovingPlatformColorBottom)
        .Add("lvlMovingPlatformColorTop", &G::lvlMovingPlatformColorTop)
        .Add("lvlHingePlatformStyle", &G::lvlHingePlatformStyle)
        .Add("lvlHingePlatformColorTop", &G::lvlHingePlatformColorTop)
        .Add("lvlHingePlatformColorSide", &G::lvlHingePlatformColorSide)
        .Add("lvlHingePlatformColorMount", &G::lvlHingePlatformColorMount)
        .Add("lvlTrampolineStyle", &G::lvlTrampolineStyle)
        .Add("lvlTrampolineColor", &G::lvlTrampolineColor);
}

} // namespace Vexa
