// Level items in a headless authoring scene: anchoring and its locks, the controller's repair, cycle check and
// numbering, and the bake into run-time parts.

#include "geometry/LevelBaker.h"
#include "geometry/LevelController.h"
#include "geometry/LevelMarkerItems.h"
#include "geometry/LevelStripItems.h"
#include "geometry/RuntimeParts.h"
#include "geometry/SelectParent.h"

#include "level/Level.h"
#include "level/LevelPrefabs.h"
#include "level/PrefabLibrary.h"
#include "level/Spawnpoints.h"
#include "level/TutorialTarget.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Vexa;
using engine::Quaternion;
using engine::Vector3;

// Compares by distance, with a default tolerance of 0.001 because poses pass through several float
// transforms. A difference of exactly the tolerance does not pass.
bool Near(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    return (a - b).Magnitude() < tolerance;
}

bool SameRotation(Quaternion a, Quaternion b) {
    return std::fabs(Quaternion::Dot(a, b)) > 0.9999f;
}

/// An authoring scene with physics: items run their wake-up and refresh work.
class AuthoringScene : public ::testing::Test {
protected:
    // The editing and playing flags are shared by the whole process, so they are set before a test
    // adds its first item. The reset drops any controller and level left from before.
    AuthoringScene() {
        AuthoringHost::editing = true;
        RuntimeParts::SetPartsPlaying(false);
        LevelController::ResetShared();
        RegisterLevelPhysicsMaterials();
    }
    // Puts the flags back for tests that run later in the same process. As a destructor it also
    // runs when a fatal assertion ended the test early.
    ~AuthoringScene() override {
        AuthoringHost::editing = false;
        RuntimeParts::SetPartsPlaying(true);
        LevelController::ResetShared();
    }

    // Creates a separate object for the component, so the item starts unanchored and does its
    // wake-up work under the flags set by the fixture.
    template <class T> T* Add(const std::string& name) {
        engine::GameObject* object = physics.World().CreateObject(name);
        return object->AddComponent<T>();
    }
    /// A child anchored by its start to the parent's end, zero offsets.
    template <class T> T* Chain(LevelItem* parent, int parentSurface = 1) {
        // The middle of the parent's surface is the anchor, and the child's own pivot stays at its
        // default, the start surface.
        T* child = Add<T>("item");
        child->SetParentAchoringPoint(parent, parentSurface, {0.5f, 0.5f}, false, false);
        // Brings the child's transform and meshes in line with the new anchor, so that callers can
        // read its pose at once.
        child->Refresh();
        return child;
    }

    // Being a member, the world exists before the constructor body runs and outlives the
    // destructor body, so the shared state is reset while the scene is still there.
    vexatest::PhysicsFixture physics;
};

TEST_F(AuthoringScene, ChildFollowsItsParentsSurfaceUnderEachLock) {
    struct Case {
        const char* name;
        bool lockPosition;
        bool lockRotation;
    };
    for (const Case& c :
         {Case{"no lock", false, false}, Case{"position lock", true, false}, Case{"rotation lock", false, true}}) {
        SCOPED_TRACE(c.name);
        // Each round starts with a new root and controller, so items of the previous lock setting
        // take no part in it.
        LevelController::ResetShared();
        auto* parent = Add<LevelTerrain>("parent");
        auto* child = Chain<LevelTerrain>(parent);
        // Zero offsets: the child's start lies on the parent's end and continues straight on.
        EXPECT_TRUE(Near(child->transform()->GetPosition(), {0, 0, 4}));
        EXPECT_TRUE(SameRotation(child->transform()->GetRotation(), Quaternion::Identity()));

        // The locks belong to the parent and are set after the child was placed, so they act on
        // the coming move and not on the first placement.
        parent->lockChildrenPosition = c.lockPosition;
        parent->lockChildrenRotation = c.lockRotation;
        parent->SetPosition({10, 0, 0}, EditSpace::Parent);
        parent->SetRotation(Quaternion::AngleAxis(90.0f, Vector3::Up()), EditSpace::Parent);
        // Moving the parent is followed by a refresh down the chain, during which the locks decide
        // what the child keeps.
        parent->RefreshWithChildren();

        // The parent's end now lies 4 m along +x from (10, 0, 0).
        const Vector3 expectedPosition = c.lockPosition ? Vector3(0, 0, 4) : Vector3(14, 0, 0);
        // Position and rotation are locked independently. Under the rotation lock the child still
        // travels to (14, 0, 0) but stays unturned; under the position lock it stays at (0, 0, 4)
        // but turns by 90 degrees.
        const Quaternion expectedRotation =
            c.lockRotation ? Quaternion::Identity() : Quaternion::AngleAxis(90.0f, Vector3::Up());
        EXPECT_TRUE(Near(child->transform()->GetPosition(), expectedPosition))
            << child->transform()->GetPosition().x << ", " << child->transform()->GetPosition().z;
        EXPECT_TRUE(SameRotation(child->transform()->GetRotation(), expectedRotation));
        // A locked position is kept by recomputing the offset in the parent frame.
        EXPECT_EQ(c.lockPosition, !Near(child->offsetPosition, Vector3::Zero()));
    }
}

