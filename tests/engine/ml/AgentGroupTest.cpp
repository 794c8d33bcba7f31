/*
 * Steps groups of probe agents in a headless world and reads back the actions they received, to
 * check who decides, when, and by which route: heuristic, network or fallback. The probe gives
 * each route a distinct value, so a received number tells both its source and the step it was made
 * at. The fixture supplies the world and the group, and each agent is configured before it is
 * activated. Later tests cover rewards and statistics in training, and agents that outlive their
 * group.
 */
#include "engine/ml/AgentGroup.h"

#include "engine/core/Log.h"
#include "engine/ml/Agent.h"
#include "engine/ml/ModelFile.h"
#include "engine/scene/GameObject.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::ml::Agent;
using engine::ml::AgentGroup;
using engine::ml::BehaviourType;

namespace {

/// Observes (id, its own step count); its heuristic and fallback answer with recognisable values.
class ProbeAgent : public Agent {
public:
    float id = 0.0f;
    int episodesBegun = 0;
    std::vector<std::vector<float>> received;

    void OnEpisodeBegin() override { ++episodesBegun; }
    void CollectObservations(engine::ml::VectorSensor& sensor) override {
        sensor.AddObservation(id);
        // The count already includes the step in progress, so an agent deciding on its first step
        // observes 1.
        sensor.AddObservation(static_cast<float>(StepCount()));
    }
    void OnActionReceived(std::span<const float> actions) override {
        // Copies the values, because the span only views memory owned by the caller.
        received.emplace_back(actions.begin(), actions.end());
    }
    void Heuristic(std::span<float> out) override { out[0] = 100.0f + static_cast<float>(StepCount()); }
    // Negating the id makes a fallback recognisable: agent 2 answers -2, which neither the
    // heuristic nor the linear model would produce here.
    void FallbackAction(std::span<const float> observation, std::span<float> out) override { out[0] = -observation[0]; }
};

/// A linear model of 2 observations and 1 action: action = 10 x observation 0 + observation 1.
std::shared_ptr<engine::ml::Model> LinearModel(int observations = 2) {
    auto model = std::make_shared<engine::ml::Model>();
    model->observationSize = observations;
    model->actionSize = 1;
    model->network = engine::ml::DenseNetwork::Create({observations, 1}, engine::ml::Activation::Linear,
                                                      engine::ml::Activation::Linear);
    // One weight per observation plus a single bias, which stays 0. With 5 observations the model
    // is still well formed but does not fit the probe, which is what the mismatch case needs.
    std::vector<float> p(static_cast<size_t>(observations + 1), 0.0f);
    p[0] = 10.0f;
    p[1] = 1.0f;
    model->network.SetParameters(p);
    return model;
}

class AgentGroupTest : public ::testing::Test {
protected:
    ProbeAgent* MakeAgent(float id, BehaviourType type, std::shared_ptr<engine::ml::Model> model = nullptr) {
        engine::GameObject* object = world.CreateObject("Agent");
        // Components are added while the object is inactive, so that the parameters and the group
        // are set by the time activation lets the agent join.
        object->SetActive(false);
        auto* agent = object->AddComponent<ProbeAgent>();
        agent->id = id;
        agent->behaviourParameters = {2, 1, type, std::move(model)};
        agent->group = &group;
        object->SetActive(true);
        return agent;
    }
    // Members are destroyed in reverse order, so the group goes before the world; agents still
    // alive at that point rely on the detaching checked in AgentGroupLifetime.
    vexatest::HeadlessWorld world;
    AgentGroup group;
};

} // namespace

TEST_F(AgentGroupTest, DecidesEveryPeriodAndRepeatsTheActionsBetween) {
    ProbeAgent* repeat = MakeAgent(1.0f, BehaviourType::Heuristic);
    repeat->decisionPeriod = 3;
    ProbeAgent* silent = MakeAgent(2.0f, BehaviourType::Heuristic);
    silent->decisionPeriod = 3;
    // With this off, the agent receives actions only on the steps where it decides, hence three
    // entries after seven steps.
    silent->takeActionsBetweenDecisions = false;
    for (int i = 0; i < 7; ++i) {
        group.EnvironmentStep();
    }
    // Decisions at steps 1, 4 and 7; the heuristic writes 100 + the step it was asked at.
    const std::vector<std::vector<float>> repeated = {{101}, {101}, {101}, {104}, {104}, {104}, {107}};
    EXPECT_EQ(repeat->received, repeated);
    const std::vector<std::vector<float>> once = {{101}, {104}, {107}};
    EXPECT_EQ(silent->received, once);

    silent->RequestDecision();
    group.EnvironmentStep(); // step 8: requested, so decided although off the period
    EXPECT_EQ(silent->received.back(), std::vector<float>{108});
    EXPECT_EQ(repeat->StepCount(), 8);
    EXPECT_EQ(repeat->episodesBegun, 1);
}

