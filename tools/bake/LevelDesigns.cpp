#include "tools/bake/LevelDesigns.h"

#include "tools/bake/LevelDesigner.h"

#include "geometry/LevelStripItems.h"

#include "obstacles/LevelBalancePlatform.h"
#include "obstacles/LevelConveyor.h"
#include "obstacles/LevelHammer.h"
#include "obstacles/LevelHingePlatform.h"
#include "obstacles/LevelMovingPlatform.h"
#include "obstacles/LevelPushObjects.h"
#include "obstacles/LevelRoadblock.h"
#include "obstacles/LevelSkinablePathMovers.h"
#include "obstacles/LevelSkinableProps.h"
#include "obstacles/LevelSpawnerItems.h"
#include "obstacles/LevelSpeedBump.h"
#include "obstacles/LevelTrampolineItems.h"

#include "geometry/Backbone.h"
#include "geometry/LevelBaker.h"
#include "geometry/LevelItem.h"
#include "geometry/RuntimeParts.h"

#include "level/LevelPart.h"

#include "core/Curve.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

namespace Vexa {

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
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

// Level 2: the first bends, one each way, wide and gentle, each with a spawnpoint just before it; the first key.
void Level002(LevelDesigner& d) {
    d.Straight(14.0f);
    d.Coins(4, 0.2f, 0.8f);
    d.Spawnpoint(0.9f);
    d.Curve(40.0f, 22.0f);
    d.Coins(4, 0.2f, 0.8f);
    d.Straight(12.0f);
    d.Key(0, 0.6f, 0.35f);
    d.Spawnpoint(0.9f);
    d.Curve(-35.0f, 22.0f);
    d.Narrow(5.0f);
    d.Straight(14.0f);
    d.Finish();
}

// Level 3: a long slope down, a bend, then the track narrows (to a width the first bends had) before a second.
void Level003(LevelDesigner& d) {
    d.Straight(10.0f);
    d.Straight(18.0f, -4.0f);
    d.Coins(5, 0.2f, 0.9f);
    d.Spawnpoint(0.95f);
    d.Curve(-70.0f, 12.0f);
    d.Narrow(5.0f);
    d.Straight(14.0f);
    d.Coins(4, 0.2f, 0.8f);
    d.Spawnpoint(0.9f);
    d.Curve(50.0f, 12.0f, -1.0f);
    d.Straight(14.0f);
    // Dropping as it turns, the last bend hands on a sideways tilt: the finish stretch untwists it to lie level
    // where a skip puts the ball, 6 m before the finish point (8 m along).
    d.LevelLastPiece(8.0f / 14.0f);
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
    // The descending bend hands on a sideways tilt: this straight untwists it, so that the track lies level where a
    // skip puts the ball, 6 m before the finish point (near this straight's end).
    d.LevelLastPiece();
    d.BonusPortal(0.5f);
    d.Straight(10.0f);
    d.Finish();
}

// Speed bumps on the first straight and after the slippery stretch, a hammer over the descending bend.
const std::vector<ObstaclePlacement> LEVEL005_OBSTACLES = {
    {.kind = Obstacle::SpeedBump, .piece = "Terrain 4", .along = 0.5f, .length = 4.0f},
    {.kind = Obstacle::SpeedBump, .piece = "Terrain 16", .along = 0.25f, .length = 4.0f},
    {.kind = Obstacle::Hammer, .piece = "Terrain 19", .along = 0.2f, .across = 0.15f, .angle = 40.0f, .duration = 1.6f},
};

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

// A bump, two hammers out of step and a roadblock to steer round before the key.
const std::vector<ObstaclePlacement> LEVEL006_OBSTACLES = {
    {.kind = Obstacle::SpeedBump, .piece = "Terrain 2", .along = 0.6f, .length = 4.0f},
    {.kind = Obstacle::Hammer, .piece = "Terrain 4", .along = 0.5f, .across = 0.15f, .angle = 40.0f, .duration = 1.5f},
    {.kind = Obstacle::Hammer,
     .piece = "Terrain 10",
     .along = 0.55f,
     .across = 0.15f,
     .angle = 45.0f,
     .duration = 1.4f,
     .startT = 1.0f},
    {.kind = Obstacle::Roadblock, .piece = "Terrain 17", .along = 0.25f, .across = 0.2f, .size = 1.6f},
};

// Level 7: ground that fades once touched, then a narrow bend. The first fading ground is short (a ball at 3 m/s
// crosses it in its 2 s); the second, a descent into the last stretch, takes 3.5 s to fade, so that a slow first
// try does not drop through it and a player meets the longer fading stretches only from level 11 on.
void Level007(LevelDesigner& d) {
    d.Straight(18.0f);
    d.Straight(6.0f, 0.0f, Ground::Temporary);
    d.Coins(3, 0.3f, 0.8f);
    d.Straight(10.0f);
    d.Spawnpoint(0.6f);
    d.Narrow(4.0f);
    d.Curve(-80.0f, 12.0f);
    d.Coins(4, 0.2f, 0.8f);
    d.Spawnpoint(0.9f);
    static_cast<LevelTerrainTemporary*>(d.Straight(12.0f, -2.0f, Ground::Temporary))->fadeTime = 3.5f;
    // Long enough that the point a skip puts the ball on, 6 m before the finish point, lies clear of the hammer
    // near this stretch's start.
    d.Straight(20.0f);
    d.Key(0, 0.4f, 0.5f);
    d.Finish();
}

// A tilting plank before the fading ground, a bump before the narrow bend and a hammer near the end. (A plank over
// the fading ground carried the ball past tiles it never touched, which had fallen by the time it rolled off: the
// ball dropped into their pit against the next piece, stuck for good above the fall line.)
const std::vector<ObstaclePlacement> LEVEL007_OBSTACLES = {
    {.kind = Obstacle::BalancePlatform,
     .piece = "Terrain 2",
     .along = 0.5f,
     .length = 8.0f,
     .width = 4.0f,
     .angle = 4.0f},
    {.kind = Obstacle::SpeedBump, .piece = "Terrain 9", .along = 0.2f, .length = 4.0f},
    {.kind = Obstacle::Hammer, .piece = "Terrain 19", .along = 0.2f, .across = 0.15f, .angle = 40.0f, .duration = 1.4f},
};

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
    d.Curve(70.0f, 14.0f);
    d.Straight(12.0f);
    d.Spawnpoint(0.6f);
    d.Curve(-60.0f, 13.0f);
    d.Straight(12.0f);
    d.Finish();
}

