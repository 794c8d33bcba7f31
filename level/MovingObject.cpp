/*
 * Steps a state machine of delay, move and pause on the physics clock. FixedUpdate records the
 * time and calls the virtual OnFixedUpdate, which runs StepClock unless a subclass replaces it.
 * StepClock shows the current pose, then lets EndOfMovement and NextMovement choose what follows.
 * OnLevelReset prepares the first action, and OnLevelStart must come after it, since a reset
 * deactivates the object.
 */
#include "level/MovingObject.h"

#include "level/LevelFieldKit.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Vexa {

float MovingObject::EasedProgress(float t, int direction) const {
    // The input is clamped because t can pass 1 in the step that ends a movement, the output so
    // that no curve value leaves the range.
    return engine::Mathf::Clamp01(Curve::GetValue(engine::Mathf::Clamp01(t), CurveOf(direction), 0.0f));
}

void MovingObject::OnLevelReset() {
    isActive = false;
    currentT = currentStartT = startT;
    currentDirection = startDirection;
    UpdateObject(startT, startDirection);
    // Left for the first active step to fill in, so time between reset and level start does not
    // count.
    actionStartTime = -1.0f;
    if (startDelay > 0.0f) {
        action = ActionType::delay;
        actionDuration = startDelay;
    } else if (startT < 1.0f) {
        action = ActionType::move;
        // Starting at 0.25 of a 4 s movement leaves 3 s, which keeps the usual pace.
        actionDuration = (1.0f - startT) * Duration(startDirection);
    } else {
        EndOfMovement();
    }
}

void MovingObject::EndOfMovement() {
    const float pause = PauseOf(currentDirection);
    if (pause > 0.0f) {
        action = ActionType::pause;
        actionDuration = pause;
    } else {
        NextMovement();
    }
}

void MovingObject::NextMovement() {
    action = ActionType::move;
    if (loopType == LoopType::yoyo) {
        currentDirection = -currentDirection;
    }
    currentStartT = 0.0f;
    actionDuration = Duration(currentDirection);
}

void MovingObject::FixedUpdate() {
    const float step = engine::Time::FixedDeltaTime();
    if (step < MIN_STEP || !isActive) {
        return;
    }
    lastNow = engine::Time::FixedTime();
    lastStep = step;
    OnFixedUpdate();
}

void MovingObject::OnFixedUpdate() {
    StepClock(lastNow, lastStep);
}

void MovingObject::StepClock(float now, float step) {
    if (actionStartTime < 0.0f) {
        actionStartTime = now;
    }
    const float elapsed = now - actionStartTime;
    if (action == ActionType::move) {
        // A movement of no length is over at once: show its end instead of dividing by zero.
        const float fraction = actionDuration > 0.0f ? elapsed / actionDuration : 1.0f;
        // From a start of 0.25, half the time gives 0.625.
        currentT = currentStartT + (1.0f - currentStartT) * fraction;
        UpdateObject(currentT, currentDirection);
    }
    // With a 0.02 s step, a 0.105 s action ends at 0.10 s, being within 0.01 s of its end.
    if (elapsed - actionDuration >= -0.5f * step) {
        actionStartTime = now;
        switch (action) {
        case ActionType::pause:
            NextMovement();
            break;
        case ActionType::move:
            EndOfMovement();
            break;
        case ActionType::delay:
            if (startT < 1.0f) {
                action = ActionType::move;
                // The first movement after a delay sets off from startT; later ones start at 0.
                currentStartT = startT;
                actionDuration = (1.0f - startT) * Duration(startDirection);
            } else {
                EndOfMovement();
            }
            break;
        case ActionType::none:
            break;
        }
    }
}

// --- Stored fields ---

engine::FieldList<MovingObject> MovingObject::Fields() {
    return engine::FieldList<MovingObject>("MovingObject")
        .Base<LevelPart>()
        .Add("startDelay", &MovingObject::startDelay)
        .Add("startDirection", &MovingObject::startDirection)
        .Add("startT", &MovingObject::startT)
        .Add("loopType", &MovingObject::loopType)
        .Add("forwardDuration", &MovingObject::forwardDuration)
        .Add("forwardCurve", &MovingObject::forwardCurve)
        .Add("forwardPause", &MovingObject::forwardPause)
        .Add("backwardsDuration", &MovingObject::backwardsDuration)
        .Add("backwardsCurve", &MovingObject::backwardsCurve)
        .Add("backwardsPause", &MovingObject::backwardsPause);
}

} // namespace Vexa
