// Rigid-body semantics the game's force model was tuned against: drag, spin limit, force modes, kinematic
// carrying, continuous collision, explosions and bit-identical replays.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

using namespace engine;
using vexatest::PhysicsFixture;

namespace {

// The expected values below assume that one f.Step advances the world by this length. If the
// fixture's step changed, the drag, force and ramp figures would no longer match.
constexpr float DT = 1.0f / 60.0f;

// Runs a callback in every fixed step, before the physics step (as game components do).
class FixedHook : public Behaviour {
public:
    // Stays empty until the test assigns it after AddComponent, and calling an empty std::function
    // throws, hence the check in FixedUpdate. Callbacks that capture locals by reference need
    // those locals alive for as long as the world is stepped.
    std::function<void()> onFixed;
    void FixedUpdate() override {
        if (onFixed) {
            onFixed();
        }
    }
};

// With gravity off, the velocity changes only through what a test applies. Several tests rely on
// the start height of 10, such as the explosion centred on (0, 10, 0).
Rigidbody* FloatingBall(PhysicsFixture& f, float radius = 0.5f, float mass = 1.0f) {
    Rigidbody* body = f.CreateBall("Ball", {0, 10, 0}, radius, mass);
    body->SetUseGravity(false);
    return body;
}

} // namespace

TEST(RigidbodyTest, DragDecaysVelocityByTheStepFormula) {
    struct Case {
        float drag;
        int steps;
    };
    for (const Case c : {Case{0.2f, 60}, Case{0.5f, 120}, Case{3.0f, 30}}) {
        PhysicsFixture f;
        Rigidbody* body = FloatingBall(f);
        body->SetDrag(c.drag);
        body->SetAngularDrag(c.drag);
        // Keeps the spin limit far above the 5 rad/s set below, so that drag alone can slow the
        // ball.
        body->SetMaxAngularVelocity(100.0f);
        f.Step(1); // the body joins the world
        body->SetVelocity({10, 0, 0});
        body->SetAngularVelocity({0, 5, 0});
        f.Step(c.steps);
        // Drag divides the velocity by (1 + drag * DT) once per step. For drag 3 over 30 steps
        // that is (1 / 1.05)^30 = 0.231, so 10 m/s ends near 2.31. A continuous decay, exp(-1.5) =
        // 0.223, would give 2.23 and miss the 0.01 tolerance.
        const float factor = std::pow(1.0f / (1.0f + c.drag * DT), static_cast<float>(c.steps));
        EXPECT_NEAR(body->GetVelocity().x, 10.0f * factor, 1e-3f * 10.0f) << "drag " << c.drag;
        EXPECT_NEAR(body->GetAngularVelocity().y, 5.0f * factor, 1e-3f * 5.0f) << "angular drag " << c.drag;
    }
}

TEST(RigidbodyTest, SpinIsClampedToTheMaximumAngularVelocity) {
    for (const float limit : {Rigidbody::DEFAULT_MAX_ANGULAR_VELOCITY, 53.0f}) {
        PhysicsFixture f;
        Rigidbody* body = FloatingBall(f);
        body->SetAngularDrag(0.0f);
        // The default case leaves the setter uncalled, so it checks the limit a new body starts
        // with.
        if (limit != Rigidbody::DEFAULT_MAX_ANGULAR_VELOCITY) {
            body->SetMaxAngularVelocity(limit);
        }
        auto* hook = body->GetGameObject()->AddComponent<FixedHook>();
        // 1000 rad/s^2 adds about 16.7 rad/s per step, so even the limit of 53 is reached within a
        // few of the 30 steps. From then on the torque pushes against the clamp in every step.
        hook->onFixed = [body] { body->AddTorque({0, 0, 1000}, ForceMode::Acceleration); };
        f.Step(30);
        EXPECT_NEAR(body->GetAngularVelocity().Magnitude(), limit, limit * 1e-4f);
    }
}

