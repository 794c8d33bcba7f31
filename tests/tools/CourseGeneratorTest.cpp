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
#include "level/Collectables.h"
#include "level/Level.h"
#include "level/PointsPath.h"
#include "level/PushObjects.h"
#include "level/ResourceHandler.h"
#include "level/Skins.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

#include "tests/support/PhysicsFixture.h"

#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace {

namespace fs = std::filesystem;

// The file's text; empty when it cannot be read.
std::string ReadText(const fs::path& file) {
    // The parent folder becomes the root and the bare file name the entry. A missing file and an
    // empty one look the same to callers, which is why they assert that the text is not empty.
    return engine::Files(file.parent_path().string()).ReadText(file.filename().string()).value_or("");
}

// Names of the folder's .json files without the extension, so 045_v01.json gives 045_v01 and
// courses.cmake is passed over.
std::vector<std::string> Stems(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified; sorting keeps the order of tests and of the levels loaded in
    // one process the same on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

const fs::path SOURCE_ROOT = VEXA_SOURCE_DIR;

// Where the first difference lies, with the text around it in the shipped one.
std::string Difference(const std::string& shipped, const std::string& baked) {
    // The four-iterator form stops at the end of the shorter text. When one text is merely a
    // prefix of the other, the offset reported is the shorter length.
    const auto mismatch = std::mismatch(shipped.begin(), shipped.end(), baked.begin(), baked.end());
    const size_t at = static_cast<size_t>(mismatch.first - shipped.begin());
    // Shows up to 400 characters starting 200 before the difference: offset 1000 prints from 800,
    // while offset 50 prints from the start, since the subtraction would wrap below zero.
    return "first difference at offset " + std::to_string(at) + " of " + std::to_string(shipped.size()) + ":\n" +
           shipped.substr(at > 200 ? at - 200 : 0, 400);
}

// Common base of the two template suites. The parameter is a template's name without extension,
// and each test gets its own physics world.
class ShippedTemplate : public ::testing::TestWithParam<std::string> {
protected:
    // Camera paths mark their points over ground by ray casts: a bake needs a physics world.
    vexatest::PhysicsFixture world;
};

// The two subclasses add nothing but a suite name, so that each can be given its own list of
// names.
class HandMadeTemplate : public ShippedTemplate {};
class GeneratedTemplate : public ShippedTemplate {};

// Bakes the source under content/levels and compares the text with the template under assets, byte
// for byte. A source that was edited without baking its template again fails here.
TEST_P(HandMadeTemplate, TheSourceBakesIntoTheCommittedTemplate) {
    const std::string& name = GetParam();
    const std::string shipped = ReadText(SOURCE_ROOT / "assets" / "LevelPrefabs" / name / (name + ".json"));
    ASSERT_FALSE(shipped.empty()) << name << " has a source but no committed template";
    const Vexa::LevelBaker::Result baked =
        Vexa::LevelBaker::BakeSource(ReadText(SOURCE_ROOT / "content" / "levels" / (name + ".json")), name);
    ASSERT_TRUE(baked.templateText) << baked.errors;
    // A template alone is not enough: the bake must also have reported nothing.
    EXPECT_EQ(baked.errors, "");
    // Compared inside EXPECT_TRUE so that a failure prints the short excerpt from Difference
    // instead of both whole templates.
    EXPECT_TRUE(*baked.templateText == shipped) << Difference(shipped, *baked.templateText);
}

// Follows the recipe through the whole chain: read, generate the course, write its source, bake
// it, and compare with what the build left in the built assets folder. The course is then
// generated a second time to show that the result depends on the recipe alone.
TEST_P(GeneratedTemplate, TheRecipeBakesIntoTheBuiltTemplate) {
    const std::string& name = GetParam();
    // A name may come from one origin only, or two different bakes would claim the same template.
    ASSERT_FALSE(fs::exists(SOURCE_ROOT / "content" / "levels" / (name + ".json")))
        << name << " has both a hand-made source and a recipe";
    const std::string shipped =
        ReadText(fs::path(engine::Paths::BuiltAssetsPath()) / "LevelPrefabs" / name / (name + ".json"));
    ASSERT_FALSE(shipped.empty()) << name << " was not baked by the build";
    std::string errors;
    const auto recipe =
        Vexa::ReadCourseRecipe(ReadText(SOURCE_ROOT / "content" / "courses" / (name + ".json")), errors);
    ASSERT_TRUE(recipe) << errors;
    // The name is stored in the recipe as well as in the file name, and the two must agree.
    EXPECT_EQ(recipe->name, name);
    const std::string source = Vexa::WriteDesignSource(Vexa::GenerateCourse(*recipe));
    const Vexa::LevelBaker::Result baked = Vexa::LevelBaker::BakeSource(source, name);
    ASSERT_TRUE(baked.templateText) << baked.errors;
    EXPECT_EQ(baked.errors, "");
    EXPECT_TRUE(*baked.templateText == shipped) << Difference(shipped, *baked.templateText);
    // The same recipe lays out the same source again, byte for byte.
    EXPECT_EQ(Vexa::WriteDesignSource(Vexa::GenerateCourse(*recipe)), source);
}

// The folder is listed when the test program starts, so a new source file gets its test without a
// change here. The parameter itself becomes the test's name, which therefore may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Levels, HandMadeTemplate, ::testing::ValuesIn(Stems(SOURCE_ROOT / "content" / "levels")),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Courses, GeneratedTemplate, ::testing::ValuesIn(Stems(SOURCE_ROOT / "content" / "courses")),
                         [](const auto& info) { return info.param; });

