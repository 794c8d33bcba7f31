#pragma once
// The trainer of the follow agents' network: evolution strategies with antithetic sampling over a population of
// perturbed parameter vectors, each scored by rollouts on the training courses (RunRollout), the gradient
// estimated from centred ranks and applied with Adam. It starts from a network that imitates the scripted
// follower (behaviour cloning on the follower's own observations), so the first generation already drives.
//
// Deterministic for a seed: the noise of generation g comes from (seed, g), every rollout from its own seed,
// and the population's rollouts run in worker processes whose results are gathered in candidate order.
// The state after each generation is written to the state folder, so a stopped run resumes where it stopped.

#include "engine/ml/DenseNetwork.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::ml {
struct Model;
}

namespace Vexa::Train {

/// The warm start's teachers: the scripted follower (the races' fallback), or a racing line that pushes along
/// the path at full force and only draws the ball back onto it (LineTeacher).
/// Follow: the racing line held level with the player (FollowTeacher), on observations of races with the mock
/// player.
enum class Teacher { Follower, Line, Blend, Follow };

/// How hard the racing line draws the ball back onto the path and brakes its drift across it, by default.
inline constexpr float LINE_PULL = 1.5f;
inline constexpr float LINE_BRAKE = 0.15f;
/// Blend: the racing line where the path at the guide runs close to the courses' +z (cosine above BLEND_FROM,
/// wholly from BLEND_TO), the scripted follower where it turns away (a career level's bends).
inline constexpr float BLEND_FROM = 0.85f;
inline constexpr float BLEND_TO = 0.97f;
/// The racing line's action for an observation (22 floats), into actions (2).
/// With ease above 0 it pushes less while the ball heads away from the guide (entry 18 below 1), by that share.
void LineTeacher(std::span<const float> observation, std::span<float> actions, float pull = LINE_PULL,
                 float brake = LINE_BRAKE, float ease = 0.0f);

/// What a candidate is scored by: the follow agent's own training rewards, summed over each episode of the
/// training scene (every rollout one), or the earlier finish-time fitness (progress, falls, finish, time left).
enum class Objective { Rewards, Time };

/// The follow teacher's action: the racing line's, its forward force eased off as the ball gets ahead of where it
/// wants to be, `offset` metres ahead of the player (negative: behind), and driving on again once the ball is
/// about 25 m ahead (the player left behind, or no player at all). Where the ball is relative to the player comes
/// from the observation alone: the lead over the player (entry 9) ahead, the closeness (entry 0) behind.
/// With `base` the teacher holds back those actions instead of the racing line's (a trained network's, say).
void FollowTeacher(std::span<const float> observation, std::span<float> actions, float offset = 0.0f,
                   std::span<const float> base = {});

/// Everything a training run is made of.
struct TrainingSettings {
    Objective objective = Objective::Rewards;
    /// Rewards: training-scene races per race set and generation in which the agents follow the mock player; the
    /// race windows and career levels are episodes without a player, scored by the non-following rewards.
    int followRaces = 0;
    /// Rewards: training-scene races per race set and generation with the mock player in which the agents do not
    /// follow it (the race windows race without a player).
    int soloMockRaces = 0;
    /// Rewards: races without a player per race set and generation on a course built far behind the origin (the
    /// place of a missing player): the agents race as far behind a player, scored by the non-following rewards.
    int behindRaces = 0;
    /// Rewards: weight of a non-following episode's reward sum against a following one's.
    float soloWeight = 1.0f;
    std::vector<int> levels = {1, 2, 3};
    int agentsPerRollout = 4;
    /// Rollouts per career level and candidate, each on a seed of its own (the agents' start places differ). A level
    /// listed in levels more than once runs that many times as often; the held-out set runs it once.
    int careerRuns = 1;
    float maxSeconds = 45.0f;
    /// Race sets (segment template versions 2 and 3) every candidate also races on, and how many windows of
    /// each set a generation draws (all candidates of a generation race the same windows, seats and orders),
    /// with eight agents on the start line and raceSeconds before a race ends unfinished. A set listed more than
    /// once races that many times as many windows and paced races, on seeds of their own; the held-out set races
    /// it once.
    std::vector<int> raceVersions;
    int raceWindows = 2;
    float raceSeconds = 40.0f;
    /// Hand back the last parameters instead of the best-scoring ones: where the courses change from one generation
    /// to the next (race windows), the best score is as much the easiest draw as the best network.
    bool keepLast = false;
    /// A model file to start from instead of the warm start (same network shape).
    std::string initialModel;
    /// Weight of a finisher's share of time left in the fitness: above 1 a faster finish counts for more against
    /// a fall or a slower but surer line.
    float timeWeight = 1.0f;
    /// The time weight on career levels; negative: timeWeight. A lower one keeps the career levels' sure lines
    /// while the races push for time.
    float careerTimeWeight = -1.0f;
    /// Time objective only: paced races every candidate also runs per race set and generation: a reference player at a
    /// steady pace and the opponents pacing themselves against it, at a handicap drawn from the races' range, until
    /// every opponent has finished or raceSeconds have passed. A slowed ball must still climb every rise.
    int pacedRaces = 0;
    /// Every this many generations (0: never) the parameters are scored on held-out courses (HoldoutFitness), and
    /// the run hands back the best-scoring of those instead of the best or last training score.
    int holdoutEvery = 0;
    /// Seeds per held-out course (every race window, every career level).
    int holdoutSeeds = 1;
    /// Held-out rule: a checkpoint with a stalled agent on a held-out course (race or career level), or a held-out
    /// race share finished below holdoutMinFinished, ranks below every checkpoint without; among equals the higher
    /// fitness wins.
    bool holdoutNoStalls = false;
    float holdoutMinFinished = 0.98f;
    int generations = 20;
    int population = 24; ///< Even: pairs of +noise and -noise.
    float sigma = 0.05f;
    float learningRate = 0.02f;
    uint32_t seed = 1;
    int workers = 1;
    std::vector<int> hidden = {16, 16};
    /// Behaviour-cloning epochs of the warm start over the scripted follower's observations.
    int cloneEpochs = 30;
    /// The warm start's teacher is the scripted follower's action times this (clipped to the action range): above
    /// 1 it drives at full force wherever the follower holds back.
    float teacherGain = 1.0f;
    /// Whose actions the warm start imitates.
    Teacher teacher = Teacher::Follower;
    float linePull = LINE_PULL;
    float lineBrake = LINE_BRAKE;
    float lineEase = 0.0f;
    /// The follow teacher's place relative to the player, metres ahead (negative: behind).
    float followOffset = 0.0f;
    /// A model file whose network drives for the follow teacher instead of the racing line.
    std::string teacherModel;
    /// A model file whose network drives the warm start's data runs instead of the scripted follower (the teacher
    /// still gives the actions): a second pass of cloning on the states the first pass's network reaches.
    std::string cloneDriver;
    /// Folder of the resumable state and the curve; empty keeps nothing on disk.
    std::string stateDir;
    /// Progress bar on stderr.
    bool progress = false;
};

/// One generation's figures.
struct GenerationRecord {
    int generation = 0;
    float meanFitness = 0.0f;
    float bestFitness = 0.0f;
    float centreFitness = 0.0f; ///< Fitness of the parameters after the update.
    long long agentSteps = 0;
    double seconds = 0.0;
};

/// The network shape of the follow agents: 22 inputs, tanh hidden layers, 2 tanh outputs.
engine::ml::DenseNetwork MakePolicyNetwork(const std::vector<int>& hidden);
/// A model of that network: the follow agent's sizes.
std::shared_ptr<engine::ml::Model> MakeModel(const engine::ml::DenseNetwork& network);

/// Clears the weights of the inputs a policy must not use (closeness to and lead over the player, which the
/// training courses do not vary, and the ball's spin orientation, which carries no course information).
void MaskIgnoredInputs(engine::ml::DenseNetwork& network);

/// The warm start: a network fitted to the scripted follower on observations of scripted runs.
engine::ml::DenseNetwork CloneScriptedFollower(const TrainingSettings& settings);

/// Mean fitness of a network (null: the scripted follower) over the courses, with rollouts seeded from seed.
float EvaluateFitness(const TrainingSettings& settings, const std::shared_ptr<engine::ml::Model>& model, uint32_t seed,
                      long long* agentSteps = nullptr);

/// The held-out courses' figures: the mean fitness, and per kind of course (races, career levels) the agents run,
/// finished and stalled and the finishers' mean time.
struct HoldoutScore {
    struct Tally {
        int runs = 0;
        int finished = 0;
        int stalls = 0;
        double seconds = 0.0; ///< Sum over the finishers.
        float Finished() const { return runs > 0 ? static_cast<float>(finished) / static_cast<float>(runs) : 0.0f; }
        double MeanSeconds() const { return finished > 0 ? seconds / finished : 0.0; }
    };
    float fitness = 0.0f;
    Tally races, career;
};

/// The held-out courses, every window of each race set and every career level holdoutSeeds times, on seeds of
/// their own (apart from the training's and the evaluation's), run in the settings' workers.
HoldoutScore ScoreHoldout(const TrainingSettings& settings, const std::shared_ptr<engine::ml::Model>& model);
/// Whether held-out figures meet the held-out rule's bar (always, without holdoutNoStalls).
bool CleanHoldout(const TrainingSettings& settings, const HoldoutScore& score);
/// Their mean fitness.
float HoldoutFitness(const TrainingSettings& settings, const std::shared_ptr<engine::ml::Model>& model);

/// Runs (or resumes) training; returns the final network and fills the curve.
engine::ml::DenseNetwork Train(const TrainingSettings& settings, std::vector<GenerationRecord>& curve);

/// Runs fn(i) for i in [0, count) in up to `workers` forked processes and returns the floats each wrote, in
/// order; with one worker it runs in this process.
std::vector<std::vector<float>> RunInWorkers(int count, int workers, const std::function<std::vector<float>(int)>& fn);

} // namespace Vexa::Train
