/*
 * Turns mouse and key input into a pivot, two angles and a distance, then derives the camera's
 * pose from them. Update changes only these values and leaves the transform to Apply, which also
 * enforces their limits. Code that sets the fields directly sees the result after the next Apply.
 */
#include "devtools/editor/EditorCamera.h"

#include "engine/core/Time.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Vexa {

using engine::Input;
using engine::KeyCode;
using engine::Vector3;

void EditorCamera::Apply() {
    // Stopping short of 90 degrees keeps the view direction from lining up with the up axis, where
    // yaw would merely roll the picture.
    pitch = engine::Mathf::Clamp(pitch, -89.0f, 89.0f);
    // Zoom multiplies the distance, so it could never grow again from 0.
    distance = engine::Mathf::Clamp(distance, 0.5f, 2000.0f);
    const engine::Quaternion rotation = engine::Quaternion::Euler(pitch, yaw, 0.0f);
    // Backing off along the view direction keeps the pivot in the centre of the view.
    GetTransform()->SetPositionAndRotation(pivot - rotation * Vector3::Forward() * distance, rotation);
}

void EditorCamera::Frame(Vector3 point, float frameDistance) {
    pivot = point;
    distance = frameDistance;
    Apply();
}

void EditorCamera::Update() {
    engine::GuiSystem* gui = engine::GuiSystem::Current();
    const bool mouseFree = !gui || !gui->WantCaptureMouse();
    const bool keysFree = !gui || !gui->WantCaptureKeyboard();
    const engine::Vector2 mouse = Input::MousePosition();
    // Without an earlier position the movement counts as zero, so the view does not jump when the
    // mouse first appears.
    const engine::Vector2 delta = hadMouse ? mouse - lastMouse : engine::Vector2();
    lastMouse = mouse;
    hadMouse = Input::MousePresent();
    const engine::Quaternion rotation = GetTransform()->GetRotation();
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    if (mouseFree) {
        if (Input::GetMouseButton(1) && !shift) {
            yaw += delta.x * orbitSpeed;
            pitch -= delta.y * orbitSpeed; // engine mouse y grows upwards
        }
        if (Input::GetMouseButton(2) || (Input::GetMouseButton(1) && shift)) {
            // A pixel of drag moves the pivot about one pixel's width at the pivot's distance.
            const float perPixel = distance * 0.0015f;
            // Subtracting makes the scene follow the drag. At distance 40 one pixel moves the
            // pivot 0.06 m.
            pivot = pivot - rotation * Vector3(delta.x * perPixel, delta.y * perPixel, 0.0f);
        }
        const float wheel = Input::MouseScrollDelta().y;
        if (wheel != 0.0f) {
            // One notch at the default step takes 40 m to 35.2 m. The lower bound keeps a fast
            // scroll from making the factor zero or negative.
            distance *= std::max(0.1f, 1.0f - wheel * zoomStep);
        }
    }
    if (keysFree && Input::GetMouseButton(1)) {
        Vector3 move;
        move.z += Input::GetKey(KeyCode::W) ? 1.0f : 0.0f;
        move.z -= Input::GetKey(KeyCode::S) ? 1.0f : 0.0f;
        move.x += Input::GetKey(KeyCode::D) ? 1.0f : 0.0f;
        move.x -= Input::GetKey(KeyCode::A) ? 1.0f : 0.0f;
        move.y += Input::GetKey(KeyCode::E) ? 1.0f : 0.0f;
        move.y -= Input::GetKey(KeyCode::Q) ? 1.0f : 0.0f;
        // Unscaled time keeps flying independent of the game's time scale, even when that is 0.
        pivot = pivot + rotation * move * (flySpeed * (shift ? 3.0f : 1.0f) * engine::Time::UnscaledDeltaTime());
    }
    Apply();
}

} // namespace Vexa
