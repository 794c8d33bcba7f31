// The shipped levels' obstacles: every template loads with the run-time parts its source places, each bound to
// its level, every generated mesh draws with a material in each slot, the movers move once the level plays, and
// the loose boxes come to rest on the track rather than falling off it. Levels 1 to 3 stay free of obstacles:
// the scripted career playthrough drives them.

#include "geometry/LevelBaker.h"

#include "level/Level.h"
#include "level/LevelPart.h"
#include "level/Movers.h"
#include "level/PointsPath.h"
#include "level/PushObjects.h"
#include "level/ResourceHandler.h"
#include "level/TerrainPieces.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/PhysicsFixture.h"
#include "tests/support/LevelStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vector3;

// One row of expected counts drives one run of the test, which loads the named level and starts it
// at the origin. The static checks come first: part counts, level binding and material slots. The
// test then notes where hammers and platforms stand, steps the world 150 times and compares them
// with those starting poses, and finally looks at where the push boxes have ended up. The lists of
// hammers, platforms and boxes are gathered once before stepping and reused afterwards.
struct Obstacles {
    std::string level;
    // The rows below fill these by position and all are ints, so a new or moved field compiles
    // without complaint while shifting every later count. Change the rows and their column comment
    // together with this line.
    int hammers, bumps, movingPlatforms, balancePlatforms, conveyors, pushBoxes, smallBoxes, roadblocks;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Obstacles. Without it, a failure would print the raw bytes of the struct instead of the level's
// name.
void PrintTo(const Obstacles& o, std::ostream* os) {
    *os << o.level;
}

class ShippedObstacles : public ::testing::TestWithParam<Obstacles> {};

// The pointers are borrowed from the level's object tree and are valid only as long as those
// objects live.
template <class Part> std::vector<Part*> Parts(engine::GameObject& root) {
    return root.GetComponentsInChildren<Part>(true);
}

TEST_P(ShippedObstacles, LoadWithTheirRunTimePartsDrawnAndMoving) {
    vexatest::PhysicsFixture world;
    const Obstacles& expected = GetParam();
    // rfind with start position 0 can match only at the beginning, which makes it a prefix test:
    // "bonus_001_v01" gives true, "005_v01" gives false.
    const bool bonus = expected.level.rfind("bonus_", 0) == 0;
    Vexa::Level* level = Vexa::ResourceHandler::LoadLevel(Vexa::ResourceHandler::ExtractLevelID(expected.level), 1,
                                                          bonus ? "bonus" : "");
    ASSERT_NE(level, nullptr);
    // Placing the level at the origin without rotation makes its local coordinates equal to world
    // ones. The box check at the end depends on this, as it compares world positions with the
    // path's own points.
    ASSERT_TRUE(vexatest::StartAsCurrentLevel(world, *level, Vector3::Zero(), engine::Quaternion::Identity(), false));
    engine::GameObject& root = *level->GetGameObject();

    const auto hammers = Parts<Vexa::Hammer>(root);
    const auto platforms = Parts<Vexa::MovingPlatform>(root);
    const auto boxes = Parts<Vexa::PushBox>(root);
    EXPECT_EQ(static_cast<int>(hammers.size()), expected.hammers);
    EXPECT_EQ(static_cast<int>(Parts<Vexa::SpeedBump>(root).size()), expected.bumps);
    EXPECT_EQ(static_cast<int>(platforms.size()), expected.movingPlatforms);
    EXPECT_EQ(static_cast<int>(Parts<Vexa::BalancePlatform>(root).size()), expected.balancePlatforms);
    EXPECT_EQ(static_cast<int>(Parts<Vexa::Conveyor>(root).size()), expected.conveyors);
    EXPECT_EQ(static_cast<int>(boxes.size()), expected.pushBoxes);
    EXPECT_EQ(static_cast<int>(Parts<Vexa::PushSmallBox>(root).size()), expected.smallBoxes);
    // Roadblocks are recognised by the start of their object's name, with the space included. The
    // count is of colliders, so an object with two static colliders would add two.
    int roadblocks = 0;
    for (engine::Collider* collider : level->staticColliders) {
        roadblocks += collider->GetGameObject()->GetName().rfind("Roadblock ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(roadblocks, expected.roadblocks) << "roadblocks among the level's static colliders";

    for (Vexa::LevelPart* part : Parts<Vexa::LevelPart>(root)) {
        EXPECT_EQ(part->level, level) << part->GetGameObject()->GetName() << " is not bound to its level";
    }
    for (engine::MeshRenderer* renderer : Parts<engine::MeshRenderer>(root)) {
        const auto& slots = renderer->GetSharedMaterials();
        EXPECT_FALSE(slots.empty()) << renderer->GetGameObject()->GetName() << " draws with no material";
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_NE(slots[i], nullptr) << renderer->GetGameObject()->GetName() << " material slot " << i
                                         << " is empty";
        }
    }

    // Indexed like hammers, as slideStart is like platforms; the lists must not be reordered
    // between here and the comparisons.
    std::vector<engine::Quaternion> swingStart;
    for (Vexa::Hammer* hammer : hammers) {
        swingStart.push_back(hammer->GetTransform()->GetRotation());
    }
    std::vector<Vector3> slideStart;
    for (Vexa::MovingPlatform* platform : platforms) {
        slideStart.push_back(platform->GetTransform()->GetPosition());
    }
    // Long enough for every mover's first run and for a dropped box to settle.
    std::vector<float> swing(hammers.size(), 0.0f);
    // The largest angle from the start is kept for each hammer, since a swinging one may be close
    // to its starting pose again on the last frame: angles of 0, 45 and 5 degrees leave 45, which
    // passes the limit of 30.
    for (int frame = 0; frame < 150; ++frame) {
        world.Step();
        for (size_t i = 0; i < hammers.size(); ++i) {
            swing[i] =
                std::max(swing[i], engine::Quaternion::Angle(swingStart[i], hammers[i]->GetTransform()->GetRotation()));
        }
    }
    for (size_t i = 0; i < hammers.size(); ++i) {
        EXPECT_GT(swing[i], 30.0f) << expected.level << " hammer " << i << " does not swing";
    }
    // Unlike the hammers, platforms are judged by their final position alone. One that had
    // returned to within 1 m of its start would fail, so the frame count above matters here.
    for (size_t i = 0; i < platforms.size(); ++i) {
        EXPECT_GT(Vector3::Distance(slideStart[i], platforms[i]->GetTransform()->GetPosition()), 1.0f)
            << expected.level << " moving platform " << i << " does not move";
    }
    // A box rests on the track: still, and within a box side of the path's ground below it.
    const Vexa::PointsPath& path = *level->cameraPaths.at(0);
    // The path is fetched with at(0) even for levels without boxes, so a level that has no camera
    // path fails with an exception.
    for (Vexa::PushBox* box : boxes) {
        engine::Rigidbody* body = box->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        const Vector3 at = body->GetPosition();
        const int nearest = path.GetClosestPointIndex(at);
        // A negative index would turn into a huge one in the size_t cast below, so the test stops
        // here instead.
        ASSERT_GE(nearest, 0);
        EXPECT_LT(body->GetVelocity().Magnitude(), 0.2f) << expected.level << " push box still moving";
        // Only the height is compared. With the nearest path point at y = 3, a box between 1.5 and
        // 4.5 passes, and one that has dropped further counts as fallen.
        EXPECT_NEAR(at.y, path.points[static_cast<size_t>(nearest)].y, 1.5f)
            << expected.level << " push box at (" << at.x << ", " << at.y << ", " << at.z << ") is off the track";
    }
}

// Rows of zeros are checks too: they fail as soon as one of the counted obstacles turns up in that
// level. As an example, "010_v01" expects one hammer, one moving platform, eight small boxes and
// nothing else. The level's name becomes the test's name suffix, so it must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Career, ShippedObstacles,
    ::testing::Values(
        // level, hammers, bumps, moving platforms, balance platforms, conveyors, push boxes, small boxes, roadblocks
        Obstacles{"001_v01", 0, 0, 0, 0, 0, 0, 0, 0}, Obstacles{"002_v01", 0, 0, 0, 0, 0, 0, 0, 0},
        Obstacles{"003_v01", 0, 0, 0, 0, 0, 0, 0, 0}, Obstacles{"005_v01", 1, 2, 0, 0, 0, 0, 0, 0},
        Obstacles{"006_v01", 2, 1, 0, 0, 0, 0, 0, 1}, Obstacles{"007_v01", 1, 1, 0, 1, 0, 0, 0, 0},
        Obstacles{"009_v01", 1, 1, 0, 0, 1, 2, 0, 0}, Obstacles{"010_v01", 1, 0, 1, 0, 0, 0, 8, 0},
        Obstacles{"011_v01", 1, 0, 1, 0, 1, 1, 0, 0}, Obstacles{"bonus_001_v01", 0, 0, 0, 0, 0, 0, 0, 0},
        Obstacles{"bonus_002_v01", 0, 0, 0, 0, 0, 0, 0, 0}, Obstacles{"bonus_003_v01", 0, 0, 0, 0, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<Obstacles>& info) { return info.param.level; });

} // namespace
