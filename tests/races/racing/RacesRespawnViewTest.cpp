// What the camera shows after a respawn on the races' courses, over the real headless game in a desktop window: on
// every course of both race sets (the five-segment courses and the three-segment ones), the ball put back at each
// checkpoint is in the picture and in the open (no level geometry between it and the camera) from the respawn on,
// while it rests and while it is steered off along the course; one such respawn is drawn (races-respawn.png, in
// the folder in VEXA_RACES_SCREENSHOTS, the test's temporary folder when unset).

#include "tests/flow/career/CareerGame.h"
#include "tests/flow/career/OffscreenShots.h"
#include "tests/flow/career/PathPilot.h"
#include "tests/races/racing/RaceSegments.h"
#include "tests/support/BallInView.h"
#include "tests/support/HeadlessWorld.h"

#include "ball/CameraOperator.h"
#include "ball/PhysicalSphere.h"
#include "ball/VexaTarget.h"
#include "core/UserInventory.h"
#include "flow/StateMenu.h"
#include "level/CompositeLevel.h"
#include "level/Spawnpoints.h"
#include "races/ml/RacesRules.h"
#include "races/ml/VXMLEnvironmentModel.h"
#include "races/racing/StateGameRaces.h"
#include "services/GameAnalyticsController.h"

#include <sstream>
#include <string>

namespace Vexa::careertest {
namespace {

using GS = StateGameBase::GameState;
using RacesVersions = GameAnalyticsController::RacesVersions;

class RacesRespawnView : public CareerGame {
protected:
    void SetUp() override {
        ASSERT_TRUE(shots.Attach(physics.World().GetApplication(), 1280, 720));
        CareerGame::SetUp();
        served = racestest::ServeRaceSegments();
    }
    void TearDown() override {
        GameAnalyticsController::racesVersion = RacesVersions::none;
        CareerGame::TearDown();
        shots.Detach();
    }
    OffscreenShots shots;
    StateGameRaces& Races() { return *Machine().GetState<StateGameRaces>(StateId::GameRaces); }
    StateMenu& Menu() { return *Machine().GetState<StateMenu>(StateId::Menu); }
    CameraOperator& Rig() { return *Ball().cameraOperator.Get(); }
    std::vector<std::string> served;
};

TEST_F(RacesRespawnView, AfterARespawnAtEachCheckpointOfEveryCourseTheBallIsInView) {
    vexatest::SetScreen(1280, 720);
    const struct {
        RacesVersions version;
        int courses;
    } sets[] = {{RacesVersions::none, 7}, {RacesVersions::v19, 5}};
    std::ostringstream hidden;
    int hiddenCount = 0, checked = 0;
    for (const auto& set : sets) {
        for (int course = 0; course < set.courses; ++course) {
            SCOPED_TRACE(std::string(GameAnalyticsController::ToString(set.version)) + " course " +
                         std::to_string(course));
            GameAnalyticsController::racesVersion = set.version;
            Eco().Debug_GetUserInvetory()->totalRacesPlayed = course;
            Eco().AddTickets(StateMenu::RACE_TICKETS_COST - Eco().GetTickets(), 0);
            Menu().ScreenHome_OnRaces();
            Menu().StartRaces_OnRace();
            ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::GameRaces); }, 2.0f));
            ASSERT_TRUE(StepUntil([&] { return Races().gameState == GS::runInProgress; }, 8.0f));
            StateGameRaces& r = Races();
            r.model->ActivateAgents(false);
            CompositeLevel* level = r.currentLevel.Get();
            racestest::GivePilotAPath(*level);
            std::vector<const engine::GameObject*> roots{level->GetGameObject()};
            for (const Level* part : level->levels) {
                roots.push_back(part->GetGameObject());
            }
            std::string segments;
            for (int id : r.chosenSegments) {
                segments += " " + std::to_string(id);
            }
            for (Spawnpoint* spawnpoint : level->spawnpoints) {
                r.Gameplay_OnSpawnpointReached(spawnpoint->triggerCollider);
                Ball().OnSphereDeath.Invoke(); // a fall: back at this checkpoint
                PathPilot pilot;
                for (int frame = 0; frame < 4 * 60; ++frame) {
                    if (frame >= 90) { // rests a second and a half, then is steered on
                        if (const auto push = pilot.ScreenPush(Ball(), *level)) {
                            Ball().physicalSphere->Processor()->AppendInput(*push);
                        }
                    }
                    if (set.version == RacesVersions::none && course == 0 && spawnpoint->spawnpointNumber == 2 &&
                        frame == 60) {
                        EXPECT_TRUE(shots.Shoot("VEXA_RACES_SCREENSHOTS", "races-respawn.png", [this] { Step(1); }));
                    } else {
                        Step();
                    }
                    ++checked;
                    const vexatest::BallSight sight =
                        vexatest::LookAt(*Rig().theCamera.Get(), Ball().GetVexaTarget()->position, roots);
                    if (!sight.Seen() && hiddenCount++ < 20) {
                        const engine::Vector3 at = Ball().GetVexaTarget()->position;
                        const engine::Vector3 eye = Rig().theCamera->GetTransform()->GetPosition();
                        hidden << "\n  segments" << segments << " checkpoint " << spawnpoint->spawnpointNumber
                               << " frame " << frame << " mode " << static_cast<int>(Rig().currentMode) << ": "
                               << (sight.inPicture ? "behind '" + sight.hiddenBy + "'" : "out of the picture")
                               << " ball (" << at.x << ", " << at.y << ", " << at.z << ") camera (" << eye.x << ", "
                               << eye.y << ", " << eye.z << ")";
                    }
                }
            }
            r.Quit();
            ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 8.0f));
            Step(10);
        }
    }
    EXPECT_EQ(hiddenCount, 0) << hiddenCount << " of " << checked << " frames hidden (stand-ins " << served.size()
                              << "):" << hidden.str();
}

} // namespace
} // namespace Vexa::careertest
