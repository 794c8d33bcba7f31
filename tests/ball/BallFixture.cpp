/*
 * Builds and tears down the headless world that the ball tests share, and places floors, balls and
 * the gameplay rig in it. The constructor puts process-wide state (preferences, input, screen,
 * input type) at known values before a test creates anything, so no test depends on the one before
 * it.
 */
#include "tests/ball/BallFixture.h"

#include "ball/Gameplay.h"
#include "ball/GameplayRig.h"
#include "ball/PhysicalSphere.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Preferences.h"

namespace balltest {

BallFixture::BallFixture() {
    engine::Preferences::UseInMemoryStore();
    engine::Input::State().Reset();
    SetScreen(1280, 720, 0.0f);
    physics.World().AddSystem(&input);
    Vexa::GameConfig::INPUT_TYPE = 1;
}

BallFixture::~BallFixture() {
    physics.World().DestroyScene();
    // The input member is destroyed before physics, so it has to leave the world here or the world
    // would keep a pointer to a dead system.
    physics.World().RemoveSystem(&input);
    engine::Input::State().Reset();
}

void BallFixture::SetScreen(int width, int height, float dpi) {
    vexatest::SetScreen(width, height, dpi);
}

engine::GameObject* BallFixture::Floor(engine::Vector3 position, engine::Vector3 size, int layer) {
    engine::GameObject* floor = physics.CreateBox("Floor", position, size);
    // Any negative layer counts as not given, not just the default -1.
    floor->SetLayer(layer < 0 ? Vexa::Layers::TerrainStatic() : layer);
    return floor;
}

Vexa::PhysicalSphere* BallFixture::Ball(engine::Vector3 position) {
    engine::GameObject* object = physics.World().CreateObject("Ball");
    object->GetTransform()->SetPosition(position);
    object->AddComponent<Vexa::VexaTarget>();
    auto* ball = object->AddComponent<Vexa::PhysicalSphere>();
    ball->SetActive(true);
    ball->SetInteractable(true);
    return ball;
}

Vexa::Gameplay* BallFixture::Rig() {
    Vexa::Gameplay* gameplay = Vexa::Gameplay::CreateFromTemplate();
    Step(1);
    return gameplay;
}

} // namespace balltest
