// The push box, push ball and small push boxes: what their refresh builds, their anchoring surfaces, and what the
// bake leaves (bodies, masses, bound run-time parts and sound emitters) once the items are gone.

#include "obstacles/LevelPushObjects.h"
#include "tests/obstacles/PushTestScene.h"
#include "tests/support/LevelStart.h"

#include "core/GameConfig.h"
#include "level/Level.h"
#include "level/PushObjects.h"
#include "level/ResourceHandler.h"
#include "level/SoundEmitter.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace {

using namespace Vexa;
using engine::GameObject;
using engine::Quaternion;
using engine::Space;
using engine::Vector2;
using engine::Vector3;
using pushtest::Near;

// An empty fixture that gives these tests their own suite name; Make, Bake, Baked and the physics
// world come from the shared push scene.
class PushItems : public pushtest::PushScene {};

TEST_F(PushItems, PushBoxRefreshBuildsItsMeshColliderAndLook) {
    auto* item = Make<LevelPushBox>();
    // Three different edges make a swap of axes show up in the collider size.
    item->size = {1.0f, 2.0f, 3.0f};
    item->Refresh();
    EXPECT_EQ(item->GetGameObject()->GetName(), "Push Box " + std::to_string(item->instanceId));
    // The counts do not depend on the size; a box of 1 by 2 by 3 has the same mesh layout as a
    // cube.
    EXPECT_EQ(item->meshStats, (MeshStats{288, 420}));
    EXPECT_EQ(item->meshForRenderer->GetName(), item->GetGameObject()->GetName() + "_renderer");
    GameObject* object = item->levelObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetLayer(), Layers::Obstacle());
    auto* collider = object->GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    // The collider takes the full size, with no inset for the bevelled edges.
    EXPECT_EQ(collider->GetSize(), Vector3(1.0f, 2.0f, 3.0f));
    ASSERT_NE(collider->GetSharedMaterial(), nullptr);
    EXPECT_EQ(collider->GetSharedMaterial()->GetName(), "PhysicsMaterials/PushBox");
    auto* renderer = object->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(renderer->MaterialCount(), 2);
    // A material the author put in a slot survives the next refresh.
    auto own = std::make_shared<engine::Material>();
    // Slot 0 keeps the material it had and slot 1 gets a new one, so the check after the refresh
    // can tell a kept slot from one filled again with the default.
    renderer->SetSharedMaterials({renderer->GetSharedMaterials()[0], own});
    item->Refresh();
    EXPECT_EQ(renderer->GetSharedMaterials()[1], own);
    EXPECT_NE(renderer->GetSharedMaterials()[0], nullptr);
}

TEST_F(PushItems, PushBoxBakesIntoADynamicBoxBoundToTheLevel) {
    auto* item = Make<LevelPushBox>();
    item->size = {1.0f, 2.0f, 3.0f};
    item->isExplosive = true;
    item->explosionPower = 321.0f;
    item->explosionRadius = 4.0f;
    item->explosionUpwardsModifier = 0.25f;
    item->Refresh();
    // The item is moved after its refresh, so the bake has to use the pose of the moment and not
    // one stored earlier.
    item->GetTransform()->SetPosition({2.0f, 1.0f, 5.0f});
    // The pose is read before the bake, because the item no longer exists afterwards.
    const Vector3 placed = item->levelObject()->GetTransform()->GetPosition();
    engine::Ref<GameObject> itemRef(item->GetGameObject());
    Bake();

    EXPECT_EQ(itemRef.Get(), nullptr);
    GameObject* box = Baked("Push Box");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->CompareTag("PushBox"));
    EXPECT_TRUE(Near(box->GetTransform()->GetPosition(), placed)); // the world pose is kept
    auto* body = box->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // The box has a volume of 1 * 2 * 3 = 6, so a mass of 9 is 1.5 per cubic metre.
    EXPECT_FLOAT_EQ(body->GetMass(), 9.0f);
    EXPECT_FLOAT_EQ(body->GetMaxAngularVelocity(), 20.0f);
    EXPECT_FALSE(body->IsKinematic());
    auto* push = box->GetComponent<PushBox>();
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->level, LevelController::level());
    EXPECT_EQ(push->theRenderer, box->GetComponent<engine::MeshRenderer>());
    EXPECT_TRUE(push->isExplosive);
    EXPECT_FLOAT_EQ(push->explosionPower, 321.0f);
    EXPECT_FLOAT_EQ(push->explosionRadius, 4.0f);
    EXPECT_FLOAT_EQ(push->explosionUpwardsModifier, 0.25f);
    EXPECT_FLOAT_EQ(push->drag, 0.25f); // the push object's own defaults stay
    auto* emitter = box->GetComponent<SoundEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->type, SoundEmitterType::PushBox);
    EXPECT_EQ(emitter->level, LevelController::level());
}

TEST_F(PushItems, BoxSurfacesAreTheFacesLookingIn) {
    auto* item = Make<LevelPushBox>();
    // No refresh follows: surface points are worked out from the size field itself, not from the
    // built mesh.
    item->size = {1.0f, 2.0f, 3.0f};
    struct Case {
        int surface;
        Vector2 at;
        Vector3 position, forward, up;
    };
    // The half sizes are 0.5, 1 and 1.5. Surfaces 0 and 1 are bottom and top, 2 and 3 the +z and
    // -z faces, 4 and 5 the +x and -x faces. Relative x runs in opposite directions on opposite
    // sides: x 1 is z 1.5 on surface 4 but z -1.5 on surface 5. Index 6 is no face and gives an
    // unrotated frame at the origin.
    const Case cases[] = {
        {0, {0.5f, 0.5f}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}},
        {1, {1.0f, 1.0f}, {0.5f, 1, 1.5f}, {0, -1, 0}, {0, 0, 1}},
        {2, {0.0f, 0.5f}, {0.5f, 0, 1.5f}, {0, 0, -1}, {0, 1, 0}},
        {3, {0.5f, 0.0f}, {0, -1, -1.5f}, {0, 0, 1}, {0, 1, 0}},
        {4, {1.0f, 0.5f}, {0.5f, 0, 1.5f}, {-1, 0, 0}, {0, 1, 0}},
        {5, {1.0f, 0.5f}, {-0.5f, 0, -1.5f}, {1, 0, 0}, {0, 1, 0}},
        {6, {0.5f, 0.5f}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        const OrientedPoint p = item->GetSurfacePoint(c.surface, c.at, Space::Self);
        EXPECT_TRUE(Near(p.position, c.position)) << "surface " << c.surface << " at " << p.ToString();
        EXPECT_TRUE(Near(p.forward(), c.forward)) << "surface " << c.surface;
        EXPECT_TRUE(Near(p.up(), c.up)) << "surface " << c.surface;
    }
    // In world space the expected point goes through the level object's transform, so any offset
    // between it and the item is included.
    item->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
    const engine::Transform* object = item->levelObject()->GetTransform();
    EXPECT_TRUE(Near(item->GetSurfacePoint(1, {0.5f, 0.5f}, Space::World).position,
                     object->TransformPoint({0.0f, 1.0f, 0.0f})));
}

TEST_F(PushItems, PushBallScalesItsTemplateAndBakesWithTheBallsMass) {
    auto* item = Make<LevelPushBall>();
    item->size = 2.0f;
    item->Refresh();
    EXPECT_EQ(item->GetGameObject()->GetName(), "Push Ball " + std::to_string(item->instanceId));
    GameObject* object = item->levelObject();
    ASSERT_NE(object, nullptr);
    // The template ball is 1 m across, so the size can serve directly as its scale.
    EXPECT_EQ(object->GetTransform()->GetLocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(item->GetGameObject()->GetTransform()->ChildCount(), 1); // the template copy is made once

    // Back at 1 m across, the volume is pi / 6 = 0.5236, and 2.5 times that is the mass expected
    // below.
    item->size = 1.0f;
    item->Refresh();
    Bake();
    GameObject* ball = Baked("Push Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->CompareTag("PushBall"));
    auto* body = ball->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->GetMass(), 1.3089969f, 1e-6f); // pi / 6 * 2.5
    auto* push = ball->GetComponent<PushBall>();
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->level, LevelController::level());
    EXPECT_NE(push->theRenderer, nullptr);
    ASSERT_NE(ball->GetComponent<SoundEmitter>(), nullptr);
    EXPECT_EQ(ball->GetComponent<SoundEmitter>()->type, SoundEmitterType::PushBall);
}

