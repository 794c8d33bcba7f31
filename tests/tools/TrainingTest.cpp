#include "tools/train/Training.h"

#include "engine/core/FileRead.h"
#include "engine/ml/ModelFile.h"
#include "tools/train/Rollout.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Vexa::Train;

namespace {

/// A run small enough for a test: one course, two agents, a short time limit, a small population, scored by the
/// finish-time fitness.
TrainingSettings SmallRun() {
    TrainingSettings s;
    s.objective = Objective::Time;
    // Level 3: its bends leave a weak start room to gain within three generations; on the wide, gentle first two
    // levels the gain of so short a run is within the noise of its draws.
    s.levels = {3};
    s.agentsPerRollout = 2;
    s.maxSeconds = 12.0f;
    s.generations = 3;
    s.population = 6;
    s.sigma = 0.1f;
    s.learningRate = 0.05f;
    s.seed = 7;
    s.workers = 1;
    s.cloneEpochs = 2;
    return s;
}

std::vector<float> Parameters(const engine::ml::DenseNetwork& network) {
    std::vector<float> p;
    network.GetParameters(p);
    return p;
}

} // namespace

TEST(Training, RolloutsAreDeterministicAndTheScriptedFollowerFinishes) {
    const RolloutSettings settings{1, -1, 2, 3, 20.0f, 10.0f, 11u};
    const RolloutResult a = RunRollout(settings, nullptr);
    const RolloutResult b = RunRollout(settings, nullptr);
    ASSERT_TRUE(a.loaded);
    ASSERT_EQ(a.agents.size(), 3u);
    for (size_t i = 0; i < a.agents.size(); ++i) {
        EXPECT_TRUE(a.agents[i].finished) << i;
        EXPECT_EQ(a.agents[i].finishSeconds, b.agents[i].finishSeconds) << i;
        EXPECT_EQ(a.agents[i].falls, b.agents[i].falls) << i;
    }
    EXPECT_EQ(a.agentSteps, b.agentSteps);
    EXPECT_GT(a.Fitness(20.0f), 2.0f); // finished fast: progress 1 + finish 1 + most of the time left
    // The time weight scales only the finishers' share of time left: 0 drops it, 3 counts it three times.
    const float share = a.Fitness(20.0f) - a.Fitness(20.0f, 0.0f);
    EXPECT_GT(share, 0.1f);
    EXPECT_NEAR(a.Fitness(20.0f, 3.0f), a.Fitness(20.0f, 0.0f) + 3.0f * share, 1e-5f);
    EXPECT_FALSE(RunRollout({999, -1, 2, 2, 5.0f, 10.0f, 1u}, nullptr).loaded);
}

// A race rollout is the races mode's start: the seed draws the player's slot and the segments' order, the eight
// opponents take the other slots, and the network and the scripted follower face the same draws on one seed.
TEST(Training, ARaceRolloutSeatsEightOpponentsAroundThePlayersSlotTheSameForEveryDriver) {
    RolloutSettings settings;
    settings.raceWindow = 4; // segments 13-15 of the three-segment set
    settings.raceVersion = 3;
    settings.agents = 8;
    settings.maxSeconds = 40.0f;
    settings.seed = 7u;
    const RolloutResult a = RunRollout(settings, nullptr);
    const RolloutResult b = RunRollout(settings, nullptr);
    ASSERT_TRUE(a.loaded);
    ASSERT_EQ(a.agents.size(), 8u);
    std::vector<int> slots;
    for (size_t i = 0; i < a.agents.size(); ++i) {
        EXPECT_TRUE(a.agents[i].finished) << i;
        EXPECT_FALSE(a.agents[i].stalled) << i;
        EXPECT_EQ(a.agents[i].finishSeconds, b.agents[i].finishSeconds) << i;
        slots.push_back(a.agents[i].slot);
    }
    std::sort(slots.begin(), slots.end());
    EXPECT_TRUE(std::adjacent_find(slots.begin(), slots.end()) == slots.end());
    EXPECT_GE(slots.front(), 0);
    EXPECT_LE(slots.back(), 8);

    const RolloutResult network = RunRollout(settings, MakeModel(MakePolicyNetwork({4})));
    ASSERT_EQ(network.agents.size(), 8u);
    for (size_t i = 0; i < a.agents.size(); ++i) {
        EXPECT_EQ(network.agents[i].slot, a.agents[i].slot) << i;
    }
    // Other seeds, other seats for the player: the draws come from the seed.
    const auto playerSlot = [](const RolloutResult& r) {
        int sum = 0;
        for (const AgentOutcome& agent : r.agents) {
            sum += agent.slot;
        }
        return 36 - sum; // 0 + 1 + ... + 8 less the opponents' slots
    };
    bool moved = false;
    for (uint32_t seed = 8u; seed < 14u && !moved; ++seed) {
        settings.seed = seed;
        settings.maxSeconds = 0.1f;
        const RolloutResult other = RunRollout(settings, nullptr);
        moved = other.agents.size() == 8u && playerSlot(other) != playerSlot(a);
    }
    EXPECT_TRUE(moved);
}

