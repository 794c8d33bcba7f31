#pragma once
// The minimal ball test's chase camera: swings behind the ball's direction of travel after each frame.

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
}

namespace ZadoTest {

class GameBall;

/// The chase camera of the minimal ball test.
class GameCamera : public engine::Behaviour {
public:
    engine::Ref<GameBall> gameBall;
    engine::Ref<engine::Camera> theCamera;     ///< The view camera (read by the ball).
    engine::Ref<engine::Camera> theCameraOrto; ///< A second camera.
    float angleHorizontal = 0.0f;              ///< Target yaw, degrees.
    float angleVertical = 25.0f;               ///< Target pitch, degrees.
    float distance = 50.0f;                    ///< Target distance, metres; recomputed every frame.
    float height = 1.0f;                       ///< Not part of the placement.
    engine::Vector3 currentTargetPosition;
    float currentAngleHorizontal = 0.0f;
    float currentAngleVertical = 0.0f;
    float currentDistance = 0.0f;
    float currentHeight = 0.0f;

    void Awake() override;
    void LateUpdate() override;
};

} // namespace ZadoTest