TEST_F(PushItems, PushBallSurfacePointsLieOnTheSphereFacingItsCentre) {
    auto* item = Make<LevelPushBall>();
    item->size = 1.0f;
    EXPECT_EQ(item->GetSurfaceDefaultRelativePosition(0), Vector2(0.0f, 0.0f));
    struct Case {
        Vector2 at;
        Vector3 position;
    };
    // Relative x is the turn about the vertical axis and y climbs from the lowest point to the
    // highest. An x of 0.25 is a quarter turn to +x and 0.5 a half turn to +z. At 1.25 it wraps to
    // the same point as 0.25, where other surfaces clamp.
    for (const Case& c : {Case{{0.0f, 0.0f}, {0, -0.5f, 0}}, Case{{0.25f, 0.5f}, {0.5f, 0, 0}},
                          Case{{0.5f, 0.5f}, {0, 0, 0.5f}}, Case{{1.25f, 0.5f}, {0.5f, 0, 0}}}) {
        const OrientedPoint p = item->GetSurfacePoint(0, c.at, Space::Self);
        EXPECT_TRUE(Near(p.position, c.position)) << p.ToString();
        // The points are 0.5 m from the centre, so the position times -2 is the unit vector
        // pointing back to it.
        EXPECT_TRUE(Near(p.forward(), p.position * -2.0f)) << "looks at the centre: " << p.ToString();
    }
}

TEST_F(PushItems, SmallBoxStackBakesEveryCubeAsItsOwnPushBox) {
    auto* item = Make<LevelPushSmallBoxes>();
    // This name has no space before the id, unlike those of the push box and the push ball.
    EXPECT_EQ(item->GetGameObject()->GetName(), "Push Small Boxes" + std::to_string(item->instanceId));
    const engine::Transform* stack = item->levelObject()->GetTransform();
    // The first cube sits at the stack's low corner, x running fastest; the bake keeps the world poses.
    const Vector3 first = stack->TransformPoint({-0.25f, -0.25f, -0.25f});
    // Two cubes of 0.5 m along each axis have their centres at -0.25 and 0.25. The second cube
    // differs from the first in x alone, which fixes the numbering order.
    const Vector3 second = stack->TransformPoint({0.25f, -0.25f, -0.25f});
    Bake();
    for (int i = 0; i < 8; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "Push Small Box %03d", i);
        // The cubes are looked up by their baked names; while editing they are called "box 000"
        // and so on.
        GameObject* cube = Baked(name);
        ASSERT_NE(cube, nullptr) << name;
        EXPECT_TRUE(cube->CompareTag("PushBox"));
        EXPECT_EQ(cube->GetLayer(), Layers::Obstacle());
        ASSERT_NE(cube->GetComponent<engine::Rigidbody>(), nullptr);
        // The volume of a cube is 0.5 * 0.5 * 0.5 = 0.125, so its mass is 1 per cubic metre.
        EXPECT_FLOAT_EQ(cube->GetComponent<engine::Rigidbody>()->GetMass(), 0.125f);
        auto* push = cube->GetComponent<PushSmallBox>();
        ASSERT_NE(push, nullptr);
        EXPECT_EQ(push->level, LevelController::level());
        // Small boxes bake with no drag at all, where the large push box keeps its 0.25.
        EXPECT_FLOAT_EQ(push->drag, 0.0f);
        EXPECT_FLOAT_EQ(push->angularDrag, 0.0f);
        EXPECT_NE(push->theRenderer, nullptr);
        ASSERT_NE(cube->GetComponent<SoundEmitter>(), nullptr);
        EXPECT_EQ(cube->GetComponent<SoundEmitter>()->type, SoundEmitterType::PushSmallBox);
        ASSERT_NE(cube->GetComponent<engine::BoxCollider>()->GetSharedMaterial(), nullptr);
        EXPECT_EQ(cube->GetComponent<engine::BoxCollider>()->GetSharedMaterial()->GetName(),
                  "PhysicsMaterials/PushBoxBouncy");
    }
    EXPECT_TRUE(Near(Baked("Push Small Box 000")->GetTransform()->GetPosition(), first));
    EXPECT_TRUE(Near(Baked("Push Small Box 001")->GetTransform()->GetPosition(), second));
    // The object that held the stack must not outlive the bake once its cubes stand on their own.
    EXPECT_EQ(Baked("LevelObject"), nullptr);
}