// A hammer at the start, a belt after the drop, two push boxes before the last bend and a bump after it.
const std::vector<ObstaclePlacement> LEVEL009_OBSTACLES = {
    {.kind = Obstacle::Hammer, .piece = "Terrain 2", .along = 0.6f, .across = 0.15f, .angle = 40.0f, .duration = 1.4f},
    {.kind = Obstacle::Conveyor, .piece = "Terrain 11", .along = 0.5f, .length = 6.0f, .width = 3.5f, .speed = 3.0f},
    {.kind = Obstacle::PushBox, .piece = "Terrain 18", .along = 0.25f, .across = 0.3f, .size = 1.0f},
    {.kind = Obstacle::PushBox, .piece = "Terrain 18", .along = 0.3f, .across = 0.7f, .size = 1.0f},
    {.kind = Obstacle::SpeedBump, .piece = "Terrain 21", .along = 0.2f, .length = 4.0f},
};

// Level 10: a narrow ridge of bends and a drop.
void Level010(LevelDesigner& d) {
    d.Straight(10.0f);
    d.Narrow(3.5f);
    d.Curve(45.0f, 12.0f);
    d.Curve(-45.0f, 12.0f);
    d.Coins(4, 0.2f, 0.8f);
    d.Spawnpoint(0.9f);
    d.Straight(10.0f, -2.0f);
    d.Gap(1.2f, -1.5f);
    d.Straight(12.0f);
    d.Key(0, 0.5f, 0.5f);
    d.Curve(90.0f, 11.0f);
    d.Spawnpoint(0.9f);
    d.Straight(14.0f);
    d.Finish();
}

