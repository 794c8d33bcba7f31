#pragma once
// The run frame of the side modes that race recorded runs on one level: the race level and the banana hunt. It is
// the single-level frame with ghosts: the level keeps its template's id and name and stands where its records were
// made, the ghosts are loaded once the level has set itself up and stay hidden until the run starts, and the run,
// the recording of the player's ball and the ghost replay all start as soon as the level has loaded, not at the
// first touch. Pausing freezes the ghosts and the recording with the run; leaving destroys every ghost.
// The states live here, above the side-mode frame, because the record classes they drive are in this folder.

#include "modes/StateGameSingleLevel.h"

#include <memory>
#include <optional>
#include <string>

namespace Vexa {

class GameRecord;

/// Base of the ghost side modes.
class StateGameGhostLevel : public StateGameSingleLevel {
public:
    using StateGameSingleLevel::StateGameSingleLevel;

    /// Ball model written into a stored run record, whatever ball the player used.
    static constexpr VexaSphereModels RECORD_SPHERE_MODEL = VexaSphereModels::Tolvin;

    /// The frame's reset, then the ghosts hidden and stopped and the recording emptied.
    void Reset() override;
    /// Hands the ball over and asks for the run start at once.
    void Start() override;
    /// The frame's pause, with the ghosts and the recording stopping and going with the run.
    void PauseContinue(bool state) override;
    /// Stamps the recorder's record (model, no handling or top speed, the run time) and stores it as the next own
    /// record of the level; false when it could not be stored (the finish goes on).
    bool FinishCurrentGameRecording();

protected:
    /// The level keeps its template's id and name: records are filed by them.
    void NameLevel(Level& level) override;
    /// No start event: the run starts by itself.
    void LogStart() override {}
    /// The recording and the ghost replay begin with the run.
    void OnRunStarted() override;
    void OnExit() override;
    /// Adds one ghost of the record to the ghost player; null when the record gives none.
    VexaTarget* LoadGhost(std::shared_ptr<GameRecord> record, bool finishReached, bool isPhysical,
                          const std::optional<std::string>& playerName, bool inRace);
    /// Destroys every ghost.
    virtual void UnloadOpponents();
};

} // namespace Vexa