TEST(Training, AShortRunImprovesFromAFixedSeedAndGivesTheSameResultTwice) {
    const TrainingSettings settings = SmallRun();
    std::vector<GenerationRecord> first, second;
    const auto a = Train(settings, first);
    const auto b = Train(settings, second);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(Parameters(a), Parameters(b));
    for (size_t g = 0; g < first.size(); ++g) {
        EXPECT_EQ(first[g].meanFitness, second[g].meanFitness) << g;
        EXPECT_EQ(first[g].centreFitness, second[g].centreFitness) << g;
    }
    // From a weak start (two cloning epochs) the population and the kept network both get better.
    EXPECT_GT(first.back().meanFitness, first.front().meanFitness);
    float bestCentre = first.front().centreFitness;
    for (const auto& r : first) {
        bestCentre = std::max(bestCentre, r.centreFitness);
    }
    EXPECT_GT(bestCentre, first.front().centreFitness + 0.5f);
    const uint32_t lastSeed = settings.seed + 2u * 131u; // the rollout seed of the last generation
    EXPECT_GT(EvaluateFitness(settings, MakeModel(a), lastSeed), first.front().centreFitness);
}

TEST(Training, WorkerProcessesGiveTheSameCurveAndAStoppedRunResumes) {
    vexatest::TempDir dir;
    TrainingSettings settings = SmallRun();
    settings.generations = 2;
    std::vector<GenerationRecord> alone;
    const auto single = Train(settings, alone);

    settings.workers = 3;
    settings.stateDir = (dir / "state").string();
    settings.generations = 1;
    std::vector<GenerationRecord> part;
    Train(settings, part); // stopped after one generation
    settings.generations = 2;
    std::vector<GenerationRecord> resumed;
    const auto parallel = Train(settings, resumed);
    ASSERT_EQ(resumed.size(), 2u);
    EXPECT_EQ(resumed[0].meanFitness, alone[0].meanFitness);
    EXPECT_EQ(resumed[1].meanFitness, alone[1].meanFitness);
    EXPECT_EQ(Parameters(parallel), Parameters(single));
    EXPECT_TRUE(std::filesystem::exists(dir / "state/curve.csv"));
    EXPECT_TRUE(std::filesystem::exists(dir / "state/curve.svg"));

    // The written model loads and matches the follow agent's shape.
    const auto bytes = engine::ml::WriteModel(*MakeModel(parallel));
    const auto read = engine::ml::ReadModel(bytes);
    ASSERT_TRUE(read.model);
    EXPECT_EQ(read.model->observationSize, 22);
    EXPECT_EQ(read.model->actionSize, 2);
}

// With held-out scoring the run hands back the parameters that scored best on the held-out courses among the
// start and every scored generation, and a run stopped between two scorings resumes to the same choice.
TEST(Training, TheHeldOutRuleHandsBackTheBestHeldOutParametersAndResumes) {
    vexatest::TempDir dir;
    TrainingSettings settings = SmallRun();
    settings.holdoutEvery = 1;
    settings.stateDir = (dir / "straight").string();
    std::vector<GenerationRecord> curve;
    const auto straight = Train(settings, curve);

    std::ifstream csv(dir / "straight/holdout.csv");
    std::vector<float> scores;
    int generation = 0;
    char comma = 0;
    float score = 0.0f;
    while (csv >> generation >> comma >> score) {
        EXPECT_EQ(generation, static_cast<int>(scores.size()));
        scores.push_back(score);
    }
    ASSERT_EQ(scores.size(), 4u); // the start and generations 1-3
    EXPECT_NEAR(HoldoutFitness(settings, MakeModel(straight)), *std::max_element(scores.begin(), scores.end()), 1e-5f);
    // The held-out courses are not the training's: the same network scores otherwise on the last training seed.
    EXPECT_NE(HoldoutFitness(settings, MakeModel(straight)),
              EvaluateFitness(settings, MakeModel(straight), settings.seed + 2u * 131u));

    settings.stateDir = (dir / "resumed").string();
    settings.workers = 2;
    settings.generations = 1;
    Train(settings, curve);
    settings.generations = 3;
    const auto resumed = Train(settings, curve);
    EXPECT_EQ(Parameters(resumed), Parameters(straight));
}

