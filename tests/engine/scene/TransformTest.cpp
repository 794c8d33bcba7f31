// Transform: world and local pose through a rotated, scaled parent; re-parenting with and without keeping the
// world pose; point and direction mappings; the change counter.

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using engine::Quaternion;
using engine::Space;
using engine::Transform;
using engine::Vector3;

namespace {

// Rotations in float are not exact, so each axis is compared within 1e-4 rather than for equality.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public testing::Test {
protected:
    TransformTest() {
        parent = world.CreateObject("Parent")->GetTransform();
        // The child is attached before the parent moves, so the tests also rely on later parent
        // changes reaching it.
        child = world.CreateObject("Child", parent)->GetTransform();
        parent->SetPosition(Vector3(10, 0, 0));
        parent->SetRotation(Quaternion::Euler(0, 90, 0)); // +z turns to +x (left-handed, y up)
        parent->SetLocalScale(Vector3(2, 2, 2));
    }
    vexatest::HeadlessWorld world;
    Transform* parent;
    Transform* child;
};

TEST_F(TransformTest, WorldPoseComposesThroughTheParent) {
    child->SetLocalPosition(Vector3(0, 0, 1));
    ExpectNear(child->GetPosition(), Vector3(12, 0, 0)); // 1 forward, scaled by 2, turned to +x
    ExpectNear(child->Forward(), Vector3(1, 0, 0));
    ExpectNear(child->GetLossyScale(), Vector3(2, 2, 2));

    child->SetPosition(Vector3(10, 4, 0));
    // The world offset (0, 4, 0) from the parent lies on the turning axis, so only the scale
    // matters: 4 / 2 = 2.
    ExpectNear(child->GetLocalPosition(), Vector3(0, 2, 0));
    child->SetRotation(Quaternion::Identity());
    // The parent is turned by 90 about y, so standing unturned in the world takes -90 locally.
    EXPECT_TRUE(child->GetLocalRotation() == Quaternion::Euler(0, -90, 0));
    ExpectNear(child->GetEulerAngles(), Vector3(0, 0, 0));

    const Vector3 p(1, 2, 3);
    ExpectNear(child->InverseTransformPoint(child->TransformPoint(p)), p);
    ExpectNear(parent->TransformDirection(Vector3::Forward()), Vector3(1, 0, 0)); // no scale
    ExpectNear(parent->TransformVector(Vector3::Forward()), Vector3(2, 0, 0));    // with scale
    // Turned back, +x becomes +z, and the length 2 divided by the scale 2 gives 1.
    ExpectNear(parent->InverseTransformVector(Vector3(2, 0, 0)), Vector3::Forward());
    ExpectNear(parent->LocalToWorldMatrix().MultiplyPoint3x4(Vector3(0, 0, 1)),
               parent->TransformPoint(Vector3(0, 0, 1)));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOnlyWhenAsked) {
    child->SetLocalPosition(Vector3(0, 0, 1));
    child->SetParent(nullptr); // keeps the world pose
    ExpectNear(child->GetPosition(), Vector3(12, 0, 0));
    // With no parent left to supply the factor 2, the local scale has to take it over.
    ExpectNear(child->GetLocalScale(), Vector3(2, 2, 2));
    ExpectNear(child->Forward(), Vector3(1, 0, 0));

    child->SetParent(parent, true);
    ExpectNear(child->GetLocalPosition(), Vector3(0, 0, 1));
    ExpectNear(child->GetLocalScale(), Vector3(1, 1, 1));

    child->SetParent(nullptr, false); // keeps the local values
    // The local (0, 0, 1) is now read without the parent's offset, turn and scale, so it is the
    // world position.
    ExpectNear(child->GetPosition(), Vector3(0, 0, 1));
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(TransformTest, LookAtRotateAndTranslate) {
    Transform* t = world.CreateObject("Free")->GetTransform();
    t->LookAt(Vector3(0, 0, -5));
    ExpectNear(t->Forward(), Vector3(0, 0, -1));
    t->SetRotation(Quaternion::Identity());
    t->Rotate(Vector3(0, 90, 0));
    ExpectNear(t->Forward(), Vector3(1, 0, 0));
    t->Translate(Vector3(0, 0, 2)); // along its own forward
    ExpectNear(t->GetPosition(), Vector3(2, 0, 0));
    t->Translate(Vector3(0, 0, 2), Space::World);
    ExpectNear(t->GetPosition(), Vector3(2, 0, 2));
    // About y by 90, +z goes to +x and +x to -z, so (2, 0, 2) becomes (2, 0, -2).
    t->RotateAround(Vector3::Zero(), Vector3::Up(), 90);
    ExpectNear(t->GetPosition(), Vector3(2, 0, -2));
    // A NaN would spread through every pose computed from it, so the setter throws.
    EXPECT_THROW(t->SetPosition(Vector3(NAN, 0, 0)), std::logic_error);
}

TEST_F(TransformTest, ChangeVersionGrowsWhenTheTransformOrAnAncestorMoves) {
    // The checks compare the counter by order, never by exact step, so one move may raise it by
    // more than one.
    const uint64_t start = child->ChangeVersion();
    EXPECT_EQ(child->ChangeVersion(), start); // reading changes nothing
    parent->SetPosition(Vector3(0, 1, 0));
    const uint64_t afterParent = child->ChangeVersion();
    EXPECT_GT(afterParent, start);
    Transform* other = world.CreateObject("Other")->GetTransform();
    other->SetPosition(Vector3(5, 5, 5)); // unrelated
    EXPECT_EQ(child->ChangeVersion(), afterParent);
    child->SetParent(other);
    // The default SetParent keeps the world pose, yet the change of parent alone must count.
    EXPECT_GT(child->ChangeVersion(), afterParent);
}

} // namespace
