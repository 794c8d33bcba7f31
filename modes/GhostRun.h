#pragma once
// The ghosts of a side mode that races recorded runs on its own level (the race level, the banana hunt), as a part
// the mode owns: the ghost player's replays and the recorder sampling the player's ball, driven through the run.
// Every reset stops the replays and empties the recording; the run's start (as soon as the level has loaded, not
// at the first touch) starts both; a pause freezes both with the run and the resume lets both go on; a finished
// run is stamped and stored as the level's next own record; leaving empties the recording and destroys every ghost.
// The recorder and the ghost player are the scene's; without them each step does nothing.

#include "core/VexaSphere.h"

#include <memory>
#include <optional>
#include <string>

namespace Vexa {

class GameRecord;
class Level;
class VexaTarget;

/// The ghost replays and the run recording of a ghost side mode.
class GhostRun {
public:
    /// Ball model written into a stored run record, whatever ball the player used.
    static constexpr VexaSphereModels RECORD_SPHERE_MODEL = VexaSphereModels::Tolvin;

    /// Stamps a finished run's record as it is stored: the record ball model, no handling or top speed, and the
    /// run timer's whole milliseconds as seconds.
    static void StampRecord(GameRecord& record, int gameTimeMilliseconds);

    /// Before every start: replays stopped, the recording emptied.
    void Reset();
    /// The run has started: the recording (when the recorder samples a ball) and the replays begin.
    void Start();
    /// Freezes (true) or lets go on (false) the replays and the recording.
    void Pause(bool state);
    /// Stamps the recorder's record and stores it as the next own record of level; false when there is no
    /// recording or it could not be stored (logged under logName; the finish goes on).
    bool FinishCurrentGameRecording(const Level* level, int gameTimeMilliseconds, const char* logName);
    /// Adds one ghost of the record to the ghost player with a random ball; null when the record gives none.
    static VexaTarget* LoadGhost(std::shared_ptr<GameRecord> record, bool finishReached, bool isPhysical,
                                 const std::optional<std::string>& playerName, bool inRace);
    /// Destroys every ghost.
    static void UnloadGhosts();
    /// The state's Exit: the recording emptied and every ghost destroyed.
    void Exit();
};

} // namespace Vexa
