/*
 * Keeps one process-wide, non-owning loop pointer, null until SetCurrent supplies a loop.
 */
#include "engine/core/FrameLoop.h"

namespace engine {

namespace {

FrameLoop* current = nullptr;

} // namespace

FrameLoop* FrameLoop::Current() {
    return current;
}

void FrameLoop::SetCurrent(FrameLoop* loop) {
    current = loop;
}

} // namespace engine
