// The hammer, speed bump, hinge platform, conveyor and roadblock items in a headless authoring scene: what a refresh
// builds from the parameters, the previews, the template stretching, the failure of a missing source mesh, the
// anchoring surfaces and each item's bake into its run-time parts.

#include "obstacles/LevelConveyor.h"
#include "obstacles/LevelHammer.h"
#include "obstacles/LevelHingePlatform.h"
#include "obstacles/LevelRoadblock.h"
#include "obstacles/LevelSpeedBump.h"
#include "geometry/SelectParent.h"

#include "geometry/LevelBaker.h"
#include "geometry/LevelController.h"
#include "geometry/LevelItem.h"
#include "geometry/RuntimeParts.h"

#include "core/GameConfig.h"
#include "level/Level.h"
#include "level/Movers.h"
#include "level/TerrainPieces.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace Vexa;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Measures the straight-line distance between the points, so the tolerance covers the three axes
// together, not one at a time. The comparison is strict, and a NaN coordinate fails it.
bool Near(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    return (a - b).Magnitude() < tolerance;
}

// Gives a failed Near check readable coordinates, since EXPECT_TRUE by itself would print just
// false. std::to_string writes six decimals, finer than Near's default tolerance of 1e-4.
std::string Text(Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

/// The distinct values of one coordinate of a mesh's vertices, rounded to 1e-4.
std::set<float> Distinct(const engine::Mesh& mesh, float Vector3::*axis) {
    // The set merges equal coordinates, so a box stretched to width 4 gives exactly {-2, 2}. A
    // vertex left behind at an old position would show up as an extra value.
    std::set<float> values;
    for (const Vector3& v : mesh.GetVertices()) {
        // Rounding first removes float noise that would split one plane into several values:
        // 1.99998 becomes 19999.8, then 20000, then 2.0. That also lets the tests compare the set
        // exactly with literals such as 1.5f.
        values.insert(std::round(v.*axis * 1e4f) / 1e4f);
    }
    return values;
}

/// An authoring scene with physics and the item types registered; items are made under the level root.
class HammerScene : public ::testing::Test {
protected:
    // The physics member is built before this body runs, so a world already exists when the root
    // is made. The modes are set first, then the shared controller state is reset, and only then
    // is the root fetched, so the root belongs to this test.
    HammerScene() {
        AuthoringHost::editing = true;
        RuntimeParts::SetPartsPlaying(false);
        LevelController::ResetShared();
        root = LevelController::parentLevelObject();
    }
    // Puts back the modes that the constructor changed, because they are static and would carry
    // over into later tests. The physics member is destroyed after this body, so the reset still
    // runs with the world alive.
    ~HammerScene() override {
        AuthoringHost::editing = false;
        RuntimeParts::SetPartsPlaying(true);
        LevelController::ResetShared();
    }

    /// A new item under the level root, woken as the editor makes it.
    template <class Item> Item* Make(const std::string& name = "item") {
        GameObject* object = physics.World().CreateObject(name, root->GetTransform());
        // With editing switched on, adding the component is enough to build the item's level
        // object. Several tests read the results straight after Make without calling Refresh.
        return object->AddComponent<Item>();
    }
    // Runs the controller's bake in place on the root. Item objects are destroyed by it, so item
    // pointers must not be used afterwards; tests keep a Ref or copy the values they need
    // beforehand.
    void Bake() { root->GetComponent<LevelController>()->PrepareForGame(); }
    // Looks up a baked part by name under the root and gives null when there is none, so callers
    // assert on the result before using it.
    GameObject* Baked(const std::string& name) {
        engine::Transform* found = root->GetTransform()->Find(name);
        return found ? found->GetGameObject() : nullptr;
    }

    vexatest::PhysicsFixture physics;
    GameObject* root = nullptr;
};

// --- Hammer ---------------------------------------------------------------------------------------------------------

TEST_F(HammerScene, HammerRefreshBuildsMeshesCollidersAndRenderer) {
    auto* item = Make<LevelHammer>();
    EXPECT_EQ(item->GetGameObject()->GetName(), "Hammer " + std::to_string(item->instanceId));
    GameObject* levelObject = item->levelObject();
    EXPECT_EQ(levelObject->GetLayer(), Layers::Obstacle());
    EXPECT_NE(levelObject->GetComponent<SelectParent>(), nullptr);
    GameObject* hammer = item->hammerObject();
    EXPECT_EQ(hammer->GetName(), "Hammer");
    EXPECT_EQ(hammer->GetTransform()->GetParent(), levelObject->GetTransform());
    // The second figure counts indices, three to a triangle: 336 triangles give 1008 for the drawn
    // mesh, and the head's 96 give 288 for the collider mesh.
    EXPECT_EQ(item->meshStats, (MeshStats{784, 1008}));
    EXPECT_EQ(item->colliderStats, (MeshStats{240, 288}));

    auto* renderer = hammer->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(hammer->GetComponent<engine::MeshFilter>()->GetSharedMesh(), item->meshForRenderer);
    EXPECT_EQ(renderer->MaterialCount(), 6);
    EXPECT_EQ(renderer->GetShadowCastingMode(), engine::ShadowCastingMode::On);
    EXPECT_FALSE(renderer->GetReceiveShadows());
    auto* cylinder = hammer->GetComponent<engine::MeshCollider>();
    ASSERT_NE(cylinder, nullptr);
    EXPECT_EQ(cylinder->GetVertices().size(), 240u);
    EXPECT_EQ(cylinder->GetSharedMaterial()->GetName(), "PhysicsMaterials/Hammer");

    const auto capsules = hammer->GetComponents<engine::CapsuleCollider>();
    ASSERT_EQ(capsules.size(), 3u);
    struct Expected {
        Vector3 centre;
        float radius;
        float height;
        int axis;
    };
    // Head, handle and hinge, in that order. The head is centred half its 1 m diameter short of
    // the 5 m reach, at z = -4.5. The handle's capsule is 5 m long and ends at z = 0.375, 1.5
    // handle diameters of 0.25 past the hinge, so its centre lies at 0.375 - 2.5 = -2.125.
    const Expected expected[3] = {{{0, 0, -4.5f}, 0.5f, 2.0f, engine::CapsuleCollider::X_AXIS},
                                  {{0, 0, 0.375f - 2.5f}, 0.125f, 5.0f, engine::CapsuleCollider::Z_AXIS},
                                  {{0, 0, 0}, 0.25f, 0.25f, engine::CapsuleCollider::Y_AXIS}};
    // Compares by index, so the order in which the item adds its capsules is part of what is
    // checked. The size is asserted above because a shorter list would be read out of range here.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Near(capsules[i]->GetCenter(), expected[i].centre)) << Text(capsules[i]->GetCenter());
        EXPECT_FLOAT_EQ(capsules[i]->GetRadius(), expected[i].radius);
        EXPECT_FLOAT_EQ(capsules[i]->GetHeight(), expected[i].height);
        EXPECT_EQ(capsules[i]->GetDirection(), expected[i].axis);
        EXPECT_EQ(capsules[i]->GetSharedMaterial()->GetName(), "PhysicsMaterials/Hammer");
    }
}

