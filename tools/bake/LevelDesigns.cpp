#include "tools/bake/LevelDesigns.h"

#include "tools/bake/LevelDesigner.h"

namespace Vexa {

namespace {

using Ground = LevelDesigner::Ground;

// Level 1: one long, wide, gentle run that teaches the swipe: push forward, steer a little, collect coins.
void Level001(LevelDesigner& d) {
    d.Coins(3, 0.4f, 0.9f);
    d.Straight(20.0f);
    d.Coins(5, 0.2f, 0.8f);
    d.Spawnpoint(0.9f);
    d.Straight(16.0f, -1.0f);
    d.Coins(4, 0.2f, 0.8f, 0.35f);
    d.Straight(16.0f);
    d.Finish();
}

// Level 2: the first bend, to the right, and the first key.
void Level002(LevelDesigner& d) {
    d.Straight(14.0f);
    d.Coins(4, 0.2f, 0.8f);
    d.Curve(60.0f, 14.0f);
    d.Coins(4, 0.2f, 0.8f);
    d.Spawnpoint(0.9f);
    d.Straight(12.0f);
    d.Key(0, 0.6f, 0.3f);
    d.Curve(-45.0f, 14.0f);
    d.Straight(14.0f);
    d.Finish();
}

// Level 3: a long slope down, then the track narrows.
void Level003(LevelDesigner& d) {
    d.Straight(10.0f);
    d.Straight(18.0f, -4.0f);
    d.Coins(5, 0.2f, 0.9f);
    d.Spawnpoint(0.95f);
    d.Curve(-70.0f, 12.0f);
    d.Narrow(4.0f);
    d.Straight(14.0f);
    d.Coins(4, 0.2f, 0.8f);
    d.Spawnpoint(0.9f);
    d.Curve(50.0f, 12.0f, -1.0f);
    d.Straight(14.0f);
    d.Finish();
}

// Bonus 1: a broad coin avenue.
void Bonus001(LevelDesigner& d) {
    d.width = 7.0f;
    d.appearance = TerrainAppearance::Bonus;
    d.Straight(18.0f);
    d.Coins(6, 0.1f, 0.9f, 0.3f);
    d.Coins(6, 0.1f, 0.9f, 0.7f);
    d.Straight(18.0f, -2.0f);
    d.Coins(6, 0.1f, 0.9f, 0.5f);
    d.Straight(14.0f);
    d.Finish();
}

// Level 5: an S-bend with the first slippery stretch.
void Level005(LevelDesigner& d) {
    d.Straight(10.0f);
    d.Curve(50.0f, 12.0f);
    d.Curve(-50.0f, 12.0f);
    d.Coins(4, 0.2f, 0.8f);
    d.Spawnpoint(0.9f);
    d.Straight(14.0f, 0.0f, Ground::Slippery);
    d.Coins(3, 0.3f, 0.7f);
    d.Straight(10.0f);
    d.Spawnpoint(0.6f);
    d.Curve(-60.0f, 14.0f, -1.5f);
    d.Straight(14.0f);
    d.BonusPortal(0.5f);
    d.Straight(10.0f);
    d.Finish();
}

// Level 6: the first drop onto a lower piece.
void Level006(LevelDesigner& d) {
    d.Straight(16.0f);
    d.Coins(4, 0.2f, 0.8f);
    d.Spawnpoint(0.8f);
    d.Gap(1.0f, -1.5f);
    d.Straight(16.0f);
    d.Coins(4, 0.2f, 0.8f);
    d.Curve(70.0f, 12.0f);
    d.Spawnpoint(0.9f);
    d.Gap(1.0f, -1.5f);
    d.Straight(14.0f);
    d.Key(0, 0.5f, 0.7f);
    d.Straight(12.0f);
    d.Finish();
}

// Level 7: ground that fades once touched, then a narrow bend.
void Level007(LevelDesigner& d) {
    d.Straight(12.0f);
    d.Straight(12.0f, 0.0f, Ground::Temporary);
    d.Coins(3, 0.3f, 0.8f);
    d.Straight(10.0f);
    d.Spawnpoint(0.6f);
    d.Narrow(3.5f);
    d.Curve(-80.0f, 12.0f);
    d.Coins(4, 0.2f, 0.8f);
    d.Spawnpoint(0.9f);
    d.Straight(12.0f, -2.0f, Ground::Temporary);
    d.Straight(14.0f);
    d.Key(0, 0.4f, 0.5f);
    d.Finish();
}

// Bonus 2: a run through a long pipe.
void Bonus002(LevelDesigner& d) {
    d.width = 5.0f;
    d.appearance = TerrainAppearance::Bonus;
    d.Straight(10.0f);
    d.Coins(4, 0.2f, 0.8f);
    d.Pipe(24.0f, -3.0f);
    d.Straight(14.0f);
    d.Coins(5, 0.1f, 0.9f);
    d.Curve(60.0f, 12.0f);
    d.Straight(12.0f);
    d.Finish();
}

// Level 9: a pipe, a drop and a slippery stretch before a bend.
void Level009(LevelDesigner& d) {
    d.Straight(12.0f);
    d.Coins(3, 0.3f, 0.8f);
    d.Pipe(16.0f, -2.0f);
    d.Straight(10.0f);
    d.Spawnpoint(0.6f);
    d.Gap(1.2f, -1.5f);
    d.Straight(12.0f);
    d.Straight(12.0f, 0.0f, Ground::Slippery);
    d.Coins(4, 0.2f, 0.8f);
    d.Curve(75.0f, 12.0f);
    d.Straight(12.0f);
    d.Spawnpoint(0.6f);
    d.Curve(-60.0f, 12.0f);
    d.Straight(12.0f);
    d.Finish();
}

// Level 10: a narrow ridge of bends and a drop.
void Level010(LevelDesigner& d) {
    d.Straight(10.0f);
    d.Narrow(3.0f);
    d.Curve(45.0f, 12.0f);
    d.Curve(-45.0f, 12.0f);
    d.Coins(4, 0.2f, 0.8f);
    d.Spawnpoint(0.9f);
    d.Straight(10.0f, -2.0f);
    d.Gap(1.2f, -1.5f);
    d.Straight(12.0f);
    d.Key(0, 0.5f, 0.5f);
    d.Curve(90.0f, 10.0f);
    d.Spawnpoint(0.9f);
    d.Straight(14.0f);
    d.Finish();
}

// Level 11: everything so far: slippery ground, fading ground, a drop and a pipe.
void Level011(LevelDesigner& d) {
    d.Straight(10.0f);
    d.Straight(12.0f, 0.0f, Ground::Slippery);
    d.Coins(3, 0.2f, 0.8f);
    d.Curve(-60.0f, 12.0f);
    d.Straight(10.0f);
    d.Spawnpoint(0.6f);
    d.Straight(12.0f, -1.5f, Ground::Temporary);
    d.Gap(1.0f, -1.5f);
    d.Straight(10.0f);
    d.Spawnpoint(0.6f);
    d.Pipe(16.0f, -2.0f);
    d.Straight(10.0f);
    d.Key(0, 0.5f, 0.3f);
    d.BonusPortal(0.7f);
    d.Curve(70.0f, 12.0f);
    d.Straight(12.0f);
    d.Finish();
}

// Bonus 3: a wide winding descent lined with coins.
void Bonus003(LevelDesigner& d) {
    d.width = 7.0f;
    d.appearance = TerrainAppearance::BonusNew;
    d.Curve(90.0f, 14.0f, -2.0f);
    d.Coins(6, 0.1f, 0.9f);
    d.Curve(-90.0f, 14.0f, -2.0f);
    d.Coins(6, 0.1f, 0.9f);
    d.Straight(14.0f);
    d.Coins(5, 0.1f, 0.9f, 0.3f);
    d.Finish();
}

} // namespace

std::vector<LevelDesign> CareerDesigns() {
    return {
        {"001_v01", Level001, 12.0f, 6.0f}, {"002_v01", Level002, 12.0f, 5.0f},
        {"003_v01", Level003, 10.0f, 5.0f}, {"bonus_001_v01", Bonus001, 10.0f, 7.0f},
        {"005_v01", Level005, 10.0f, 5.0f}, {"006_v01", Level006, 10.0f, 5.0f},
        {"007_v01", Level007, 10.0f, 5.0f}, {"bonus_002_v01", Bonus002, 10.0f, 5.0f},
        {"009_v01", Level009, 10.0f, 5.0f}, {"010_v01", Level010, 10.0f, 5.0f},
        {"011_v01", Level011, 10.0f, 4.5f}, {"bonus_003_v01", Bonus003, 10.0f, 7.0f},
    };
}

} // namespace Vexa
