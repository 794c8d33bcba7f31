/*
 * Checks the scene helpers: tags, layers and components across a hierarchy, transform and vector
 * helpers, ray and camera geometry, and the removal of components and children. Objects are built
 * in a headless world, and deferred removal takes effect only after that world is stepped.
 * Component removal also depends on requirements declared through RequireComponent, which are
 * shared static state, so the fixture for those tests clears them before and after each one.
 */
#include "core/utils/CameraUtils.h"
#include "core/utils/Extensions.h"
#include "core/utils/GeometryUtils.h"
#include "core/utils/RequireComponent.h"
#include "core/utils/TransformUtils.h"
#include "core/utils/Utils.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace DromelX {
namespace {

using engine::Vector3;

// Empty behaviours that matter only by type. SpecialBody derives from Body to test matching
// through a base class, and the fixture below makes Loop1 and Loop2 require each other.
struct Body : engine::Behaviour {};
struct SpecialBody : Body {};
struct NeedsBody : engine::Behaviour {};
struct Keeper : engine::Behaviour {};
struct Loop1 : engine::Behaviour {};
struct Loop2 : engine::Behaviour {};

// Root > Child > Grandchild, plus a second child.
struct Tree {
    explicit Tree(vexatest::HeadlessWorld& world) {
        root = world.CreateObject("Root");
        child = world.CreateObject("Child", root->GetTransform());
        grandchild = world.CreateObject("Grandchild", child->GetTransform());
        sibling = world.CreateObject("Sibling", root->GetTransform());
    }
    // Plain pointers to objects that the world created; they must not be used after the world is
    // gone or the object has been destroyed.
    engine::GameObject* root;
    engine::GameObject* child;
    engine::GameObject* grandchild;
    engine::GameObject* sibling;
};

TEST(HierarchyUtilsTest, TagsLayersAndComponentsReachEveryDescendant) {
    vexatest::HeadlessWorld world;
    Tree tree(world);
    // The tag is set on the given object and everything below it. Its parent and its sibling stay
    // untagged.
    Utils::SetTagWithChildren(tree.child->GetTransform(), "Slippery");
    EXPECT_EQ(tree.child->GetTag(), "Slippery");
    EXPECT_EQ(tree.grandchild->GetTag(), "Slippery");
    EXPECT_EQ(tree.root->GetTag(), engine::GameObject::UNTAGGED);
    EXPECT_EQ(tree.sibling->GetTag(), engine::GameObject::UNTAGGED);

    GameObjectExtensions::ChangeLayerInChildren_(*tree.root, 9);
    for (auto* o : {tree.root, tree.child, tree.grandchild, tree.sibling}) {
        EXPECT_EQ(o->GetLayer(), 9) << o->GetName();
    }
    // The mask has one bit for each layer, so layer 9 is matched by 1 << 9, or 512, and not by
    // 256.
    EXPECT_TRUE(GameObjectExtensions::IsInLayerMask_(*tree.root, 1 << 9));
    EXPECT_FALSE(GameObjectExtensions::IsInLayerMask_(*tree.root, 1 << 8));

    Body* own = GameObjectExtensions::GetOrAddComponent_<Body>(*tree.root);
    EXPECT_EQ(GameObjectExtensions::GetOrAddComponent_<Body>(*tree.root), own) << "a second call adds nothing";
    Body* below = ComponentExtensions::GetOrAddComponent_<Body>(*tree.grandchild->GetTransform());
    // Switched off before it gets its component, so the tree holds three bodies: one on the root
    // itself, one deep below and one on an inactive object.
    tree.sibling->SetActive(false);
    tree.sibling->AddComponent<Body>();
    // With false and true both the root's own body and the inactive sibling's are left out; with
    // true and false all three are returned.
    EXPECT_EQ(GameObjectExtensions::GetComponentsInChildren_<Body>(*tree.root, false, true), std::vector<Body*>{below});
    EXPECT_EQ(GameObjectExtensions::GetComponentsInChildren_<Body>(*tree.root, true, false).size(), 3u);
}

TEST(TransformExtensionsTest, UnscaledMappingIgnoresScaleAndSettersKeepTheOtherCoordinates) {
    vexatest::HeadlessWorld world;
    Tree tree(world);
    engine::Transform& parent = *tree.root->GetTransform();
    parent.SetPosition({1, 2, 3});
    parent.SetRotation(engine::Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    engine::Transform& t = *tree.child->GetTransform();
    t.SetLocalPosition({0, 0, 1});

    // Under a 90-degree yaw +z maps to +x; the parent's scale of 2 must not stretch the offset.
    const Vector3 world1 = TransformExtensions::TransformPointUnscaled_(t, {0, 0, 1});
    // The child's own position is still scaled by the parent: 1 + 2 * 1 puts it at x = 3. Only the
    // mapped offset ignores the scale and adds 1, giving 4.
    EXPECT_TRUE(world1 == Vector3(1 + 2 + 1, 2, 3)) << world1.x << " " << world1.y << " " << world1.z;
    EXPECT_TRUE(TransformExtensions::InverseTransformPointUnscaled_(t, world1) == Vector3(0, 0, 1));

    TransformExtensions::SetPositionY_(t, 7.0f);
    EXPECT_TRUE(t.GetPosition() == Vector3(3, 7, 3));
    TransformExtensions::SetLocalEulerAnglesY_(t, 30.0f);
    // Set after y on purpose: changing x must keep the 30 degrees that are already there.
    TransformExtensions::SetLocalEulerAnglesX_(t, 10.0f);
    EXPECT_NEAR(t.GetLocalEulerAngles().x, 10.0f, 1e-3f);
    EXPECT_NEAR(t.GetLocalEulerAngles().y, 30.0f, 1e-3f);
    TransformExtensions::SetLocalScaleZ_(t, 4.0f);
    EXPECT_TRUE(t.GetLocalScale() == Vector3(1, 1, 4));
    TransformExtensions::Reset_(t);
    EXPECT_TRUE(t.GetLocalPosition() == Vector3::Zero());
    EXPECT_TRUE(t.GetLocalScale() == Vector3::One());
    EXPECT_TRUE(t.GetLocalRotation() == engine::Quaternion::Identity());

    // Half to even, not away from zero: 0.125 and 0.375 are exact in binary.
    const Vector3 rounded = Vector3Extensions::Round_({0.125f, 0.375f, -0.125f}, 2);
    // In hundredths, 12.5 goes to 12, 37.5 to 38 and -12.5 to -12. Rounding away from zero would
    // give 13, 38 and -13.
    EXPECT_FLOAT_EQ(rounded.x, 0.12f);
    EXPECT_FLOAT_EQ(rounded.y, 0.38f);
    EXPECT_FLOAT_EQ(rounded.z, -0.12f);
}

TEST(GeometryUtilsTest, RaySphereAndLineDistance) {
    const engine::Ray alongZ({0, 0, -5}, {0, 0, 1});
    float t = -1.0f;
    Vector3 q;
    // The ray starts at z = -5 and enters the unit sphere at z = -1, so the distance is 4.
    // Asserted, because t and q are read next and count only after a hit.
    ASSERT_TRUE(GeometryUtils::IntersectRaySphere(alongZ, Vector3::Zero(), 1.0f, t, q));
    EXPECT_FLOAT_EQ(t, 4.0f);
    EXPECT_TRUE(q == Vector3(0, 0, -1));

    const engine::Ray inside({0.5f, 0, 0}, {0, 1, 0});
    ASSERT_TRUE(GeometryUtils::IntersectRaySphere(inside, Vector3::Zero(), 1.0f, t, q));
    // A start inside the sphere is a hit at distance 0, at the origin of the ray, not at the point
    // where the ray leaves the sphere.
    EXPECT_EQ(t, 0.0f);
    EXPECT_TRUE(q == inside.origin);

    const engine::Ray away({0, 0, -5}, {0, 0, -1});
    // The sphere lies behind the start, so the full line would cross it but the ray does not. The
    // next ray passes 3 above a sphere of radius 1.
    EXPECT_FALSE(GeometryUtils::IntersectRaySphere(away, Vector3::Zero(), 1.0f, t, q));
    const engine::Ray miss({0, 3, -5}, {0, 0, 1});
    EXPECT_FALSE(GeometryUtils::IntersectRaySphere(miss, Vector3::Zero(), 1.0f, t, q));

    EXPECT_FLOAT_EQ(GeometryUtils::GetDistanceToRay({0, 3, 10}, alongZ), 3.0f);
    EXPECT_FLOAT_EQ(GeometryUtils::GetDistanceToRay({0, 0, -20}, alongZ), 0.0f) << "the line extends behind";
}

TEST(CameraUtilsTest, HorizontalFieldOfViewAndTheRectPlanePoint) {
    vexatest::HeadlessWorld world;
    engine::Camera* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60.0f);
    camera->SetAspect(16.0f / 9.0f);
    // The camera's 60 degrees are vertical. Half of that gives tan 30 = 0.577, times 16/9 is
    // 1.026, and twice its arc tangent is about 91.49 degrees. The flag chooses between radians
    // and degrees.
    const float expected = 2.0f * std::atan(std::tan(30.0f * engine::Mathf::DEG2RAD) * 16.0f / 9.0f);
    EXPECT_NEAR(CameraUtils::GetHorizontalFieldOfView(*camera, false), expected, 1e-5f);
    EXPECT_NEAR(CameraUtils::GetHorizontalFieldOfView(*camera, true), 91.4928f, 1e-3f);

    // A camera at the origin looking along +z: the plane sits at the given distance in front of it.
    engine::GameObject* rect = world.CreateObject("Rect");
    rect->GetTransform()->SetPosition({2, 1, 20});
    // The point is moved along the line from the camera until its depth is 10 instead of 20, so x
    // and y are halved with it.
    const Vector3 p = GeometryUtils::WorldPositionForRectTransform(*rect->GetTransform(), *camera, 10.0f);
    EXPECT_TRUE(p == Vector3(1, 0.5f, 10)) << p.x << " " << p.y << " " << p.z;
}

class DestroyAllComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Declarations are static. Clearing them first keeps those made elsewhere from changing
        // which components may go.
        RequireComponent::Clear();
        // The first type requires the second: NeedsBody cannot stay on an object without a Body.
        RequireComponent::Declare<NeedsBody, Body>();
        RequireComponent::Declare<Loop1, Loop2>();
        RequireComponent::Declare<Loop2, Loop1>();
    }
    void TearDown() override { RequireComponent::Clear(); }
    vexatest::HeadlessWorld world;
};

