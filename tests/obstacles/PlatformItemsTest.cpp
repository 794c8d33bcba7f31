// The moving and balance platform items: objects and shapes while editing, the path sampling and start-pose
// preview, surface points, the bake into run-time parts, and a baked level whose platform travels when it plays.

#include "obstacles/LevelBalancePlatform.h"
#include "obstacles/LevelMovingPlatform.h"
#include "geometry/SelectParent.h"

#include "tests/obstacles/SkinableTestScene.h"

#include "core/GameConfig.h"
#include "level/Level.h"
#include "level/Movers.h"
#include "level/SoundEmitter.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace {

using namespace Vexa;
using namespace skinabletest;
using engine::GameObject;
using engine::Quaternion;
using engine::Space;
using engine::Vector2;
using engine::Vector3;

using MovingPlatformItem = AuthoringScene;
using BalancePlatformItem = AuthoringScene;

/// A straight segment of that length along its start's +z.
Backbone Straight(float length) {
    Backbone segment;
    // The length goes in as the z scale, so Straight(4.0f) ends 4 m ahead of its start and
    // Straight(0.0f) makes the zero-length segment that the path sampling rejects.
    segment.setZScale(length);
    return segment;
}

// --- Moving platform ------------------------------------------------------------------------------------------------

TEST_F(MovingPlatformItem, WakesWithOneSegmentAndBuildsItsSlab) {
    // No Refresh comes before the first group of checks, so the segment, name, objects and mesh
    // must all be in place once Add returns.
    auto* item = Add<LevelMovingPlatform>();
    EXPECT_EQ(item->backbones.size(), 1u);
    EXPECT_EQ(item->GetGameObject()->GetName(), "Moving Platform " + std::to_string(item->instanceId));
    GameObject* levelObject = item->levelObject();
    EXPECT_NE(levelObject->GetLayer(), Layers::Obstacle()); // the one self-built level object left on its layer
    EXPECT_NE(levelObject->GetComponent<SelectParent>(), nullptr);
    GameObject* platform = item->platformObject();
    EXPECT_EQ(platform->GetTransform()->GetParent(), levelObject->GetTransform());
    EXPECT_EQ(platform->GetLayer(), Layers::TerrainDynamic());
    EXPECT_EQ(item->meshStats, (MeshStats{144, 180}));
    EXPECT_EQ(item->meshRenderer()->GetSharedMaterials().size(), 3u);

    item->platformWidth = 3.0f;
    item->platformLength = 6.0f;
    item->Refresh();
    const engine::BoxCollider* box = item->platformCollider();
    // A centre at -0.6 under a height of 1.2 puts the collider's top at y 0, level with the
    // platform's origin that rides on the path.
    EXPECT_TRUE(Near(box->GetCenter(), {0.0f, -0.6f, 0.0f}));
    // The box is 0.03 m short of the platform on each side: 3.0 - 0.06 = 2.94 across and 6.0 -
    // 0.06 = 5.94 along.
    EXPECT_TRUE(Near(box->GetSize(), {2.94f, 1.2f, 5.94f}));
    ASSERT_NE(box->GetSharedMaterial(), nullptr);
    EXPECT_EQ(box->GetSharedMaterial()->GetName(), "PhysicsMaterials/MovingPlatform");
}