TEST_F(HammerScene, HammerPreviewsItsStartPhaseClamped) {
    auto* item = Make<LevelHammer>();
    struct Case {
        float startT;
        float angle;
    };
    // The phase is clamped to 0..1 and runs from +15 to -15 degrees: 0.5 gives 0, -2 counts as 0
    // and 3 counts as 1. The cases fix the two ends and the middle, not the shape of the curve
    // between them.
    for (const Case c :
         {Case{0.0f, 15.0f}, Case{0.5f, 0.0f}, Case{1.0f, -15.0f}, Case{-2.0f, 15.0f}, Case{3.0f, -15.0f}}) {
        SCOPED_TRACE(c.startT);
        item->startT = c.startT;
        item->Refresh();
        const Quaternion expected = Quaternion::AngleAxis(c.angle, Vector3::Up());
        // A quaternion and its negative are the same rotation, hence the absolute value. The dot
        // product is the cosine of half the angle between the two, so 0.99999 allows a difference
        // of about half a degree.
        EXPECT_GT(std::fabs(Quaternion::Dot(item->hammerObject()->GetTransform()->GetLocalRotation(), expected)),
                  0.99999f);
    }
}

TEST_F(HammerScene, HammerWithTwoCapsulesGetsThreeNewOnes) {
    auto* item = Make<LevelHammer>();
    GameObject* hammer = item->hammerObject();
    auto before = hammer->GetComponents<engine::CapsuleCollider>();
    ASSERT_EQ(before.size(), 3u);
    // Removes the middle capsule at once, so the next refresh finds an incomplete set of two. The
    // entries of the list taken earlier are plain pointers, and this one must not be touched
    // again.
    engine::Object::DestroyImmediate(before[1]);
    // A Ref turns false once its object is destroyed, which is how the test can ask about the old
    // capsules after the refresh. A raw pointer could not tell.
    const engine::Ref<engine::CapsuleCollider> kept0(before[0]);
    const engine::Ref<engine::CapsuleCollider> kept2(before[2]);
    item->Refresh();
    EXPECT_EQ(hammer->GetComponents<engine::CapsuleCollider>().size(), 3u);
    EXPECT_FALSE(kept0) << "the two left over are destroyed, not reused";
    EXPECT_FALSE(kept2);
    // A full set is kept as it is.
    const engine::Ref<engine::CapsuleCollider> current(hammer->GetComponents<engine::CapsuleCollider>()[0]);
    // The set is complete this time, so the refresh must leave the same component alive. Together
    // with the case above this shows that the capsules are replaced when their number is wrong,
    // not on each refresh.
    item->Refresh();
    EXPECT_TRUE(current);
}