// An item has two poses: its own transform, which sits on the anchor, and that of its generated
// object, which the pivot offset moves relative to it.
TEST_F(AuthoringScene, PivotOffsetShiftsTheGeometryAlongTheInwardNormal) {
    auto* parent = Add<LevelTerrain>("parent");
    auto* child = Chain<LevelTerrain>(parent);
    // Read before the offset is set, so the check measures the shift itself and not an absolute
    // place.
    const Vector3 before = child->levelObject()->GetTransform()->GetPosition();
    child->pivotSurfacePointOffset = {0, 0, 1};
    child->Refresh();
    // Surface 0's inward normal is the child's +z: the geometry moves one unit back against it.
    EXPECT_TRUE(Near(child->levelObject()->GetTransform()->GetPosition(), before + Vector3(0, 0, 1)));
    // The item's transform remains on the parent's end at z = 4; the offset has moved the
    // generated object alone.
    EXPECT_TRUE(Near(child->transform()->GetPosition(), {0, 0, 4}));
}

TEST_F(AuthoringScene, SetPivotWithLockWorldKeepsTheGeometryInPlace) {
    auto* parent = Add<LevelTerrain>("parent");
    auto* child = Chain<LevelTerrain>(parent);
    const Vector3 geometryBefore = child->levelObject()->GetTransform()->GetPosition();
    // The pivot changes from the start to the end surface. With the first flag set, the item has
    // to make up for the 4 m between them so that the geometry does not jump.
    child->SetPivot(1, {0.5f, 0.5f}, true, false);
    // The refresh places the item again from its stored values, so the geometry stays put only if
    // the compensation was stored as well.
    child->Refresh();
    EXPECT_TRUE(Near(child->levelObject()->GetTransform()->GetPosition(), geometryBefore));
    // Without locks the item snaps its new pivot (its end) onto the anchor.
    child->SetPivot(0, {0.5f, 0.5f}, false, false);
    child->Refresh();
    // Back on surface 0 without locks, the start of the geometry lies on the anchor, which is the
    // parent's end at z = 4.
    EXPECT_TRUE(Near(child->levelObject()->GetTransform()->GetPosition(), {0, 0, 4}));
}

TEST_F(AuthoringScene, ConnectedStripsContinueTheirParentsTexture) {
    auto* parent = Add<LevelTerrain>("parent");
    auto* straight = Chain<LevelTerrain>(parent);
    // A start surface on an end surface is the regular direction, so the strip is not connected in
    // reverse.
    EXPECT_FALSE(straight->terrainInversConnect);
    // Shifted up by more than 0.1 m the surfaces no longer meet: no cumulated displacement either.
    auto* lifted = Add<LevelTerrain>("lifted");
    lifted->SetParentAchoringPoint(parent, 1, {0.5f, 0.5f}, false, false);
    // Offset by 0.5 m sideways and 0.3 m upwards. The height breaks the connection, so the
    // sideways part must not be reported either.
    lifted->SetPosition({0.5f, 0.3f, 0}, EditSpace::Parent);
    lifted->Refresh();
    EXPECT_EQ(lifted->GetCumulatedConnectDisplacement(), Vector3::Zero());
    auto* shifted = Add<LevelTerrain>("shifted");
    shifted->SetParentAchoringPoint(parent, 1, {0.5f, 0.5f}, false, false);
    // The same sideways offset without the height keeps the surfaces in contact, and the 0.5 m is
    // reported as displacement.
    shifted->SetPosition({0.5f, 0, 0}, EditSpace::Parent);
    shifted->Refresh();
    EXPECT_NEAR(shifted->GetCumulatedConnectDisplacement().x, 0.5f, 1e-4f);
}

