// The static and turning skinable props: the preview of a turning prop's start angle, the size guide, and the
// bake into run-time components listed in the level, with the skin removed at once or at the frame's end.

#include "obstacles/LevelSkinableProps.h"

#include "tests/obstacles/SkinableTestScene.h"

#include "core/GameConfig.h"
#include "level/Level.h"
#include "level/LevelPart.h"
#include "level/Skins.h"

#include "engine/physics/Rigidbody.h"

namespace {

using namespace Vexa;
using namespace skinabletest;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

using SkinableProps = AuthoringScene;

/// The signed turn of a local rotation about y, degrees in (-180, 180].
float YawOf(Quaternion rotation) {
    // Turning +z and reading its x and z gives a signed angle, which Euler angles would not: a
    // turn of -15 degrees moves +z to about (-0.26, 0, 0.97), and atan2 returns -15 where an Euler
    // reading could say 345.
    const Vector3 f = rotation * Vector3::Forward();
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
}

// Sets a start phase, refreshes, and reads the turn off the generated object. Swinging props
// follow angle * (1 - 2 * t), so 15 degrees at phase 0 become -15 at phase 1; the barrier follows
// 90 * t, so 0.5 shows 45.
TEST_F(SkinableProps, TurningPropsPreviewTheirStartAngle) {
    struct Case {
        const char* kind;
        float startT;
        float expected; // degrees about y
    };
    // Hammer and propeller swing +-rotationAngle (15) through 0 at 0.5; the barrier opens from 0 to its 90.
    // Phases outside [0, 1] show as the nearer end.
    for (const Case& c : {Case{"hammer", 0.0f, 15.0f}, Case{"hammer", 0.5f, 0.0f}, Case{"hammer", 1.0f, -15.0f},
                          Case{"hammer", -0.5f, 15.0f}, Case{"propeller", 1.5f, -15.0f}, Case{"barrier", 0.0f, 0.0f},
                          Case{"barrier", 0.5f, 45.0f}, Case{"barrier", 1.0f, 90.0f}, Case{"barrier", 2.0f, 90.0f}}) {
        SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.startT));
        LevelSkinableRotator* item = nullptr;
        // Copied into a string so that the comparisons below look at the text and not at the
        // address of the literal.
        const std::string kind = c.kind;
        if (kind == "hammer") {
            item = Add<LevelSkinableHammer>();
        } else if (kind == "propeller") {
            item = Add<LevelSkinablePropeller>();
        } else {
            // Any kind that is not named above becomes a barrier, so a new case kind needs its own
            // branch.
            item = Add<LevelSkinableBarrier>();
        }
        item->startT = c.startT;
        item->Refresh();
        GameObject* turning = item->rotatingObject();
        EXPECT_EQ(turning->GetTransform()->GetParent(), item->levelObject()->GetTransform());
        // The phase is clamped before the angle is worked out: the hammer at -0.5 shows the 15
        // degrees of phase 0, and the barrier at 2 shows the 90 degrees of phase 1, not 180.
        EXPECT_NEAR(YawOf(turning->GetTransform()->GetLocalRotation()), c.expected, 1e-3f);
        // The value itself stays as authored.
        EXPECT_EQ(item->startT, c.startT);
    }
}

TEST_F(SkinableProps, NewItemsMakeTheirObjectsOnTheObstacleLayerAndShowTheSkin) {
    auto* hammer = Add<LevelSkinableHammer>();
    hammer->skin = SkinsHammer::Mace;
    hammer->Refresh();
    // The item's own object carries its instance id in the name, while the turning object two
    // levels below has the plain name, which is also the one the bake tests look for under the
    // root.
    EXPECT_EQ(hammer->GetGameObject()->GetName(), "Skinable Hammer " + std::to_string(hammer->instanceId));
    GameObject* generated = ChildNamed(hammer->GetGameObject(), "LevelObject");
    ASSERT_NE(generated, nullptr);
    GameObject* turning = ChildNamed(generated, "Skinable Hammer");
    ASSERT_NE(turning, nullptr);
    // Both generated objects need the layer, the holder as well as the part that turns.
    EXPECT_EQ(generated->GetLayer(), Layers::Obstacle());
    EXPECT_EQ(turning->GetLayer(), Layers::Obstacle());
    EXPECT_NE(ChildNamed(turning, "HammerMace"), nullptr);

    // A second refresh with another skin replaces the loaded one instead of adding another.
    hammer->skin = SkinsHammer::Toy;
    hammer->Refresh();
    EXPECT_EQ(ChildNamed(turning, "HammerMace"), nullptr);
    EXPECT_NE(ChildNamed(turning, "HammerToy"), nullptr);
    // Counting the children also catches a leftover that has lost its name or a skin loaded twice,
    // which the two lookups by name would miss.
    EXPECT_EQ(turning->GetTransform()->ChildCount(), 1);
}

