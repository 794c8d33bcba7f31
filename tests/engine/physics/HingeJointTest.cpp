// Hinges: limits, motor speed, the angle's sign, and joints added and destroyed while the world runs.

#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using vexatest::PhysicsFixture;

namespace {

// A 2 m plank hanging from the world at its near end, turning about world x.
struct Plank {
    Rigidbody* body;
    HingeJoint* hinge;
};

Plank MakePlank(PhysicsFixture& f) {
    Rigidbody* body = f.CreateDynamicBox("Plank", {0, 5, 1}, {0.4f, 0.2f, 2.0f}, 2.0f);
    body->SetMaxAngularVelocity(50.0f);
    auto* hinge = body->GetGameObject()->AddComponent<HingeJoint>();
    hinge->SetAnchor({0, 0, -1});
    hinge->SetAxis({1, 0, 0});
    return {body, hinge};
}

} // namespace

TEST(HingeJointTest, LimitsHoldTheSwing) {
    struct Case {
        float min, max;
    };
    for (const Case c : {Case{-30, 30}, Case{0, 45}, Case{-10, 80}}) {
        PhysicsFixture f;
        Plank p = MakePlank(f);
        p.hinge->SetLimits({c.min, c.max});
        p.hinge->SetUseLimits(true);
        float lowest = 1e9f, highest = -1e9f;
        for (int i = 0; i < 180; ++i) {
            f.Step(1);
            lowest = std::min(lowest, p.hinge->Angle());
            highest = std::max(highest, p.hinge->Angle());
        }
        // Gravity swings the free end down: positive angles about +x (AngleAxis turns +z toward -y).
        EXPECT_NEAR(highest, c.max, 2.0f) << c.min << ".." << c.max;
        EXPECT_GT(lowest, c.min - 2.0f) << c.min << ".." << c.max;
        // The anchor stays put.
        EXPECT_LT(Vector3::Distance(p.body->GetTransform()->TransformPoint({0, 0, -1}), {0, 5, 0}), 0.01f);
    }
}

TEST(HingeJointTest, AngleFollowsTheAxisRotationSense) {
    PhysicsFixture f;
    Plank p = MakePlank(f);
    p.body->SetUseGravity(false);
    f.Step(1);
    EXPECT_NEAR(p.hinge->Angle(), 0.0f, 0.01f);
    // Spin of 1 rad/s about the hinge: the centre, 1 m from the pivot along +z, moves along (1,0,0) x (0,0,1).
    p.body->SetAngularVelocity({1.0f, 0, 0});
    p.body->SetVelocity(Vector3::Cross({1, 0, 0}, {0, 0, 1}));
    f.Step(30);
    const float angle = p.hinge->Angle();
    EXPECT_NEAR(angle, 0.5f * Mathf::RAD2DEG, 1.0f);
    EXPECT_TRUE(p.body->GetRotation() == Quaternion::AngleAxis(angle, Vector3::Right()));
    EXPECT_NEAR(p.hinge->Velocity(), Mathf::RAD2DEG, 1.0f);
}

TEST(HingeJointTest, MotorReachesItsTargetSpeedWithinItsForce) {
    struct Case {
        float target; // degrees per second
        float force;  // newton-metres
        bool reaches; // a weak motor cannot lift the plank
    };
    for (const Case c : {Case{90, 200, true}, Case{-120, 200, true}, Case{90, 0.5f, false}}) {
        PhysicsFixture f;
        Plank p = MakePlank(f);
        p.body->SetUseGravity(c.reaches); // a strong motor also against gravity
        p.hinge->SetMotor({c.target, c.force, false});
        p.hinge->SetUseMotor(true);
        f.Step(20);
        if (c.reaches) {
            EXPECT_NEAR(p.hinge->Velocity(), c.target, std::abs(c.target) * 0.1f) << c.target;
        } else {
            EXPECT_LT(std::abs(p.hinge->Velocity()), std::abs(c.target) * 0.5f) << c.target;
        }
    }
}

TEST(HingeJointTest, JointsAreAddedAndDestroyedAtRunTime) {
    PhysicsFixture f;
    Rigidbody* body = f.CreateDynamicBox("Plank", {0, 5, 1}, {0.4f, 0.2f, 2.0f}, 2.0f);
    f.Step(5); // falls freely
    EXPECT_LT(body->GetPosition().y, 5.0f);
    body->SetPosition({0, 5, 1});
    body->SetVelocity({});
    auto* hinge = body->GetGameObject()->AddComponent<HingeJoint>();
    hinge->SetAnchor({0, 0, -1});
    f.Step(60);
    EXPECT_LT(Vector3::Distance(body->GetTransform()->TransformPoint({0, 0, -1}), {0, 5, 0}), 0.01f);
    Object::DestroyImmediate(hinge);
    f.Step(30);
    EXPECT_LT(body->GetTransform()->TransformPoint({0, 0, -1}).y, 4.0f);
}

TEST(HingeJointTest, AngleKeepsItsZeroWhenTheBodyIsSwitchedToKinematicAndBack) {
    PhysicsFixture f;
    Plank p = MakePlank(f);
    f.Step(20);
    const float before = p.hinge->Angle();
    ASSERT_GT(before, 10.0f);
    p.body->SetKinematic(true);
    EXPECT_NEAR(p.hinge->Angle(), before, 0.5f);
    p.body->SetKinematic(false);
    f.Step(1);
    EXPECT_GT(p.hinge->Angle(), before);
}
