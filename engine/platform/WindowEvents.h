#pragma once
// What the window reports to the rest of the program: focus, minimise (pause), resize and quit requests.
// app/main.cpp forwards these to the Application, which passes them on to frame systems and components.

namespace engine {

/// Receiver of window events; every method runs on the main thread inside Window::PollEvents.
class WindowEventListener {
public:
    virtual ~WindowEventListener() = default;
    /// The window gained (true) or lost (false) keyboard focus.
    virtual void OnWindowFocus(bool focused) {}
    /// The window was minimised (true) or restored (false): the application is paused while minimised.
    virtual void OnWindowPause(bool paused) {}
    /// The drawable area changed size, pixels.
    virtual void OnWindowResized(int width, int height) {}
    /// The user asked to close the window (close button, Alt+F4, SIGINT).
    virtual void OnWindowQuit() {}
};

} // namespace engine
