// Every career level is playable: for each of the 84, a player whose record has just unlocked it starts the game as
// main() does, presses PLAY and steers the real ball along the camera path past every spawnpoint to the finish
// gate, with the obstacles moving. The steering keeps to the path and takes no notice of the obstacles, so a
// hammer's timing may knock it off now and then; a stretch between two spawnpoints that throws it off three times
// running is a fall the player could not avoid, and fails the level. A bonus portal on the way leads into its
// detour, whose segments the ball rolls to their gate without a fall before it comes back to finish the level. The
// last case finishes level 84 from the menu and unlocks the level after it. Every template a side mode loads by
// name (race, banana, super bonus, the detour's and the portal run's segments, the races' parts) is rolled the same
// way, alone, from its start to its end: its finish gate, or the roulette that ends it.

#include "tests/e2e/MenuDriver.h"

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

/// The proof's steering: rolls the run in play past every spawnpoint its level shows to the run's end (its finish
/// gate, or the roulette where one ends it), with the obstacles moving, and fails the test on a fall the pilot
/// could not avoid.
class CourseProof : public MenuDriver {
protected:
    /// How near the run's start a spawnpoint counts as the start's own, metres.
    static constexpr float START_SPAWNPOINT_METRES = 3.0f;

    /// The segment numbers of the bonus detour in play, for failure messages.
    std::string DetourSegments() const {
        const auto* detour = dynamic_cast<const Vexa::StateGameBonusPortal*>(ActiveRun());
        std::string numbers;
        for (const int n : detour != nullptr ? detour->segmentNumbers : std::vector<int>{}) {
            numbers += (numbers.empty() ? "newbonus " : ", ") + std::to_string(n);
        }
        return numbers;
    }

    /// Steers until the run has finished; a stretch between two spawnpoints that throws the ball off three times
    /// running fails.
    void RollToTheEnd(Vexa::StateGameBase& run) {
        Vexa::Economy& economy = *Shared().economy;
        const Vexa::Level* course = run.PlayedLevel();
        ASSERT_NE(course, nullptr);
        // The numbers of the spawnpoints the level's difficulty shows (a hidden one cannot be reached), and those the
        // run reports reached. Numbers, not the objects: a bonus portal's detour reloads the level.
        // A spawnpoint where the run starts (a segment's first, for the course it joins) is behind the ball.
        std::set<int> shown;
        const engine::Vector3 start = course->GetStartSpawnPoint(engine::Space::Self).position;
        for (const Vexa::Spawnpoint* spawnpoint : course->spawnpoints) {
            if (spawnpoint && spawnpoint->GetGameObject()->ActiveInHierarchy() &&
                engine::Vector3::Distance(spawnpoint->spawnPoint.position, start) > START_SPAWNPOINT_METRES) {
                shown.insert(spawnpoint->spawnpointNumber);
            }
        }
        const size_t spawnpoints = shown.size();
        std::set<int> passed;
        // Where the ball was a second before each fall, in the level's own space (for the failure message).
        std::deque<engine::Vector3> trail;
        std::string fallsAt;
        // The spawnpoint numbers count 1, 2 ... along the course; the finish counts as 100.
        constexpr int FINISH_NUMBER = 100;
        constexpr int FALLS_PER_STRETCH = 3;
        int reached = 0;
        int fallsHere = 0;
        // A bonus portal on the way leads into its detour: which segments it played, and whether it reached their gate.
        std::string detourSegments;
        bool detourAtGate = false;
        int deaths = economy.GetDeathCount();
        bool finished = false;
        while (!finished && fallsHere < FALLS_PER_STRETCH) {
            const int before = reached;
            finished = SteerUntil(
                [&] {
                    if (const auto* detour = dynamic_cast<const Vexa::StateGameBonusPortal*>(ActiveRun())) {
                        detourSegments = DetourSegments();
                        detourAtGate = detourAtGate || detour->currentSpawnpointNumber == FINISH_NUMBER;
                    }
                    if (run.currentSpawnpointNumber < FINISH_NUMBER) {
                        reached = std::max(reached, run.currentSpawnpointNumber);
                        passed.insert(run.currentSpawnpointNumber);
                        const Vexa::Level* now = run.PlayedLevel();
                        const Vexa::Gameplay* ball = Ball();
                        if (now && ball && ball->physicalSphere && ball->physicalSphere->rigidBody) {
                            trail.push_back(
                                now->RootPose().InverseTransformPoint(ball->physicalSphere->rigidBody->GetPosition()));
                            if (trail.size() > 60) {
                                trail.pop_front();
                            }
                        }
                    }
                    return economy.GetDeathCount() > deaths || Root().screenRevive->isVisible ||
                           run.gameState == Vexa::StateGameBase::GameState::runFinished;
                },
                150.0f);
            // A fall in a bonus portal's detour asks for a revive: the detour's segments are part of the course.
            ASSERT_FALSE(Root().screenRevive->isVisible)
                << "the ball fell in the bonus detour " << DetourSegments() << " after spawnpoint " << reached;
            finished = finished && run.gameState == Vexa::StateGameBase::GameState::runFinished;
            if (!finished) {
                ASSERT_GT(economy.GetDeathCount(), deaths)
                    << "the ball never reached the end (last spawnpoint " << reached << " of " << spawnpoints << ", in "
                    << State() << (detourSegments.empty() ? "" : " after the detour ") << detourSegments
                    << (detourAtGate ? " at its gate" : "") << ")";
                deaths = economy.GetDeathCount();
                if (!trail.empty()) {
                    const engine::Vector3 at = trail.front();
                    fallsAt +=
                        " (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ")";
                }
                fallsHere = reached == before ? fallsHere + 1 : 1;
                Seconds(1.5f); // the respawn
            }
        }
        ASSERT_TRUE(finished) << "the ball fell off " << FALLS_PER_STRETCH << " times after spawnpoint " << reached
                              << " of " << spawnpoints << "; a second before each fall it was at" << fallsAt;
        EXPECT_TRUE(detourSegments.empty() || detourAtGate)
            << "the bonus detour " << detourSegments << " came back without reaching its gate";
        for (const int number : shown) {
            EXPECT_EQ(passed.count(number), 1u) << "the ball reached the finish without passing spawnpoint " << number;
        }
    }
};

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

