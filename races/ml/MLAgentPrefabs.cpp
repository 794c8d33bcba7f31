#include "races/ml/MLAgentPrefabs.h"

#include "engine/ml/ModelFile.h"
#include "engine/scene/GameObject.h"
#include "level/PrefabLibrary.h"
#include "races/ml/MLSphereAgentVXFollowRace.h"
#include "races/ml/MLSphereAgentVXFollowRaceV1.h"
#include "races/ml/VXMLEnvironmentModel.h"

namespace Vexa {

namespace {

/// The leash's raw speed factor level with the player (before the handicap scales it).
constexpr float LEASH_LEVEL = 0.85f;

/// Framework settings shared by every agent template: the network decides on every physics step.
void Framework(MLSphereAgentVXFollowRaceV1& agent) {
    agent.behaviourParameters.observationSize = MLSphereAgentVXFollowRaceV1::OBSERVATION_SIZE;
    agent.behaviourParameters.actionSize = MLSphereAgentVXFollowRaceV1::ACTION_SIZE;
    agent.behaviourParameters.behaviourType = engine::ml::BehaviourType::Inference;
    // Looked up once per process: a missing or refused model is reported once, not for every opponent.
    static const std::shared_ptr<engine::ml::Model> model =
        engine::ml::LoadModel(MLAgentPrefabs::FOLLOW_AGENT_MODEL_PATH);
    agent.behaviourParameters.model = model;
    agent.decisionPeriod = 1;
    agent.takeActionsBetweenDecisions = true;
}

} // namespace

void MLAgentPrefabs::Register() {
    PrefabLibrary::Register(FOLLOW_AGENT_V1_PATH, [](engine::GameObject& root) {
        root.SetActive(false);
        auto* agent = root.AddComponent<MLSphereAgentVXFollowRaceV1>();
        Framework(*agent);
        agent->isFollowingPlayer = true;
        agent->adjustSpeedOnPlayerDistance = true;
        agent->humanlikeBehaviour = true;
        agent->endEpisodeOnFinish = true;
        // The leash's shape for agents that follow the player: already held back a little level with the player (so
        // a player who drives well can pass a follower), more over the leash's length.
        agent->playerDistanceSpeedCurve = engine::AnimationCurve{{0.0f, LEASH_LEVEL}, {1.0f, 0.7f}, {2.0f, 0.55f}};
    });
    PrefabLibrary::Register(FOLLOW_AGENT_OLD_PATH, [](engine::GameObject& root) {
        root.SetActive(false);
        auto* agent = root.AddComponent<MLSphereAgentVXFollowRace>();
        Framework(*agent);
        agent->isFollowingPlayer = true;
    });
    PrefabLibrary::Register(MOCK_PLAYER_PATH, [](engine::GameObject& root) {
        root.SetActive(false);
        auto* agent = root.AddComponent<MLSphereAgentVXFollowRaceV1>();
        Framework(*agent);
        agent->isMockAgent = true;
        agent->humanlikeBehaviour = true;
        agent->mockPlayerMaxSpeedFactor = 0.9f; // a player who is good, not perfect
        // The stand-in drives the scripted follower's line: the follow network races a player, and as the player
        // itself it would hold back behind its own place.
        agent->behaviourParameters.model = nullptr;
    });
    PrefabLibrary::Register(VXMLEnvironmentModel::TEMPLATE_PATH, [](engine::GameObject& root) {
        auto* model = root.AddComponent<VXMLEnvironmentModel>();
        model->MLAgentV1Prefab = FOLLOW_AGENT_V1_PATH;
        model->MLAgentPrefab = FOLLOW_AGENT_OLD_PATH;
        model->mockPlayerAgentPrefab = MOCK_PLAYER_PATH;
    });
}

} // namespace Vexa