// The stall rule's bar: no stalled agent on any held-out course and enough of the races' agents finished (a set
// without races has none to finish); without the rule every checkpoint meets it.
TEST(Training, TheStallRuleBarsACheckpointThatStallsOrFinishesTooFewRaceAgents) {
    const auto tally = [](int runs, int finished, int stalls) {
        HoldoutScore::Tally t;
        t.runs = runs;
        t.finished = finished;
        t.stalls = stalls;
        return t;
    };
    struct Case {
        HoldoutScore::Tally races, career;
        bool clean;
    };
    const Case cases[] = {
        {tally(100, 100, 0), tally(40, 40, 0), true},
        {tally(100, 98, 0), tally(40, 38, 0), true}, // career agents may fall short if none stalls
        {tally(100, 97, 0), tally(40, 40, 0), false},
        {tally(100, 99, 1), tally(40, 40, 0), false},
        {tally(100, 100, 0), tally(40, 39, 1), false},
        {tally(0, 0, 0), tally(40, 40, 0), true},
        {tally(0, 0, 0), tally(40, 39, 1), false},
    };
    TrainingSettings settings;
    for (const Case& c : cases) {
        HoldoutScore score;
        score.races = c.races;
        score.career = c.career;
        settings.holdoutNoStalls = true;
        EXPECT_EQ(CleanHoldout(settings, score), c.clean)
            << c.races.finished << " " << c.races.stalls << " " << c.career.stalls;
        settings.holdoutNoStalls = false;
        EXPECT_TRUE(CleanHoldout(settings, score));
    }
}

// Each held-out checkpoint is kept as a model file with its figures in holdout-detail.csv, and with the stall
// rule the run hands back the best-scoring one among those without a stall, or the best of all when every one
// stalls.
TEST(Training, TheHeldOutCheckpointsAreKeptAndTheStallRulePicksAmongThem) {
    vexatest::TempDir dir;
    TrainingSettings settings = SmallRun();
    settings.levels = {3, 7}; // level 7's fading ground stalls some agents of a weak start
    settings.agentsPerRollout = 4;
    settings.maxSeconds = 20.0f;
    settings.sigma = 0.3f;
    settings.holdoutEvery = 1;
    settings.holdoutNoStalls = true;
    settings.stateDir = (dir / "run").string();
    std::vector<GenerationRecord> curve;
    const auto picked = Train(settings, curve);

    struct Row {
        int generation;
        float fitness;
        int stalls;
    };
    std::vector<Row> rows;
    std::ifstream csv(dir / "run/holdout-detail.csv");
    std::string line;
    std::getline(csv, line); // the header
    while (std::getline(csv, line)) {
        std::vector<float> v;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) {
            v.push_back(std::stof(field));
        }
        ASSERT_EQ(v.size(), 8u) << line;
        rows.push_back({static_cast<int>(v[0]), v[1], static_cast<int>(v[4] + v[7])});
        const auto model = dir / ("run/holdout-" + std::to_string(rows.back().generation) + ".vxnn");
        const auto read = engine::ml::ReadModel(engine::ReadFileBytes(model.string()).value_or(std::vector<uint8_t>()));
        ASSERT_TRUE(read.model) << model;
        EXPECT_NEAR(HoldoutFitness(settings, read.model), v[1], 1e-5f) << line;
    }
    ASSERT_EQ(rows.size(), 4u); // the start and generations 1-3
    const Row* expected = nullptr;
    for (const bool clean : {true, false}) {
        for (const Row& r : rows) {
            if ((r.stalls == 0) == clean && (expected == nullptr || r.fitness > expected->fitness)) {
                expected = &r;
            }
        }
        if (expected != nullptr) {
            break;
        }
    }
    EXPECT_NEAR(HoldoutFitness(settings, MakeModel(picked)), expected->fitness, 1e-5f);
}

