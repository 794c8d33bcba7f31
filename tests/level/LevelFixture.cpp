/*
 * Builds the levels and career templates that the level tests run on. A LevelWorld resets the
 * resource pools on construction and on destruction, and levels made in it finish loading only as
 * its physics is stepped. The career templates live in the prefab library instead of the world, so
 * a test that registers them must unregister them with the same highest ID.
 */
#include "tests/level/LevelFixture.h"

#include "engine/core/Time.h"
#include "level/PrefabLibrary.h"

namespace leveltest {

void RecordingPart::Note(const std::string& what) {
    if (log) {
        log->push_back(name + " " + what + " @" + std::to_string(engine::Time::FrameCount()));
    }
}

LevelWorld::LevelWorld() {
    Vexa::ResourceHandler::ResetPools();
}

LevelWorld::~LevelWorld() {
    // The destructor body runs before the physics member is destroyed, so the pools are reset
    // while that fixture still exists.
    Vexa::ResourceHandler::ResetPools();
}

Vexa::Level* LevelWorld::MakeLevel(const std::string& name, float length) {
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* level = root->AddComponent<Vexa::Level>();
    level->pointStart = Vexa::OrientedPoint::zero();
    level->pointFinish = Vexa::OrientedPoint({0.0f, 0.0f, length}, engine::Quaternion::Identity());
    return level;
}

bool LevelWorld::StepUntilLoaded(Vexa::Level& level) {
    // The flag is tested before each step, so a level that is already loaded costs no frame.
    for (int i = 0; i < 10 && !level.initialized; ++i) {
        Step();
    }
    return level.initialized;
}

namespace {
std::string CareerPath(int id, const std::string& prefix) {
    const std::string name = Vexa::ResourceHandler::GetLevelResourceName(id, 1, prefix);
    // Folder and file share one name: ID 2 without a prefix gives LevelPrefabs/002_v01/002_v01.
    return "LevelPrefabs/" + name + "/" + name;
}
} // namespace

void RegisterStraightCareerLevels(int highestLevelID, float length) {
    const auto builder = [length](engine::GameObject& root) {
        auto* level = root.AddComponent<Vexa::Level>();
        level->pointStart = Vexa::OrientedPoint::zero();
        level->pointFinish = Vexa::OrientedPoint({0.0f, 0.0f, length}, engine::Quaternion::Identity());
    };
    for (int id = 1; id <= highestLevelID; ++id) {
        Vexa::PrefabLibrary::Register(CareerPath(id, ""), builder);
    }
    // The seven bonus templates do not depend on highestLevelID; UnregisterStraightCareerLevels
    // repeats this range.
    for (int id = 1; id <= 7; ++id) {
        Vexa::PrefabLibrary::Register(CareerPath(id, "bonus"), builder);
    }
}

void UnregisterStraightCareerLevels(int highestLevelID) {
    for (int id = 1; id <= highestLevelID; ++id) {
        Vexa::PrefabLibrary::Unregister(CareerPath(id, ""));
    }
    for (int id = 1; id <= 7; ++id) {
        Vexa::PrefabLibrary::Unregister(CareerPath(id, "bonus"));
    }
}

} // namespace leveltest
