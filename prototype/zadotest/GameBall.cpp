/*
 * Pushes a rigid body with forces made from mouse drags. Update sums pixel movement into
 * inputContainer on rendered frames, and FixedUpdate drains that sum through ConsumeInput,
 * ScreenToWorld and GetDirectionForTouchOffset, so movement is counted once even when the two
 * rates differ. FixedUpdate also stores the speed and heading that GameCamera steers by, while the
 * camera's view in turn decides which way a drag pushes.
 */
#include "prototype/zadotest/GameBall.h"

#include "engine/core/Time.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "prototype/zadotest/GameCamera.h"

#include <cmath>
#include <cstdio>

namespace ZadoTest {

using engine::Vector2;
using engine::Vector3;

void GameBall::Awake() {
    engine::Time::SetTargetFrameRate(60);
}

void GameBall::OnEnable() {
    fixedUpdateCounter = 0;
    if (engine::GuiSystem* gui = engine::GuiSystem::Current()) {
        guiWindow = gui->AddWindow([this] {
            const float w = static_cast<float>(engine::Input::ScreenWidth());
            const float h = static_cast<float>(engine::Input::ScreenHeight());
            engine::Gui::Label(engine::Rect(0.02f * w, 0.4f * h, 0.9f * w, 0.2f * h), PositionText(), 50.0f,
                               engine::Color::Black());
        });
    }
}

void GameBall::OnDisable() {
    // The window's callback captures this, so it has to go when the component is disabled; 0
    // stands for no window.
    if (engine::GuiSystem* gui = engine::GuiSystem::Current(); gui && guiWindow != 0) {
        gui->RemoveWindow(guiWindow);
    }
    guiWindow = 0;
}

std::string GameBall::PositionText() const {
    const Vector3 p = GetTransform()->GetPosition();
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), "Ball Position: (%.6f, %.6f, %.6f)", p.x, p.y, p.z);
    return buffer;
}

void GameBall::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        // Equal positions make the first difference zero; otherwise the jump from the last release
        // point would count as drag.
        prevMousePos = currMousePos = engine::Input::MousePosition();
    }
    if (engine::Input::GetMouseButton(0)) {
        currMousePos = engine::Input::MousePosition();
        inputContainer += currMousePos - prevMousePos;
        prevMousePos = currMousePos;
    }
}

void GameBall::FixedUpdate() {
    engine::Rigidbody* body = rigidBody.Get();
    if (!body) {
        return;
    }
    velocity = body->GetVelocity();
    angularVelocity = body->GetAngularVelocity();
    velocityMagnitude = velocity.Magnitude();
    // Near standstill the last heading is kept, so the camera still has a direction to follow.
    if (velocityMagnitude > 0.001f) {
        heading = velocity.Normalized();
    }
    const Vector3 v = ConsumeInput();
    Vector3 force = v * FORCE_PER_PIXEL;
    // A 60 pixel drag gives 300 N; 140 pixels would give 700 N and are cut to 500 N along the same
    // direction.
    if (force.SqrMagnitude() > MAX_FORCE * MAX_FORCE) {
        force = force.Normalized() * MAX_FORCE;
    }
    if (v.SqrMagnitude() > 1e-4f) {
        ++fixedUpdateCounter;
        body->AddForce(force, engine::ForceMode::Force);
    }
}

Vector3 GameBall::ConsumeInput() {
    // A smaller sum is not discarded: it stays in the container and grows until it passes the
    // threshold.
    if (inputContainer.SqrMagnitude() > 1e-4f) {
        const Vector3 result = ScreenToWorld(inputContainer);
        inputContainer = Vector2();
        return result;
    }
    return Vector3::Zero();
}

Vector3 GameBall::ScreenToWorld(Vector2 offset) {
    const Vector3 d = GetDirectionForTouchOffset(Vector3(offset.x, offset.y, 0.0f));
    const Vector3 h(d.x, 0.0f, d.z);
    const float length = h.Magnitude();
    // Camera pitch shortens the flattened forward, so dividing by the length keeps the push
    // independent of the view's tilt. A view straight down leaves no direction and gives zero.
    return length > 1e-5f ? h / length * offset.Magnitude() : Vector3::Zero();
}

Vector3 GameBall::GetDirectionForTouchOffset(Vector3 t) {
    const float lengths = t.Magnitude() * Vector3::Up().Magnitude();
    float a = 0.0f;
    if (lengths >= 1e-15f) {
        // The clamp keeps rounding from handing acos a value outside its domain. The result covers
        // 0 to 180 degrees, so the sign of x picks the side: a drag of (-10, 0) gives 90, then
        // -90.
        a = std::acos(engine::Mathf::Clamp(Vector3::Dot(t, Vector3::Up()) / lengths, -1.0f, 1.0f)) * 57.29578f;
    }
    if (t.x < 0.0f) {
        a = -a;
    }
    const GameCamera* camera = gameCamera.Get();
    const engine::Camera* view = camera ? camera->theCamera.Get() : nullptr;
    Vector3 forward = view ? view->GetTransform()->Forward() : Vector3::Forward();
    forward.y = 0.0f;
    return engine::Quaternion::AngleAxis(a, Vector3::Up()) * forward;
}

} // namespace ZadoTest
