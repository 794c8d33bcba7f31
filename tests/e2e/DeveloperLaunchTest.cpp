// The developer build's launches, started as vexa-dev's main() starts them: its developer tools exist only in a
// developer launch (or in every launch of a debug build), a launch after a play-test that drew into a smaller
// picture steers the ball as a fresh one does, the editor on a damaged level source opens nothing and says so, and
// the rig of the editor's play-test gets the links the launch made, as the game's own rig does.

#include "tests/e2e/LaunchWiring.h"
#include "tests/e2e/MenuDriver.h"
#include "tests/e2e/ResourcesWith.h"

#include "ball/Gameplay.h"
#include "ball/PhysicalSphere.h"
#include "ball/VexaTarget.h"
#include "devtools/editor/EditorPlayTest.h"
#include "devtools/editor/LevelEditorApp.h"
#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/DebugControls.h"

#include "tests/support/TempDir.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace e2e {
namespace {

using Connections = MenuDriver;
using DamagedFiles = PlayerSession;

TEST_F(Connections, DeveloperToolsExistOnlyInADeveloperLaunch) {
    // A debug build is a developer's own: its launches are all developer launches.
#ifdef NDEBUG
    constexpr bool developerBuild = false;
#else
    constexpr bool developerBuild = true;
#endif
    const struct { bool developer; } launches[] = {{false}, {true}, {false}};
    for (const auto& launch : launches) {
        SCOPED_TRACE(launch.developer ? "developer launch" : "player launch");
        Launch([&](Vexa::LaunchOptions& options) { options.developer = launch.developer; });
        const bool tools = launch.developer || developerBuild;
        EXPECT_EQ(engine::GameObject::Find(Vexa::DebugControls::OBJECT_NAME) != nullptr, tools);
        EXPECT_EQ(engine::GameObject::Find("DEBUG View User Inventory") != nullptr, tools);
        Quit();
    }
}

TEST_F(Connections, ALaunchAfterAnOffscreenPlaytestSteersTheBallAsAFreshLaunchDoes) {
    // What the player's ball is in a launch on a new data folder: its tuning, and where one second of steering
    // straight on from level 1's start takes it.
    struct Roll {
        float topSpeed, maxTopSpeed, handling, forceLimitAir;
        engine::Vector3 reached;
    };
    const auto rollFromTheStart = [&]() -> Roll {
        vexatest::TempDir folder;
        Launch([&](Vexa::LaunchOptions& options) { options.dataDir = folder.Path().string(); });
        const engine::ScreenInfo& touched = engine::Input::State().Screen();
        engine::Camera* camera = engine::Camera::Main();
        EXPECT_NE(camera, nullptr);
        if (camera != nullptr) {
            EXPECT_EQ(camera->PixelWidth(), touched.pixelWidth) << "the camera sees another screen than is touched";
            EXPECT_EQ(camera->PixelHeight(), touched.pixelHeight);
        }
        Play();
        for (int frame = 0; frame < 60; ++frame) {
            Steer();
        }
        const Vexa::PhysicalSphere& sphere = *Ball()->physicalSphere;
        const Roll roll{sphere.topSpeed, sphere.maxTopSpeed, sphere.handling, sphere.forceLimitAir,
                        Ball()->mainVexaTarget->position};
        Quit();
        return roll;
    };
    const Roll fresh = rollFromTheStart();
    // The play-test scene, drawn into a small picture: it sets its own ball tuning, and draws at its own size.
    LaunchScene("playtest", [](Vexa::LaunchOptions& options) {
        options.headless = false;
        options.offscreen = true;
        options.width = 480;
        options.height = 270;
    });
    Vexa::DebugController* playtest = Vexa::DebugController::Find();
    ASSERT_NE(playtest, nullptr);
    ASSERT_TRUE(Until([&] { return playtest->currentState == "Vexa.StateDebugGame"; }, 5.0f));
    Quit();
    const Roll after = rollFromTheStart();
    EXPECT_EQ(after.topSpeed, fresh.topSpeed);
    EXPECT_EQ(after.maxTopSpeed, fresh.maxTopSpeed);
    EXPECT_EQ(after.handling, fresh.handling);
    EXPECT_EQ(after.forceLimitAir, fresh.forceLimitAir);
    EXPECT_LT((after.reached - fresh.reached).Magnitude(), 0.01f)
        << "fresh at " << fresh.reached.x << "," << fresh.reached.y << "," << fresh.reached.z
        << "; after the play-test at " << after.reached.x << "," << after.reached.y << "," << after.reached.z;
}

TEST_F(DamagedFiles, TheEditorOnALevelSourceWithANullNumberOpensNothingAndSaysSo) {
    vexatest::TempDir root;
    const fs::path source = fs::path(VEXA_SOURCE_DIR) / "content" / "levels" / "009_v01.json";
    WriteAll(root.Path() / "content" / "levels" / "009_v01.json",
             WithNull(source, {"root", "children", "22", "components", "0", "fields", "offsetPosition", "x"}));
    ResourcesWith resources(root.Path(), {});
    engine::LogCapture log;
    Vexa::LaunchOptions options;
    options.headless = true;
    options.dataDir = dataFolder.Path().string();
    options.editor = true;
    options.editorLevel = "009_v01";
    int exitCode = 0;
    game = Vexa::GameLaunch::Start(options, &exitCode);
    ASSERT_NE(game, nullptr) << exitCode;
    Frames(30);
    EXPECT_EQ(log.Count("[Template] Cannot load 'content/levels/009_v01.json': root.children[22].components[0].fields."
                        "offsetPosition.x: expected a finite number, found null"),
              1);
    EXPECT_TRUE(log.Contains("[LevelEditor] The source of 009_v01 is not a level source"));
    EXPECT_FALSE(log.Contains("[LevelEditor] Opened 009_v01")) << "nothing of the source is opened";
    EXPECT_EQ(game->Finish(), 0);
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
} // namespace e2e