TEST_F(MovingPlatformItem, RefreshKeepsOnlyThePlatformUnderTheLevelObject) {
    auto* item = Add<LevelMovingPlatform>();
    GameObject* levelObject = item->levelObject();
    GameObject::Create("stray before", levelObject->GetTransform());
    // With the platform at index 1 the first stray comes before it, so the cleanup cannot simply
    // keep child 0 and drop what follows.
    item->platformObject()->GetTransform()->SetSiblingIndex(1);
    GameObject::Create("stray after", levelObject->GetTransform());
    // Two strays in a row catch a cleanup that counts upwards while deleting: removing child 2
    // slides the next stray into slot 2, and a loop that moves on to 3 would leave it behind.
    GameObject::Create("stray last", levelObject->GetTransform());
    item->Refresh();
    ASSERT_EQ(levelObject->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(levelObject->GetTransform()->GetChild(0)->GetGameObject(), item->platformObject());
}

TEST_F(MovingPlatformItem, ChainedSegmentsFormOnePathWithoutADuplicateJoint) {
    auto* item = Add<LevelMovingPlatform>();
    item->backbones = {Straight(4.0f), Straight(2.0f)};
    item->Refresh();
    // 4 m in 0.5 m steps is 9 nodes, 2 m is 5; the joint is kept once.
    ASSERT_EQ(item->allNodes.size(), 13u);
    // The shared joint counts as the first node of the second segment: segment 0 keeps eight
    // nodes, z 0 to 3.5, and segment 1 has five, z 4 to 6.
    EXPECT_EQ(item->editorNodesBackbones, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
    for (size_t i = 1; i < item->allNodes.size(); ++i) {
        // A joint stored twice would show up here as a step of length 0 instead of 0.5.
        EXPECT_NEAR(Vector3::Distance(item->allNodes[i].position, item->allNodes[i - 1].position), 0.5f, 1e-3f)
            << "step " << i;
    }
    EXPECT_TRUE(Near(item->allNodes.back().position, {0.0f, 0.0f, 6.0f}));

    // Phase runs over node indices; 1 and beyond is the last node itself.
    EXPECT_TRUE(Near(item->GetPointOnPath(0.5f).position, {0.0f, 0.0f, 3.0f}));
    // Thirteen nodes have indices 0 to 12, so the phase of 0.5 above falls on index 6, six steps
    // of 0.5 m from the start, and phase 1 on index 12.
    EXPECT_TRUE(Near(item->GetPointOnPath(1.0f).position, item->allNodes.back().position));
    // A phase past the end is clamped and does not wrap round to the start.
    EXPECT_TRUE(Near(item->GetPointOnPath(3.0f).position, item->allNodes.back().position));
}

TEST_F(MovingPlatformItem, InvalidSegmentKeepsThePreviousPathAndWarns) {
    auto* item = Add<LevelMovingPlatform>();
    item->backbones = {Straight(4.0f)};
    item->Refresh();
    // This is a copy, because Refresh works on the item's own node list and a reference would
    // compare that list with itself.
    const std::vector<BackboneNode> before = item->allNodes;
    // The bad segment follows a good one. The whole refresh of the path has to be dropped, not
    // just the last part, so the nine nodes of the 4 m segment stay.
    item->backbones.push_back(Straight(0.0f));
    // The capture has to exist before the refresh that logs the warning.
    engine::LogCapture log;
    item->Refresh();
    EXPECT_TRUE(item->editorWarningInvalidBackbone);
    EXPECT_EQ(item->allNodes.size(), before.size());
    // The message counts segments from 1, so index 1 in backbones is reported as path 2.
    EXPECT_TRUE(log.Contains("Backbone not valid for '" + item->GetGameObject()->GetName() + "' and path 2"));
    // The flag is worked out anew by each refresh; once the list is valid again it clears without
    // any other reset.
    item->backbones.pop_back();
    item->Refresh();
    EXPECT_FALSE(item->editorWarningInvalidBackbone);
}

TEST_F(MovingPlatformItem, PreviewStandsAtTheStartPhase) {
    auto* item = Add<LevelMovingPlatform>();
    item->backbones = {Straight(4.0f)};
    struct Case {
        float startT;
        int32_t direction;
        float z;
    };
    // Forwards, the start phase is used as it is: 0.25 of 4 m is z 1. Backwards it is counted from
    // the far end: 1 - 0.25 = 0.75 gives z 3. A direction of 0 is treated as backwards, so phase 0
    // stands at z 4.
    for (const Case c : {Case{0.25f, 1, 1.0f}, Case{0.25f, -1, 3.0f}, Case{0.0f, 0, 4.0f}}) {
        item->startT = c.startT;
        item->startDirection = c.direction;
        item->Refresh();
        EXPECT_TRUE(Near(item->platformObject()->GetTransform()->GetLocalPosition(), {0.0f, 0.0f, c.z}))
            << c.startT << " " << c.direction;
    }
    // Without path rotation the platform keeps startRotation alone.
    item->startRotation = Quaternion::AngleAxis(30.0f, Vector3::Up());
    // Switching off path rotation affects the rotation alone; the position is still taken from the
    // path.
    item->followPathRotation = false;
    item->Refresh();
    EXPECT_TRUE(SameRotation(item->platformObject()->GetTransform()->GetLocalRotation(), item->startRotation));
}

TEST_F(MovingPlatformItem, SurfacePointsFollowThePathNode) {
    auto* item = Add<LevelMovingPlatform>();
    item->backbones = {Straight(4.0f)};
    item->Refresh();
    // Surface points are measured from the node the platform stands at, here z 2 on the 4 m path.
    // The frame looks into the slab, so on the top +z is turned 90 degrees about x to point down.
    const OrientedPoint top = item->GetSurfacePoint(4, {0.5f, 0.5f}, Space::Self);
    EXPECT_TRUE(Near(top.position, {0.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(SameRotation(top.rotation, Quaternion::AngleAxis(90.0f, Vector3::Right())));
    // The numbers fit a slab 4 m wide and 8 m long: the front edge is at 2 + 4 = 6, and a quarter
    // of the width off the middle is 1 m. That offset goes towards -x, since the frame on the
    // front edge faces back along -z.
    const OrientedPoint front = item->GetSurfacePoint(1, {0.75f, 1.0f}, Space::Self);
    EXPECT_TRUE(Near(front.position, {-1.0f, 0.0f, 6.0f}));
    EXPECT_TRUE(SameRotation(front.rotation, Quaternion::AngleAxis(180.0f, Vector3::Up())));
    const OrientedPoint right = item->GetSurfacePoint(3, {1.0f, 0.0f}, Space::Self);
    EXPECT_TRUE(Near(right.position, {2.0f, 0.0f, 2.0f}));
    // Relative coordinates are clamped to 0..1, so y -3 stays on the back edge at 2 - 4 = -2.
    EXPECT_TRUE(Near(item->GetSurfacePoint(0, {0.5f, -3.0f}, Space::Self).position, {0.0f, 0.0f, -2.0f}));
    // An index with no surface gives a point at the origin, and not at the platform's node.
    const OrientedPoint none = item->GetSurfacePoint(5, {0.5f, 0.5f}, Space::Self);
    EXPECT_TRUE(Near(none.position, Vector3::Zero()));
    // The two end surfaces start out on their own edge, y 0 for the back and y 1 for the front,
    // halfway across.
    EXPECT_EQ(item->GetSurfaceDefaultRelativePosition(0), Vector2(0.5f, 0.0f));
    EXPECT_EQ(item->GetSurfaceDefaultRelativePosition(1), Vector2(0.5f, 1.0f));
}

TEST_F(MovingPlatformItem, BakeHandsTheMoverWorldPosesTimingBodyAndSound) {
    auto* item = Add<LevelMovingPlatform>();
    item->backbones = {Straight(4.0f)};
    // The offset and the turn make local and world poses differ, so a bake that copied the local
    // nodes would fail the path checks below.
    item->offsetPosition = Vector3(5.0f, 1.0f, 0.0f);
    item->offsetRotation = Quaternion::AngleAxis(90.0f, Vector3::Up());
    item->startT = 0.6f;
    item->startDirection = -1;
    item->forwardCurve = CurveType::Cosine;
    item->backwardsPause = 0.25f;
    item->Refresh();
    // The node count and the world position of the last node are read now, because the item is
    // destroyed by the bake and must not be touched after it.
    const size_t nodes = item->allNodes.size();
    const Vector3 lastWorld = item->levelObject()->GetTransform()->TransformPoint(item->allNodes.back().position);
    // The reference reads as null once its object is destroyed, which is how the test sees that
    // the item has gone.
    const engine::Ref<GameObject> itemObject = item->GetGameObject();
    item->PrepareForGame();
    EXPECT_EQ(itemObject.Get(), nullptr);

    GameObject* baked = ChildNamed(Root(), "Moving Platform");
    ASSERT_NE(baked, nullptr);
    auto* mover = baked->GetComponent<MovingPlatform>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->level, LevelController::level());
    ASSERT_EQ(mover->path.size(), nodes);
    EXPECT_TRUE(Near(mover->path.back().position, lastWorld));
    // In local space the path starts at the origin, so a front node still there would mean that
    // the nodes were never turned into world poses.
    EXPECT_FALSE(Near(mover->path.front().position, Vector3::Zero()));
    ASSERT_NE(mover->rigidbody, nullptr);
    EXPECT_EQ(mover->rigidbody, baked->GetComponent<engine::Rigidbody>());
    EXPECT_TRUE(mover->rigidbody->IsKinematic());
    EXPECT_EQ(mover->theRenderer, baked->GetComponent<engine::MeshRenderer>());
    EXPECT_EQ(mover->startT, 0.6f);
    EXPECT_EQ(mover->startDirection, -1);
    EXPECT_EQ(mover->forwardCurve, CurveType::Cosine);
    // The test never sets the forward pause; the item's default of 1 has to reach the mover as
    // well as the values that were changed.
    EXPECT_EQ(mover->forwardPause, 1.0f);
    EXPECT_EQ(mover->backwardsPause, 0.25f);
    auto* emitter = baked->GetComponent<SoundEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->type, SoundEmitterType::MovingPlatform);
    EXPECT_EQ(emitter->level, LevelController::level());
}

/// A level source with a moving platform, baked through the level bake and loaded as a level.
TEST_F(MovingPlatformItem, BakedLevelMovesThePlatformAlongItsPathWhenPlayed) {
    GameObject* root = Root();
    auto* item = Add<LevelMovingPlatform>("platform");
    item->backbones = {Straight(4.0f)};
    // One second without a pause makes the forward run 60 physics steps, which the two blocks of
    // 30 below rely on.
    item->forwardDuration = 1.0f;
    item->forwardPause = 0.0f;
    item->Refresh();
    const LevelBaker::Result result = LevelBaker::BakeTree(*root, "moving_platform");
    ASSERT_TRUE(result.templateText.has_value()) << result.errors;

    // Editing goes off and the parts are set playing before the template is instantiated, so the
    // copy wakes as run-time parts and not as authoring items.
    AuthoringHost::editing = false;
    RuntimeParts::SetPartsPlaying(true);
    const std::shared_ptr<engine::Template> baked = engine::Template::FromJson(*result.templateText, "moving");
    ASSERT_NE(baked, nullptr);
    GameObject* copy = engine::Instantiate(baked);
    Level* level = copy->GetComponent<Level>();
    ASSERT_NE(level, nullptr);
    auto* platform = copy->GetComponentInChildren<MovingPlatform>();
    ASSERT_NE(platform, nullptr);
    // The mover must point at the level in its own copy, as a pointer cannot be carried through
    // the template text.
    EXPECT_EQ(platform->level, level);
    level->Init(Vector3::Zero(), Quaternion::Identity(), false);
    // Initialisation may take several physics steps. The loop gives it at most ten, and the
    // assertion after it reports a level that never gets ready.
    for (int i = 0; i < 10 && !level->initialized; ++i) {
        physics.Step();
    }
    ASSERT_TRUE(level->initialized);
    level->ResetLevel();
    level->StartLevel();
    ASSERT_GE(platform->path.size(), 2u);
    const Vector3 start = platform->path.front().position, end = platform->path.back().position;
    // The length is compared and not the coordinates, since it stays 4 m wherever the level is
    // placed.
    EXPECT_NEAR(Vector3::Distance(start, end), 4.0f, 1e-3f);
    physics.Step(30); // half of the forward run
    const Vector3 midway = platform->GetTransform()->GetPosition();
    // The run averages 4 / 60 = 0.067 m a step, so 0.3 m allows a little over four steps of lag.
    EXPECT_LT(Vector3::Distance(midway, (start + end) * 0.5f), 0.3f)
        << midway.x << ", " << midway.y << ", " << midway.z;
    physics.Step(30);
    EXPECT_LT(Vector3::Distance(platform->GetTransform()->GetPosition(), end), 0.3f);
    engine::Object::DestroyImmediate(copy);
}

// --- Balance platform -----------------------------------------------------------------------------------------------

TEST_F(BalancePlatformItem, TemplateNutsArePlacedAndScaledBesideThePlank) {
    auto* item = Add<LevelBalancePlatform>();
    ASSERT_NE(item->levelObject(), nullptr);
    EXPECT_EQ(item->GetGameObject()->GetName(), "Balance Platform " + std::to_string(item->instanceId));
    EXPECT_EQ(item->meshStats, (MeshStats{112, 156}));
    struct Case {
        GameObject* nut;
        float x;
        bool turned;
    };
    // Each pair mirrors across the plank, and the nut on the -x side is turned half round. The
    // moving nuts sit 0.01 m further out than the stationary ones.
    for (const Case& c : {Case{item->nutMoving1(), -2.003f, true}, Case{item->nutMoving2(), 2.003f, false},
                          Case{item->nutStationary1(), -1.993f, true}, Case{item->nutStationary2(), 1.993f, false}}) {
        ASSERT_NE(c.nut, nullptr);
        engine::Transform* t = c.nut->GetTransform();
        EXPECT_NEAR(t->GetLocalPosition().x, c.x, 1e-5f) << c.nut->GetName();
        EXPECT_TRUE(Near(t->GetLocalScale(), {1.005f, 1.5f, 1.5f})) << c.nut->GetName();
        // Comparing with the flag tests both ways: the nuts on the +x side fail if they are turned
        // too.
        EXPECT_EQ(SameRotation(t->GetLocalRotation(), Quaternion::AngleAxis(180.0f, Vector3::Up())), c.turned)
            << c.nut->GetName();
    }
    const engine::BoxCollider* box = item->platformCollider();
    // Unlike the moving platform, the plank's box stands on its origin: centre 0.15 and height 0.3
    // span y 0 to 0.3. The sides are again 0.03 m short, here of 4 by 10 m.
    EXPECT_TRUE(Near(box->GetCenter(), {0.0f, 0.15f, 0.0f}));
    EXPECT_TRUE(Near(box->GetSize(), {3.94f, 0.3f, 9.94f}));
    ASSERT_NE(box->GetSharedMaterial(), nullptr);
    EXPECT_EQ(box->GetSharedMaterial()->GetName(), "PhysicsMaterials/BalancePlatform");
}

TEST_F(BalancePlatformItem, PreviewTiltsOnlyWithAutomaticMovement) {
    auto* item = Add<LevelBalancePlatform>();
    struct Case {
        bool automatic;
        float startT;
        float angle;
    };
    // The tilt runs from +15 degrees at phase 0 to -15 at phase 1, and a phase of -2 is clamped to
    // 0. One item serves all the cases, so each refresh must replace the tilt left by the one
    // before.
    for (const Case c : {Case{false, 0.0f, 0.0f}, Case{false, 1.0f, 0.0f}, Case{true, 0.0f, 15.0f},
                         Case{true, 1.0f, -15.0f}, Case{true, -2.0f, 15.0f}}) {
        item->automaticMovement = c.automatic;
        item->startT = c.startT;
        item->Refresh();
        EXPECT_TRUE(SameRotation(item->platformObject()->GetTransform()->GetLocalRotation(),
                                 Quaternion::AngleAxis(c.angle, Vector3::Right())))
            << c.automatic << " " << c.startT;
    }
}

TEST_F(BalancePlatformItem, SurfacePointsClampToThePlank) {
    auto* item = Add<LevelBalancePlatform>();
    struct Case {
        int surface;
        Vector2 at;
        Vector3 position;
    };
    // The plank reaches 2 m to each side and 5 m to each end. Surface 0 is the +z end here and
    // surface 1 the -z end, the reverse of the moving platform. Surfaces 2 and 3 lie 0.13 m
    // outside the long edges, and 7 is no surface and gives the origin.
    for (const Case& c : {Case{4, {0.0f, 1.0f}, {-2.0f, 0.3f, 5.0f}}, Case{4, {-1.0f, 3.0f}, {-2.0f, 0.3f, 5.0f}},
                          Case{0, {1.0f, 0.5f}, {-2.0f, 0.3f, 5.0f}}, Case{1, {1.0f, 0.5f}, {2.0f, 0.3f, -5.0f}},
                          Case{2, {1.0f, 0.5f}, {-2.13f, 0.3f, -5.0f}}, Case{3, {1.0f, 0.5f}, {2.13f, 0.3f, 5.0f}},
                          Case{7, {0.5f, 0.5f}, {0.0f, 0.0f, 0.0f}}}) {
        EXPECT_TRUE(Near(item->GetSurfacePoint(c.surface, c.at, Space::Self).position, c.position))
            << "surface " << c.surface;
    }
    EXPECT_TRUE(SameRotation(item->GetSurfacePoint(4, {0.5f, 0.5f}, Space::Self).rotation,
                             Quaternion::AngleAxis(90.0f, Vector3::Right())));
}

TEST_F(BalancePlatformItem, BakeKeepsTheStationaryNutsAndHandsThePlankToTheRunTimePart) {
    auto* item = Add<LevelBalancePlatform>();
    item->automaticMovement = true;
    item->startT = 0.0f;
    item->startBackwards = true;
    item->platformAngle = 20.0f;
    item->mass = 7.0f;
    item->Refresh();
    // The joint is added by hand so that the bake has one to remove.
    item->platformObject()->AddComponent<engine::HingeJoint>();
    const Quaternion frame = item->levelObject()->GetTransform()->GetRotation();
    // Without a visible tilt before the bake, the later check that the tilt is not baked would
    // pass for nothing.
    ASSERT_FALSE(SameRotation(item->platformObject()->GetTransform()->GetRotation(), frame)); // previewed tilt
    const engine::Ref<GameObject> itemObject = item->GetGameObject();
    item->PrepareForGame();
    EXPECT_EQ(itemObject.Get(), nullptr);

    GameObject* plank = ChildNamed(Root(), "Balance Platform");
    ASSERT_NE(plank, nullptr);
    // The stationary nuts end up beside the plank under the root, so they stay put when it tilts;
    // the moving ones are its children and turn with it.
    EXPECT_NE(ChildNamed(Root(), "Balance Nut Stationary 1"), nullptr);
    EXPECT_NE(ChildNamed(Root(), "Balance Nut Stationary 2"), nullptr);
    GameObject* moving1 = ChildNamed(plank, "Balance Nut Moving 1");
    GameObject* moving2 = ChildNamed(plank, "Balance Nut Moving 2");
    ASSERT_NE(moving1, nullptr);
    ASSERT_NE(moving2, nullptr);
    // The preview tilt is not baked: the plank stands as its level object stood.
    EXPECT_TRUE(SameRotation(plank->GetTransform()->GetRotation(), frame));
    EXPECT_EQ(plank->GetComponent<engine::HingeJoint>(), nullptr);

    auto* part = plank->GetComponent<BalancePlatform>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->level, LevelController::level());
    // The item's backwards flag becomes a sign, -1 for true.
    EXPECT_EQ(part->startDirection, -1);
    EXPECT_EQ(part->startT, 0.0f);
    EXPECT_EQ(part->platformAngle, 20.0f);
    EXPECT_TRUE(part->automaticMovement);
    EXPECT_EQ(part->rendererPlatfrom, plank->GetComponent<engine::MeshRenderer>());
    EXPECT_EQ(part->rendererNutMoving1, moving1->GetComponent<engine::Renderer>());
    EXPECT_NE(part->rendererNutStationary2, nullptr);
    ASSERT_NE(part->rigidbody, nullptr);
    EXPECT_TRUE(part->rigidbody->IsKinematic());
    // The mass is handed over even though the body is kinematic.
    EXPECT_FLOAT_EQ(part->rigidbody->GetMass(), 7.0f);
}

} // namespace
