#pragma once
// Application: the frame loop. One frame, in this order:
//  1. the frame timer reads the clock: frame delta (clamped), scaled delta, and the fixed steps owed;
//     Time advances (frame count, scaled and unscaled time);
//  2. systems' OnPollInput;
//  3. each owed fixed step (none at time scale 0, at most FrameTimer::MAX_FIXED_STEPS_PER_FRAME): Start of
//     components that are due, the components' FixedUpdate in execution order, then the systems' OnFixedStep(dt)
//     (the physics step and its collision and trigger callbacks);
//  4. Start of components that are due, then the components' Update in execution order;
//  5. routines;
//  6. tweens (engine::UpdateTweens with the scaled and unscaled delta);
//  7. the components' LateUpdate in execution order (the camera rig first, then what reads the camera);
//  8. systems' OnLateUpdateDone (UI layout and events);
//  9. systems' OnRender;
// 10. end of frame: deferred destroys, then systems' OnEndOfFrame, then memory of destroyed objects is freed;
// 11. when pacing is on and a target frame rate is set, sleep until the frame has lasted 1 / target seconds.
// Systems run in ascending SystemOrder(), ties in registration order. The loop works on Scene::Current(), read
// afresh in every phase.

#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/FrameTimer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class FrameSystem;

/// The running game's frame loop.
class Application : public FrameLoop {
public:
    /// Drives frames from the clock, which must outlive it; registers the engine's types, resets Time and becomes
    /// the current application.
    explicit Application(IClock& clock);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Unregisters the systems still registered and stops being current.
    ~Application();

    /// The running application, or null.
    static Application* Current();

    /// Registers a system (once; a second registration is ignored); it must outlive its registration.
    void AddSystem(FrameSystem* system) override;
    /// Unregisters a system; safe during a frame.
    void RemoveSystem(FrameSystem* system) override;

    /// Runs one frame (the order is in this file's header).
    void RunFrame();
    /// Runs frames until Quit is requested or maxFrames have run (-1 for no limit), then Shutdown; returns 0.
    int Run(int maxFrames = -1);
    /// Delivers the quit hooks once: components' OnApplicationQuit, then systems' OnQuit.
    void Shutdown();

    /// Asks the current application to stop after the frame in progress.
    static void Quit();
    void RequestQuit() override { quitRequested = true; }
    /// True once Quit was asked.
    bool QuitRequested() const { return quitRequested; }

    /// The platform reports the application went to the background (true) or came back (false).
    void SetPaused(bool paused) override;
    /// The platform reports the window gained (true) or lost (false) the focus.
    void SetFocused(bool focused) override;
    /// True while in the background.
    bool IsPaused() const { return paused; }
    /// True while the window has the focus.
    bool IsFocused() const { return focused; }

    /// Sleep at the end of each frame to Time::TargetFrameRate() (windowed runs); off by default.
    void SetPacing(bool enabled) { pacing = enabled; }

    /// Frames run so far.
    int64_t FramesRun() const { return framesRun; }
    /// Fixed steps run so far.
    int64_t FixedStepsRun() const { return fixedStepsRun; }
    /// The summary line of a run: "frames N, fixed steps M", then ", " and the summary suffix when it is not empty.
    std::string Summary() const;
    /// Sets the provider of the summary's suffix (the game gives the current state's name); empty for none.
    static void SetSummarySuffix(std::function<std::string()> provider);

private:
    template <typename F> void ForEachSystem(F&& call);
    void SortSystems();

    IClock& clock;
    FrameTimer timer;
    std::vector<FrameSystem*> systems;
    bool systemsDirty = false;
    int dispatching = 0;
    bool quitRequested = false;
    bool shutDown = false;
    bool paused = false;
    bool focused = true;
    bool pacing = false;
    int64_t framesRun = 0;
    int64_t fixedStepsRun = 0;
    double frameStart = 0.0;
};

} // namespace engine
