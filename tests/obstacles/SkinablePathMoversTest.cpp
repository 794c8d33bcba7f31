// The skinable slider and spike: sampling a chain of path segments, the start-pose preview, surface points, the
// bake into a run-time mover with world-space poses, and a baked level whose movers move when it plays.

#include "obstacles/LevelSkinablePathMovers.h"
#include "obstacles/LevelSkinableProps.h"

#include "tests/obstacles/SkinableTestScene.h"

#include "level/Level.h"
#include "level/Skins.h"
#include "level/SoundEmitter.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

#include <optional>

namespace {

using namespace Vexa;
using namespace skinabletest;
using engine::GameObject;
using engine::Quaternion;
using engine::Space;
using engine::Vector2;
using engine::Vector3;

using SkinablePathMovers = AuthoringScene;

/// A straight segment of that length along its start's +z, climbing rise metres over it.
Backbone Segment(float length, float rise = 0.0f) {
    // With no rise the Y wave stays at its default, so the segment runs level. With a rise, the
    // linear wave climbs evenly: Segment(1.2f, 0.5f) ends at (0, 0.5, 1.2), and its path length is
    // sqrt(1.44 + 0.25) = 1.3 m, not the 1.2 m passed in.
    Backbone segment;
    segment.setZScale(length);
    if (rise != 0.0f) {
        segment.setYWave(WaveType::Linear);
        segment.setYScale(rise);
    }
    return segment;
}

// Keeps only position and rotation of a node, so that it compares directly with what
// GetSurfacePoint returns.
OrientedPoint NodePose(const BackboneNode& node) {
    return OrientedPoint(node.position, node.rotation);
}

TEST_F(SkinablePathMovers, NewItemsStartWithOneSegmentAndShowThePartAtTheStartPhase) {
    struct Case {
        const char* kind;
        size_t nodes; // default segment length / node spacing, plus one
    };
    // The slider's 4 m at 0.5 m spacing make 8 pieces and 9 nodes. The spike's 1 m at 0.15 m gives
    // 6.67, which counts as 7 whole pieces and 8 nodes. A change of default length or spacing has
    // to be followed here.
    for (const Case& c : {Case{"slider", 9}, Case{"spike", 8}}) {
        SCOPED_TRACE(c.kind);
        // Both kinds are held through their common base, so the checks below run unchanged for
        // each; only the creation differs.
        LevelSkinablePathMover* item = nullptr;
        if (std::string(c.kind) == "slider") {
            item = Add<LevelSkinableSlider>();
        } else {
            item = Add<LevelSkinableSpike>();
        }
        // Woken by the editor: a 4 m segment for the slider, 1 m for the spike, sampled and previewed.
        ASSERT_EQ(item->backbones.size(), 1u);
        ASSERT_EQ(item->allNodes.size(), c.nodes);
        // This pointer is used again after two more refreshes, so Refresh has to move the existing
        // part and not replace it with a new object.
        engine::Transform* part = item->platformObject()->GetTransform();
        EXPECT_EQ(part->GetParent(), item->levelObject()->GetTransform());
        EXPECT_TRUE(Near(part->GetLocalPosition(), item->allNodes.front().position));
        EXPECT_NE(ChildNamed(item->platformObject(),
                             std::string(c.kind) == "slider" ? "SliderPlaceHolder" : "SpikePlaceHolder"),
                  nullptr);

        // A negative direction starts the movement from the far end, so the preview jumps to the
        // last node while the start phase is still at its default.
        item->startDirection = -1;
        item->Refresh();
        EXPECT_TRUE(Near(part->GetLocalPosition(), item->allNodes.back().position));
        // Direction 0 is previewed like the backward one: the phase is measured from the end, so a
        // startT of 0.25 shows the part at 1 - 0.25 = 0.75 of the path.
        item->startDirection = 0;
        item->startT = 0.25f;
        item->Refresh();
        EXPECT_TRUE(Near(part->GetLocalPosition(), item->GetPointOnPath(0.75f).position));
    }
}

// Two segments of equal path length are sampled into one node list. The second has to begin where
// the first ended and take over its direction, although it is itself authored as a level, straight
// segment.
TEST_F(SkinablePathMovers, ChainedSegmentsShareTheirJointAndContinueTheEndDirection) {
    struct Case {
        const char* kind;
        size_t nodes; // 1.3 m per segment: 3 pieces at 0.5 m, 9 at 0.15 m
    };
    // Both segments are 1.3 m long along the path: 1.3 / 0.5 = 2.6 counts as 3 pieces and 1.3 /
    // 0.15 = 8.67 as 9. The joint is stored once, hence a single extra node for the whole chain
    // and not one per segment.
    for (const Case& c : {Case{"slider", 3 + 3 + 1}, Case{"spike", 9 + 9 + 1}}) {
        SCOPED_TRACE(c.kind);
        LevelSkinablePathMover* item = nullptr;
        if (std::string(c.kind) == "slider") {
            item = Add<LevelSkinableSlider>();
        } else {
            item = Add<LevelSkinableSpike>();
        }
        // The first segment climbs, so its end direction is not the start's +z.
        item->backbones = {Segment(1.2f, 0.5f), Segment(1.3f)};
        item->RefreshPath();
        ASSERT_EQ(item->allNodes.size(), c.nodes);
        // Dropping the one extra node and halving gives the pieces per segment: (7 - 1) / 2 = 3
        // for the slider, (19 - 1) / 2 = 9 for the spike. The same number is the index of the
        // joint node.
        const size_t firstPieces = (c.nodes - 1) / 2;
        // One segment index per node, with the shared joint counted to the second segment. For the
        // slider that is 0, 0, 0, 1, 1, 1, 1.
        std::vector<int32_t> expectedSegments(c.nodes, 1);
        std::fill(expectedSegments.begin(), expectedSegments.begin() + static_cast<long>(firstPieces), 0);
        EXPECT_EQ(item->editorNodesBackbones, expectedSegments);

        const BackboneNode& joint = item->allNodes[firstPieces];
        EXPECT_TRUE(Near(joint.position, Vector3(0.0f, 0.5f, 1.2f)));
        // The climb is even, so the direction at the joint equals the straight line from start to
        // joint, about (0, 0.385, 0.923).
        const Vector3 firstDirection = Vector3(0.0f, 0.5f, 1.2f).Normalized();
        EXPECT_TRUE(Near(joint.forward(), firstDirection));
        // Continuing 1.3 m in that direction adds another (0, 0.5, 1.2), so the chain ends at (0,
        // 1, 2.4). Had the second segment fallen back to +z, it would end at (0, 0.5, 2.5).
        EXPECT_TRUE(Near(item->allNodes.back().position, joint.position + firstDirection * 1.3f));
        EXPECT_TRUE(Near(item->allNodes.back().forward(), firstDirection));
    }
}

// A refresh that meets an invalid segment must leave the earlier samples alone, raise the warning
// flag and log; the next good refresh clears the flag and samples anew.
TEST_F(SkinablePathMovers, InvalidSegmentKeepsThePathAndWarnsUntilFixed) {
    auto* slider = Add<LevelSkinableSlider>("Mover");
    slider->backbones = {Segment(2.0f), Segment(2.0f)};
    slider->RefreshPath();
    // A copy, because the refresh below works on the item's own list and the comparison needs the
    // state from before it.
    const std::vector<BackboneNode> before = slider->allNodes;
    // A segment without length along z is invalid. Only the second one is broken, so a path cut
    // down to the valid first segment would also be noticed by the checks below.
    slider->backbones[1].setZScale(0.0f);
    engine::LogCapture log;
    slider->RefreshPath();
    EXPECT_TRUE(slider->editorWarningInvalidBackbone);
    // The message counts segments from 1, so backbones[1] is reported as path 2.
    EXPECT_TRUE(log.Contains("LevelSkinableSlider->RefreshPath: Backbone not valid for '" +
                             slider->GetGameObject()->GetName() + "' and path 2"));
    ASSERT_EQ(slider->allNodes.size(), before.size());
    EXPECT_TRUE(Near(slider->allNodes.back().position, before.back().position));

    // The repaired chain is 2 m + 1 m, so its end at z = 3 shows that the path was really sampled
    // again and is not the kept 4 m one.
    slider->backbones[1].setZScale(1.0f);
    slider->RefreshPath();
    EXPECT_FALSE(slider->editorWarningInvalidBackbone);
    EXPECT_TRUE(Near(slider->allNodes.back().position, Vector3(0.0f, 0.0f, 3.0f)));
}

TEST_F(SkinablePathMovers, SourceWithoutAValidSegmentBakesAStillMoverAndSaysSo) {
    auto* spike = Add<LevelSkinableSpike>("spike");
    spike->backbones = {Segment(0.0f)};
    // Adding the item already sampled its default 1 m segment, and an invalid segment keeps old
    // nodes. Without this the preview would still have a path to stand on.
    spike->allNodes.clear();
    spike->Refresh(); // no nodes: the preview stands at the origin instead of reading past the list
    EXPECT_TRUE(Near(spike->platformObject()->GetTransform()->GetLocalPosition(), Vector3::Zero()));
    // The source text has to be taken before NewRoot replaces the level root that holds the spike.
    const std::string source = LevelBaker::WriteSource(*Root());
    NewRoot();
    const LevelBaker::Result result = LevelBaker::BakeSource(source, "still_spike");
    // An unusable path is no reason to fail the bake: a template still comes out, and the problem
    // is told in the error text next to it.
    ASSERT_TRUE(result.templateText.has_value());
    EXPECT_NE(result.errors.find("has no valid path"), std::string::npos) << result.errors;
}

TEST_F(SkinablePathMovers, PointsOnThePathInterpolateAndClampToItsEnds) {
    auto* spike = Add<LevelSkinableSpike>();
    spike->backbones = {Segment(3.0f)};
    spike->RefreshPath();
    // The argument is a fraction of the path, not metres: 0.5 of 3 m is z = 1.5. Values below 0
    // answer the start and values above 1 the end.
    EXPECT_TRUE(Near(spike->GetPointOnPath(0.5f).position, Vector3(0.0f, 0.0f, 1.5f)));
    EXPECT_TRUE(Near(spike->GetPointOnPath(1.0f).position, Vector3(0.0f, 0.0f, 3.0f)));
    EXPECT_TRUE(Near(spike->GetPointOnPath(-0.5f).position, Vector3::Zero()));
    EXPECT_TRUE(Near(spike->GetPointOnPath(7.0f).position, Vector3(0.0f, 0.0f, 3.0f)));
    // A path without nodes (never sampled) answers the zero pose instead of reading past the list.
    spike->allNodes.clear();
    EXPECT_TRUE(Near(spike->GetPointOnPath(0.3f).position, Vector3::Zero()));
    // With a single node there is no pair to interpolate between, so that node's position is the
    // answer whatever the fraction.
    spike->allNodes = {BackboneNode(0.0f, 0.0f, 0.0f, Vector3(1.0f, 2.0f, 3.0f), Quaternion::Identity(), 0.0f)};
    EXPECT_TRUE(Near(spike->GetPointOnPath(0.3f).position, Vector3(1.0f, 2.0f, 3.0f)));
}

TEST_F(SkinablePathMovers, SurfacePointsFollowThePath) {
    auto* slider = Add<LevelSkinableSlider>();
    auto* spike = Add<LevelSkinableSpike>();
    for (LevelSkinablePathMover* item : std::initializer_list<LevelSkinablePathMover*>{slider, spike}) {
        // A climbing path tilts the nodes, so their forward and up differ from the world axes and
        // a mix-up of the two would show in the rotation checks.
        item->backbones = {Segment(2.0f, 1.0f)};
        item->RefreshPath();
    }
    // The second component runs along the path: by default the spike's surface point sits at the
    // path's start, the slider's halfway.
    EXPECT_EQ(spike->GetSurfaceDefaultRelativePosition(0), Vector2(0.5f, 0.0f));
    EXPECT_EQ(slider->GetSurfaceDefaultRelativePosition(0), Vector2(0.5f, 0.5f));

    // The slider point below asks for y = 3, which is clamped to 1, so it is compared with the
    // node at the path's end. Its x of 0.2 must not shift the position.
    const OrientedPoint node = NodePose(slider->GetBackboneNodeOnPath(1.0f));
    const OrientedPoint s = slider->GetSurfacePoint(0, {0.2f, 3.0f}, Space::Self); // y clamped to 1
    EXPECT_TRUE(Near(s.position, node.position));
    // The slider's surface lies across the path: +z onto the node's up, +x onto its back, +y onto its left.
    EXPECT_TRUE(Near(s.rotation * Vector3::Forward(), node.up()));
    EXPECT_TRUE(Near(s.rotation * Vector3::Right(), -node.forward()));
    EXPECT_TRUE(Near(s.rotation * Vector3::Up(), -(node.rotation * Vector3::Right())));
    // The spike's surface takes the node's rotation as it is, without the slider's change of axes.
    const OrientedPoint p = spike->GetSurfacePoint(0, {0.5f, -1.0f}, Space::Self); // y clamped to 0
    EXPECT_TRUE(Near(p.position, Vector3::Zero()));
    EXPECT_TRUE(SameRotation(p.rotation, spike->allNodes.front().rotation));
}

TEST_F(SkinablePathMovers, BakeGivesTheMoverWorldPosesTimingBodyAndSound) {
    struct Case {
        bool followPathRotation;
        int32_t startDirection;
    };
    // The two cases cover both ways of building the pose rotation and, with direction 0, a value
    // that must not be turned into 1 or -1 by the bake.
    for (const Case& k : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(k.followPathRotation ? "following the path" : "fixed rotation");
        // Each case needs an empty level, since the check on the level's slider list expects
        // exactly one entry.
        NewRoot();
        auto* item = Add<LevelSkinableSlider>();
        // Moved and turned away from the origin, so that local and world poses cannot be confused
        // with each other.
        item->offsetPosition = Vector3(2.0f, 1.0f, 5.0f);
        item->offsetRotation = Quaternion::Euler(0.0f, 30.0f, 0.0f);
        item->backbones = {Segment(2.0f, 1.0f)};
        item->skin = SkinsSlider::NinjaStar;
        item->size = 1.5f;
        item->skinLocked = true;
        item->startRotation = Quaternion::Euler(0.0f, 0.0f, 45.0f);
        item->followPathRotation = k.followPathRotation;
        item->startDirection = k.startDirection;
        item->startT = 0.3f;
        item->startDelay = 0.4f;
        item->loopType = LoopType::rewind;
        item->forwardDuration = 2.0f;
        item->forwardCurve = CurveType::EaseInQuad;
        item->forwardPause = 0.5f;
        item->backwardsDuration = 3.0f;
        item->backwardsCurve = CurveType::EaseOutSine;
        item->backwardsPause = 0.0f;
        item->Refresh();
        engine::Transform* frame = item->levelObject()->GetTransform();
        // The expected world poses are worked out before the bake, because it destroys the item
        // along with the nodes and the frame they are read from.
        std::vector<OrientedPoint> expected;
        for (const BackboneNode& node : item->allNodes) {
            // The order matters: the start rotation acts first, in the part's own space, then the
            // node's turn if the path is followed, then the frame's. With a fixed rotation the
            // node's turn is left out, but its position still counts.
            expected.emplace_back(frame->TransformPoint(node.position),
                                  frame->GetRotation() * (k.followPathRotation ? node.rotation * item->startRotation
                                                                               : item->startRotation));
        }
        // A Ref reads as null once its object is destroyed, which a plain pointer could not tell.
        // It shows that the item is gone as soon as the bake returns.
        const engine::Ref<GameObject> itemObject = item->GetGameObject();
        item->PrepareForGame();
        EXPECT_EQ(itemObject.Get(), nullptr);

        GameObject* baked = ChildNamed(Root(), "Skinable Slider");
        ASSERT_NE(baked, nullptr);
        auto* c = baked->GetComponent<SkinableSlider>();
        ASSERT_NE(c, nullptr);
        Level* level = LevelController::level();
        EXPECT_EQ(level->skinableSliders, std::vector<SkinableSlider*>{c});
        EXPECT_EQ(c->level, level);
        // The baked mover has one pose per sampled node; it carries the finished samples and not
        // the segments.
        ASSERT_EQ(c->path.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(Near(c->path[i].position, expected[i].position)) << "pose " << i;
            EXPECT_TRUE(SameRotation(c->path[i].rotation, expected[i].rotation)) << "pose " << i;
        }
        // The path is not the item's local one: the item stood away from the origin, turned.
        EXPECT_FALSE(Near(c->path.front().position, Vector3::Zero()));
        // The mover's own body reference has to be set by the bake and point to the body on the
        // same object, which is kinematic because the path and not the physics decides where it
        // goes.
        ASSERT_NE(c->rigidbody, nullptr);
        EXPECT_EQ(c->rigidbody, baked->GetComponent<engine::Rigidbody>());
        EXPECT_TRUE(c->rigidbody->IsKinematic());
        auto* emitter = baked->GetComponent<SoundEmitter>();
        ASSERT_NE(emitter, nullptr);
        EXPECT_EQ(emitter->type, SoundEmitterType::MovingPlatform);
        EXPECT_EQ(emitter->level, level);
        EXPECT_EQ(c->skin, SkinsSlider::NinjaStar);
        EXPECT_EQ(c->size, 1.5f);
        EXPECT_TRUE(c->skinLocked);
        EXPECT_EQ(c->startDirection, k.startDirection); // copied as stored, 0 included
        EXPECT_EQ(c->startT, 0.3f);
        EXPECT_EQ(c->startDelay, 0.4f);
        EXPECT_EQ(c->loopType, LoopType::rewind);
        EXPECT_EQ(c->forwardDuration, 2.0f);
        EXPECT_EQ(c->forwardCurve, CurveType::EaseInQuad);
        EXPECT_EQ(c->forwardPause, 0.5f);
        EXPECT_EQ(c->backwardsDuration, 3.0f);
        EXPECT_EQ(c->backwardsCurve, CurveType::EaseOutSine);
        EXPECT_EQ(c->backwardsPause, 0.0f);
        EXPECT_EQ(baked->GetTransform()->ChildCount(), 0) << "skin left on the baked slider";
    }
}

/// A level source with a slider and a hammer, stored as the editor stores it (item fields only, no generated
/// objects), baked through the level bake and loaded as a level.
TEST_F(SkinablePathMovers, BakedLevelMovesItsSliderAndTurnsItsHammerWhenPlayed) {
    auto* slider = Add<LevelSkinableSlider>("slider");
    // A 4 m path covered in 1 s without a pause gives a known halfway point to check after the
    // level starts.
    slider->backbones = {Segment(4.0f)};
    slider->forwardDuration = 1.0f;
    slider->forwardPause = 0.0f;
    slider->Refresh();
    auto* hammer = Add<LevelSkinableHammer>("hammer");
    hammer->offsetPosition = Vector3(0.0f, 0.0f, 10.0f);
    hammer->rotationAngle = 30.0f;
    hammer->Refresh();
    const std::string source = LevelBaker::WriteSource(*Root());
    NewRoot();
    const LevelBaker::Result result = LevelBaker::BakeSource(source, "skinable_movers");
    ASSERT_TRUE(result.templateText.has_value()) << result.errors;
    EXPECT_EQ(result.errors, "");

    // Switched to playing only after the bake, since a bake while playing leaves the skins in
    // place until the frame's end. It has to come before Instantiate so that the copy wakes as it
    // would in the game.
    AuthoringHost::editing = false;
    RuntimeParts::SetPartsPlaying(true);
    const std::shared_ptr<engine::Template> baked = engine::Template::FromJson(*result.templateText, "skinable");
    ASSERT_NE(baked, nullptr);
    GameObject* copy = engine::Instantiate(baked);
    Level* level = copy->GetComponent<Level>();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->skinableSliders.size(), 1u);
    ASSERT_EQ(level->skinableHammers.size(), 1u);
    SkinableSlider* mover = level->skinableSliders[0];
    SkinableHammer* turning = level->skinableHammers[0];
    EXPECT_EQ(mover->level, level);
    level->Init(Vector3::Zero(), Quaternion::Identity(), false);
    // Init may need several steps to finish. The limit of 10 turns a level that never gets ready
    // into a failed check and not an endless loop.
    for (int i = 0; i < 10 && !level->initialized; ++i) {
        physics.Step();
    }
    ASSERT_TRUE(level->initialized);
    // The level loaded the skins again at its start.
    EXPECT_NE(ChildNamed(mover->GetGameObject(), "SliderPlaceHolder"), nullptr);
    // Movement starts only from here: the level must be initialized first, then reset, then
    // started.
    level->ResetLevel();
    level->StartLevel();
    ASSERT_GE(mover->path.size(), 2u);
    // The level stands at the origin unturned: the baked poses are world poses.
    const Vector3 start = mover->path.front().position, end = mover->path.back().position;
    EXPECT_NEAR(Vector3::Distance(start, end), 4.0f, 1e-3f);
    // 30 steps are half of the 1 s forward time, so the slider should be near the middle of its 4
    // m. At even speed a step covers about 0.07 m, so the 0.3 m tolerance below allows for being a
    // few steps off.
    physics.Step(30); // half of the forward movement
    const Vector3 midway = mover->GetTransform()->GetPosition();
    EXPECT_LT(Vector3::Distance(midway, (start + end) * 0.5f), 0.3f)
        << "slider at (" << midway.x << ", " << midway.y << ", " << midway.z << ")";
    const float yaw = turning->GetTransform()->GetEulerAngles().y;
    // Euler angles come back as 0 to 360, so a small turn the other way reads as nearly full: 350
    // becomes -10 and counts as 10 degrees. Either direction of swing passes.
    EXPECT_GT(std::fabs(yaw > 180.0f ? yaw - 360.0f : yaw), 1.0f) << "hammer did not turn";
    engine::Object::DestroyImmediate(copy);
}

} // namespace
