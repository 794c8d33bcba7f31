// The small scene tools: the curve keeps equal fractions at equal distances, the curve camera samples its curve a
// tenth of a metre apart and rides the sample closest to the ball facing along the curve, the highlight test acts
// on every item and clears each flag after one frame, the training-scene buttons do nothing without what they act
// on, and the editor's icon utility is inert in the running game.

#include "devtools/scenes/BezierCurve.h"
#include "devtools/scenes/SceneTools.h"

#include "ball/Gameplay.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessWorld.h"
#include "ui/UIHighlightAnimation.h"
#include "ui/UIItem.h"
#include "ui/UIShowHideTransition.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using engine::Vector3;
using Vexa::BezierCurve;
using Vexa::TestBezier;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class SceneToolsTest : public ::testing::Test {
protected:
    void TearDown() override { world.DestroyScene(); }

    /// A straight curve from the object's origin along +x; the handles are uneven on purpose, so the curve's own
    /// parameter runs at a changing speed and only the length table keeps the fractions even.
    BezierCurve* StraightCurve(float length, Vector3 position = Vector3::Zero()) {
        engine::GameObject* go = world.CreateObject("Curve");
        go->GetTransform()->SetPosition(position);
        auto* curve = go->AddComponent<BezierCurve>();
        curve->points = {{{0, 0, 0}, {}, {0.05f * length, 0, 0}}, {{length, 0, 0}, {-0.9f * length, 0, 0}, {}}};
        return curve;
    }

    /// A quarter turn from the origin heading +z to (4, 0, 4) heading +x.
    BezierCurve* QuarterTurn() {
        auto* curve = world.CreateObject("Turn")->AddComponent<BezierCurve>();
        curve->points = {{{0, 0, 0}, {}, {0, 0, 2.2f}}, {{4, 0, 4}, {-2.2f, 0, 0}, {}}};
        return curve;
    }

    TestBezier* Follower(BezierCurve* curve) {
        auto* follower = world.CreateObject("TestBezier")->AddComponent<TestBezier>();
        follower->curve = curve;
        follower->ball = world.CreateObject("Ball")->GetTransform();
        follower->camera = world.CreateObject("Camera")->GetTransform();
        return follower;
    }

    vexatest::HeadlessWorld world;
};

TEST_F(SceneToolsTest, CurvePositionsFollowTheDistanceAlongIt) {
    BezierCurve* curve = StraightCurve(3.0f, {1, 2, 3});
    EXPECT_NEAR(curve->Length(), 3.0f, 1e-3f);
    const std::vector<std::pair<float, float>> fractionToX = {
        {0.0f, 0.0f}, {0.25f, 0.75f}, {0.5f, 1.5f}, {0.9f, 2.7f},
        {1.0f, 3.0f}, {-1.0f, 0.0f},  {2.0f, 3.0f}}; // outside 0..1 clamped
    for (const auto& [fraction, x] : fractionToX) {
        SCOPED_TRACE(fraction);
        ExpectNear(curve->GetPointAt(fraction), {1.0f + x, 2.0f, 3.0f}, 2e-3f);
        ExpectNear(curve->GetPointAt(fraction, 1000), {1.0f + x, 2.0f, 3.0f}, 1e-3f);
    }
    // Scaling the object scales the length, once the curve is told it changed.
    curve->GetTransform()->SetLocalScale({2, 2, 2});
    EXPECT_NEAR(curve->Length(), 3.0f, 1e-3f) << "the table is kept until marked changed";
    curve->SetDirty();
    EXPECT_NEAR(curve->Length(), 6.0f, 2e-3f);

    // A closed square of straight sides (handles along the sides) is four sides long.
    auto* square = world.CreateObject("Square")->AddComponent<BezierCurve>();
    const float s = 1.0f / 3.0f;
    square->points = {{{0, 0, 0}, {0, 0, s}, {s, 0, 0}},
                      {{1, 0, 0}, {-s, 0, 0}, {0, 0, s}},
                      {{1, 0, 1}, {0, 0, -s}, {-s, 0, 0}},
                      {{0, 0, 1}, {s, 0, 0}, {0, 0, -s}}};
    EXPECT_NEAR(square->Length(), 3.0f, 1e-3f);
    square->closed = true;
    square->SetDirty();
    EXPECT_NEAR(square->Length(), 4.0f, 1e-3f);

    // With one point there is no length and every fraction is that point.
    auto* dot = world.CreateObject("Dot")->AddComponent<BezierCurve>();
    dot->points = {{{5, 0, 0}, {}, {}}};
    EXPECT_EQ(dot->Length(), 0.0f);
    ExpectNear(dot->GetPointAt(0.7f), {5, 0, 0});
}