TEST_F(SkinableProps, CrateSizeGuideFollowsTheSizeAndGoesWhenSwitchedOff) {
    auto* crate = Add<LevelSkinableCrate>();
    crate->size = Vector2(2.0f, 3.0f);
    crate->showSizeGuide = true;
    crate->Refresh();
    GameObject* marker = ChildNamed(crate->levelObject(), "DebugSizeMarker");
    ASSERT_NE(marker, nullptr);
    // The guide is stretched to the crate's width and height; its depth stays at 0.1 whatever the
    // size.
    EXPECT_TRUE(Near(marker->GetTransform()->GetLocalScale(), Vector3(2.0f, 3.0f, 0.1f)));
    crate->size = Vector2(4.0f, 1.0f);
    crate->Refresh();
    // Changing the size must rescale the existing guide. A new object on each refresh would fail
    // this comparison of pointers.
    EXPECT_EQ(ChildNamed(crate->levelObject(), "DebugSizeMarker"), marker);
    EXPECT_TRUE(Near(marker->GetTransform()->GetLocalScale(), Vector3(4.0f, 1.0f, 0.1f)));
    crate->showSizeGuide = false;
    crate->Refresh();
    // The guide has to be gone when Refresh returns, with no step in between.
    EXPECT_EQ(ChildNamed(crate->levelObject(), "DebugSizeMarker"), nullptr);
}