TEST_F(DestroyAllComponentsTest, RequirementsDecideOrderAndWhatCanGo) {
    engine::GameObject* o = world.CreateObject("Thing");
    SpecialBody* body = o->AddComponent<SpecialBody>();
    NeedsBody* needs = o->AddComponent<NeedsBody>();
    EXPECT_TRUE(Utils::Requires(typeid(NeedsBody), *body)) << "a derived component meets the requirement";
    EXPECT_FALSE(Utils::Requires(typeid(Body), *needs));
    // The body is needed by another component on the same object and has to wait; nothing requires
    // NeedsBody, so it can go at once.
    EXPECT_FALSE(Utils::CanDestroy(*o, *body));
    EXPECT_TRUE(Utils::CanDestroy(*o, *needs));
}

TEST_F(DestroyAllComponentsTest, ClearsInRequirementOrderImmediateAndDeferred) {
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "immediate" : "deferred");
        engine::LogCapture log;
        engine::GameObject* o = world.CreateObject("Thing");
        o->AddComponent<Body>(); // listed before the component that requires it
        o->AddComponent<NeedsBody>();
        o->AddComponent<Keeper>();
        Utils::DestroyAllComponents(*o, immediate, {ComponentType::Of<Keeper>()});
        // Deferred removals happen in this step. The immediate round has nothing left to do here,
        // so both can share the checks.
        world.Step();
        EXPECT_EQ(o->GetComponent<Body>(), nullptr);
        EXPECT_EQ(o->GetComponent<NeedsBody>(), nullptr);
        EXPECT_NE(o->GetComponent<Keeper>(), nullptr);
        // The transform survives although it is not among the exceptions.
        EXPECT_NE(o->GetTransform(), nullptr);
        EXPECT_FALSE(log.Contains("Cannot destroy"));
    }
}