TEST_F(SceneToolsTest, CurveCameraSamplesTheCurveATenthApartEndsIncluded) {
    BezierCurve* curve = StraightCurve(1.05f, {2, 1, 3});
    TestBezier* follower = Follower(curve);
    world.Step(1);
    EXPECT_FALSE(follower->refreshPoints);
    EXPECT_EQ(curve->resolution, TestBezier::FINE_RESOLUTION);
    const std::vector<float> distances = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.05f};
    ASSERT_EQ(follower->points.size(), distances.size());
    for (size_t i = 0; i < distances.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(follower->points[i], {2.0f + distances[i], 1.0f, 3.0f});
    }
    // A curve exactly a whole number of tenths long keeps its last tenth (no sample lost to summed rounding).
    follower->curve = StraightCurve(1.0f);
    follower->refreshPoints = true;
    world.Step(1);
    EXPECT_EQ(follower->points.size(), 11u);
}

TEST_F(SceneToolsTest, CurveCameraRidesTheClosestSampleFacingAlongTheCurve) {
    struct Case {
        const char* name;
        bool turn; ///< the quarter turn, else a straight metre and a half along +x
        Vector3 ball;
        Vector3 expectedPosition;
        Vector3 expectedForward;
    };
    const Case cases[] = {
        {"beside the middle", false, {0.72f, 2.0f, -1.0f}, {0.7f, 0, 0}, {1, 0, 0}},
        {"before the start", false, {-3, 0, 0}, {0, 0, 0}, {1, 0, 0}},
        {"past the end: the last sample faces from the one before", false, {9, 0, 0}, {1.5f, 0, 0}, {1, 0, 0}},
        {"at the start of the turn", true, {-1, 0, 0}, {0, 0, 0}, {0, 0, 1}},
        {"at the end of the turn", true, {9, 0, 4}, {4, 0, 4}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBezier* follower = Follower(c.turn ? QuarterTurn() : StraightCurve(1.5f));
        follower->ball->SetPosition(c.ball);
        world.Step(1);
        ExpectNear(follower->camera->GetPosition(), c.expectedPosition);
        ExpectNear(follower->camera->Forward(), c.expectedForward, 5e-2f); // chord of the last tenth
    }
    // Each frame follows the ball.
    TestBezier* follower = Follower(StraightCurve(1.5f));
    world.Step(1);
    follower->ball->SetPosition({1.21f, 0, 0});
    world.Step(1);
    ExpectNear(follower->camera->GetPosition(), {1.2f, 0, 0});

    // Without any one of curve, ball or camera nothing happens, not even the sampling.
    TestBezier* idle = Follower(StraightCurve(1.5f));
    idle->ball = nullptr;
    idle->camera->SetPosition({7, 7, 7});
    world.Step(1);
    EXPECT_TRUE(idle->refreshPoints);
    EXPECT_TRUE(idle->points.empty());
    ExpectNear(idle->camera->GetPosition(), {7, 7, 7});
}

TEST_F(SceneToolsTest, CurveDirectionAndClosestFractionSearch) {
    TestBezier* follower = Follower(StraightCurve(2.0f));
    // The search runs 0, 0.1 ... 0.9 (at or below 1 - cStep): a point at the end is closest to 0.9.
    const std::vector<std::pair<Vector3, float>> closest = {
        {{1.95f, 0, 0}, 0.9f}, {{0.62f, 1, 0}, 0.3f}, {{-5, 0, 0}, 0.0f}, {{9, 0, 0}, 0.9f}};
    for (const auto& [position, fraction] : closest) {
        EXPECT_NEAR(follower->GetClosestFraction(position), fraction, 1e-5f);
    }
    ExpectNear(follower->GetDirection(0.5f), {1, 0, 0});
    ExpectNear(follower->GetDirection(0.999f), {1, 0, 0}); // near the end: from 1 - dStep to 1
    // A curve that stands still has no direction.
    auto* still = world.CreateObject("Still")->AddComponent<BezierCurve>();
    still->points = {{{1, 1, 1}, {}, {}}, {{1, 1, 1}, {}, {}}};
    follower->curve = still;
    ExpectNear(follower->GetDirection(0.5f), Vector3::Zero());
}

TEST_F(SceneToolsTest, HighlightFlagsActOnEveryItemAndClearAfterOneFrame) {
    auto* test = world.CreateObject("HightlightTest")->AddComponent<Vexa::HightlightTest>();
    std::vector<Vexa::UIItem*> items;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go = world.CreateObject("Item" + std::to_string(i));
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
        go->AddComponent<engine::Image>();
        go->AddComponent<Vexa::UISHTAlpha>();
        go->AddComponent<Vexa::UIHExclamation>();
        items.push_back(go->AddComponent<Vexa::UIItem>());
        test->items.emplace_back(items.back());
    }
    engine::GameObject* gone = world.CreateObject("Gone");
    test->items.emplace_back(gone->AddComponent<Vexa::UIItem>());
    engine::Object::DestroyImmediate(gone); // a destroyed item is passed over
    world.Step(1);

    const auto highlighted = [](const Vexa::UIItem* item) { return item->GetHighlight()->IsPlaying(); };
    struct Case {
        const char* name;
        std::function<void(Vexa::HightlightTest&)> set;
        bool visible;
        bool playing;
    };
    const Case cases[] = {
        {"start highlight", [](Vexa::HightlightTest& t) { t.doStartHightligth = true; }, true, true},
        {"stop highlight", [](Vexa::HightlightTest& t) { t.doStopHightligth = true; }, true, false},
        {"start again", [](Vexa::HightlightTest& t) { t.doStartHightligth = true; }, true, true},
        {"hide (which stops the highlight)", [](Vexa::HightlightTest& t) { t.doHide = true; }, false, false},
        {"show", [](Vexa::HightlightTest& t) { t.doShow = true; }, true, false},
        // In one frame: show, hide, start (nothing: hidden), stop.
        {"all four",
         [](Vexa::HightlightTest& t) { t.doShow = t.doHide = t.doStartHightligth = t.doStopHightligth = true; }, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(*test);
        world.Step(1);
        EXPECT_FALSE(test->doShow || test->doHide || test->doStartHightligth || test->doStopHightligth);
        for (const Vexa::UIItem* item : items) {
            EXPECT_EQ(item->isVisible, c.visible);
            EXPECT_EQ(highlighted(item), c.playing);
        }
    }
    world.Step(30); // the hide's fade runs out
    EXPECT_FALSE(items.front()->GetGameObject()->ActiveSelf()) << "hidden through the transition";
}

TEST_F(SceneToolsTest, TrainingButtonsDoNothingWithoutWhatTheyActOn) {
    auto* controls = world.CreateObject("TestUserControls")->AddComponent<Vexa::TestUserControls>();
    const Vexa::DevGuiPanel gui = controls->BuildGui();
    const Vexa::DevGuiElement* reset = gui.Find(">>");
    const Vexa::DevGuiElement* respawn = gui.Find("R!");
    ASSERT_NE(reset, nullptr);
    ASSERT_NE(respawn, nullptr);
    const float width = static_cast<float>(engine::Input::ScreenWidth());
    EXPECT_EQ(reset->rect, engine::Rect(10, 70, 70, 70));
    EXPECT_EQ(respawn->rect, engine::Rect(width - 80, 70, 70, 70));
    EXPECT_EQ(reset->fontSize, 50.0f);
    EXPECT_EQ(respawn->fontSize, 50.0f);

    ASSERT_EQ(Vexa::Gameplay::Instance(), nullptr);
    const size_t roots = world.GetScene().RootObjects().size();
    engine::LogCapture log;
    EXPECT_TRUE(gui.Click("R!"));
    EXPECT_TRUE(gui.Click(">>"));
    world.Step(1);
    EXPECT_EQ(Vexa::Gameplay::Instance(), nullptr) << "no rig is made to respawn";
    EXPECT_EQ(world.GetScene().RootObjects().size(), roots);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SceneToolsTest, IconManagerIsInertOutsideTheEditor) {
    using Vexa::IconManager;
    const std::vector<std::pair<int, size_t>> counts = {{0, 0}, {3, 3}, {16, 16}, {-2, 0}};
    for (const auto& [count, size] : counts) {
        const auto textures = IconManager::GetTextures("Icon_", "_16", 4, count);
        EXPECT_EQ(textures.size(), size);
        for (const auto& texture : textures) {
            EXPECT_EQ(texture, nullptr);
        }
    }
    EXPECT_EQ(IconManager::LabelIcons().size(), 8u);
    EXPECT_EQ(IconManager::LargeIcons().size(), 16u);
    EXPECT_EQ(&IconManager::LabelIcons(), &IconManager::LabelIcons()) << "made once";
}

} // namespace
