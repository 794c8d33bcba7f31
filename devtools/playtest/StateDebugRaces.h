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
#include "devtools/playtest/DebugRunSupport.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "level/PointsPath.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class Collision;
class Rigidbody;
} // namespace engine

namespace Vexa {

class CompositeLevel;
class DebugRacesController;
class DebugRacesStartPoint;
class DebugRacesUI;
class EnvironmentPortal;
class GameRecord;
class Gameplay;
class Level;
class SoundController;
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

class StateDebugRacesGame : public BaseState {
public:
    /// Label of the replayed ghosts.
    static constexpr const char* REPLAY_NAME = "recorded gameplay";
    /// Name of the course a playback builds.
    static constexpr const char* COURSE_NAME = "CompositeLevel";
    /// The start segment's record "1" is drawn from this many versions (1 to this).
    static constexpr int START_RECORD_VERSIONS = 8;
    /// The index of the last DebugRacesStartPoint passed, handed with a saved record; -1 for none.
    static inline int recodingCustomVersion = -1;

    StateDebugRacesGame(StateMachine& stateMachine, SharedData& shared, DebugRacesController& debugController);
    ~StateDebugRacesGame() override;

    DebugRacesController& debugController;
    int currentSpawnPointNumber = -1;
    bool sphereStarted = false;
    bool runInProgress = false;
    bool recordingInProgress = false;
    int runDeaths = 0;
    std::shared_ptr<GameRecord> runGameRecord;
    OrientedPoint rewindSpawnPoint = OrientedPoint::none();
    int rewindTime = 0;
    std::vector<engine::Ref<EnvironmentPortal>> environmentPortals;
    engine::Ref<DebugRacesUI> debugRacesUI;
    float collisionIntensityThreshold = 0.02f;
    float shkDurationMin = 0.0f, shkDurationMax = 0.2f;
    float shkMagnitudeMin = 0.0f, shkMagnitudeMax = 0.15f;
    float partScaleMin = 0.0f, partScaleMax = 0.75f;
    engine::Ref<CompositeLevel> playbackLevel;
    std::vector<int> playbackLevels;
    std::vector<int> playbackRecordings;
    /// The ghost of the last playback or replay; null when a record was missing.
    engine::Ref<VexaTarget> playbackGhost;
    /// Scene level loads since the state was entered.
    int levelLoads = 0;

    Level* CurrentLevel() const { return currentLevel.Get(); }
    Gameplay* gameplay() const;
    SoundController* soundController() const;

    void Enter() override;
    void Exit() override;
    void Update() override;

    void Level_OnLoaded();
    void GameReset();
    void GameStart();
    /// Six metres behind the level's start spawn point where there is ground, else on it; world space.
    OrientedPoint PlayerSpawnPose() const;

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
    void Gameplay_OnSphereStart();
    void Gameplay_OnStartReached();
    void Gameplay_OnFinishReached();
    void Gameplay_OnSphereDeath();
    void Gameplay_OnCheckpointReached(engine::Collider* collider);
    void Gameplay_OnCheckpointV2Reached(engine::Collider* collider);
    void Gameplay_OnSpawnpointReached(engine::Collider* collider);
    void Gameplay_OnKeyReached(engine::Collider* collider);
    void Gameplay_OnCollectableReached(engine::Collider* collider);
    void Ghost_OnCollectableReached(VexaTarget* ghost, engine::Collider* collider);
    void Gameplay_OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* rigidBody);
    void Gameplay_OnPushObjectExplosion(engine::Vector3 position, float radius);
    void EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal* portal);
    void DebugRacesStartPoint_OnReached(DebugRacesStartPoint* startPoint);

private:
    void SetActiveListeners(bool active);
    void Playback_OnLoaded();
    void DestroyPlayback();
    void SetPlayButtonText(const char* text);
    OrientedPoint GhostFinishPose(const Level& level) const;

    engine::Ref<Level> currentLevel;
    DebugRun::Bindings bindings;
    bool listenersBound = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::vector<PointsPath> worldCameraPaths;
};

} // namespace Vexa
