/*
 * Drives the frame loop and the life of the running application. Run repeats RunFrame until a quit
 * is requested or the frame limit is reached, then calls Shutdown. A frame advances the timer
 * once, then hands control in a fixed order to the registered systems, the current scene and the
 * tweens, and finally sleeps off spare time if pacing is on. Calls to systems go through
 * ForEachSystem, whose depth counter lets systems register or leave in the middle of a walk. The
 * application holds plain pointers to systems and never deletes them; the back pointer in a system
 * ties it to one application at a time.
 */
#include "engine/runtime/Application.h"

#include "engine/core/FrameSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace engine {

namespace {

Application* current = nullptr;

// One provider shared by the whole process, not one per application; being a local static, it is
// constructed on first use.
std::function<std::string()>& SummarySuffix() {
    static std::function<std::string()> provider;
    return provider;
}

} // namespace

Application::Application(IClock& clock) : clock(clock), timer(clock) {
    RegisterEngineTypes();
    Time::Reset();
    Time::SetClock(&clock);
    Time::MarkSceneLoaded();
    current = this;
    SetCurrent(this);
}

Application::~Application() {
    // Entries can be null when a system left during a walk. Clearing the back pointer keeps
    // surviving systems from referring to a dead application and lets another one accept them.
    for (FrameSystem* system : systems) {
        if (system) {
            system->registeredWith = nullptr;
        }
    }
    // A newer application may have taken over as current; its clock and registration must then
    // stay in place.
    if (current == this) {
        current = nullptr;
        SetCurrent(nullptr);
        Time::SetClock(nullptr);
    }
}

Application* Application::Current() {
    return current;
}

void Application::AddSystem(FrameSystem* system) {
    if (!system) {
        throw std::logic_error("[Application] cannot add a null system");
    }
    if (system->registeredWith == this) {
        return;
    }
    if (system->registeredWith) {
        throw std::logic_error("[Application] the system is registered with another application");
    }
    system->registeredWith = this;
    systems.push_back(system);
    SortSystems();
}

void Application::RemoveSystem(FrameSystem* system) {
    if (!system || system->registeredWith != this) {
        return;
    }
    system->registeredWith = nullptr;
    auto it = std::find(systems.begin(), systems.end(), system);
    if (it == systems.end()) {
        return;
    }
    // Erasing during a walk would shift later entries: with A, B, C and B removed at index 1, C
    // would slide to 1 while the loop moves on to 2 and misses it.
    if (dispatching > 0) {
        *it = nullptr; // the list is being walked: leave a hole, closed when the walk ends
        systemsDirty = true;
    } else {
        systems.erase(it);
    }
}

void Application::SortSystems() {
    if (dispatching > 0) {
        systemsDirty = true;
        return;
    }
    // Holes go first because the comparison dereferences its arguments. The stable sort keeps
    // systems of equal order in the order they were registered.
    std::erase(systems, nullptr);
    std::stable_sort(systems.begin(), systems.end(),
                     [](const FrameSystem* a, const FrameSystem* b) { return a->SystemOrder() < b->SystemOrder(); });
    systemsDirty = false;
}

template <typename F> void Application::ForEachSystem(F&& call) {
    ++dispatching;
    struct Guard {
        Application* app;
        ~Guard() {
            // Walks can nest, so only the outermost one tidies the list. The count reaches zero
            // before SortSystems is called, or that call would merely mark the list dirty again.
            // As a destructor this also runs when a system throws.
            if (--app->dispatching == 0 && app->systemsDirty) {
                app->SortSystems();
            }
        }
    } guard{this};
    // Systems added during the walk are appended and run from the next walk on (the count is taken now).
    const size_t count = systems.size();
    for (size_t i = 0; i < count; ++i) {
        if (FrameSystem* system = systems[i]) {
            call(*system);
        }
    }
}

