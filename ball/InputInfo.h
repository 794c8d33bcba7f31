#pragma once
// The small records the input kit's events carry: a press (InputInfo), a mouse sample (MouseButtonInfo), a touch
// sample (TouchInfo) and the older family's payload (InputPayload). Each takes the frame count when made.

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>

namespace DromelX {

/// Where and when a button or finger went down.
struct InputInfo {
    int32_t index = 0;        ///< Button or finger id.
    engine::Vector2 position; ///< Pixels from the bottom-left corner.
    int32_t frame = 0;        ///< Frame count when made.

    InputInfo() = default;
    InputInfo(int32_t index, engine::Vector2 position);
    /// A field-by-field copy.
    InputInfo Clone() const { return *this; }
};

/// One mouse event: button (-1 for plain movement), position and movement since the previous frame.
struct MouseButtonInfo {
    int32_t index = 0;
    engine::Vector2 position;      ///< Pixels.
    engine::Vector2 deltaPosition; ///< Pixels moved since the previous frame.
    int32_t frame = 0;

    MouseButtonInfo() = default;
    MouseButtonInfo(int32_t index, engine::Vector2 position, engine::Vector2 deltaPosition);
    /// "index:{0} position:{1} deltaPosition:{2} frameCount:{3}".
    std::string ToString() const;
};

/// One touch event: finger id, position and phase.
struct TouchInfo {
    int32_t index = 0;
    engine::Vector2 position; ///< Pixels.
    engine::TouchPhase phase = engine::TouchPhase::Began;
    int32_t frame = 0;

    TouchInfo() = default;
    TouchInfo(int32_t index, engine::Vector2 position, engine::TouchPhase phase);
    /// "index:{0} position:{1} frameCount:{2}".
    std::string ToString() const;
};

/// Source kind of the older pointer family.
enum class InputType : int32_t { TOUCH = 0, MOUSE = 1, KEYBOARD = 2 };

/// Payload of the older pointer family's events.
struct InputPayload {
    InputType Type = InputType::TOUCH;
    int32_t Id = 0;
    engine::Vector2 Position;
    int32_t frame = 0;

    InputPayload() = default;
    InputPayload(InputType type, int32_t id, engine::Vector2 position);
};

/// "(x, y)" with one decimal, as the kit's texts write vectors.
std::string VectorText(engine::Vector2 v);

} // namespace DromelX