TEST(RigidbodyTest, EachForceModeChangesVelocityByItsAmount) {
    struct Case {
        ForceMode mode;
        float expectedDeltaV; // for (10, 0, 0) on a 2 kg body over one step
    };
    const Case cases[] = {{ForceMode::Force, 10.0f / 2.0f * DT},
                          {ForceMode::Acceleration, 10.0f * DT},
                          {ForceMode::Impulse, 5.0f},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        PhysicsFixture f;
        Rigidbody* body = FloatingBall(f, 0.5f, 2.0f);
        body->SetAngularDrag(0.0f);
        // The impulse case spins the ball to 50 rad/s, which the clamp must not cut.
        body->SetMaxAngularVelocity(1000.0f);
        f.Step(1);
        auto* hook = body->GetGameObject()->AddComponent<FixedHook>();
        bool once = true;
        hook->onFixed = [&] {
            // std::exchange returns the old flag and clears it, so the push lands in the first of
            // the three steps. The two further steps show that a force is not applied again: one
            // that stayed would triple the result.
            if (std::exchange(once, false)) {
                body->AddForce({10, 0, 0}, c.mode);
                body->AddTorque({0, 10, 0}, c.mode);
            }
        };
        f.Step(3);
        EXPECT_NEAR(body->GetVelocity().x, c.expectedDeltaV, 1e-4f) << static_cast<int>(c.mode);
        // Sphere: I = 0.4 m r^2 = 0.2 kg m^2; mass-independent modes ignore it.
        const bool massless = c.mode == ForceMode::Acceleration || c.mode == ForceMode::VelocityChange;
        // The velocity change times the 2 kg mass gives back the applied impulse, and dividing by
        // the inertia gives the spin. For Impulse that is 5 * 2 / 0.2 = 50 rad/s, for Force 0.0833
        // * 2 / 0.2 = 0.83 rad/s.
        const float expectedSpin = massless ? c.expectedDeltaV : c.expectedDeltaV * 2.0f / 0.2f;
        EXPECT_NEAR(body->GetAngularVelocity().y, expectedSpin, 1e-3f) << static_cast<int>(c.mode);
        EXPECT_EQ(body->GetVelocity().y, 0.0f);
    }
}

TEST(RigidbodyTest, KinematicPlatformCarriesRestingBodiesAndReportsItsVelocity) {
    // A box rides without slipping. A ball rolls back on the accelerating platform, as a real ball does (it
    // takes 2/7 of the acceleration), and its angular drag then brings it up toward the platform's speed. Without
    // the move's velocity at the contact neither would move at all.
    struct Case {
        bool ball;
        int steps;
        float carried; // smallest fraction of the platform's velocity the rider must have at the end
    };
    for (const Case c : {Case{false, 90, 0.995f}, Case{true, 600, 0.5f}}) {
        PhysicsFixture f;
        // The top face lies at y = 0.25, so a rider of half-height 0.5 rests at 0.75 and starts 1
        // cm above that. In 600 steps the platform travels about 19 m along x, less than its
        // half-width of 20, so even a rider left behind would still be over it.
        GameObject* platform = f.CreateBox("Platform", {0, 0, 0}, {40, 0.5f, 40});
        auto* platformBody = platform->AddComponent<Rigidbody>();
        platformBody->SetKinematic(true);
        Rigidbody* rider = c.ball ? f.CreateBall("Ball", {0, 0.76f, 0}, 0.5f, 5.0f)
                                  : f.CreateDynamicBox("Crate", {0, 0.76f, 0}, {1, 1, 1}, 5.0f);
        rider->SetAngularDrag(0.6f);
        f.Step(30); // settle
        const Vector3 speed{2.0f, 0.0f, 1.0f};
        auto* hook = platform->AddComponent<FixedHook>();
        int step = 0;
        // Eased start over one second, as the movers' curves do, then constant speed.
        hook->onFixed = [&] {
            const float ramp = std::min(1.0f, static_cast<float>(++step) * DT);
            // The platform is moved by position alone. At full speed the x step is 2 / 60 = 0.033
            // m, and the velocity checked below has to come from that displacement.
            platformBody->MovePosition(platformBody->GetPosition() + speed * (ramp * DT));
        };
        f.Step(c.steps);
        EXPECT_LT((platformBody->GetVelocity() - speed).Magnitude(), 1e-3f);
        const Vector3 v = rider->GetVelocity();
        // Projects the rider's velocity onto the platform's, as a fraction of it: with speed
        // squared = 5, a rider at (1, 0, 0.5) gives 2.5 / 5 = 0.5. The cross product below bounds
        // the sideways part on the same scale.
        EXPECT_GT(Vector3::Dot(v, speed) / speed.SqrMagnitude(), c.carried) << "ball " << c.ball;
        EXPECT_LT(Vector3::Cross(v, speed).Magnitude() / speed.SqrMagnitude(), 0.01f) << "ball " << c.ball;
        EXPECT_NEAR(rider->GetPosition().y, 0.75f, 0.03f);
    }
}

TEST(RigidbodyTest, MovePositionOnADynamicBodyTeleportsAtTheStep) {
    PhysicsFixture f;
    Rigidbody* body = FloatingBall(f);
    f.Step(1);
    body->SetVelocity({1, 0, 0});
    body->MovePosition({5, 5, 5});
    EXPECT_NEAR(body->GetPosition().x, 0.0f, 1e-6f); // not before the step
    f.Step(1);
    // The body lands on the target and still moves by its velocity in the same step: 5 + 1/60 =
    // 5.017. The teleport therefore neither clears the velocity nor uses up the step.
    EXPECT_NEAR(body->GetPosition().x, 5.0f + DT, 1e-4f);
    EXPECT_NEAR(body->GetTransform()->GetPosition().z, 5.0f, 1e-4f);
}