// Walks the career levels in order, translates each through the level manager's own mapping and
// asks whether the template it would load is there.
TEST(CareerTemplates, EveryCareerLevelLoadsATemplateThatExists) {
    int bonusTemplates = 0;
    for (int level = 1; level <= Vexa::EconomySettings::actualLevelsCount; ++level) {
        int id = 0;
        std::string prefix;
        Vexa::LevelManager::TemplateFor(Vexa::EconomySettings::GetActualLevelID(level), id, prefix);
        EXPECT_TRUE(Vexa::ResourceHandler::LevelExists(id, 1, prefix))
            << "career level " << level << " loads " << Vexa::ResourceHandler::GetLevelResourceName(id, 1, prefix)
            << ", which does not exist";
        // Levels with an empty prefix leave the value alone; the others raise it to the highest id
        // seen. Ids 1, 3, 2 give 3, which must equal the declared number of bonus templates.
        bonusTemplates = prefix.empty() ? bonusTemplates : std::max(bonusTemplates, id);
    }
    EXPECT_EQ(bonusTemplates, Vexa::CAREER_BONUS_TEMPLATES);
}

// Declared with TEST_F on a parameterised fixture, so it runs once and has no parameter: GetParam
// must not be called here.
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
    // A kind added to the enumeration without a row in the table fails here rather than going
    // unchecked.
    ASSERT_EQ(std::size(items), Vexa::OBSTACLE_KINDS);
    std::string career;
    for (const std::string& name : Stems(SOURCE_ROOT / "content" / "courses")) {
        std::string errors;
        const auto recipe =
            Vexa::ReadCourseRecipe(ReadText(SOURCE_ROOT / "content" / "courses" / (name + ".json")), errors);
        ASSERT_TRUE(recipe) << name << ": " << errors;
        // All generated sources are joined into one text, since a kind needs to appear only
        // somewhere in the career, not in each level.
        career += Vexa::WriteDesignSource(Vexa::GenerateCourse(*recipe));
    }
    for (const auto& [kind, type] : items) {
        // The opening quote with the namespace and the closing quote make the match exact: a
        // LevelSkinableHammer does not count as a LevelHammer.
        EXPECT_NE(career.find(std::string("\"Vexa.") + type + "\""), std::string::npos)
            << "no generated level places a " << type;
    }
}

