// vexa-train: trains the follow agents' network and evaluates it against the scripted follower.
//
//   vexa-train train --out assets/Models/MLAgents/FollowAgentV1.vxnn --state build/train [--levels 1,2,3]
//                    [--races 2,3] [--race-windows N] [--init MODEL] [--generations N] [--population P]
//                    [--sigma S] [--rate R] [--seed S] [--workers W] [--time-weight T] [--holdout-every N]
//                    [--career-runs N] [--career-time-weight T] [--paced-races N] [--holdout-seeds N]
//                    [--holdout-no-stalls]
//   vexa-train eval  --model assets/Models/MLAgents/FollowAgentV1.vxnn [--levels ...] [--runs N]
//   vexa-train eval  --model assets/Models/MLAgents/FollowAgentV1.vxnn --races [--runs N] [--workers W]
//   vexa-train eval  --model assets/Models/MLAgents/FollowAgentV1.vxnn --played [--player-speed S] [--runs N]
//   vexa-train eval  [--model MODEL] --rewards [--runs N] [--workers W]
//
// Without --model eval takes the shipped model.
//
// train resumes from the state folder when it holds a run of the same seed and shape; it prints a progress bar
// and writes curve.csv and curve.svg there. eval prints Markdown tables: on career levels, or with --races on
// every segment window of both race sets, built as the races mode builds a race, the network and the scripted
// follower on the same seeds (the same seats and segment orders), and one summary line per set.
#include "app/TypeRegistry.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/ml/ModelFile.h"
#include "races/ml/MLAgentPrefabs.h"
#include "races/ml/RacesRules.h"
#include "tools/train/Rollout.h"
#include "tools/train/Training.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <map>
#include <tuple>

