/*
 * Turns the colours of a level theme into materials that level objects can use. Reading a theme
 * fills the colour fields through the field lists, then Build runs and makes the materials from
 * them; GetMaterialsTerrain afterwards picks a terrain set by appearance. The materials are
 * derived data: a colour changed later has no effect on them until Build runs again.
 * MakeColorMaterial also serves code outside the theme, such as the prefab builders.
 */
#include "level/LevelTheme.h"

#include "engine/render/Shader.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

// Makes a new material on each call, even for equal colours, so changing one result never
// recolours another. Callers that want to share a material have to keep and pass on the returned
// reference.
MaterialRef MakeColorMaterial(engine::Color color, const char* shader, std::string name) {
    std::shared_ptr<engine::Shader> s = engine::Shader::Find(shader);
    // An unknown shader name does not fail: the material falls back to "Standard" and keeps its
    // colour and name.
    if (!s) {
        s = engine::Shader::Find("Standard");
    }
    auto material = std::make_shared<engine::Material>(s);
    material->SetColor(color);
    material->SetName(std::move(name));
    return material;
}

engine::FieldList<TerrainColors> TerrainColors::Fields() {
    // The strings are the keys in the stored data and are independent of the member names.
    // Changing a string means that existing themes no longer match it.
    return engine::FieldList<TerrainColors>("TerrainColors")
        .Add("top", &TerrainColors::top)
        .Add("topSides", &TerrainColors::topSides)
        .Add("sides", &TerrainColors::sides)
        .Add("bottom", &TerrainColors::bottom);
}

namespace {
// Makes one material for each part of a terrain piece and names it after the set, for example
// "Ramp top" and "Ramp sides".
MaterialsTerrain MakeTerrain(const TerrainColors& c, const std::string& name, const char* shader = "Standard") {
    MaterialsTerrain set;
    set.top = MakeColorMaterial(c.top, shader, name + " top");
    set.topSides = MakeColorMaterial(c.topSides, shader, name + " topSides");
    set.sides = MakeColorMaterial(c.sides, shader, name + " sides");
    set.bottom = MakeColorMaterial(c.bottom, shader, name + " bottom");
    return set;
}
} // namespace

// Replaces every set with new materials. Objects that already hold the earlier ones keep those, so
// build the theme before handing materials out. A theme whose colours are set in code, without
// being read, needs this call too.
void LevelTheme::Build() {
    terrainNormal = MakeTerrain(colorsNormal, "Normal");
    // A ramp scrolls the overlay picture of its top material when the theme gives one; this theme gives none, so
    // its top is plain "Standard" (an overlay shader with nothing over it would look the same and cost the
    // renderer a program of its own in every level with a ramp).
    terrainRamp = MakeTerrain(colorsRamp, "Ramp");
    terrainStyle1 = MakeTerrain(colorsStyle1, "Style1");
    terrainStyle2 = MakeTerrain(colorsStyle2, "Style2");
    terrainStyle3 = MakeTerrain(colorsStyle3, "Style3");
    terrainBonus = MakeTerrain(colorsBonus, "Bonus");
    terrainBonusNew = MakeTerrain(colorsBonusNew, "BonusNew");
    terrainRaceSimple = MakeTerrain(colorsRaceSimple, "RaceSimple");
    terrainRaceStripes = MakeTerrain(colorsRaceStripes, "RaceStripes");
    terrainCheckers = MakeTerrain(colorsCheckers, "Checkers");
    terrainRaceCorner = MakeTerrain(colorsRaceCorner, "RaceCorner");
    // Temporary terrain fades its colour and saturation.
    terrainTemporary = MakeTerrain(colorsTemporary, "Temporary");
    terrainSlippery = MakeTerrain(colorsSlippery, "Slippery");
    // These lists are filled by position: sides, middle, nut here, and details, bottom, top for
    // the moving platform. Swapping entries would colour the wrong parts.
    balancePlatform = {MakeColorMaterial(balanceSides), MakeColorMaterial(balanceMiddle),
                       MakeColorMaterial(balanceNut)};
    movingPlatform = {MakeColorMaterial(movingDetails), MakeColorMaterial(movingBottom), MakeColorMaterial(movingTop)};
    pipe = {MakeColorMaterial(pipeColor, "Standard", "Pipe")};
    // The LED comes second and is unlit, so its colour does not depend on the scene's lighting.
    spawnpoint = {MakeColorMaterial(spawnpointMain), MakeColorMaterial(spawnpointLed, "Unlit/Color", "Spawnpoint led")};
    coin = {MakeColorMaterial(coinColor, "Standard", "Coin")};
}

