// The object and projectile spawner items: the preview and the offset measured on it, the portal layout, the
// anchoring surfaces, and what the bake copies into the run-time spawners.

#include "obstacles/LevelSpawnerItems.h"
#include "tests/obstacles/PushTestScene.h"

#include "level/Level.h"
#include "level/SoundEmitter.h"
#include "level/Spawners.h"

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

// Checks the object spawner and projectile spawner items, first as edited items and then as baked
// run-time objects. A test makes an item, sets its public fields and in most cases calls Refresh,
// after which the parts derived from those fields (portal scale, preview, offset, path) are read
// back through the item. Bake then produces the run-time copy, which Baked finds by name, and its
// spawner component is compared with the values the item held. The expected numbers are literals,
// so a change to the portal's depth or rim shows up here first.
class SpawnerItems : public pushtest::PushScene {
protected:
    // Counts direct children by exact name. The spelling must match the one the item gives its
    // preview, or the count stays 0 however many previews there are.
    int Previews(LevelObjectSpawner& item) {
        int count = 0;
        for (GameObject* child : item.levelObject()->Children()) {
            count += child->GetName() == "SpawingObject" ? 1 : 0;
        }
        return count;
    }
};

TEST_F(SpawnerItems, OffsetFollowsTheObjectsDepthInFrontOfThePortal) {
    auto* item = Make<LevelObjectSpawner>();
    EXPECT_EQ(item->GetGameObject()->GetName(), "Object Spawner " + std::to_string(item->instanceId));
    EXPECT_NEAR(item->GetObjectOffset(), 0.57f, 1e-5f); // 0.5 + 0.04 * 1 * 0.5 + 0.05

    // A unit cube reaches 0.5 from its centre to its face, the same as the ball's radius, so
    // changing the type alone leaves the offset as it was.
    item->objectType = ObjectSpawner::ObjectType::box;
    item->Refresh();
    EXPECT_NEAR(item->GetObjectOffset(), 0.57f, 1e-5f);
    item->objectRotation = Quaternion::Euler(0.0f, 45.0f, 0.0f);
    item->Refresh();
    // 0.7071 for the turned cube + 0.02 for the portal + 0.05 = 0.7771. An offset taken from the
    // unturned size would still be 0.57.
    EXPECT_NEAR(item->GetObjectOffset(), 0.7771f, 1e-3f); // half the diagonal of the turned cube
    // The preview stands at that offset in front of the portal, turned as the spawned boxes will be.
    GameObject* preview = item->spawningObject.Get();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(Near(preview->GetTransform()->GetLocalPosition(), {0.0f, 0.0f, item->GetObjectOffset()}));

    // The portal's depth scale adds to the offset.
    item->size = 2.0f;
    item->Refresh();
    EXPECT_EQ(item->objectSpawner()->portal->GetTransform()->GetLocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    // The portal term grows from 0.04 * 1 * 0.5 = 0.02 to 0.04 * 2 * 0.5 = 0.04, while the cube's
    // own 0.7071 must not scale with the portal.
    EXPECT_NEAR(item->GetObjectOffset(), 0.7771f + 0.02f, 1e-3f);
}

TEST_F(SpawnerItems, RefreshingKeepsOnePreview) {
    auto* item = Make<LevelObjectSpawner>();
    // The order covers a refresh as a ball, a change to box, a repeat with the same type, and the
    // change back. A preview left behind by one of these would raise the count to 2.
    for (const auto type : {ObjectSpawner::ObjectType::ball, ObjectSpawner::ObjectType::box,
                            ObjectSpawner::ObjectType::box, ObjectSpawner::ObjectType::ball}) {
        item->objectType = type;
        item->Refresh();
        EXPECT_EQ(Previews(*item), 1);
    }
}

TEST_F(SpawnerItems, BallSpawnerBakeCopiesTheTimetableAndDropsTheEditAids) {
    auto* item = Make<LevelObjectSpawner>();
    // The four values all differ, so a bake that swapped two of the fields would fail the checks
    // below.
    item->delay = 1.5f;
    item->interval = 2.5f;
    item->intervalVariation = 0.25f;
    item->spawningSpeed = 4.0f;
    item->objectSize = {0.8f, 0.8f, 0.8f};
    item->Refresh();
    Bake();
    GameObject* object = Baked("Object Spawner");
    ASSERT_NE(object, nullptr);
    auto* spawner = object->GetComponent<ObjectSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->level, LevelController::level());
    EXPECT_FLOAT_EQ(spawner->timetable.delay, 1.5f);
    EXPECT_FLOAT_EQ(spawner->timetable.interval, 2.5f);
    EXPECT_FLOAT_EQ(spawner->timetable.intervalVariation, 0.25f);
    EXPECT_FLOAT_EQ(spawner->spawningSpeed, 4.0f);
    EXPECT_EQ(spawner->objectType, ObjectSpawner::ObjectType::ball);
    EXPECT_EQ(spawner->objectSize, Vector3(0.8f, 0.8f, 0.8f));
    // Half of the 0.8 object is 0.4, plus 0.02 for the unit-size portal and 0.05, gives 0.47.
    EXPECT_NEAR(spawner->objectOffset, 0.47f, 1e-5f);
    EXPECT_EQ(spawner->spawningObject, nullptr); // the run-time spawner loads its own ball
    EXPECT_EQ(object->GetTransform()->Find("Arrow"), nullptr);
    EXPECT_EQ(object->GetTransform()->Find("SpawingObject"), nullptr);
    EXPECT_NE(spawner->portal, nullptr);
}

