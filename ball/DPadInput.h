#pragma once
// D-pad reader of the input kit: each frame it reads the registered on-screen buttons (input type 2) or sliders
// (input type 3) into one vector and raises OnDPad with it. With nothing registered the vector is zero.

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace DromelX {

/// An on-screen D-pad button.
class DPadButton {
public:
    virtual ~DPadButton() = default;
    virtual bool IsPressed() const = 0;
};

/// An on-screen D-pad slider.
class DPadSlider {
public:
    virtual ~DPadSlider() = default;
    virtual engine::Vector2 GetValue() const = 0;
};

/// Reads the registered D-pad controls once per frame.
class DPadInput : public engine::Behaviour {
public:
    enum class Direction { up = 0, down = 1, left = 2, right = 3 };

    engine::Vector2 input;
    static inline DPadButton* buttonUp = nullptr;
    static inline DPadButton* buttonDown = nullptr;
    static inline DPadButton* buttonLeft = nullptr;
    static inline DPadButton* buttonRight = nullptr;
    static inline DPadSlider* sliderUpDown = nullptr;
    static inline DPadSlider* sliderLeftRight = nullptr;

    engine::Event<engine::Vector2> OnDPad;
    void FireDPadEvent(engine::Vector2 value) { OnDPad.Invoke(value); }

    /// Stores the button in its direction's slot (null clears it).
    static void RegisterButton(DPadButton* button, Direction direction);
    /// Stores up/down sliders in sliderUpDown, left/right ones in sliderLeftRight.
    static void RegisterSlider(DPadSlider* slider, Direction direction);
    /// Sum of (0, 1), (0, -1), (-1, 0), (1, 0) for each pressed registered button.
    static engine::Vector2 GetDPadButtonsInput();
    /// Sum of the registered sliders' values.
    static engine::Vector2 GetDPadSlidersInput();
    /// The button sum for the held arrow keys.
    static engine::Vector2 GetArrowKeysInput();
    /// The registered button's state; false when none is registered.
    static bool IsPressed(Direction direction);

    void Update() override;
};

} // namespace DromelX
