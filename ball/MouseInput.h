#pragma once
// Mouse reader of the input kit: raises down, drag (every held frame, the press frame included), tap (released
// within tapMaxFrameDuration frames and radius pixels of the press, raised before up), up, move and wheel.

#include "ball/InputInfo.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

#include <map>

namespace DromelX {

/// Reads the mouse once per frame into events.
class MouseInput : public engine::Behaviour {
public:
    int tapMaxFrameDuration = 20; ///< Frames.
    int radius = 10;              ///< Pixels.
    std::map<int, InputInfo> infoForMouseDownDictionary;
    engine::Vector2 previousMousePosition;
    bool previousMousePositionNotSet = true;

    engine::Event<const MouseButtonInfo&> OnMouseButtonDown;
    engine::Event<const MouseButtonInfo&> OnMouseButtonDrag;
    engine::Event<const MouseButtonInfo&> OnMouseMove;
    engine::Event<const MouseButtonInfo&> OnMouseButtonUp;
    engine::Event<const MouseButtonInfo&> OnMouseButtonTap;
    engine::Event<engine::Vector2> OnMouseScrollWheel;

    void FireMouseButtonDown(const MouseButtonInfo& info) { OnMouseButtonDown.Invoke(info); }
    void FireMouseButtonDrag(const MouseButtonInfo& info) { OnMouseButtonDrag.Invoke(info); }
    void FireMouseMove(const MouseButtonInfo& info) { OnMouseMove.Invoke(info); }
    void FireMouseButtonUp(const MouseButtonInfo& info) { OnMouseButtonUp.Invoke(info); }
    void FireMouseButtonTap(const MouseButtonInfo& info) { OnMouseButtonTap.Invoke(info); }
    void FireMouseScrollWheel(engine::Vector2 delta) { OnMouseScrollWheel.Invoke(delta); }

    /// Mouse position minus the position at the end of the previous frame's movement check, pixels.
    engine::Vector2 GetDeltaPosition();
    /// Squared distance at most radius squared.
    static bool MouseRemainedStationary(engine::Vector2 initialPosition, engine::Vector2 currentPosition, int radius);

    void Update() override;
};

} // namespace DromelX
