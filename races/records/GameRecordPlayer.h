#pragma once
// The one ghost player of the process: replays any number of run records at once as ghost balls. Each loaded
// record gets its own hidden VexaTarget, a ball view bound to it and, on request, a physical ghost body that
// follows the target so that it touches triggers. Every physics step the player moves each target along its
// record, derives velocity and heading from the positions, detects the jumps of a respawn and marks the ghost
// finished at the record's end. The side game modes, the play-test mode and the races composer drive it.

#include "core/OrientedPoint.h"
#include "core/VexaSphere.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vexa {

class GameRecord;
class PhysicalGhost;
class VexaTarget;
class VisualSphereGameController;

/// Replays run records as ghosts; a component on the scene object "GameRecordPlayer".
class GameRecordPlayer : public engine::Behaviour {
public:
    /// Physics steps before a record's nominal end at which OnWillFinishPlaying is raised.
    static constexpr int32_t willFinishPlayingFixedFrames = 18;
    /// Squared distance reported for a ghost with a physical body, m^2 (such ghosts are never faded).
    static constexpr float PHYSICAL_GHOST_SQR_DISTANCE = 666.0f;

    /// One loaded record and its ghost.
    struct Record {
        std::shared_ptr<GameRecord> gameRecord;
        bool finishReached = false; ///< The recorded run ended at the finish: its end plays the finish animation.
        engine::Ref<VexaTarget> vexaTarget;
        engine::Ref<VisualSphereGameController> visualSphere;
        engine::Ref<PhysicalGhost> physicalGhost; ///< None for a ghost without body.
        bool finishedPlaying = false;
        int32_t fixedFramesCount = 0; ///< Position samples x positionRezolution.
        int32_t lastRespawnFrame = -1;
    };

    /// The one player; empty until Init (and again once its object is destroyed).
    static inline engine::Ref<GameRecordPlayer> instance;

    engine::Event<> OnStartedPlaying;       ///< The first physics step of a play.
    engine::Event<int> OnWillFinishPlaying; ///< Record index, 18 steps before that record's nominal end.

    bool playing = false;
    int32_t currentFrame = 0; ///< Physics steps since the play started; drives every record.
    engine::Ref<VexaTarget> playerVexaTarget;
    OrientedPoint finishPoint; ///< Where a finishing ghost's view goes.
    int32_t recordsCount = 0;
    std::vector<Record> records;

    /// The player, created on the object "GameRecordPlayer" on the first call.
    static GameRecordPlayer* Init();

    void SetVexaTarget(VexaTarget* target);
    void SetFinishPoint(const OrientedPoint& point) { finishPoint = point; }
    /// Adds a ghost placed at frame 0 and returns its target; null (nothing added) for a record that is missing,
    /// invalid, has no position sample, a rate below 1 or more frames than a 32-bit count holds.
    VexaTarget* LoadGameRecord(std::shared_ptr<GameRecord> gameRecord, bool finishReached, VexaSphereModels model,
                               bool isPhysical, const std::optional<std::string>& playerName, bool inRace);
    /// With records: shows the ghosts, clears their finished flags and plays from frame 0.
    void StartPlaying();
    /// With records: hides the ghosts and stops; physical bodies stay where they are.
    void StopPlaying();
    void PausePlaying() { playing = false; }
    void ContinuePlaying() { playing = true; }
    /// Stops, destroys every ghost's objects and forgets the records.
    void UnloadGameRecords();
    bool IsPlaying() const { return playing; }
    /// Every loaded record has finished (true with none loaded).
    bool IsFinishedPlaying() const;

    /// Scrubbing: frame = T (0..1) of record 0's length, while playing with records.
    static void Debug_SetPosition(float T);
    /// Frame / record 0's length; 0 without player, play or record.
    static float Debug_GetPosition();

    /// Linear rule: the blend of samples i and i + 1, sample i + 1 in the respawn interval, the last at the end.
    static engine::Vector3 GetInterpolatedValue(const std::vector<engine::Vector3>& vectors, int32_t rezolution,
                                                int32_t frame, int32_t lastRespawnFrame);
    /// The angular-velocity rule: as the linear rule, but zero from the last interval on.
    static engine::Vector3 GetInterpolatedAngularVelocity(const std::vector<engine::Vector3>& vectors,
                                                          int32_t rezolution, int32_t frame, int32_t lastRespawnFrame);
    /// Velocity between the position samples around the frame, m/s (fixed step length stepSeconds).
    static engine::Vector3 GetVelocity(const std::vector<engine::Vector3>& positions, int32_t rezolution, int32_t frame,
                                       float stepSeconds);
    /// Cubic Hermite variant of the linear rule (no caller in the game).
    static engine::Vector3 GetSplineInterpolatedValue(const std::vector<engine::Vector3>& vectors, int32_t rezolution,
                                                      int32_t frame, int32_t lastRespawnFrame);
    static engine::Vector3 GetHermitePoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 m0,
                                           engine::Vector3 m1, float t);

    /// Runs before the ghost bodies and views, so they follow this step's targets.
    int ExecutionOrder() const override { return -50; }
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void UpdateTarget(Record& record, int32_t frame);
};

} // namespace Vexa
