#include "engine/platform/WindowSystem.h"

#include "engine/core/Application.h"
#include "engine/platform/Window.h"

namespace engine {

WindowSystem::WindowSystem(Window& window) : window(window) {
    window.SetListener(this);
}

WindowSystem::~WindowSystem() {
    window.SetListener(nullptr);
}

void WindowSystem::OnPollInput() {
    window.PollEvents();
}

void WindowSystem::OnWindowFocus(bool focused) {
    if (Application* application = Application::Current()) {
        application->SetFocused(focused);
    }
}

void WindowSystem::OnWindowPause(bool paused) {
    if (Application* application = Application::Current()) {
        application->SetPaused(paused);
    }
}

void WindowSystem::OnWindowQuit() {
    Application::Quit();
}

} // namespace engine