TEST_F(HammerScene, HammerBakesIntoAKinematicSwingingHammerUnderTheItemsParent) {
    auto* item = Make<LevelHammer>();
    item->rotationAngle = 40.0f;
    item->useCylinderCollider = true;
    // Lies outside the 0..1 range to which the preview clamps. The baked part is expected to hold
    // 1.7 unchanged, so the clamp belongs to the preview and not to the stored value.
    item->startT = 1.7f;
    item->startBackwards = true;
    item->forwardDuration = 2.5f;
    item->backwardsPause = 0.3f;
    item->Refresh();
    // Taken before the bake because the item pointer is dead afterwards. The Ref then shows that
    // the authoring object is really gone.
    const engine::Ref<GameObject> itemObject(item->GetGameObject());
    Bake();
    EXPECT_FALSE(itemObject);
    // The baked part is called plain "Hammer", while the item's own object carries its instance id
    // after the name. Finding the plain name directly from the root shows that the part has moved
    // out of the item.
    GameObject* hammer = Baked("Hammer");
    ASSERT_NE(hammer, nullptr);
    EXPECT_GT(std::fabs(Quaternion::Dot(hammer->GetTransform()->GetRotation(), Quaternion::Identity())), 0.99999f)
        << "the preview is not baked";
    auto* part = hammer->GetComponent<Hammer>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->level, LevelController::level());
    EXPECT_FLOAT_EQ(part->rotationAngle, 40.0f);
    EXPECT_TRUE(part->useCylinderCollider);
    // The item's startBackwards flag becomes a sign in the run-time part: -1 when it is set.
    EXPECT_EQ(part->startDirection, -1);
    EXPECT_FLOAT_EQ(part->startT, 1.7f);
    EXPECT_FLOAT_EQ(part->forwardDuration, 2.5f);
    EXPECT_FLOAT_EQ(part->backwardsPause, 0.3f);
    EXPECT_EQ(part->theRenderer, hammer->GetComponent<engine::MeshRenderer>());
    EXPECT_EQ(part->colliderCylinder, hammer->GetComponent<engine::MeshCollider>());
    // The hammer carries three capsules and the part's field has a more general collider type. The
    // cast and the x axis together identify the head's capsule, as the handle lies along z and the
    // hinge along y.
    auto* head = dynamic_cast<engine::CapsuleCollider*>(part->colliderCapsule);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetDirection(), engine::CapsuleCollider::X_AXIS);
    // The swing is driven by its timetable, so the body must be kinematic: it moves where it is
    // put and is not pushed about by forces or contacts.
    ASSERT_NE(part->rigidbody, nullptr);
    EXPECT_TRUE(part->rigidbody->IsKinematic());
}

// --- Speed bump -----------------------------------------------------------------------------------------------------

