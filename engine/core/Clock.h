#pragma once
// Clocks the frame timer reads. The loop never asks the operating system for the time directly, so tests and
// deterministic headless runs drive frames with exact times.

namespace engine {

/// A monotonic source of seconds.
class IClock {
public:
    virtual ~IClock() = default;
    /// Seconds since some fixed origin; never decreases.
    virtual double Now() const = 0;
    /// Called by the frame loop right before it reads the clock for a new frame.
    virtual void OnFrameStart() {}
};

/// The operating system's steady clock.
class SystemClock : public IClock {
public:
    double Now() const override;
};

/// A clock that moves only when told to; for tests.
class ManualClock : public IClock {
public:
    double Now() const override { return now; }
    /// Moves the clock forward; throws std::logic_error for a negative or non-finite step.
    void Advance(double seconds);

private:
    double now = 0.0;
};

/// A clock that moves by the same step at the start of every frame: headless runs that must repeat exactly.
class FixedStepClock : public IClock {
public:
    /// Frame length in seconds; throws std::logic_error unless it is positive and finite.
    explicit FixedStepClock(double frameSeconds = 1.0 / 60.0);
    double Now() const override { return now; }
    void OnFrameStart() override { now += step; }

private:
    double now = 0.0;
    double step;
};

} // namespace engine