// A platform sliding across the ridge, a hammer over the edge of the straight after the drop and a stack of
// small boxes in the last bend.
const std::vector<ObstaclePlacement> LEVEL010_OBSTACLES = {
    {.kind = Obstacle::MovingPlatform,
     .piece = "Terrain 4",
     .along = 0.5f,
     .across = 0.15f,
     .size = 2.5f,
     .length = 3.0f,
     .duration = 1.6f},
    {.kind = Obstacle::Hammer, .piece = "Terrain 14", .along = 0.75f, .across = 0.0f, .angle = 35.0f, .duration = 1.3f},
    {.kind = Obstacle::SmallBoxes, .piece = "Terrain 18", .along = 0.25f, .across = 0.2f, .size = 2.0f},
};

// Level 11: everything so far: slippery ground, fading ground, a drop and a pipe.
void Level011(LevelDesigner& d) {
    d.Straight(10.0f);
    d.Straight(12.0f, 0.0f, Ground::Slippery);
    d.Coins(3, 0.2f, 0.8f);
    d.Curve(-60.0f, 12.0f);
    d.Straight(13.0f);
    d.Spawnpoint(0.6f);
    d.Straight(9.0f, -1.5f, Ground::Temporary); // 9 m: longer than level 7's first, shorter than the courses' later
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

// A faster sliding platform, a hammer, a belt running across the track and a push box. (A small tilting plank after
// the pipe stood too proud of the track to roll onto: the ball stopped against its edge for good.)
const std::vector<ObstaclePlacement> LEVEL011_OBSTACLES = {
    {.kind = Obstacle::MovingPlatform,
     .piece = "Terrain 4",
     .along = 0.5f,
     .across = 0.15f,
     .size = 2.5f,
     .length = 3.0f,
     .duration = 1.4f},
    {.kind = Obstacle::Hammer,
     .piece = "Terrain 10",
     .along = 0.25f,
     .across = 0.15f,
     .angle = 40.0f,
     .duration = 1.2f},
    {.kind = Obstacle::Conveyor,
     .piece = "Terrain 13",
     .along = 0.3f,
     .length = 4.0f,
     .width = 3.0f,
     .speed = 2.5f,
     .yaw = 90.0f},
    {.kind = Obstacle::PushBox, .piece = "Terrain 20", .along = 0.2f, .across = 0.35f, .size = 1.0f},
};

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

// Heights of the obstacles' origins above the piece's top, metres.
constexpr float HAMMER_HINGE_HEIGHT = 5.2f;   // a 5 m hammer hung here swings its head just over the track
constexpr float PUSH_BOX_CLEARANCE = 0.02f;   // under a push box (its origin is its centre), so it drops to rest
constexpr float SMALL_BOXES_LIFT = 0.52f;     // the small boxes stand just clear of the track
constexpr float CONVEYOR_LIFT = 0.04f;        // the belt stands proud of the track so that it shows
constexpr float MOVING_PLATFORM_LIFT = 0.12f; // the slab's top a little above the track
constexpr float BALANCE_PLATFORM_LIFT = 0.3f; // the plank's pivot above the track
constexpr float PUSH_BALL_CLEARANCE = 0.02f;  // under a push ball (its origin is its centre)
constexpr float SPAWNER_HEIGHT = 6.0f;        // the portal hangs over the track; what it drops falls onto it
constexpr float HINGE_LIFT = 0.3f;            // the hinge's axle just above the track, its plank resting on it

// A turning prop's swing, each way in the placement's duration, and its look.
template <class T> void SetUpRotator(T& item, const ObstaclePlacement& o) {
    item.rotationAngle = o.angle;
    item.forwardDuration = item.backwardsDuration = o.duration;
    item.skin = static_cast<decltype(item.skin)>(o.skin);
}

// A path mover's size, look and path: one straight segment of the placement's length across the track (the item
// is turned a quarter from the path direction), run each way in its duration.
template <class T> void SetUpPathMover(T& item, const ObstaclePlacement& o) {
    Backbone path;
    path.setZScale(o.length);
    item.backbones = {path};
    item.size = o.size;
    item.forwardDuration = item.backwardsDuration = o.duration;
    item.forwardCurve = item.backwardsCurve = CurveType::EaseInOutSine;
    item.skin = static_cast<decltype(item.skin)>(o.skin);
}

LevelItem* FindPiece(engine::GameObject& root, const std::string& name) {
    for (engine::GameObject* child : root.Children()) {
        if (child->GetName() == name) {
            if (LevelItem* item = child->GetComponent<LevelItem>()) {
                return item;
            }
        }
    }
    throw std::logic_error("[LevelDesigns] no track piece named " + name);
}

// Anchors a new item on the piece's top at (across, along), upright along the path and turned by yaw degrees
// about the surface's up, lift metres above it. zUp: the item's own frame has z up and y along the path (speed
// bump, hanging hammer).
template <class T>
T* PlaceOnPiece(engine::GameObject& root, int& nextId, const ObstaclePlacement& placement, const char* name, float lift,
                bool zUp, float yaw, const std::function<void(T&)>& setup) {
    LevelItem* piece = FindPiece(root, placement.piece);
    engine::GameObject* object = engine::GameObject::Create(name, root.GetTransform());
    T* item = object->AddComponent<T>();
    item->instanceId = nextId++;
    setup(*item);
    const Vector2 point(placement.across, placement.along);
    item->SetParentAchoringPoint(piece, 2, point, false, false);
    // The top surface's point faces down into the piece with its up along the path.
    const OrientedPoint surface = piece->GetSurfacePoint(2, point, engine::Space::World);
    const Vector3 up = -surface.forward();
    const Vector3 ahead = Quaternion::AngleAxis(yaw, up) * surface.up();
    item->SetRotation(zUp ? Quaternion::LookRotation(up, ahead) : Quaternion::LookRotation(ahead, up),
                      EditSpace::World);
    item->SetPosition(surface.position + up * lift, EditSpace::World);
    item->Refresh();
    return item;
}

void PlaceObstacle(engine::GameObject& root, int& nextId, const ObstaclePlacement& o) {
    switch (o.kind) {
    case Obstacle::SpeedBump:
        PlaceOnPiece<LevelSpeedBump>(root, nextId, o, "speed bump", 0.0f, true, 0.0f,
                                     [&](LevelSpeedBump& b) { b.length = o.length; });
        return;
    case Obstacle::Hammer:
        PlaceOnPiece<LevelHammer>(root, nextId, o, "hammer", HAMMER_HINGE_HEIGHT, true, 0.0f, [&](LevelHammer& h) {
            h.headLength = 1.6f;
            h.rotationAngle = o.angle;
            h.forwardDuration = h.backwardsDuration = o.duration;
            h.forwardCurve = h.backwardsCurve = CurveType::EaseInOutSine;
            h.startT = o.startT;
            h.startDelay = 0.0f;
        });
        return;
    case Obstacle::PushBox:
        PlaceOnPiece<LevelPushBox>(root, nextId, o, "push box", o.size / 2.0f + PUSH_BOX_CLEARANCE, false, 0.0f,
                                   [&](LevelPushBox& b) { b.size = Vector3(o.size, o.size, o.size); });
        return;
    case Obstacle::SmallBoxes:
        PlaceOnPiece<LevelPushSmallBoxes>(root, nextId, o, "small boxes", SMALL_BOXES_LIFT, false, 0.0f,
                                          [&](LevelPushSmallBoxes& b) { b.size = Vector3(o.size, o.size, o.size); });
        return;
    case Obstacle::Conveyor:
        PlaceOnPiece<LevelConveyor>(root, nextId, o, "conveyor", CONVEYOR_LIFT, false, o.yaw, [&](LevelConveyor& c) {
            c.width = o.width;
            c.length = o.length;
            c.speed = o.speed;
        });
        return;
    case Obstacle::Roadblock:
        PlaceOnPiece<LevelRoadblock>(root, nextId, o, "roadblock", 0.0f, false, 0.0f,
                                     [&](LevelRoadblock& r) { r.size = o.size; });
        return;
    case Obstacle::MovingPlatform:
        // Its path is one straight segment across the track (the item turned a quarter from the path direction),
        // starting on the side the placement's across names.
        PlaceOnPiece<LevelMovingPlatform>(root, nextId, o, "moving platform", MOVING_PLATFORM_LIFT, false, 90.0f,
                                          [&](LevelMovingPlatform& m) {
                                              Backbone path;
                                              path.setZScale(o.length);
                                              m.backbones = {path};
                                              m.platformWidth = o.size;
                                              m.platformLength = o.size;
                                              m.forwardDuration = m.backwardsDuration = o.duration;
                                              m.forwardCurve = m.backwardsCurve = CurveType::EaseInOutSine;
                                              m.followPathRotation = false;
                                          });
        return;
    case Obstacle::BalancePlatform:
        PlaceOnPiece<LevelBalancePlatform>(root, nextId, o, "balance platform", BALANCE_PLATFORM_LIFT, false, 0.0f,
                                           [&](LevelBalancePlatform& b) {
                                               b.platformLength = o.length;
                                               b.platformWidth = o.width;
                                               b.platformAngle = o.angle;
                                               b.automaticMovement = true;
                                               b.forwardDuration = b.backwardsDuration = 2.0f;
                                               b.forwardCurve = b.backwardsCurve = CurveType::EaseInOutSine;
                                           });
        return;
    case Obstacle::PushBall:
        PlaceOnPiece<LevelPushBall>(root, nextId, o, "push ball", o.size / 2.0f + PUSH_BALL_CLEARANCE, false, 0.0f,
                                    [&](LevelPushBall& b) { b.size = o.size; });
        return;
    case Obstacle::Trampoline:
        PlaceOnPiece<LevelTrampoline>(root, nextId, o, "trampoline", 0.0f, false, 0.0f, [&](LevelTrampoline& t) {
            t.size = o.size;
            t.force = o.speed;
        });
        return;
    case Obstacle::ObjectSpawner:
        PlaceOnPiece<LevelObjectSpawner>(root, nextId, o, "object spawner", SPAWNER_HEIGHT, false, 0.0f,
                                         [&](LevelObjectSpawner& s) {
                                             s.interval = o.duration;
                                             s.delay = o.startT * o.duration;
                                             s.objectType = ObjectSpawner::ObjectType::ball;
                                             s.objectSize = Vector3(o.size, o.size, o.size);
                                         });
        return;
    case Obstacle::HingePlatform:
        PlaceOnPiece<LevelHingePlatform>(root, nextId, o, "hinge platform", HINGE_LIFT, false, 0.0f,
                                         [&](LevelHingePlatform& h) {
                                             h.platformWidth = o.width;
                                             h.platformLenght = o.length;
                                             h.platformAngle = o.angle;
                                         });
        return;
    case Obstacle::SkinableBox:
        PlaceOnPiece<LevelSkinableBox>(root, nextId, o, "skinable box", 0.0f, false, 0.0f, [&](LevelSkinableBox& b) {
            b.size = o.size;
            b.skin = static_cast<SkinsBox>(o.skin);
        });
        return;
    case Obstacle::SkinableCrate:
        PlaceOnPiece<LevelSkinableCrate>(root, nextId, o, "skinable crate", 0.0f, false, 0.0f,
                                         [&](LevelSkinableCrate& c) {
                                             c.size = Vector2(o.size, o.size);
                                             c.skin = static_cast<SkinsCrate>(o.skin);
                                         });
        return;
    case Obstacle::SkinableWall:
        PlaceOnPiece<LevelSkinableWall>(root, nextId, o, "skinable wall", 0.0f, false, 0.0f, [&](LevelSkinableWall& w) {
            w.size = o.size;
            w.skin = static_cast<SkinsWall>(o.skin);
        });
        return;
    case Obstacle::SkinableBarrier:
        PlaceOnPiece<LevelSkinableBarrier>(root, nextId, o, "skinable barrier", 0.0f, false, 0.0f,
                                           [&](LevelSkinableBarrier& b) {
                                               b.length = o.length;
                                               SetUpRotator(b, o);
                                           });
        return;
    case Obstacle::SkinableHammer:
        PlaceOnPiece<LevelSkinableHammer>(root, nextId, o, "skinable hammer", 0.0f, false, 0.0f,
                                          [&](LevelSkinableHammer& h) {
                                              h.lenght = o.length;
                                              SetUpRotator(h, o);
                                          });
        return;
    case Obstacle::SkinablePropeller:
        PlaceOnPiece<LevelSkinablePropeller>(root, nextId, o, "skinable propeller", 0.0f, false, 0.0f,
                                             [&](LevelSkinablePropeller& p) {
                                                 p.length = o.length;
                                                 SetUpRotator(p, o);
                                             });
        return;
    case Obstacle::SkinableSlider:
        PlaceOnPiece<LevelSkinableSlider>(root, nextId, o, "skinable slider", 0.0f, false, 90.0f,
                                          [&](LevelSkinableSlider& m) { SetUpPathMover(m, o); });
        return;
    case Obstacle::SkinableSpike:
        PlaceOnPiece<LevelSkinableSpike>(root, nextId, o, "skinable spike", 0.0f, false, 90.0f,
                                         [&](LevelSkinableSpike& m) { SetUpPathMover(m, o); });
        return;
    }
    throw std::logic_error("[LevelDesigns] unknown obstacle kind");
}

} // namespace

