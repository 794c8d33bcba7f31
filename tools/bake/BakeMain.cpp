// vexa-bake: writes the authored career levels as level sources (--design) and bakes every source under
// content/levels/ into its run-time template under assets/LevelPrefabs/<name>/<name>.json; with --screenshots it
// also renders each baked level offscreen. With --pictures ASSETS it bakes nothing and instead renders the menu's
// pictures of the ball models and the worlds into ASSETS/UI/Balls/ and ASSETS/UI/Worlds/ (remake the committed
// ones with `vexa-bake --pictures assets` from the repository root).
//
// Generated courses: `--recipe FILE --output FILE` lays out one course recipe (content/courses/<name>.json) and
// bakes it into the template file (the build runs one such command per recipe into its built-assets folder);
// `--career-recipes` writes the recipe of every career template that has neither a source nor a recipe yet;
// `--picture NAME --output FILE` renders one built level; `--expand NAME` writes the level source of the recipe NAME
// under content/levels/, where the editor opens it and where, once baked into assets/LevelPrefabs/, it wins over the
// recipe as a hand-made level.
//
// Exits 1 when a source or recipe does not bake, a bake reports a problem or a picture cannot be made.

#include "tools/bake/CourseGenerator.h"
#include "tools/bake/LevelDesigns.h"
#include "tools/bake/LevelScreenshots.h"
#include "tools/bake/Pictures.h"

#include "app/TypeRegistry.h"
#include "core/EconomySettings.h"
#include "level/ResourceHandler.h"
#include "geometry/LevelBaker.h"

#include "engine/runtime/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace {

bool WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

std::string ReadText(const fs::path& file) {
    return engine::ReadFileText(file).value_or(std::string());
}

// Bakes a source into the template file; false with the reason on the error stream.
bool BakeInto(const std::string& source, const std::string& name, const fs::path& output) {
    const Vexa::LevelBaker::Result result = Vexa::LevelBaker::BakeSource(source, name);
    if (!result.templateText || !result.errors.empty()) {
        std::cerr << name << ": " << result.errors << "\n";
        return false;
    }
    if (!WriteText(output, *result.templateText)) {
        std::cerr << "cannot write the template of " << name << " to " << output.string() << "\n";
        return false;
    }
    return true;
}

// The course of the recipe file as a level source; none with the reason on the error stream.
std::optional<std::string> CourseSource(const fs::path& recipeFile, std::string& name) {
    std::string errors;
    const std::optional<Vexa::CourseRecipe> recipe = Vexa::ReadCourseRecipe(ReadText(recipeFile), errors);
    if (!recipe) {
        std::cerr << recipeFile.string() << ": " << errors << "\n";
        return std::nullopt;
    }
    name = recipe->name;
    if (name != recipeFile.stem().string()) {
        std::cerr << recipeFile.string() << ": the recipe is named " << name << "\n";
        return std::nullopt;
    }
    std::string problems;
    std::string source = Vexa::WriteDesignSource(Vexa::GenerateCourse(*recipe), problems);
    if (!problems.empty()) {
        std::cerr << recipeFile.string() << ": the course of seed " << recipe->seed << " is unsound:\n" << problems;
        return std::nullopt;
    }
    return source;
}

