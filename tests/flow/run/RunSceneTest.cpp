// Where a run finds its subsystems: nothing in a bare scene and an empty context, the scene's level manager and
// sound controller once they exist, and no answer kept after an object is gone.

#include "flow/run/RunScene.h"

#include "ball/SoundController.h"
#include "core/SharedData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "level/LevelManager.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace Vexa {
namespace {

TEST(RunSceneTest, FindsWhatTheSceneHoldsNowAndNothingElse) {
    vexatest::HeadlessWorld world;
    SharedData shared;
    EXPECT_EQ(RunScene::FindUI(shared), nullptr);
    EXPECT_EQ(RunScene::FindSphereManager(shared), nullptr);
    EXPECT_EQ(RunScene::FindLevelManager(shared), nullptr);
    EXPECT_EQ(RunScene::FindSoundController(), nullptr);

    engine::GameObject* levels = world.CreateObject("levels");
    auto* manager = levels->AddComponent<LevelManager>();
    engine::GameObject* sounds = world.CreateObject("sounds");
    auto* sound = sounds->AddComponent<SoundController>();
    EXPECT_EQ(RunScene::FindLevelManager(shared), manager) << "without a career window, the scene's manager";
    EXPECT_EQ(RunScene::FindSoundController(), sound);

    engine::Object::DestroyImmediate(sounds);
    EXPECT_EQ(RunScene::FindSoundController(), nullptr) << "nothing is cached";
}

} // namespace
} // namespace Vexa