std::vector<LevelDesign> CareerDesigns() {
    return {
        {"001_v01", Level001, 12.0f, 6.0f, {}, true, {}},
        {"002_v01", Level002, 12.0f, 6.5f, {}, true, {}},
        {"003_v01", Level003, 10.0f, 6.0f, {}, true, {}},
        {"bonus_001_v01", Bonus001, 10.0f, 7.0f, {}, true, {}},
        {"005_v01", Level005, 10.0f, 5.5f, LEVEL005_OBSTACLES, true, {}},
        {"006_v01", Level006, 10.0f, 5.0f, LEVEL006_OBSTACLES, true, {}},
        {"007_v01", Level007, 10.0f, 5.0f, LEVEL007_OBSTACLES, true, {}},
        {"bonus_002_v01", Bonus002, 10.0f, 5.0f, {}, true, {}},
        {"009_v01", Level009, 10.0f, 5.0f, LEVEL009_OBSTACLES, true, {}},
        {"010_v01", Level010, 10.0f, 5.0f, LEVEL010_OBSTACLES, true, {}},
        {"011_v01", Level011, 10.0f, 4.5f, LEVEL011_OBSTACLES, true, {}},
        {"bonus_003_v01", Bonus003, 10.0f, 7.0f, {}, true, {}},
    };
}

