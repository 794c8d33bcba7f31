// The rules every obstacle item shares: previews, the path movers' sampled path, the timing copy, the stored timing
// keys, the objects an item makes, the keep-and-destroy bake and the generator pieces.

#include "obstacles/ObstacleItem.h"
#include "obstacles/ObstacleTypes.h"
#include "obstacles/PathMoverPath.h"
#include "geometry/SelectParent.h"

#include "geometry/EditableMesh.h"
#include "geometry/LevelBaker.h"
#include "geometry/LevelController.h"
#include "geometry/LevelItem.h"
#include "geometry/RuntimeParts.h"
#include "geometry/Slice3D.h"

#include "core/GameConfig.h"
#include "level/Level.h"
#include "level/SoundEmitter.h"

#include "engine/scene/GameObject.h"
#include "engine/serial/FieldList.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Vexa;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// --- Previews -------------------------------------------------------------------------------------------------------

TEST(ObstacleItemPreview, RotatorAngleClampsThePhase) {
    struct Case {
        float startT;
        float angle;
    };
    // Out-of-range phases preview as the nearest end; 0.5 is the rest pose.
    for (const Case c : {Case{-0.5f, 15.0f}, Case{0.0f, 15.0f}, Case{0.25f, 7.5f}, Case{0.5f, 0.0f}, Case{1.0f, -15.0f},
                         Case{1.7f, -15.0f}}) {
        // The expected values fit angle * (1 - 2 * t) with t held to 0..1: a phase of 0.25 gives
        // 15 * 0.5 = 7.5, and 1.7 counts as 1 and gives -15.
        EXPECT_FLOAT_EQ(ObstacleItem::RotatorPreviewAngle(15.0f, c.startT), c.angle) << "startT " << c.startT;
    }
}