namespace {

// Checks that every prop of one kind in an initialised level shows the level's choice for the kind, the one the
// recipe gives it, and notes the choice.
template <class Prop, class Skin>
void ExpectOneLookPerKind(const std::vector<Prop*>& props, Skin choice, const Vexa::CourseRecipe& recipe,
                          Vexa::Obstacle kind, std::map<std::string, std::set<int>>& looks) {
    // A level without props of this kind says nothing about its look, so its choice is neither
    // checked nor noted.
    if (props.empty()) {
        return;
    }
    const std::string prefix = Prop::skinNamePrefix;
    EXPECT_NE(choice, Skin::PlaceHolder) << recipe.name << ": its " << prefix << " props keep the neutral look";
    // The level's choice must be the very one computed from the recipe, not just any skin of the
    // kind.
    EXPECT_EQ(static_cast<int>(choice), Vexa::CourseSkin(recipe, kind)) << recipe.name << " " << prefix;
    // A set keeps distinct looks only: three levels choosing 2, 2 and 5 leave two entries, which
    // is what the caller counts.
    looks[prefix].insert(static_cast<int>(choice));
    for (Prop* prop : props) {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next kind.
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->skin, choice) << recipe.name << " " << prop->GetGameObject()->GetName();
        const engine::GameObject* skin = prop->skinable(*prop)->loadedSkin;
        ASSERT_NE(skin, nullptr) << recipe.name << " " << prop->GetGameObject()->GetName() << " shows no skin";
        // The prop's stored choice could be right while another model is shown, so the loaded
        // object is checked by name too: the kind's prefix followed by the skin's name.
        EXPECT_EQ(skin->GetName(), prefix + Vexa::SkinName(choice))
            << recipe.name << " " << prop->GetGameObject()->GetName();
    }
}

} // namespace

// Loads the career courses one after another into the same world, lets each initialise, and checks
// its props kind by kind. The looks gathered on the way are judged at the end, over all levels
// together.
TEST_F(GeneratedTemplate, EveryPropOfAKindInACareerLevelShowsTheLevelsSkinForItAndTheLooksChange) {
    std::map<std::string, std::set<int>> looks;
    std::map<std::string, int> levelsWith;
    for (const std::string& name : Stems(SOURCE_ROOT / "content" / "courses")) {
        // Main career names carry no prefix and bonus ones carry "bonus"; both are kept.
        const std::optional<std::string> prefix = Vexa::ResourceHandler::ExtractLevelPrefix(name);
        if (prefix && *prefix != "bonus") {
            continue; // side-mode templates: their modes choose their looks
        }
        std::string errors;
        const auto recipe =
            Vexa::ReadCourseRecipe(ReadText(SOURCE_ROOT / "content" / "courses" / (name + ".json")), errors);
        ASSERT_TRUE(recipe) << name << ": " << errors;
        Vexa::Level* level =
            Vexa::ResourceHandler::LoadLevel(Vexa::ResourceHandler::ExtractLevelID(name), 1, prefix.value_or(""));
        ASSERT_NE(level, nullptr) << name;
        level->Init(engine::Vector3::Zero(), engine::Quaternion::Identity(), false);
        // Initialisation takes frames to finish. The limit of ten turns a level that never gets
        // there into a failure instead of an endless loop.
        for (int frame = 0; frame < 10 && !level->initialized; ++frame) {
            world.Step();
        }
        ASSERT_TRUE(level->initialized) << name;
        using Vexa::Obstacle;
        ExpectOneLookPerKind(level->skinableBoxes, level->skinBoxes, *recipe, Obstacle::SkinableBox, looks);
        ExpectOneLookPerKind(level->skinableCrates, level->skinCrates, *recipe, Obstacle::SkinableCrate, looks);
        ExpectOneLookPerKind(level->skinableWalls, level->skinWalls, *recipe, Obstacle::SkinableWall, looks);
        ExpectOneLookPerKind(level->skinableSpikes, level->skinSpikes, *recipe, Obstacle::SkinableSpike, looks);
        ExpectOneLookPerKind(level->skinableSliders, level->skinSliders, *recipe, Obstacle::SkinableSlider, looks);
        ExpectOneLookPerKind(level->skinableHammers, level->skinHammers, *recipe, Obstacle::SkinableHammer, looks);
        ExpectOneLookPerKind(level->skinablePropellers, level->skinPropellers, *recipe, Obstacle::SkinablePropeller,
                             looks);
        ExpectOneLookPerKind(level->skinableBarriers, level->skinBarriers, *recipe, Obstacle::SkinableBarrier, looks);
        // These names index the looks map as well, so they must equal the skinNamePrefix of each
        // prop type. A name that differed would find an empty set and fail the count below.
        for (const auto& [kind, count] : std::map<std::string, size_t>{{"Box", level->skinableBoxes.size()},
                                                                       {"Crate", level->skinableCrates.size()},
                                                                       {"Wall", level->skinableWalls.size()},
                                                                       {"Spike", level->skinableSpikes.size()},
                                                                       {"Slider", level->skinableSliders.size()},
                                                                       {"Hammer", level->skinableHammers.size()},
                                                                       {"Propeller", level->skinablePropellers.size()},
                                                                       {"Barrier", level->skinableBarriers.size()}}) {
            // Counts levels, not props: five boxes in one level add one.
            levelsWith[kind] += count > 0 ? 1 : 0;
        }
        // The level is destroyed and a frame run before the next one loads, so that levels do not
        // pile up at the same origin.
        level->Destroy();
        world.Step();
    }
    // A kind met on several levels does not look the same on all of them.
    for (const auto& [kind, count] : levelsWith) {
        // With only one or two levels a repeated look is accepted; from three on, at least two
        // different looks are required.
        if (count >= 3) {
            EXPECT_GE(looks[kind].size(), 2u) << "every level with " << kind << " props shows the same skin";
        }
    }
    // Guards against a hollow pass: without any props, none of the checks above would have run.
    EXPECT_FALSE(looks.empty()) << "no career level holds a skinable prop";
}

