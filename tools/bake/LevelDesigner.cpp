/*
 * Lays a level's track by appending items under one root and placing markers on the newest piece.
 * Track pieces pass through Attach, which anchors them to the piece held in last, applies any
 * pending gap, records camera points and then makes the new piece last. Markers go through
 * PlaceOnTop instead and leave last alone, so a script must place a piece's markers before laying
 * the next piece. Width and appearance are read when a piece is added, so changes affect later
 * pieces. Finish or Roulette comes at the end, because each writes the camera path from the points
 * gathered so far.
 */
#include "tools/bake/LevelDesigner.h"

#include "geometry/LevelController.h"
#include "geometry/LevelMarkerItems.h"
#include "geometry/LevelStripItems.h"
#include "obstacles/LevelTrampolineItems.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Every item, coins and caps included, takes one number. In level 5 the start is 1, the first
// piece 2 and its cap 3, so the next straight is 4, the piece its obstacle table calls "Terrain
// 4". Inserting an item shifts all later numbers, and those tables must follow.
template <class T> T* LevelDesigner::Add(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name, root->GetTransform());
    T* item = object->AddComponent<T>();
    // Stored identities number the level's items from 1, so names and baked output do not depend on the session.
    item->instanceId = nextId++;
    return item;
}

LevelDesigner::LevelDesigner(float firstLength, float width, bool capStart) : width(width) {
    LevelController::ResetShared();
    // The root must be set before the first Add, which parents each new object to it.
    root = LevelController::parentLevelObject();
    auto* start = Add<LevelDummyStart>("Start");
    start->SetPosition(Vector3(0.0f, 0.0f, -6.0f), EditSpace::World);
    start->Refresh();
    // No piece exists yet, so Attach skips anchoring and this piece begins the chain.
    last = AddTerrain(Ground::Normal, firstLength, 0.0f, 0.0f, 0.0f);
    if (capStart) {
        Cap(last, 0);
    }
}

// A cap bypasses Attach: it leaves last unchanged, so the track continues from the piece itself,
// and it adds no camera points.
void LevelDesigner::Cap(LevelItem* piece, int surface) {
    auto* cap = Add<LevelTerrainEdge>("cap");
    cap->appearance = appearance;
    cap->width = width;
    cap->SetParentAchoringPoint(piece, surface, Vector2(0.5f, 0.5f), false, false);
    cap->Refresh();
}

void LevelDesigner::Attach(LevelItem* item) {
    // Here last is still the previous piece. The anchor is set before the position because the
    // offset is given in the parent's space.
    if (last) {
        item->SetParentAchoringPoint(last, 1, Vector2(0.5f, 0.5f), false, false);
        item->SetPosition(pendingOffset, EditSpace::Parent);
    }
    // Cleared so that a gap applies to one piece only.
    pendingOffset = Vector3::Zero();
    item->Refresh();
    last = item;
    RecordCameraPoints(item);
}

// A zero angle selects a straight, which ignores radius; any other angle selects an arc, which
// ignores length.
LevelItem* LevelDesigner::AddTerrain(Ground ground, float length, float rise, float degrees, float radius,
                                     float twist) {
    LevelTerrain* piece = ground == Ground::Slippery    ? Add<LevelTerrainSlippery>("piece")
                          : ground == Ground::Temporary ? Add<LevelTerrainTemporary>("piece")
                                                        : Add<LevelTerrain>("piece");
    piece->appearance = appearance;
    piece->EnsureBackbone();
    Backbone& path = *piece->backbone;
    path.setWidthInitial(width);
    if (degrees == 0.0f) {
        path.setZWave(WaveType::Linear);
        path.setZScale(length);
    } else {
        // One circular arc: x and z run on the circle halves, scaled to twice the radius.
        path.setArcDegrees(degrees);
        path.setXWave(WaveType::CircleCos);
        path.setXScale(2.0f * radius);
        path.setZWave(WaveType::CircleSin);
        path.setZScale(2.0f * radius);
    }
    if (rise != 0.0f) {
        path.setYWave(WaveType::Linear);
        path.setYScale(rise);
    }
    if (twist != 0.0f) {
        path.setTwistWave(WaveType::Linear);
        path.setTwistScale(twist);
    }
    Attach(piece);
    return piece;
}

// The height of the unit right vector is the sine of the tilt: 0.5 gives 30 degrees.
float LevelDesigner::Roll() {
    // The end surface faces back into the piece: half a turn about its up looks along the track.
    const OrientedPoint end = last->GetSurfacePoint(1, Vector2(0.5f, 0.5f), engine::Space::World);
    const Vector3 right = (end.rotation * HalfTurnUp()) * Vector3::Right();
    // Rounding can push the component slightly past 1, where asin would return NaN.
    return std::asin(std::clamp(right.y, -1.0f, 1.0f)) * engine::Mathf::RAD2DEG;
}

