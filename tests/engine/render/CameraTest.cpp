// Camera maths without GL: projections round-trip, rays pass through what they were cast at, depth has a sign.

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Gives each test its own world and an 800 by 600 display. GoogleTest builds a new fixture object
// per test, so cameras made in one test do not turn up in another's Main or AllCameras.
class CameraTest : public testing::Test {
protected:
    // The display size is static state, so it is set again before every test; the expected centre
    // of (400, 300) and the aspect of 4:3 depend on it.
    void SetUp() override { Display::SetSize(800, 600); }
    Camera* MakeCamera(Vector3 position, Vector3 euler) {
        GameObject* object = world.CreateObject("Camera");
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetEulerAngles(euler);
        return object->AddComponent<Camera>();
    }
    vexatest::HeadlessWorld world;
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, WorldToScreenAndBackRoundTripsForPerspectiveAndOrthographic) {
    struct Case {
        bool orthographic;
        Vector3 position;
        Vector3 euler;
        Rect viewport;
        Vector3 world;
    };
    // The cases cover an unturned camera, a pitched and yawed one, a rolled one with a partial
    // viewport, and an orthographic one looking straight down. The third viewport spans x 400 to
    // 800 and y 150 to 450 in pixels; in the fourth the point lies 10 units below the camera.
    const Case cases[] = {
        {false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {1, 2, 10}},
        {false, {3, 4, -5}, {20, 35, 0}, {0, 0, 1, 1}, {4, 3, 6}},
        {false, {0, 1, 0}, {0, 0, 30}, {0.5f, 0.25f, 0.5f, 0.5f}, {-2, 1, 7}},
        {true, {0, 10, 0}, {90, 0, 0}, {0, 0, 1, 1}, {2, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "orthographic " << c.orthographic << " world " << c.world.x << ","
                                        << c.world.y << "," << c.world.z);
        Camera* camera = MakeCamera(c.position, c.euler);
        camera->SetOrthographic(c.orthographic);
        camera->SetRect(c.viewport);
        // x and y are pixels and z is the depth in front of the camera. The way back needs that z,
        // since a pixel alone names only a ray.
        const Vector3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_GT(screen.z, 0.0f);
        ExpectNear(camera->ScreenToWorldPoint(screen), c.world, 1e-3f);
        // The ray through that pixel starts on the near plane and passes through the point.
        const Ray ray = camera->ScreenPointToRay(screen);
        const Vector3 toPoint = c.world - ray.origin;
        // The cross product vanishes when the point lies on the ray's line, but it does so behind
        // the origin too. The dot product after it rules that out.
        EXPECT_NEAR(Vector3::Cross(ray.direction, toPoint).Magnitude(), 0.0f, 1e-3f);
        EXPECT_GT(Vector3::Dot(ray.direction, toPoint), 0.0f);
        // Measured along the forward axis, because the ray of an off-centre pixel starts away from
        // that axis and its plain distance from the camera would exceed the near distance.
        EXPECT_NEAR(Vector3::Dot(ray.origin - c.position, camera->GetTransform()->Forward()),
                    camera->GetNearClipPlane(), 1e-4f);
    }
}

TEST_F(CameraTest, ScreenPointsFollowTheLeftHandedConventions) {
    Camera* camera = MakeCamera(Vector3::Zero(), Vector3::Zero());
    // Straight ahead is the centre; +x is right and +y is up on screen (pixels from the bottom-left).
    ExpectNear(camera->WorldToScreenPoint(Vector3(0, 0, 5)), Vector3(400, 300, 5), 1e-3f);
    const Vector3 right = camera->WorldToScreenPoint(Vector3(1, 0, 5));
    const Vector3 up = camera->WorldToScreenPoint(Vector3(0, 1, 5));
    EXPECT_GT(right.x, 400.0f);
    EXPECT_GT(up.y, 300.0f);
    // The top edge of the view lies at half the vertical field of view.
    const float halfHeight = 5.0f * std::tan(30.0f * Mathf::DEG2RAD);
    // Half of a 60 degree field of view is 30 degrees, so at depth 5 the top edge is at 5 *
    // tan(30°), about 2.887, and must land on row 600.
    EXPECT_NEAR(camera->WorldToScreenPoint(Vector3(0, halfHeight, 5)).y, 600.0f, 1e-2f);
    // Behind the camera the depth is negative.
    EXPECT_LT(camera->WorldToScreenPoint(Vector3(0, 0, -5)).z, 0.0f);
}

TEST_F(CameraTest, PixelRectFollowsTargetTextureAndAspectFollowsIt) {
    Camera* camera = MakeCamera(Vector3::Zero(), Vector3::Zero());
    EXPECT_FLOAT_EQ(camera->GetAspect(), 800.0f / 600.0f);
    camera->SetTargetTexture(std::make_shared<RenderTexture>(256, 128));
    EXPECT_EQ(camera->PixelWidth(), 256);
    EXPECT_EQ(camera->PixelHeight(), 128);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 2.0f);
    // The horizontal angle follows from the vertical one through the aspect: 2 * atan(2 *
    // tan(30°)) is about 98.2 degrees.
    EXPECT_NEAR(camera->GetHorizontalFieldOfView(),
                2.0f * std::atan(2.0f * std::tan(30.0f * Mathf::DEG2RAD)) * Mathf::RAD2DEG, 1e-3f);
}