// Compares the list that the build reads with the recipes in the folder, so that a recipe added
// without its entry is noticed.
TEST(CareerTemplates, TheBuildListsEveryRecipe) {
    const std::string list = ReadText(SOURCE_ROOT / "content" / "courses" / "courses.cmake");
    for (const std::string& name : Stems(SOURCE_ROOT / "content" / "courses")) {
        // Each entry must stand alone on its line after four spaces. The spaces and the line break
        // keep a name from matching inside a longer one.
        EXPECT_NE(list.find("    " + name + "\n"), std::string::npos) << name << " is missing from courses.cmake";
    }
}

// Writes a recipe, reads it and writes it again; equal texts mean that reading lost nothing the
// writer stores. The samples cover several prefixes and a version other than 1.
TEST(CourseRecipe, AStoredSideModeRecipeReadsBackAsWritten) {
    for (const auto& [prefix, id, version] :
         {std::tuple{"race", 3, 1}, {"Bananas", 2, 1}, {"sbl", 9, 1}, {"races0", 1, 1}, {"races", 4, 3}}) {
        const Vexa::CourseRecipe recipe = *Vexa::ModeCourseRecipe(prefix, id, version);
        std::string errors;
        const auto read = Vexa::ReadCourseRecipe(Vexa::WriteCourseRecipe(recipe), errors);
        ASSERT_TRUE(read) << errors;
        EXPECT_EQ(Vexa::WriteCourseRecipe(*read), Vexa::WriteCourseRecipe(recipe));
    }
}

TEST(CourseRecipe, AStoredRecipeReadsBackAsWritten) {
    Vexa::CourseRecipe recipe = Vexa::CareerCourseRecipe(45, false);
    // Set by hand so that the round trip carries a flag this test has chosen itself.
    recipe.bananas = true;
    std::string errors;
    const auto read = Vexa::ReadCourseRecipe(Vexa::WriteCourseRecipe(recipe), errors);
    ASSERT_TRUE(read) << errors;
    EXPECT_EQ(Vexa::WriteCourseRecipe(*read), Vexa::WriteCourseRecipe(recipe));
    // Checked directly because the text comparison cannot see a flag the writer leaves out: both
    // texts would lack it and still match.
    EXPECT_TRUE(read->bananas);
    EXPECT_EQ(read->name, "045_v01");
}

