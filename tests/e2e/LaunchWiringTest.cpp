// The links the launch makes between the subsystems reach every kind of run alike: the game's ball rig and the
// rig of the editor's play-test both see the game camera, the rewarded check of bonus portals and the relay of
// the ball's respawns to the level (what brings fading ground back), and both run on the launch's data folder.

#include "tests/e2e/PlayerSession.h"

#include "app/GameLaunch.h"
#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "devtools/editor/EditorPlayTest.h"
#include "devtools/editor/LevelEditorApp.h"
#include "level/Portals.h"
#include "level/TerrainPieces.h"

#include "engine/storage/Paths.h"

#include <gtest/gtest.h>

namespace {

class LaunchWiring : public e2e::PlayerSession {
protected:
    /// What the level runtime reaches through the launch's links while this rig plays.
    void ExpectWired(Vexa::Gameplay* rig) {
        ASSERT_NE(rig, nullptr);
        ASSERT_NE(rig->GetCameraOperator(), nullptr);
        EXPECT_EQ(Vexa::GameCameraLink::Get(), rig->GetCameraOperator()->theCamera.Get());
        EXPECT_TRUE(Vexa::BonusLevelPortal::rewardedAvailable) << "bonus portals cannot ask for a rewarded ad";
        EXPECT_TRUE(Vexa::RespawnEvents::gameplayExists) << "fading ground would not listen for respawns";
        int relayed = 0;
        const engine::EventToken token = Vexa::RespawnEvents::OnSphereRespawned.Add([&relayed] { ++relayed; });
        rig->OnSphereRespawned.Invoke();
        Vexa::RespawnEvents::OnSphereRespawned.Remove(token);
        EXPECT_EQ(relayed, 1) << "the ball's respawn does not reach the level";
        EXPECT_EQ(engine::Paths::ChosenPersistentDataPath(), dataFolder.Path().string());
    }
};

TEST_F(LaunchWiring, TheGamesBallRigIsLinkedToTheLevel) {
    Launch();
    ExpectWired(Vexa::Gameplay::Instance());
}

TEST_F(LaunchWiring, TheEditorsPlayTestGetsTheLinksTheLaunchMade) {
    Vexa::LaunchOptions options;
    options.headless = true;
    options.seed = 3;
    options.dataDir = dataFolder.Path().string();
    options.editor = true;
    options.editorLevel = "001_v01";
    int exitCode = 0;
    game = Vexa::GameLaunch::Start(options, &exitCode);
    ASSERT_NE(game, nullptr) << exitCode;
    ASSERT_NE(game->Editor(), nullptr);
    Frames(10);
    Vexa::LevelEditor& editor = game->Editor()->Editor();
    ASSERT_TRUE(editor.StartPlayTest(-1));
    ASSERT_TRUE(Until([&] { return editor.PlayTest()->BallStarted(); }, 3.0f));
    ExpectWired(editor.PlayTest()->GetGameplay());
    editor.StopPlayTest();
    EXPECT_EQ(game->Finish(), 0);
}

} // namespace
