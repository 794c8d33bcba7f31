/*
 * Prepares the process-wide state and the world that the prototype's tests run in, then tears both
 * down. The constructor resets what would otherwise leak from one test to the next: preferences,
 * input, screen size and the spawn point's level-start flag. BuildAndStart chains the stages:
 * level, rig, then frames until the ball rests on the floor.
 */
#include "tests/prototype/PrototypeFixture.h"

#include "core/GameConfig.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Preferences.h"
#include "prototype/BallBehaviour.h"
#include "prototype/Game.h"
#include "prototype/OrbitCamera.h"
#include "prototype/PrototypeScene.h"
#include "prototype/SpawnPointOld.h"

#include <stdexcept>

namespace prototest {

using namespace Vexa::Prototype;

PrototypeFixture::PrototypeFixture() {
    engine::Preferences::UseInMemoryStore();
    engine::Input::State().Reset();
    vexatest::SetScreen(1280, 720);
    physics.World().AddSystem(&input);
    SpawnPointOld::isLevelStart = false;
}

PrototypeFixture::~PrototypeFixture() {
    // The scene goes first, so its objects are torn down while the input system is still
    // registered. The system must then be removed, because input is declared after physics and is
    // destroyed before the world that refers to it.
    physics.World().DestroyScene();
    physics.World().RemoveSystem(&input);
    engine::Input::State().Reset();
}

engine::GameObject* PrototypeFixture::BuildLevel(engine::Vector3 floorSize, float finishZ) {
    engine::GameObject* level = physics.World().CreateObject("LEVEL");
    // With the default length of 40 the centre lies at z 18, so the floor spans -2 to 38 and the
    // finish at 30 is on it.
    engine::GameObject* floor = physics.CreateBox("Floor", {0, -0.5f, floorSize.z / 2.0f - 2.0f}, floorSize);
    floor->SetLayer(Vexa::Layers::TerrainStatic());
    floor->GetTransform()->SetParent(level->GetTransform());
    physics.World().CreateObject("Level Start", level->GetTransform());
    physics.World().CreateObject("Level Finish", level->GetTransform())->GetTransform()->SetPosition({0, 0, finishZ});
    SpawnPointOld::SetPosition({0, 0.5415f, 0}, true);
    SpawnPointOld::SetRotation(engine::Quaternion::Identity());
    return level;
}

void PrototypeFixture::BuildRig() {
    BuildPrototypeRig();
}

void PrototypeFixture::BuildAndStart() {
    BuildLevel();
    BuildRig();
    // 0.2 s to the controller's own start, 0.11 s for the shell to appear, then the 4 cm drop onto the floor.
    Step(20);
    // The cap of 60 frames turns a ball that never lands into the exception below instead of an
    // endless loop.
    for (int i = 0; i < 60 && !Ball().isGrounded; ++i) {
        Step();
    }
    if (Game::gameState != GameState::ReadyToStart || !Ball().processTouch || !Ball().isGrounded) {
        throw std::logic_error("the prototype did not start");
    }
}

BallBehaviour& PrototypeFixture::Ball() {
    return *BallBehaviour::GetInstance();
}

OrbitCamera& PrototypeFixture::Camera() {
    return *OrbitCamera::GetInstance();
}

Game& PrototypeFixture::Game() {
    return *Game::GetInstance();
}

} // namespace prototest
