/*
 * Gives tests an engine that runs on a hand-driven clock. Each step moves the clock first and then
 * runs one frame, so that frame sees the new time. Random numbers, tweens and time are global
 * state, so a world resets them to keep one test from affecting the next.
 */
#include "tests/support/HeadlessWorld.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace vexatest {

void SetScreen(int width, int height, float dpi) {
    engine::ScreenInfo screen;
    screen.pixelWidth = screen.windowWidth = width;
    screen.pixelHeight = screen.windowHeight = height;
    screen.dpi = dpi;
    engine::Input::State().SetScreen(screen);
    engine::Display::SetSize(width, height);
}

HeadlessWorld::HeadlessWorld() {
    engine::Random::InitState(0);
    engine::Tweens::Reset();
    application = std::make_unique<engine::Application>(clock);
    scene = std::make_unique<engine::Scene>("HeadlessWorld");
}

HeadlessWorld::~HeadlessWorld() {
    // The scene goes while the application still exists, because object hooks run during its
    // destruction.
    DestroyScene();
    application.reset();
    engine::Tweens::Reset();
    engine::Time::Reset();
}

void HeadlessWorld::Step(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        clock.Advance(frameSeconds);
        application->RunFrame();
    }
}

engine::GameObject* HeadlessWorld::CreateObject(std::string name, engine::Transform* parent) {
    return scene->CreateGameObject(std::move(name), parent);
}

void HeadlessWorld::AddSystem(engine::FrameSystem* system) {
    application->AddSystem(system);
}

void HeadlessWorld::RemoveSystem(engine::FrameSystem* system) {
    application->RemoveSystem(system);
}

void HeadlessWorld::DestroyScene() {
    // A second call does nothing, so a fixture may destroy the scene before this destructor does.
    if (scene) {
        engine::Scene::SetCurrent(scene.get());
        scene.reset();
    }
}

} // namespace vexatest
