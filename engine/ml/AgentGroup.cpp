/*
 * Steps the registered agents together and chooses actions for those due. EnvironmentStep works in
 * phases: count and select, gather observation rows, decide, store the actions in each agent,
 * deliver them, then end episodes that reached their step limit. Rows and actions lie packed in
 * the order of due, so the phases find an agent's data by summing the sizes of those before it.
 * Statistics and episode rewards collect on the side until they are taken.
 */
#include "engine/ml/AgentGroup.h"

#include "engine/core/Log.h"
#include "engine/ml/Agent.h"
#include "engine/ml/ModelFile.h"

#include <algorithm>

namespace engine::ml {

AgentGroup::~AgentGroup() {
    // Walks members rather than agents, since a disabled agent has left agents but still points to
    // this group.
    for (Agent* agent : members) {
        agent->group = nullptr;
    }
}

void AgentGroup::Register(Agent* agent) {
    if (agent == nullptr) {
        return;
    }
    if (std::find(agents.begin(), agents.end(), agent) == agents.end()) {
        agents.push_back(agent);
    }
    if (std::find(members.begin(), members.end(), agent) == members.end()) {
        members.push_back(agent);
    }
}

void AgentGroup::Unregister(Agent* agent) {
    // The agent stays in members so that the destructor can still clear its group pointer.
    std::erase(agents, agent);
}

void AgentGroup::Detach(Agent* agent) {
    std::erase(agents, agent);
    std::erase(members, agent);
}

bool AgentGroup::Usable(const Agent& agent) {
    Model* model = agent.behaviourParameters.model.get();
    if (model == nullptr) {
        return false;
    }
    if (model->observationSize == agent.behaviourParameters.observationSize &&
        model->actionSize == agent.behaviourParameters.actionSize) {
        return true;
    }
    // The list holds model addresses, so many agents sharing one mismatched model cause a single
    // log line. An agent with no model returned above without a report.
    if (std::find(reported.begin(), reported.end(), model) == reported.end()) {
        reported.push_back(model);
        Log::Error("[AgentGroup] Model of ", model->observationSize, " observations and ", model->actionSize,
                   " actions does not fit an agent of ", agent.behaviourParameters.observationSize, " and ",
                   agent.behaviourParameters.actionSize, "; the agent uses its fallback");
    }
    return false;
}

void AgentGroup::EnvironmentStep() {
    due.clear();
    size_t observationFloats = 0;
    size_t actionFloats = 0;
    for (Agent* agent : agents) {
        ++agent->stepCount;
        // stepCount was already raised, so a period of 5 decides on steps 1, 6 and 11. EndEpisode
        // sets the count to 0, which makes the first step of each episode a decision step.
        const bool decide = agent->decisionRequested || agent->decisionPeriod <= 1 ||
                            (agent->stepCount - 1) % agent->decisionPeriod == 0;
        if (decide) {
            due.push_back(agent);
            observationFloats += static_cast<size_t>(agent->behaviourParameters.observationSize);
            actionFloats += static_cast<size_t>(agent->behaviourParameters.actionSize);
        }
    }
    // Twice the observations: the agents' rows, then one network's batch gathered from them.
    if (observations.size() < 2 * observationFloats) {
        // Growth happens before any span or pointer into the buffer is taken, as a resize could
        // move the storage.
        observations.resize(2 * observationFloats);
    }
    if (actions.size() < 2 * actionFloats) {
        actions.resize(2 * actionFloats);
    }
    // The buffers keep data from earlier steps. Zeroed rows mean that a sensor filled only partly
    // leaves zeros, and a Heuristic that writes nothing yields zero actions.
    std::fill(observations.begin(), observations.begin() + static_cast<std::ptrdiff_t>(observationFloats), 0.0f);
    std::fill(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(actionFloats), 0.0f);

    // Observations of every agent due, in order.
    size_t obsAt = 0;
    // All rows are gathered before the first decision, because a batch started by one agent also
    // reads the rows of agents later in the list.
    for (Agent* agent : due) {
        const size_t size = static_cast<size_t>(agent->behaviourParameters.observationSize);
        VectorSensor sensor(std::span<float>(observations.data() + obsAt, size));
        agent->CollectObservations(sensor);
        obsAt += size;
    }

    // Decisions: each network once over all its agents, the others one by one.
    obsAt = 0;
    size_t actAt = 0;
    for (size_t i = 0; i < due.size(); ++i) {
        Agent* agent = due[i];
        const BehaviourParameters& p = agent->behaviourParameters;
        const std::span<const float> row(observations.data() + obsAt, static_cast<size_t>(p.observationSize));
        const std::span<float> out(actions.data() + actAt, static_cast<size_t>(p.actionSize));
        if (p.behaviourType == BehaviourType::Heuristic) {
            agent->Heuristic(out);
        } else if (!Usable(*agent)) {
            agent->FallbackAction(row, out);
            ++fallbackDecisions;
        } else {
            // First agent of this model in the list: batch it with every later agent of the same model.
            bool first = true;
            // If an earlier Inference agent has the same model, its batch already wrote this
            // agent's actions, so there is nothing left to do here.
            for (size_t j = 0; j < i && first; ++j) {
                first = !(due[j]->behaviourParameters.behaviourType == BehaviourType::Inference &&
                          due[j]->behaviourParameters.model == p.model);
            }
            if (first) {
                // The batch area begins right after this step's rows, not at the middle of the
                // vector, which may still be larger from a step with more agents due.
                float* batchIn = observations.data() + observationFloats;
                float* batchOut = actions.data() + actionFloats;
                int rows = 0;
                size_t o = obsAt;
                // o passes over every row from here on, while rows counts only the matches. With
                // A, B and C due, 3 observations each, and A and C sharing a model, C's row at
                // offset 6 is copied to batch offset 3.
                for (size_t j = i; j < due.size(); ++j) {
                    const BehaviourParameters& q = due[j]->behaviourParameters;
                    if (q.behaviourType == BehaviourType::Inference && q.model == p.model) {
                        std::copy_n(observations.data() + o, q.observationSize,
                                    batchIn + static_cast<size_t>(rows * p.observationSize));
                        ++rows;
                    }
                    o += static_cast<size_t>(q.observationSize);
                }
                p.model->network.Evaluate(
                    std::span<const float>(batchIn, static_cast<size_t>(rows * p.observationSize)), rows,
                    std::span<float>(batchOut, static_cast<size_t>(rows * p.actionSize)));
                int r = 0;
                size_t a = actAt;
                // Repeats the gather loop's order and test, so that result r reaches the agent
                // that supplied row r. Changing one condition without the other would hand actions
                // to the wrong agents.
                for (size_t j = i; j < due.size(); ++j) {
                    const BehaviourParameters& q = due[j]->behaviourParameters;
                    if (q.behaviourType == BehaviourType::Inference && q.model == p.model) {
                        std::copy_n(batchOut + static_cast<size_t>(r * p.actionSize), q.actionSize, actions.data() + a);
                        ++r;
                    }
                    a += static_cast<size_t>(q.actionSize);
                }
                networkDecisions += rows;
            }
        }
        obsAt += static_cast<size_t>(p.observationSize);
        actAt += static_cast<size_t>(p.actionSize);
    }

    // Actions: the new ones to the agents that decided, the last ones repeated to the others.
    actAt = 0;
    for (Agent* agent : due) {
        const size_t size = static_cast<size_t>(agent->behaviourParameters.actionSize);
        agent->lastActions.resize(size);
        std::copy_n(actions.data() + actAt, size, agent->lastActions.begin());
        // Cleared before any action is delivered, so a RequestDecision() made in OnActionReceived
        // holds for the next step, while one made in CollectObservations is used up by this one.
        agent->decisionRequested = false;
        actAt += size;
    }
    // An action may end an episode, and an episode's start may reset the whole environment (disabling agents):
    // walk a copy and skip agents that left meanwhile.
    stepping.assign(agents.begin(), agents.end());
    const auto registered = [this](Agent* agent) {
        return std::find(agents.begin(), agents.end(), agent) != agents.end();
    };
    for (Agent* agent : stepping) {
        const bool decided = std::find(due.begin(), due.end(), agent) != due.end();
        // registered() only compares addresses and must come first, so that an agent that has left
        // is not dereferenced.
        if (registered(agent) && (decided || agent->takeActionsBetweenDecisions)) {
            agent->OnActionReceived(agent->lastActions);
        }
    }
    // A separate pass lets the agents act before a step limit ends an episode. An agent whose
    // episode already ended in OnActionReceived has its count back at 0 and is not ended twice.
    for (Agent* agent : stepping) {
        if (registered(agent) && agent->maxStep > 0 && agent->stepCount >= agent->maxStep) {
            agent->EndEpisode();
        }
    }
}

void AgentGroup::RecordStatistic(const std::string& name, float value) {
    if (!trainingMode) {
        return;
    }
    // A new name starts at zero in both maps, so they share the same keys and a mean is sum
    // divided by count.
    statistics.sums[name] += value;
    statistics.counts[name] += 1;
}

StatisticsPeriod AgentGroup::TakeStatistics() {
    StatisticsPeriod period = std::move(statistics);
    // A moved-from map has unspecified contents, so the new period needs an explicit reset.
    statistics = {};
    return period;
}

std::vector<float> AgentGroup::TakeEpisodeRewards() {
    std::vector<float> rewards = std::move(episodeRewards);
    episodeRewards.clear();
    return rewards;
}

void AgentGroup::EpisodeEnded(float reward) {
    if (trainingMode) {
        episodeRewards.push_back(reward);
    }
}

} // namespace engine::ml
