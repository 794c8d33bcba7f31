/*
 * Registers itself as the window's listener for its own lifetime, so draining the events in
 * OnPollInput turns focus, pause and quit into calls on the current FrameLoop.
 */
#include "engine/platform/WindowSystem.h"

#include "engine/core/FrameLoop.h"
#include "engine/platform/Window.h"

namespace engine {

WindowSystem::WindowSystem(Window& window) : window(window) {
    window.SetListener(this);
}

// The window outlives this system and would otherwise keep a dangling listener.
WindowSystem::~WindowSystem() {
    window.SetListener(nullptr);
}

void WindowSystem::OnPollInput() {
    window.PollEvents();
}

void WindowSystem::OnWindowFocus(bool focused) {
    if (FrameLoop* loop = FrameLoop::Current()) {
        loop->SetFocused(focused);
    }
}

void WindowSystem::OnWindowPause(bool paused) {
    if (FrameLoop* loop = FrameLoop::Current()) {
        loop->SetPaused(paused);
    }
}

void WindowSystem::OnWindowQuit() {
    if (FrameLoop* loop = FrameLoop::Current()) {
        loop->RequestQuit();
    }
}

} // namespace engine
