#pragma once
// A subsystem the frame loop drives at fixed points of every frame (physics, input, UI, render, audio).
// Register one with FrameLoop::AddSystem; the order of one frame is written in engine/runtime/Application.h.

namespace engine {

class Application;
class FrameLoop;

/// Base of the engine's subsystems; every hook defaults to doing nothing.
class FrameSystem {
public:
    FrameSystem() = default;
    FrameSystem(const FrameSystem&) = delete;
    FrameSystem& operator=(const FrameSystem&) = delete;
    /// Unregisters itself from the frame loop it is still registered with.
    virtual ~FrameSystem();

    /// First thing of a frame: read devices into plain per-frame records.
    virtual void OnPollInput() {}
    /// Once per fixed step, after the components' fixed hooks of that step; dt is the step in scaled seconds.
    virtual void OnFixedStep(float dt) {}
    /// After the components' late hooks: UI layout and UI events.
    virtual void OnLateUpdateDone() {}
    /// Draw the frame.
    virtual void OnRender() {}
    /// Last thing of a frame, after the deferred destroys.
    virtual void OnEndOfFrame() {}
    /// The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) {}
    /// The window gained (true) or lost (false) the input focus.
    virtual void OnApplicationFocus(bool focused) {}
    /// The application is about to quit; runs once, after the components' quit hooks.
    virtual void OnQuit() {}
    /// Systems run in ascending order of this value; ties keep the order of registration.
    virtual int SystemOrder() const { return 0; }

private:
    friend class Application;
    FrameLoop* registeredWith = nullptr;
};

} // namespace engine
