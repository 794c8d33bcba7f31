#pragma once
// The controller of the training scene (`vexa --scene ml-training`): it builds a course, fills it with follow
// agents of spread or default handicaps and a scripted mock player for them to follow, and rebuilds the course
// whenever the environment asks for a reset (training agents ending their episodes) or the reference run ends.
// The reference is the scripted mock player, or with useRealPlayer the player's own ball (the gameplay rig, its
// camera and sounds), which starts a row behind the agents and rebuilds the course when it reaches the finish.
// Keys: R puts every agent back on the start, P pauses and wakes them.
//
// The races' own segments ("races0", "racesN") are not authored yet: the course is made of the shipped career
// levels (fromLevel..toLevel, or random ones), which are narrower than a race start, so the agents start two
// abreast instead of on the races' ten-wide grid. Ids without a template are skipped with a log line.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "level/PointsPath.h"
#include "races/ml/VXMLEnvironmentModel.h"

#include <memory>
#include <vector>

namespace engine {
class Collider;
}

namespace Vexa {

class CompositeLevel;
class Gameplay;
class SoundController;
class VXMLLevelDataProvider;

/// The training scene's controller.
class VXMLEnvironmentController : public engine::Behaviour {
public:
    /// Career level ids the random course draws from.
    static constexpr int RANDOM_LEVEL_MAX = 11;

    /// The player's own ball takes part (steered by the player); otherwise the scripted mock player does.
    bool useRealPlayer = false;
    /// Factor on the best top speed and handling the real player's ball starts with.
    float realPlayerSpeedMultiplyer = 1.0f;
    engine::Ref<VXMLEnvironmentModel> model;
    bool returnPlayerSpawnPoint = false;
    int32_t numMLAgents = 1;
    bool equallyDistribuitedAgentHandicap = false;
    int32_t fromLevel = 1;
    int32_t toLevel = 14;
    bool randomiseLevel = false;
    bool useShorterLevels = false;
    VXMLEnvironmentModel::AgentVersion AgentVersion = VXMLEnvironmentModel::AgentVersion::v1;
    std::vector<int32_t> segmentsInLevel;
    bool isPaused = false;
    /// Agents train (episodes, rewards, statistics) instead of racing.
    bool trainingMode = false;

    engine::Ref<CompositeLevel> currentLevel;
    std::vector<std::shared_ptr<PointsPath>> cameraPaths;
    std::shared_ptr<VXMLLevelDataProvider> currentLevelProvider;
    /// Courses built since the scene started (tests, the statistics overlay).
    int coursesBuilt = 0;
    /// The player's ball rig and its sounds, with useRealPlayer.
    engine::Ref<Gameplay> gameplay;
    engine::Ref<SoundController> soundController;
    /// World copies of the course's camera paths handed to the player's camera (it keeps a pointer to them).
    std::vector<PointsPath> playerCameraPaths;

    /// The career level ids of the next course, by the course rules (fixed range, two or five random).
    std::vector<int> ChooseLevels();
    void ResetEnvironment();
    void LoadLevel();
    void CurrentLevel_OnLoaded();
    void Model_OnSphereFinish(VexaTarget* target);
    void MockPlayer_OnSpawnpointReached(engine::Collider* collider);
    void MockPlayer_OnFinishReached();

    // --- The real player ---
    /// Finds or loads the gameplay rig and gives it a ball view of its own.
    void LoadGameplay();
    /// The player's target, bound to the rig's events, with speeds scaled by realPlayerSpeedMultiplyer.
    VexaTarget* CreateRealPlayer();
    void SetupRealPlayerListeners(bool add);
    /// Puts the player's ball on its start, not steerable, the camera on the course.
    void GameReset();
    /// Hands the ball to the player at full top speed and handling.
    void GameStart();
    /// Where the player's ball starts: one row behind the agents' first.
    OrientedPoint RealPlayerStart() const;
    void RealPlayer_OnSpawnpointReached(engine::Collider* collider);
    void RealPlayer_OnSphereDeath();
    void RealPlayer_OnCollectableReached(engine::Collider* collider);
    void RealPlayer_OnFinishReached();
    void RealPlayer_OnSphereStart();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool bound = false;
    bool playerBound = false;
};

} // namespace Vexa
