// The career's level templates: every one the level manager loads for career levels 1 to 84 exists; each
// hand-made source and each course recipe bakes, in this one process after all the others, into exactly the
// template that ships (committed under assets/, or baked by the build in its own process from the recipe), so
// neither a stale template nor state leaking from one level into the next goes unseen. Recipes that are not
// recipes are refused with a reason.

#include "tools/bake/CourseGenerator.h"
#include "tools/bake/LevelDesigns.h"

#include "core/EconomySettings.h"
#include "geometry/LevelBaker.h"
#include "level/LevelManager.h"
#include "level/ResourceHandler.h"

#include "tests/support/PhysicsFixture.h"

#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The file's text; empty when it cannot be read.
std::string ReadText(const fs::path& file) {
    return engine::Files(file.parent_path().string()).ReadText(file.filename().string()).value_or("");
}

std::vector<std::string> Stems(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

const fs::path SOURCE_ROOT = VEXA_SOURCE_DIR;

// Where the first difference lies, with the text around it in the shipped one.
std::string Difference(const std::string& shipped, const std::string& baked) {
    const auto mismatch = std::mismatch(shipped.begin(), shipped.end(), baked.begin(), baked.end());
    const size_t at = static_cast<size_t>(mismatch.first - shipped.begin());
    return "first difference at offset " + std::to_string(at) + " of " + std::to_string(shipped.size()) + ":\n" +
           shipped.substr(at > 200 ? at - 200 : 0, 400);
}

class ShippedTemplate : public ::testing::TestWithParam<std::string> {
protected:
    // Camera paths mark their points over ground by ray casts: a bake needs a physics world.
    vexatest::PhysicsFixture world;
};

class HandMadeTemplate : public ShippedTemplate {};
class GeneratedTemplate : public ShippedTemplate {};

TEST_P(HandMadeTemplate, TheSourceBakesIntoTheCommittedTemplate) {
    const std::string& name = GetParam();
    const std::string shipped = ReadText(SOURCE_ROOT / "assets" / "LevelPrefabs" / name / (name + ".json"));
    ASSERT_FALSE(shipped.empty()) << name << " has a source but no committed template";
    const Vexa::LevelBaker::Result baked =
        Vexa::LevelBaker::BakeSource(ReadText(SOURCE_ROOT / "content" / "levels" / (name + ".json")), name);
    ASSERT_TRUE(baked.templateText) << baked.errors;
    EXPECT_EQ(baked.errors, "");
    EXPECT_TRUE(*baked.templateText == shipped) << Difference(shipped, *baked.templateText);
}

TEST_P(GeneratedTemplate, TheRecipeBakesIntoTheBuiltTemplate) {
    const std::string& name = GetParam();
    ASSERT_FALSE(fs::exists(SOURCE_ROOT / "content" / "levels" / (name + ".json")))
        << name << " has both a hand-made source and a recipe";
    const std::string shipped =
        ReadText(fs::path(engine::Paths::BuiltAssetsPath()) / "LevelPrefabs" / name / (name + ".json"));
    ASSERT_FALSE(shipped.empty()) << name << " was not baked by the build";
    std::string errors;
    const auto recipe =
        Vexa::ReadCourseRecipe(ReadText(SOURCE_ROOT / "content" / "courses" / (name + ".json")), errors);
    ASSERT_TRUE(recipe) << errors;
    EXPECT_EQ(recipe->name, name);
    const std::string source = Vexa::WriteDesignSource(Vexa::GenerateCourse(*recipe));
    const Vexa::LevelBaker::Result baked = Vexa::LevelBaker::BakeSource(source, name);
    ASSERT_TRUE(baked.templateText) << baked.errors;
    EXPECT_EQ(baked.errors, "");
    EXPECT_TRUE(*baked.templateText == shipped) << Difference(shipped, *baked.templateText);
    // The same recipe lays out the same source again, byte for byte.
    EXPECT_EQ(Vexa::WriteDesignSource(Vexa::GenerateCourse(*recipe)), source);
}

INSTANTIATE_TEST_SUITE_P(Levels, HandMadeTemplate, ::testing::ValuesIn(Stems(SOURCE_ROOT / "content" / "levels")),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Courses, GeneratedTemplate, ::testing::ValuesIn(Stems(SOURCE_ROOT / "content" / "courses")),
                         [](const auto& info) { return info.param; });

TEST(CareerTemplates, EveryCareerLevelLoadsATemplateThatExists) {
    int bonusTemplates = 0;
    for (int level = 1; level <= Vexa::EconomySettings::actualLevelsCount; ++level) {
        int id = 0;
        std::string prefix;
        Vexa::LevelManager::TemplateFor(Vexa::EconomySettings::GetActualLevelID(level), id, prefix);
        EXPECT_TRUE(Vexa::ResourceHandler::LevelExists(id, 1, prefix))
            << "career level " << level << " loads " << Vexa::ResourceHandler::GetLevelResourceName(id, 1, prefix)
            << ", which does not exist";
        bonusTemplates = prefix.empty() ? bonusTemplates : std::max(bonusTemplates, id);
    }
    EXPECT_EQ(bonusTemplates, Vexa::CAREER_BONUS_TEMPLATES);
}

TEST_F(GeneratedTemplate, EveryObstacleKindAppearsOverTheCareer) {
    // The authoring item each kind places, as the sources name its type.
    const std::pair<Vexa::Obstacle, const char*> items[] = {
        {Vexa::Obstacle::SpeedBump, "LevelSpeedBump"},
        {Vexa::Obstacle::Hammer, "LevelHammer"},
        {Vexa::Obstacle::PushBox, "LevelPushBox"},
        {Vexa::Obstacle::SmallBoxes, "LevelPushSmallBoxes"},
        {Vexa::Obstacle::Conveyor, "LevelConveyor"},
        {Vexa::Obstacle::Roadblock, "LevelRoadblock"},
        {Vexa::Obstacle::MovingPlatform, "LevelMovingPlatform"},
        {Vexa::Obstacle::BalancePlatform, "LevelBalancePlatform"},
        {Vexa::Obstacle::PushBall, "LevelPushBall"},
        {Vexa::Obstacle::Trampoline, "LevelTrampoline"},
        {Vexa::Obstacle::ObjectSpawner, "LevelObjectSpawner"},
        {Vexa::Obstacle::HingePlatform, "LevelHingePlatform"},
        {Vexa::Obstacle::SkinableBox, "LevelSkinableBox"},
        {Vexa::Obstacle::SkinableCrate, "LevelSkinableCrate"},
        {Vexa::Obstacle::SkinableWall, "LevelSkinableWall"},
        {Vexa::Obstacle::SkinableBarrier, "LevelSkinableBarrier"},
        {Vexa::Obstacle::SkinableHammer, "LevelSkinableHammer"},
        {Vexa::Obstacle::SkinablePropeller, "LevelSkinablePropeller"},
        {Vexa::Obstacle::SkinableSlider, "LevelSkinableSlider"},
        {Vexa::Obstacle::SkinableSpike, "LevelSkinableSpike"},
    };
    ASSERT_EQ(std::size(items), Vexa::OBSTACLE_KINDS);
    std::string career;
    for (const std::string& name : Stems(SOURCE_ROOT / "content" / "courses")) {
        std::string errors;
        const auto recipe =
            Vexa::ReadCourseRecipe(ReadText(SOURCE_ROOT / "content" / "courses" / (name + ".json")), errors);
        ASSERT_TRUE(recipe) << name << ": " << errors;
        career += Vexa::WriteDesignSource(Vexa::GenerateCourse(*recipe));
    }
    for (const auto& [kind, type] : items) {
        EXPECT_NE(career.find(std::string("\"Vexa.") + type + "\""), std::string::npos)
            << "no generated level places a " << type;
    }
}

TEST(CareerTemplates, TheBuildListsEveryRecipe) {
    const std::string list = ReadText(SOURCE_ROOT / "content" / "courses" / "courses.cmake");
    for (const std::string& name : Stems(SOURCE_ROOT / "content" / "courses")) {
        EXPECT_NE(list.find("    " + name + "\n"), std::string::npos) << name << " is missing from courses.cmake";
    }
}

TEST(CourseRecipe, AStoredRecipeReadsBackAsWritten) {
    Vexa::CourseRecipe recipe = Vexa::CareerCourseRecipe(45, false);
    recipe.bananas = true;
    std::string errors;
    const auto read = Vexa::ReadCourseRecipe(Vexa::WriteCourseRecipe(recipe), errors);
    ASSERT_TRUE(read) << errors;
    EXPECT_EQ(Vexa::WriteCourseRecipe(*read), Vexa::WriteCourseRecipe(recipe));
    EXPECT_TRUE(read->bananas);
    EXPECT_EQ(read->name, "045_v01");
}

TEST(CourseRecipe, WhatIsNotARecipeIsRefusedWithAReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"name": "013_v01", "seed": 1, "difficulty": 0.5, "length": 90, "theme": 2)", "not a JSON object"},
        {R"({"seed": 1})", "\"name\""},
        {R"({"name": "../../etc/passwd"})", "\"name\""},
        {R"({"name": "013_v01", "difficulty": "hard"})", "\"difficulty\""},
        {R"({"name": "013_v01", "difficulty": 1.5})", "\"difficulty\""},
        {R"({"name": "013_v01", "length": 5})", "\"length\""},
        {R"({"name": "013_v01", "length": 100000})", "\"length\""},
        {R"({"name": "013_v01", "theme": 0})", "\"theme\""},
        {R"({"name": "013_v01", "keys": 9})", "\"keys\""},
        {R"({"name": "013_v01", "seed": -3})", "\"seed\""},
        {R"({"name": "013_v01", "obstacles": "Hammer"})", "\"obstacles\""},
        {R"({"name": "013_v01", "obstacles": ["Hammer", "Dragon"]})", "Dragon"},
        {R"({"name": "013_v01", "obstacles": [3]})", "\"obstacles\""},
    };
    for (const auto& [text, reason] : cases) {
        std::string errors;
        EXPECT_FALSE(Vexa::ReadCourseRecipe(text, errors)) << text;
        EXPECT_NE(errors.find(reason), std::string::npos) << text << " gave: " << errors;
    }
}

TEST(CourseRecipe, DifficultyRisesOverTheCareerAndEveryKindArrives) {
    float previous = -1.0f;
    for (int level : {13, 23, 33, 43, 53, 63, 73, 83}) {
        const Vexa::CourseRecipe recipe = Vexa::CareerCourseRecipe(level, false);
        EXPECT_GT(recipe.difficulty, previous) << "level " << level;
        previous = recipe.difficulty;
    }
    EXPECT_LT(Vexa::CareerCourseRecipe(7, true).length, Vexa::CareerCourseRecipe(13, false).length)
        << "a bonus course is shorter than the level after the hand-made ones";
    EXPECT_LT(Vexa::ObstacleKindsAt(0.0f).size(), Vexa::ObstacleKindsAt(1.0f).size());
    EXPECT_EQ(Vexa::ObstacleKindsAt(1.0f).size(), Vexa::OBSTACLE_KINDS);
}

} // namespace