LevelItem* LevelDesigner::Unroll(float length) {
    const float roll = Roll();
    if (std::fabs(roll) < LEVEL_ENOUGH) {
        return nullptr;
    }
    // A tilt of 3 degrees gets a twist of -3 spread over the new piece, cancelling it at the end.
    return AddTerrain(Ground::Normal, length, 0.0f, 0.0f, 0.0f, -roll);
}

// Does nothing when the last piece is not terrain, such as a pipe.
void LevelDesigner::LevelLastPiece(float levelAt) {
    auto* piece = dynamic_cast<LevelTerrain*>(last);
    const float roll = Roll();
    if (piece == nullptr || !piece->backbone || std::fabs(roll) < LEVEL_ENOUGH) {
        return;
    }
    Backbone& path = *piece->backbone;
    path.setTwistWave(WaveType::Linear);
    // A linear twist grows with the fraction along the piece. With a tilt of 4 degrees and levelAt
    // 8/14, the scale changes by -7, which amounts to -4 at that fraction. The floor of 0.1 avoids
    // division by zero and limits the change to ten times the tilt.
    path.setTwistScale(path.twistScale() - roll / std::max(levelAt, 0.1f));
    // Refreshed directly, since Attach would anchor the piece to itself and record its camera
    // points twice.
    piece->Refresh();
}

LevelItem* LevelDesigner::Straight(float length, float rise, Ground ground) {
    // A drop of exactly 1 m keeps the normal look, as do slippery and temporary ground; bonus
    // looks are also kept.
    if (rise < -1.0f && ground == Ground::Normal && appearance == TerrainAppearance::Normal) {
        // AddTerrain reads the member, so the look is switched for this one piece and then
        // restored.
        appearance = TerrainAppearance::Ramp;
        LevelItem* ramp = AddTerrain(ground, length, rise, 0.0f, 0.0f);
        appearance = TerrainAppearance::Normal;
        return ramp;
    }
    return AddTerrain(ground, length, rise, 0.0f, 0.0f);
}

LevelItem* LevelDesigner::Curve(float degrees, float radius, float rise, Ground ground) {
    // The angle must not be zero, as that would select a straight of length 0.
    return AddTerrain(ground, 0.0f, rise, degrees, radius);
}

LevelItem* LevelDesigner::Narrow(float newWidth) {
    auto* link = Add<LevelTerrainLink>("link");
    link->appearance = appearance;
    link->widthIn = width;
    link->widthOut = newWidth;
    // Going from 6 m to 5 m gives a radius of 0.25; the absolute value also covers widening.
    link->cornerRadius = std::fabs(width - newWidth) / 4.0f;
    // Changed only after widthIn and the radius have used the old width.
    width = newWidth;
    Attach(link);
    return link;
}

LevelItem* LevelDesigner::Pipe(float length, float rise) {
    auto* pipe = Add<LevelPipe>("pipe");
    pipe->EnsureBackbone();
    pipe->backbone->setWidthInitial(width);
    pipe->backbone->setZScale(length);
    if (rise != 0.0f) {
        pipe->backbone->setYWave(WaveType::Linear);
        pipe->backbone->setYScale(rise);
    }
    // The path runs along the tube's floor, level with the ground it continues.
    pipe->backboneVAlign = DromelX::VerticalAlign::Bottom;
    Attach(pipe);
    return pipe;
}

void LevelDesigner::Gap(float gap, float height) {
    // Only stored here: the next attached piece of any kind uses it, and a second call before then
    // replaces it.
    pendingOffset = Vector3(0.0f, height, gap);
}

void LevelDesigner::PlaceOnTop(LevelItem* marker, float along, float across, float lift) {
    // Surface points take across first, then along, the reverse of the parameter order.
    const Vector2 point(across, along);
    marker->SetParentAchoringPoint(last, 2, point, false, false);
    const OrientedPoint surface = last->GetSurfacePoint(2, point, engine::Space::World);
    // The top surface's point faces down into the piece with its up along the path: stand the marker on it.
    marker->SetRotation(Quaternion::LookRotation(surface.up(), -surface.forward()), EditSpace::World);
    // Lift is measured along the world's up, not the surface's normal.
    marker->SetPosition(surface.position + Vector3(0.0f, lift, 0.0f), EditSpace::World);
    marker->Refresh();
}

void LevelDesigner::Spawnpoint(float along) {
    PlaceOnTop(Add<LevelSpawnpoint>("spawnpoint"), along, 0.5f);
}