TEST_F(SpawnerItems, BoxSpawnerBakesAFallingBoxOfTheObjectSize) {
    auto* item = Make<LevelObjectSpawner>();
    item->objectType = ObjectSpawner::ObjectType::box;
    // Each axis has its own length, so the offset shows which one is used: half of z = 2 gives the
    // 1.0 expected below, where x would give 0.5 and y 0.25.
    item->objectSize = {1.0f, 0.5f, 2.0f};
    item->Refresh();
    Bake();
    auto* spawner = Baked("Object Spawner")->GetComponent<ObjectSpawner>();
    EXPECT_NEAR(spawner->objectOffset, 1.0f + 0.02f + 0.05f, 1e-5f);
    // The cast gives null for any other kind of spawned object, so the assert after it also checks
    // the type.
    auto* box = dynamic_cast<SpawnerBox*>(spawner->spawningObject);
    ASSERT_NE(box, nullptr);
    GameObject* boxObject = box->GetGameObject();
    EXPECT_EQ(boxObject->GetName(), "Spawner Box");
    EXPECT_FALSE(boxObject->ActiveSelf());
    EXPECT_EQ(box->size, Vector3(1.0f, 0.5f, 2.0f));
    ASSERT_NE(box->soundEmitter, nullptr);
    EXPECT_EQ(box->soundEmitter->type, SoundEmitterType::SpawnerBox);
    auto* renderer = boxObject->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Must hold before the list is indexed: the checks below read entries 0 and 1.
    ASSERT_EQ(renderer->MaterialCount(), 2);
    ASSERT_NE(renderer->GetSharedMaterials()[0], nullptr); // "Materials/SpawnerBox1" loads
    EXPECT_EQ(renderer->GetSharedMaterials()[1]->GetShader()->GetName(), "Standard/Clip");
}

TEST_F(SpawnerItems, ObjectSpawnerSurfacesSitOnThePortalRim) {
    auto* item = Make<LevelObjectSpawner>();
    // No Refresh follows, so the surface points have to take the new size from the field itself.
    item->size = 2.0f;
    struct Case {
        int surface;
        Vector3 position;
    };
    for (const Case& c :
         {Case{1, {0, -1.47f, 0}}, Case{2, {0, 1.47f, 0}}, Case{3, {1.47f, 0, 0}}, Case{4, {-1.47f, 0, 0}}}) {
        // The off-centre coordinates must have no effect: each of surfaces 1 to 4 is a single
        // point in the middle of one side of the rim.
        const OrientedPoint p = item->GetSurfacePoint(c.surface, {0.9f, 0.1f}, Space::Self);
        EXPECT_TRUE(Near(p.position, c.position)) << c.surface;
        // Scaling by -1 / 1.47 turns the position into a unit vector towards the centre: (0,
        // -1.47, 0) becomes (0, 1, 0).
        EXPECT_TRUE(Near(p.forward(), c.position * (-1.0f / 1.47f))) << "looks at the centre: " << c.surface;
        EXPECT_TRUE(Near(p.up(), Vector3::Forward())) << c.surface;
    }
    // Indices outside 1 to 4 do not fail: 0 gives the item's origin, and 5 keeps the unturned
    // forward direction.
    EXPECT_TRUE(Near(item->GetSurfacePoint(0, {0.5f, 0.5f}, Space::Self).position, Vector3::Zero()));
    EXPECT_TRUE(Near(item->GetSurfacePoint(5, {0.5f, 0.5f}, Space::Self).forward(), Vector3::Forward()));
}

