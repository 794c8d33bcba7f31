// Loading the largest career level from its template (read, parsed and instantiated, nothing cached), as the
// level manager loads each level ahead of the player. And the cost of a full career window: three test levels placed by
// the level manager's rules with every object they carry (movers, spawner, conveyor, push boxes, temporary terrain,
// pickups, spawnpoints, gates), reset, with physics on and started. Measures one fixed step (the level objects' fixed
// hooks and the physics step) and one whole frame of the loop.
#include "app/TypeRegistry.h"
#include "engine/runtime/Application.h"
#include "engine/core/Clock.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Paths.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/LevelPrefabs.h"
#include "level/ResourceHandler.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

/// Three loaded, started career levels in their own world.
struct LevelWindow {
    engine::FixedStepClock clock{1.0 / 60.0};
    std::unique_ptr<engine::Application> application;
    std::unique_ptr<engine::PhysicsWorld> physics;
    std::unique_ptr<engine::Scene> scene;

    LevelWindow() {
        engine::Time::Reset();
        application = std::make_unique<engine::Application>(clock);
        physics = std::make_unique<engine::PhysicsWorld>();
        application->AddSystem(physics.get());
        scene = std::make_unique<engine::Scene>("Bench");
        Vexa::ResourceHandler::ResetPools();
        Vexa::RegisterAllTypes();
        Vexa::RegisterTestLevelsAsCareer(3);
        Vexa::LevelManager* manager = Vexa::ResourceHandler::LoadLevelManager();
        manager->Init(nullptr, nullptr);
        // Levels 1 to 3, chained 9 units apart as the manager chains them.
        Vexa::Level* previous = nullptr;
        for (int id = 1; id <= 3; ++id) {
            Vexa::Level* level = manager->LoadLevel(id, id);
            engine::Vector3 position;
            engine::Quaternion rotation;
            manager->CalculateLevelLocation(level, previous, position, rotation);
            level->PrepareActiveCollectableGroup(Vexa::CollectableGroups::Group0, Vexa::CollectableTypes::coin);
            level->PrepareActiveCollectableKey(0, 0);
            level->Init(position, rotation, true);
            levels.push_back(level);
            previous = level;
        }
        for (int i = 0; i < 6; ++i) {
            application->RunFrame();
        }
        for (Vexa::Level* level : levels) {
            level->SetEnablePhysics(true);
            level->ResetLevel();
            level->StartLevel();
        }
        application->RunFrame();
    }

    ~LevelWindow() {
        scene.reset();
        application->RemoveSystem(physics.get());
        physics.reset();
        application.reset();
        Vexa::ResourceHandler::ResetPools();
    }

    std::vector<Vexa::Level*> levels;
};

void BM_LevelWindowFixedStep(benchmark::State& state) {
    LevelWindow window;
    for (auto _ : state) {
        window.scene->RunFixedUpdate();
        window.physics->OnFixedStep(1.0f / 60.0f);
    }
}

void BM_LevelWindowFrame(benchmark::State& state) {
    LevelWindow window;
    for (auto _ : state) {
        window.application->RunFrame();
    }
}

/// The career template with the most bytes, committed or built.
std::string LargestCareerLevel() {
    namespace fs = std::filesystem;
    std::string best;
    std::uintmax_t size = 0;
    for (const std::string& root : {engine::Paths::AssetsPath(), engine::Paths::BuiltAssetsPath()}) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(fs::path(root) / "LevelPrefabs", error)) {
            const std::string name = entry.path().filename().string();
            const fs::path file = entry.path() / (name + ".json");
            if (name.rfind("test_", 0) != 0 && fs::exists(file) && fs::file_size(file) > size) {
                size = fs::file_size(file);
                best = name;
            }
        }
    }
    return best;
}

void BM_LoadLargestCareerLevel(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Application application(clock);
    engine::PhysicsWorld physics;
    application.AddSystem(&physics);
    auto scene = std::make_unique<engine::Scene>("Bench");
    Vexa::RegisterAllTypes();
    const std::string name = LargestCareerLevel();
    const bool bonus = name.rfind("bonus_", 0) == 0;
    const int id = Vexa::ResourceHandler::ExtractLevelID(name);
    state.SetLabel(name);
    for (auto _ : state) {
        state.PauseTiming();
        engine::Resources::Clear();
        state.ResumeTiming();
        Vexa::Level* level = Vexa::ResourceHandler::LoadLevel(id, 1, bonus ? "bonus" : "");
        state.PauseTiming();
        if (level == nullptr) {
            state.SkipWithError("the level does not load");
            break;
        }
        engine::Object::DestroyImmediate(level->GetGameObject());
        state.ResumeTiming();
    }
    scene.reset();
    application.RemoveSystem(&physics);
}

BENCHMARK(BM_LoadLargestCareerLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelWindowFixedStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelWindowFrame)->Unit(benchmark::kMicrosecond);

} // namespace
