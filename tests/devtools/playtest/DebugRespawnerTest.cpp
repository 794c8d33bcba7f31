// The developer respawner: its row for the current level, the poses each button puts the ball at (start,
// spawnpoints and the finish, in the level's frame), the checkpoints the finish button activates, the cheat mark
// set by every press and cleared by a new level, and the panel without a level.

#include "tests/devtools/playtest/PlaytestFixture.h"

#include "ball/Gameplay.h"
#include "ball/PhysicalSphere.h"
#include "core/SharedData.h"
#include "devtools/playtest/DebugRespawner.h"
#include "devtools/playtest/Selector.h"
#include "devtools/playtest/SelectorButton.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/Level.h"
#include "level/Spawnpoints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Quaternion;
using engine::Vector3;
using Vexa::DebugRespawner;
using Vexa::Level;
using Vexa::OrientedPoint;

// The tests build small levels in code, let the respawner make its row of buttons for the current
// one, and compare the ball's position after a press with coordinates worked out by hand. A press
// turns a pose from level space into world space, hands it to the gameplay as its spawn point and
// moves the ball there. The fixture's current level is read through a static hook, so assigning
// another level is enough to switch. The row catches up when the respawner next runs a frame while
// active.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class DebugRespawnerTest : public testing::Test {
protected:
    /// A level root with spawnpoints at (0, 1, 10 (i + 1)) in level space and a start at (0, 1, -5).
    Level* MakeLevel(const std::string& name, int spawnpoints, Vector3 position = Vector3::Zero(),
                     Quaternion rotation = Quaternion::Identity()) {
        engine::GameObject* root = f.physics.World().CreateObject(name);
        root->GetTransform()->SetPositionAndRotation(position, rotation);
        auto* level = root->AddComponent<Level>();
        level->hasSpawnPointStart = true;
        level->spawnPointStart = OrientedPoint({0, 1, -5}, Quaternion::Identity());
        level->pointFinish = OrientedPoint({0, 0, 100}, Quaternion::Identity());
        for (int i = 0; i < spawnpoints; ++i) {
            auto* sp = f.physics.World()
                           .CreateObject("Spawnpoint_" + std::to_string(i), root->GetTransform())
                           ->AddComponent<Vexa::Spawnpoint>();
            // The pose lies in the level root's frame, and the child object's own transform is
            // left alone. The spawnpoint with i = 0 gets z = 10 and the one with i = 2 gets z =
            // 30.
            sp->spawnPoint = OrientedPoint({0, 1, 10.0f * static_cast<float>(i + 1)}, Quaternion::Identity());
            level->spawnpoints.push_back(sp);
        }
        return level;
    }

    /// The respawner bound to a shared context whose current level is *current, after one frame.
    DebugRespawner* Respawner(bool withShared = true) {
        if (withShared) {
            // The lambda reads the member on every call, so a test can assign another level later
            // without binding the hook again.
            DebugRespawner::currentLevelOf = [this](Vexa::SharedData&) { return current; };
        }
        DebugRespawner* respawner = DebugRespawner::LoadOrCreate();
        // The context is set before the first step so that the first frame already finds the
        // level. With null the respawner turns to the scene's LEVEL object.
        respawner->SetSharedData(withShared ? &shared : nullptr);
        f.Step();
        return respawner;
    }

    static std::vector<std::string> Labels(const DebugRespawner& r) {
        std::vector<std::string> out;
        for (const auto& b : r.spawnSelector->buttons) {
            out.push_back(b->textfield->GetText());
        }
        return out;
    }

    // Needs gameplay to be set from the fixture's Rig first, as the pointer is null until then.
    Vector3 BallPosition() const { return gameplay->physicalSphere->GetTransform()->GetPosition(); }

    playtesttest::PlaytestFixture f;
    Vexa::SharedData shared;
    Level* current = nullptr;
    Vexa::Gameplay* gameplay = nullptr;
};

TEST_F(DebugRespawnerTest, RowHoldsStartSpawnpointsAndFinishAndFollowsTheCurrentLevel) {
    current = MakeLevel("Level A", 3);
    DebugRespawner* respawner = Respawner();
    f.Step(); // the buttons start and write their labels
    // Button 0 is the start, 1 to 3 are the spawnpoints and 1457 is the finish, so a level with
    // three spawnpoints gives five buttons.
    EXPECT_EQ(Labels(*respawner), (std::vector<std::string>{"0", "1", "2", "3", "1457"}));
    EXPECT_EQ(respawner->GetGameObject()->GetName(), DebugRespawner::OBJECT_NAME);
    EXPECT_EQ(respawner->GetTransform()->GetSiblingIndex(), 0);
    EXPECT_EQ(DebugRespawner::LoadOrCreate(), respawner) << "an existing respawner is reused";

    DebugRespawner::cheatingUsed = true;
    // While the panel is inactive it runs no frames, so the change to Level B goes unnoticed and
    // the mark from Level A stays set.
    respawner->GetGameObject()->SetActive(false);
    current = MakeLevel("Level B", 1);
    f.Step();
    EXPECT_TRUE(DebugRespawner::cheatingUsed) << "a hidden panel takes up the new level later";
    respawner->GetGameObject()->SetActive(true);
    // Two frames are needed: in the first the row is rebuilt and the mark cleared, in the second
    // the new buttons start and write their labels.
    f.Step(2);
    EXPECT_FALSE(DebugRespawner::cheatingUsed);
    EXPECT_EQ(Labels(*respawner), (std::vector<std::string>{"0", "1", "1457"}));
    // Counting the children as well shows that the five old button objects are gone from the row,
    // not merely dropped from the list.
    EXPECT_EQ(respawner->spawnSelector->GetGameObject()->ChildCount(), 3);
}

