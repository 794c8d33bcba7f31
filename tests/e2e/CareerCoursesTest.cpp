// Every career level is playable: for each of the 84, a player whose record has just unlocked it starts the game as
// main() does, presses PLAY and steers the real ball along the camera path past every spawnpoint to the finish
// gate, with the obstacles moving. The steering keeps to the path and takes no notice of the obstacles, so a
// hammer's timing may knock it off now and then; a stretch between two spawnpoints that throws it off three times
// running is a fall the player could not avoid, and fails the level. A bonus portal on the way leads into its
// detour, whose segments the ball rolls to their gate without a fall before it comes back to finish the level. The
// last case finishes level 84 from the menu and unlocks the level after it.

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

class CareerCourse : public MenuDriver, public ::testing::WithParamInterface<int> {
protected:
    /// The segment numbers of the bonus detour in play, for failure messages.
    std::string DetourSegments() const {
        const auto* detour = dynamic_cast<const Vexa::StateGameBonusPortal*>(ActiveRun());
        std::string numbers;
        for (const int n : detour != nullptr ? detour->segmentNumbers : std::vector<int>{}) {
            numbers += (numbers.empty() ? "newbonus " : ", ") + std::to_string(n);
        }
        return numbers;
    }
};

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
    Vexa::Level* course = CurrentLevel();
    ASSERT_NE(course, nullptr);
    // The numbers of the spawnpoints the level's difficulty shows (a hidden one cannot be reached), and those the
    // run reports reached. Numbers, not the objects: a bonus portal's detour reloads the level.
    std::set<int> shown;
    for (const Vexa::Spawnpoint* spawnpoint : course->spawnpoints) {
        if (spawnpoint && spawnpoint->GetGameObject()->ActiveInHierarchy()) {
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
                if (Game()->currentSpawnpointNumber < FINISH_NUMBER) {
                    reached = std::max(reached, Game()->currentSpawnpointNumber);
                    passed.insert(Game()->currentSpawnpointNumber);
                    const Vexa::Level* now = CurrentLevel();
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
                       Game()->gameState == Vexa::StateGameBase::GameState::runFinished;
            },
            150.0f);
        // A fall in a bonus portal's detour asks for a revive: the detour's segments are part of the course.
        ASSERT_FALSE(Root().screenRevive->isVisible)
            << "the ball fell in the bonus detour " << DetourSegments() << " after spawnpoint " << reached;
        finished = finished && Game()->gameState == Vexa::StateGameBase::GameState::runFinished;
        if (!finished) {
            ASSERT_GT(economy.GetDeathCount(), deaths)
                << "the ball never reached the finish gate (last spawnpoint " << reached << " of " << spawnpoints
                << ", in " << State() << (detourSegments.empty() ? "" : " after the detour ") << detourSegments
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

} // namespace
} // namespace e2e