TEST_F(DestroyAllComponentsTest, ExceptBaseKeepsDerivedAndMutualRequirementsAreReported) {
    engine::LogCapture log;
    engine::GameObject* o = world.CreateObject("Knot");
    o->AddComponent<SpecialBody>();
    o->AddComponent<Loop1>();
    o->AddComponent<Loop2>();
    // An exception covers derived types too, so naming Body keeps SpecialBody.
    Utils::DestroyAllComponents(*o, true, {ComponentType::Of<Body>()});
    EXPECT_NE(o->GetComponent<SpecialBody>(), nullptr);
    EXPECT_NE(o->GetComponent<Loop1>(), nullptr);
    EXPECT_NE(o->GetComponent<Loop2>(), nullptr);
    // Neither of the two can go first, so the call must give up instead of looping, leave both in
    // place and log one line for each.
    EXPECT_EQ(log.Count("Knot: Cannot destroy component '"), 2);
}

TEST(TransformUtilsTest, DeferredAndImmediateChildRemoval) {
    vexatest::HeadlessWorld world;
    Tree tree(world);
    TransformUtils::DestroyChildren(*tree.root->GetTransform());
    // Only direct children count: Child and Sibling, not Grandchild.
    EXPECT_EQ(tree.root->ChildCount(), 2) << "deferred to the end of the frame";
    world.Step();
    EXPECT_EQ(tree.root->ChildCount(), 0);

    engine::GameObject* parent = world.CreateObject("Parent");
    for (int i = 0; i < 3; ++i) {
        world.CreateObject("C", parent->GetTransform());
    }
    // No step follows, so the children must be gone when the call returns. There are three because
    // a loop that moves forward while the list shrinks would leave some behind.
    TransformUtils::DestroyImmediateChildren(*parent->GetTransform());
    EXPECT_EQ(parent->ChildCount(), 0);
}

} // namespace
} // namespace DromelX
