#pragma once
// An agent: something that observes, is given actions and, in training, is scored. The game's agents derive from
// it and override the hooks; an AgentGroup (usually one per race, owned by whoever hosts the agents) steps them.
//
// Life cycle, as the hooks see it:
//   - Initialize() once, when the agent first joins a group (its first enable with a group set);
//   - OnEpisodeBegin() right after Initialize and again after every EndEpisode();
//   - each physics step the group counts the agent's step; on a decision step (every decisionPeriod steps, or
//     when RequestDecision() was called) it asks CollectObservations() for one float vector and decides the
//     actions: by the network for Inference (all agents of one network in one batch), by Heuristic() for
//     Heuristic, and by FallbackAction() for Inference without a usable network. OnActionReceived() gets the
//     actions on a decision step and, with takeActionsBetweenDecisions, the same actions on every step between;
//   - AddReward / SetReward shape the episode's cumulative reward; EndEpisode() closes it.
// Training statistics (RecordStatistic) are summed per reporting period and only kept while the group trains;
// in a race they cost nothing.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::ml {

class AgentGroup;
struct Model;

/// Who chooses an agent's actions.
enum class BehaviourType {
    Inference, ///< The network of behaviourParameters.model; FallbackAction when there is none.
    Heuristic, ///< Heuristic(), the hand-driven action.
};

/// What the agent exchanges with its policy.
struct BehaviourParameters {
    int observationSize = 0;
    int actionSize = 0;
    BehaviourType behaviourType = BehaviourType::Inference;
    std::shared_ptr<Model> model; ///< Used only when its sizes match; see AgentGroup.
};

/// Appends an agent's observations into one float vector of fixed size.
class VectorSensor {
public:
    explicit VectorSensor(std::span<float> storage) : values(storage) {}
    void AddObservation(float value);
    /// x, y, z.
    void AddObservation(Vector3 value);
    /// x, y, z, w.
    void AddObservation(Quaternion value);
    /// 1 or 0.
    void AddObservation(bool value);
    /// Floats written so far (writes past the end are dropped and counted, so a size mismatch shows).
    int Count() const { return count; }

private:
    std::span<float> values;
    int count = 0;
};

/// The base of every agent.
class Agent : public Behaviour {
public:
    BehaviourParameters behaviourParameters;
    /// Physics steps between decisions; 1 decides every step.
    int decisionPeriod = 1;
    /// Repeat the last actions on the steps between decisions (the body clears its steering each step).
    bool takeActionsBetweenDecisions = true;
    /// Steps after which the episode ends by itself; 0 never.
    int maxStep = 0;
    /// The group that steps this agent; set by the owner before the agent is first enabled.
    AgentGroup* group = nullptr;

    // --- Hooks ---
    virtual void Initialize() {}
    virtual void OnEpisodeBegin() {}
    virtual void CollectObservations(VectorSensor& sensor) {}
    virtual void OnActionReceived(std::span<const float> actions) {}
    /// The hand-driven action; leaves the (zeroed) actions as they are by default.
    virtual void Heuristic(std::span<float> actionsOut) {}
    /// The action for Inference without a usable network, from this step's observation; Heuristic by default.
    virtual void FallbackAction(std::span<const float> observation, std::span<float> actionsOut) {
        Heuristic(actionsOut);
    }

    // --- Calls into the framework ---
    void AddReward(float increment);
    void SetReward(float reward);
    /// Reward of the current episode so far.
    float GetCumulativeReward() const { return cumulativeReward; }
    /// Closes the episode (its reward goes to the group's record) and begins the next.
    void EndEpisode();
    /// Makes the next step a decision step.
    void RequestDecision() { decisionRequested = true; }
    /// Adds to a named statistic of the current period, only while the group trains.
    void RecordStatistic(const std::string& name, float value);
    /// Steps of the current episode.
    int StepCount() const { return stepCount; }
    /// Episodes ended so far.
    int CompletedEpisodes() const { return completedEpisodes; }
    /// The actions last decided (zeros before the first decision).
    std::span<const float> LastActions() const { return lastActions; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AgentGroup;
    bool initialized = false;
    bool decisionRequested = false;
    int stepCount = 0;
    int completedEpisodes = 0;
    float cumulativeReward = 0.0f;
    std::vector<float> lastActions;
};

} // namespace engine::ml
