// The follow agents' network and their training. Targets on the reference machine: one decision for the eight
// opponents of a race (a batch of 8 through the shipped network's shape) under 20 microseconds; training
// throughput is reported as agent steps per second on one core (the trainer spreads rollouts over processes,
// so a machine's figure is this times the workers it runs).

#include "engine/ml/DenseNetwork.h"
#include "tools/train/Rollout.h"
#include "tools/train/Training.h"
#include "app/TypeRegistry.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

void BM_DecisionOfEightAgents(benchmark::State& state) {
    engine::ml::DenseNetwork network = Vexa::Train::MakePolicyNetwork({16, 16});
    network.Reserve(8);
    std::vector<float> observations(8 * 22);
    for (size_t i = 0; i < observations.size(); ++i) {
        observations[i] = std::sin(static_cast<float>(i));
    }
    std::vector<float> actions(8 * 2);
    for (auto _ : state) {
        network.Evaluate(observations, 8, actions);
        benchmark::DoNotOptimize(actions.data());
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_DecisionOfEightAgents)->Unit(benchmark::kMicrosecond);

void BM_TrainingRollout(benchmark::State& state) {
    Vexa::RegisterAllTypes();
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    const auto model = Vexa::Train::MakeModel(Vexa::Train::MakePolicyNetwork({16, 16}));
    long long steps = 0;
    for (auto _ : state) {
        const Vexa::Train::RolloutSettings settings{static_cast<int>(state.range(0)), -1, 2, 4, 30.0f, 10.0f, 7u};
        steps += Vexa::Train::RunRollout(settings, model).agentSteps;
    }
    state.counters["agent_steps_per_s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TrainingRollout)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace
