/*
 * Checks rect helpers and an event system guard inside small headless worlds. The rect tests build
 * a panel with one child, change the child through the helpers and compare its coordinates with
 * the expected ones. The event system tests set up a switched-off system and a guard that refers
 * to it, run one step of the world and look at which system is current. Objects are reached by
 * plain pointers, so each test keeps its world in scope while it uses them.
 */
#include "core/EventSystemHandler.h"
#include "core/utils/RectTransformUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// A 200 x 100 parent with a child rect of the given anchors, 40 x 20 larger than its anchor box, scaled by 2.
RectTransform* MakeChild(vexatest::HeadlessWorld& world, Vector2 anchorMin, Vector2 anchorMax) {
    // With point anchors the anchor box is empty, so the child is 40 x 20 before scaling;
    // stretched over the whole parent it is 240 x 120. The scale of 2 makes a pivot correction
    // that forgets the scale miss the old corners.
    engine::GameObject* parent = world.CreateObject("Panel");
    auto* parentRect = parent->AddComponent<RectTransform>();
    parentRect->SetSizeDelta({200.0f, 100.0f});
    engine::GameObject* child = world.CreateObject("Child", parent->GetTransform());
    auto* rect = child->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta({40.0f, 20.0f});
    rect->SetAnchoredPosition({12.0f, -7.0f});
    child->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    return rect;
}

void ExpectSameCorners(const std::array<Vector3, 4>& a, const std::array<Vector3, 4>& b, const char* what) {
    // The tolerance absorbs float error from the transforms. Only x and y are compared.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 1e-3f) << what << " corner " << i;
        EXPECT_NEAR(a[i].y, b[i].y, 1e-3f) << what << " corner " << i;
    }
}

TEST(RectTransformUtilsTest, PivotChangeKeepsTheRectInPlace) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax;
    } cases[] = {
        {"point anchors", {0.5f, 0.5f}, {0.5f, 0.5f}},
        {"stretched anchors", {0.0f, 0.0f}, {1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        vexatest::HeadlessWorld world;
        RectTransform* rect = MakeChild(world, c.anchorMin, c.anchorMax);
        const auto before = rect->GetWorldCorners();
        DromelX::RectTransformUtils::SetPivot(*rect, {0.0f, 1.0f});
        EXPECT_EQ(rect->GetPivot(), Vector2(0.0f, 1.0f)) << c.what;
        ExpectSameCorners(before, rect->GetWorldCorners(), c.what);
        // A plain pivot change moves the rect: the helper is what holds it.
        rect->SetPivot({1.0f, 0.0f});
        const auto moved = rect->GetWorldCorners();
        // One unit is far above the 1e-3 tolerance of the corner check, so a shift this large
        // cannot be rounding.
        EXPECT_GT(std::abs(moved[0].x - before[0].x), 1.0f) << c.what;
    }
}

TEST(RectTransformUtilsTest, AnchoredSettersReplaceOneCoordinate) {
    vexatest::HeadlessWorld world;
    RectTransform* rect = MakeChild(world, {0.5f, 0.5f}, {0.5f, 0.5f});
    DromelX::RectTransformExtensions::SetAnchoredPositionX_(*rect, 30.0f);
    // x goes from 12 to 30 while y keeps the -7 set by MakeChild.
    EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(30.0f, -7.0f));
    DromelX::RectTransformExtensions::SetAnchoredPositionY_(*rect, 4.0f);
    EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(30.0f, 4.0f));
}

// An event system on its own object, switched off (object inactive or component disabled).
engine::EventSystem* MakeEventSystem(vexatest::HeadlessWorld& world, const char* name, bool active, bool enabled) {
    engine::GameObject* object = world.CreateObject(name);
    auto* system = object->AddComponent<engine::EventSystem>();
    system->SetEnabled(enabled);
    object->SetActive(active);
    return system;
}

TEST(EventSystemHandlerTest, SceneWithoutEventSystemGetsTheHandledOne) {
    struct Case {
        const char* what;
        bool active, enabled;
    } cases[] = {{"inactive object", false, true}, {"disabled component", true, false}};
    for (const Case& c : cases) {
        vexatest::HeadlessWorld world;
        engine::EventSystem* handled = MakeEventSystem(world, "Handled", c.active, c.enabled);
        // Neither kind of switched-off system may count as current at the start, or the check
        // after the step would prove nothing about the guard.
        ASSERT_EQ(engine::EventSystem::Current(), nullptr) << c.what;
        // The reference is set after AddComponent returns, so the guard cannot rely on it while it
        // is being added; it has to act on it during the step.
        world.CreateObject("Guard")->AddComponent<Vexa::EventSystemHandler>()->handledEventSystem =
            engine::Ref<engine::EventSystem>(handled);
        world.Step();
        // In the second case the object was active from the start, so this is the check that shows
        // the component itself was switched on.
        EXPECT_EQ(engine::EventSystem::Current(), handled) << c.what;
        EXPECT_TRUE(handled->GetGameObject()->ActiveSelf()) << c.what;
    }
}

TEST(EventSystemHandlerTest, SceneWithItsOwnEventSystemKeepsIt) {
    vexatest::HeadlessWorld world;
    engine::EventSystem* own = MakeEventSystem(world, "Own", true, true);
    engine::EventSystem* handled = MakeEventSystem(world, "Handled", false, true);
    world.CreateObject("Guard")->AddComponent<Vexa::EventSystemHandler>()->handledEventSystem =
        engine::Ref<engine::EventSystem>(handled);
    world.Step();
    EXPECT_EQ(engine::EventSystem::Current(), own);
    // The handled object started inactive and must still be so: a working system in the scene
    // leaves the guard nothing to do.
    EXPECT_FALSE(handled->GetGameObject()->ActiveSelf());
}

} // namespace