TEST_F(PushItems, BakedSmallBoxStackSettlesAndFallsAsleep) {
    // An untouched stack must stop costing steps: every cube asleep within a few seconds, on a box floor and on
    // a level mesh alike, without drifting from where it was built.
    for (const bool meshFloor : {false, true}) {
        SCOPED_TRACE(meshFloor ? "mesh floor" : "box floor");
        auto* item = Make<LevelPushSmallBoxes>("stack" + std::to_string(meshFloor));
        GameObject* floor = nullptr;
        if (meshFloor) {
            // Both floors have their surface at y -0.5, right under the lowest cubes: the grid is
            // flat at that height, and the box has its centre at -1 and is 1 m high.
            const auto grid = vexatest::MakeGrid(-5, 5, -5, 5, 20, 20, [](float, float) { return -0.5f; });
            floor = physics.CreateMesh("Floor", grid.vertices, grid.indices)->GetGameObject();
        } else {
            floor = physics.CreateBox("Floor", {0, -1.0f, 0}, {10, 1, 10});
        }
        // This is the place of cube 7, at the high corner diagonally opposite cube 0. Being in the
        // upper layer, it also shows any slip of the cube that carries it.
        const Vector3 top = item->levelObject()->GetTransform()->TransformPoint({0.25f, 0.25f, 0.25f});
        Bake();
        // Five seconds at 60 steps a second.
        physics.Step(300);
        for (int i = 0; i < 8; ++i) {
            char name[32];
            std::snprintf(name, sizeof(name), "Push Small Box %03d", i);
            GameObject* cube = Baked(name);
            ASSERT_NE(cube, nullptr) << name;
            EXPECT_TRUE(cube->GetComponent<engine::Rigidbody>()->IsSleeping()) << name;
        }
        EXPECT_TRUE(Near(Baked("Push Small Box 007")->GetTransform()->GetPosition(), top, 0.02f));
        // The next floor and stack start from an empty level.
        engine::Object::DestroyImmediate(floor);
        for (int i = 0; i < 8; ++i) {
            char name[32];
            std::snprintf(name, sizeof(name), "Push Small Box %03d", i);
            // Each pass bakes cubes under the same names, so the old ones have to be gone at once
            // or the next lookup could find them.
            engine::Object::DestroyImmediate(Baked(name));
        }
        physics.Step(1);
    }
}

// The shipped level 010 places its stack of eight small boxes on a bend of its baked track mesh, next to a
// hammer and a sliding platform. Left alone, the stack has to settle where it stands and every cube fall asleep
// within a few seconds of play, or the level keeps paying for eight bodies every step. The level is placed as the
// game places it (its start point at the pose), at the origin and far out and turned as later in a career.
struct LevelPose {
    // The name also becomes the test's suffix, so it must be unique and made of letters and
    // digits.
    const char* name;
    Vector3 position;
    float yaw; // degrees
};

// GoogleTest finds this through the type's namespace and prints the name of a failing pose;
// without it the parameter would appear as raw bytes.
void PrintTo(const LevelPose& pose, std::ostream* os) {
    *os << pose.name;
}

// It does not derive from PushItems, as the test builds its own physics world and loads a finished
// level instead of authoring one.
class ShippedSmallBoxStack : public ::testing::TestWithParam<LevelPose> {};

TEST_P(ShippedSmallBoxStack, Level010StackSettlesAndFallsAsleep) {
    vexatest::PhysicsFixture world;
    Level* level = ResourceHandler::LoadLevel(10, 1, "");
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(vexatest::StartAsCurrentLevel(world, *level, GetParam().position,
                                              Quaternion::Euler(0.0f, GetParam().yaw, 0.0f), true));
    const auto cubes = level->GetGameObject()->GetComponentsInChildren<PushSmallBox>(true);
    ASSERT_EQ(cubes.size(), 8u);
    // The positions are recorded after the level has been started at its pose, so the move of the
    // whole level does not count as drift.
    std::vector<Vector3> built;
    for (PushSmallBox* cube : cubes) {
        built.push_back(cube->GetTransform()->GetPosition());
    }
    // Ten seconds of play; a body sleeps after two still seconds, so a stack that settles in about two seconds
    // is asleep well before frame 240 and stays so.
    std::vector<int> asleepSince(cubes.size(), -1);
    // Frames count from 1, which keeps every recorded frame above 0 and leaves -1 to mean awake.
    for (int frame = 1; frame <= 600; ++frame) {
        world.Step();
        for (size_t i = 0; i < cubes.size(); ++i) {
            if (!cubes[i]->GetComponent<engine::Rigidbody>()->IsSleeping()) {
                // Waking up wipes the record. A cube that sleeps at frame 150, wakes at 200 and
                // sleeps again at 330 ends with 330 and fails the limit of 240.
                asleepSince[i] = -1;
            } else if (asleepSince[i] < 0) {
                asleepSince[i] = frame;
            }
        }
    }
    for (size_t i = 0; i < cubes.size(); ++i) {
        const std::string name = cubes[i]->GetGameObject()->GetName();
        // A cube still awake at the last frame holds -1, which would pass the upper limit on the
        // next line; this check has to catch it.
        EXPECT_GT(asleepSince[i], 0) << name << " is awake after ten seconds";
        EXPECT_LE(asleepSince[i], 240) << name << " fell asleep for good only at frame " << asleepSince[i];
        EXPECT_LT(Vector3::Distance(cubes[i]->GetTransform()->GetPosition(), built[i]), 0.05f)
            << name << " drifted from where the stack was built";
    }
}