TEST(CourseRecipe, WhatIsNotARecipeIsRefusedWithAReason) {
    // Each row pairs a text with words its refusal must contain. Most rows keep a valid name and
    // spoil one field, so the reason has to point at that field; the third row is an object cut
    // off before its closing brace.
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
        {R"({"name": "race_001_v01", "width": 20})", "\"width\""},
        {R"({"name": "race_001_v01", "endWidth": 1})", "\"endWidth\""},
        {R"({"name": "dif01_001_v01", "segment": true, "roulette": true})", "\"roulette\""},
        {R"({"name": "Bananas_001_v01", "bananaField": "yes"})", "\"bananaField\""},
    };
    for (const auto& [text, reason] : cases) {
        // Fresh for each case, so that an earlier reason cannot satisfy a later one.
        std::string errors;
        EXPECT_FALSE(Vexa::ReadCourseRecipe(text, errors)) << text;
        EXPECT_NE(errors.find(reason), std::string::npos) << text << " gave: " << errors;
    }
}

TEST(CourseRecipe, DifficultyRisesOverTheCareerAndEveryKindArrives) {
    // Starts below any difficulty from 0 up, so the first level passes and each later one must be
    // strictly harder than the one before.
    float previous = -1.0f;
    for (int level : {13, 23, 33, 43, 53, 63, 73, 83}) {
        const Vexa::CourseRecipe recipe = Vexa::CareerCourseRecipe(level, false);
        EXPECT_GT(recipe.difficulty, previous) << "level " << level;
        previous = recipe.difficulty;
    }
    EXPECT_LT(Vexa::CareerCourseRecipe(7, true).length, Vexa::CareerCourseRecipe(13, false).length)
        << "a bonus course is shorter than the level after the hand-made ones";
    // More kinds are available at full difficulty than at none, and full difficulty offers them
    // all.
    EXPECT_LT(Vexa::ObstacleKindsAt(0.0f).size(), Vexa::ObstacleKindsAt(1.0f).size());
    EXPECT_EQ(Vexa::ObstacleKindsAt(1.0f).size(), Vexa::OBSTACLE_KINDS);
}

} // namespace

