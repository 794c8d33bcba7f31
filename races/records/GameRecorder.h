#pragma once
// The one run recorder of the process: samples the player's ball into a GameRecord in every physics step while a
// run is recorded. The loading states create it and point it at the player's VexaTarget; the mode states reset,
// start, pause and continue it with the run and read its record at the finish to save or replay it.

#include "races/records/GameRecord.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>

namespace Vexa {

class VexaTarget;

/// Samples a ball into the recorder's own record; a component on the scene object "GameRecorder".
class GameRecorder : public engine::Behaviour {
public:
    static constexpr int32_t positionRezolution = 5;
    static constexpr int32_t positionPrecision = 3;
    static constexpr int32_t angularVelocityRezolution = 20;
    static constexpr int32_t angularVelocityPrecision = 3;
    static constexpr int32_t groundNormalRezolution = 20;
    static constexpr int32_t groundNormalPrecision = 3;

    /// The one recorder; empty until Init (and again once its object is destroyed).
    static inline engine::Ref<GameRecorder> instance;

    engine::Ref<VexaTarget> vexaTarget;     ///< The sampled ball.
    std::shared_ptr<GameRecord> gameRecord; ///< Made on the first reset, reused for every later run.
    bool recording = false;                 ///< Sampling is on.
    int32_t currentFrame = 0;               ///< Physics steps sampled since the last reset.

    /// The recorder, created on the object "GameRecorder" on the first call.
    static GameRecorder* Init();

    void SetVexaTarget(VexaTarget* target);
    /// Empties (or makes) the record, re-applies the rates and precisions, frame 0, not recording.
    void ResetRecording();
    /// Reset, then recording; starting without a target is a programming error (std::logic_error).
    void StartRecording();
    /// Stops sampling; nothing while idle (no step sampled).
    void PauseRecording();
    /// Resumes sampling; nothing while idle.
    void ContinueRecording();
    /// The recorder's own record (not a copy); a later start empties it in place.
    GameRecord* GetGameRecord() const { return gameRecord.get(); }
    /// The record as a shared handle, for holders that outlive the next reset (they still see it emptied).
    std::shared_ptr<GameRecord> GetSharedGameRecord() const { return gameRecord; }
    bool IsRecording() const { return recording; }
    bool HasRecording() const { return currentFrame > 0; }

    /// Runs after the balls' bodies, so the sample is the state they wrote in this step.
    int ExecutionOrder() const override { return 100; }
    void FixedUpdate() override;
};

} // namespace Vexa
