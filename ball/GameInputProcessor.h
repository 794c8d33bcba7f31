#pragma once
// The swipe processor of the gameplay rig: drags of one finger, of the left mouse button or of a trackpad finger,
// and held arrow keys, accumulate into one steering vector measured in pixels of the reference phone screen
// (UtilsOld). The player ball's force model takes it once per physics step as a horizontal world vector seen
// through the game camera, which clears it. With the D-pad input types it forwards the kit's D-pad vector.

#include "ball/InputInfo.h"
#include "core/OrientedPoint.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <cfloat>
#include <functional>
#include <vector>

namespace engine {
class Camera;
}

namespace DromelX {
class MouseInput;
class TouchInput;
class TrackpadTouchInput;
class KeyboardInput;
class DPadInput;
} // namespace DromelX

namespace Vexa {

/// One pointer sample: finger id or mouse button, pixel position and frame count.
struct UnifiedInputInfo {
    int index = 0;
    engine::Vector2 position; ///< Pixels from the bottom-left corner.
    int frame = 0;

    UnifiedInputInfo() = default;
    UnifiedInputInfo(int index, engine::Vector2 position);
    static UnifiedInputInfo fromMouseInfo(const DromelX::MouseButtonInfo& info);
    static UnifiedInputInfo fromTouchInfo(const DromelX::TouchInfo& info);
};

/// Turns drags into the ball's steering vector.
class GameInputProcessor : public engine::Behaviour {
public:
    engine::Ref<DromelX::MouseInput> mouseInput;
    engine::Ref<DromelX::TouchInput> touchInput;
    engine::Ref<DromelX::TrackpadTouchInput> trackpadTouchInput;
    engine::Ref<DromelX::KeyboardInput> keyboardInput;
    engine::Ref<DromelX::DPadInput> dPadInput;

    engine::Ref<engine::Camera> mainCamera; ///< The game camera (the camera operator's when not set).
    engine::Ref<engine::Camera> copyCamera; ///< Disabled copy of the game camera on a child object.

    bool tapPerformed = false;
    float fps = 60.0f; ///< Frame rate handed to the touch limit.
    engine::Vector2 prevPosition;
    engine::Vector2 currentPosition;
    engine::Vector2 inputContainer; ///< Swipe: accumulated reference pixels; D-pad: the latest D-pad vector.
    engine::Vector2 keyboardEmulatedMousePosition;
    bool allowDrag = false;
    int targetTouchIndex = -1;
    float dragStartTime = 0.0f;            ///< Game time, seconds.
    std::vector<OrientedPoint> camHistory; ///< Game camera poses, newest first.

    static inline float dragTimeLimit = FLT_MAX; ///< Seconds a drag may steer.
    static inline int cameraShift = 0;           ///< Frames of camera delay for the conversion.
    static inline bool useCopyCamera = false;    ///< Convert through the camera as it was at the drag's start.

    /// Idle pointer, no tap, the game camera found and its copy made.
    void Init();
    /// Subscribes the handlers by GameConfig::INPUT_TYPE.
    void EnableInputs();
    /// Removes every handler from every kit reader it holds.
    void DisableInputs();
    /// Disable, clear tap and pending vector, enable (the input type changed).
    void ResetInputs();
    /// The accumulated swipe as a horizontal world vector, cleared; zero when there is none.
    engine::Vector3 ConsumeVexaInput();
    /// The tap flag, cleared.
    bool ConsumeTap();
    void AppendInput(engine::Vector2 input) { inputContainer = inputContainer + input; }
    engine::Vector2 GetCurrentInput() const { return inputContainer; }
    /// Reference-screen scaling with the per-event limit, times 1.5.
    engine::Vector2 Standardize(engine::Vector2 input) const;
    /// The screen vector as a horizontal world vector of the same length, or zero.
    engine::Vector3 ScreenToWorld(engine::Vector2 offset);
    /// Displacement on the camera-tilted plane that a screen offset from the centre spans.
    engine::Vector3 GetDirectionForTouchOffset(engine::Vector3 touchOffset);

    void OnMouseButtonDown(const DromelX::MouseButtonInfo& info);
    void OnMouseButtonDrag(const DromelX::MouseButtonInfo& info);
    void OnMouseButtonUp(const DromelX::MouseButtonInfo& info);
    void OnMouseButtonTap(const DromelX::MouseButtonInfo& info);
    void OnTouchBegin(const DromelX::TouchInfo& info);
    void OnTouchDrag(const DromelX::TouchInfo& info);
    void OnTouchEnd(const DromelX::TouchInfo& info);
    void OnTouchTap(const DromelX::TouchInfo& info);
    void OnKeyStay(engine::KeyCode key);
    void OnDPad(engine::Vector2 value);
    /// The UI event system reports the mouse over a UI element (false without an enabled event system).
    bool IsMouseOverUI() const;
    /// The UI event system reports the finger over a UI element (false without an enabled event system).
    bool IsTouchOverUI(int pointerId) const;
    /// Adds the standardised movement since the last processed position.
    void Process(const UnifiedInputInfo& info);

    /// The game camera in use: mainCamera, else the camera operator's.
    engine::Camera* GetGameCamera();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CopyGameCamera();
    void StartDrag(engine::Vector2 position);
};

} // namespace Vexa