TEST(RigidbodyTest, FastBallsDoNotPassAThinWall) {
    for (const float radius : {0.05f, 0.1f, 0.5f}) {
        PhysicsFixture f;
        f.CreateBox("Wall", {3, 0, 0}, {0.1f, 10, 10});
        Rigidbody* ball = f.CreateBall("Ball", {0, 0, 0}, radius);
        ball->SetUseGravity(false);
        f.Step(1);
        // At 30 m/s the ball moves 0.5 m per step, while the wall is 0.1 m thick, from x = 2.95 to
        // 3.05. Tested at step ends alone, the small balls could be in front of it in one step and
        // behind it in the next.
        ball->SetVelocity({30, 0, 0});
        for (int i = 0; i < 30; ++i) {
            f.Step(1);
            ASSERT_LT(ball->GetPosition().x, 3.0f) << "radius " << radius << " passed at step " << i;
        }
    }
}

TEST(RigidbodyTest, FastBodiesOfEitherDetectionModeDoNotPassAThinWall) {
    // Discrete bodies are swept only in the steps that move them further than their own half-size.
    struct Case {
        const char* what;
        CollisionDetectionMode mode;
        bool box;
        float speed; // m/s
    };
    const Case cases[] = {
        {"discrete ball", CollisionDetectionMode::Discrete, false, 30},
        {"continuous ball", CollisionDetectionMode::Continuous, false, 30},
        {"discrete box", CollisionDetectionMode::Discrete, true, 40},
        {"discrete ball sped up after a slow start", CollisionDetectionMode::Discrete, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsFixture f;
        f.CreateBox("Wall", {3, 0, 0}, {0.1f, 10, 10});
        Rigidbody* body =
            c.box ? f.CreateDynamicBox("Box", {0, 0, 0}, {0.1f, 0.1f, 0.1f}) : f.CreateBall("Ball", {0, 0, 0}, 0.05f);
        body->SetUseGravity(false);
        body->SetCollisionDetectionMode(c.mode);
        f.Step(1);
        // A negative speed marks the slow start. At 1 m/s the ball moves 0.017 m per step, less
        // than its 0.05 radius; at 35 m/s it moves 0.58 m, so sweeping has to begin on a body
        // already under way.
        if (c.speed < 0) {
            body->SetVelocity({1, 0, 0});
            f.Step(10); // slow: not swept
            body->SetVelocity({35, 0, 0});
        } else {
            body->SetVelocity({c.speed, 0, 0});
        }
        for (int i = 0; i < 30; ++i) {
            f.Step(1);
            ASSERT_LT(body->GetPosition().x, 3.0f) << "passed at step " << i;
        }
    }
}

TEST(RigidbodyTest, ExplosionPushFallsOffLinearlyAndStopsAtTheRadius) {
    struct Case {
        Vector3 position;
        float upwards;
        Vector3 expected; // velocity change for power 10, radius 10, centre (0, 10, 0)
    };
    // The push is power * (1 - distance / radius): 5 m away gives 10 * 0.5 = 5. In the last case
    // the upwards value of 1 tilts the direction to (3, 1, 0), but the strength still uses the
    // true distance of 3, which gives 7.
    const Case cases[] = {
        {{5, 10, 0}, 0.0f, {5, 0, 0}},
        {{0, 10, 10.5f}, 0.0f, {0, 0, 0}}, // beyond the radius
        {{3, 10, 0}, 1.0f, Vector3(3, 1, 0).Normalized() * 7.0f},
    };
    for (const Case& c : cases) {
        PhysicsFixture f;
        Rigidbody* body = FloatingBall(f);
        body->SetPosition(c.position);
        f.Step(1);
        body->AddExplosionForce(10.0f, {0, 10, 0}, 10.0f, c.upwards, ForceMode::VelocityChange);
        // Read without another step, so a VelocityChange explosion must show in the velocity at
        // once.
        EXPECT_TRUE(body->GetVelocity() == c.expected) << body->GetVelocity().x << " " << body->GetVelocity().y;
    }
}

TEST(RigidbodyTest, InvalidInputIsRejected) {
    PhysicsFixture f;
    Rigidbody* body = FloatingBall(f);
    // No step has run yet, so the throw must come from the call itself rather than from the next
    // physics step.
    EXPECT_THROW(body->SetMass(0.0f), std::logic_error);
    EXPECT_THROW(body->SetDrag(-1.0f), std::logic_error);
    EXPECT_THROW(body->AddForce({NAN, 0, 0}), std::logic_error);
    EXPECT_THROW(body->SetVelocity({0, INFINITY, 0}), std::logic_error);
}

namespace {

// A small scene with contacts, friction, spin and a kinematic mover; returns the final state's raw bits.
std::vector<float> RunReplayScene() {
    PhysicsFixture f;
    f.CreateBox("Floor", {0, -0.5f, 0}, {40, 1, 40}, Quaternion::Euler(3, 0, 2));
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 6; ++i) {
        bodies.push_back(
            f.CreateBall("Ball" + std::to_string(i), {i * 1.1f - 3.0f, 1.0f + i * 0.7f, 0.3f * i}, 0.5f, 5.0f));
        bodies.back()->SetDrag(0.2f);
        bodies.back()->SetAngularDrag(0.6f);
    }
    bodies.push_back(f.CreateDynamicBox("Box", {0, 4, 0}, {1, 1, 1}, 3.0f));
    GameObject* mover = f.CreateBox("Mover", {0, 0.5f, 4}, {3, 0.4f, 3});
    auto* moverBody = mover->AddComponent<Rigidbody>();
    moverBody->SetKinematic(true);
    auto* hook = mover->AddComponent<FixedHook>();
    int step = 0;
    // The mover's target depends on the step counter, not on a clock, and the counter restarts
    // with every call. Input from real time would make two runs differ.
    hook->onFixed = [&] {
        ++step;
        moverBody->MovePosition({std::sin(step * 0.05f) * 3.0f, 0.5f, 4});
        bodies[0]->AddForce({30, 0, 10}, ForceMode::Force);
        bodies[1]->AddTorque({0, 0, 5}, ForceMode::Force);
    };
    f.Step(240);
    std::vector<float> state;
    for (Rigidbody* b : bodies) {
        // Stores 13 floats per body: position, velocity, spin and rotation. The mover is left out,
        // as its path is set by the counter.
        for (Vector3 v : {b->GetPosition(), b->GetVelocity(), b->GetAngularVelocity()}) {
            state.insert(state.end(), {v.x, v.y, v.z});
        }
        const Quaternion q = b->GetRotation();
        state.insert(state.end(), {q.x, q.y, q.z, q.w});
    }
    return state;
}

} // namespace

