// The links the launch makes between the subsystems reach the game's run: its ball rig sees the game camera, the
// rewarded check of bonus portals and the relay of the ball's respawns to the level (what brings fading ground back),
// and runs on the launch's data folder. (The editor's play-test rig, the developer build's, is DeveloperLaunchTest.)

#include "tests/e2e/LaunchWiring.h"

#include "ball/Gameplay.h"

namespace {

using e2e::LaunchWiring;

TEST_F(LaunchWiring, TheGamesBallRigIsLinkedToTheLevel) {
    Launch();
    ExpectWired(Vexa::Gameplay::Instance());
}

} // namespace
