/*
 * Assembles race courses out of separately loaded level segments, works out poses on them and
 * gives them the triggers and limits that agents need. CreateRaceCourse comes first and its result
 * must still be initialised; the pose helpers then read the course's start and finish points.
 * Poses are built by nesting OrientedPoint frames from the outermost inwards, so each offset is
 * applied in the frame to its left. The functions keep no state between calls: what they change is
 * the course, spawnpoint or environment passed in.
 */
#include "races/ml/MLCourse.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/CompositeLevel.h"
#include "level/FinishGate.h"
#include "level/Level.h"
#include "level/PointsPath.h"
#include "level/ResourceHandler.h"
#include "level/Spawnpoints.h"
#include "races/ml/MLEnvironmentControllerVXAbstract.h"
#include "races/ml/RacesRules.h"

#include <algorithm>

namespace Vexa {

// All or nothing: every part is loaded before the composite is made, so a missing template never
// leaves a half-built course. `missing` is written only on failure and keeps its old content on
// success.
CompositeLevel* MLCourse::CreateRaceCourse(const std::vector<int>& segments, int version, std::string* missing) {
    std::string absent;
    std::vector<Level*> parts;
    const auto load = [&](int id, int partVersion, const char* prefix) {
        if (Level* part = ResourceHandler::LoadLevel(id, partVersion, prefix)) {
            parts.push_back(part);
        } else {
            absent += (absent.empty() ? "" : ", ") + RacesRules::SegmentName(id, partVersion, prefix);
        }
    };
    load(RacesRules::START_ID, RacesRules::START_VERSION, RacesRules::START_PREFIX);
    for (int id : segments) {
        load(id, version, RacesRules::SEGMENT_PREFIX);
    }
    // No composite owns the loaded parts yet, so they are destroyed here; otherwise they would
    // stay in the scene with nobody holding them.
    if (!absent.empty()) {
        for (Level* part : parts) {
            part->Destroy();
        }
        if (missing != nullptr) {
            *missing = absent;
        }
        return nullptr;
    }
    CompositeLevel* course = CompositeLevel::Create("CompositeLevel");
    course->initSpawnpoints = true;
    for (Level* part : parts) {
        course->AddLevel(part);
    }
    return course;
}

// `local` is first carried through the finish point and then through the course root, whose scale
// plays no part. With the root at z = 100, the finish at z = 40, both unrotated, and `local` (0,
// 1, 0), the pose lies at (0, 1, 140).
OrientedPoint MLCourse::RaceFinishPose(const Level& course, engine::Vector3 local) {
    const engine::Transform* t = course.GetTransform();
    const OrientedPoint root(t->GetLocalPosition(), t->GetLocalRotation());
    const OrientedPoint finish = course.pointFinish;
    return root.TransformOrientedPoint(OrientedPoint(finish.TransformPoint(local), finish.rotation));
}

FinishPlatformRaces* MLCourse::PlaceRaceFinishPlatform(CompositeLevel& course) {
    FinishPlatformRaces* platform = ResourceHandler::LoadLevelFinishRaces();
    if (platform != nullptr) {
        const OrientedPoint pose = RaceFinishPose(course, engine::Vector3::Zero());
        platform->GetTransform()->SetPositionAndRotation(pose.position, pose.rotation);
        platform->SetLevel(&course);
    }
    return platform;
}

// Slot 4 has offset 1.2 * 4 - 4.8 = 0 and stands on the spawn point itself; slots 0 and 8 stand
// 4.8 m to either side. The slot is not range-checked here.
OrientedPoint MLCourse::RaceStartSlot(const Level& course, int slot) {
    const engine::Transform* t = course.GetTransform();
    const OrientedPoint root(t->GetLocalPosition(), t->GetLocalRotation());
    const OrientedPoint start = root.TransformOrientedPoint(course.GetStartSpawnPoint(engine::Space::Self));
    return start.TransformOrientedPoint(
        OrientedPoint(engine::Vector3(RacesRules::SlotOffset(slot), 0.0f, 0.0f), engine::Quaternion::Identity()));
}

// May be called again on the same spawnpoint: the second call finds the capsule and only sets its
// shape and place anew.
engine::CapsuleCollider* MLCourse::ShapeSpawnpointTrigger(Spawnpoint& spawnpoint) {
    engine::Collider* old = spawnpoint.triggerCollider;
    if (old == nullptr) {
        return nullptr;
    }
    // Taken before the swap below, because `old` must not be used once it is destroyed.
    engine::GameObject* object = old->GetGameObject();
    auto* capsule = dynamic_cast<engine::CapsuleCollider*>(old);
    if (capsule == nullptr) {
        // The spawnpoint template's trigger is a box: a capsule of the same tag takes its place.
        engine::Object::DestroyImmediate(old);
        capsule = object->AddComponent<engine::CapsuleCollider>();
        capsule->SetTrigger(true);
        // The spawnpoint still points at the destroyed box until this line redirects it.
        spawnpoint.triggerCollider = capsule;
    }
    capsule->SetRadius(TRIGGER_RADIUS);
    capsule->SetHeight(TRIGGER_HEIGHT);
    capsule->SetDirection(engine::CapsuleCollider::X_AXIS);
    capsule->SetCenter(engine::Vector3::Zero());
    // The offset goes on the collider's object, with the capsule's own centre at zero, so anything
    // else on that object moves too.
    object->GetTransform()->SetLocalPosition(TRIGGER_POSITION);
    return capsule;
}

// Even indices stand at -x and odd ones at +x; index / 2 gives the row. Index 5 is at x = 0.8 in
// row 2, so z = 2.4. Expects an index of 0 or more.
OrientedPoint MLCourse::NarrowStartSlot(const OrientedPoint& start, int index) {
    const float x = index % 2 == 0 ? -SLOT_HALF_GAP : SLOT_HALF_GAP;
    return start.TransformOrientedPoint(OrientedPoint(
        engine::Vector3(x, 0.0f, SLOT_ROW * static_cast<float>(index / 2)), engine::Quaternion::Identity()));
}

// The box is centred on its object, so the object is raised by half the height (4 m) along the
// finish's own up, which puts the box's lower face on the finish point even on a tilted track.
engine::GameObject* MLCourse::AddFinishTrigger(Level& level) {
    const OrientedPoint finish = level.GetPointFinish(engine::Space::World);
    engine::GameObject* object = engine::GameObject::Create("ML Finish");
    object->SetTag("Finish");
    object->GetTransform()->SetParent(level.GetTransform());
    object->GetTransform()->SetPositionAndRotation(finish.position + finish.up() * (FINISH_HEIGHT * 0.5f),
                                                   finish.rotation);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize({FINISH_WIDTH, FINISH_HEIGHT, FINISH_DEPTH});
    box->SetTrigger(true);
    return object;
}

// Null paths and paths that report no index are skipped. At least one path must have points, or
// the starting extremes go to the environment unchanged. Two paths with lows of -3 and -7 and far
// ends at 120 and 300 give -7 and 300.
void MLCourse::MeasurePaths(MLEnvironmentControllerVXAbstract& environment,
                            const std::vector<std::shared_ptr<PointsPath>>& paths) {
    float lowest = 3.4028235e38f;
    float furthest = -3.4028235e38f;
    for (const auto& path : paths) {
        if (!path) {
            continue;
        }
        if (const int low = path->GetLowestPointIndex(); low >= 0) {
            lowest = std::min(lowest, path->points[static_cast<size_t>(low)].y);
        }
        if (const int far = path->GetFurthestOnZPointIndex(); far >= 0) {
            furthest = std::max(furthest, path->points[static_cast<size_t>(far)].z);
        }
    }
    environment.SetLowestYInLevel(lowest);
    environment.SetLervelZLength(furthest);
}

} // namespace Vexa