void Application::RunFrame() {
    clock.OnFrameStart();
    frameStart = clock.Now();
    const FrameTick tick = timer.Advance(Time::TimeScale(), Time::FixedDeltaTime());
    Time::BeginFrame(tick.scaledDelta, tick.unscaledDelta);
    ++framesRun;

    ForEachSystem([](FrameSystem& s) { s.OnPollInput(); });

    for (int step = 0; step < tick.fixedSteps; ++step) {
        Time::BeginFixedStep();
        struct FixedGuard {
            ~FixedGuard() { Time::EndFixedStep(); }
        } fixedGuard;
        // The current scene is fetched anew for every phase, since code run by an earlier one may
        // have changed it.
        if (Scene* scene = Scene::Current()) {
            scene->RunFixedUpdate();
        }
        const float dt = Time::FixedDeltaTime();
        ForEachSystem([dt](FrameSystem& s) { s.OnFixedStep(dt); });
        ++fixedStepsRun;
    }

    if (Scene* scene = Scene::Current()) {
        scene->RunUpdate();
    }
    if (Scene* scene = Scene::Current()) {
        scene->RunRoutines();
    }
    UpdateTweens(tick.scaledDelta, tick.unscaledDelta);
    if (Scene* scene = Scene::Current()) {
        scene->RunLateUpdate();
    }
    ForEachSystem([](FrameSystem& s) { s.OnLateUpdateDone(); });
    ForEachSystem([](FrameSystem& s) { s.OnRender(); });

    Object::ProcessDeferredDestroys();
    ForEachSystem([](FrameSystem& s) { s.OnEndOfFrame(); });
    if (Scene* scene = Scene::Current()) {
        scene->ReleaseDestroyed();
    }

    const int target = Time::TargetFrameRate();
    if (pacing && target > 0) {
        // With a target of 50, a start at 10.000 s and the clock now at 10.005 s, the wait is
        // 0.015 s; a frame that overran gives a negative wait and does not sleep.
        const double wait = frameStart + 1.0 / target - clock.Now();
        if (wait > 0.0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
}

int Application::Run(int maxFrames) {
    // A negative limit means no limit. The limit counts frames over the application's life, so
    // Run(10) after three direct RunFrame calls runs seven more.
    while (!quitRequested && (maxFrames < 0 || framesRun < maxFrames)) {
        RunFrame();
    }
    Shutdown();
    return 0;
}

void Application::Shutdown() {
    if (shutDown) {
        return;
    }
    // Set before the broadcasts, so a quit handler calling Shutdown again returns at once.
    shutDown = true;
    if (Scene* scene = Scene::Current()) {
        scene->BroadcastApplicationQuit();
    }
    ForEachSystem([](FrameSystem& s) { s.OnQuit(); });
}

void Application::Quit() {
    if (current) {
        // Only raises a flag that Run tests between frames, so the frame in progress still
        // finishes.
        current->quitRequested = true;
    }
}

void Application::SetPaused(bool value) {
    if (paused == value) {
        return;
    }
    // Stored before anyone is told, so a handler setting the same value again causes no second
    // broadcast.
    paused = value;
    if (Scene* scene = Scene::Current()) {
        scene->BroadcastApplicationPause(value);
    }
    ForEachSystem([value](FrameSystem& s) { s.OnApplicationPause(value); });
}

void Application::SetFocused(bool value) {
    if (focused == value) {
        return;
    }
    focused = value;
    if (Scene* scene = Scene::Current()) {
        scene->BroadcastApplicationFocus(value);
    }
    ForEachSystem([value](FrameSystem& s) { s.OnApplicationFocus(value); });
}

std::string Application::Summary() const {
    std::string line = "frames " + std::to_string(framesRun) + ", fixed steps " + std::to_string(fixedStepsRun);
    if (const auto& provider = SummarySuffix()) {
        std::string suffix = provider();
        if (!suffix.empty()) {
            line += ", " + suffix;
        }
    }
    return line;
}

void Application::SetSummarySuffix(std::function<std::string()> provider) {
    SummarySuffix() = std::move(provider);
}

} // namespace engine