// A controller refresh first mends the lists of anchored children, then looks for cycles, and
// numbers the spawnpoints by walking the mended lists.
TEST_F(AuthoringScene, RefreshRepairsListsRefusesCyclesAndNumbersSpawnpoints) {
    auto* rootA = Add<LevelTerrain>("A");
    auto* rootB = Add<LevelTerrain>("B");
    std::vector<LevelSpawnpoint*> points;
    for (LevelItem* root : {static_cast<LevelItem*>(rootA), static_cast<LevelItem*>(rootB)}) {
        for (int i = 0; i < 2; ++i) {
            auto* point = Add<LevelSpawnpoint>("sp");
            // The two points of a root sit at v = 0.25 and v = 0.75 on surface 2, so points holds
            // A's pair first and B's pair second.
            point->SetParentAchoringPoint(root, 2, {0.5f, 0.25f + 0.5f * i}, false, false);
            points.push_back(point);
        }
    }
    // A parent that forgot its child and lists another one twice.
    rootA->RemoveAnchoredChild(points[0]);
    // A's list held points 0 and 1. With point 0 removed and point 1 added again, it now reads 1,
    // 1.
    rootA->AddAnchoredChild(points[1]);
    engine::LogCapture log;
    ASSERT_TRUE(LevelController::parentLevel()->Refresh());
    EXPECT_TRUE(log.Contains("does not know child"));
    EXPECT_TRUE(log.Contains("is referenced twice"));
    std::vector<std::string> names;
    for (LevelSpawnpoint* point : points) {
        names.push_back(point->GetGameObject()->GetName());
    }
    // The repair drops the second entry for point 1 and appends the forgotten point 0, so A's
    // order becomes 1, 0. Numbers follow that order: point 1 gets SP 1, point 0 gets SP 2, and B's
    // points carry on with 3 and 4.
    EXPECT_EQ(names, (std::vector<std::string>{"SP 2", "SP 1", "SP 3", "SP 4"}));

    // A cycle stops the refresh before anything is refreshed or numbered.
    rootA->anchorParent = points[0];
    // The link is made in both directions, parent and child list, so the loop from A to its point
    // and back looks consistent and the cycle check has to catch it.
    points[0]->AddAnchoredChild(rootA);
    // A marker value: a numbering pass would write this point's regular number, 3, over it.
    points[2]->spawnpointNumber = 99;
    EXPECT_FALSE(LevelController::parentLevel()->Refresh());
    EXPECT_TRUE(log.Contains("Children inception detected"));
    EXPECT_EQ(points[2]->spawnpointNumber, 99);
}