// The far pose checks that the stack still settles where coordinates are large and floats coarser,
// and where the cubes are not aligned with the world axes.
INSTANTIATE_TEST_SUITE_P(Career, ShippedSmallBoxStack,
                         ::testing::Values(LevelPose{"AtTheOrigin", Vector3::Zero(), 0.0f},
                                           LevelPose{"FarOutAndTurned", Vector3(-800.0f, -100.0f, 1500.0f), 200.0f}),
                         [](const ::testing::TestParamInfo<LevelPose>& info) { return std::string(info.param.name); });

TEST_F(PushItems, ShrinkingAStackKeepsTheFirstCubesAndDropsTheRest) {
    auto* item = Make<LevelPushSmallBoxes>();
    engine::Transform* stack = item->levelObject()->GetTransform();
    ASSERT_EQ(stack->ChildCount(), 8);
    // These references follow the objects themselves, so the test can tell a kept cube from a new
    // one with the same name, and see the third one destroyed.
    engine::Ref<engine::Transform> first(stack->GetChild(0)), second(stack->GetChild(1)), third(stack->GetChild(2));
    // The size counts cubes and not metres: 1 by 1 by 2 leaves two of the eight.
    item->size = {1.0f, 1.0f, 2.0f};
    item->Refresh();
    ASSERT_EQ(stack->ChildCount(), 2);
    EXPECT_EQ(stack->GetChild(0), first.Get());
    EXPECT_EQ(stack->GetChild(1), second.Get());
    EXPECT_EQ(third.Get(), nullptr);
    EXPECT_EQ(first->GetGameObject()->GetName(), "box 000");
    EXPECT_EQ(second->GetGameObject()->GetName(), "box 001");
    // Kept cubes are placed again for the new shape. The first moves from the low corner of the
    // old stack to the middle in x and y, with z at -0.25.
    EXPECT_TRUE(Near(first->GetLocalPosition(), {0.0f, 0.0f, -0.25f}));
    EXPECT_TRUE(Near(second->GetLocalPosition(), {0.0f, 0.0f, 0.25f}));

    // Counts round half to even: 2.5 makes two cubes, 3.5 four; growing adds cubes after the kept ones.
    item->size = {2.5f, 1.0f, 3.5f};
    item->Refresh();
    // 2 * 1 * 4 = 8 cubes, of which the first two are the old ones and the other six are new.
    EXPECT_EQ(stack->ChildCount(), 8);
    EXPECT_EQ(stack->GetChild(0), first.Get());
    EXPECT_EQ(stack->GetChild(7)->GetGameObject()->GetName(), "box 007");
    EXPECT_EQ(stack->GetChild(7)->GetLocalScale(), Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(PushItems, SmallBoxSurfacesSpanTheWholeStack) {
    auto* item = Make<LevelPushSmallBoxes>();
    item->size = {4.0f, 2.0f, 2.0f};
    // Cube counts times cube sizes give the stack: 4 * 0.5 = 2 wide, 2 * 1 = 2 high and 2 * 0.25 =
    // 0.5 deep.
    item->smallBoxSize = {0.5f, 1.0f, 0.25f};
    EXPECT_EQ(item->GetSurfacesCount(), 6);
    EXPECT_TRUE(Near(item->GetSurfacePoint(1, {0.5f, 0.5f}, Space::Self).position, {0.0f, 1.0f, 0.0f}));
    // The low corner of the +x face has half of each extent: x 1, y -1 and z -0.25.
    EXPECT_TRUE(Near(item->GetSurfacePoint(4, {0.0f, 0.0f}, Space::Self).position, {1.0f, -1.0f, -0.25f}));
}

} // namespace
