#pragma once
// The controller of the training scene (`vexa --scene ml-training`): it builds a course, fills it with follow
// agents of spread or default handicaps and a scripted mock player for them to follow, and rebuilds the course
// whenever the environment asks for a reset (training agents ending their episodes) or the mock player's run
// asks for one. Keys: R puts every agent back on the start, P pauses and wakes them.
//
// The races' own segments ("races0", "racesN") are not authored yet: the course is made of the shipped career
// levels (fromLevel..toLevel, or random ones), which are narrower than a race start, so the agents start two
// abreast instead of on the races' ten-wide grid. Ids without a template are skipped with a log line.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "races/ml/VXMLEnvironmentModel.h"

#include <memory>
#include <vector>

namespace engine {
class Collider;
}

namespace Vexa {

class CompositeLevel;
class PointsPath;
class VXMLLevelDataProvider;

/// The training scene's controller.
class VXMLEnvironmentController : public engine::Behaviour {
public:
    /// Career level ids the random course draws from.
    static constexpr int RANDOM_LEVEL_MAX = 11;

    bool useRealPlayer = false; ///< The player's own ball is not offered here: a mock player always takes part.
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

    /// The career level ids of the next course, by the course rules (fixed range, two or five random).
    std::vector<int> ChooseLevels();
    void ResetEnvironment();
    void LoadLevel();
    void CurrentLevel_OnLoaded();
    void Model_OnSphereFinish(VexaTarget* target);
    void MockPlayer_OnSpawnpointReached(engine::Collider* collider);
    void MockPlayer_OnFinishReached();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool bound = false;
};

} // namespace Vexa
