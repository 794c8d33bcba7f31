// Colliders in small scenes: triangle-mesh seams, the layer matrix, queries, callbacks and materials.

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using vexatest::PhysicsFixture;

namespace {

// Writes every collision and trigger callback its object receives as "kind:other".
class Recorder : public Behaviour {
public:
    std::vector<std::string> log;
    std::vector<Collision> collisions;
    void OnCollisionEnter(const Collision& c) override { Add("enter", c); }
    void OnCollisionStay(const Collision& c) override { Add("stay", c); }
    void OnCollisionExit(const Collision& c) override { Add("exit", c); }
    void OnTriggerEnter(Collider& other) override {
        log.push_back("trigger-enter:" + other.GetGameObject()->GetName());
    }
    void OnTriggerExit(Collider& other) override { log.push_back("trigger-exit:" + other.GetGameObject()->GetName()); }

    /// The log with runs of equal entries collapsed: enter, stay, stay, exit -> enter, stay, exit.
    std::vector<std::string> Runs() const {
        std::vector<std::string> runs;
        for (const std::string& entry : log) {
            if (runs.empty() || runs.back() != entry) {
                runs.push_back(entry);
            }
        }
        return runs;
    }

private:
    void Add(const char* kind, const Collision& c) {
        log.push_back(std::string(kind) + ":" + (c.gameObject ? c.gameObject->GetName() : "(gone)"));
        collisions.push_back(c);
    }
};

using Strings = std::vector<std::string>;

} // namespace

TEST(ColliderTest, BallRollingDownASmoothMeshSlopeKeepsContactAcrossSeams) {
    // A 12-degree slope of 0.5 m cells (many seams, crossed at angles), the ball rolling fast, with extra spin.
    const float slope = std::tan(12.0f * Mathf::DEG2RAD);
    for (const Vector3 spin : {Vector3(0, 0, 0), Vector3(0, 0, 20), Vector3(20, 10, 0)}) {
        PhysicsFixture f;
        const auto grid = vexatest::MakeGrid(-10, 10, -40, 40, 40, 160, [slope](float, float z) { return -z * slope; });
        f.CreateMesh("Slope", grid.vertices, grid.indices);
        Rigidbody* ball = f.CreateBall("Ball", {0, 0.5f / std::cos(12.0f * Mathf::DEG2RAD) + 35 * slope, -35}, 0.5f, 5);
        ball->SetMaxAngularVelocity(53.0f);
        ball->SetDrag(0.2f);
        ball->SetAngularDrag(0.6f);
        f.Step(1);
        const Vector3 velocity{1.5f, -15 * slope, 15};
        const Vector3 rolling = Vector3::Cross(Vector3(0, 1, slope).Normalized(), velocity) / 0.5f;
        ball->SetVelocity(velocity);
        ball->SetAngularVelocity(rolling + spin);
        float highest = -1.0f;
        const Vector3 normal = Vector3(0, 1, slope).Normalized();
        for (int i = 0; i < 240 && ball->GetPosition().z < 38.0f && std::abs(ball->GetPosition().x) < 9.0f; ++i) {
            f.Step(1);
            // Height of the ball's underside above the slope plane.
            highest = std::max(highest, Vector3::Dot(ball->GetPosition(), normal) - 0.5f);
        }
        EXPECT_GT(ball->GetPosition().z, 0.0f); // 70 rows of seams behind it
        EXPECT_LT(highest, 0.01f) << "spin " << spin.x << " " << spin.y << " " << spin.z;
    }
}

