// Entry point of the vexa executable: parse the command line, build the frame loop and run it.
// `vexa --headless --frames N` runs N frames as fast as it can, each a simulated 1/60 s so runs repeat exactly, and
// ends with one summary line. `vexa --offscreen` draws the same simulated frames with software OpenGL and no display;
// a plain `vexa` opens a window and plays in real time. `--screenshot FILE` writes the last frame as PNG.

#include "app/CommandLine.h"
#include "app/DeveloperScenes.h"
#include "ball/GameplayRig.h"
#include "core/Crypto.h"
#include "core/GameConfig.h"
#include "core/GameEntry.h"
#include "devtools/editor/LevelEditorApp.h"
#include "devtools/playtest/DevToolsServices.h"
#include "flow/MenuServices.h"
#include "level/LevelServices.h"
#include "races/racing/RacesServices.h"
#include "sdk/DeepLinks.h"
#include "services/ServicesSetup.h"
#include "ui/UI.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiSystem.h"
#include "engine/storage/Paths.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/net/NetSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Window.h"
#include "engine/render/Presentation.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
    interrupted = 1;
}

/// Turns Ctrl+C into an orderly quit at the end of the frame, so the quit hooks still run.
class InterruptQuit : public engine::FrameSystem {
public:
    void OnEndOfFrame() override {
        if (interrupted) {
            engine::Application::Quit();
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    Vexa::ParseResult parsed = Vexa::ParseCommandLine(argc, argv);
    if (parsed.exitCode) {
        std::fputs(parsed.output.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        return *parsed.exitCode;
    }
    const Vexa::LaunchOptions& options = parsed.options;
    // Saves are tagged with the values of the crypto settings: without them nothing can be read or kept, so the
    // game stops here with the line that says why rather than play a session it would lose.
    if (!Vexa::Crypto::LoadSettings()) {
        std::fputs("vexa cannot start: its settings file Settings/CryptoSettings.json is damaged\n", stderr);
        return 1;
    }

    if (options.seed) {
        engine::Random::InitState(static_cast<int>(*options.seed));
    } else {
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        engine::Random::InitState(static_cast<int>(now ^ (now >> 32)));
    }

    const engine::PresentationMode mode = options.headless    ? engine::PresentationMode::Headless
                                          : options.offscreen ? engine::PresentationMode::Offscreen
                                                              : engine::PresentationMode::Windowed;
    auto presentation = engine::Presentation::Create(mode, options.width, options.height);
    if (presentation == nullptr) {
        return 1; // the window or the offscreen context has logged the one line that says why
    }
    if (engine::Window* window = presentation->GetWindow()) {
        window->AddRawEventHandler([](const SDL_Event& event) { engine::Input::State().HandleSdlEvent(event); });
        engine::Input::State().SetScreenFromSdlWindow(window->NativeWindow());
    } else {
        // No window: the screen the input reports is the frame the game draws (offscreen) or would draw (headless).
        engine::ScreenInfo screen;
        screen.pixelWidth = screen.windowWidth = options.width;
        screen.pixelHeight = screen.windowHeight = options.height;
        engine::Input::State().SetScreen(screen);
    }
    const bool realTime = mode == engine::PresentationMode::Windowed;
    // Headless and offscreen runs simulate exact 1/60 s frames; the window paces itself to the target rate.
    std::unique_ptr<engine::IClock> clock;
    if (realTime) {
        clock = std::make_unique<engine::SystemClock>();
    } else {
        clock = std::make_unique<engine::FixedStepClock>(1.0 / 60.0);
    }

    engine::Application application(*clock);
    InterruptQuit interruptQuit;
    application.AddSystem(&interruptQuit);
    // Input after the window's event poll, web answers once per frame, sound into a buffer when headless.
    engine::InputSystem inputSystem;
    application.AddSystem(&inputSystem);
    engine::NetSystem netSystem;
    application.AddSystem(&netSystem);
    engine::AudioSystem audioSystem(mode == engine::PresentationMode::Headless ? engine::AudioSystem::Output::Buffer
                                                                               : engine::AudioSystem::Output::Device);
    application.AddSystem(&audioSystem);
    engine::PhysicsWorld physicsWorld;
    application.AddSystem(&physicsWorld);
    // Declared after the systems so that its objects are destroyed while the systems still exist.
    engine::Scene scene("Main");
    presentation->Attach(application);
    if (!options.screenshot.empty()) {
        presentation->Renderer().RequestScreenshot(options.screenshot, options.frames > 0 ? options.frames : -1);
    }
    // The interface lays out and takes events after the late hooks, and draws after the scene's cameras.
    engine::UiSystem uiSystem(&presentation->Renderer());
    application.AddSystem(&uiSystem);
    const bool developerScene = !options.scene.empty();
    if (developerScene) {
        if (!options.dataDir.empty()) {
            engine::Paths::SetPersistentDataPath(options.dataDir); // the scenes' stored values and pictures
        }
        if (!Vexa::BuildDeveloperScene(scene, options.scene, !realTime)) {
            return 2;
        }
    } else if (!options.editor) {
        Vexa::GameplayRig::InstallServices();
        Vexa::UI::InstallUIRoot();
    }
    if (!options.openUrl.empty()) {
        sdk::DeepLinks::SetStartUrl(options.openUrl);
    }
    Vexa::ServicesSetup::Install();
    Vexa::InstallLevelServices();
    Vexa::InstallMenuServices();
    Vexa::InstallRacesServices();
    Vexa::InstallDevToolsServices();
    Vexa::ServicesSetup::RegisterFrameSystem(application);
    // The developer GUI, drawn over the 3D view after the interface: the level editor's panels, the developer
    // scenes' panels and, in developer mode, the game's hidden developer menu.
    std::unique_ptr<engine::GuiSystem> guiSystem;
    std::unique_ptr<Vexa::LevelEditorApp> levelEditor;
    if (options.editor || developerScene || options.developer || Vexa::GameConfig::developerMode) {
        guiSystem = std::make_unique<engine::GuiSystem>(&presentation->Renderer());
        application.AddSystem(guiSystem.get());
    }
    if (options.editor && !developerScene) {
        levelEditor = std::make_unique<Vexa::LevelEditorApp>(guiSystem.get(), options.editorLevel);
    }
    if (!developerScene && !options.editor) {
        Vexa::StartGame({options.developer, options.dataDir});
    }
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    if (realTime) {
        application.SetPacing(true);
        engine::Time::SetTargetFrameRate(60);
    }

    application.Run(options.frames);
    std::printf("%s\n", application.Summary().c_str());
    const bool screenshotFailed = !options.screenshot.empty() && !presentation->Renderer().IsNull() &&
                                  !presentation->Renderer().LastScreenshotWritten();
    levelEditor.reset();
    if (guiSystem) {
        application.RemoveSystem(guiSystem.get());
        guiSystem.reset();
    }
    presentation->Detach(application);
    application.RemoveSystem(&uiSystem);
    application.RemoveSystem(&physicsWorld);
    application.RemoveSystem(&audioSystem);
    application.RemoveSystem(&netSystem);
    application.RemoveSystem(&inputSystem);
    application.RemoveSystem(&interruptQuit);
    return screenshotFailed ? 1 : 0;
}
