#pragma once
// The game's clocks. The frame loop (Application) writes them once per frame and per fixed step; everything else
// reads them. Scaled time stops at time scale 0, unscaled time does not.

namespace engine {

class IClock;

/// Static access to the clocks of the running frame loop; all values in seconds unless the name says otherwise.
class Time {
public:
    /// Number of fixed steps per real second at any nonzero time scale.
    static constexpr int FIXED_STEPS_PER_SECOND = 60;

    /// Scaled seconds since the loop started, read at the start of the frame; inside a fixed step the physics clock.
    static float TimeSinceStart();
    /// The same in double precision.
    static double TimeSinceStartAsDouble();
    /// Unscaled seconds since the loop started, read at the start of the frame.
    static float UnscaledTime();
    /// The same in double precision.
    static double UnscaledTimeAsDouble();
    /// Seconds since the loop started, read from the clock at the moment of the call.
    static float RealtimeSinceStartup();
    /// Scaled seconds since the current scene became current.
    static float TimeSinceSceneLoad();
    /// Scaled seconds of this frame; inside a fixed step the fixed step.
    static float DeltaTime();
    /// Unscaled seconds of this frame.
    static float UnscaledDeltaTime();
    /// Length of one fixed step in scaled seconds: time scale / 60 (0 while the scale is 0).
    static float FixedDeltaTime();
    /// Scaled time of the physics clock: advanced by one fixed step as each step starts.
    static float FixedTime();
    /// The same in double precision.
    static double FixedTimeAsDouble();
    /// Factor from real to game time; 1 is normal speed, 0 pauses scaled time and the fixed steps.
    static float TimeScale();
    /// Sets the time scale and the fixed step to scale / 60, so 60 fixed steps run per real second at any nonzero
    /// scale; throws std::logic_error for a negative or non-finite scale.
    static void SetTimeScale(float scale);
    /// Frames begun since the loop started (1 during the first frame, 0 before it).
    static int FrameCount();
    /// Frames per second the windowed loop sleeps to; -1 (the default) runs as fast as it can.
    static int TargetFrameRate();
    /// Sets the target frame rate; values of 0 or below mean unlimited.
    static void SetTargetFrameRate(int framesPerSecond);
    /// True while the components' fixed hooks and the systems' fixed step run.
    static bool InFixedStep();

    /// Back to the state before the first frame (time 0, scale 1, step 1/60, no clock); fixtures and the loop call it.
    static void Reset();

private:
    friend class Application;
    friend class Scene;
    static void SetClock(const IClock* clock);
    static void BeginFrame(float scaledDelta, float unscaledDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void MarkSceneLoaded();
};

} // namespace engine
