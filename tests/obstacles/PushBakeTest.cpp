// End to end: a level source with the push-family items bakes through the level baker into a template whose
// loaded level plays: the push box falls and settles as a dynamic body, a ball dropped on the trampoline is
// launched up at the trampoline's force, and the object spawner drops boxes.

#include "obstacles/LevelPushObjects.h"
#include "obstacles/LevelSpawnerItems.h"
#include "obstacles/LevelTrampolineItems.h"

#include "geometry/LevelBaker.h"
#include "geometry/LevelItem.h"

#include "core/GameConfig.h"
#include "level/Level.h"
#include "level/PushObjects.h"
#include "level/Spawners.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "tests/support/PhysicsFixture.h"
#include "tests/support/LevelStart.h"

#include <gtest/gtest.h>

namespace {

using namespace Vexa;
using engine::GameObject;
using engine::Vector3;

template <class Item> Item* Place(GameObject& root, const char* name, Vector3 position) {
    GameObject* object = GameObject::Create(name, root.GetTransform());
    Item* item = object->AddComponent<Item>();
    item->offsetPosition = position;
    return item;
}

TEST(PushFamilyBake, BakedLevelPlaysWithItsPushObjects) {
    vexatest::PhysicsFixture world;
    world.CreateBox("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});

    // The authoring tree, asleep until the baker wakes it, as a loaded source is.
    const bool wasEditing = AuthoringHost::editing;
    AuthoringHost::editing = false;
    GameObject* root = GameObject::Create("LEVEL");
    Place<LevelPushBox>(*root, "box", {0.0f, 3.0f, 0.0f});
    Place<LevelPushSmallBoxes>(*root, "stack", {6.0f, 2.0f, 0.0f});
    Place<LevelTrampoline>(*root, "pad", {-6.0f, 0.0f, 0.0f})->force = 12.0f;
    auto* spawner = Place<LevelObjectSpawner>(*root, "spawner", {0.0f, 5.0f, 10.0f});
    spawner->objectType = ObjectSpawner::ObjectType::box;
    spawner->interval = 0.5f;
    // Written as a level source and baked from that text, as the bake tool does with a stored level.
    const std::string source = LevelBaker::WriteSource(*root);
    engine::Object::DestroyImmediate(root);
    AuthoringHost::editing = wasEditing;

    const LevelBaker::Result result = LevelBaker::BakeSource(source, "push_test");
    ASSERT_TRUE(result.templateText.has_value());
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.templateText->find("LevelPushBox"), std::string::npos) << "no item survives the bake";

    std::shared_ptr<engine::Template> baked = engine::Template::FromJson(*result.templateText, "push_test");
    ASSERT_NE(baked, nullptr);
    GameObject* levelObject = engine::Instantiate(baked);
    ASSERT_NE(levelObject, nullptr);
    Level* level = levelObject->GetComponent<Level>();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(vexatest::StartAsCurrentLevel(world, *level, Vector3::Zero(), engine::Quaternion::Identity(), false));

    const auto boxes = levelObject->GetComponentsInChildren<PushBox>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(levelObject->GetComponentsInChildren<PushSmallBox>().size(), 8u);
    engine::Rigidbody* boxBody = boxes[0]->GetComponent<engine::Rigidbody>();
    ASSERT_NE(boxBody, nullptr);
    ASSERT_FALSE(boxBody->IsKinematic());

    const auto trampolines = levelObject->GetComponentsInChildren<Trampoline>();
    ASSERT_EQ(trampolines.size(), 1u);
    engine::Rigidbody* ball = world.CreateBall("Ball", {-6.0f, 1.5f, 0.0f}, 0.3f);
    ball->GetGameObject()->SetLayer(Layers::VexaSphere());

    float launch = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        world.Step();
        launch = std::max(launch, ball->GetVelocity().y);
    }
    // The cube fell from 3 m and rests on the floor, half its side up.
    EXPECT_NEAR(boxBody->GetTransform()->GetPosition().y, 0.5f, 0.05f);
    EXPECT_NEAR(launch, 12.0f, 0.5f) << "the trampoline throws the ball up at its force";
    ObjectSpawner* objectSpawner = levelObject->GetComponentInChildren<ObjectSpawner>();
    ASSERT_NE(objectSpawner, nullptr);
    ASSERT_NE(objectSpawner->spawnedObjectsPool, nullptr);
    EXPECT_GE(objectSpawner->spawnedObjectsPool->objects.size(), 2u) << "the box spawner keeps dropping boxes";
    engine::Object::DestroyImmediate(levelObject);
}

} // namespace
