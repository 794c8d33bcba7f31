// vexa-bake: writes the authored career levels as level sources (--design) and bakes every source under
// content/levels/ into its run-time template under assets/LevelPrefabs/<name>/<name>.json; with --screenshots it
// also renders each baked level offscreen. With --pictures ASSETS it bakes nothing and instead renders the menu's
// pictures of the ball models and the worlds into ASSETS/UI/Balls/ and ASSETS/UI/Worlds/ (remake the committed
// ones with `vexa-bake --pictures assets` from the repository root). Exits 1 when a source does not bake, a bake
// reports a problem or a picture cannot be made.

#include "tools/bake/LevelDesigns.h"
#include "tools/bake/LevelScreenshots.h"
#include "tools/bake/Pictures.h"

#include "app/TypeRegistry.h"
#include "geometry/LevelBaker.h"

#include "engine/runtime/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Bakes the authored levels into run-time level templates"};
    std::string sourceDir = VEXA_SOURCE_DIR;
    bool design = false;
    app.add_option("--source-dir", sourceDir, "Repository root (content/ and assets/ below it)");
    app.add_flag("--design", design, "Write the level sources from the authored designs first");
    std::string screenshots;
    app.add_option("--screenshots", screenshots, "Also render each baked level into DIR/level-<name>.png");
    std::string pictures;
    app.add_option("--pictures", pictures,
                   "Only render the menu's ball and world pictures into DIR/UI/Balls and DIR/UI/Worlds "
                   "(DIR = the assets folder: vexa-bake --pictures assets)");
    CLI11_PARSE(app, argc, argv);
    Vexa::RegisterAllTypes();
    if (!pictures.empty()) {
        return Vexa::RenderPictures(pictures) ? 0 : 1;
    }

    engine::ManualClock clock;
    engine::Application application(clock);
    // Camera paths mark their points over ground by ray casts: the bake needs the level's colliders in a world.
    engine::PhysicsWorld physics;
    application.AddSystem(&physics);
    auto scene = std::make_unique<engine::Scene>("Bake");
    const fs::path levels = fs::path(sourceDir) / "content" / "levels";
    const fs::path prefabs = fs::path(sourceDir) / "assets" / "LevelPrefabs";

    if (design) {
        for (const Vexa::LevelDesign& entry : Vexa::CareerDesigns()) {
            if (!WriteText(levels / (entry.name + ".json"), Vexa::WriteDesignSource(entry))) {
                std::cerr << "cannot write the source of " << entry.name << "\n";
                return 1;
            }
        }
    }

    int failures = 0;
    std::vector<fs::path> sources;
    for (const auto& file : fs::directory_iterator(levels)) {
        if (file.path().extension() == ".json") {
            sources.push_back(file.path());
        }
    }
    std::sort(sources.begin(), sources.end());
    for (const fs::path& file : sources) {
        const std::string name = file.stem().string();
        const Vexa::LevelBaker::Result result = Vexa::LevelBaker::BakeSource(ReadText(file), name);
        if (!result.templateText) {
            std::cerr << name << ": " << result.errors << "\n";
            ++failures;
            continue;
        }
        if (!result.errors.empty()) {
            std::cerr << name << ": " << result.errors << "\n";
            ++failures;
        }
        if (!WriteText(prefabs / name / (name + ".json"), *result.templateText)) {
            std::cerr << "cannot write the template of " << name << "\n";
            ++failures;
            continue;
        }
        std::cout << name << ": " << result.templateText->size() << " bytes\n";
    }
    scene.reset();
    application.RemoveSystem(&physics);
    if (!screenshots.empty()) {
        fs::create_directories(screenshots);
        for (const fs::path& file : sources) {
            const std::string name = file.stem().string();
            if (!Vexa::RenderLevelScreenshot(name, (fs::path(screenshots) / ("level-" + name + ".png")).string())) {
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
