#pragma once
// What the play-test and the races composer share in bringing up a level outside the career, beside the run
// itself (StateDebugRun): the gameplay rig with a ball view of the developer's model, the recorder and ghost
// player, the level standing in the scene with a finish trigger, and the stamp of a developer's run record.

#include "core/VexaSphere.h"

#include <functional>
#include <memory>

namespace DromelX {
class GameTimer;
}

namespace Vexa {

class GameRecord;
class Gameplay;
class Level;
class SharedData;
class VisualSphereView;

namespace DebugRun {

/// The gameplay rig, found or made, non-stand-alone, with a new view of model (or customView) bound to it; loaded
/// is called once the rig reports loaded, and stopWaiting is set to take that handler off. Null when there is
/// no rig (logged by the rig).
Gameplay* LoadGameplay(VexaSphereModels model, VisualSphereView* customView, std::function<void()> loaded,
                       std::function<void()>& stopWaiting);
/// The recorder and the ghost player, pointed at the gameplay's ball, into the shared data.
void LoadGameRecording(SharedData& shared, Gameplay* gameplay);

/// The level that stands in the scene: an authored one (baked now), else the first level object found.
Level* FindSceneLevel();
/// A level without a finish trigger (anywhere below it) gets one at its finish point, so that the ball's finish
/// is reported.
void EnsureFinishTrigger(Level& level);

/// A copy through the stored form: the recorder reuses its record for the next run.
std::shared_ptr<GameRecord> CopyOf(const GameRecord& record);
/// Stamps a record as a developer's run is saved and replayed: no ball settings, model Tolvin, and the run time of
/// timer (0 without one), seconds to three decimals.
void StampRun(GameRecord& record, DromelX::GameTimer* timer);

} // namespace DebugRun

} // namespace Vexa
