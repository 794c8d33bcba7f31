// Rect transforms: anchors, offsets and sizes against a parent, children kept in place when the parent changes,
// and conversions between screen, rect-local and world points.

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace vexatest {
namespace {

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, AnchorsSizeAndOffsetsAgainstTheParent) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = UiBuilder::CreateRect(canvas, "Panel", Anchor::BottomLeft, {0, 0}, {200, 100});
    GameObject* child = world->CreateObject("Child", panel->GetTransform());
    auto* rt = child->AddComponent<RectTransform>();
    rt->SetAnchors({0.25f, 0.0f}, {0.75f, 1.0f});
    rt->SetPivot({0.0f, 0.0f});
    rt->SetSizeDelta({-20, -10});
    rt->SetAnchoredPosition({5, 5});
    EXPECT_EQ(rt->GetRect(), Rect(0, 0, 80, 90));
    EXPECT_EQ(rt->GetOffsetMin(), Vector2(5, 5));
    EXPECT_EQ(rt->GetOffsetMax(), Vector2(-15, -5));
    // Offsets are the corners against the anchors.
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    EXPECT_EQ(rt->GetRect().Size(), Vector2(100, 100));
    const auto corners = rt->GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(50, 0, 0));
    EXPECT_EQ(corners[2], Vector3(150, 100, 0));

    // The parent grows: the stretched child grows with it, its offsets stay.
    panel->GetComponent<RectTransform>()->SetSizeDelta({400, 100});
    EXPECT_EQ(rt->GetRect().Size(), Vector2(200, 100));
    EXPECT_EQ(rt->GetOffsetMin(), Vector2(0, 0));
    EXPECT_EQ(rt->GetWorldCorners()[0], Vector3(100, 0, 0));
}

TEST_F(RectTransformTest, TransformAndAnchoredPositionAreOneValue) {
    GameObject* canvas = MakeCanvas();
    GameObject* o = UiBuilder::CreateRect(canvas, "Box", Anchor::TopRight, {-10, -20}, {50, 50});
    auto* rt = o->GetComponent<RectTransform>();
    // Canvas rect is 400 x 300 about its centre: the top-right anchor is (200, 150) in canvas space.
    EXPECT_EQ(o->GetTransform()->GetLocalPosition(), Vector3(190, 130, 0));
    o->GetTransform()->SetLocalPosition({180, 100, 3});
    EXPECT_EQ(rt->GetAnchoredPosition(), Vector2(-20, -50));
    EXPECT_EQ(rt->GetAnchoredPosition3D(), Vector3(-20, -50, 3));
    EXPECT_THROW(rt->SetAnchoredPosition({NAN, 0}), std::logic_error);
}

TEST_F(RectTransformTest, APointAnchorTakesItsOwnPivot) {
    GameObject* canvas = MakeCanvas();
    // Hung from the top-left corner by its centre, 40 in and 40 down: the rect straddles the corner's offset.
    GameObject* o = UiBuilder::CreateRect(canvas, "Pill", {0, 1}, {0.5f, 0.5f}, {40, -40}, {300, 100});
    auto* rt = o->GetComponent<RectTransform>();
    EXPECT_EQ(rt->GetPivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(rt->GetAnchoredPosition(), Vector2(40, -40));
    // The 400 x 300 canvas spans (0, 0) to (400, 300) in the world: the centre is at (40, 260).
    const auto corners = rt->GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(-110, 210, 0));
    EXPECT_EQ(corners[2], Vector3(190, 310, 0));
    // The same with the pivot on the anchor matches the anchor-enum form.
    GameObject* same = UiBuilder::CreateRect(canvas, "Same", {0, 1}, {0, 1}, {40, -40}, {300, 100});
    GameObject* byEnum = UiBuilder::CreateRect(canvas, "ByEnum", Anchor::TopLeft, {40, -40}, {300, 100});
    EXPECT_EQ(same->GetComponent<RectTransform>()->GetWorldCorners()[0],
              byEnum->GetComponent<RectTransform>()->GetWorldCorners()[0]);
}

TEST_F(RectTransformTest, ScreenLocalAndWorldConversions) {
    GameObject* canvas = MakeCanvas();
    GameObject* box = UiBuilder::CreateRect(canvas, "Box", Anchor::Center, {50, 0}, {100, 60});
    box->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    auto* rt = box->GetComponent<RectTransform>();
    Vector2 local;
    // The box's centre is at screen (250, 150); turned 90 degrees, screen +y is its local -x.
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*rt, {250, 170}, nullptr, local));
    EXPECT_NEAR(local.x, 20.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*rt, {250, 195}, nullptr));  // 45 along local x
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*rt, {290, 150}, nullptr)); // 40 across: outside 30
    EXPECT_EQ(RectTransform::WorldToScreenPoint(nullptr, rt->GetWorldCenter()), Vector2(250, 150));

    // A canvas seen through a camera: the same screen point comes back from the world point.
    GameObject* camObject = world->CreateObject("Camera");
    camObject->GetTransform()->SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<Camera>();
    GameObject* worldCanvas = world->CreateObject("WorldCanvas");
    auto* wrt = worldCanvas->AddComponent<RectTransform>();
    wrt->SetSizeDelta({4, 2});
    worldCanvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    worldCanvas->GetTransform()->SetPosition({1, 0.5f, 0});
    const Vector2 screen = RectTransform::WorldToScreenPoint(cam, {1.5f, 0.5f, 0});
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*wrt, screen, cam, local));
    EXPECT_NEAR(local.x, 0.5f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
}

TEST_F(RectTransformTest, ScalerMatchesWidthHeightOrBetween) {
    struct Case {
        int width, height;
        float match, expected;
    };
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.0f}, {540, 960, 0.5f, 0.5f},  {1080, 960, 0.0f, 1.0f},
        {1080, 960, 1.0f, 0.5f},  {2160, 960, 0.5f, 1.0f},
    };
    GameObject* o = world->CreateObject("Scaled");
    o->AddComponent<RectTransform>();
    o->AddComponent<Canvas>();
    auto* scaler = o->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    for (const Case& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.width, c.height), c.expected, 1e-4f) << c.width << "x" << c.height;
    }
    // Applied by the UI system: the canvas rect is the screen over the factor.
    scaler->SetMatchWidthOrHeight(1.0f);
    world->Step(1);
    const float factor = static_cast<float>(SCREEN_HEIGHT) / 1920.0f;
    EXPECT_NEAR(o->GetComponent<Canvas>()->GetScaleFactor(), factor, 1e-5f);
    EXPECT_NEAR(o->GetComponent<Canvas>()->Size().y, 1920.0f, 0.01f);
    EXPECT_NEAR(o->GetComponent<Canvas>()->Size().x, SCREEN_WIDTH / factor, 0.01f);
}

} // namespace
} // namespace vexatest
