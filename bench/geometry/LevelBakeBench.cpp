// The largest shipped level: generating its authoring tree from the design and baking its source into the
// run-time template; the template's size on disk is reported as a counter.

#include "geometry/LevelBaker.h"
#include "geometry/LevelItem.h"

#include "tools/bake/LevelDesigner.h"
#include "tools/bake/LevelDesigns.h"

#include "app/TypeRegistry.h"
#include "engine/runtime/Application.h"
#include "engine/core/Clock.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/// The shipped template with the most bytes.
std::string LargestLevel() {
    std::string best;
    std::uintmax_t size = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(VEXA_SOURCE_DIR) / "assets" / "LevelPrefabs")) {
        // A template carries its folder's name, so a folder abc is looked up as abc/abc.json.
        const fs::path file = entry.path() / (entry.path().filename().string() + ".json");
        // exists comes first because this file_size overload throws on a missing file. The strict
        // comparison from 0 leaves out empty files and keeps the first found of equal sizes; with
        // no match the returned name is empty.
        if (fs::exists(file) && fs::file_size(file) > size) {
            size = fs::file_size(file);
            best = entry.path().filename().string();
        }
    }
    return best;
}

struct BakeWorld {
    engine::ManualClock clock;
    engine::Application application{clock};
    engine::PhysicsWorld physics;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Bench");
    BakeWorld() {
        Vexa::RegisterAllTypes();
        application.AddSystem(&physics);
    }
    ~BakeWorld() {
        // The scene goes while physics is still registered; left to its own destructor it would
        // outlive the RemoveSystem call. Physics must be unregistered here because, declared after
        // the application, it is destroyed before it.
        scene.reset();
        application.RemoveSystem(&physics);
    }
};

void BM_GenerateLargestLevel(benchmark::State& state) {
    BakeWorld world;
    const std::string name = LargestLevel();
    Vexa::LevelDesign design;
    for (const Vexa::LevelDesign& entry : Vexa::CareerDesigns()) {
        if (entry.name == name) {
            design = entry;
        }
    }
    for (auto _ : state) {
        Vexa::AuthoringHost::editing = true;
        Vexa::LevelDesigner designer(design.firstLength, design.width);
        design.build(designer);
        benchmark::DoNotOptimize(designer.Root().ChildCount());
        // Teardown is inside the timed pass, so the figure covers building and destroying, and
        // trees do not pile up between passes. The shared editing flag stays set until the root is
        // gone.
        engine::Object::DestroyImmediate(&designer.Root());
        Vexa::AuthoringHost::editing = false;
    }
    state.SetLabel(name);
}
BENCHMARK(BM_GenerateLargestLevel)->Unit(benchmark::kMillisecond);

void BM_BakeLargestLevel(benchmark::State& state) {
    BakeWorld world;
    const std::string name = LargestLevel();
    // Read once before the loop, which keeps disk time out of the figure; binary mode keeps
    // text.size() equal to the file's bytes.
    std::ifstream in(fs::path(VEXA_SOURCE_DIR) / "content" / "levels" / (name + ".json"), std::ios::binary);
    std::stringstream source;
    source << in.rdbuf();
    const std::string text = source.str();
    size_t bytes = 0;
    for (auto _ : state) {
        const Vexa::LevelBaker::Result result = Vexa::LevelBaker::BakeSource(text, name);
        // A result without template text counts as 0 bytes; the counter shows the last pass.
        bytes = result.templateText ? result.templateText->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel(name);
    state.counters["templateBytes"] = static_cast<double>(bytes);
    state.counters["sourceBytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_BakeLargestLevel)->Unit(benchmark::kMillisecond);

} // namespace