/// A side-mode template by its name's parts: prefix, number, version ("race_003_v01").
struct ModeTemplate {
    const char* prefix;
    int number;
    int version;
};

void PrintTo(const ModeTemplate& t, std::ostream* out) {
    *out << Vexa::ResourceHandler::GetLevelResourceName(t.number, t.version, t.prefix);
}

/// One template played alone as the wheel's level plays a career one: placed in the world, its own gates at its
/// ends, a roulette or the finish gate ending the run, falls respawning at the last spawnpoint.
class TemplateRun : public Vexa::StateGameSL {
public:
    TemplateRun(Vexa::StateMachine& machine, Vexa::SharedData& shared, ModeTemplate which)
        : StateGameSL(machine, shared), which(which) {}

protected:
    int ChooseLevelID() const override { return which.number; }
    std::string LevelPrefix() const override { return which.prefix; }
    int LevelVersion() const override { return which.version; }

private:
    ModeTemplate which;
};

class ModeTemplateCourse : public CourseProof, public ::testing::WithParamInterface<ModeTemplate> {};

TEST_P(ModeTemplateCourse, TheBallRollsFromItsStartPastEverySpawnpointToItsEnd) {
    const ModeTemplate which = GetParam();
    Launch();
    ASSERT_EQ(Shared().economy->StartSession(-1, std::make_shared<Vexa::GameObjective>(Vexa::MissionTypes::NoMission)),
              Vexa::StartSessionStatus::SUCCESS);
    auto run = std::make_shared<TemplateRun>(*Entry().GetStateMachine(), Shared(), which);
    Entry().GetStateMachine()->ChangeStateToInstance(Vexa::StateId::GameSL, run);
    ASSERT_NE(run->PlayedLevel(), nullptr)
        << "no template " << Vexa::ResourceHandler::GetLevelResourceName(which.number, which.version, which.prefix);
    ASSERT_TRUE(SteerUntil([&] { return run->gameState == Vexa::StateGameBase::GameState::runInProgress; }, 5.0f))
        << "the run never started";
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