// The career levels' own time weight replaces the races' one there only, so a race-heavy weight leaves the career
// levels' fitness as it was.
TEST(Training, TheCareerTimeWeightActsOnCareerLevelsOnly) {
    TrainingSettings plain = SmallRun();
    const std::shared_ptr<engine::ml::Model> scripted;
    TrainingSettings heavy = plain;
    heavy.timeWeight = 4.0f;
    // The scripted follower finishes level 3 in time, so the weight shows.
    EXPECT_GT(EvaluateFitness(heavy, scripted, 5u), EvaluateFitness(plain, scripted, 5u) + 0.1f);
    heavy.careerTimeWeight = 1.0f;
    EXPECT_EQ(EvaluateFitness(heavy, scripted, 5u), EvaluateFitness(plain, scripted, 5u));
    EXPECT_EQ(HoldoutFitness(heavy, scripted), HoldoutFitness(plain, scripted));
}

// A level listed twice weighs twice in the training, on seeds of its own (as a second run per level would), and
// once in the held-out set.
TEST(Training, ALevelListedTwiceRunsOnSeedsOfItsOwnAndIsHeldOutOnce) {
    TrainingSettings once = SmallRun();
    const std::shared_ptr<engine::ml::Model> scripted;
    TrainingSettings twice = once;
    twice.levels = {3, 3};
    TrainingSettings twoRuns = once;
    twoRuns.careerRuns = 2;
    const float both = EvaluateFitness(twice, scripted, 5u);
    EXPECT_EQ(both, EvaluateFitness(twoRuns, scripted, 5u));
    EXPECT_NE(both, EvaluateFitness(once, scripted, 5u));
    EXPECT_EQ(ScoreHoldout(twice, scripted).career.runs, ScoreHoldout(once, scripted).career.runs);
}

// A race set listed twice races as many windows again on seeds of their own (as twice the windows would), and is
// held out once.
TEST(Training, ARaceSetListedTwiceRacesOnSeedsOfItsOwnAndIsHeldOutOnce) {
    TrainingSettings once = SmallRun();
    once.levels = {};
    once.raceVersions = {3};
    once.raceWindows = 1;
    once.raceSeconds = 8.0f;
    TrainingSettings twice = once;
    twice.raceVersions = {3, 3};
    TrainingSettings twoWindows = once;
    twoWindows.raceWindows = 2;
    const std::shared_ptr<engine::ml::Model> scripted;
    const float both = EvaluateFitness(twice, scripted, 5u);
    EXPECT_NE(both, EvaluateFitness(once, scripted, 5u));
    EXPECT_EQ(both, EvaluateFitness(twoWindows, scripted, 5u));
    EXPECT_EQ(ScoreHoldout(twice, scripted).races.runs, ScoreHoldout(once, scripted).races.runs);
}

// Several held-out seeds score every course once per seed, and the figures count each agent run: a driver that
// finishes every run shows its share, time and no stall; one that never moves stalls on every run.
TEST(Training, TheHeldOutScoreCountsEveryAgentOfEverySeed) {
    TrainingSettings settings = SmallRun();
    settings.holdoutSeeds = 3;
    settings.maxSeconds = 25.0f;
    const HoldoutScore scripted = ScoreHoldout(settings, nullptr);
    EXPECT_EQ(scripted.career.runs, 3 * settings.agentsPerRollout);
    EXPECT_EQ(scripted.races.runs, 0);
    EXPECT_EQ(scripted.career.finished, scripted.career.runs);
    EXPECT_EQ(scripted.career.stalls, 0);
    EXPECT_GT(scripted.career.MeanSeconds(), 1.0);
    EXPECT_LT(scripted.career.MeanSeconds(), settings.maxSeconds);

    engine::ml::DenseNetwork still = MakePolicyNetwork({4});
    for (auto& layer : still.layers) {
        std::fill(layer.weights.begin(), layer.weights.end(), 0.0f);
        std::fill(layer.biases.begin(), layer.biases.end(), 0.0f);
    }
    const HoldoutScore idle = ScoreHoldout(settings, MakeModel(still));
    EXPECT_EQ(idle.career.finished, 0);
    EXPECT_EQ(idle.career.stalls, idle.career.runs);
    EXPECT_LT(idle.fitness, scripted.fitness);
}

