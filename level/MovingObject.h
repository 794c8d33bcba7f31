#pragma once
// The clock of every obstacle that moves on a timetable: an optional start delay, then movements of a fixed
// duration with an easing curve, each optionally followed by a pause; in yoyo mode the direction flips before
// every new movement, in rewind mode every movement starts again from progress 0. It runs on the physics clock
// inside the fixed step, does nothing in a step shorter than 0.001 s, and ends an action at the step nearest its
// nominal end (when less than half a step away). Subclasses map the progress t in [0, 1] and the direction to a
// pose. A duration of zero or less makes a movement end at once, at its end pose (never a NaN pose).
#include "core/Curve.h"
#include "level/LevelPart.h"
#include "engine/serial/FieldListFwd.h"

#include <cstdint>

namespace Vexa {

/// How movements follow each other.
enum class LoopType : int32_t { yoyo = 0, rewind = 1 };
/// What the clock is doing.
enum class ActionType : int32_t { none = 0, delay = 1, move = 2, pause = 3 };

/// A level part moving on a timetable.
class MovingObject : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<MovingObject> Fields();
    /// Shortest physics step that moves anything, seconds.
    static constexpr float MIN_STEP = 0.001f;

    /// Seconds after the level start before the first movement.
    float startDelay = 0.0f;
    /// +1 forward, -1 backward.
    int32_t startDirection = 1;
    /// Progress at which the object stands after a reset.
    float startT = 0.0f;
    LoopType loopType = LoopType::yoyo;
    /// Seconds of a full forward movement.
    float forwardDuration = 1.0f;
    CurveType forwardCurve = CurveType::Linear;
    /// Seconds of pause after a forward movement.
    float forwardPause = 0.0f;
    float backwardsDuration = 1.0f;
    CurveType backwardsCurve = CurveType::Linear;
    float backwardsPause = 0.0f;
    bool isActive = false;
    ActionType action = ActionType::none;
    /// Physics-clock seconds at which the current action began; -1 for the next step's time.
    float actionStartTime = -1.0f;
    float actionDuration = 0.0f;
    int32_t currentDirection = 1;
    float currentT = 0.0f;
    float currentStartT = 0.0f;

    float Duration(int direction) const { return direction > 0 ? forwardDuration : backwardsDuration; }
    CurveType CurveOf(int direction) const { return direction > 0 ? forwardCurve : backwardsCurve; }
    float PauseOf(int direction) const { return direction > 0 ? forwardPause : backwardsPause; }
    /// The eased progress clamped to [0, 1].
    float EasedProgress(float t, int direction) const;

    void OnLevelReset() override;
    void OnLevelStart() override { isActive = true; }
    /// One step of the clock at physics time now with step length step.
    virtual void OnFixedUpdate();
    /// Shows progress t for a direction; empty in the base.
    virtual void UpdateObject(float t, int32_t direction) {}

    void FixedUpdate() override;

    /// One clock step at an explicit time (what FixedUpdate calls with the physics clock).
    void StepClock(float now, float step);

private:
    void EndOfMovement();
    void NextMovement();
    float lastStep = 1.0f / 60.0f;
    float lastNow = 0.0f;
};

} // namespace Vexa