// Returns a pointer into this theme, so it is valid only as long as the theme lives and must not
// be deleted. After another Build the same pointer shows the new materials.
const MaterialsTerrain* LevelTheme::GetMaterialsTerrain(TerrainAppearance appearance) const {
    switch (appearance) {
    case TerrainAppearance::Normal:
        return &terrainNormal;
    case TerrainAppearance::Ramp:
        return &terrainRamp;
    case TerrainAppearance::Style1:
        return &terrainStyle1;
    case TerrainAppearance::Style2:
        return &terrainStyle2;
    case TerrainAppearance::Style3:
        return &terrainStyle3;
    case TerrainAppearance::Bonus:
        return &terrainBonus;
    case TerrainAppearance::BonusNew:
        return &terrainBonusNew;
    case TerrainAppearance::RaceSimple:
        return &terrainRaceSimple;
    case TerrainAppearance::RaceStripes:
        return &terrainRaceStripes;
    case TerrainAppearance::Checkers:
        return &terrainCheckers;
    case TerrainAppearance::RaceCorner:
        return &terrainRaceCorner;
    }
    // Reached for a value outside the listed appearances, so callers have to check for null. The
    // temporary and slippery sets have no case above.
    return nullptr;
}

engine::FieldList<LevelTheme> LevelTheme::Fields() {
    // Keys such as "terrainNormal" fill the colour fields, here colorsNormal, and not the material
    // sets that bear the same name. AfterRead then runs Build, so the materials are made once the
    // colours have been read.
    return engine::FieldList<LevelTheme>("LevelTheme")
        .Add("description", &LevelTheme::description)
        .Add("environmentID", &LevelTheme::environmentID)
        .Add("terrainNormal", &LevelTheme::colorsNormal)
        .Add("terrainRamp", &LevelTheme::colorsRamp)
        .Add("terrainStyle1", &LevelTheme::colorsStyle1)
        .Add("terrainStyle2", &LevelTheme::colorsStyle2)
        .Add("terrainStyle3", &LevelTheme::colorsStyle3)
        .Add("terrainBonus", &LevelTheme::colorsBonus)
        .Add("terrainBonusNew", &LevelTheme::colorsBonusNew)
        .Add("terrainRaceSimple", &LevelTheme::colorsRaceSimple)
        .Add("terrainRaceStripes", &LevelTheme::colorsRaceStripes)
        .Add("terrainCheckers", &LevelTheme::colorsCheckers)
        .Add("terrainRaceCorner", &LevelTheme::colorsRaceCorner)
        .Add("terrainTemporary", &LevelTheme::colorsTemporary)
        .Add("terrainSlippery", &LevelTheme::colorsSlippery)
        .Add("balanceSides", &LevelTheme::balanceSides)
        .Add("balanceMiddle", &LevelTheme::balanceMiddle)
        .Add("balanceNut", &LevelTheme::balanceNut)
        .Add("movingDetails", &LevelTheme::movingDetails)
        .Add("movingBottom", &LevelTheme::movingBottom)
        .Add("movingTop", &LevelTheme::movingTop)
        .Add("pipe", &LevelTheme::pipeColor)
        .Add("spawnpointMain", &LevelTheme::spawnpointMain)
        .Add("spawnpointLed", &LevelTheme::spawnpointLed)
        .Add("coin", &LevelTheme::coinColor)
        .AfterRead(&LevelTheme::Build);
}

} // namespace Vexa
