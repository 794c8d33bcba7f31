#pragma once
// The level of a run, as a part of a mode holds it: a mode that builds its level in a part of its own (a template
// loaded and placed, a composite of segments) hands the part to StateGameBase::UseRunLevelSource, and the base's
// default RunLevel, RunLevelID, StartPose, ResetRunLevel, OnRunStarted, DestroyRunLevel and OnExit ask the part,
// and every pause or resume of play tells it, instead of each mode overriding those hooks to forward. A mode that keeps
// its level itself (the career run, races, the arena) overrides those hooks as before and never sets a source.

#include "core/OrientedPoint.h"

namespace Vexa {

class Level;

/// The run's level as a part of the mode provides it.
class RunLevelSource {
public:
    virtual ~RunLevelSource() = default;

    /// The level the run is played on, or null before it is built and after it is destroyed.
    virtual Level* RunLevel() const = 0;
    /// The id the analytics know the run's level by.
    virtual int RunLevelID() const = 0;
    /// Where a reset puts the ball, in world space.
    virtual OrientedPoint StartPose() const = 0;
    /// Resets the level before the ball stands on its start.
    virtual void ResetRunLevel() = 0;
    /// The economy's run timer has started the run.
    virtual void RunLevelStarted() {}
    /// Play paused (true) or resumed, after the base paused or resumed the ball and the level.
    virtual void PauseRunLevel(bool) {}
    /// Under the transition of a way out: destroys the level and what the part placed with it.
    virtual void DestroyRunLevel() = 0;
    /// The state's Exit: lets go of what the part handed to the scene for the run.
    virtual void ExitRun() {}
};

} // namespace Vexa