TEST_F(AgentGroupTest, OneNetworkServesItsAgentsAndTheOthersFallBack) {
    auto model = LinearModel();
    ProbeAgent* a = MakeAgent(1.0f, BehaviourType::Inference, model);
    ProbeAgent* none = MakeAgent(2.0f, BehaviourType::Inference);
    ProbeAgent* b = MakeAgent(3.0f, BehaviourType::Inference, model);
    ProbeAgent* wrong = MakeAgent(4.0f, BehaviourType::Inference, LinearModel(5));
    ProbeAgent* hand = MakeAgent(5.0f, BehaviourType::Heuristic, model);

    // Opened before the first step, so a complaint logged there is captured; the second step then
    // shows that it is not repeated.
    engine::LogCapture log;
    group.EnvironmentStep();
    group.EnvironmentStep();
    EXPECT_EQ(a->received.back(), std::vector<float>{12.0f}); // 10 x 1 + step 2
    EXPECT_EQ(b->received.back(), std::vector<float>{32.0f});
    EXPECT_EQ(none->received.back(), std::vector<float>{-2.0f});
    EXPECT_EQ(wrong->received.back(), std::vector<float>{-4.0f});
    EXPECT_EQ(hand->received.back(), std::vector<float>{102.0f});
    // Two fitting agents over two steps make 4 network decisions, and the two without a usable
    // model make 4 fallbacks. The heuristic agent counts in neither, even though it holds a model.
    EXPECT_EQ(group.NetworkDecisions(), 4);
    EXPECT_EQ(group.FallbackDecisions(), 4);
    EXPECT_EQ(log.Count("does not fit an agent of 2 and 1"), 1); // once per model, not per step
}

TEST_F(AgentGroupTest, EpisodesRewardsAndStatisticsAreKeptOnlyInTraining) {
    ProbeAgent* agent = MakeAgent(1.0f, BehaviourType::Heuristic);
    agent->AddReward(1.5f);
    agent->RecordStatistic("Deaths", 1.0f);
    agent->EndEpisode();
    EXPECT_TRUE(group.TakeEpisodeRewards().empty());
    EXPECT_TRUE(group.TakeStatistics().sums.empty());
    // Ending an episode starts the next one at once, without waiting for a step, and does so
    // outside training too.
    EXPECT_EQ(agent->episodesBegun, 2);

    group.trainingMode = true;
    agent->AddReward(1.5f);
    agent->AddReward(0.5f);
    agent->RecordStatistic("Deaths", 1.0f);
    agent->RecordStatistic("Deaths", 1.0f);
    agent->RecordStatistic("Follow Reward", 0.25f);
    agent->EndEpisode();
    agent->SetReward(-2.0f);
    // The third step reaches the limit and ends the episode on its own, which yields the reward of
    // -2 without a call to EndEpisode.
    agent->maxStep = 3;
    for (int i = 0; i < 3; ++i) {
        group.EnvironmentStep();
    }
    EXPECT_EQ(group.TakeEpisodeRewards(), (std::vector<float>{2.0f, -2.0f}));
    const auto stats = group.TakeStatistics();
    EXPECT_EQ(stats.sums.at("Deaths"), 2.0);
    EXPECT_EQ(stats.sums.at("Follow Reward"), 0.25);
    EXPECT_TRUE(group.TakeStatistics().sums.empty()); // a new period
    // Includes the episode finished before training was switched on, although its reward was not
    // kept.
    EXPECT_EQ(agent->CompletedEpisodes(), 3);
    EXPECT_EQ(agent->StepCount(), 0);
    EXPECT_EQ(agent->GetCumulativeReward(), 0.0f);

    agent->GetGameObject()->SetActive(false);
    EXPECT_TRUE(group.Agents().empty());
}

TEST(AgentGroupLifetime, AnAgentOutlivingItsGroupForgetsIt) {
    vexatest::HeadlessWorld world;
    ProbeAgent* agent = nullptr;
    {
        AgentGroup group;
        engine::GameObject* object = world.CreateObject("Agent");
        object->SetActive(false);
        agent = object->AddComponent<ProbeAgent>();
        agent->behaviourParameters = {2, 1, BehaviourType::Heuristic, nullptr};
        agent->group = &group;
        object->SetActive(true);
        object->SetActive(false); // left the group's stepping, still attached
    }
    // The inactive agent was no longer being stepped but still pointed at the group, so the
    // group's destruction has to clear that pointer or it would dangle.
    EXPECT_EQ(agent->group, nullptr);
    agent->GetGameObject()->SetActive(true); // no group: nothing to join
    engine::Object::DestroyImmediate(agent->GetGameObject());
}