// Three kinds are baked into one level, so the test also shows that each component lands in the
// list of its own kind and in no other.
TEST_F(SkinableProps, StaticPropsBakeIntoListedComponentsWithoutTheirSkin) {
    auto* box = Add<LevelSkinableBox>("box");
    box->skin = SkinsBox::Safebox;
    box->size = 1.5f;
    box->skinLocked = true;
    auto* crate = Add<LevelSkinableCrate>("crate");
    crate->skin = SkinsCrate::Sofa;
    crate->size = Vector2(2.0f, 1.0f);
    crate->showSizeGuide = true;
    auto* wall = Add<LevelSkinableWall>("wall");
    wall->skin = SkinsWall::Brickwall;
    wall->size = 3.0f;
    // Refresh comes before the bake so that skins and size guide are really loaded; otherwise the
    // empty child lists at the end would prove nothing.
    for (LevelItem* item : std::initializer_list<LevelItem*>{box, crate, wall}) {
        item->Refresh();
    }
    const engine::Ref<GameObject> boxItem = box->GetGameObject();
    // The level belongs to the root and not to the items, so this pointer stays good while the
    // bakes below remove the items one after another.
    Level* level = LevelController::level();
    box->PrepareForGame();
    crate->PrepareForGame();
    wall->PrepareForGame();
    EXPECT_EQ(boxItem.Get(), nullptr);

    GameObject* bakedBox = ChildNamed(Root(), "Skinable Box");
    GameObject* bakedCrate = ChildNamed(Root(), "Skinable Crate");
    GameObject* bakedWall = ChildNamed(Root(), "Skinable Wall");
    ASSERT_NE(bakedBox, nullptr);
    ASSERT_NE(bakedCrate, nullptr);
    ASSERT_NE(bakedWall, nullptr);
    auto* b = bakedBox->GetComponent<SkinableBox>();
    auto* c = bakedCrate->GetComponent<SkinableCrate>();
    auto* w = bakedWall->GetComponent<SkinableWall>();
    // The checks that follow read through all three pointers, so a missing component has to end
    // the test here.
    ASSERT_TRUE(b && c && w);
    EXPECT_EQ(level->skinableBoxes, std::vector<SkinableBox*>{b});
    EXPECT_EQ(level->skinableCrates, std::vector<SkinableCrate*>{c});
    EXPECT_EQ(level->skinableWalls, std::vector<SkinableWall*>{w});
    EXPECT_EQ(b->level, level);
    EXPECT_EQ(b->skin, SkinsBox::Safebox);
    EXPECT_EQ(b->size, 1.5f);
    EXPECT_TRUE(b->skinLocked);
    EXPECT_EQ(c->size, Vector2(2.0f, 1.0f));
    // Only the box was locked. The crate's flag stays at its default, so a bake that sets the lock
    // on everything would be noticed.
    EXPECT_FALSE(c->skinLocked);
    EXPECT_EQ(w->skin, SkinsWall::Brickwall);
    EXPECT_EQ(w->size, 3.0f);
    // Baked in the editor: the loaded skins and the crate's guide are gone at once.
    EXPECT_EQ(bakedBox->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(bakedCrate->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(bakedWall->GetTransform()->ChildCount(), 0);
}

TEST_F(SkinableProps, TheFirstPropOfAKindWithALookGivesTheLevelItsSkinForTheKind) {
    // Walls: a neutral one first, then two looks; the level takes the first look.
    auto* neutralWall = Add<LevelSkinableWall>("wall 1");
    auto* brickWall = Add<LevelSkinableWall>("wall 2");
    brickWall->skin = SkinsWall::Brickwall;
    auto* fence = Add<LevelSkinableWall>("wall 3");
    fence->skin = SkinsWall::WoodFence;
    // Boxes all neutral; a barrier whose level already has a choice for barriers.
    auto* box = Add<LevelSkinableBox>("box");
    auto* barrier = Add<LevelSkinableBarrier>("barrier");
    barrier->skin = SkinsBarrier::Spike;
    // The level's barrier skin is chosen before the bake, so the spike barrier finds a look
    // already set and must leave it alone.
    Level* level = LevelController::level();
    level->skinBarriers = SkinsBarrier::BaseballBat;
    // The order of this list decides the result, since each bake may fill in the level's skin. The
    // neutral wall leaves it open, the brick wall sets it, and the fence comes too late to change
    // it.
    for (LevelItem* item : std::initializer_list<LevelItem*>{neutralWall, brickWall, fence, box, barrier}) {
        item->Refresh();
        item->PrepareForGame();
    }
    EXPECT_EQ(level->skinWalls, SkinsWall::Brickwall);
    // A box with the placeholder skin is no choice, so the level stays neutral for boxes.
    EXPECT_EQ(level->skinBoxes, SkinsBox::PlaceHolder);
    EXPECT_EQ(level->skinBarriers, SkinsBarrier::BaseballBat);
    // Walls are listed in the order they were baked, which makes index 2 the fence.
    ASSERT_EQ(level->skinableWalls.size(), 3u);
    EXPECT_EQ(level->skinableWalls[2]->skin, SkinsWall::WoodFence) << "the prop keeps its own skin";
}

TEST_F(SkinableProps, TurningPropsBakeUnturnedWithKinematicBodyAndTiming) {
    struct Case {
        bool startBackwards;
        int32_t direction;
    };
    // The propeller is authored with a flag but baked with a signed direction: false becomes 1,
    // true becomes -1.
    for (const Case& k : {Case{false, 1}, Case{true, -1}}) {
        SCOPED_TRACE(k.startBackwards ? "backwards" : "forwards");
        // A fresh root per case, because the propeller list is expected to hold just the one baked
        // here.
        NewRoot();
        auto* item = Add<LevelSkinablePropeller>();
        item->offsetPosition = Vector3(1.0f, 2.0f, 3.0f);
        item->skin = SkinsPropeller::Sausage;
        item->length = 3.0f;
        item->hubSize = 0.5f;
        item->bladesCount = 3;
        item->skinLocked = true;
        // With the start phase of 0.2 the forward preview stands at 40 * (1 - 0.4) = 24 degrees.
        // The angle is clearly not zero, so a preview turn left in the baked rotation would be
        // seen.
        item->rotationAngle = 40.0f;
        item->startT = 0.2f;
        item->startBackwards = k.startBackwards;
        item->startDelay = 0.5f;
        item->loopType = LoopType::rewind;
        item->forwardDuration = 2.0f;
        item->forwardCurve = CurveType::EaseInOutSine;
        item->forwardPause = 0.25f;
        item->backwardsDuration = 3.0f;
        item->backwardsCurve = CurveType::EaseOutQuad;
        item->backwardsPause = 0.75f;
        item->Refresh();
        // Position and unturned rotation are read before the bake, while the generated objects
        // still belong to the item.
        const Vector3 worldPosition = item->rotatingObject()->GetTransform()->GetPosition();
        // Without the preview turn the propeller stands as its generated object does.
        const Quaternion unturned = item->levelObject()->GetTransform()->GetRotation();
        item->PrepareForGame();

        GameObject* baked = ChildNamed(Root(), "Skinable Propeller");
        ASSERT_NE(baked, nullptr);
        EXPECT_EQ(ChildNamed(Root(), "Skinable Propeller " + std::to_string(item->instanceId)), nullptr);
        auto* c = baked->GetComponent<SkinablePropeller>();
        ASSERT_NE(c, nullptr);
        Level* level = LevelController::level();
        EXPECT_EQ(level->skinablePropellers, std::vector<SkinablePropeller*>{c});
        EXPECT_EQ(c->level, level);
        EXPECT_TRUE(Near(baked->GetTransform()->GetPosition(), worldPosition));
        // The preview turn must be taken out again by the bake. The run-time component gets the
        // angle and phase separately, so a turn left in the object would be mistaken for its rest
        // pose.
        EXPECT_TRUE(SameRotation(baked->GetTransform()->GetRotation(), unturned));
        ASSERT_NE(c->rigidbody, nullptr);
        EXPECT_EQ(c->rigidbody, baked->GetComponent<engine::Rigidbody>());
        EXPECT_TRUE(c->rigidbody->IsKinematic());
        EXPECT_EQ(c->skin, SkinsPropeller::Sausage);
        EXPECT_TRUE(c->skinLocked);
        EXPECT_EQ(c->length, 3.0f);
        EXPECT_EQ(c->hubSize, 0.5f);
        EXPECT_EQ(c->bladesCount, 3);
        EXPECT_EQ(c->rotationAngle, 40.0f);
        EXPECT_EQ(c->startDirection, k.direction);
        // The phase is handed over as authored, also when starting backwards; it is not mirrored
        // to 0.8.
        EXPECT_EQ(c->startT, 0.2f);
        EXPECT_EQ(c->startDelay, 0.5f);
        EXPECT_EQ(c->loopType, LoopType::rewind);
        EXPECT_EQ(c->forwardDuration, 2.0f);
        EXPECT_EQ(c->forwardCurve, CurveType::EaseInOutSine);
        EXPECT_EQ(c->forwardPause, 0.25f);
        EXPECT_EQ(c->backwardsDuration, 3.0f);
        EXPECT_EQ(c->backwardsCurve, CurveType::EaseOutQuad);
        EXPECT_EQ(c->backwardsPause, 0.75f);
        EXPECT_EQ(baked->GetTransform()->ChildCount(), 0) << "skin left on the baked propeller";
    }
}

TEST_F(SkinableProps, BakingWhilePlayingRemovesTheSkinAtTheFramesEnd) {
    auto* barrier = Add<LevelSkinableBarrier>();
    // Refreshed before the switch to playing, so the placeholder skin is loaded and there is
    // something to remove.
    barrier->Refresh();
    RuntimeParts::SetPartsPlaying(true);
    barrier->PrepareForGame();
    GameObject* baked = ChildNamed(Root(), "Skinable Barrier");
    ASSERT_NE(baked, nullptr);
    // While playing, removal is deferred: right after the bake the skin is still a child of the
    // baked object, so code running in the same frame has to expect it there.
    EXPECT_NE(ChildNamed(baked, "BarrierPlaceHolder"), nullptr);
    // One step ends the frame and carries out the pending removal.
    physics.Step();
    EXPECT_EQ(ChildNamed(baked, "BarrierPlaceHolder"), nullptr);
}

TEST_F(SkinableProps, SurfacePoints) {
    auto* propeller = Add<LevelSkinablePropeller>();
    auto* hammer = Add<LevelSkinableHammer>();
    propeller->Refresh();
    hammer->Refresh();
    // Neither the surface index 3 nor the off-centre (0.1, 0.9) moves the point: the propeller
    // answers its own origin.
    const OrientedPoint p = propeller->GetSurfacePoint(3, {0.1f, 0.9f}, engine::Space::Self);
    EXPECT_TRUE(Near(p.position, Vector3::Zero()));
    // The three axes together fix the whole rotation: local right goes to -x, local up to +z and
    // local forward to +y, so the surface faces upwards. The hammer, by contrast, returns its
    // surface unrotated.
    EXPECT_TRUE(Near(p.rotation * Vector3::Right(), Vector3(-1.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Near(p.rotation * Vector3::Up(), Vector3::Forward()));
    EXPECT_TRUE(Near(p.rotation * Vector3::Forward(), Vector3::Up()));
    EXPECT_TRUE(
        SameRotation(hammer->GetSurfacePoint(0, {0.5f, 0.5f}, engine::Space::Self).rotation, Quaternion::Identity()));
    EXPECT_EQ(hammer->GetSurfacesCount(), 1);
}

} // namespace