// Every career template name: "001_v01" .. "083_v01" without the bonus levels, "bonus_001_v01" .. the last
// bonus template.
std::vector<std::pair<int, bool>> CareerTemplates() {
    std::vector<std::pair<int, bool>> templates;
    for (int level = 1; level <= Vexa::EconomySettings::actualLevelsCount; ++level) {
        if (!Vexa::EconomySettings::IsBonusLevel(level)) {
            templates.emplace_back(level, false);
        }
    }
    for (int bonus = 1; bonus <= Vexa::CAREER_BONUS_TEMPLATES; ++bonus) {
        templates.emplace_back(bonus, true);
    }
    return templates;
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
    std::string recipe;
    std::string output;
    app.add_option("--recipe", recipe, "Only lay out and bake this course recipe into --output");
    app.add_option("--output", output, "The template file --recipe writes");
    bool modeRecipes = false;
    app.add_flag("--mode-recipes", modeRecipes,
                 "Only write a recipe under content/courses/ for every side-mode template without one, with the "
                 "first seed whose course is sound");
    bool careerRecipes = false;
    app.add_flag("--career-recipes", careerRecipes,
                 "Only write a recipe under content/courses/ for every career template without source or recipe");
    std::string expand;
    app.add_option("--expand", expand, "Only write the level source of the recipe NAME under content/levels/");
    std::string contactSheet;
    app.add_option("--contact-sheet", contactSheet,
                   "Only render one picture of every career level into this PNG (the levels must be built)");
    std::string picture;
    app.add_option("--picture", picture, "Only render the built level NAME into the PNG --output");
    CLI11_PARSE(app, argc, argv);
    Vexa::RegisterAllTypes();
    if (!pictures.empty()) {
        return Vexa::RenderPictures(pictures) ? 0 : 1;
    }
    const fs::path levels = fs::path(sourceDir) / "content" / "levels";
    const fs::path courses = fs::path(sourceDir) / "content" / "courses";
    const fs::path prefabs = fs::path(sourceDir) / "assets" / "LevelPrefabs";
    if (modeRecipes) {
        // Laying courses out needs the level's colliders in a physics world, as the bake does.
        engine::ManualClock clock;
        engine::Application application(clock);
        engine::PhysicsWorld physics;
        application.AddSystem(&physics);
        auto scene = std::make_unique<engine::Scene>("Recipes");
        int failures = 0;
        for (const Vexa::ModeTemplates& family : Vexa::SideModeTemplates()) {
            for (int id = family.first; id <= family.last; ++id) {
                const auto first = Vexa::ModeCourseRecipe(family.prefix, id, family.version);
                if (!first || fs::exists(courses / (first->name + ".json"))) {
                    continue;
                }
                std::string problems;
                const auto sound = Vexa::ReseedUntilSound(*first, problems);
                if (!sound) {
                    std::cerr << first->name << ": no sound course from seed " << first->seed << " on:\n" << problems;
                    ++failures;
                } else if (!WriteText(courses / (sound->name + ".json"), Vexa::WriteCourseRecipe(*sound))) {
                    std::cerr << "cannot write the recipe of " << sound->name << "\n";
                    ++failures;
                }
            }
        }
        scene.reset();
        application.RemoveSystem(&physics);
        return failures == 0 ? 0 : 1;
    }
    if (careerRecipes) {
        for (const auto& [id, bonus] : CareerTemplates()) {
            const Vexa::CourseRecipe career = Vexa::CareerCourseRecipe(id, bonus);
            if (fs::exists(levels / (career.name + ".json")) || fs::exists(courses / (career.name + ".json"))) {
                continue;
            }
            if (!WriteText(courses / (career.name + ".json"), Vexa::WriteCourseRecipe(career))) {
                std::cerr << "cannot write the recipe of " << career.name << "\n";
                return 1;
            }
        }
        return 0;
    }
    if (!picture.empty()) {
        return Vexa::RenderLevelScreenshot(picture, output) ? 0 : 1;
    }
    if (!contactSheet.empty()) {
        std::vector<std::string> names;
        for (const auto& [id, bonus] : CareerTemplates()) {
            names.push_back(Vexa::ResourceHandler::GetLevelResourceName(id, 1, bonus ? "bonus" : ""));
        }
        return Vexa::RenderContactSheet(names, contactSheet) ? 0 : 1;
    }

    engine::ManualClock clock;
    engine::Application application(clock);
    // Camera paths mark their points over ground by ray casts: the bake needs the level's colliders in a world.
    engine::PhysicsWorld physics;
    application.AddSystem(&physics);
    auto scene = std::make_unique<engine::Scene>("Bake");
    const auto done = [&](bool ok) {
        scene.reset();
        application.RemoveSystem(&physics);
        return ok ? 0 : 1;
    };

    if (!recipe.empty() || !expand.empty()) {
        const fs::path file = !recipe.empty() ? fs::path(recipe) : courses / (expand + ".json");
        std::string name;
        const std::optional<std::string> source = CourseSource(file, name);
        if (!source) {
            return done(false);
        }
        if (!expand.empty()) {
            if (fs::exists(levels / (name + ".json"))) {
                std::cerr << name << " already has a source under content/levels/\n";
                return done(false);
            }
            return done(WriteText(levels / (name + ".json"), *source));
        }
        if (output.empty()) {
            std::cerr << "--recipe needs --output\n";
            return done(false);
        }
        return done(BakeInto(*source, name, output));
    }

    if (design) {
        for (const Vexa::LevelDesign& entry : Vexa::CareerDesigns()) {
            if (!WriteText(levels / (entry.name + ".json"), Vexa::WriteDesignSource(entry))) {
                std::cerr << "cannot write the source of " << entry.name << "\n";
                return done(false);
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
        if (!BakeInto(ReadText(file), name, prefabs / name / (name + ".json"))) {
            ++failures;
            continue;
        }
        std::cout << name << ": baked\n";
    }
    done(true);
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
