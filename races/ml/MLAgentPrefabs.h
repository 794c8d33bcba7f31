#pragma once
// The machine-learning environment's templates, built in code: the environment root
// ("Prefabs/MLAgents/MLVXEnvironmentModel") and its three inactive agent templates (the follow agent of the
// races, the earlier follow agent, the scripted mock player), each with its framework settings: 22 observations,
// 2 actions, a decision every physics step and the shipped network.

namespace Vexa {

class MLAgentPrefabs {
public:
    static constexpr const char* FOLLOW_AGENT_V1_PATH = "Prefabs/MLAgents/MLAgentV1";
    static constexpr const char* FOLLOW_AGENT_OLD_PATH = "Prefabs/MLAgents/MLAgent";
    static constexpr const char* MOCK_PLAYER_PATH = "Prefabs/MLAgents/MockPlayerAgent";
    /// The shipped network of the follow agents (assets/Models/MLAgents/FollowAgentV1.vxnn).
    static constexpr const char* FOLLOW_AGENT_MODEL_PATH = "Models/MLAgents/FollowAgentV1";

    /// Registers the four templates (idempotent).
    static void Register();
};

} // namespace Vexa
