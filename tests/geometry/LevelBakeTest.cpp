// The shipped levels: baking the sources again gives the committed templates, and every template loads through
// the level runtime and can be rolled from its start through every spawnpoint to its finish by a ball that is
// steered along the level's camera path, without falling.

#include "geometry/LevelBaker.h"

#include "level/Level.h"
#include "level/PointsPath.h"
#include "level/PrefabLibrary.h"
#include "level/Spawnpoints.h"
#include "level/ResourceHandler.h"

#include "ball/PhysicalSphere.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/Preferences.h"
#include "engine/scene/GameObject.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using engine::Vector3;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::vector<std::string> ShippedLevels() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(VEXA_SOURCE_DIR) / "content" / "levels")) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ShippedLevel : public ::testing::TestWithParam<std::string> {};

/// The player's ball with its force model, steered by a script instead of swipes: each physics step it takes
/// the steering vector the script last set, as the swipe processor hands over the player's.
class ScriptedSphere : public Vexa::PhysicalSphere {
public:
    Vector3 steering;

protected:
    Vector3 ConsumeSteering() override { return steering; }
};

TEST(ShippedLevels, TheFirstTwelveCareerLevelsAreAuthored) {
    EXPECT_EQ(ShippedLevels(),
              (std::vector<std::string>{"001_v01", "002_v01", "003_v01", "005_v01", "006_v01", "007_v01", "009_v01",
                                        "010_v01", "011_v01", "bonus_001_v01", "bonus_002_v01", "bonus_003_v01"}));
}

TEST_P(ShippedLevel, BakingTheSourceAgainGivesTheCommittedTemplate) {
    vexatest::PhysicsFixture world;
    const std::string name = GetParam();
    const fs::path root(VEXA_SOURCE_DIR);
    const Vexa::LevelBaker::Result result =
        Vexa::LevelBaker::BakeSource(ReadText(root / "content" / "levels" / (name + ".json")), name);
    ASSERT_TRUE(result.templateText.has_value()) << result.errors;
    EXPECT_EQ(result.errors, "");
    const std::string committed = ReadText(root / "assets" / "LevelPrefabs" / name / (name + ".json"));
    // Compared whole: a mismatch names the first differing offset rather than dumping two large texts.
    const auto mismatch =
        std::mismatch(committed.begin(), committed.end(), result.templateText->begin(), result.templateText->end());
    EXPECT_TRUE(committed == *result.templateText)
        << name << " differs from its committed template at offset " << (mismatch.first - committed.begin())
        << " (run vexa-bake to refresh the templates)";
}

TEST_P(ShippedLevel, BallRollsFromStartThroughEverySpawnpointToTheFinish) {
    vexatest::PhysicsFixture world;
    const std::string name = GetParam();
    const bool bonus = name.rfind("bonus_", 0) == 0;
    const int id = Vexa::ResourceHandler::ExtractLevelID(name);
    Vexa::Level* level = Vexa::ResourceHandler::LoadLevel(id, 1, bonus ? "bonus" : "");
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->hasSpawnPointStart);
    ASSERT_FALSE(level->pointFinish.isNone());
    ASSERT_FALSE(level->staticColliders.empty());
    ASSERT_EQ(level->cameraPaths.size(), 1u);
    level->Init(Vector3::Zero(), engine::Quaternion::Identity(), false);
    for (int i = 0; i < 10 && !level->initialized; ++i) {
        world.Step();
    }
    ASSERT_TRUE(level->initialized);

    const Vexa::PointsPath& path = *level->cameraPaths[0];
    float lowest = 1e9f;
    for (const Vector3& p : path.points) {
        lowest = std::min(lowest, p.y);
    }
    std::vector<Vector3> checkpoints;
    // The level stands at the origin unturned: its own poses are world poses.
    for (const Vexa::Spawnpoint* spawnpoint : level->spawnpoints) {
        checkpoints.push_back(spawnpoint->spawnPoint.position);
    }
    const Vector3 start = level->GetStartSpawnPoint(engine::Space::World).position;
    const Vector3 finish = level->GetPointFinish(engine::Space::World).position;
    engine::Preferences::UseInMemoryStore();
    Vexa::GameConfig::INPUT_TYPE = 1;
    engine::GameObject* ballObject = world.World().CreateObject("Ball");
    ballObject->GetTransform()->SetPosition(start + Vector3(0.0f, 0.3f, 0.0f));
    ballObject->AddComponent<Vexa::VexaTarget>();
    auto* sphere = ballObject->AddComponent<ScriptedSphere>();
    sphere->SetActive(true);
    sphere->SetInteractable(true);
    std::vector<engine::Collider*> spawnpointsEntered;
    sphere->OnSpawnpointTriggerEnter.Add([&](engine::Collider* trigger) { spawnpointsEntered.push_back(trigger); });
    engine::Rigidbody* ball = sphere->rigidBody.Get();
    ASSERT_NE(ball, nullptr);

    // The script chases the path point a few metres ahead of the nearest one at a player's pace.
    constexpr float SPEED = 8.0f;     // metres per second
    constexpr float LOOKAHEAD = 4.0f; // metres
    std::vector<bool> reached(checkpoints.size(), false);
    bool finished = false;
    for (int frame = 0; frame < 60 * 90 && !finished; ++frame) {
        const Vector3 position = ball->GetPosition();
        ASSERT_GT(position.y, lowest - 2.5f) << name << " ball fell at frame " << frame << " near (" << position.x
                                             << ", " << position.y << ", " << position.z << ")";
        const int nearest = path.GetClosestPointIndex(position);
        const int ahead =
            std::min(static_cast<int>(path.points.size()) - 1,
                     (nearest < 0 ? 0 : nearest) + static_cast<int>(LOOKAHEAD / std::max(path.pointsStep, 0.1f)));
        Vector3 target = nearest < 0 || ahead >= static_cast<int>(path.points.size()) - 1 ? finish : path.points[ahead];
        Vector3 toTarget = target - position;
        toTarget.y = 0.0f;
        Vector3 velocity = ball->GetVelocity();
        velocity.y = 0.0f;
        sphere->steering = Vector3::ClampMagnitude((toTarget.Normalized() * SPEED - velocity) * 2.0f, 12.0f);
        world.Step();
        for (size_t i = 0; i < checkpoints.size(); ++i) {
            reached[i] = reached[i] || Vector3::Distance(ball->GetPosition(), checkpoints[i]) < 3.0f;
        }
        finished = Vector3::Distance(ball->GetPosition(), finish) < 3.0f;
    }
    EXPECT_TRUE(finished) << name << " finish at (" << finish.x << ", " << finish.y << ", " << finish.z
                          << ") never reached; ball at (" << ball->GetPosition().x << ", " << ball->GetPosition().y
                          << ", " << ball->GetPosition().z << ")";
    for (size_t i = 0; i < reached.size(); ++i) {
        EXPECT_TRUE(reached[i]) << name << " spawnpoint " << i + 1 << " never reached";
        // The ball's own trigger sorting saw the spawnpoint, as the game states would.
        const engine::Collider* trigger = level->spawnpoints[i]->triggerCollider;
        EXPECT_NE(std::find(spawnpointsEntered.begin(), spawnpointsEntered.end(), trigger), spawnpointsEntered.end())
            << name << " spawnpoint " << i + 1 << " trigger never entered";
    }
}

INSTANTIATE_TEST_SUITE_P(Career, ShippedLevel, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