// PrepareForGame replaces active items with their run-time parts and returns the problems as text.
// Problems do not stop the bake, so both the messages and the baked parts can be checked.
TEST_F(AuthoringScene, BakeTurnsItemsIntoRuntimePartsAndReportsEveryProblem) {
    auto* ground = Add<LevelTerrain>("ground");
    auto* slippery = Chain<LevelTerrainSlippery>(ground);
    auto* fading = Chain<LevelTerrainTemporaryLink>(slippery);
    fading->fadeTime = 3.5f;
    auto* point = Add<LevelSpawnpoint>("sp");
    point->SetParentAchoringPoint(ground, 2, {0.5f, 0.5f}, false, false);
    // Of the difficulties 0, 1 and 2, number 1 is left out and 2 is used twice, which gives one
    // missing and one duplicate key.
    for (int difficulty : {0, 2, 2}) {
        auto* key = Add<LevelCollectableKey>("key");
        key->difficulty = difficulty;
        key->SetParentAchoringPoint(ground, 2, {0.5f, 0.5f}, false, false);
    }
    auto* inactive = Add<LevelCollectable>("hidden coin");
    LevelController* controller = LevelController::parentLevel();
    ASSERT_TRUE(controller->Refresh());
    // Deactivated after the refresh, so that the bake is the step that meets an inactive item and
    // reports it.
    inactive->GetGameObject()->SetActive(false);

    const std::string errors = controller->PrepareForGame();
    EXPECT_NE(errors.find("Missing keys: 1"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Duplicate keys: 2"), std::string::npos) << errors;
    EXPECT_NE(errors.find("inactive item left in the level: hidden coin"), std::string::npos) << errors;

    Level* level = LevelController::level();
    engine::GameObject* root = LevelController::parentLevelObject();
    std::vector<std::string> baked;
    // Looks at direct children alone, because baked parts are expected right under the level root.
    for (engine::GameObject* child : root->Children()) {
        baked.push_back(child->GetName());
    }
    for (const char* name : {"Terrain Normal", "TerrainSlippery", "TerrainTemporaryLink", "Spawnpoint"}) {
        EXPECT_NE(std::find(baked.begin(), baked.end(), name), baked.end()) << name;
    }
    // Only the inactive item is left; every active one became its parts.
    EXPECT_EQ(root->GetComponentsInChildren<LevelItem>(true).size(), 1u);
    EXPECT_EQ(level->spawnpoints.size(), 1u);
    // The duplicate key is reported but not dropped, so all three keys are listed.
    EXPECT_EQ(level->collectableKeys.size(), 3u);
    // The ground, the slippery piece and the fading link give one collider each.
    EXPECT_EQ(level->staticColliders.size(), 3u);
    engine::GameObject* slipperyObject = root->GetTransform()->Find("TerrainSlippery")->GetGameObject();
    EXPECT_TRUE(slipperyObject->CompareTag("Slippery"));
    engine::GameObject* fadingObject = root->GetTransform()->Find("TerrainTemporaryLink")->GetGameObject();
    const BakedPartsInfo fadingParts = RuntimeParts::Inspect(*fadingObject);
    EXPECT_TRUE(fadingParts.terrain && fadingParts.temporary);
    // The fade time set on the authoring item must reach the run-time part, since the item itself
    // is gone after the bake.
    EXPECT_FLOAT_EQ(fadingParts.fadeTime, 3.5f);
    EXPECT_EQ(fadingParts.level, level);
    const BakedPartsInfo groundParts =
        RuntimeParts::Inspect(*root->GetTransform()->Find("Terrain Normal")->GetGameObject());
    // A Normal piece gets a terrain part and a renderer, but neither the ramp part nor the
    // temporary one.
    EXPECT_TRUE(groundParts.terrain && groundParts.hasRenderer && !groundParts.ramp && !groundParts.temporary);
    // The baked collider must own indices, as a collider without triangles would leave nothing to
    // roll on.
    EXPECT_FALSE(root->GetTransform()
                     ->Find("Terrain Normal")
                     ->GetGameObject()
                     ->GetComponent<engine::MeshCollider>()
                     ->GetIndices()
                     .empty());
}

// Both items carry a ramp appearance, yet the terrain piece alone gets the ramp part.
TEST_F(AuthoringScene, RampAppearanceScrollsOnlyOnTheTerrainPiece) {
    auto* ramp = Add<LevelTerrain>("ramp");
    ramp->appearance = TerrainAppearance::Style2;
    auto* link = Chain<LevelTerrainSlipperyLink>(ramp);
    link->appearance = TerrainAppearance::Ramp;
    LevelController::parentLevel()->Refresh();
    LevelController::parentLevel()->PrepareForGame();
    engine::Transform* root = LevelController::parentLevelObject()->GetTransform();
    // A plain terrain bakes under "Terrain " plus the name of its appearance, whereas the slippery
    // link uses a fixed name without it.
    EXPECT_TRUE(RuntimeParts::Inspect(*root->Find("Terrain Style2")->GetGameObject()).ramp);
    EXPECT_FALSE(RuntimeParts::Inspect(*root->Find("TerrainSlipperyLink")->GetGameObject()).ramp);
}

TEST_F(AuthoringScene, CopyMadeWhileEditingJoinsTheParentWithoutChildrenAndStepsAside) {
    auto* parent = Add<LevelTerrain>("parent");
    auto* child = Chain<LevelTerrain>(parent);
    // Gives the child an anchored child of its own, so there is something the copy could wrongly
    // take along.
    Chain<LevelTerrain>(child);
    auto* copy = engine::Instantiate(*child);
    ASSERT_NE(copy, nullptr);
    copy->Refresh();
    // Instantiate also copies the stored id, so the copy must replace it with its own.
    EXPECT_EQ(copy->instanceId, copy->GetInstanceID());
    // The grandchild stays anchored to the original; two items listing it would break the rule of
    // one parent per child.
    EXPECT_TRUE(copy->anchoredChildren.empty());
    EXPECT_EQ(copy->anchorParent.Get(), parent);
    // The parent now lists both the child and the copy. If the copy did not register itself, the
    // parent's list and the copy's anchorParent would disagree.
    EXPECT_EQ(parent->anchoredChildren.size(), 2u);
    EXPECT_TRUE(Near(copy->transform()->GetPosition(), child->transform()->GetPosition() + Vector3(1, 1, 1)));
    // A copy an authoring tool marked as cloned keeps what it was given.
    child->cloned = true;
    auto* clone = engine::Instantiate(*child);
    // The mark is copied along with the other fields and serves a single copy: the clone clears it
    // but keeps the copied list with the grandchild.
    EXPECT_FALSE(clone->cloned);
    EXPECT_EQ(clone->anchoredChildren.size(), 1u);
}

TEST_F(AuthoringScene, BonusPortalsRecordTheLocationOfTheirType) {
    struct Case {
        int type;
        // A pointer to a data member lets one loop check a different flag of Level for each type.
        bool Level::*flag;
    };
    // Types 0, 1 and 2 have locations of their own. The unknown type 7 falls back to the gate
    // location, the same as type 1.
    for (const Case& c :
         {Case{0, &Level::hasBonusLevelPortalLocation}, Case{1, &Level::hasBonusLevelPortalGateLocation},
          Case{2, &Level::hasBonusLevelHardcorePortalLocation}, Case{7, &Level::hasBonusLevelPortalGateLocation}}) {
        SCOPED_TRACE(c.type);
        // Without a new level in each round, a flag set by an earlier type could satisfy the check
        // for a later one.
        LevelController::ResetShared();
        auto* portal = Add<LevelBonusLevelPortal>("portal");
        portal->portalType = c.type;
        portal->SetPosition({3, 0, 9}, EditSpace::World);
        LevelController::parentLevel()->Refresh();
        LevelController::parentLevel()->PrepareForGame();
        Level* level = LevelController::level();
        EXPECT_TRUE(level->*c.flag);
        // Mirrors the fallback: a type other than 0 and 2 reads the gate pose.
        const OrientedPoint pose = c.type == 0   ? level->bonusLevelPortalLocation
                                   : c.type == 2 ? level->bonusLevelHardcorePortalLocation
                                                 : level->bonusLevelPortalGateLocation;
        EXPECT_TRUE(Near(pose.position, {3, 0, 9}));
    }
}

// The markers that leave only a pose or a hidden part: the world portal's place (recorded even with its preview
// hidden), a tutorial target (named by group and index while editing, baked hidden and listed), the developer
// spawn (its arrow's pose, nothing left behind; no arrow, no pose) and a checkpoint of the first design.
TEST_F(AuthoringScene, MarkersBakeIntoPosesAndHiddenParts) {
    // A debug spawn without an arrow records no pose.
    Add<LevelDebugSpawn>("bare debug");
    // This first bake must leave the flag false. The same level is used again below, where a spawn
    // with an arrow sets it.
    LevelController::parentLevel()->Refresh();
    LevelController::parentLevel()->PrepareForGame();
    EXPECT_FALSE(LevelController::level()->hasSpawnPointDebug);

    auto* portal = Add<LevelPortalLocation>("portal");
    // The switch hides the preview only; the location must still reach the level.
    portal->showPortal = false;
    // Stands under the generated object before the refresh, because the refresh is what hides it.
    engine::GameObject* preview = engine::GameObject::Create("Preview", portal->levelObject()->GetTransform());
    portal->SetPosition({2, 0, 40}, EditSpace::World);
    portal->SetRotation(Quaternion::AngleAxis(90.0f, Vector3::Up()), EditSpace::World);

    auto* target = Add<LevelTutorialTarget>("target");
    target->group = 1;
    target->index = 3;
    target->SetPosition({0, 1, 12}, EditSpace::World);

    auto* debug = Add<LevelDebugSpawn>("debug");
    debug->SetPosition({0, 0, 20}, EditSpace::World);
    engine::GameObject* arrow = engine::GameObject::Create("Arrow", debug->levelObject()->GetTransform());
    // The arrow is offset from the item, so its pose can be told apart from the item's own at (0,
    // 0, 20).
    arrow->GetTransform()->SetLocalPosition({0, 0.5f, 1});

    auto* checkpoint = Add<LevelCheckpoint>("checkpoint");
    checkpoint->checkpointNumber = 2;

    LevelController* controller = LevelController::parentLevel();
    controller->Refresh();
    portal->Refresh();
    target->Refresh();
    checkpoint->Refresh();
    EXPECT_FALSE(preview->ActiveSelf()) << "the portal's preview shows although showPortal is off";
    EXPECT_EQ(target->GetGameObject()->GetName(), "Tutorial 1 Target 3");
    EXPECT_EQ(checkpoint->GetGameObject()->GetName(), "CP 2");
    // Read before the bake, which removes the arrow together with the debug spawn.
    const Vector3 arrowAt = arrow->GetTransform()->GetPosition();
    controller->PrepareForGame();

    Level* level = LevelController::level();
    engine::Transform* root = LevelController::parentLevelObject()->GetTransform();
    EXPECT_TRUE(level->hasPortalLocation);
    EXPECT_TRUE(Near(level->portalLocation.position, {2, 0, 40}));
    EXPECT_TRUE(SameRotation(level->portalLocation.rotation, Quaternion::AngleAxis(90.0f, Vector3::Up())));

    ASSERT_EQ(level->tutorialTargets.size(), 1u);
    TutorialTarget* baked = level->tutorialTargets[0];
    EXPECT_EQ(baked->GetGameObject()->GetName(), "TutorialTarget");
    // The target leaves its item and becomes a direct child of the level root, so it survives the
    // item's removal.
    EXPECT_EQ(baked->GetTransform()->GetParent(), root);
    EXPECT_EQ(baked->group, 1);
    EXPECT_EQ(baked->index, 3);
    ASSERT_NE(baked->theRenderer, nullptr);
    // The renderer is kept but switched off, so the target is hidden without losing the component.
    EXPECT_FALSE(baked->theRenderer->IsEnabled());
    EXPECT_TRUE(Near(baked->GetTransform()->GetPosition(), {0, 1, 12}));

    EXPECT_TRUE(level->hasSpawnPointDebug);
    // The recorded pose is the arrow's and not that of the item it belonged to.
    EXPECT_TRUE(Near(level->spawnPointDebug.position, arrowAt));

    ASSERT_EQ(level->checkpoints.size(), 1u);
    EXPECT_EQ(level->checkpoints[0]->checkpointNumber, 2);
    EXPECT_EQ(level->checkpoints[0]->GetGameObject()->GetName(), "Checkpoint");
    EXPECT_EQ(level->checkpoints[0]->GetTransform()->GetParent(), root);

    // Only the parts are left: no item, and of the debug spawn and the portal nothing at all.
    EXPECT_TRUE(root->GetGameObject()->GetComponentsInChildren<LevelItem>(true).empty());
    for (const char* gone : {"LevelObject", "Arrow", "Preview"}) {
        EXPECT_EQ(root->Find(gone), nullptr) << gone;
    }
}

TEST_F(AuthoringScene, CameraPathKeepsWorldAxesOnATurnedSurface) {
    auto* ground = Add<LevelTerrain>("ground");
    // The ground is turned so that an inherited rotation would show; an ordinary strip would take
    // over the 40 degrees.
    ground->SetRotation(Quaternion::AngleAxis(40.0f, Vector3::Up()), EditSpace::Parent);
    ground->Refresh();
    auto* camera = Add<LevelCameraPath>("camera");
    camera->SetParentAchoringPoint(ground, 1, {0.5f, 0.5f}, false, false);
    camera->Refresh();
    // The camera path takes its position from the anchor in world space, while its rotation stays
    // that of the world.
    EXPECT_TRUE(Near(camera->transform()->GetPosition(),
                     ground->GetSurfacePoint(1, {0.5f, 0.5f}, engine::Space::World).position));
    EXPECT_TRUE(SameRotation(camera->transform()->GetRotation(), Quaternion::Identity()));
}

TEST_F(AuthoringScene, OnlyABakeWhilePlayingActivatesKeysAndEnabledGroups) {
    for (bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "playing" : "editing");
        LevelController::ResetShared();
        auto* ground = Add<LevelTerrain>("ground");
        auto* key = Add<LevelCollectableKey>("key");
        key->SetParentAchoringPoint(ground, 2, {0.5f, 0.5f}, false, false);
        LevelController* controller = LevelController::parentLevel();
        // The index is the group's number, so groups 1 and 4 are enabled and the others are off.
        controller->collectableGroupsEnabledStates = {0, 1, 0, 0, 1};
        // Group 1 keeps the default type, coin, so the two enabled groups can be told apart in the
        // result.
        controller->collectableGroupsTypes[4] = CollectableTypes::banana;
        ASSERT_TRUE(controller->Refresh());
        // The flag is switched for the bake alone, since the items must be created and refreshed
        // as in editing. It is set back right afterwards for the next round.
        AuthoringHost::editing = !playing;
        EXPECT_EQ(controller->PrepareForGame(), "");
        AuthoringHost::editing = true;
        Level* level = LevelController::level();
        EXPECT_EQ(level->activeCollectableKeys.size(), playing ? 1u : 0u);
        // While playing, the enabled groups 1 and 4 appear with their types. While editing, the
        // map stays empty although the same groups are enabled.
        const std::map<CollectableGroups, CollectableTypes> expected =
            playing
                ? std::map<CollectableGroups, CollectableTypes>{{CollectableGroups::Group1, CollectableTypes::coin},
                                                                {CollectableGroups::Group4, CollectableTypes::banana}}
                : std::map<CollectableGroups, CollectableTypes>{};
        EXPECT_EQ(level->activeCollectableGroups, expected);
    }
}

TEST_F(AuthoringScene, RefreshNamesEachKindAndTagsSlipperyGround) {
    struct Case {
        LevelItem* item;
        const char* prefix;
        bool slippery;
    };
    // Both objects have a name that starts with "error". The plain terrain keeps it, while the
    // slippery one is renamed like any other piece.
    auto* errorTerrain = Add<LevelTerrain>("error piece");
    auto* errorSlippery = Add<LevelTerrainSlippery>("error piece");
    const std::vector<Case> cases = {
        {errorTerrain, "error piece", false},
        {errorSlippery, "Terrain Slippery ", true},
        {Add<LevelTerrainSlipperyEdge>("x"), "Terrain Slippery Edge ", true},
        {Add<LevelTerrainTemporaryLink>("x"), "Terrain Temporary Link ", false},
        {Add<LevelTerrainEdge>("error x"), "Terrain Edge ", false},
        {Add<LevelPipe>("x"), "Pipe ", false},
    };
    for (const Case& c : cases) {
        c.item->Refresh();
        const std::string name = c.item->GetGameObject()->GetName();
        // The expected name is the prefix followed by the item's instance id, except for the kept
        // name, which gets no number.
        const std::string expected =
            std::string(c.prefix) + (std::string(c.prefix) == "error piece" ? "" : std::to_string(c.item->instanceId));
        EXPECT_EQ(name, expected);
        // The tag has to sit on the item's object and on its generated object alike, and must be
        // absent from both for the other kinds.
        EXPECT_EQ(c.item->GetGameObject()->CompareTag("Slippery"), c.slippery) << name;
        EXPECT_EQ(c.item->levelObject()->CompareTag("Slippery"), c.slippery) << name;
    }
}

TEST_F(AuthoringScene, StripItemsKeepTheSelectionMarkerOnTheirGeneratedObject) {
    // Lambdas without captures convert to plain function pointers, so the loop can add each
    // concrete type and handle it through the common base.
    const std::vector<std::pair<const char*, LevelStripItem* (*)(engine::GameObject&)>> kinds = {
        {"terrain", [](engine::GameObject& o) -> LevelStripItem* { return o.AddComponent<LevelTerrain>(); }},
        {"edge", [](engine::GameObject& o) -> LevelStripItem* { return o.AddComponent<LevelTerrainEdge>(); }},
        {"link", [](engine::GameObject& o) -> LevelStripItem* { return o.AddComponent<LevelTerrainLink>(); }},
        {"slippery link",
         [](engine::GameObject& o) -> LevelStripItem* { return o.AddComponent<LevelTerrainSlipperyLink>(); }},
    };
    for (const auto& [name, add] : kinds) {
        // Made by the item.
        LevelStripItem* item = add(*physics.World().CreateObject(name));
        engine::GameObject* generated = item->levelObject();
        EXPECT_EQ(generated->GetComponents<SelectParent>().size(), 1u) << name;

        // Lost, or never there on an older generated object: every edit-mode init puts exactly one back.
        engine::Object::DestroyImmediate(generated->GetComponent<SelectParent>());
        item->Init();
        // The first call restores the marker, the second must notice it and add no other.
        item->Init();
        EXPECT_EQ(generated->GetComponents<SelectParent>().size(), 1u) << name;

        engine::GameObject* owner = physics.World().CreateObject(name);
        // Created before the item, under the name the item looks for, so the item adopts this
        // object instead of generating its own and has to add the missing marker to it.
        engine::GameObject* older = engine::GameObject::Create("LevelObject", owner->GetTransform());
        add(*owner);
        EXPECT_EQ(older->GetComponents<SelectParent>().size(), 1u) << name;
    }
}

TEST_F(AuthoringScene, LinePiecesStretchToTheWidthAndNeedTheirTemplates) {
    struct Case {
        float size;
        float h;
    };
    // The half length of the middle part is half the size less 0.41: 5 / 2 - 0.41 = 2.09, and 0.82
    // / 2 - 0.41 = 0. The second case is the width at which the middle part vanishes.
    for (const Case& c : {Case{5.0f, 2.09f}, Case{0.82f, 0.0f}}) {
        SCOPED_TRACE(c.size);
        auto* line = Add<LevelCheckpointV2>("line");
        line->size = c.size;
        line->Refresh();
        for (const Vector3& v : line->meshForMiddle->GetVertices()) {
            // The middle mesh has vertices at its two ends alone, so each x is +h or -h. For a
            // size of 0.82 they all collapse onto x = 0.
            EXPECT_NEAR(std::fabs(v.x), c.h, 1e-5f);
        }
        for (size_t i = 0; i < line->meshForMiddle->GetVertices().size(); ++i) {
            // The u coordinate is twice x, so the texture repeats with the width instead of
            // stretching: at x = 2.09 it is 4.18.
            EXPECT_NEAR(line->meshForMiddle->GetUV(0)[i].x, 2.0f * line->meshForMiddle->GetVertices()[i].x, 1e-5f);
        }
        engine::Transform* object = line->levelObject()->GetTransform();
        // The end pieces sit where the middle stops, so they have to move whenever the size
        // changes.
        EXPECT_TRUE(Near(object->Find("EndLeft")->GetLocalPosition(), {-c.h, 0, 0}));
        EXPECT_TRUE(Near(object->Find("EndRight")->GetLocalPosition(), {c.h, 0, 0}));
        // The trigger spans the full size, including the end pieces, and not just the middle part.
        EXPECT_TRUE(Near(object->Find("Trigger")->GetLocalScale(), {c.size, 1, 1}));
    }
    auto* finish = Add<LevelFinish>("finish");
    finish->Refresh();
    for (size_t i = 0; i < finish->meshForMiddle->GetVertices().size(); ++i) {
        EXPECT_NEAR(std::fabs(finish->meshForMiddle->GetVertices()[i].x), 1.41f, 1e-5f);
        // The same factor of two as for the checkpoint line: 2 * 1.41 = 2.82.
        EXPECT_NEAR(std::fabs(finish->meshForMiddle->GetUV(0)[i].x), 2.82f, 1e-5f);
    }
    // Without a template the generated object goes and nothing is built.
    engine::LogCapture log;
    // Takes away one of the source meshes, after which RefreshMeshes must return false and log
    // that no object was made.
    finish->originalMeshSide.reset();
    EXPECT_FALSE(finish->RefreshMeshes());
    EXPECT_TRUE(log.Contains("  LevelObject not created"));
}

TEST_F(AuthoringScene, RootIsMadeOnFirstUseAndAMissingThemeIsReportedOnce) {
    // Must exist before the first request for the root, because that request creates the root and
    // logs it.
    engine::LogCapture log;
    engine::GameObject* root = LevelController::parentLevelObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "LEVEL");
    EXPECT_TRUE(log.Contains("'LEVEL' was created"));
    engine::Transform* light = root->GetTransform()->Find("Main Light");
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(Near(light->GetLocalPosition(), {0, 1000, 0}));
    LevelController* controller = LevelController::parentLevel();
    // A new controller has five group entries, all enabled and all of type coin.
    EXPECT_EQ(controller->collectableGroupsEnabledStates, std::vector<uint8_t>(5, 1));
    EXPECT_EQ(controller->collectableGroupsTypes, std::vector<CollectableTypes>(5, CollectableTypes::coin));

    // A theme index with no theme: the refresh and a spawnpoint's refresh go on without one.
    controller->levelTheme = 99;
    auto* ground = Add<LevelTerrain>("ground");
    auto* point = Add<LevelSpawnpoint>("sp");
    point->SetParentAchoringPoint(ground, 2, {0.5f, 0.5f}, false, false);
    EXPECT_EQ(LevelController::theme(), nullptr);
    EXPECT_TRUE(controller->Refresh());
    EXPECT_TRUE(controller->Refresh());
    // Two refreshes and a direct query of the theme ran into the missing theme, yet the message
    // appears once and does not flood the log.
    EXPECT_EQ(log.Count("has no theme"), 1);
    // Numbering must not depend on a theme, so the point still gets its name.
    EXPECT_EQ(point->GetGameObject()->GetName(), "SP 1");
}

} // namespace