TEST(ObstacleItemPreview, BarrierAngleAndPathPhase) {
    // Unlike the rotator, the barrier starts at zero and grows to the full angle: -1 counts as 0,
    // 0.5 gives 90 * 0.5 = 45, and 2 counts as 1.
    EXPECT_FLOAT_EQ(ObstacleItem::BarrierPreviewAngle(90.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(ObstacleItem::BarrierPreviewAngle(90.0f, 0.5f), 45.0f);
    EXPECT_FLOAT_EQ(ObstacleItem::BarrierPreviewAngle(90.0f, 2.0f), 90.0f);
    EXPECT_FLOAT_EQ(ObstacleItem::PathPreviewT(0.3f, 1), 0.3f);
    // A backwards mover previews from the far end, 1 - 0.3 = 0.7.
    EXPECT_FLOAT_EQ(ObstacleItem::PathPreviewT(0.3f, -1), 0.7f);
    EXPECT_FLOAT_EQ(ObstacleItem::PathPreviewT(0.3f, 0), 0.7f); // only a positive direction runs forwards
}

// --- Timing ---------------------------------------------------------------------------------------------------------

// --- Path movers ----------------------------------------------------------------------------------------------------

TEST(PathMoverPath, ChainsSegmentsOnceAtEachJointAndReadsEveryPhase) {
    Backbone first, second;
    // The segments are 2 and 1 units long, so a sampling step of 1 puts nodes at z = 0, 1, 2 and
    // 3.
    first.setZScale(2.0f);
    second.setZScale(1.0f);
    std::vector<Backbone> segments = {first, second};
    std::vector<BackboneNode> nodes;
    std::vector<int32_t> segmentOfNode;
    // -1 means that every segment was valid; any other result is the index of the segment that
    // stopped the sampling.
    ASSERT_EQ(PathMoverPath::Sample(segments, 1.0f, nodes, segmentOfNode), -1);
    // 0, 1 from the first segment (its end is the second's start), then 2, 3 from the second.
    ASSERT_EQ(nodes.size(), 4u);
    // The joint at z = 2 is stored once and belongs to the segment that starts there, hence index
    // 1 for the third node.
    EXPECT_EQ(segmentOfNode, (std::vector<int32_t>{0, 0, 1, 1}));
    EXPECT_NEAR(nodes.back().position.z, 3.0f, 1e-5f);

    struct Case {
        float t;
        float z;
    };
    // Phases outside 0..1 stop at the end nodes and NaN reads as the start. With four nodes 0.5
    // lands at 0.5 * 3 = 1.5, halfway between the nodes at z = 1 and z = 2, so the position is
    // interpolated rather than snapped.
    for (const Case c : {Case{std::nanf(""), 0.0f}, Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.5f, 1.5f},
                         Case{1.0f, 3.0f}, Case{4.0f, 3.0f}}) {
        EXPECT_NEAR(PathMoverPath::NodeAt(nodes, c.t).position.z, c.z, 1e-5f) << "t " << c.t;
    }
    // An empty path has no node to read, and the lookup must still return a node at the origin
    // instead of indexing into nothing.
    EXPECT_TRUE(PathMoverPath::NodeAt({}, 0.5f).position == Vector3::Zero());

    // An invalid segment is named by its index and the previous sampling stays.
    Backbone broken;
    broken.setXWave(WaveType::CircleCos); // a circle needs both of its waves
    segments.push_back(broken);
    // The broken segment is third, so the result is 2. Two valid segments come before it, yet the
    // node count must stay at four: a failed call may not leave a half-built path behind.
    EXPECT_EQ(PathMoverPath::Sample(segments, 1.0f, nodes, segmentOfNode), 2);
    EXPECT_EQ(nodes.size(), 4u);
}

TEST(ObstacleItemTiming, RotatorCopiesEveryFieldAndTurnsBackwardsIntoDirection) {
    // Each number differs from the others and the two curves differ too, so a copy that swaps the
    // forward and backwards halves, or delay and phase, fails below.
    RotatorTiming timing;
    timing.startDelay = 0.7f;
    timing.startT = 1.7f; // copied unclamped: only the preview clamps
    timing.loopType = LoopType::rewind;
    timing.forwardDuration = 2.0f;
    timing.forwardCurve = CurveType::Cosine;
    timing.forwardPause = 0.25f;
    timing.backwardsDuration = 3.0f;
    timing.backwardsCurve = CurveType::Zero;
    timing.backwardsPause = 0.5f;

    for (const bool backwards : {false, true}) {
        timing.startBackwards = backwards;
        MovingObject mover;
        // 7 is neither of the two valid directions, so the check below passes only if the copy
        // really writes the field, in both rounds.
        mover.startDirection = 7;
        timing.CopyTimingTo(mover);
        EXPECT_EQ(mover.startDirection, backwards ? -1 : 1);
        EXPECT_FLOAT_EQ(mover.startDelay, 0.7f);
        EXPECT_FLOAT_EQ(mover.startT, 1.7f);
        EXPECT_EQ(mover.loopType, LoopType::rewind);
        EXPECT_FLOAT_EQ(mover.forwardDuration, 2.0f);
        EXPECT_EQ(mover.forwardCurve, CurveType::Cosine);
        EXPECT_FLOAT_EQ(mover.forwardPause, 0.25f);
        EXPECT_FLOAT_EQ(mover.backwardsDuration, 3.0f);
        EXPECT_EQ(mover.backwardsCurve, CurveType::Zero);
        EXPECT_FLOAT_EQ(mover.backwardsPause, 0.5f);
    }
}

TEST(ObstacleItemTiming, PathMoverKeepsItsDirectionAndDefaults) {
    PathMoverTiming timing;
    // The two timing blocks start from different defaults: a path mover begins at the start of its
    // path and pauses for 1 at both ends, while a rotator begins at 0.5, its level pose, with no
    // forward pause.
    EXPECT_FLOAT_EQ(timing.startT, 0.0f);
    EXPECT_FLOAT_EQ(timing.forwardPause, 1.0f);
    EXPECT_FLOAT_EQ(timing.backwardsPause, 1.0f);
    EXPECT_FLOAT_EQ(RotatorTiming().startT, 0.5f);
    EXPECT_FLOAT_EQ(RotatorTiming().forwardPause, 0.0f);

    // Here the direction is stored as a signed number and passes through unchanged, whereas the
    // rotator derives it from a flag.
    timing.startDirection = -1;
    timing.backwardsPause = 0.125f;
    MovingObject mover;
    timing.CopyTimingTo(mover);
    EXPECT_EQ(mover.startDirection, -1);
    // The forward pause was left alone, so 1 shows that defaults are copied as well and that the
    // changed backwards pause did not land in the wrong field.
    EXPECT_FLOAT_EQ(mover.forwardPause, 1.0f);
    EXPECT_FLOAT_EQ(mover.backwardsPause, 0.125f);
}

// An item that mixes the timing block in: its stored keys are the block's own names, at the top level.
struct TimedItem : LevelItem, RotatorTiming {
    float platformAngle = 15.0f;
    // Listing both bases here puts their fields in the item's own record. A base left out of the
    // chain would drop its keys from what is stored.
    static engine::FieldList<TimedItem> Fields() {
        return engine::FieldList<TimedItem>("TimedItem")
            .Base<LevelItem>()
            .Base<RotatorTiming>()
            .Add("platformAngle", &TimedItem::platformAngle);
    }
};

TEST(ObstacleItemTiming, MixedInBlockIsStoredUnderItsOwnKeys) {
    const engine::RecordDesc& record = engine::RecordOf<TimedItem>();
    for (const char* key : {"startDelay", "startT", "startBackwards", "loopType", "forwardDuration", "forwardCurve",
                            "forwardPause", "backwardsDuration", "backwardsCurve", "backwardsPause"}) {
        // These strings are the stored names, so renaming a key in the timing block breaks this
        // test on purpose: saved items are looked up by them.
        EXPECT_NE(record.Find(key), nullptr) << key;
    }
    // The field reaches the mixed-in base through the item (the base is not at offset zero).
    TimedItem item;
    item.startT = 0.8f;
    const engine::FieldDesc* field = record.Find("startT");
    ASSERT_NE(field, nullptr);
    // Addresses are compared, not values, because the timing block is the second base. Its member
    // offset has to be applied after converting the item pointer to that base; applied to the item
    // pointer directly, it would point into the wrong part of the object.
    EXPECT_EQ(field->In(&item), &item.startT);
}

// --- Objects and the bake -------------------------------------------------------------------------------------------

// A minimal self-building item: it makes its "LevelObject" on first use and bakes it as "Kept".
class KeepingItem : public LevelItem {
public:
    // Looks for an existing object before making one, so repeated calls, including the one made
    // during the bake, work on the same object.
    GameObject* levelObject() override {
        if (GameObject* found = FindLevelObject()) {
            return found;
        }
        _levelObject = ObstacleItem::CreateLevelObject(*this);
        return _levelObject.Get();
    }
    int GetSurfacesCount() override { return 1; }
    // The index and the surface coordinates are ignored: the single surface point is the item's
    // own origin, converted to the space the caller asks for.
    OrientedPoint GetSurfacePoint(int, Vector2, engine::Space relativeTo) override {
        return ObstacleItem::InSpace(*this, OrientedPoint::zero(), relativeTo);
    }
    // The order matters. The level object is a child of the item, so it has to be moved out before
    // the item is destroyed, or it would go down with it. The emitter goes on the kept object
    // because that is the one that survives.
    void PrepareForGame() override {
        GameObject* kept = ObstacleItem::KeepObject(*this, *levelObject(), "Kept");
        ObstacleItem::AddSoundEmitter(*kept, SoundEmitterType::MovingPlatform);
        ObstacleItem::DestroyItem(*this);
    }
};

class ObstacleItemScene : public ::testing::Test {
protected:
    // These switches are global, so each test starts in editing mode with the parts stopped and a
    // fresh shared controller, whatever ran before it.
    ObstacleItemScene() {
        AuthoringHost::editing = true;
        RuntimeParts::SetPartsPlaying(false);
        LevelController::ResetShared();
    }
    // Puts the switches back to game mode for the tests that follow. The physics member is
    // destroyed after this body has run, so the shared controller is reset while the fixture still
    // exists.
    ~ObstacleItemScene() override {
        AuthoringHost::editing = false;
        RuntimeParts::SetPartsPlaying(true);
        LevelController::ResetShared();
    }
    vexatest::PhysicsFixture physics;
};

TEST_F(ObstacleItemScene, MadeObjectsCarryTheMarkerAndLayer) {
    GameObject* itemObject = physics.World().CreateObject("item");
    KeepingItem* item = itemObject->AddComponent<KeepingItem>();
    GameObject* levelObject = item->levelObject();
    ASSERT_NE(levelObject, nullptr);
    EXPECT_EQ(levelObject->GetTransform()->GetParent(), itemObject->GetTransform());
    EXPECT_EQ(levelObject->GetLayer(), Layers::Obstacle());
    EXPECT_NE(levelObject->GetComponent<SelectParent>(), nullptr);

    GameObject* platform = ObstacleItem::FindOrCreateChild(levelObject, "PlatformObject", Layers::TerrainDynamic());
    EXPECT_EQ(platform->GetLayer(), Layers::TerrainDynamic());
    EXPECT_NE(platform->GetComponent<SelectParent>(), nullptr);
    // A second lookup finds the same child instead of making another.
    EXPECT_EQ(ObstacleItem::FindOrCreateChild(levelObject, "PlatformObject", 0), platform);
    // The pointer check alone would miss a stray extra child; the count shows that the second
    // lookup added nothing.
    EXPECT_EQ(levelObject->GetTransform()->ChildCount(), 1);
}

TEST_F(ObstacleItemScene, BakeKeepsTheObjectUnderTheFormerParentAndDestroysTheItem) {
    GameObject* itemObject = physics.World().CreateObject("item");
    KeepingItem* item = itemObject->AddComponent<KeepingItem>();
    GameObject* root = LevelController::parentLevelObject();
    ASSERT_NE(root, nullptr);
    // Nothing in this test parents the item, so its place under the shared root is checked first.
    // The parent check after the bake depends on it.
    ASSERT_EQ(itemObject->GetTransform()->GetParent(), root->GetTransform());
    itemObject->GetTransform()->SetPosition({3.0f, 1.0f, -2.0f});
    // Made before the bake so that the test holds a pointer to the object that should survive it.
    GameObject* levelObject = item->levelObject();
    // The bake destroys the item, after which the raw item pointers must not be used. The
    // reference can still be asked and then gives null.
    engine::Ref<GameObject> itemRef(itemObject);

    LevelController* controller = root->GetComponent<LevelController>();
    ASSERT_NE(controller, nullptr);
    // Baking goes through the controller, which reaches the item's own PrepareForGame, so the test
    // covers the route a whole level takes.
    controller->PrepareForGame();

    EXPECT_EQ(itemRef.Get(), nullptr);
    EXPECT_EQ(levelObject->GetName(), "Kept");
    EXPECT_EQ(levelObject->GetTransform()->GetParent(), root->GetTransform());
    // The offset (3, 1, -2) was set on the item, not on the level object. Moving the object to the
    // root while keeping just its local position would lose it.
    EXPECT_LT((levelObject->GetTransform()->GetPosition() - Vector3(3.0f, 1.0f, -2.0f)).Magnitude(), 1e-4f);
    SoundEmitter* emitter = levelObject->GetComponent<SoundEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->type, SoundEmitterType::MovingPlatform);
    // KeepingItem sets no level on the emitter, so this link has to come from the shared helper or
    // the bake.
    EXPECT_EQ(emitter->level, LevelController::level());
}