// A race as played that goes on after the player's finish: the player waits at its finish and the paced
// opponents race on until each has finished.
TEST(Training, APlayedRaceGoesOnAfterThePlayersFinishUntilTheOpponentsFinish) {
    RolloutSettings settings;
    settings.raceWindow = 1;
    settings.raceVersion = 3;
    settings.agents = 8;
    settings.maxSeconds = 60.0f;
    settings.seed = 10u; // a draw where the player, unheld, beats some of the paced opponents
    settings.withPlayer = true;
    settings.playerSpeed = 30.0f;
    settings.handicap = 1.0f;
    const RolloutResult ends = RunRollout(settings, nullptr);
    settings.raceOnAfterPlayer = true;
    const RolloutResult goesOn = RunRollout(settings, nullptr);
    ASSERT_TRUE(ends.loaded);
    ASSERT_TRUE(goesOn.playerFinished);
    EXPECT_EQ(goesOn.playerSeconds, ends.playerSeconds);
    EXPECT_EQ(goesOn.playerPlace, ends.playerPlace);
    int after = 0;
    for (const AgentOutcome& a : goesOn.agents) {
        EXPECT_TRUE(a.finished);
        after += a.finishSeconds > goesOn.playerSeconds ? 1 : 0;
    }
    EXPECT_GT(after, 0) << "no opponent finished after the player: the test shows nothing";
    EXPECT_GT(goesOn.agentSteps, ends.agentSteps);
}

// Fading ground comes back when the player respawns, as the player's ball rig makes it in the game: a player
// behind the opponents falls through the ground they made fade, and after its respawn crosses it whole. Segment
// 1 of the three-segment set, in its first window, has a stretch of fading ground.
TEST(Training, APlayedRacesPlayerCrossesFadingGroundTheOpponentsAheadMadeFade) {
    struct Case {
        float pace;
        uint32_t seed;
    };
    for (const Case& c : {Case{8.0f, 1u}, Case{12.0f, 2u}, Case{20.0f, 3u}}) {
        RolloutSettings settings;
        settings.raceWindow = 0;
        settings.raceVersion = 3;
        settings.agents = 8;
        settings.maxSeconds = 60.0f;
        settings.seed = c.seed;
        settings.withPlayer = true;
        settings.playerSpeed = c.pace;
        settings.handicap = 0.5f;
        const RolloutResult r = RunRollout(settings, nullptr);
        ASSERT_TRUE(r.loaded) << c.pace;
        EXPECT_TRUE(r.playerFinished) << "pace " << c.pace << " m/s, seed " << c.seed;
    }
}

// An episode of the training scene: the agents score themselves with their own training rewards while the mock
// player (on the scripted follower's line, at its own capped pace) leads them, and the episode lasts until every
// agent has finished, whether or not the mock player has. Following, the agents' rewards differ from the same
// race scored by the non-following rewards.
TEST(Training, ATrainingSceneEpisodeScoresTheAgentsOwnRewardsUntilEveryAgentHasFinished) {
    RolloutSettings settings;
    settings.raceWindow = 1;
    settings.raceVersion = 3;
    settings.agents = 8;
    settings.maxSeconds = 60.0f;
    settings.seed = 4u;
    settings.withPlayer = true;
    settings.trainingScene = true;
    const RolloutResult following = RunRollout(settings, nullptr);
    ASSERT_TRUE(following.loaded);
    ASSERT_EQ(following.agents.size(), 8u);
    EXPECT_GT(following.playerMeanSpeed, 5.0f);
    for (const AgentOutcome& a : following.agents) {
        EXPECT_TRUE(a.finished);
        EXPECT_NE(a.reward, 0.0f);
    }
    EXPECT_EQ(RunRollout(settings, nullptr).MeanReward(), following.MeanReward());
    settings.following = false;
    EXPECT_NE(RunRollout(settings, nullptr).MeanReward(), following.MeanReward());
}