TEST_F(HammerScene, SpeedBumpRefreshMakesMeshAndCrestTouchingCapsule) {
    auto* item = Make<LevelSpeedBump>();
    item->length = 6.0f;
    item->height = 0.3f;
    item->radius = 0.8f;
    // A stray child of the generated object goes at the next refresh.
    GameObject::Create("stray", item->levelObject()->GetTransform());
    item->Refresh();
    EXPECT_EQ(item->GetGameObject()->GetName(), "Speed Bump " + std::to_string(item->instanceId));
    GameObject* object = item->levelObject();
    EXPECT_EQ(object->ChildCount(), 0);
    EXPECT_EQ(object->GetLayer(), Layers::Obstacle());
    // The same counts as for the default bump: length, height and radius move the vertices without
    // changing how many there are.
    EXPECT_EQ(item->meshStats, (MeshStats{160, 180}));
    EXPECT_NEAR(item->meshForRenderer->GetBounds().Max().z, 0.3f, 1e-4f);
    auto* capsule = object->GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    // The centre sits at height - radius = 0.3 - 0.8 = -0.5, so the capsule's top reaches 0.3, the
    // crest of the mesh. Changing either size has to move the centre too, or the collider would
    // part from what is drawn.
    EXPECT_TRUE(Near(capsule->GetCenter(), {0.0f, 0.0f, -0.5f}));
    EXPECT_FLOAT_EQ(capsule->GetRadius(), 0.8f);
    EXPECT_FLOAT_EQ(capsule->GetHeight(), 6.0f);
    EXPECT_EQ(capsule->GetDirection(), engine::CapsuleCollider::X_AXIS);
    EXPECT_EQ(capsule->GetSharedMaterial()->GetName(), "PhysicsMaterials/SpeedBump");
    auto* renderer = object->GetComponent<engine::MeshRenderer>();
    // The reverse of the hammer, which casts shadows but does not receive them.
    EXPECT_EQ(renderer->GetShadowCastingMode(), engine::ShadowCastingMode::Off);
    EXPECT_TRUE(renderer->GetReceiveShadows());
}

TEST_F(HammerScene, SpeedBumpBakesIntoAStaticColliderOfTheLevel) {
    auto* item = Make<LevelSpeedBump>();
    const engine::Ref<GameObject> itemObject(item->GetGameObject());
    Bake();
    EXPECT_FALSE(itemObject);
    GameObject* bump = Baked("Speed Bump");
    ASSERT_NE(bump, nullptr);
    auto* part = bump->GetComponent<SpeedBump>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->level, LevelController::level());
    EXPECT_EQ(part->theRenderer, bump->GetComponent<engine::MeshRenderer>());
    const auto& statics = LevelController::level()->staticColliders;
    // Searches for the bump's own collider in the level's list. A bump without a collider would
    // search for null and fail here, unless the list itself held one.
    EXPECT_NE(std::find(statics.begin(), statics.end(), bump->GetComponent<engine::Collider>()), statics.end());
}

// --- Hinge platform -------------------------------------------------------------------------------------------------

TEST_F(HammerScene, HingePlatformSizesItsTemplateParts) {
    struct Case {
        float width;
        float length;
        float angle;
    };
    // The 1 m plank is the neutral case, with both nuts on the axis and the mount unscaled. The 3
    // m one tilted by 30 degrees exercises the formulas below.
    for (const Case c : {Case{1.0f, 4.0f, 0.0f}, Case{3.0f, 5.0f, 30.0f}}) {
        SCOPED_TRACE(c.width);
        auto* item = Make<LevelHingePlatform>();
        item->platformWidth = c.width;
        item->platformLenght = c.length;
        item->platformAngle = c.angle;
        item->Refresh();
        EXPECT_EQ(item->GetGameObject()->GetName(), "Hinge Platform " + std::to_string(item->instanceId));
        auto* part = item->levelObject()->GetComponent<HingePlatform>();
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(Near(part->platform->GetTransform()->GetLocalScale(), {c.width, c.length, 0.25f}));
        // The plank's centre lies half its length plus a 0.25 gap from the hinge: 2.25 for a
        // length of 4 and 2.75 for 5. A longer plank therefore grows away from the hinge and not
        // through it.
        EXPECT_TRUE(Near(part->platform->GetTransform()->GetLocalPosition(), {0, 0, c.length / 2 + 0.25f}));
        const float nut = (c.width - 1.0f) / 2.0f; // a 1 m plank puts both nuts on the axis
        EXPECT_TRUE(Near(part->nut1->GetTransform()->GetLocalPosition(), {-nut, 0, 0}));
        EXPECT_TRUE(Near(part->nut2->GetTransform()->GetLocalPosition(), {nut, 0, 0}));
        // Solves 0.6935 * scale + 0.3065 = width, so that 0.3065 of the width does not take part
        // in the scaling. A width of 1 gives a scale of 1, and a width of 3 gives 2.6935 / 0.6935,
        // about 3.884.
        EXPECT_TRUE(Near(part->mount->GetTransform()->GetLocalScale(), {(c.width - 0.3065f) / 0.6935f, 1, 1}));
        EXPECT_TRUE(Near(part->mountCollider->GetTransform()->GetLocalScale(), {c.width + 0.35f, 0.5f, 0.5f}));
        // The authored angle is measured from a quarter turn back about x: 0 becomes -90 degrees
        // and 30 becomes -60.
        EXPECT_GT(std::fabs(Quaternion::Dot(part->platformParent->GetTransform()->GetLocalRotation(),
                                            Quaternion::Euler(c.angle - 90.0f, 0.0f, 0.0f))),
                  0.99999f);
        // The broad faces show the texture W by L times; the narrow ones and every position stay as they were.
        const engine::Mesh& mesh = *item->meshForPlatform;
        EXPECT_EQ(part->platform->GetComponent<engine::MeshFilter>()->GetSharedMesh(), item->meshForPlatform);
        for (size_t i = 0; i < mesh.GetVertices().size(); ++i) {
            const Vector3 v = mesh.GetVertices()[i];
            // The vertices stay at half a unit whatever the width, because the transform's scale
            // does the stretching. That is why the texture has to be repeated through the
            // coordinates instead.
            EXPECT_NEAR(std::fabs(v.x), 0.5f, 1e-6f);
            if (std::fabs(mesh.GetNormals()[i].z) > 0.1f) {
                // The repeats are centred on 0.5. A width of 3 runs from -1 to 2, which is three
                // repeats, and a length of 5 runs from -2 to 3. A width of 1 gives the plain 0 to
                // 1.
                EXPECT_FLOAT_EQ(mesh.GetUV(0)[i].x, 0.5f + (v.x >= 0 ? 1 : -1) * c.width / 2);
                EXPECT_FLOAT_EQ(mesh.GetUV(0)[i].y, 0.5f + (v.y >= 0 ? 1 : -1) * c.length / 2);
            }
        }
    }
}

