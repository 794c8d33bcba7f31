#pragma once
// FrameLoop: what the engine's subsystems may ask of the running frame loop (register their frame hooks, report
// that the window lost the focus or went to the background, ask to quit) without depending on the loop itself,
// which sits above every module it drives (engine/runtime/Application).

namespace engine {

class FrameSystem;

/// The face of the running frame loop to the systems it drives.
class FrameLoop {
public:
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    virtual ~FrameLoop() = default;

    /// The running frame loop, or null.
    static FrameLoop* Current();

    /// Registers a system (once; a second registration is ignored); it must outlive its registration.
    virtual void AddSystem(FrameSystem* system) = 0;
    /// Unregisters a system; safe during a frame.
    virtual void RemoveSystem(FrameSystem* system) = 0;
    /// The platform reports the application went to the background (true) or came back (false).
    virtual void SetPaused(bool paused) = 0;
    /// The platform reports the window gained (true) or lost (false) the focus.
    virtual void SetFocused(bool focused) = 0;
    /// Asks the loop to stop after the frame in progress.
    virtual void RequestQuit() = 0;

protected:
    FrameLoop() = default;
    /// The loop that becomes (or, with null, stops being) the running one.
    static void SetCurrent(FrameLoop* loop);
};

} // namespace engine