TEST_F(SpawnerItems, ProjectileSpawnerLaysOutItsPortalsAndPath) {
    auto* item = Make<LevelProjectileSpawner>();
    item->size = 0.5f;
    item->length = 6.0f;
    item->Refresh();
    EXPECT_EQ(item->GetGameObject()->GetName(), "Projectile Spawner " + std::to_string(item->instanceId));
    ProjectileSpawner* spawner = item->projectileSpawner();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->portalStart->GetTransform()->GetLocalPosition(), Vector3(0.0f, 0.0f, -3.0f));
    EXPECT_EQ(spawner->portalEnd->GetTransform()->GetLocalPosition(), Vector3(0.0f, 0.0f, 3.0f));
    EXPECT_EQ(spawner->portalEnd->GetTransform()->GetLocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    GameObject* path = item->projectilePath();
    ASSERT_NE(path, nullptr);
    // The cylinder is 2 high, so a y scale of 3 gives the full length of 6, and x and z take the
    // portal size.
    EXPECT_EQ(path->GetTransform()->GetLocalScale(), Vector3(0.5f, 3.0f, 0.5f));
    // The preview's cylinder (height 2 along y) is turned onto z, so it spans the length between the portals.
    const Vector3 axis = path->GetTransform()->GetLocalRotation() * Vector3::Up();
    EXPECT_NEAR(std::fabs(axis.z), 1.0f, 1e-5f);
    // A second refresh must keep the same path object under its name, not put a new one in its
    // place.
    item->Refresh();
    EXPECT_EQ(item->levelObject()->GetTransform()->Find("ProjectilePath"), path->GetTransform());

    struct Case {
        int surface;
        Vector2 at;
        Vector3 position, forward;
    };
    // Coordinates run from 0 to 1 across the 0.5 wide portal, so 1 lies 0.25 from the middle.
    // Surface 2 faces back along z, which mirrors its x: the same 1 that gives +0.25 on surface 0
    // gives -0.25 here.
    for (const Case& c : {Case{0, {1.0f, 1.0f}, {0.25f, -0.25f, -3.0f}, {0, 1, 0}},
                          Case{1, {0.5f, 1.0f}, {0.0f, 0.25f, -3.0f}, {0, 0, 1}},
                          Case{2, {1.0f, 0.5f}, {-0.25f, 0.0f, 3.0f}, {0, 0, -1}}}) {
        const OrientedPoint p = item->GetSurfacePoint(c.surface, c.at, Space::Self);
        EXPECT_TRUE(Near(p.position, c.position)) << c.surface << " " << p.ToString();
        EXPECT_TRUE(Near(p.forward(), c.forward)) << c.surface;
    }
}

TEST_F(SpawnerItems, ProjectileSpawnerBakeOverridesTheRunTimeDefaults) {
    auto* item = Make<LevelProjectileSpawner>();
    item->delay = 0.5f;
    Bake();
    GameObject* object = Baked("Projectile Spawner");
    ASSERT_NE(object, nullptr);
    auto* spawner = object->GetComponent<ProjectileSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->level, LevelController::level());
    // Speed, size and interval variation are not set by this test, so these are the item's own
    // defaults carried over by the bake.
    EXPECT_FLOAT_EQ(spawner->projectileSpeed, 12.0f);
    EXPECT_FLOAT_EQ(spawner->projectileSize, 0.6f);
    EXPECT_FLOAT_EQ(spawner->timetable.delay, 0.5f);
    EXPECT_FLOAT_EQ(spawner->timetable.intervalVariation, 0.0f);
    EXPECT_EQ(object->GetTransform()->Find("ProjectilePath"), nullptr);
    EXPECT_EQ(spawner->portalStart->GetTransform()->Find("Arrow"), nullptr);
}

} // namespace