void LevelDesigner::Coins(int count, float fromAlong, float toAlong, float across, CollectableGroups group) {
    for (int i = 0; i < count; ++i) {
        // Both ends are included: 5 coins from 0.2 to 0.8 stand at 0.2, 0.35, 0.5, 0.65 and 0.8. A
        // single coin goes midway, which avoids dividing by zero.
        const float t = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
        auto* coin = Add<LevelCollectable>("coin");
        coin->collectableGroup = group;
        PlaceOnTop(coin, fromAlong + (toAlong - fromAlong) * t, across);
    }
}

void LevelDesigner::Key(int difficulty, float along, float across) {
    auto* key = Add<LevelCollectableKey>("key");
    key->difficulty = difficulty;
    PlaceOnTop(key, along, across);
}

void LevelDesigner::BonusPortal(float along) {
    PlaceOnTop(Add<LevelBonusLevelPortal>("bonus portal"), along, 0.5f);
}

void LevelDesigner::RecordCameraPoints(LevelItem* piece) {
    // The start is left out because on a continuous track the previous piece's end already
    // supplied it.
    for (float v : {0.25f, 0.5f, 0.75f, 1.0f}) {
        cameraPoints.push_back(piece->GetSurfacePoint(2, Vector2(0.5f, v), engine::Space::World).position);
    }
}

void LevelDesigner::WorldGate(float along) {
    PlaceOnTop(Add<LevelPortalLocation>("world gate"), along, 0.5f);
}

LevelDesigner::End LevelDesigner::EndOfTrack() {
    // The top surface's point faces down into the piece with its up along the path.
    const OrientedPoint top = last->GetSurfacePoint(2, Vector2(0.5f, 1.0f), engine::Space::World);
    return {top.position, top.up().Normalized()};
}

void LevelDesigner::WriteCameraPath() {
    auto* camera = Add<LevelCameraPath>("camera");
    camera->controlPoints = cameraPoints;
    camera->Refresh();
}

void LevelDesigner::Roulette() {
    LevelItem* finalPiece = last;
    const End end = EndOfTrack();
    // World up keeps the track's sideways tilt from passing to the wheel.
    const Vector3 up = Vector3::Up();
    auto* wheel = Add<LevelRoullete>("roulette");
    wheel->SetParentAchoringPoint(finalPiece, 1, Vector2(0.5f, 0.5f), false, false);
    // If the track ends at z = 50 heading along z and the wheel is 8 wide, the middle is at 54 and
    // the extra camera points are at 52 and 54.
    const Vector3 middle = end.position + end.ahead * (wheel->width * 0.5f);
    wheel->SetRotation(Quaternion::LookRotation(end.ahead, up), EditSpace::World);
    // The wheel's pivot is the top of its near rim (its surface 0): laid on the track's end, the wheel's top goes on
    // level with the track and its centre lies half a width ahead, under the finish point.
    wheel->SetPosition(end.position, EditSpace::World);
    wheel->Refresh();
    auto* finish = Add<LevelDummyFinish>("Finish");
    finish->SetParentAchoringPoint(finalPiece, 1, Vector2(0.5f, 0.5f), false, false);
    finish->SetPosition(middle, EditSpace::World);
    finish->SetRotation(Quaternion::LookRotation(end.ahead, up), EditSpace::World);
    finish->Refresh();
    // The wheel does not pass through Attach, so its camera points are added by hand.
    cameraPoints.push_back(end.position + end.ahead * (wheel->width * 0.25f));
    cameraPoints.push_back(middle);
    WriteCameraPath();
}

void LevelDesigner::Finish(bool capEnd, float lift) {
    LevelItem* finalPiece = last;
    if (capEnd) {
        Cap(finalPiece, 1);
    }
    // The finish point stands 6 m before the end so that the gate has ground beneath it and behind it.
    auto* finish = Add<LevelDummyFinish>("Finish");
    const OrientedPoint end = finalPiece->GetSurfacePoint(1, Vector2(0.5f, 0.5f), engine::Space::World);
    // The end surface faces back into the piece, so the half turn makes forward point along the
    // track. Unlike in Roulette, the track's tilt carries over to the finish.
    const Quaternion forward = end.rotation * HalfTurnUp();
    finish->SetParentAchoringPoint(finalPiece, 1, Vector2(0.5f, 0.5f), false, false);
    finish->SetPosition(end.position - forward * Vector3::Forward() * 6.0f + Vector3(0.0f, lift, 0.0f),
                        EditSpace::World);
    finish->SetRotation(forward, EditSpace::World);
    finish->Refresh();
    WriteCameraPath();
}

} // namespace Vexa
