#pragma once
// The frame system that drains the window's events first thing each frame (before input reads its state) and
// passes focus, minimise and quit on to the Application, which tells frame systems and components.

#include "engine/core/FrameSystem.h"
#include "engine/platform/WindowEvents.h"

namespace engine {

class Window;

/// Polls a window each frame and forwards its events to the running Application.
class WindowSystem final : public FrameSystem, private WindowEventListener {
public:
    /// Polls the given window (not owned; it must outlive this system).
    explicit WindowSystem(Window& window);
    ~WindowSystem() override;

    void OnPollInput() override;
    /// Before the input system (order 100), so a frame's events show in that frame.
    int SystemOrder() const override { return 10; }

private:
    void OnWindowFocus(bool focused) override;
    void OnWindowPause(bool paused) override;
    void OnWindowQuit() override;

    Window& window;
};

} // namespace engine