void PlaceObstacles(LevelDesigner& designer, const std::vector<ObstaclePlacement>& obstacles) {
    engine::GameObject& root = designer.Root();
    // Obstacles number on after every item the script placed, so the track's numbering does not move.
    int nextId = 1;
    for (LevelItem* item : root.GetComponentsInChildren<LevelItem>(true)) {
        nextId = std::max(nextId, item->instanceId + 1);
    }
    for (const ObstaclePlacement& placement : obstacles) {
        PlaceObstacle(root, nextId, placement);
    }
}

std::string WriteDesignSource(const LevelDesign& design) {
    std::string problems;
    return WriteDesignSource(design, problems);
}

std::string WriteDesignSource(const LevelDesign& design, std::string& problems) {
    problems.clear();
    // Authoring: items wake up and initialise as they are added, and run-time parts stay out of play (a moving
    // platform sets up its path and pivot only then).
    const bool wasPlaying = LevelPart::isPlaying;
    RuntimeParts::SetPartsPlaying(false);
    AuthoringHost::editing = true;
    LevelDesigner designer(design.firstLength, design.width, design.capStart);
    const auto finish = [&] {
        engine::Object::DestroyImmediate(&designer.Root());
        AuthoringHost::editing = false;
        RuntimeParts::SetPartsPlaying(wasPlaying);
    };
    std::string source;
    try {
        design.build(designer);
        PlaceObstacles(designer, design.obstacles);
        if (design.check) {
            problems = design.check(designer);
        }
        source = LevelBaker::WriteSource(designer.Root());
    } catch (...) {
        finish();
        throw;
    }
    finish();
    return source;
}

} // namespace Vexa