TEST(ColliderTest, MeshWallsStillStopTheBall) {
    PhysicsFixture f;
    auto grid = vexatest::MakeGrid(-5, 5, -5, 5, 10, 10, [](float, float) { return 0.0f; });
    // A 2 m wall across x = 3, facing the ball (front faces toward -x).
    const auto base = static_cast<uint32_t>(grid.vertices.size());
    grid.vertices.insert(grid.vertices.end(), {{3, 0, -5}, {3, 2, -5}, {3, 0, 5}, {3, 2, 5}});
    grid.indices.insert(grid.indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    f.CreateMesh("Course", grid.vertices, grid.indices);
    Rigidbody* ball = f.CreateBall("Ball", {0, 0.5f, 0}, 0.5f, 5);
    f.Step(1);
    ball->SetVelocity({20, 0, 0});
    for (int i = 0; i < 60; ++i) {
        f.Step(1);
        ASSERT_LT(ball->GetPosition().x, 2.7f); // the centre stops half a radius short of the wall's face
    }
}

TEST(ColliderTest, LayerMatrixFiltersContactsAndTriggers) {
    struct Case {
        bool ignoreSolid, ignoreTrigger;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        PhysicsFixture f;
        GameObject* floor = f.CreateBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
        floor->SetLayer(9);
        GameObject* trigger = f.CreateBox("Zone", {0, 1.5f, 0}, {2, 1, 2});
        trigger->GetComponent<BoxCollider>()->SetTrigger(true);
        trigger->SetLayer(10);
        Rigidbody* ball = f.CreateBall("Ball", {0, 3, 0}, 0.5f);
        ball->GetGameObject()->SetLayer(8);
        auto* recorder = ball->GetGameObject()->AddComponent<Recorder>();
        Physics::IgnoreLayerCollision(8, 9, c.ignoreSolid);
        Physics::IgnoreLayerCollision(10, 8, c.ignoreTrigger);
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(9, 8), c.ignoreSolid);
        f.Step(90);
        EXPECT_EQ(ball->GetPosition().y < -1.0f, c.ignoreSolid);
        const Strings runs = recorder->Runs();
        const bool sawTrigger = std::find(runs.begin(), runs.end(), "trigger-enter:Zone") != runs.end();
        const bool sawFloor = std::find(runs.begin(), runs.end(), "enter:Floor") != runs.end();
        EXPECT_EQ(sawTrigger, !c.ignoreTrigger);
        EXPECT_EQ(sawFloor, !c.ignoreSolid);
    }
    EXPECT_THROW(Physics::IgnoreLayerCollision(32, 0), std::logic_error);

    // Moving a resting ball to an ignored layer drops it through the floor.
    PhysicsFixture f;
    f.CreateBox("Floor", {0, -0.5f, 0}, {10, 1, 10})->SetLayer(9);
    Rigidbody* ball = f.CreateBall("Ball", {0, 0.5f, 0}, 0.5f);
    Physics::IgnoreLayerCollision(8, 9);
    f.Step(30);
    EXPECT_NEAR(ball->GetPosition().y, 0.5f, 0.02f);
    ball->GetGameObject()->SetLayer(8);
    f.Step(30);
    EXPECT_LT(ball->GetPosition().y, 0.0f);
}

TEST(ColliderTest, OverlapSphereSkipsTriggersUnlessAsked) {
    PhysicsFixture f;
    GameObject* solid = f.CreateBox("Solid", {1, 0, 0}, {1, 1, 1});
    GameObject* zone = f.CreateBox("Zone", {-1, 0, 0}, {1, 1, 1});
    zone->GetComponent<BoxCollider>()->SetTrigger(true);
    GameObject* far = f.CreateBox("Far", {5, 0, 0}, {1, 1, 1});
    GameObject* other = f.CreateBox("OtherLayer", {0, 1, 0}, {1, 1, 1});
    other->SetLayer(3);
    Rigidbody* ball = f.CreateBall("Ball", {0, -1.2f, 0}, 0.5f);
    ball->SetUseGravity(false);
    const auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) {
            out.push_back(c->GetGameObject()->GetName());
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f)), (Strings{"Ball", "OtherLayer", "Solid"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f, Physics::ALL_LAYERS, QueryTriggerInteraction::Collide)),
              (Strings{"Ball", "OtherLayer", "Solid", "Zone"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f, ~(1u << 3))), (Strings{"Ball", "Solid"}));
    // Just short of the far box (its face is at x = 4.5) and touching it.
    EXPECT_FALSE(Physics::CheckSphere({3.4f, 0, 0}, 1.0f, 1u << 0));
    EXPECT_TRUE(Physics::CheckSphere({3.6f, 0, 0}, 1.0f, 1u << 0));
    (void)solid;
    (void)far;
}

