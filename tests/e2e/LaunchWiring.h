#pragma once
// What the level runtime must reach through the links the launch makes, seen from a ball rig that plays: the game
// camera, the rewarded check of bonus portals, the relay of the ball's respawns to the level and the launch's data
// folder. The game's rig (LaunchWiringTest) and the editor's play-test rig (DeveloperLaunchTest) are checked alike.

#include "tests/e2e/PlayerSession.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "level/Portals.h"
#include "level/TerrainPieces.h"

#include "engine/storage/Paths.h"

#include <gtest/gtest.h>

namespace e2e {

class LaunchWiring : public PlayerSession {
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

} // namespace e2e
