#pragma once
// Steps a set of agents once per physics step (EnvironmentStep): counts their steps, gathers the observations of
// every agent due for a decision, evaluates each network once for all its agents (one batch), hands out the
// actions and repeats them between decisions. Plain object: its owner calls EnvironmentStep from its own fixed
// hook, after the agents' fixed hooks and before the ball bodies consume their steering.
//
// A network is used for an agent only when its observation and action sizes match the agent's; a model that
// does not is reported once ("[AgentGroup] ...") and the agent takes its FallbackAction. Steady state allocates
// nothing: buffers grow only when more agents join than ever before.

#include "engine/ml/DenseNetwork.h"

#include <map>
#include <string>
#include <vector>

namespace engine::ml {

class Agent;
struct Model;

/// A period's statistics: sums and counts per name.
struct StatisticsPeriod {
    std::map<std::string, double> sums;
    std::map<std::string, int> counts;
};

class AgentGroup {
public:
    /// Statistics and episode records are kept only while training.
    bool trainingMode = false;

    AgentGroup() = default;
    AgentGroup(const AgentGroup&) = delete;
    AgentGroup& operator=(const AgentGroup&) = delete;
    /// Detaches every agent that ever joined and is not destroyed yet (registered or not), so none keeps a
    /// pointer to a group that is gone.
    ~AgentGroup();

    /// Agents join on enable and leave on disable (Agent does this); also callable directly.
    void Register(Agent* agent);
    void Unregister(Agent* agent);
    /// An agent being destroyed: unregistered and forgotten.
    void Detach(Agent* agent);
    const std::vector<Agent*>& Agents() const { return agents; }

    /// One physics step of every registered agent.
    void EnvironmentStep();

    /// Adds to a statistic of the current period (training only).
    void RecordStatistic(const std::string& name, float value);
    /// The period so far, then a fresh one.
    StatisticsPeriod TakeStatistics();
    /// Cumulative rewards of the episodes ended since the last call (training only).
    std::vector<float> TakeEpisodeRewards();
    /// Agents' steps decided by a network, by a fallback and by a heuristic since the group was made.
    long long NetworkDecisions() const { return networkDecisions; }
    long long FallbackDecisions() const { return fallbackDecisions; }

private:
    friend class Agent;
    void EpisodeEnded(float reward);
    /// Whether a model can serve an agent; reports a mismatch once per model.
    bool Usable(const Agent& agent);

    std::vector<Agent*> agents;
    std::vector<Agent*> members;
    std::vector<Agent*> due;
    std::vector<Agent*> stepping;
    std::vector<float> observations;
    std::vector<float> actions;
    std::vector<Model*> reported;
    StatisticsPeriod statistics;
    std::vector<float> episodeRewards;
    long long networkDecisions = 0;
    long long fallbackDecisions = 0;
};

} // namespace engine::ml