// --- Generator pieces -----------------------------------------------------------------------------------------------

Point3D At(Vector3 position, Vector2 uv) {
    Point3D point;
    point.position = position;
    // The pieces below lie flat in the plane y = 0, so one upward normal suits every corner.
    point.normal = Vector3::Up();
    point.uv = uv;
    return point;
}

TEST(ObstacleItemPieces, RectangleAndTriangleAddTheirOwnVertices) {
    EditableMesh mesh(2);
    const Point3D a = At({0, 0, 1}, {0, 1}), b = At({1, 0, 1}, {1, 1}), c = At({0, 0, 0}, {0, 0}),
                  d = At({1, 0, 0}, {1, 0});
    // The two pieces go to different sub-meshes, and the higher index is filled first, so a piece
    // written to the wrong list shows up.
    GenerateRectangle(mesh, 1, a, b, c, d);
    GenerateTriangle(mesh, 0, a, b, c);

    // Four vertices plus three make 7, and six indices plus three make 9.
    EXPECT_EQ(mesh.stats(), (MeshStats{7, 9}));
    // The two triangles share the diagonal from B to C, and both keep the same winding.
    EXPECT_EQ(mesh.triangles[1], (std::vector<int32_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(mesh.triangles[0], (std::vector<int32_t>{4, 5, 6})); // no vertex shared with the rectangle
    EXPECT_EQ(mesh.GetVertex(3), d.position);
    EXPECT_EQ(mesh.GetUV(5), b.uv);
    // (A, B, C) with A far-left, B far-right, C near-left is clockwise seen from above: the face looks up.
    const Vector3 normal = Vector3::Cross(mesh.GetVertex(1) - mesh.GetVertex(0), mesh.GetVertex(2) - mesh.GetVertex(0));
    // Worked through, the edges are (1, 0, 0) and (0, 0, -1), whose cross product is (0, 1, 0).
    EXPECT_GT(normal.y, 0.0f);
}

} // namespace
