/*
 * The constructors stamp each record with the current frame count, and the text helpers write
 * records out with their vectors cut to one decimal.
 */
#include "ball/InputInfo.h"

#include "engine/core/Time.h"

#include <cstdio>

namespace DromelX {

InputInfo::InputInfo(int32_t index, engine::Vector2 position)
    : index(index), position(position), frame(engine::Time::FrameCount()) {}

MouseButtonInfo::MouseButtonInfo(int32_t index, engine::Vector2 position, engine::Vector2 deltaPosition)
    : index(index), position(position), deltaPosition(deltaPosition), frame(engine::Time::FrameCount()) {}

std::string MouseButtonInfo::ToString() const {
    return "index:" + std::to_string(index) + " position:" + VectorText(position) +
           " deltaPosition:" + VectorText(deltaPosition) + " frameCount:" + std::to_string(frame);
}

TouchInfo::TouchInfo(int32_t index, engine::Vector2 position, engine::TouchPhase phase)
    : index(index), position(position), phase(phase), frame(engine::Time::FrameCount()) {}

// The phase is left out of the text, so a Began and an Ended sample at the same spot in the same
// frame read alike.
std::string TouchInfo::ToString() const {
    return "index:" + std::to_string(index) + " position:" + VectorText(position) +
           " frameCount:" + std::to_string(frame);
}

InputPayload::InputPayload(InputType type, int32_t id, engine::Vector2 position)
    : Type(type), Id(id), Position(position), frame(engine::Time::FrameCount()) {}

std::string VectorText(engine::Vector2 v) {
    char text[64];
    // snprintf cuts text that would not fit the buffer instead of writing past it; (12.34, -5)
    // becomes "(12.3, -5.0)".
    std::snprintf(text, sizeof(text), "(%.1f, %.1f)", v.x, v.y);
    return text;
}

} // namespace DromelX