TEST_F(DebugRespawnerTest, ButtonsPutTheBallAtTheirPoseInTheLevelFrame) {
    gameplay = f.Rig();
    // A level turned a quarter to the right and moved: level-space +z is world +x.
    current = MakeLevel("Level", 3, {100, 0, 0}, Quaternion::Euler(0, 90, 0));
    DebugRespawner* respawner = Respawner();
    struct Case {
        int id;
        Vector3 world;
    };
    // The level sits at x = 100 and its z runs along world x. The start at z = -5 lands at 100 - 5
    // = 95, and spawnpoints 1 and 3 at 110 and 130. The finish at z = 100 would be x = 200, but
    // the ball is put 2 before it and 0.5 up, at 198.
    for (const Case& c :
         {Case{0, {95, 1, 0}}, Case{1, {110, 1, 0}}, Case{3, {130, 1, 0}}, Case{1457, {198, 0.5f, 0}}}) {
        SCOPED_TRACE(c.id);
        // Cleared on every pass, so each id has to set the mark by itself.
        DebugRespawner::cheatingUsed = false;
        respawner->Respawn(c.id);
        EXPECT_TRUE(DebugRespawner::cheatingUsed);
        ExpectNear(gameplay->spawnPoint.position, c.world);
        ExpectNear(BallPosition(), c.world);
        // A dot product of 1 with world right means the ball faces along the turned level, so the
        // rotation is carried over as well as the position.
        EXPECT_NEAR(Vector3::Dot(gameplay->spawnPoint.forward(), Vector3::Right()), 1.0f, 1e-4f);
    }
    engine::PointerEventData click;
    // The button at index 2 stands for spawnpoint 2, at z = 20 in the level and so at x = 120 in
    // the world.
    respawner->spawnSelector->buttons[2]->button->OnPointerClick(click);
    ExpectNear(BallPosition(), {120, 1, 0}); // the row's buttons are bound to the respawn
    const Vector3 before = BallPosition();
    respawner->Respawn(4); // no such spawnpoint: marked, not moved
    EXPECT_TRUE(DebugRespawner::cheatingUsed);
    ExpectNear(BallPosition(), before);
}

TEST_F(DebugRespawnerTest, FinishButtonActivatesCheckpointsAndUsesTheFinishObjectsFirst) {
    gameplay = f.Rig();
    current = MakeLevel("Level", 0);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* go = f.physics.World().CreateObject("Checkpoint_" + std::to_string(i));
        auto* checkpoint = go->AddComponent<Vexa::Checkpoint>();
        checkpoint->triggerCollider = go->AddComponent<engine::BoxCollider>();
        current->checkpoints.push_back(checkpoint);
        engine::GameObject* goV2 = f.physics.World().CreateObject("CheckpointV2_" + std::to_string(i));
        auto* line = goV2->AddComponent<Vexa::CheckpointV2>();
        line->triggerCollider = goV2->AddComponent<engine::BoxCollider>();
        current->checkpointsV2.push_back(line);
    }
    DebugRespawner* respawner = Respawner();

    // The level's own finish point at z = 100 is still there, so landing near this object shows
    // that it is preferred. The ball is put 7 before it and 0.5 up: 50 - 7 = 43.
    engine::GameObject* dummy = f.physics.World().CreateObject("Dummy Finish");
    dummy->GetTransform()->SetPosition({0, 0, 50});
    respawner->Respawn(DebugRespawner::FINISH_ID);
    ExpectNear(BallPosition(), {0, 0.5f, 43});
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(current->checkpoints[i]->isActivated);
        EXPECT_TRUE(current->checkpointsV2[i]->isActivated);
    }

    // The Dummy Finish stays in the scene, so this press also shows that FinishPlatform is chosen
    // ahead of it. Turned by 90 degrees, its forward is world +x, which gives x = 5 + 0.5 and y =
    // 10 - 3.
    engine::GameObject* platform = f.physics.World().CreateObject("FinishPlatform");
    platform->GetTransform()->SetPositionAndRotation({5, 10, 20}, Quaternion::Euler(0, 90, 0));
    respawner->Respawn(DebugRespawner::FINISH_ID);
    ExpectNear(BallPosition(), {5.5f, 7, 20}); // 3 below and 0.5 ahead of the platform, in its frame
    EXPECT_NEAR(Vector3::Dot(gameplay->spawnPoint.forward(), Vector3::Right()), 1.0f, 1e-4f);
}

TEST_F(DebugRespawnerTest, WithoutGameplayOrLevelPressesOnlyMarkTheRun) {
    // The capture starts before the respawner is made, because the frame stepped inside the helper
    // already logs once. The two further frames bring the count to 3.
    engine::LogCapture log;
    DebugRespawner* respawner = Respawner(false); // no shared context and no "LEVEL" object
    f.Step(2);
    EXPECT_EQ(log.Count("DebugRespawner: Level not found"), 3) << "logged in every active frame";
    EXPECT_TRUE(respawner->spawnSelector->buttons.empty());
    // There is no level to take a pose from and no ball to move, so the press has to return
    // without touching either and leave only the mark.
    respawner->Respawn(0);
    EXPECT_TRUE(DebugRespawner::cheatingUsed);

    // The object is added after the failed frames, so the respawner must keep looking. Two
    // spawnpoints with start and finish make four buttons, and taking up the level clears the mark
    // set just before.
    MakeLevel("LEVEL", 2);
    f.Step();
    EXPECT_EQ(respawner->spawnSelector->buttons.size(), 4u) << "the scene's LEVEL object without a shared context";
    EXPECT_FALSE(DebugRespawner::cheatingUsed);
}

} // namespace