TEST(ColliderTest, RayAndSphereCastsReportTheNearestMatchingHit) {
    PhysicsFixture f;
    f.CreateBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* shelf = f.CreateBox("Shelf", {0, 2, 0}, {2, 0.2f, 2});
    shelf->SetLayer(4);
    GameObject* zone = f.CreateBox("Zone", {0, 4, 0}, {2, 1, 2});
    zone->GetComponent<BoxCollider>()->SetTrigger(true);
    const auto grid = vexatest::MakeGrid(5, 7, -1, 1, 2, 2, [](float, float) { return 1.0f; });
    f.CreateMesh("Ledge", grid.vertices, grid.indices);

    struct Case {
        Vector3 origin;
        uint32_t mask;
        QueryTriggerInteraction triggers;
        const char* expected; // nullptr: no hit
        float distance;
        Vector3 normal;
    };
    const auto all = Physics::ALL_LAYERS;
    const auto ignore = QueryTriggerInteraction::Ignore;
    const Case cases[] = {
        {{0, 10, 0}, all, ignore, "Shelf", 7.9f, {0, 1, 0}},
        {{0, 10, 0}, all, QueryTriggerInteraction::Collide, "Zone", 5.5f, {0, 1, 0}},
        {{0, 10, 0}, ~(1u << 4), ignore, "Floor", 10.0f, {0, 1, 0}},
        {{6, 10, 0.5f}, all, ignore, "Ledge", 9.0f, {0, 1, 0}},
        {{0, 10, 0}, 0u, ignore, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, {0, -1, 0}, hit, 100.0f, c.mask, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr) << (c.expected ? c.expected : "none");
        if (found) {
            EXPECT_EQ(hit.collider->GetGameObject()->GetName(), c.expected);
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.expected;
            EXPECT_TRUE(hit.normal == c.normal) << c.expected;
            EXPECT_TRUE(hit.point == c.origin + Vector3(0, -c.distance, 0)) << c.expected;
        }
    }
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 7.5f)); // too short for the shelf
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, 0, 0}, hit));        // no direction

    const std::vector<RaycastHit> hits = Physics::RaycastAll({0, 10, 0}, {0, -1, 0}, 100.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->GetGameObject()->GetName(), "Shelf");
    EXPECT_EQ(hits[1].collider->GetGameObject()->GetName(), "Floor");

    // Sphere of radius 1 dropped on the shelf's top (y 2.1) from y 10: it touches after 6.9 m.
    ASSERT_TRUE(Physics::SphereCast({0.5f, 10, 0}, 1.0f, {0, -1, 0}, hit, 20.0f));
    EXPECT_EQ(hit.collider->GetGameObject()->GetName(), "Shelf");
    EXPECT_NEAR(hit.distance, 6.9f, 0.02f);
    EXPECT_NEAR(hit.point.y, 2.1f, 0.02f);
    // Beside the shelf the sweep reaches the floor; a sphere starting inside the shelf ignores it.
    ASSERT_TRUE(Physics::SphereCast({3.5f, 10, 0}, 1.0f, {0, -1, 0}, hit, 20.0f));
    EXPECT_EQ(hit.collider->GetGameObject()->GetName(), "Floor");
    EXPECT_NEAR(hit.distance, 9.0f, 0.02f);
    ASSERT_TRUE(Physics::SphereCast({0, 2, 0}, 0.5f, {0, -1, 0}, hit, 20.0f));
    EXPECT_EQ(hit.collider->GetGameObject()->GetName(), "Floor");
}