TEST_F(HammerScene, HingePlatformBakesItsSizesIntoTheRuntimePart) {
    auto* item = Make<LevelHingePlatform>();
    item->platformWidth = 2.0f;
    item->platformLenght = 6.0f;
    item->Refresh();
    EXPECT_EQ(item->GetPhysicsMaterial()->GetName(), "PhysicsMaterials/HingePlatform");
    const engine::Ref<GameObject> itemObject(item->GetGameObject());
    Bake();
    EXPECT_FALSE(itemObject);
    GameObject* baked = Baked("Hinge Platform");
    ASSERT_NE(baked, nullptr);
    auto* part = baked->GetComponent<HingePlatform>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->level, LevelController::level());
    EXPECT_FLOAT_EQ(part->platformWidth, 2.0f);
    EXPECT_FLOAT_EQ(part->platformLenght, 6.0f);
}

// --- Conveyor -------------------------------------------------------------------------------------------------------

TEST_F(HammerScene, ConveyorStretchesItsTemplateToTheDefaults) {
    auto* item = Make<LevelConveyor>();
    // There is no space before the number here, unlike the names of the hammer, the speed bump and
    // the hinge platform.
    EXPECT_EQ(item->GetGameObject()->GetName(), "Conveyor" + std::to_string(item->instanceId));
    GameObject* levelObject = item->levelObject();
    EXPECT_NE(levelObject->GetComponent<SelectParent>(), nullptr);
    auto* part = levelObject->GetComponent<Conveyor>();
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(Near(part->mainBody->GetTransform()->GetLocalScale(), {4.0f, 0.72f, 3.34f}));
    // The steps mirror each other in z and sit at half the body's 0.72 height below the origin.
    EXPECT_TRUE(Near(part->frontStep->GetTransform()->GetLocalPosition(), {0.0f, -0.36f, 1.725f}));
    EXPECT_TRUE(Near(part->backStep->GetTransform()->GetLocalPosition(), {0.0f, -0.36f, -1.725f}));
    // A scale of -1 in x makes this lid a mirror image.
    EXPECT_TRUE(Near(part->visualLidFrontRight->GetTransform()->GetLocalScale(), {-1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(Distinct(*item->meshForVisualBelt, &Vector3::x), (std::set<float>{-2.0f, 2.0f}));
    EXPECT_EQ(Distinct(*item->meshForVisualBelt, &Vector3::z), (std::set<float>{-1.5f, 1.5f}));
    // The 1 m step's sides end at +-W/2 with the texture running 0.25 per metre from the left side.
    EXPECT_EQ(Distinct(*item->meshForVisualStep, &Vector3::x), (std::set<float>{-2.0f, 2.0f}));
    for (size_t i = 0; i < item->meshForVisualStep->GetVertices().size(); ++i) {
        // Over the default width of 4 this runs from (-2 + 2) * 0.25 = 0 to (2 + 2) * 0.25 = 1,
        // one texture repeat across the step.
        EXPECT_FLOAT_EQ(item->meshForVisualStep->GetUV(0)[i].x,
                        (item->meshForVisualStep->GetVertices()[i].x + 2.0f) * 0.25f);
    }
    // Both steps show one shared mesh, so an edit to its vertices or texture coordinates changes
    // the front and the back together.
    EXPECT_EQ(part->visualStepFront->GetComponent<engine::MeshFilter>()->GetSharedMesh(), item->meshForVisualStep);
    EXPECT_EQ(part->visualStepBack->GetComponent<engine::MeshFilter>()->GetSharedMesh(), item->meshForVisualStep);
    EXPECT_EQ(part->visualBelt->GetComponent<engine::MeshFilter>()->GetSharedMesh(), item->meshForVisualBelt);
}

TEST_F(HammerScene, ConveyorRevertedToOriginalShowsTheSourceMeshesUnchanged) {
    auto* item = Make<LevelConveyor>();
    // Sizes other than the defaults, so that stretching would be noticed if the revert flag did
    // not override it.
    item->width = 7.0f;
    item->length = 9.0f;
    item->revertToOriginal = true;
    item->Refresh();
    for (const auto& [shown, source] : {std::pair{item->meshForVisualStep, item->originalMeshVisualStep},
                                        std::pair{item->meshForVisualBelt, item->originalMeshVisualBelt}}) {
        ASSERT_NE(source, nullptr);
        // Compared exactly, without a tolerance: reverting has to give the source's values
        // themselves, not the result of a stretch that happens to come close.
        EXPECT_EQ(shown->GetVertices(), source->GetVertices());
        EXPECT_EQ(shown->GetUV(0), source->GetUV(0));
    }
}

TEST_F(HammerScene, ConveyorSurfacesSpanItsEndsSidesAndTop) {
    auto* item = Make<LevelConveyor>();
    item->width = 4.0f;
    item->length = 6.0f;
    item->Refresh();
    struct Case {
        int surface;
        Vector2 at;
        Vector3 position;
        Vector3 forward;
    };
    // Coordinates run from 0 to 1 with 0.5 in the middle. On end 0, 0.75 gives x = 0.25 * 4 = 1;
    // end 1 faces the other way, so the same value gives -1. On side 2 it gives z = 0.25 * 6 =
    // 1.5. The top is a metre shorter than the conveyor, so 1.0 gives z = 0.5 * 5 = 2.5. Index 5
    // is past the last surface and yields the origin facing +z.
    for (const Case c : {Case{0, {0.75f, 0.5f}, {1.0f, 0.015f, -3.0f}, {0, 0, 1}},
                         Case{1, {0.75f, 0.5f}, {-1.0f, 0.015f, 3.0f}, {0, 0, -1}},
                         Case{2, {0.75f, 0.5f}, {2.0f, 0.0f, 1.5f}, {-1, 0, 0}},
                         Case{3, {0.75f, 0.5f}, {-2.0f, 0.0f, -1.5f}, {1, 0, 0}},
                         Case{4, {0.75f, 1.0f}, {1.0f, 0.0f, 2.5f}, {0, -1, 0}},
                         Case{5, {0.75f, 1.0f}, {0.0f, 0.0f, 0.0f}, {0, 0, 1}}}) {
        SCOPED_TRACE(c.surface);
        const OrientedPoint pose = item->GetSurfacePoint(c.surface, c.at, engine::Space::Self);
        EXPECT_TRUE(Near(pose.position, c.position)) << Text(pose.position);
        EXPECT_TRUE(Near(pose.forward(), c.forward)) << Text(pose.forward());
    }
    EXPECT_EQ(item->GetSurfacesCount(), 5);
}

TEST_F(HammerScene, ConveyorBakeLimitsTheSpeedAndMarksItsBodies) {
    struct Case {
        float speed;
        float baked;
    };
    // The bake limits the speed to 0..20: 25 comes down to 20, -3 rises to 0, and 12.5 passes
    // through unchanged.
    for (const Case c : {Case{25.0f, 20.0f}, Case{-3.0f, 0.0f}, Case{12.5f, 12.5f}}) {
        SCOPED_TRACE(c.speed);
        LevelController::ResetShared();
        // Make and Baked both work on this member, so it has to be pointed at the new root after
        // the reset, before the case's item is made.
        root = LevelController::parentLevelObject();
        auto* item = Make<LevelConveyor>();
        item->speed = c.speed;
        Bake();
        GameObject* baked = Baked("Conveyor");
        ASSERT_NE(baked, nullptr);
        auto* part = baked->GetComponent<Conveyor>();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->level, LevelController::level());
        EXPECT_FLOAT_EQ(part->speed, c.baked);
        for (GameObject* body : {part->mainBody, part->frontStep, part->backStep}) {
            EXPECT_EQ(body->GetLayer(), Layers::TerrainDynamic());
            EXPECT_EQ(body->GetTag(), "LowCollision");
        }
        // Removes this case's baked conveyor along with its root, so the next case cannot find it
        // by the same name. The root member is stale from here until the next case assigns it.
        engine::Object::DestroyImmediate(root);
    }
}

// --- Roadblock ------------------------------------------------------------------------------------------------------

TEST_F(HammerScene, RoadblockStretchesToItsSizeAndKeepsItsEndTextures) {
    auto* item = Make<LevelRoadblock>("block");
    item->size = 3.0f;
    item->Refresh();
    // The roadblock leaves its object's name alone, where the other items tested here rename
    // theirs.
    EXPECT_EQ(item->GetGameObject()->GetName(), "block");
    const engine::Mesh& mesh = *item->mesh;
    EXPECT_EQ(mesh.GetName(), "roadblock " + std::to_string(item->instanceId));
    EXPECT_EQ(Distinct(mesh, &Vector3::x), (std::set<float>{-1.5f, 1.5f}));
    const engine::Mesh& source = *item->originalMeshSerialized;
    // The starting values lie beyond any expected coordinate, so the range checks after the loop
    // fail if no vertex falls outside the end faces.
    float uMin = 10.0f, uMax = -10.0f;
    for (size_t i = 0; i < mesh.GetVertices().size(); ++i) {
        if (std::fabs(mesh.GetNormals()[i].x) >= 0.9f) {
            // Compares vertices by index, which relies on the stretched mesh keeping the source's
            // vertex order. The end faces do not grow with the size, so their texture must stay as
            // it was.
            EXPECT_EQ(mesh.GetUV(0)[i], source.GetUV(0)[i]) << "end face vertex " << i;
        } else {
            uMin = std::min(uMin, mesh.GetUV(0)[i].x);
            uMax = std::max(uMax, mesh.GetUV(0)[i].x);
            EXPECT_EQ(mesh.GetUV(0)[i].y, source.GetUV(0)[i].y);
        }
    }
    // The long faces run through 1.5 repeats over 3 m, half a repeat per metre, centred on 0.
    EXPECT_FLOAT_EQ(uMin, -0.75f);
    EXPECT_FLOAT_EQ(uMax, 0.75f);
    GameObject* body = item->levelObject()->Children()[0];
    auto* box = body->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The centre is at half the 1.5 height, so the box stands on y = 0. Its x size follows the
    // item's size of 3.
    EXPECT_TRUE(Near(box->GetCenter(), {0.0f, 0.75f, 0.0f}));
    EXPECT_TRUE(Near(box->GetSize(), {3.0f, 1.5f, 0.7f}));
    EXPECT_EQ(body->GetComponent<engine::MeshFilter>()->GetSharedMesh(), item->mesh);
}

TEST_F(HammerScene, RoadblockBakesItsNumberedBodyIntoTheStaticColliders) {
    auto* first = Make<LevelRoadblock>();
    auto* second = Make<LevelRoadblock>();
    // The names are built before the bake because the ids are read from items that it destroys.
    const std::string firstName = "Roadblock " + std::to_string(first->instanceId);
    const std::string secondName = "Roadblock " + std::to_string(second->instanceId);
    // With equal names the loop below would look up one body twice and miss the loss of the other.
    ASSERT_NE(firstName, secondName);
    Bake();
    const auto& statics = LevelController::level()->staticColliders;
    for (const std::string& name : {firstName, secondName}) {
        SCOPED_TRACE(name);
        GameObject* body = Baked(name);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetLayer(), Layers::Obstacle());
        EXPECT_NE(std::find(statics.begin(), statics.end(), body->GetComponent<engine::Collider>()), statics.end());
    }
    EXPECT_EQ(root->GetComponentsInChildren<LevelRoadblock>(true).size(), 0u);
}

TEST_F(HammerScene, StretchedItemsWithoutASourceMeshDiscardTheirLevelObject) {
    auto* conveyor = Make<LevelConveyor>();
    auto* roadblock = Make<LevelRoadblock>("block");
    ASSERT_NE(conveyor->levelObject(), nullptr);
    ASSERT_NE(roadblock->levelObject(), nullptr);
    const engine::Ref<GameObject> conveyorObject(conveyor->levelObject());
    const engine::Ref<GameObject> roadblockObject(roadblock->levelObject());
    // Only the belt's source is taken away, the step's is not, yet the whole level object must go:
    // a half-built conveyor is not kept.
    conveyor->originalMeshVisualBelt = nullptr;
    roadblock->originalMeshSerialized = nullptr;
    // Has to exist before the two refreshes, whose messages it is there to collect.
    engine::LogCapture log;
    conveyor->Refresh();
    roadblock->Refresh();
    EXPECT_FALSE(conveyorObject);
    EXPECT_FALSE(roadblockObject);
    // The item's own object outlives the failure, so its name can still be read. The two spaces
    // are part of the message.
    EXPECT_TRUE(log.Contains(conveyor->GetGameObject()->GetName() + "  LevelObject not created"));
    EXPECT_TRUE(log.Contains("block  LevelObject not created"));
}

// --- Copies and sources ---------------------------------------------------------------------------------------------

TEST_F(HammerScene, EditorCopiesOfStretchedItemsKeepTheirLevelObjects) {
    auto* conveyor = Make<LevelConveyor>();
    conveyor->width = 6.0f;
    conveyor->Refresh();
    auto* roadblock = Make<LevelRoadblock>("block");
    roadblock->size = 5.0f;
    roadblock->Refresh();
    engine::LogCapture log;
    // The editor's duplicate: a copy of the item's object tree, refreshed at once.
    auto* conveyorCopy = engine::Instantiate(*conveyor, root->GetTransform());
    // The copy has to rebuild from its own fields. If it had lost its reference to the source
    // mesh, this refresh would log the failure checked below and discard the level object.
    conveyorCopy->Refresh();
    auto* roadblockCopy = engine::Instantiate(*roadblock, root->GetTransform());
    roadblockCopy->Refresh();
    EXPECT_FALSE(log.Contains("LevelObject not created"));
    ASSERT_NE(conveyorCopy->meshForVisualBelt, nullptr);
    // Half of the width of 6 set on the original, so the copy took over the changed width and not
    // the default of 4.
    EXPECT_EQ(Distinct(*conveyorCopy->meshForVisualBelt, &Vector3::x), (std::set<float>{-3.0f, 3.0f}));
    ASSERT_NE(roadblockCopy->mesh, nullptr);
    EXPECT_EQ(Distinct(*roadblockCopy->mesh, &Vector3::x), (std::set<float>{-2.5f, 2.5f}));
}

TEST_F(HammerScene, WrittenSourceOfTheItemsBakesWithoutErrors) {
    Make<LevelHammer>()->rotationAngle = 25.0f;
    Make<LevelSpeedBump>();
    Make<LevelHingePlatform>();
    Make<LevelConveyor>()->speed = 7.0f;
    Make<LevelRoadblock>();
    const std::string source = LevelBaker::WriteSource(*root);
    // Sources carry the items' fields, not their generated or template objects.
    EXPECT_EQ(source.find("Conveyor Belt"), std::string::npos);
    // The quotes matter: the item's own object may appear as "Hammer" followed by its id, while
    // the exact quoted name belongs to the generated child, which must not be written.
    EXPECT_EQ(source.find("\"Hammer\""), std::string::npos);
    // The text has been taken by now. Clearing the tree and the shared controller means that the
    // bake below works from the source alone, with no live items to lean on.
    engine::Object::DestroyImmediate(root);
    LevelController::ResetShared();

    const LevelBaker::Result result = LevelBaker::BakeSource(source, "hammer_source");
    ASSERT_TRUE(result.templateText.has_value());
    EXPECT_EQ(result.errors, "");
    // The roadblock's entry has no closing quote because its baked name goes on with the instance
    // id.
    for (const char* name : {"\"Hammer\"", "\"Speed Bump\"", "\"Hinge Platform\"", "\"Conveyor\"", "\"Roadblock "}) {
        EXPECT_NE(result.templateText->find(name), std::string::npos) << name;
    }
    // Searches for the full type name, since "Conveyor" by itself legitimately remains as the name
    // of the baked object.
    EXPECT_EQ(result.templateText->find("Vexa.LevelConveyor"), std::string::npos);
}

} // namespace