// The rewards objective: each race is a training-scene episode scored by its mean reward sum; the episodes
// without a player (and those with the mock player, not following it) weigh by the solo weight, the following
// ones do not.
TEST(Training, TheRewardsObjectiveWeighsTheEpisodesWithoutFollowingBySoloWeight) {
    TrainingSettings solo = SmallRun();
    solo.objective = Objective::Rewards;
    solo.levels = {};
    solo.raceVersions = {3};
    solo.raceWindows = 1;
    solo.raceSeconds = 8.0f;
    const std::shared_ptr<engine::ml::Model> scripted;
    const float plain = EvaluateFitness(solo, scripted, 5u);
    EXPECT_NE(plain, 0.0f);
    TrainingSettings heavy = solo;
    heavy.soloWeight = 2.0f;
    EXPECT_FLOAT_EQ(EvaluateFitness(heavy, scripted, 5u), 2.0f * plain);
    TrainingSettings time = solo;
    time.objective = Objective::Time;
    EXPECT_NE(EvaluateFitness(time, scripted, 5u), plain);

    TrainingSettings follow = solo;
    follow.raceWindows = 0;
    follow.followRaces = 1;
    const float followed = EvaluateFitness(follow, scripted, 5u);
    EXPECT_NE(followed, 0.0f);
    follow.soloWeight = 2.0f;
    EXPECT_EQ(EvaluateFitness(follow, scripted, 5u), followed);
    follow.soloMockRaces = 1;
    EXPECT_NE(EvaluateFitness(follow, scripted, 5u), followed);
}

// A race far behind a player: the course built far behind the origin (a missing player's place) races as anywhere
// else, every agent to the finish, but its agents see the player far ahead (no closeness, no lead).
TEST(Training, ACourseBuiltFarBehindTheOriginRacesToTheFinishWithThePlayerFarAhead) {
    RolloutSettings settings;
    settings.raceWindow = 2;
    settings.raceVersion = 3;
    settings.agents = 8;
    settings.maxSeconds = 40.0f;
    settings.seed = 9u;
    settings.trainingScene = true;
    settings.courseZ = -2000.0f;
    int observed = 0;
    const RolloutResult result = RunRollout(settings, nullptr, [&](std::span<const float> o, std::span<const float>) {
        if (o[1] > 0.0f) {
            EXPECT_EQ(o[0], 0.0f);
            EXPECT_EQ(o[9], 0.0f);
            ++observed;
        }
    });
    ASSERT_TRUE(result.loaded);
    EXPECT_GT(observed, 0);
    for (const AgentOutcome& a : result.agents) {
        EXPECT_TRUE(a.finished);
    }
}

// The follow teacher drives the racing line behind the player; ahead of it, it brakes a ball that rolls on and
// creeps on from a standstill (a player who stands still is left in time), and about 25 m ahead it drives on.
TEST(Training, TheFollowTeacherHoldsBackAheadOfThePlayerAndLetsGoFarAhead) {
    std::vector<float> o(22, 0.0f);
    o[15] = 0.0f, o[17] = 1.0f; // the guide straight ahead
    o[19] = 0.0f, o[21] = 1.0f; // the path along +z
    o[18] = 1.0f;
    const auto forward = [&](float speed, float closeness, float ahead01) {
        o[4] = speed;
        o[0] = closeness;
        o[9] = ahead01;
        float line[2] = {}, follow[2] = {};
        LineTeacher(o, line);
        FollowTeacher(o, follow);
        return std::pair{line[0], follow[0]};
    };
    const auto [line, behind] = forward(15.0f, 0.0f, 0.0f); // far behind
    EXPECT_FLOAT_EQ(behind, line);
    EXPECT_LT(forward(15.0f, 0.9f, 4.0f / 25.0f).second, 0.0f);    // 4 m ahead, rolling on: brakes
    EXPECT_LT(forward(15.0f, 0.0f, 12.0f / 25.0f).second, 0.0f);   // 12 m ahead: brakes too
    const auto [still, creep] = forward(0.0f, 0.9f, 4.0f / 25.0f); // ahead at a standstill: creeps on
    EXPECT_GT(creep, 0.0f);
    EXPECT_LT(creep, still);
    EXPECT_FLOAT_EQ(forward(15.0f, 0.0f, 1.0f).second, line); // 25 m ahead: drives on
}
