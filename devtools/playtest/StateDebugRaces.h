#pragma once
// The races composer's two states. StateDebugRacesLoading brings up what the composer needs in ten steps, one per
// frame (preferences and session, ball views, the gameplay rig, sounds, the panel, mediators, recorder and ghost
// player, backend). StateDebugRacesGame plays the race segment placed in the scene with the normal ball: it
// records the run from the segment's start to its finish, replays it as a ghost, and builds whole races the way
// the races mode joins them (the start segment "races0" level 1, then chosen "races" segments) whose built-in
// records replay joined as one ghost the camera follows. A DebugRacesStartPoint passed on the way marks an
// alternative start: the ball is put there and its index becomes the record's custom version.

#include "core/BaseState.h"
#include "core/OrientedPoint.h"
#include "core/VexaSphere.h"
#include "devtools/playtest/StateDebugRun.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <vector>

namespace Vexa {

class CompositeLevel;
class DebugRacesController;
class DebugRacesStartPoint;
class DebugRacesUI;
class Level;
class VexaTarget;
class VisualSphereView;

class StateDebugRacesLoading : public BaseState {
public:
    StateDebugRacesLoading(StateMachine& stateMachine, SharedData& shared, DebugRacesController& controller,
                           VexaSphereModels debugModel);

    std::vector<std::function<void()>> loaders;
    bool currentLoaded = true;
    int currentIndex = 0;
    VexaSphereModels debugModel;
    engine::Ref<VisualSphereView> customSphereView;

    void Enter() override;
    void Exit() override;
    void Update() override;

private:
    void Loaded();
    DebugRacesController& controller;
    /// Takes the handler off the resource waited for.
    std::function<void()> stopWaiting;
};

class StateDebugRacesGame : public StateDebugRun {
public:
    /// Name of the course a playback builds.
    static constexpr const char* COURSE_NAME = "CompositeLevel";
    /// The start segment's record "1" is drawn from this many versions (1 to this).
    static constexpr int START_RECORD_VERSIONS = 8;
    /// The index of the last DebugRacesStartPoint passed, handed with a saved record; -1 for none.
    static inline int recodingCustomVersion = -1;

    StateDebugRacesGame(StateMachine& stateMachine, SharedData& shared, DebugRacesController& debugController);
    ~StateDebugRacesGame() override;

    DebugRacesController& debugController;
    bool recordingInProgress = false;
    engine::Ref<DebugRacesUI> debugRacesUI;
    engine::Ref<CompositeLevel> playbackLevel;
    std::vector<int> playbackLevels;
    std::vector<int> playbackRecordings;
    /// The ghost of the last playback or replay; null when a record was missing.
    engine::Ref<VexaTarget> playbackGhost;

    void Enter() override;
    void Exit() override;
    void Update() override;

    void Level_OnLoaded() override;
    /// Six metres behind the level's start spawn point where there is ground, else on it; world space.
    OrientedPoint PlayerSpawnPose() const override;

    // --- Panel and ghost player ---
    void Recoding_OnPlayButton();
    void StartPlayback(const std::vector<int>& levels, const std::vector<int>& recordings);
    void OnRestartButton();
    void GameRecordPlayer_OnWillFinishPlaying(int index);
    void Recording_FinishRecording() {}
    void Recording_PlayGameRecord() {}
    void Recording_SaveGameRecord() {}
    void Gameplay_OnFinishReached_Continue() {}

    // --- The run ---
    /// The ball crossed the segment's start: the run timer and the recording begin (once per recording).
    void Gameplay_OnStartReached();
    /// Ends a run with every checkpoint taken and pauses the recording.
    void Gameplay_OnFinishReached() override;
    void DebugRacesStartPoint_OnReached(DebugRacesStartPoint* startPoint);

protected:
    DromelX::GameTimer* RunTimer() const override;
    /// The segment's start, the panel's actions, the ghost player's end and the start points.
    void OnListeners(bool active) override;
    /// The camera follows the level's camera paths.
    void OnBallOnStart() override;

private:
    void Playback_OnLoaded();
    void DestroyPlayback();
    void SetPlayButtonText(const char* text);
    OrientedPoint GhostFinishPose(const Level& level) const;
};

} // namespace Vexa
