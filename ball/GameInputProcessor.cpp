/*
 * Turns pointer, key and D-pad events into one pending screen vector, inputContainer, which a
 * consumer takes and clears through ConsumeVexaInput. A drag begins in StartDrag, which sets the
 * reference point, and grows in Process, which adds each scaled movement; allowDrag and
 * targetTouchIndex decide which events count. On the way out ScreenToWorld casts the vector
 * through the game camera, or through a copy holding an earlier pose, and flattens it to the
 * horizontal. EnableInputs and DisableInputs have to be paired, because the handlers are bound to
 * readers that live outside this object.
 */
#include "ball/GameInputProcessor.h"

#include "ball/CameraOperator.h"
#include "ball/GeneralInput.h"
#include "ball/UtilsOld.h"
#include "core/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Singleton.h"
#include "engine/ui/EventSystem.h"

namespace Vexa {

using engine::Vector2;
using engine::Vector3;

UnifiedInputInfo::UnifiedInputInfo(int index, Vector2 position)
    : index(index), position(position), frame(engine::Time::FrameCount()) {}

UnifiedInputInfo UnifiedInputInfo::fromMouseInfo(const DromelX::MouseButtonInfo& info) {
    return UnifiedInputInfo(info.index, info.position);
}

UnifiedInputInfo UnifiedInputInfo::fromTouchInfo(const DromelX::TouchInfo& info) {
    return UnifiedInputInfo(info.index, info.position);
}

void GameInputProcessor::Awake() {
    Init();
    // One finger must not steer twice (as a touch and as the simulated mouse).
    engine::Input::SetSimulateMouseWithTouches(false);
}

void GameInputProcessor::Init() {
    allowDrag = false;
    targetTouchIndex = -1;
    tapPerformed = false;
    // Guarded so that a repeated Init reuses the copy. It stays disabled because it is needed for
    // its pose and ScreenPointToRay, not for drawing.
    if (!copyCamera) {
        // On a child of its own, so copying the game camera's pose moves nothing else.
        engine::GameObject* holder = engine::GameObject::Create("CopyCamera", GetTransform());
        engine::Camera* copy = holder->AddComponent<engine::Camera>();
        copy->SetEnabled(false);
        copyCamera = copy;
    }
    CopyGameCamera();
}

// Keeps the camera it found in mainCamera. When that reference is empty the operator is asked
// again on the next call, so a camera that appears late is still picked up. The result can be
// null, and callers check for it.
engine::Camera* GameInputProcessor::GetGameCamera() {
    if (engine::Camera* camera = mainCamera.Get()) {
        return camera;
    }
    if (CameraOperator* rig = engine::Singleton<CameraOperator>::Instance()) {
        mainCamera = rig->theCamera;
    }
    return mainCamera.Get();
}

void GameInputProcessor::CopyGameCamera() {
    engine::Camera* game = GetGameCamera();
    engine::Camera* copy = copyCamera.Get();
    if (game && copy) {
        copy->CopyFrom(*game);
        // Switched off again after the copy, so that it cannot start drawing whatever CopyFrom
        // carried over.
        copy->SetEnabled(false);
    }
}

void GameInputProcessor::OnEnable() {
    EnableInputs();
}

void GameInputProcessor::OnDisable() {
    DisableInputs();
}

// Stores each reader it subscribes to, so that DisableInputs later detaches from those same
// objects. It does not check for an earlier subscription; ResetInputs therefore disables first.
void GameInputProcessor::EnableInputs() {
    if (GameConfig::INPUT_TYPE == 1) {
        if (DromelX::MouseInput* mouse = DromelX::GeneralInput::mouseInput()) {
            mouseInput = mouse;
            mouse->OnMouseButtonDown.Add(this, &GameInputProcessor::OnMouseButtonDown);
            mouse->OnMouseButtonDrag.Add(this, &GameInputProcessor::OnMouseButtonDrag);
            mouse->OnMouseButtonTap.Add(this, &GameInputProcessor::OnMouseButtonTap);
            mouse->OnMouseButtonUp.Add(this, &GameInputProcessor::OnMouseButtonUp);
        }
        if (DromelX::TouchInput* touch = DromelX::GeneralInput::touchInput()) {
            touchInput = touch;
            touch->OnTouchBegin.Add(this, &GameInputProcessor::OnTouchBegin);
            touch->OnTouchDrag.Add(this, &GameInputProcessor::OnTouchDrag);
            touch->OnTouchTap.Add(this, &GameInputProcessor::OnTouchTap);
            touch->OnTouchEnd.Add(this, &GameInputProcessor::OnTouchEnd);
        }
        // The trackpad shares the finger handlers, so both sources compete for the same
        // targetTouchIndex.
        if (DromelX::TrackpadTouchInput* trackpad = DromelX::GeneralInput::trackpadTouchInput()) {
            trackpadTouchInput = trackpad;
            trackpad->OnTouchBegin.Add(this, &GameInputProcessor::OnTouchBegin);
            trackpad->OnTouchDrag.Add(this, &GameInputProcessor::OnTouchDrag);
            trackpad->OnTouchTap.Add(this, &GameInputProcessor::OnTouchTap);
            trackpad->OnTouchEnd.Add(this, &GameInputProcessor::OnTouchEnd);
        }
        if (DromelX::KeyboardInput* keyboard = DromelX::GeneralInput::keyboardInput()) {
            keyboardInput = keyboard;
            keyboard->AddTrackedKey(engine::KeyCode::UpArrow);
            keyboard->AddTrackedKey(engine::KeyCode::DownArrow);
            keyboard->AddTrackedKey(engine::KeyCode::RightArrow);
            keyboard->AddTrackedKey(engine::KeyCode::LeftArrow);
            keyboard->OnKeyStay.Add(this, &GameInputProcessor::OnKeyStay);
        }
    } else if (DromelX::DPadInput* dpad = DromelX::GeneralInput::dPadInput()) {
        dPadInput = dpad;
        dpad->OnDPad.Add(this, &GameInputProcessor::OnDPad);
    }
}

// Works from the stored readers and not from INPUT_TYPE. That matters on a change of type: the
// setting already holds the new value while the old handlers are still attached.
void GameInputProcessor::DisableInputs() {
    if (DromelX::MouseInput* mouse = mouseInput.Get()) {
        mouse->OnMouseButtonDown.Remove(this, &GameInputProcessor::OnMouseButtonDown);
        mouse->OnMouseButtonDrag.Remove(this, &GameInputProcessor::OnMouseButtonDrag);
        mouse->OnMouseButtonTap.Remove(this, &GameInputProcessor::OnMouseButtonTap);
        mouse->OnMouseButtonUp.Remove(this, &GameInputProcessor::OnMouseButtonUp);
    }
    for (DromelX::TouchInput* touch : {touchInput.Get(), static_cast<DromelX::TouchInput*>(trackpadTouchInput.Get())}) {
        if (touch) {
            touch->OnTouchBegin.Remove(this, &GameInputProcessor::OnTouchBegin);
            touch->OnTouchDrag.Remove(this, &GameInputProcessor::OnTouchDrag);
            touch->OnTouchTap.Remove(this, &GameInputProcessor::OnTouchTap);
            touch->OnTouchEnd.Remove(this, &GameInputProcessor::OnTouchEnd);
        }
    }
    if (DromelX::KeyboardInput* keyboard = keyboardInput.Get()) {
        keyboard->OnKeyStay.Remove(this, &GameInputProcessor::OnKeyStay);
    }
    if (DromelX::DPadInput* dpad = dPadInput.Get()) {
        dpad->OnDPad.Remove(this, &GameInputProcessor::OnDPad);
    }
}

void GameInputProcessor::ResetInputs() {
    DisableInputs();
    tapPerformed = false;
    ConsumeVexaInput();
    // ConsumeVexaInput returns early on a tiny vector and leaves it in place, so the container is
    // cleared here as well.
    inputContainer = Vector2();
    EnableInputs();
}

bool GameInputProcessor::ConsumeTap() {
    const bool tap = tapPerformed;
    tapPerformed = false;
    return tap;
}

Vector3 GameInputProcessor::ConsumeVexaInput() {
    // The test is on the squared length, so 1e-10 means a vector shorter than 0.00001. It skips
    // the camera work when nothing is pending.
    if (inputContainer.SqrMagnitude() < 1e-10f) {
        return Vector3::Zero();
    }
    const Vector3 result = ScreenToWorld(inputContainer);
    inputContainer = Vector2();
    return result;
}

// Scales first and limits second, so the limit applies to reference pixels and not to device
// pixels. With a multiplier of 0.5 and a limit of 40, a movement of (100, 0) becomes (50, 0), is
// cut to (40, 0) and leaves as (60, 0). The largest result is thus 1.5 times the limit, and
// shortening keeps the direction.
Vector2 GameInputProcessor::Standardize(Vector2 input) const {
    const float limit = UtilsOld::GetScreenTouchLimit(true, fps);
    const float multiplier = UtilsOld::GetScreenTouchMultiplier();
    Vector2 v = input * multiplier;
    const float length = v.Magnitude();
    if (length > limit) {
        v = v * (limit / length);
    }
    return v * 1.5f;
}

// The camera supplies only the direction; the length comes from the screen vector. For an offset
// of (3, 4) the length is 5, so a horizontal direction of length 2 is multiplied by 2.5. A
// direction that is almost vertical has no usable heading and gives zero, which also avoids
// dividing by a length near zero.
Vector3 GameInputProcessor::ScreenToWorld(Vector2 offset) {
    const Vector3 d = GetDirectionForTouchOffset(Vector3(offset.x, offset.y, 0.0f));
    const Vector3 h(d.x, 0.0f, d.z);
    const float length = h.Magnitude();
    if (length > 1e-5f) {
        return h * (offset.Magnitude() / length);
    }
    return Vector3::Zero();
}

Vector3 GameInputProcessor::GetDirectionForTouchOffset(Vector3 touchOffset) {
    engine::Camera* camera = GetGameCamera();
    // Entry 0 is the newest pose, so index cameraShift is the pose that many recorded updates
    // earlier. Until the history is long enough the live game camera is used.
    if (cameraShift > 0 && static_cast<int>(camHistory.size()) > cameraShift && copyCamera) {
        const OrientedPoint& pose = camHistory[static_cast<size_t>(cameraShift)];
        copyCamera->GetTransform()->SetPositionAndRotation(pose.position, pose.rotation);
        camera = copyCamera.Get();
    } else if (cameraShift <= 0 && useCopyCamera && copyCamera) {
        camera = copyCamera.Get();
    }
    if (!camera) {
        return Vector3::Zero();
    }
    engine::Transform* t = camera->GetTransform();
    // The point in the middle of the view at the far plane. The plane passes through it, so a zero
    // offset gives a displacement of about zero.
    const Vector3 p0 = t->GetPosition() + t->Forward() * camera->GetFarClipPlane();
    // The camera's up tilted back about its own x axis: the world's up for a camera pitched down by the angle.
    const Vector3 n = t->GetRotation() *
                      (engine::Quaternion::Euler(-GameConfig::CAMERA_ANGLE_VERTICAL(), 0.0f, 0.0f) * Vector3::Up());
    // Offsets count from the screen centre while the camera expects pixels from the corner. On a
    // 1080 by 1920 screen the offset (10, 20) becomes the point (550, 980).
    const int halfWidth = engine::Input::ScreenWidth() / 2;
    const int halfHeight = engine::Input::ScreenHeight() / 2;
    const engine::Ray ray = camera->ScreenPointToRay(
        Vector2(touchOffset.x + static_cast<float>(halfWidth), touchOffset.y + static_cast<float>(halfHeight)));
    const engine::Plane plane(n, p0);
    float s = 0.0f;
    plane.Raycast(ray, s);
    Vector3 result = ray.GetPoint(s) - p0;
    // A ray that rises away from the plane meets it behind the camera, where the displacement
    // points the opposite way. Negating it keeps an upward swipe pointing forward.
    if (s < 0.0f) {
        result = -result;
    }
    return result;
}

bool GameInputProcessor::IsMouseOverUI() const {
    const engine::EventSystem* events = engine::EventSystem::Current();
    return events != nullptr && events->IsPointerOverGameObject(-1);
}

bool GameInputProcessor::IsTouchOverUI(int pointerId) const {
    const engine::EventSystem* events = engine::EventSystem::Current();
    return events != nullptr && events->IsPointerOverGameObject(pointerId);
}

// Sets both positions to the starting point, so the first movement is measured from there and not
// from where the last drag ended. A tap that nobody consumed is dropped.
void GameInputProcessor::StartDrag(Vector2 position) {
    allowDrag = true;
    tapPerformed = false;
    prevPosition = position;
    currentPosition = position;
    dragStartTime = engine::Time::TimeSinceStart();
}

// Moves the reference point on with every event, so each stretch of the path is counted once. From
// (100, 200) to (110, 205) it adds the scaled (10, 5). The limit in Standardize applies to each
// event separately, not to the sum.
void GameInputProcessor::Process(const UnifiedInputInfo& info) {
    currentPosition = info.position;
    const Vector2 delta = currentPosition - prevPosition;
    prevPosition = currentPosition;
    inputContainer = inputContainer + Standardize(delta);
}

void GameInputProcessor::OnTouchBegin(const DromelX::TouchInfo& info) {
    if (IsTouchOverUI(info.index)) {
        return;
    }
    // The first finger down owns the drag until it ends; later fingers do not take it over.
    if (targetTouchIndex == -1) {
        StartDrag(info.position);
        targetTouchIndex = info.index;
    }
    CopyGameCamera();
}

void GameInputProcessor::OnTouchDrag(const DromelX::TouchInfo& info) {
    // Tested before the finger index. Once the limit has passed the drag stays off until the next
    // StartDrag. With the default of FLT_MAX this does not happen.
    if (engine::Time::TimeSinceStart() - dragStartTime > dragTimeLimit) {
        allowDrag = false;
    } else if (allowDrag && info.index == targetTouchIndex) {
        Process(UnifiedInputInfo::fromTouchInfo(info));
    }
}

void GameInputProcessor::OnTouchEnd(const DromelX::TouchInfo& info) {
    if (info.index != targetTouchIndex) {
        return;
    }
    // Adds the last stretch since the previous drag event. If the finger has not moved since then,
    // the difference is zero.
    if (allowDrag) {
        Process(UnifiedInputInfo::fromTouchInfo(info));
    }
    targetTouchIndex = -1;
    // Tap handlers require allowDrag, so a tap counts only if it is reported before the end of its
    // touch.
    allowDrag = false;
}

void GameInputProcessor::OnTouchTap(const DromelX::TouchInfo&) {
    if (allowDrag) {
        tapPerformed = true;
    }
}

void GameInputProcessor::OnMouseButtonDown(const DromelX::MouseButtonInfo& info) {
    if (info.index != 0 || IsMouseOverUI()) {
        return;
    }
    StartDrag(info.position);
    CopyGameCamera();
}

void GameInputProcessor::OnMouseButtonDrag(const DromelX::MouseButtonInfo& info) {
    if (engine::Time::TimeSinceStart() - dragStartTime > dragTimeLimit) {
        allowDrag = false;
    } else if (allowDrag && info.index == 0) {
        Process(UnifiedInputInfo::fromMouseInfo(info));
    }
}

void GameInputProcessor::OnMouseButtonUp(const DromelX::MouseButtonInfo& info) {
    if (info.index != 0) {
        return;
    }
    if (allowDrag) {
        Process(UnifiedInputInfo::fromMouseInfo(info));
    }
    allowDrag = false;
}

void GameInputProcessor::OnMouseButtonTap(const DromelX::MouseButtonInfo& info) {
    if (info.index == 0 && allowDrag) {
        tapPerformed = true;
    }
}

void GameInputProcessor::OnKeyStay(engine::KeyCode key) {
    Vector2 step;
    switch (key) {
    case engine::KeyCode::UpArrow:
        step = Vector2(0.0f, 10.0f);
        break;
    case engine::KeyCode::DownArrow:
        step = Vector2(0.0f, -10.0f);
        break;
    case engine::KeyCode::RightArrow:
        step = Vector2(30.0f, 0.0f);
        break;
    case engine::KeyCode::LeftArrow:
        step = Vector2(-30.0f, 0.0f);
        break;
    default:
        return;
    }
    // Resetting the reference point to zero makes the difference in Process equal to the step
    // itself. Keys bypass StartDrag, so neither allowDrag nor the time limit affects them.
    prevPosition = Vector2();
    currentPosition = Vector2();
    CopyGameCamera();
    keyboardEmulatedMousePosition = step;
    Process(UnifiedInputInfo(0, step));
}

// Replaces the vector where drags add to it, so repeated reports of a held direction do not pile
// up. Neither scaling nor limit is applied.
void GameInputProcessor::OnDPad(Vector2 value) {
    inputContainer = value;
}

void GameInputProcessor::Update() {
    if (cameraShift <= 0) {
        return;
    }
    if (engine::Camera* camera = GetGameCamera()) {
        engine::Transform* t = camera->GetTransform();
        camHistory.insert(camHistory.begin(), OrientedPoint(t->GetPosition(), t->GetRotation()));
        // Keeps cameraShift + 1 poses, because index cameraShift must exist: a shift of 3 needs
        // entries 0 to 3. The loop also trims the surplus after the shift has been lowered.
        while (static_cast<int>(camHistory.size()) > cameraShift + 1) {
            camHistory.pop_back();
        }
    }
}

} // namespace Vexa