namespace side {

// The side modes' template families as the modes load them: prefix, version and how many.
struct Family {
    // Name prefix shared by the family's templates.
    const char* prefix;
    // Part of a family's identity: "races" is listed twice, with version 2 and version 3, each
    // with its own count.
    int version;
    // Ids run from 1 to this number without gaps.
    int count;
};
constexpr Family FAMILIES[] = {
    {"race", 1, 8},   {"Bananas", 1, 4}, {"sbl", 1, 9},    {"newbonus", 1, 31}, {"dif01", 1, 14}, {"dif02", 1, 21},
    {"dif03", 1, 18}, {"dif04", 1, 17},  {"dif05", 1, 19}, {"races0", 1, 1},    {"races", 2, 35}, {"races", 3, 15},
};

// For each id of each family, checks the recipe file, the built template and the recipe computed
// in code, which must agree on the name.
TEST(SideModeTemplates, EveryTemplateTheModesLoadHasARecipeAndIsBuilt) {
    int templates = 0;
    for (const Family& family : FAMILIES) {
        for (int id = 1; id <= family.count; ++id) {
            const std::string name = Vexa::ResourceHandler::GetLevelResourceName(id, family.version, family.prefix);
            EXPECT_TRUE(fs::exists(SOURCE_ROOT / "content" / "courses" / (name + ".json"))) << name << " has no recipe";
            EXPECT_TRUE(Vexa::ResourceHandler::LevelExists(id, family.version, family.prefix))
                << name << " is not built";
            const auto recipe = Vexa::ModeCourseRecipe(family.prefix, id, family.version);
            ASSERT_TRUE(recipe) << name;
            EXPECT_EQ(recipe->name, name);
            ++templates;
        }
        // The id just past the end must be refused: "race" has 8 templates, so asking for 9 gives
        // no recipe.
        EXPECT_FALSE(Vexa::ModeCourseRecipe(family.prefix, family.count + 1, family.version))
            << family.prefix << " has no template " << family.count + 1;
    }
    // The sum of the counts in the table. A family that grows or shrinks must be changed here too.
    EXPECT_EQ(templates, 192);
}

// A built side-mode template, instantiated as the modes load it.
class BuiltModeTemplate : public ::testing::TestWithParam<std::string> {
protected:
    // Splits the parameter into prefix, id and version and loads the level from them. A failed
    // ASSERT here makes the test body be skipped, so the tests may use level without checking it.
    void SetUp() override {
        const std::string& name = GetParam();
        const auto prefix = Vexa::ResourceHandler::ExtractLevelPrefix(name);
        ASSERT_TRUE(prefix);
        id = Vexa::ResourceHandler::ExtractLevelID(name);
        version = Vexa::ResourceHandler::ExtractLevelVersion(name);
        level = Vexa::ResourceHandler::LoadLevel(id, version, *prefix);
        ASSERT_NE(level, nullptr) << name;
        EXPECT_EQ(level->prefix, *prefix) << "the records of " << name << " are filed under its prefix";
        EXPECT_EQ(level->id, id);
        EXPECT_EQ(level->version, version);
        world.Step(1);
    }
    void TearDown() override {
        // Runs even when SetUp failed, in which case level may still be null. The physics world, a
        // member, outlives this call.
        if (level) {
            engine::Object::DestroyImmediate(level->GetGameObject());
        }
    }
    vexatest::PhysicsFixture world;
    Vexa::Level* level = nullptr;
    int id = 0;
    int version = 0;
};

class JoinableSegment : public BuiltModeTemplate {};

TEST_P(JoinableSegment, EndsLevelAndStraightSoThatTheNextOneContinuesIt) {
    // Chained courses put each segment's start on the last one's finish: the finish must lie at the start's
    // height, facing the start's way.
    const Vexa::OrientedPoint relative = level->pointStart.InverseTransformOrientedPoint(level->pointFinish);
    // Measured in the start's own frame, so the check holds wherever the level stands; 5 cm of
    // step is tolerated.
    EXPECT_NEAR(relative.position.y, 0.0f, 0.05f) << GetParam() << " ends off its start's height";
    const engine::Vector3 ahead = relative.rotation * engine::Vector3::Forward();
    // For a vector of length one, 0.02 sideways is a turn of a little over one degree.
    EXPECT_NEAR(ahead.x, 0.0f, 0.02f) << GetParam() << " ends turned from its start's heading";
    EXPECT_NEAR(ahead.y, 0.0f, 0.02f) << GetParam() << " ends sloping";
    // The camera path runs over ground nearly all the way: the agents follow it.
    ASSERT_FALSE(level->cameraPaths.empty());
    // One flag per point of the first camera path. Of 100 points, 95 on ground pass and 85 do not.
    const auto& flags = level->cameraPaths[0]->isOnGround;
    ASSERT_FALSE(flags.empty());
    const auto onGround = std::count(flags.begin(), flags.end(), uint8_t{1});
    EXPECT_GT(static_cast<float>(onGround), 0.9f * static_cast<float>(flags.size()));
}

INSTANTIATE_TEST_SUITE_P(Segments, JoinableSegment,
                         ::testing::Values("races0_001_v01", "races_001_v02", "races_035_v02", "races_015_v03",
                                           "dif01_001_v01", "dif03_009_v01", "dif05_019_v01", "newbonus_001_v01",
                                           "newbonus_025_v01", "newbonus_031_v01"),
                         [](const auto& info) { return info.param; });

class RacesStart : public BuiltModeTemplate {};

// Lays nine places in a row across the start and looks for ground below each.
TEST_P(RacesStart, NineStartSlotsStandOnTheTrack) {
    const Vexa::OrientedPoint start = level->GetStartSpawnPoint(engine::Space::World);
    for (int slot = 0; slot < 9; ++slot) {
        // Slots are 1.2 m apart and centred on the start: slot 0 lies at -4.8, slot 4 at 0 and
        // slot 8 at 4.8.
        const Vexa::OrientedPoint pose = start.TransformOrientedPoint(Vexa::OrientedPoint(
            engine::Vector3(1.2f * static_cast<float>(slot) - 4.8f, 0.0f, 0.0f), engine::Quaternion::Identity()));
        engine::RaycastHit hit;
        // The ray begins 1 m above the slot and is 3 m long, so ground is found down to 2 m below
        // it.
        EXPECT_TRUE(engine::Physics::Raycast(pose.position + engine::Vector3::Up(), engine::Vector3::Down(), hit, 3.0f))
            << "start slot " << slot << " has no ground under it";
    }
}

INSTANTIATE_TEST_SUITE_P(Start, RacesStart, ::testing::Values("races0_001_v01"),
                         [](const auto& info) { return info.param; });

class SuperBonusLevel : public BuiltModeTemplate {};

TEST_P(SuperBonusLevel, EndsAtItsRoulette) {
    const auto wheels = level->GetGameObject()->GetComponentsInChildren<Vexa::Roullete>(true);
    // Fatal on purpose, since wheels[0] is read below.
    ASSERT_EQ(wheels.size(), 1u) << GetParam() << " must end at one roulette: the mode finishes only there";
    const engine::Vector3 finish = level->pointFinish.position;
    // The wheel's world position is brought into the level root's frame, the one the finish point
    // is compared in.
    const engine::Vector3 wheel = level->RootPose().InverseTransformPoint(wheels[0]->GetTransform()->GetPosition());
    // The finish point, where the ball is steered at the end, lies on the wheel (8 m across).
    EXPECT_LE(std::hypot(finish.x - wheel.x, finish.z - wheel.z), 4.05f) << "the finish point is off the wheel";
}

INSTANTIATE_TEST_SUITE_P(Sbl, SuperBonusLevel,
                         ::testing::Values("sbl_001_v01", "sbl_002_v01", "sbl_003_v01", "sbl_004_v01", "sbl_005_v01",
                                           "sbl_006_v01", "sbl_007_v01", "sbl_008_v01", "sbl_009_v01"),
                         [](const auto& info) { return info.param; });

class BananaLevel : public BuiltModeTemplate {};

TEST_P(BananaLevel, HoldsBananasInGroupOneOnly) {
    // The hunt fills only group 1 with bananas and removes every other container.
    int bananas = 0;
    for (const Vexa::CollectableContainer* container : level->collectableContainers) {
        EXPECT_EQ(container->collectableGroup, Vexa::CollectableGroups::Group1);
        // Only containers of group 1 are counted, so one in a wrong group fails its own check and
        // does not help to reach the minimum.
        bananas += container->collectableGroup == Vexa::CollectableGroups::Group1 ? 1 : 0;
    }
    EXPECT_GE(bananas, 60) << "a 30 s hunt for nine balls needs a field of bananas";
}

INSTANTIATE_TEST_SUITE_P(Bananas, BananaLevel,
                         ::testing::Values("Bananas_001_v01", "Bananas_002_v01", "Bananas_003_v01", "Bananas_004_v01"),
                         [](const auto& info) { return info.param; });

// Drives the reseeding with judges written here, where an empty string means sound and any other
// text is the reason for refusal.
TEST(CourseRecipe, AnUnsoundCourseIsLaidAgainFromTheNextSeed) {
    vexatest::PhysicsFixture world;
    const Vexa::CourseRecipe first = *Vexa::ModeCourseRecipe("dif01", 1, 1);
    std::vector<unsigned> tried;
    std::string problems;
    // A test that fails the first two seeds: the third is taken.
    const auto sound = Vexa::ReseedUntilSound(first, problems, [&](const Vexa::CourseRecipe& recipe) {
        // Recorded before the verdict, so the size is 1 and 2 on the refused tries and 3 on the
        // accepted one.
        tried.push_back(recipe.seed);
        return tried.size() < 3 ? std::string("the pilot fell off") : std::string();
    });
    ASSERT_TRUE(sound) << problems;
    // Seeds go up by one per try, so two refusals end at the first seed plus 2.
    EXPECT_EQ(sound->seed, first.seed + 2);
    EXPECT_EQ(tried, (std::vector<unsigned>{first.seed, first.seed + 1, first.seed + 2}));
    // One that no seed passes gives none, with the last reason.
    EXPECT_FALSE(Vexa::ReseedUntilSound(first, problems, [](const auto&) { return std::string("never"); }));
    EXPECT_EQ(problems, "never");
}

} // namespace side
