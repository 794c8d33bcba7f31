/*
 * Holds one input state for the whole program, built on the first State call. GetTouch returns a
 * copy and throws for a negative index or one past the last touch.
 */
#include "engine/input/Input.h"

#include <stdexcept>

namespace engine {

InputState& Input::State() {
    static InputState state;
    return state;
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().Touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw std::logic_error("Input::GetTouch: index " + std::to_string(index) + " with " +
                               std::to_string(touches.size()) + " touches");
    }
    return touches[static_cast<std::size_t>(index)];
}

} // namespace engine
