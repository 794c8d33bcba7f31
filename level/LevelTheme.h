#pragma once
// The look of a level: a world and the material sets of terrain, platforms, pipes, spawnpoints and coins. Themes
// are stored as colour records under "Prefabs/_Level/Themes/LevelTheme_NN" and turned into materials when read.
#include "engine/math/Color.h"
#include "engine/serial/FieldListFwd.h"
#include "level/LevelPart.h"
#include "level/MaterialSets.h"

#include <string>
#include <memory>

namespace Vexa {

class Environment;

/// Colours of one terrain set as stored.
struct TerrainColors {
    engine::Color top{0.9f, 0.9f, 0.9f, 1.0f};
    engine::Color topSides{0.8f, 0.8f, 0.8f, 1.0f};
    engine::Color sides{0.6f, 0.6f, 0.65f, 1.0f};
    engine::Color bottom{0.4f, 0.4f, 0.45f, 1.0f};

    static engine::FieldList<TerrainColors> Fields();
};

/// A level theme asset.
class LevelTheme {
public:
    std::string description;
    /// The world that goes with the theme (its environment id).
    int environmentID = 1;
    /// Stored colours, turned into the material sets below by Build.
    TerrainColors colorsNormal, colorsRamp, colorsStyle1, colorsStyle2, colorsStyle3, colorsBonus, colorsBonusNew,
        colorsRaceSimple, colorsRaceStripes, colorsCheckers, colorsRaceCorner, colorsTemporary, colorsSlippery;
    engine::Color balanceSides{0.9f, 0.5f, 0.2f, 1.0f}, balanceMiddle{0.95f, 0.8f, 0.3f, 1.0f},
        balanceNut{0.3f, 0.3f, 0.35f, 1.0f};
    engine::Color movingDetails{0.3f, 0.3f, 0.35f, 1.0f}, movingBottom{0.5f, 0.5f, 0.55f, 1.0f},
        movingTop{0.3f, 0.75f, 0.95f, 1.0f};
    engine::Color pipeColor{0.4f, 0.8f, 1.0f, 1.0f};
    engine::Color spawnpointMain{0.85f, 0.85f, 0.9f, 1.0f}, spawnpointLed{0.4f, 0.4f, 0.4f, 1.0f};
    engine::Color coinColor{1.0f, 0.8f, 0.1f, 1.0f};

    std::shared_ptr<Environment> environment;
    MaterialsTerrain terrainNormal, terrainRamp, terrainStyle1, terrainStyle2, terrainStyle3, terrainBonus,
        terrainBonusNew, terrainRaceSimple, terrainRaceStripes, terrainCheckers, terrainRaceCorner;
    MaterialsTerrain terrainTemporary;
    MaterialsTerrain terrainSlippery;
    MaterialsBalancePlatform balancePlatform;
    MaterialsMovingPlatform movingPlatform;
    MaterialsPipe pipe;
    MaterialsSpawnpoint spawnpoint;
    MaterialsCoin coin;

    /// The set of a terrain appearance; null for values outside 0..10.
    const MaterialsTerrain* GetMaterialsTerrain(TerrainAppearance terrainAppearance) const;
    /// Makes the materials from the stored colours (run after reading).
    void Build();

    static engine::FieldList<LevelTheme> Fields();
};

} // namespace Vexa
