/*
 * Turns an agent's values into sensor floats and keeps the episode's reward and counters. Enabling
 * registers the agent with its group, and ending an episode hands the reward over before the
 * restart. Without a group, enabling does nothing.
 */
#include "engine/ml/Agent.h"

#include "engine/ml/AgentGroup.h"

namespace engine::ml {

void VectorSensor::AddObservation(float value) {
    if (static_cast<size_t>(count) < values.size()) {
        values[static_cast<size_t>(count)] = value;
    }
    // Counts dropped values too: a span of 4 given 6 floats leaves Count() at 6.
    ++count;
}

void VectorSensor::AddObservation(Vector3 value) {
    AddObservation(value.x);
    AddObservation(value.y);
    AddObservation(value.z);
}

void VectorSensor::AddObservation(Quaternion value) {
    AddObservation(value.x);
    AddObservation(value.y);
    AddObservation(value.z);
    AddObservation(value.w);
}

void VectorSensor::AddObservation(bool value) {
    AddObservation(value ? 1.0f : 0.0f);
}

void Agent::AddReward(float increment) {
    cumulativeReward += increment;
}

void Agent::SetReward(float reward) {
    cumulativeReward = reward;
}

void Agent::EndEpisode() {
    if (group != nullptr) {
        group->EpisodeEnded(cumulativeReward);
    }
    ++completedEpisodes;
    cumulativeReward = 0.0f;
    stepCount = 0;
    // Runs last so that the hook sees zeroed counters and any reward it adds belongs to the new
    // episode.
    OnEpisodeBegin();
}

void Agent::RecordStatistic(const std::string& name, float value) {
    if (group != nullptr) {
        group->RecordStatistic(name, value);
    }
}

void Agent::OnEnable() {
    if (group == nullptr) {
        return;
    }
    group->Register(this);
    // Enabling again only registers; reward, step count and last actions carry on from before the
    // disable.
    if (!initialized) {
        initialized = true;
        lastActions.assign(static_cast<size_t>(behaviourParameters.actionSize), 0.0f);
        Initialize();
        OnEpisodeBegin();
    }
}

void Agent::OnDisable() {
    if (group != nullptr) {
        group->Unregister(this);
    }
}

void Agent::OnDestroy() {
    if (group != nullptr) {
        group->Detach(this);
        group = nullptr;
    }
}

} // namespace engine::ml