TEST_F(CameraTest, CopyFromTakesSettingsPoseAndLayer) {
    Camera* source = MakeCamera(Vector3(1, 2, 3), Vector3(10, 20, 0));
    source->GetGameObject()->SetLayer(5);
    source->SetFieldOfView(42.0f);
    source->SetFarClipPlane(300.0f);
    source->SetCullingMask(0xF0u);
    source->SetClearFlags(CameraClearFlags::Depth);
    source->SetDepth(3.0f);
    Camera* copy = MakeCamera(Vector3::Zero(), Vector3::Zero());
    copy->CopyFrom(*source);
    EXPECT_FLOAT_EQ(copy->GetFieldOfView(), 42.0f);
    EXPECT_FLOAT_EQ(copy->GetFarClipPlane(), 300.0f);
    EXPECT_EQ(copy->GetCullingMask(), 0xF0u);
    EXPECT_EQ(copy->GetClearFlags(), CameraClearFlags::Depth);
    EXPECT_FLOAT_EQ(copy->GetDepth(), 3.0f);
    // Layer and pose belong to the game object and its transform, so CopyFrom has to reach beyond
    // the camera component itself.
    EXPECT_EQ(copy->GetGameObject()->GetLayer(), 5);
    ExpectNear(copy->GetTransform()->GetPosition(), Vector3(1, 2, 3), 1e-5f);
    EXPECT_TRUE(copy->GetTransform()->GetRotation() == source->GetTransform()->GetRotation());
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    // The untagged camera is made first, so a Main that went by creation order alone would fail
    // here.
    Camera* untagged = MakeCamera(Vector3::Zero(), Vector3::Zero());
    Camera* tagged = MakeCamera(Vector3::Zero(), Vector3::Zero());
    EXPECT_EQ(Camera::Main(), nullptr);
    tagged->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->SetEnabled(false);
    // With the tagged camera disabled the answer is null; the untagged one is no substitute,
    // although it is still enabled.
    EXPECT_EQ(Camera::Main(), nullptr);
    // All cameras come in ascending depth.
    tagged->SetEnabled(true);
    // The depths run against the order of creation, so a list left unsorted would not pass.
    untagged->SetDepth(5.0f);
    tagged->SetDepth(-1.0f);
    const auto all = Camera::AllCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], tagged);
    EXPECT_EQ(all[1], untagged);
}

} // namespace
