#pragma once
// A headless world in one line: an Application driven by a manual clock and a fresh current Scene.
//
//     vexatest::HeadlessWorld world;
//     auto* ball = world.CreateObject("Ball");
//     world.Step(60);                 // one second at 60 frames per second
//
// Fixtures of other modules build on it and add their systems with AddSystem. A fixture that owns systems
// used by components' OnDestroy should call DestroyScene() in its destructor before those systems go away.

#include "engine/runtime/Application.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <string>

namespace engine {
class FrameSystem;
class GameObject;
class Transform;
} // namespace engine

namespace vexatest {

/// Sets the screen that both the input and the cameras read, in pixels (window the same size).
void SetScreen(int width, int height, float dpi = 0.0f);

class HeadlessWorld {
public:
    /// Resets Time and the tweens, seeds Random with 0, makes the Application and a current Scene.
    HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;
    /// Destroys the scene (with its hooks), then the Application.
    ~HeadlessWorld();

    /// Runs frames, each frameSeconds of real time long.
    void Step(int frames = 1, float frameSeconds = 1.0f / 60.0f);
    /// Makes an active object in the world's scene.
    engine::GameObject* CreateObject(std::string name, engine::Transform* parent = nullptr);
    /// Registers a frame system with the application.
    void AddSystem(engine::FrameSystem* system);
    /// Unregisters a frame system.
    void RemoveSystem(engine::FrameSystem* system);
    /// Destroys the scene now (OnDisable, OnDestroy); GetScene must not be used afterwards.
    void DestroyScene();

    engine::Application& GetApplication() { return *application; }
    engine::Scene& GetScene() { return *scene; }
    engine::ManualClock& GetClock() { return clock; }

private:
    engine::ManualClock clock;
    std::unique_ptr<engine::Application> application;
    std::unique_ptr<engine::Scene> scene;
};

} // namespace vexatest