namespace {

using namespace Vexa::Train;

// Totals over agent runs, not races: three races of four agents count 12 runs. The time is summed
// over finishers only, so a mean divides it by finished, while falls per run divide by runs.
struct Row {
    int runs = 0;
    int finished = 0;
    double time = 0.0;
    int falls = 0;
    int stalls = 0;
};

// Races every level `runs` times in this process and adds all agents into one Row; a null model
// means the scripted follower. perLevelTime, if given, gets one mean per level in the order of
// `levels`, with 0 where nobody finished, so the caller can index it like the level list. A level
// that does not load has no agents and adds nothing to the totals.
Row Evaluate(const std::vector<int>& levels, int runs, int agents, float maxSeconds,
             const std::shared_ptr<engine::ml::Model>& model, std::vector<double>* perLevelTime) {
    Row row;
    for (int level : levels) {
        double levelTime = 0.0;
        int levelFinished = 0;
        for (int run = 0; run < runs; ++run) {
            // The values fill RolloutSettings by position: level, no race window, race version,
            // agents, seconds, stall period, seed. Reordering the struct's leading fields would
            // silently change their meaning here. The seed depends on the run number alone
            // (900001, 900002 and so on), so both drivers meet the same starts.
            const RolloutSettings settings{
                level, -1, 2, agents, maxSeconds, 10.0f, 900001u + static_cast<uint32_t>(run)};
            const RolloutResult result = RunRollout(settings, model);
            for (const AgentOutcome& a : result.agents) {
                ++row.runs;
                row.falls += a.falls;
                row.stalls += a.stalled ? 1 : 0;
                if (a.finished) {
                    ++row.finished;
                    row.time += a.finishSeconds;
                    levelTime += a.finishSeconds;
                    ++levelFinished;
                }
            }
        }
        // Pushed even when nobody finished, to keep the list as long as `levels`.
        if (perLevelTime != nullptr) {
            perLevelTime->push_back(levelFinished > 0 ? levelTime / levelFinished : 0.0);
        }
    }
    return row;
}

/// Seed of run `run` of window `window` of a race set, apart from every seed the training draws.
uint32_t RaceEvalSeed(int version, int window, int run) {
    // The factors keep the parts from running into each other as long as a window has fewer than
    // 1009 runs. Version 3, window 2, run 1 gives 500000007 + 300009 + 2018 + 1 = 500302035.
    return 500000007u + static_cast<uint32_t>(version) * 100003u + static_cast<uint32_t>(window) * 1009u +
           static_cast<uint32_t>(run);
}

/// One race of an evaluation over every window of both race sets: `run` of the window, and one of two ways to race
/// it (`network`: the network or the scripted follower; `following`: following the mock player or alone).
struct WindowJob {
    // The three numbers fix the course and the seed; the flag below does not enter the seed.
    int version, window, run;
    bool network; ///< Or, for the rewards' evaluation, following.
};

/// Every window of both race sets, `runs` seeds each, both ways.
std::vector<WindowJob> EveryWindow(int runs) {
    // With seven windows in the five-segment set and five in the three-segment set, six runs make
    // 12 x 6 x 2 = 144 jobs.
    std::vector<WindowJob> jobs;
    for (int version : {2, 3}) {
        for (int window = 0; window < RaceSetOf(version).Windows(); ++window) {
            for (int run = 0; run < runs; ++run) {
                // The pair differs only in the flag, so both ways race the same seats and segment
                // order and their results can be compared directly.
                jobs.push_back({version, window, run, true});
                jobs.push_back({version, window, run, false});
            }
        }
    }
    return jobs;
}

/// The job's race: eight opponents, on the evaluation's own seed of the run (offset for a second evaluation).
RolloutSettings WindowRace(const WindowJob& job, float seconds, uint32_t offset = 0) {
    // Fields not set here keep their defaults: no player, no training scene, a 10 s stall period.
    // Callers add what their evaluation needs on top.
    RolloutSettings settings;
    settings.raceWindow = job.window;
    settings.raceVersion = job.version;
    settings.agents = Vexa::RacesRules::OPPONENTS;
    settings.maxSeconds = seconds;
    settings.seed = RaceEvalSeed(job.version, job.window, job.run) + offset;
    return settings;
}

/// Every window of both race sets, `runs` seeds each, for the network and the scripted follower.
int EvaluateRaces(const std::shared_ptr<engine::ml::Model>& model, int runs, float seconds, int workers) {
    // Spreads the races over worker processes, then adds up the results here, once per set and
    // once per window. Each job returns a flat list of floats, and results[i] belongs to jobs[i],
    // which is how a result finds its version, window and driver again.
    const std::vector<WindowJob> jobs = EveryWindow(runs);
    const int versions[] = {2, 3};
    // Each job reports per agent: finished, seconds, falls, stalled.
    const auto results = RunInWorkers(static_cast<int>(jobs.size()), workers, [&](int i) {
        const WindowJob& job = jobs[static_cast<size_t>(i)];
        const RolloutResult result = RunRollout(WindowRace(job, seconds), job.network ? model : nullptr);
        // The first value says whether the course loaded, and four values per agent follow. The
        // reading loop further down relies on this layout, so the two must change together.
        std::vector<float> out{result.loaded ? 1.0f : 0.0f};
        for (const AgentOutcome& a : result.agents) {
            out.insert(out.end(), {a.finished ? 1.0f : 0.0f, a.finishSeconds, static_cast<float>(a.falls),
                                   a.stalled ? 1.0f : 0.0f});
        }
        return out;
    });
    // Keyed by set and driver for the summary; the second map adds the window for the detailed
    // table.
    std::map<std::pair<int, bool>, Row> rows;
    std::map<std::tuple<int, int, bool>, Row> windows;
    bool loaded = true;
    for (size_t i = 0; i < jobs.size(); ++i) {
        const WindowJob& job = jobs[i];
        const std::vector<float>& r = results[i];
        loaded = loaded && r[0] != 0.0f;
        // Starts after the loaded flag and takes whole groups of four. Eight agents give 33
        // values, and k runs 1, 5, ... up to 29.
        for (size_t k = 1; k + 3 < r.size(); k += 4) {
            // Each agent is added to both totals. The map creates a zeroed Row for a new key, and
            // its entries do not move when others are inserted, so the two pointers stay valid.
            for (Row* row : {&rows[{job.version, job.network}], &windows[{job.version, job.window, job.network}]}) {
                ++row->runs;
                row->falls += static_cast<int>(r[k + 2]);
                row->stalls += r[k + 3] != 0.0f ? 1 : 0;
                if (r[k] != 0.0f) {
                    ++row->finished;
                    row->time += r[k + 1];
                }
            }
        }
    }
    // One course that did not load fails the whole evaluation before any table is printed, as
    // totals with races missing would not compare the drivers on equal terms.
    if (!loaded) {
        std::fprintf(stderr, "A race course could not be built: are the race segments baked?\n");
        return 1;
    }
    // Both helpers return 0 for an empty Row instead of dividing by zero. The mean time covers
    // finishers only, so a driver that rarely finishes can still show a short time; it has to be
    // read beside the finished share.
    const auto share = [](const Row& r) { return r.runs ? 100.0 * r.finished / r.runs : 0.0; };
    const auto mean = [](const Row& r) { return r.finished ? r.time / r.finished : 0.0; };
    std::printf("| course set | driver | agent runs | finished | mean time (s) | falls per run | stalls |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (int version : versions) {
        // False comes first, which puts the scripted follower's row above the network's in each
        // set.
        for (bool network : {false, true}) {
            const Row& r = rows[{version, network}];
            std::printf("| races0 + %d segments (v%d) | %s | %d | %.1f%% | %.2f | %.2f | %d |\n",
                        RaceSetOf(version).segments, version, network ? "trained network" : "scripted fallback", r.runs,
                        share(r), mean(r), r.runs ? static_cast<double>(r.falls) / r.runs : 0.0, r.stalls);
        }
    }
    std::printf("\n| set | window | segments | fallback finished | fallback time (s) | network finished | "
                "network time (s) | network stalls |\n|---|---|---|---|---|---|---|---|\n");
    for (int version : versions) {
        const RaceSet set = RaceSetOf(version);
        for (int window = 0; window < set.Windows(); ++window) {
            const Row& f = windows[{version, window, false}];
            const Row& n = windows[{version, window, true}];
            // Taken from the same function RunRollout draws its segments from, so the range
            // printed is the one that was raced. The race draws the order; the table gives only
            // the first and last candidate.
            const std::vector<int> ids = Vexa::RacesRules::SegmentCandidates(window, set.segments, set.cycle);
            std::printf("| v%d | %d | %d-%d | %.1f%% | %.2f | %.1f%% | %.2f | %d |\n", version, window, ids.front(),
                        ids.back(), share(f), mean(f), share(n), mean(n), n.stalls);
        }
    }
    std::printf("\n");
    // Repeats the totals as one short line per set, network first, unlike the table above.
    for (int version : versions) {
        const Row& n = rows[{version, true}];
        const Row& f = rows[{version, false}];
        std::printf("races v%d: network %.1f%% %.2f s, fallback %.1f%% %.2f s\n", version, share(n), mean(n), share(f),
                    mean(f));
    }
    return 0;
}

/// Races as played: a player at a steady pace against opponents with their pacing on, at the handicap the races
/// mode derives for a new player (no race score yet: 0.5) and for a high score (1, every race won), 20 races
/// each in a row of windows, and a table of the player's places, the races it finished and its mean time.
int EvaluatePlayedRaces(const std::shared_ptr<engine::ml::Model>& model, int races, float playerSpeed, float seconds,
                        int workers) {
    using RV = Vexa::GameAnalyticsController::RacesVersions;
    // One row of the table: its label, the races version that picks the course, and the race score
    // the handicap is derived from.
    struct Condition {
        const char* name;
        RV version;
        float score;
    };
    // A condition's position is part of its races' seeds and ties results to rows. Appending one
    // leaves the others' seeds alone; inserting one earlier shifts those after it.
    const Condition conditions[] = {
        {"scored set (v20), new player", RV::v20, 0.5f},
        {"scored set (v20), high score", RV::v20, 1.0f},
        {"five-segment set (v2), any score", RV::none, 0.5f},
    };
    // The condition is an index into the array above.
    struct Job {
        size_t condition;
        int race;
    };
    std::vector<Job> jobs;
    for (size_t c = 0; c < std::size(conditions); ++c) {
        for (int race = 0; race < races; ++race) {
            jobs.push_back({c, race});
        }
    }
    const auto results = RunInWorkers(static_cast<int>(jobs.size()), workers, [&](int i) {
        const Job& job = jobs[static_cast<size_t>(i)];
        // The course decides both the segment set and, together with the score, the handicap, so
        // opponents are as strong as that version and score make them.
        const Vexa::RacesCourse course = Vexa::RacesRules::CourseFor(conditions[job.condition].version);
        RolloutSettings settings;
        settings.raceVersion = course.segmentVersion;
        // Walks through the windows in turn and starts over: in a set of five windows, 20 races
        // play each window four times, with a different seed each time.
        settings.raceWindow = job.race % RaceSetOf(course.segmentVersion).Windows();
        settings.agents = Vexa::RacesRules::OPPONENTS;
        settings.maxSeconds = seconds;
        settings.withPlayer = true;
        settings.playerSpeed = playerSpeed;
        settings.handicap = Vexa::RacesRules::OpponentHandicap(course, conditions[job.condition].score);
        // Condition 1, race 4 gives 700000001 + 10007 + 4 = 700010012. Conditions do not share
        // seeds while each has at most 10007 races.
        settings.seed = 700000001u + static_cast<uint32_t>(job.condition) * 10007u + static_cast<uint32_t>(job.race);
        const RolloutResult r = RunRollout(settings, model);
        // Five values: loaded, place, finish time, handicap, pace held. A time of -1 marks a
        // player that did not finish, which the sums below test for with >= 0.
        return std::vector<float>{r.loaded ? 1.0f : 0.0f, static_cast<float>(r.playerPlace),
                                  r.playerFinished ? r.playerSeconds : -1.0f, settings.handicap, r.playerMeanSpeed};
    });
    // The stand-in player's speed is capped below the ball's top speed, so a pace asked for above the cap is not
    // what it holds: the table gives both.
    double heldSum = 0.0;
    int held = 0;
    // One mean over all conditions, leaving out races that did not load; the table below gives the
    // pace per condition as well.
    for (const std::vector<float>& r : results) {
        if (r[0] != 0.0f) {
            heldSum += r[4];
            ++held;
        }
    }
    std::printf("pace asked for %.2f m/s, held %.2f m/s (mean speed over the ground to the finish)\n\n", playerSpeed,
                held ? heldSum / held : 0.0);
    std::printf("| races | handicap | races | ");
    for (int place = 1; place <= Vexa::RacesRules::SLOTS; ++place) {
        std::printf("%d | ", place);
    }
    std::printf("player finished | mean place | player's mean time (s) | pace asked (m/s) | pace held (m/s) |\n"
                "|---|---|---|");
    // Three columns are ruled already. The loop adds the SLOTS place columns and the five after
    // them, SLOTS + 5 in all, hence the inclusive end at SLOTS + 4. A new column must be added
    // here, in the header and in the row.
    for (int place = 0; place <= Vexa::RacesRules::SLOTS + 4; ++place) {
        std::printf("---|");
    }
    std::printf("\n");
    for (size_t c = 0; c < std::size(conditions); ++c) {
        // Indexed by place from 1, so the element at 0 stays unused and the size is one more than
        // SLOTS.
        std::vector<int> places(Vexa::RacesRules::SLOTS + 1, 0);
        double placeSum = 0.0, timeSum = 0.0, paceSum = 0.0;
        int count = 0, finished = 0;
        float handicap = 0.0f;
        for (size_t i = 0; i < jobs.size(); ++i) {
            const std::vector<float>& r = results[i];
            // Races that did not load are dropped, so the count printed can be lower than the
            // number asked for.
            if (jobs[i].condition != c || r[0] == 0.0f) {
                continue;
            }
            // RunRollout leaves the place at 0 when it has no player, and the clamp keeps every
            // value a valid index into places.
            const int place = std::clamp(static_cast<int>(r[1]), 1, Vexa::RacesRules::SLOTS);
            ++places[static_cast<size_t>(place)];
            placeSum += place;
            ++count;
            // The same for all races of a condition, since it depends only on the course and the
            // score; keeping the last one is enough.
            handicap = r[3];
            paceSum += r[4];
            if (r[2] >= 0.0f) {
                timeSum += r[2];
                ++finished;
            }
        }
        std::printf("| %s | %.2f | %d | ", conditions[c].name, handicap, count);
        for (int place = 1; place <= Vexa::RacesRules::SLOTS; ++place) {
            std::printf("%d | ", places[static_cast<size_t>(place)]);
        }
        // The mean place covers every race counted, while the mean time covers only those the
        // player finished.
        std::printf("%d | %.2f | %.2f | %.2f | %.2f |\n", finished, count ? placeSum / count : 0.0,
                    finished ? timeSum / finished : 0.0, playerSpeed, count ? paceSum / count : 0.0);
    }
    return 0;
}

/// The training objective's episodes on every window of both race sets, `runs` seeds each, with the training
/// scene's mock player: the agents following it, and not following it; the mean reward sum per agent, the agents'
/// finished share and the mock player's mean time.
int EvaluateRewards(const std::shared_ptr<engine::ml::Model>& model, int runs, int workers) {
    // Reuses the window jobs with another meaning of the flag: here `network` says whether the
    // agents follow the mock player, and the given model drives them either way.
    const std::vector<WindowJob> jobs = EveryWindow(runs);
    const auto results = RunInWorkers(static_cast<int>(jobs.size()), workers, [&](int i) {
        const WindowJob& job = jobs[static_cast<size_t>(i)];
        // The offset moves the seeds away from those EvaluateRaces uses for the same window and
        // run. An episode here lasts at most 60 simulated seconds.
        RolloutSettings settings = WindowRace(job, 60.0f, 77u);
        // The player is present in both kinds of episode, so following and not following differ
        // only in the agents' flag and the rewards that come with it.
        settings.withPlayer = true;
        settings.following = job.network;
        settings.trainingScene = true;
        const RolloutResult r = RunRollout(settings, model);
        int finished = 0;
        for (const AgentOutcome& a : r.agents) {
            finished += a.finished ? 1 : 0;
        }
        // Four values: the episode's mean reward, the agents that finished, the agents in all, and
        // the player's finish time or -1. Finished and total travel separately so that the share
        // can be taken over all agents at once.
        return std::vector<float>{r.MeanReward(), static_cast<float>(finished), static_cast<float>(r.agents.size()),
                                  r.playerFinished ? r.playerSeconds : -1.0f};
    });
    std::printf("| episodes | runs | mean reward per agent | agents finished | player's mean time (s) |\n"
                "|---|---|---|---|---|\n");
    for (bool following : {true, false}) {
        double reward = 0.0, seconds = 0.0;
        int count = 0, finished = 0, agents = 0, playerRuns = 0;
        for (size_t i = 0; i < jobs.size(); ++i) {
            // Each pass of the outer loop takes one half of the jobs, those whose flag matches.
            if (jobs[i].network != following) {
                continue;
            }
            const std::vector<float>& r = results[i];
            // Sums per-episode means, so each episode weighs the same in the average whatever its
            // number of agents.
            reward += r[0];
            finished += static_cast<int>(r[1]);
            agents += static_cast<int>(r[2]);
            ++count;
            if (r[3] >= 0.0f) {
                seconds += r[3];
                ++playerRuns;
            }
        }
        // The time is cut to five characters, not rounded: 12.345678 prints as 12.34. It is given
        // only for the following episodes; the other row shows a dash. The temporary string behind
        // c_str() lives until printf has returned, so the pointer is valid for the call.
        std::printf("| %s | %d | %.2f | %.1f%% | %s |\n", following ? "following the mock player" : "not following it",
                    count, count ? reward / count : 0.0, agents ? 100.0 * finished / agents : 0.0,
                    following ? std::to_string(playerRuns ? seconds / playerRuns : 0.0).substr(0, 5).c_str() : "-");
    }
    return 0;
}

} // namespace