TEST(ColliderTest, CollisionCallbacksRunEnterStayExitIncludingADisabledCollider) {
    PhysicsFixture f;
    GameObject* floor = f.CreateBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    auto* floorRecorder = floor->AddComponent<Recorder>();
    Rigidbody* ball = f.CreateBall("Ball", {0, 1, 0}, 0.5f, 2.0f);
    auto* recorder = ball->GetGameObject()->AddComponent<Recorder>();
    f.Step(60);
    EXPECT_EQ(recorder->Runs(), (Strings{"enter:Floor", "stay:Floor"}));
    EXPECT_EQ(floorRecorder->Runs(), (Strings{"enter:Ball", "stay:Ball"}));
    const Collision& first = recorder->collisions.front();
    EXPECT_EQ(first.rigidbody, nullptr);
    ASSERT_GT(first.ContactCount(), 0);
    EXPECT_TRUE(first.GetContact(0).normal == Vector3(0, 1, 0)); // toward the receiver
    EXPECT_NEAR(first.GetContact(0).point.y, 0.0f, 0.02f);
    // The ball fell 0.5 m: the floor's velocity minus the ball's is about +3.1 m/s upward.
    EXPECT_NEAR(first.relativeVelocity.y, std::sqrt(2.0f * 9.81f * 0.5f), 0.2f);
    EXPECT_EQ(floorRecorder->collisions.front().rigidbody, ball);
    EXPECT_TRUE(floorRecorder->collisions.front().GetContact(0).normal == Vector3(0, -1, 0));

    floor->GetComponent<BoxCollider>()->SetEnabled(false);
    f.Step(1);
    EXPECT_EQ(recorder->Runs(), (Strings{"enter:Floor", "stay:Floor", "exit:Floor"}));
    EXPECT_EQ(floorRecorder->Runs().back(), "exit:Ball");
    EXPECT_EQ(recorder->collisions.back().collider, floor->GetComponent<BoxCollider>());
    f.Step(10);
    EXPECT_EQ(recorder->Runs().back(), "exit:Floor"); // nothing more once the floor is gone
}

TEST(ColliderTest, DestroyedColliderInContactReportsItsExitWithoutAnObject) {
    PhysicsFixture f;
    GameObject* floor = f.CreateBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* ball = f.CreateBall("Ball", {0, 0.5f, 0}, 0.5f);
    auto* recorder = ball->GetGameObject()->AddComponent<Recorder>();
    f.Step(5);
    Object::DestroyImmediate(floor);
    f.Step(1);
    EXPECT_EQ(recorder->Runs(), (Strings{"enter:Floor", "stay:Floor", "exit:(gone)"}));
    EXPECT_EQ(recorder->collisions.back().collider, nullptr);
}

