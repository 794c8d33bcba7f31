// vexa-train: trains the follow agents' network and evaluates it against the scripted follower.
//
//   vexa-train train --out assets/Models/MLAgents/FollowAgentV1.vxnn --state build/train [--levels 1,2,3]
//                    [--generations N] [--population P] [--sigma S] [--rate R] [--seed S] [--workers W]
//   vexa-train eval  --model assets/Models/MLAgents/FollowAgentV1.vxnn [--levels ...] [--runs N]
//
// train resumes from the state folder when it holds a run of the same seed and shape; it prints a progress bar
// and writes curve.csv and curve.svg there. eval prints a Markdown table.
#include "app/TypeRegistry.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/ml/ModelFile.h"
#include "tools/train/Rollout.h"
#include "tools/train/Training.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>

namespace {

using namespace Vexa::Train;

struct Row {
    int runs = 0;
    int finished = 0;
    double time = 0.0;
    int falls = 0;
    int stalls = 0;
};

Row Evaluate(const std::vector<int>& levels, int runs, int agents, float maxSeconds,
             const std::shared_ptr<engine::ml::Model>& model, std::vector<double>* perLevelTime) {
    Row row;
    for (int level : levels) {
        double levelTime = 0.0;
        int levelFinished = 0;
        for (int run = 0; run < runs; ++run) {
            const RolloutSettings settings{level, agents, maxSeconds, 10.0f, 900001u + static_cast<uint32_t>(run)};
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
        if (perLevelTime != nullptr) {
            perLevelTime->push_back(levelFinished > 0 ? levelTime / levelFinished : 0.0);
        }
    }
    return row;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Trains and evaluates the follow agents' network"};
    app.require_subcommand(1);
    TrainingSettings settings;
    std::string out;
    std::string modelPath;
    int runs = 3;

    CLI::App* train = app.add_subcommand("train", "Evolution strategies from the scripted follower");
    train->add_option("--out", out, "Model file to write")->required();
    train->add_option("--state", settings.stateDir, "Folder of the resumable state and the curve");
    train->add_option("--levels", settings.levels, "Career levels to train on")->delimiter(',');
    train->add_option("--agents", settings.agentsPerRollout, "Agents per rollout");
    train->add_option("--seconds", settings.maxSeconds, "Simulated seconds per rollout");
    train->add_option("--generations", settings.generations, "Generations in total");
    train->add_option("--population", settings.population, "Candidates per generation (even)");
    train->add_option("--sigma", settings.sigma, "Noise scale");
    train->add_option("--rate", settings.learningRate, "Adam step size");
    train->add_option("--seed", settings.seed, "Seed of noise and rollouts");
    train->add_option("--workers", settings.workers, "Worker processes");
    train->add_option("--clone-epochs", settings.cloneEpochs, "Behaviour-cloning epochs of the warm start");

    std::vector<int> evalLevels = settings.levels;
    int evalAgents = 4;
    float evalSeconds = 60.0f;
    CLI::App* eval = app.add_subcommand("eval", "Completion, time, falls and stalls against the scripted follower");
    eval->add_option("--model", modelPath, "Model file to evaluate")->required();
    eval->add_option("--levels", evalLevels, "Career levels")->delimiter(',');
    eval->add_option("--runs", runs, "Runs per level");
    eval->add_option("--agents", evalAgents, "Agents per run");
    eval->add_option("--seconds", evalSeconds, "Simulated seconds per run");
    CLI11_PARSE(app, argc, argv);

    Vexa::RegisterAllTypes();
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);

    if (*train) {
        settings.progress = true;
        std::vector<GenerationRecord> curve;
        const engine::ml::DenseNetwork network = Train(settings, curve);
        const auto bytes = engine::ml::WriteModel(*MakeModel(network));
        std::ofstream file(out, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::fprintf(stderr, "Could not write %s\n", out.c_str());
            return 1;
        }
        std::printf("Wrote %s (%zu parameters)\n", out.c_str(), network.ParameterCount());
        return 0;
    }

    const std::vector<uint8_t> bytes = engine::ReadFileBytes(modelPath).value_or(std::vector<uint8_t>());
    const auto read = engine::ml::ReadModel(bytes);
    if (!read.model) {
        std::fprintf(stderr, "%s: %s\n", modelPath.c_str(), read.error.c_str());
        return 1;
    }
    std::vector<double> scriptedTimes, trainedTimes;
    const Row scripted = Evaluate(evalLevels, runs, evalAgents, evalSeconds, nullptr, &scriptedTimes);
    const Row trained = Evaluate(evalLevels, runs, evalAgents, evalSeconds, read.model, &trainedTimes);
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
    for (size_t i = 0; i < evalLevels.size(); ++i) {
        std::printf("| %d | %.2f | %.2f |\n", evalLevels[i], scriptedTimes[i], trainedTimes[i]);
    }
    return 0;
}
