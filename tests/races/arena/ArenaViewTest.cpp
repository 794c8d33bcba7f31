// What the arena's cameras show over the real headless game with the scripted arena player: the player's ball in
// the picture and in the open (no board, goal wall or bar between it and the camera) on every frame of play, and
// the arena ball likewise through each goal's shot. Played twice: a match won by attacking the far goal, and
// kick-offs with the arena ball put in front of the player's own goal, so that the player comes round behind it
// with its back to that goal (the chase camera then stands over the goal box) until it is pushed in.

#include "tests/e2e/ArenaPilot.h"
#include "tests/flow/career/CareerGame.h"
#include "tests/support/BallInView.h"
#include "tests/support/HeadlessWorld.h"

#include "ball/CameraOperator.h"
#include "ball/PhysicalSphere.h"
#include "ball/VexaTarget.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/GameModesManager.h"
#include "level/Level.h"
#include "races/arena/ArenaPrefabs.h"
#include "races/arena/PVPBall.h"
#include "races/arena/StateGamePVP.h"

#include <map>
#include <sstream>
#include <string>

namespace Vexa::careertest {
namespace {

using GS = StateGameBase::GameState;
using Mode = CameraOperator::Mode;

class ArenaView : public CareerGame {
protected:
    StateGamePVP& Arena() { return *Machine().GetState<StateGamePVP>(StateId::GamePVP); }
    CameraOperator& Rig() { return *Ball().cameraOperator.Get(); }
    vexatest::BallSight Look(engine::Vector3 at) {
        const Level* level = Arena().currentLevel;
        return vexatest::LookAt(*Rig().theCamera.Get(), at, {level != nullptr ? level->GetGameObject() : nullptr});
    }
};

TEST_F(ArenaView, TheBallIsInViewThroughPlayAndTheArenaBallThroughEachGoalShot) {
    vexatest::SetScreen(1280, 720); // a desktop window: the pictures' shape, and what the steering reads
    const struct {
        const char* play;
        int attackedGoal;       // +1 the far goal, -1 the player's own
        bool ballBeforeOwnGoal; // at each kick-off the arena ball is put in front of the player's own goal
        float seconds;          // of play at most
        int difficulty;         // of the opponent, 0..4
    } plays[] = {
        {"a match won", 1, false, 240.0f, 0},
        {"play with its back to its own goal", 1, true, 60.0f, 2},
        {"own goals", -1, false, 240.0f, 0},
    };
    for (const int seed : {1, 2, 3}) {
        for (const auto& p : plays) {
            SCOPED_TRACE(std::string(p.play) + ", seed " + std::to_string(seed));
            engine::Random::InitState(seed); // the opponent, its play and the search times
            Eco().Debug_GetUserInvetory()->pvpDifficulty = p.difficulty;
            Game().PickGame_OnPlay(GameMode::Football);
            ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::GamePVP); }, 2.0f));
            ASSERT_TRUE(StepUntil([&] { return Arena().gameState == GS::runInProgress; }, 10.0f));
            e2e::ArenaPilot pilot;
            pilot.goal = ArenaPrefabs::GoalTriggerPosition(p.attackedGoal);
            int playFrames = 0, shots = 0, hiddenFrames = 0;
            std::map<std::string, int> hiddenBy;
            std::ostringstream first;
            Mode lastMode = Rig().currentMode;
            bool kickOff = true;
            for (int frame = 0; frame < static_cast<int>(p.seconds * 60.0f) && Arena().gameState != GS::runFinished;
                 ++frame) {
                const bool play = Arena().gameState == GS::runInProgress && !Arena().goalInProgress;
                if (play && kickOff && p.ballBeforeOwnGoal) {
                    PVPBall::instance->rigidbody->SetPosition({2.0f, ArenaPrefabs::BALL_RADIUS, -11.0f});
                }
                kickOff = !play;
                if (play) {
                    if (const auto push = pilot.ScreenPush(Ball())) {
                        Ball().physicalSphere->Processor()->AppendInput(*push);
                    }
                }
                Step();
                const Mode mode = Rig().currentMode;
                shots += mode == Mode::pvpGoal && lastMode != Mode::pvpGoal ? 1 : 0;
                lastMode = mode;
                const bool shot = mode == Mode::pvpGoal;
                if (!shot && !(play && (mode == Mode::game || mode == Mode::pvpStart))) {
                    continue;
                }
                playFrames += shot ? 0 : 1;
                const engine::Vector3 at =
                    shot ? PVPBall::instance->GetTransform()->GetPosition() : Ball().GetVexaTarget()->position;
                const vexatest::BallSight sight = Look(at);
                if (sight.Seen()) {
                    continue;
                }
                const std::string what = std::string(shot ? "the arena ball in the goal shot" : "the ball in play") +
                                         (sight.inPicture ? " behind " + sight.hiddenBy : " out of the picture");
                if (hiddenBy[what]++ == 0) {
                    const engine::Vector3 eye = Rig().theCamera->GetTransform()->GetPosition();
                    first << "\n  " << what << " from frame " << frame << ": ball (" << at.x << ", " << at.y << ", "
                          << at.z << ") camera (" << eye.x << ", " << eye.y << ", " << eye.z << ")";
                }
                ++hiddenFrames;
            }
            for (const auto& [what, count] : hiddenBy) {
                first << "\n  " << what << ": " << count << " frames";
            }
            EXPECT_GT(playFrames, 600);
            EXPECT_GE(shots, p.ballBeforeOwnGoal ? 0 : StateGamePVP::GOALS_TO_WIN) << "too few goals";
            EXPECT_EQ(hiddenFrames, 0) << hiddenFrames << " frames hidden of " << playFrames
                                       << " in play:" << first.str();
            Arena().Quit();
            ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 6.0f));
            Step(30);
        }
    }
}

} // namespace
} // namespace Vexa::careertest