TEST(ColliderTest, TriggerCallbacksRunEnterAndExitOnBothSides) {
    PhysicsFixture f;
    GameObject* zone = f.CreateBox("Zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->SetTrigger(true);
    auto* zoneRecorder = zone->AddComponent<Recorder>();
    Rigidbody* ball = f.CreateBall("Ball", {-3, 0, 0}, 0.25f);
    ball->SetUseGravity(false);
    auto* recorder = ball->GetGameObject()->AddComponent<Recorder>();
    f.Step(1);
    ball->SetVelocity({6, 0, 0});
    f.Step(60);
    EXPECT_EQ(recorder->Runs(), (Strings{"trigger-enter:Zone", "trigger-exit:Zone"}));
    EXPECT_EQ(zoneRecorder->Runs(), (Strings{"trigger-enter:Ball", "trigger-exit:Ball"}));
    EXPECT_GT(ball->GetPosition().x, 2.0f); // passed through

    // Disabling the ball's collider inside the zone sends the exit.
    ball->SetPosition({0, 0, 0});
    ball->SetVelocity({0, 0, 0});
    f.Step(2);
    EXPECT_EQ(recorder->Runs().back(), "trigger-enter:Zone");
    ball->GetGameObject()->GetComponent<SphereCollider>()->SetEnabled(false);
    f.Step(1);
    EXPECT_EQ(recorder->Runs().back(), "trigger-exit:Zone");
    EXPECT_EQ(zoneRecorder->Runs().back(), "trigger-exit:Ball");
}

TEST(ColliderTest, CombineModesPickTheWinningRule) {
    using M = PhysicsMaterialCombine;
    struct Case {
        M a, b;
        float expected; // combining 0.2 and 0.8
    };
    const Case cases[] = {{M::Average, M::Average, 0.5f},   {M::Minimum, M::Average, 0.2f},
                          {M::Multiply, M::Minimum, 0.16f}, {M::Average, M::Maximum, 0.8f},
                          {M::Maximum, M::Multiply, 0.8f},  {M::Multiply, M::Multiply, 0.16f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(PhysicsMaterial::Combine(0.2f, c.a, 0.8f, c.b), c.expected, 1e-6f);
        EXPECT_NEAR(PhysicsMaterial::Combine(0.8f, c.b, 0.2f, c.a), c.expected, 1e-6f);
    }
}

TEST(ColliderTest, MaterialsSetFrictionAndBounceOfContacts) {
    // Bounce: a ball of bounciness 1 dropped on a floor of 0 bounces only when the maximum wins.
    for (const auto mode :
         {PhysicsMaterialCombine::Maximum, PhysicsMaterialCombine::Average, PhysicsMaterialCombine::Minimum}) {
        PhysicsFixture f;
        f.CreateBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
        Rigidbody* ball = f.CreateBall("Ball", {0, 3, 0}, 0.5f);
        ball->GetGameObject()->GetComponent<SphereCollider>()->SetSharedMaterial(
            PhysicsMaterial::Create("Bouncy", 0.6f, 0.6f, 1.0f, PhysicsMaterialCombine::Average, mode));
        float peak = 0.0f;
        bool landed = false;
        for (int i = 0; i < 120; ++i) {
            f.Step(1);
            landed = landed || (ball->GetPosition().y < 1.0f && ball->GetVelocity().y > -0.5f); // after the impact
            if (landed) {
                peak = std::max(peak, ball->GetPosition().y);
            }
        }
        // Elastic, half and no bounce. Contacts found just before impact cost part of the rebound, so the
        // heights are bands: above 2 m, between 0.6 and 1.2 m (0.5 + 2.5 e^2 for e = 0.5 is 1.12), resting.
        const int m = static_cast<int>(mode);
        if (mode == PhysicsMaterialCombine::Maximum) {
            EXPECT_GT(peak, 2.0f) << m;
        } else if (mode == PhysicsMaterialCombine::Average) {
            EXPECT_GT(peak, 0.6f) << m;
            EXPECT_LT(peak, 1.2f) << m;
        } else {
            EXPECT_LT(peak, 0.52f) << m;
        }
    }
    // Friction: a box sliding at 5 m/s decelerates at mu g with mu the combined friction.
    struct Case {
        PhysicsMaterialCombine mode;
        float mu; // box 0.2 against floor 0.6
    };
    for (const Case c : {Case{PhysicsMaterialCombine::Minimum, 0.2f}, Case{PhysicsMaterialCombine::Maximum, 0.6f}}) {
        PhysicsFixture f;
        f.CreateBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
        Rigidbody* box = f.CreateDynamicBox("Box", {0, 0.5f, 0}, {1, 1, 1});
        box->GetGameObject()->GetComponent<BoxCollider>()->SetSharedMaterial(
            PhysicsMaterial::Create("Slide", 0.2f, 0.2f, 0.0f, c.mode));
        f.Step(10);
        box->SetVelocity({5, 0, 0});
        f.Step(15);
        const float expected = 5.0f - c.mu * 9.81f * 0.25f;
        EXPECT_NEAR(box->GetVelocity().x, expected, 0.1f) << c.mu;
    }
}

TEST(ColliderTest, MaterialRegistryFindsByName) {
    PhysicsMaterial::ClearRegistry();
    PhysicsMaterial::Register(PhysicsMaterial::Create("PhysicsMaterials/Terrain", 0.4f, 0.5f, 0.1f));
    ASSERT_NE(PhysicsMaterial::Find("PhysicsMaterials/Terrain"), nullptr);
    EXPECT_FLOAT_EQ(PhysicsMaterial::Find("PhysicsMaterials/Terrain")->GetStaticFriction(), 0.5f);
    LogCapture capture;
    EXPECT_EQ(PhysicsMaterial::Find("PhysicsMaterials/Ice"), nullptr);
    EXPECT_TRUE(capture.Contains("[PhysicsMaterial] no material named PhysicsMaterials/Ice"));
    EXPECT_THROW(PhysicsMaterial::Create("Bad", -1.0f), std::logic_error);
    PhysicsMaterial::ClearRegistry();

    // A collider's own material is a copy: changing it leaves the shared one alone.
    PhysicsFixture f;
    auto* a = f.CreateBox("A", {0, 0, 0}, {1, 1, 1})->GetComponent<BoxCollider>();
    a->GetMaterial().SetBounciness(0.9f);
    EXPECT_FLOAT_EQ(PhysicsMaterial::Default()->GetBounciness(), 0.0f);
    EXPECT_FLOAT_EQ(a->GetSharedMaterial()->GetBounciness(), 0.9f);
}

TEST(ColliderTest, CollidersOfOneBodyMoveTogetherAndStaticCollidersFollowTheirTransform) {
    PhysicsFixture f;
    f.CreateBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    // A body whose box sits 1 m to the side of its origin, with a child sphere and a child trigger.
    GameObject* cart = f.World().CreateObject("Cart");
    cart->GetTransform()->SetPosition({0, 3, 0});
    auto* box = cart->AddComponent<BoxCollider>();
    box->SetCenter({1, 0, 0});
    auto* body = cart->AddComponent<Rigidbody>();
    GameObject* wheel = f.World().CreateObject("Wheel", cart->GetTransform());
    wheel->GetTransform()->SetLocalPosition({-1, 0, 0});
    wheel->AddComponent<SphereCollider>()->SetRadius(0.5f);
    GameObject* sensor = f.World().CreateObject("Sensor", cart->GetTransform());
    auto* sensorCollider = sensor->AddComponent<SphereCollider>();
    sensorCollider->SetTrigger(true);
    f.Step(120);
    EXPECT_EQ(box->GetAttachedRigidbody(), body);
    EXPECT_EQ(wheel->GetComponent<SphereCollider>()->GetAttachedRigidbody(), body);
    EXPECT_EQ(sensorCollider->GetAttachedRigidbody(), body);
    EXPECT_LT(body->GetVelocity().Magnitude(), 0.05f); // at rest on the box and the wheel
    // The box's bottom (0.5 below the origin) and the wheel's bottom both touch the floor.
    EXPECT_NEAR(box->GetBounds().Min().y, 0.0f, 0.03f);
    EXPECT_NEAR(wheel->GetComponent<SphereCollider>()->GetBounds().Min().y, 0.0f, 0.03f);
    EXPECT_NEAR(box->GetBounds().center.x, 1.0f, 0.05f);
    // The trigger rides along: a query finds it where the cart now is.
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast({0, 0.5f, -5}, {0, 0, 1}, hit, 10.0f, Physics::ALL_LAYERS, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, sensorCollider);
    EXPECT_EQ(hit.rigidbody, body);

    // A static collider moved by its transform is met where it now stands.
    GameObject* post = f.CreateBox("Post", {5, 0.5f, 5}, {1, 1, 1});
    f.Step(1);
    post->GetTransform()->SetPosition({-5, 0.5f, 5});
    f.Step(1);
    EXPECT_TRUE(Physics::CheckSphere({-5, 0.5f, 5}, 0.2f));
    EXPECT_FALSE(Physics::CheckSphere({5, 0.5f, 5}, 0.2f));
}

TEST(ColliderTest, BoxesRestAndSlideOnMeshFacesWithoutCatchingOnSeams) {
    // Boxes of 0.8 m on 0.5 m cells always straddle seams; yaws put the seams under them at odd angles.
    for (const float yaw : {0.0f, 30.0f, 45.0f}) {
        PhysicsFixture f;
        const auto grid = vexatest::MakeGrid(-10, 10, -10, 10, 40, 40, [](float, float) { return 0.0f; });
        f.CreateMesh("Floor", grid.vertices, grid.indices);
        Rigidbody* resting = f.CreateDynamicBox("Resting", {-5, 1.0f, 0}, {0.8f, 0.8f, 0.8f}, 2);
        Rigidbody* sliding = f.CreateDynamicBox("Sliding", {0, 0.4f, -8}, {0.8f, 0.8f, 0.8f}, 2);
        resting->SetRotation(Quaternion::Euler(0, yaw, 0));
        sliding->SetRotation(Quaternion::Euler(0, yaw, 0));
        f.Step(1);
        sliding->SetVelocity({2, 0, 6});
        float highest = 0.0f;
        for (int i = 0; i < 60; ++i) {
            f.Step(1);
            highest = std::max(highest, sliding->GetPosition().y);
        }
        EXPECT_LT(highest, 0.41f) << "yaw " << yaw;                  // no hop at a seam
        EXPECT_GT(sliding->GetPosition().z, -6.5f) << "yaw " << yaw; // friction slows it, no edge stops it
        const Vector3 travelled = sliding->GetPosition() - Vector3(0, 0.4f, -8);
        EXPECT_NEAR(travelled.x / travelled.z, 2.0f / 6.0f, 0.05f) << "yaw " << yaw; // kept its heading
        f.Step(240);
        EXPECT_NEAR(resting->GetPosition().y, 0.4f, 0.01f) << "yaw " << yaw;
        EXPECT_GT(Vector3::Dot(resting->GetRotation() * Vector3::Up(), Vector3::Up()), 0.999f) << "yaw " << yaw;
        EXPECT_TRUE(resting->IsSleeping()) << "yaw " << yaw;
    }
}

TEST(ColliderTest, BoxesStopAtMeshWallsAndTipOverMeshEdges) {
    PhysicsFixture f;
    auto grid = vexatest::MakeGrid(-5, 5, -5, 5, 20, 20, [](float, float) { return 0.0f; });
    // A 2 m wall across x = 3 facing -x, and the floor ends at z = 5.
    const auto base = static_cast<uint32_t>(grid.vertices.size());
    grid.vertices.insert(grid.vertices.end(), {{3, 0, -5}, {3, 2, -5}, {3, 0, 5}, {3, 2, 5}});
    grid.indices.insert(grid.indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    f.CreateMesh("Course", grid.vertices, grid.indices);
    Rigidbody* towardWall = f.CreateDynamicBox("TowardWall", {0, 0.4f, -2}, {0.8f, 0.8f, 0.8f}, 2);
    Rigidbody* overEdge = f.CreateDynamicBox("OverEdge", {-2, 0.4f, 3}, {0.8f, 0.8f, 0.8f}, 2);
    f.Step(1);
    towardWall->SetVelocity({12, 0, 0});
    overEdge->SetVelocity({0, 0, 5});
    for (int i = 0; i < 90; ++i) {
        f.Step(1);
        ASSERT_LT(towardWall->GetPosition().x, 3.0f - 0.4f + 0.05f) << "step " << i; // a few cm at impact
    }
    EXPECT_LT(overEdge->GetPosition().y, -1.0f); // slid off the end of the floor and fell
}
