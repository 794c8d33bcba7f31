// The minimal ball test: drags become horizontal pushes seen from the chase camera, and the camera swings behind
// the ball the short way.

#include "tests/prototype/PrototypeFixture.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "prototype/zadotest/GameBall.h"
#include "prototype/zadotest/GameCamera.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Vector3;

struct ZadoFixture : prototest::PrototypeFixture {
    ZadoFixture() {
        body = physics.CreateBall("GameBall", {0, 5, 0}, 0.5f, 1.0f);
        body->SetUseGravity(false);
        engine::GameObject* ballObject = body->GetGameObject();
        ballObject->SetActive(false);
        ball = ballObject->AddComponent<ZadoTest::GameBall>();
        ball->rigidBody = body;
        engine::GameObject* cameraObject = physics.World().CreateObject("GameCamera");
        cameraObject->SetActive(false);
        view = cameraObject->AddComponent<engine::Camera>();
        camera = cameraObject->AddComponent<ZadoTest::GameCamera>();
        camera->gameBall = ball;
        camera->theCamera = view;
        ball->gameCamera = camera;
        ballObject->SetActive(true);
        cameraObject->SetActive(true);
    }
    engine::Rigidbody* body;
    ZadoTest::GameBall* ball;
    ZadoTest::GameCamera* camera;
    engine::Camera* view;
};

TEST(ZadoTest, DragBecomesACappedPushAlongTheCameraView) {
    ZadoFixture f;
    f.Step(2);
    f.view->GetTransform()->SetRotation(engine::Quaternion::Euler(25, 90, 0)); // looking along +x, down a little
    f.camera->SetEnabled(false);
    // Shorter than 0.01 pixels in total: kept, no push.
    f.ball->inputContainer = Vector2(0.005f, 0.0f);
    f.Step();
    EXPECT_EQ(f.ball->fixedUpdateCounter, 0);
    EXPECT_EQ(f.ball->inputContainer, Vector2(0.005f, 0.0f));
    // 200 pixels up the screen: 1000 N asked, 500 N given, along the flattened view.
    f.ball->inputContainer = Vector2(0.0f, 200.0f);
    f.Step();
    EXPECT_EQ(f.ball->fixedUpdateCounter, 1);
    const Vector3 v = f.body->GetVelocity();
    EXPECT_NEAR(v.x, 500.0f / 60.0f, 0.05f);
    EXPECT_NEAR(v.z, 0.0f, 1e-3f);
    // A drag to the right pushes to the camera's right (-z when looking along +x).
    EXPECT_LT(f.ball->ScreenToWorld(Vector2(30.0f, 0.0f)).z, -29.9f);
}

TEST(ZadoTest, CameraTurnsTheShortWayAndHoldsWhileTheBallIsStill) {
    ZadoFixture f;
    f.Step();
    f.ball->SetEnabled(false); // the test drives the ball's state
    f.ball->heading = engine::Quaternion::Euler(0, 10, 0) * Vector3::Forward();
    f.ball->velocityMagnitude = 0.0f;
    f.camera->currentAngleHorizontal = 350.0f;
    f.Step();
    EXPECT_NEAR(f.camera->currentAngleHorizontal, -10.0f, 1e-3f); // wrapped, not turned
    f.ball->velocityMagnitude = 60.0f;                            // k2 = 0.5 at 1/60 s
    f.Step();
    EXPECT_NEAR(f.camera->currentAngleHorizontal, 0.0f, 1e-2f);
}

} // namespace
