#pragma once
// Stand-in race segments for tests: wide straight tracks registered under the races' template names wherever the
// game ships none, so that the races mode can build a course of the right shape (the start segment, then three
// or five race segments) in a test of its own. Each is a 14 m wide slab 40 m long with a camera path along its
// middle flagged on the ground, the way the agents need it.

#include "core/GameConfig.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "level/CompositeLevel.h"
#include "level/Level.h"
#include "level/LevelPrefabs.h"
#include "level/PointsPath.h"
#include "level/PrefabLibrary.h"
#include "level/ResourceHandler.h"
#include "level/TerrainPieces.h"
#include "races/ml/RacesRules.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Vexa::racestest {

/// Length and width of a stand-in segment, metres.
inline constexpr float SEGMENT_LENGTH = 40.0f;
inline constexpr float SEGMENT_WIDTH = 14.0f;

inline std::string SegmentPath(int id, int version, const std::string& prefix) {
    const std::string name = ResourceHandler::GetLevelResourceName(id, version, prefix);
    return "LevelPrefabs/" + name + "/" + name;
}

inline void BuildSegment(engine::GameObject& root, int id, int version, const std::string& prefix) {
    auto* level = root.AddComponent<Level>();
    level->id = id;
    level->version = version;
    level->prefix = prefix;
    level->pointStart = OrientedPoint::zero();
    level->pointFinish = OrientedPoint({0.0f, 0.0f, SEGMENT_LENGTH}, engine::Quaternion::Identity());
    level->hasSpawnPointStart = true;
    level->spawnPointStart = OrientedPoint({0.0f, 0.7f, 3.0f}, engine::Quaternion::Identity());
    level->levelTheme = ResourceHandler::LoadLevelTheme(1 + id % 4);
    level->topologyPoints = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, SEGMENT_LENGTH}};
    // The start segment reaches back behind its start line, as a start platform does.
    const float from = prefix == RacesRules::START_PREFIX ? -6.0f : 0.0f;
    engine::GameObject* slab = AddBox(root, "Terrain", {0.0f, -0.5f, (from + SEGMENT_LENGTH) * 0.5f},
                                      {SEGMENT_WIDTH, 1.0f, SEGMENT_LENGTH - from}, {0.9f, 0.9f, 0.95f, 1.0f});
    slab->SetLayer(std::max(0, Layers::TerrainStatic()));
    auto* collider = slab->AddComponent<engine::BoxCollider>();
    collider->SetSharedMaterial(engine::PhysicsMaterial::Find("PhysicsMaterials/Terrain"));
    level->staticColliders.push_back(collider);
    auto* terrain = slab->AddComponent<Terrain>();
    terrain->level = level;
    terrain->theRenderer = slab->GetComponent<engine::Renderer>();
    auto path = std::make_shared<PointsPath>();
    for (int z = 0; z <= static_cast<int>(SEGMENT_LENGTH); ++z) {
        path->points.push_back({0.0f, 0.5f, static_cast<float>(z)});
        path->isOnGround.push_back(1);
    }
    path->pointsStep = 1.0f;
    path->length = SEGMENT_LENGTH;
    level->cameraPaths.push_back(path);
}

/// Serves every races template the game does not ship with a stand-in segment; returns the paths it registered.
inline std::vector<std::string> ServeRaceSegments() {
    PrefabLibrary::EnsureBuiltins();
    std::vector<std::string> served;
    const auto serve = [&served](int id, int version, std::string prefix) {
        const std::string path = SegmentPath(id, version, prefix);
        if (PrefabLibrary::Exists(path)) {
            return;
        }
        PrefabLibrary::Register(
            path, [id, version, prefix](engine::GameObject& root) { BuildSegment(root, id, version, prefix); });
        served.push_back(path);
    };
    serve(RacesRules::START_ID, RacesRules::START_VERSION, RacesRules::START_PREFIX);
    for (int id = 1; id <= 35; ++id) {
        serve(id, 2, RacesRules::SEGMENT_PREFIX);
    }
    for (int id = 1; id <= 15; ++id) {
        serve(id, 3, RacesRules::SEGMENT_PREFIX);
    }
    return served;
}

/// The path pilot steers along a level's own first camera path; a joined course keeps its paths in its parts, so
/// the pilot gets the parts' paths joined end to end in the course's own space (or, without any, the straight line
/// from the course's start to its finish).
inline void GivePilotAPath(CompositeLevel& course) {
    if (!course.cameraPaths.empty()) {
        return;
    }
    auto path = std::make_shared<PointsPath>();
    const OrientedPoint root = course.RootPose();
    for (const auto& part : course.GetCameraPaths(engine::Space::World)) {
        if (!part) {
            continue;
        }
        for (size_t i = 0; i < part->points.size(); ++i) {
            path->points.push_back(root.InverseTransformPoint(part->points[i]));
            path->isOnGround.push_back(i < part->isOnGround.size() ? part->isOnGround[i] : 1);
        }
        path->pointsStep = part->pointsStep;
    }
    if (path->points.size() < 2) {
        path->points.clear();
        const engine::Vector3 from = course.pointStart.position, to = course.pointFinish.position;
        const int count = std::max(2, static_cast<int>(engine::Vector3::Distance(from, to)) + 1);
        for (int i = 0; i < count; ++i) {
            path->points.push_back(
                engine::Vector3::Lerp(from, to, static_cast<float>(i) / static_cast<float>(count - 1)));
        }
        path->pointsStep = engine::Vector3::Distance(from, to) / static_cast<float>(count - 1);
        path->isOnGround.assign(path->points.size(), 1);
    }
    path->calculationRadius = 1000.0f; // one joined path: its nearest point is searched over the whole course
    course.cameraPaths.push_back(path);
}

} // namespace Vexa::racestest
