#pragma once
// The course of a side mode that chains segment templates into one composite level (the bonus-portal detour and the
// portal run), as a part the mode owns. Enter marks the player's ball as racing (its place badge on), empties the
// career window and makes the composite, whose segments and dressing the mode adds; once the composite has loaded,
// the run begins on it (no camera paths, reset, start, a push of START_PUSH) and, after the mode's display, is
// announced (start label, handlers bound, the fade lifted). As the state's run-level source it resets the composite
// for every start, puts the ball on the composite's start spawn point, and under the transition of the way out gives
// the gates back to their pool and destroys the composite; the state's Exit takes the ball out of the race and
// puts the player's own world back.

#include "core/OrientedPoint.h"
#include "engine/scene/Ref.h"
#include "flow/RunLevelSource.h"

#include <functional>

namespace Vexa {

class CompositeLevel;
class StateGameBase;

/// A side mode's composite course: made, reset, destroyed.
class CompositeRun final : public RunLevelSource {
public:
    /// Push given to the ball when the composite has loaded (the career run uses 400).
    static constexpr float START_PUSH = 250.0f;
    /// How far before the composite's finish point the ball is braked to, metres along its heading.
    static constexpr float FINISH_STOP_BACK = 3.0f;

    explicit CompositeRun(StateGameBase& state);

    /// The mode's composite, owned from Enter to the way out.
    engine::Ref<CompositeLevel> currentLevel;

    /// The ball at the start of an entry: racing, with its place badge.
    void EnterBall();
    /// Empties the career window and makes a fresh composite whose set-up ends in onLoaded.
    CompositeLevel* Create(std::function<void()> onLoaded);
    /// The loaded composite's run begins: no camera paths, the state's reset and start, the push.
    void StartCompositeRun();
    /// After the displays: the start label, the start spawn point, the handlers bound, the fade lifted.
    void AnnounceCompositeRun();
    /// The ball at the finish gate: braked FINISH_STOP_BACK before the finish point, the camera on the finish.
    void BrakeAtFinish();
    /// Gives both gates back to their pool (start gate first) and clears the composite's references to them.
    void ReleaseGates();
    /// Switches off every portal of the composite (a declined revive ends the course).
    void DeactivatePortals();

    Level* RunLevel() const override;
    int RunLevelID() const override;
    /// The composite's start spawn point.
    OrientedPoint StartPose() const override;
    /// Physics on, the composite reset and started.
    void ResetRunLevel() override;
    void DestroyRunLevel() override;
    /// The ball out of the race, the portal display hidden, the player's world and its snow back.
    void ExitRun() override;

private:
    StateGameBase& state;
};

} // namespace Vexa