TEST(RigidbodyTest, TwoRunsOfTheSameSceneEndBitIdentical) {
    const std::vector<float> first = RunReplayScene();
    const std::vector<float> second = RunReplayScene();
    ASSERT_EQ(first.size(), second.size());
    // memcmp compares bits, so even 0.0 against -0.0 counts as a difference. The size check above
    // must stop the test first, or the comparison could read past the shorter vector.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

TEST(RigidbodyTest, FrozenAxesNeitherMoveNorTurn) {
    PhysicsFixture f;
    Rigidbody* body = FloatingBall(f);
    body->SetMaxAngularVelocity(100.0f);
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX);
    f.Step(1);
    // Both pushes include a frozen axis, y for the force and x for the torque. Those parts must
    // vanish while the others pass unchanged.
    body->AddForce({3, 4, 5}, ForceMode::VelocityChange);
    body->AddTorque({6, 7, 8}, ForceMode::VelocityChange);
    f.Step(10);
    EXPECT_TRUE(body->GetVelocity() == Vector3(3, 0, 5));
    EXPECT_NEAR(body->GetPosition().y, 10.0f, 1e-5f);
    EXPECT_NEAR(body->GetAngularVelocity().x, 0.0f, 1e-5f);
    // The spin starts at 7, and the bound of 6 leaves room for the angular drag, which this test
    // does not switch off.
    EXPECT_GT(body->GetAngularVelocity().y, 6.0f);
}

namespace {

// The body's collider list must not keep the destroyed collider until the next step: the address-sanitizer build
// sees the freed collider touched when the body leaves.
TEST(RigidbodyTest, ABodyGoingAfterOneOfItsChildCollidersBeforeTheNextStepLeavesCleanly) {
    vexatest::PhysicsFixture f;
    engine::Rigidbody* body = f.CreateDynamicBox("Body", {0, 5, 0}, {1, 1, 1});
    engine::GameObject* child = engine::GameObject::Create("Child", body->GetTransform());
    child->AddComponent<engine::BoxCollider>();
    f.Step(); // the body's compound holds both colliders
    // The order matters: the child goes first and no step runs before the body follows, so the
    // body leaves while its list was last built with both colliders.
    engine::Object::DestroyImmediate(child);
    engine::Object::DestroyImmediate(body->GetGameObject()); // before a step rebuilds the body's collider list
    f.Step();
    // Falls from the place the destroyed body held, so a leftover shape there or a world that no
    // longer steps would keep it from dropping.
    engine::Rigidbody* other = f.CreateBall("Other", {0, 5, 0}, 0.5f);
    f.Step(10);
    EXPECT_LT(other->GetTransform()->GetPosition().y, 5.0f) << "the world carries on";
}

} // namespace
