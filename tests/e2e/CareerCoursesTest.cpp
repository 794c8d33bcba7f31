// Every career level is playable: for each of the 84, a player whose record has just unlocked it starts the game as
// main() does, presses PLAY and steers the real ball along the camera path past every spawnpoint to the finish
// gate, with the obstacles moving. The steering keeps to the path and takes no notice of the obstacles, so a
// hammer's timing may knock it off now and then; a stretch between two spawnpoints that throws it off three times
// running is a fall the player could not avoid, and fails the level. A bonus portal on the way leads into its
// detour, whose segments the ball rolls to their gate without a fall before it comes back to finish the level. The
// last case finishes level 84 from the menu and unlocks the level after it. Every template a side mode loads by
// name (race, banana, super bonus, the detour's and the portal run's segments, the races' parts) is rolled the same
// way, alone, from its start to its end: its finish gate, or the roulette that ends it.

#include "tests/e2e/CourseProof.h"

#include "ball/Gameplay.h"
#include "ball/PhysicalSphere.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/SharedData.h"
#include "flow/StateGame.h"
#include "level/Level.h"
#include "level/Spawnpoints.h"
#include "ui/UI.h"
#include "ui/screens/career/ScreenRevive.h"
#include "ui/screens/menu/ScreenPickGame.h"
#include "core/MissionTypes.h"
#include "level/ResourceHandler.h"
#include "modes/SideModeStates.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace e2e {
namespace {

class CareerCourse : public CourseProof, public ::testing::WithParamInterface<int> {};

TEST_P(CareerCourse, TheBallRollsPastEverySpawnpointToTheFinishWithoutAFall) {
    const int level = GetParam();
    SeedRecord([&](Vexa::UserInventory& record) {
        record.SetLastUnlockedLevel(level);
        record.lives = Vexa::StateGame::MAX_LIVES;
    });
    Launch();
    Vexa::Economy& economy = *Shared().economy;
    ASSERT_EQ(economy.GetLastUnlockedLevel(), level);
    Play();
    ASSERT_NO_FATAL_FAILURE(RollToTheEnd(*Game()));
    if (!ContinueFromTheFinish() && Root().screenPickGame->isVisible) {
        // A side game offered: NO THANKS, and back in the menu with its cards' animation over.
        EXPECT_TRUE(ClickWhenReachable(Root().screenPickGame->buttonContinue, 8.0f));
        EXPECT_TRUE(Until([&] { return InState("StateMenu") && !Root().screenPickGame->isVisible; }, 5.0f));
        Seconds(1.0f);
    }
    EXPECT_EQ(economy.GetLastUnlockedLevel(), level + 1) << "finishing did not unlock the next level";
}

std::vector<int> CareerLevels() {
    std::vector<int> levels;
    for (int id = 1; id <= Vexa::EconomySettings::actualLevelsCount; ++id) {
        levels.push_back(id);
    }
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Career, CareerCourse, ::testing::ValuesIn(CareerLevels()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

class ModeTemplateCourse : public CourseProof, public ::testing::WithParamInterface<ModeTemplate> {};

TEST_P(ModeTemplateCourse, TheBallRollsFromItsStartPastEverySpawnpointToItsEnd) {
    const std::shared_ptr<TemplateRun> run = StartTemplateRun(GetParam());
    ASSERT_NE(run, nullptr);
    RollToTheEnd(*run);
}

std::vector<ModeTemplate> ModeTemplates() {
    // Every template a side mode loads by name, with how many of each there are.
    const struct {
        const char* prefix;
        int count;
        int version;
    } families[] = {
        {"race", 8, 1},   {"Bananas", 4, 1}, {"sbl", 9, 1},    {"newbonus", 31, 1}, {"dif01", 14, 1}, {"dif02", 21, 1},
        {"dif03", 18, 1}, {"dif04", 17, 1},  {"dif05", 19, 1}, {"races0", 1, 1},    {"races", 35, 2}, {"races", 15, 3},
    };
    std::vector<ModeTemplate> templates;
    for (const auto& family : families) {
        for (int n = 1; n <= family.count; ++n) {
            templates.push_back({family.prefix, n, family.version});
        }
    }
    return templates;
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeTemplateCourse, ::testing::ValuesIn(ModeTemplates()), [](const auto& info) {
    return Vexa::ResourceHandler::GetLevelResourceName(info.param.number, info.param.version, info.param.prefix);
});

} // namespace
} // namespace e2e
