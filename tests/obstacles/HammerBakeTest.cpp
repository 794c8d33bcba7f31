// End to end: an authoring tree with a hammer, a conveyor, a hinge platform, a speed bump and a roadblock bakes
// through the level baker into a template whose loaded level plays: the hammer swings on its timetable, the belt
// carries a ball resting on it, the plank swings down on its hinge, and the bump and the barrier are static
// colliders of the level.

#include "obstacles/LevelConveyor.h"
#include "obstacles/LevelHammer.h"
#include "obstacles/LevelHingePlatform.h"
#include "obstacles/LevelRoadblock.h"
#include "obstacles/LevelSpeedBump.h"

#include "geometry/LevelBaker.h"
#include "geometry/LevelItem.h"

#include "core/GameConfig.h"
#include "level/Level.h"
#include "level/Movers.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace Vexa;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

template <class Item> Item* Place(GameObject& root, const char* name, Vector3 position) {
    GameObject* object = GameObject::Create(name, root.GetTransform());
    Item* item = object->AddComponent<Item>();
    item->offsetPosition = position;
    return item;
}

TEST(HammerFamilyBake, BakedLevelPlaysWithItsHammerConveyorAndHinge) {
    vexatest::PhysicsFixture world;

    // The authoring tree, asleep until the baker wakes it, as a loaded source is: items carry only their fields.
    const bool wasEditing = AuthoringHost::editing;
    AuthoringHost::editing = false;
    GameObject* root = GameObject::Create("LEVEL");
    auto* hammer = Place<LevelHammer>(*root, "hammer", {0.0f, 6.0f, 0.0f});
    hammer->rotationAngle = 30.0f;
    hammer->startT = 0.0f;
    Place<LevelConveyor>(*root, "belt", {10.0f, 0.0f, 0.0f})->speed = 4.0f;
    Place<LevelHingePlatform>(*root, "hinge", {-10.0f, 3.0f, 0.0f})->platformAngle = 60.0f;
    Place<LevelSpeedBump>(*root, "bump", {0.0f, 0.0f, 10.0f});
    Place<LevelRoadblock>(*root, "block", {0.0f, 0.0f, -10.0f});
    AuthoringHost::editing = wasEditing;

    const LevelBaker::Result result = LevelBaker::BakeTree(*root, "hammer_test");
    ASSERT_TRUE(result.templateText.has_value());
    EXPECT_EQ(result.errors, "");
    for (const char* item :
         {"LevelHammer", "LevelConveyor", "LevelHingePlatform", "LevelSpeedBump", "LevelRoadblock"}) {
        EXPECT_EQ(result.templateText->find(item), std::string::npos) << item << " survives the bake";
    }

    std::shared_ptr<engine::Template> baked = engine::Template::FromJson(*result.templateText, "hammer_test");
    ASSERT_NE(baked, nullptr);
    GameObject* levelObject = engine::Instantiate(baked);
    ASSERT_NE(levelObject, nullptr);
    Level* level = levelObject->GetComponent<Level>();
    ASSERT_NE(level, nullptr);
    level->Init(Vector3::Zero(), Quaternion::Identity(), false);
    for (int i = 0; i < 10 && !level->initialized; ++i) {
        world.Step();
    }
    ASSERT_TRUE(level->initialized);
    level->ResetLevel();
    level->SetEnablePhysics(true);
    level->ResetLevel();
    level->StartLevel();

    // The bump and the barrier are the level's static colliders.
    int statics = 0;
    for (engine::Collider* collider : level->staticColliders) {
        const std::string& name = collider->GetGameObject()->GetName();
        statics += name == "Speed Bump" || name.rfind("Roadblock ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(statics, 2);

    Hammer* swing = levelObject->GetComponentInChildren<Hammer>();
    Conveyor* belt = levelObject->GetComponentInChildren<Conveyor>();
    HingePlatform* hinge = levelObject->GetComponentInChildren<HingePlatform>();
    ASSERT_NE(swing, nullptr);
    ASSERT_NE(belt, nullptr);
    ASSERT_NE(hinge, nullptr);
    ASSERT_NE(hinge->platform, nullptr);
    EXPECT_FLOAT_EQ(belt->speed, 4.0f);

    // A ball set on the belt's middle, 0.3 m radius resting on the belt's top.
    const Vector3 beltTop = belt->GetTransform()->GetPosition();
    engine::Rigidbody* ball = world.CreateBall("Ball", beltTop + Vector3(0.0f, 0.31f, 0.0f), 0.3f);
    ball->GetGameObject()->SetLayer(Layers::VexaSphere());
    const Quaternion plankStart = hinge->platform->GetTransform()->GetRotation();

    float swingMin = 0.0f, swingMax = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        const Quaternion r = swing->GetTransform()->GetRotation();
        const float yaw = r.EulerAngles().y > 180.0f ? r.EulerAngles().y - 360.0f : r.EulerAngles().y;
        swingMin = std::min(swingMin, yaw);
        swingMax = std::max(swingMax, yaw);
    }
    // One second of a one-second swing from +30 degrees sweeps through to -30.
    EXPECT_GT(swingMax, 25.0f);
    EXPECT_LT(swingMin, -25.0f);
    // The belt has carried the ball forward along its length (+z) without throwing it off sideways.
    const Vector3 travel = ball->GetTransform()->GetPosition() - beltTop;
    EXPECT_GT(travel.z, 1.0f) << "ball at z " << travel.z;
    EXPECT_LT(std::fabs(travel.x), 0.2f);
    // The plank, resting 30 degrees short of level, swings down on its free hinge.
    EXPECT_GT(Quaternion::Angle(plankStart, hinge->platform->GetTransform()->GetRotation()), 10.0f);
    engine::Object::DestroyImmediate(levelObject);
}

} // namespace