// Declares both subcommands, parses, and then either trains and writes a model file or loads a
// model and runs one evaluation. Returns 0 on success and 1 when a model cannot be read or written
// or a race course does not load.
int main(int argc, char** argv) {
    CLI::App app{"Trains and evaluates the follow agents' network"};
    // Exactly one subcommand must be given, so past the train branch the command is known to be
    // eval.
    app.require_subcommand(1);
    TrainingSettings settings;
    std::string out;
    std::string modelPath;
    int runs = 3;

    // The options write straight into `settings`, so whatever TrainingSettings starts with is the
    // default of each option left out. The variables bound here must stay alive until the parse.
    CLI::App* train = app.add_subcommand("train", "Evolution strategies from the scripted follower");
    train->add_option("--out", out, "Model file to write")->required();
    train->add_option("--state", settings.stateDir, "Folder of the resumable state and the curve");
    train->add_option("--levels", settings.levels, "Career levels to train on (0: none)")->delimiter(',');
    train->add_option("--agents", settings.agentsPerRollout, "Agents per rollout");
    train->add_option("--seconds", settings.maxSeconds, "Simulated seconds per rollout");
    train->add_option("--generations", settings.generations, "Generations in total");
    train->add_option("--population", settings.population, "Candidates per generation (even)");
    train->add_option("--sigma", settings.sigma, "Noise scale");
    train->add_option("--rate", settings.learningRate, "Adam step size");
    train->add_option("--seed", settings.seed, "Seed of noise and rollouts");
    train->add_option("--workers", settings.workers, "Worker processes");
    train->add_option("--clone-epochs", settings.cloneEpochs, "Behaviour-cloning epochs of the warm start");
    train->add_option("--races", settings.raceVersions, "Race sets (segment versions 2, 3) to race on too")
        ->delimiter(',');
    train->add_option("--race-windows", settings.raceWindows, "Windows of each race set per generation");
    train->add_option("--race-seconds", settings.raceSeconds, "Simulated seconds per race");
    train->add_option("--init", settings.initialModel, "Model file to start from instead of the warm start");
    train->add_option("--hidden", settings.hidden, "Widths of the hidden layers")->delimiter(',');
    train->add_flag("--keep-last", settings.keepLast, "Write the last parameters, not the best-scoring ones");
    train->add_option("--time-weight", settings.timeWeight, "Weight of a finisher's share of time left in the fitness");
    train->add_option("--holdout-every", settings.holdoutEvery,
                      "Score on held-out courses every N generations and write the best of those");
    train->add_option("--career-runs", settings.careerRuns, "Rollouts per career level and candidate");
    train->add_option("--career-time-weight", settings.careerTimeWeight,
                      "Time weight on career levels (default: --time-weight)");
    train->add_option("--paced-races", settings.pacedRaces,
                      "Races as played (a player at a steady pace, pacing on) per race set and generation");
    train->add_option("--holdout-seeds", settings.holdoutSeeds, "Seeds per held-out course");
    train->add_flag("--holdout-no-stalls", settings.holdoutNoStalls,
                    "Prefer held-out checkpoints without a stall and with enough race agents finished");
    train->add_option("--holdout-min-finished", settings.holdoutMinFinished,
                      "Share of held-out race agents a clean checkpoint finishes (with --holdout-no-stalls)");
    train->add_option("--teacher-gain", settings.teacherGain, "Factor on the warm start's teacher actions");
    // The transformer turns the word into its enum value and refuses words not in the map, so a
    // typing error stops at the parse instead of training with another teacher.
    train->add_option("--teacher", settings.teacher, "Warm start's teacher: follower, line, blend or follow")
        ->transform(CLI::CheckedTransformer(std::map<std::string, Teacher>{{"follower", Teacher::Follower},
                                                                           {"line", Teacher::Line},
                                                                           {"blend", Teacher::Blend},
                                                                           {"follow", Teacher::Follow}}));
    train->add_option("--teacher-model", settings.teacherModel,
                      "Follow teacher: a model whose network drives instead of the racing line");
    train->add_option("--clone-driver", settings.cloneDriver,
                      "Warm start: a model whose network drives the data runs instead of the scripted follower");
    train->add_option("--follow-offset", settings.followOffset,
                      "Follow teacher: where it holds the ball, metres ahead of the player (negative: behind)");
    train->add_option("--line-pull", settings.linePull, "Racing line: pull back onto the path");
    train->add_option("--line-brake", settings.lineBrake, "Racing line: brake on the drift across the path");
    train->add_option("--line-ease", settings.lineEase, "Racing line: share held back while heading off the guide");
    train->add_option("--objective", settings.objective, "Fitness: rewards (the agents' training rewards) or time")
        ->transform(CLI::CheckedTransformer(
            std::map<std::string, Objective>{{"rewards", Objective::Rewards}, {"time", Objective::Time}}));
    train->add_option("--follow-races", settings.followRaces,
                      "Rewards: races following the training scene's mock player per race set and generation");
    train->add_option("--solo-mock-races", settings.soloMockRaces,
                      "Rewards: races with the mock player, not following it, per race set and generation");
    train->add_option("--behind-races", settings.behindRaces,
                      "Rewards: races far behind a player (no player, the course built far behind the origin)");
    train->add_option("--solo-weight", settings.soloWeight,
                      "Rewards: weight of an episode without a player against one following the mock player");

    // Copied before the parse: eval starts from the same default levels as train, but each
    // subcommand's --levels changes only its own list.
    std::vector<int> evalLevels = settings.levels;
    int evalAgents = 4;
    float evalSeconds = 60.0f;
    CLI::App* eval = app.add_subcommand("eval", "Completion, time, falls and stalls against the scripted follower");
    eval->add_option("--model", modelPath, "Model file to evaluate (default: the shipped model)");
    bool evalRewards = false;
    eval->add_flag("--rewards", evalRewards,
                   "The training objective's episodes: mean reward sums following the mock player and not");
    eval->add_option("--levels", evalLevels, "Career levels")->delimiter(',');
    // The default of 3 holds for career levels only. The other evaluations check whether the
    // option was given and otherwise use their own number.
    eval->add_option("--runs", runs, "Runs per level");
    eval->add_option("--agents", evalAgents, "Agents per run");
    eval->add_option("--seconds", evalSeconds, "Simulated seconds per run");
    bool evalRaces = false;
    int evalWorkers = 1;
    eval->add_flag("--races", evalRaces, "Every segment window of both race sets instead of career levels");
    eval->add_option("--workers", evalWorkers, "Worker processes (races)");
    bool evalPlayed = false;
    float playerSpeed = 8.0f;
    eval->add_flag("--played", evalPlayed, "Races as played: the player's places against the paced opponents");
    eval->add_option("--player-speed", playerSpeed, "The played races' player's steady pace, m/s");
    // Returns from main on a bad argument or a help request. The option variables hold the user's
    // values only from here on.
    CLI11_PARSE(app, argc, argv);

    // Done before either branch, since both go on to load models and build scenes.
    Vexa::RegisterAllTypes();
    // Messages below a warning are dropped, which keeps them from mixing with the progress bar and
    // the tables.
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);

    if (*train) {
        settings.progress = true;
        // --levels 0: races only.
        std::erase_if(settings.levels, [](int level) { return level <= 0; });
        std::vector<GenerationRecord> curve;
        const engine::ml::DenseNetwork network = Train(settings, curve);
        const auto bytes = engine::ml::WriteModel(*MakeModel(network));
        // Binary mode keeps the bytes as they are on platforms that translate line ends.
        std::ofstream file(out, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A stream that could not be opened stays in its failed state through the write, so this
        // one test covers both the opening and the writing.
        if (!file) {
            std::fprintf(stderr, "Could not write %s\n", out.c_str());
            return 1;
        }
        std::printf("Wrote %s (%zu parameters)\n", out.c_str(), network.ParameterCount());
        return 0;
    }

    engine::ml::ModelReadResult read;
    if (modelPath.empty()) {
        // The shipped model, found as the agents' template finds it.
        read.model = engine::ml::LoadModel(Vexa::MLAgentPrefabs::FOLLOW_AGENT_MODEL_PATH);
        // Set in advance, since LoadModel gives back only the model; the text is printed only if
        // that is null.
        read.error = "the shipped model did not load";
        modelPath = Vexa::MLAgentPrefabs::FOLLOW_AGENT_MODEL_PATH;
    } else {
        // A file that cannot be read is passed on as an empty byte list, so it takes the same path
        // through ReadModel and the check below as a file with bad contents.
        read = engine::ml::ReadModel(engine::ReadFileBytes(modelPath).value_or(std::vector<uint8_t>()));
    }
    if (!read.model) {
        std::fprintf(stderr, "%s: %s\n", modelPath.c_str(), read.error.c_str());
        return 1;
    }
    // The modes are tested in a fixed order, rewards, played, races, and the first one set wins if
    // several flags are given. Counting the option tells an explicit `--runs 3` from the default
    // 3; without it this mode uses 2 runs per window.
    if (evalRewards) {
        return EvaluateRewards(read.model, eval->count("--runs") > 0 ? runs : 2, evalWorkers);
    }
    if (evalPlayed) {
        // 20 races per condition unless told otherwise, with 120 simulated seconds each; --seconds
        // does not reach this mode.
        return EvaluatePlayedRaces(read.model, eval->count("--runs") > 0 ? runs : 20, playerSpeed, 120.0f, evalWorkers);
    }
    if (evalRaces) {
        // Six runs per window by default. Here --seconds does set the length of a race, while the
        // number of agents is fixed by the races' rules.
        return EvaluateRaces(read.model, eval->count("--runs") > 0 ? runs : 6, evalSeconds, evalWorkers);
    }
    std::vector<double> scriptedTimes, trainedTimes;
    // Both calls get the same levels, runs and agents and differ only in the model, so the two
    // rows compare drivers on equal seeds.
    const Row scripted = Evaluate(evalLevels, runs, evalAgents, evalSeconds, nullptr, &scriptedTimes);
    const Row trained = Evaluate(evalLevels, runs, evalAgents, evalSeconds, read.model, &trainedTimes);
    // Like the race tables, guards each division so that an empty Row prints zeros.
    const auto print = [](const char* name, const Row& r) {
        std::printf("| %s | %d | %.1f%% | %.2f | %.2f | %d |\n", name, r.runs,
                    r.runs ? 100.0 * r.finished / r.runs : 0.0, r.finished ? r.time / r.finished : 0.0,
                    r.runs ? static_cast<double>(r.falls) / r.runs : 0.0, r.stalls);
    };
    std::printf("| driver | agent runs | finished | mean time (s) | falls per run | stalls |\n");
    std::printf("|---|---|---|---|---|---|\n");
    print("scripted follower", scripted);
    print("trained network", trained);
    std::printf("\n| level | scripted mean time (s) | trained mean time (s) |\n|---|---|---|\n");
    // Evaluate added one entry per level to each list in the order of evalLevels, so one index
    // fits all three. A time of 0.00 means no agent finished that level.
    for (size_t i = 0; i < evalLevels.size(); ++i) {
        std::printf("| %d | %.2f | %.2f |\n", evalLevels[i], scriptedTimes[i], trainedTimes[i]);
    }
    return 0;
}
