#include "app/GameLaunch.h"

#include "app/TypeRegistry.h"
#include "ball/GameplayRig.h"
#include "core/Crypto.h"
#include "core/GameConfig.h"
#include "flow/GameEntry.h"
#include "flow/LevelLinks.h"
#include "flow/menu/MenuServices.h"
#include "flow/SplashScreen.h"
#include "level/LevelServices.h"
#include "races/racing/RacesServices.h"
#include "sdk/DeepLinks.h"
#include "sdk/DeviceIdentity.h"
#include "sdk/LocalNotifications.h"
#include "sdk/SdkSettings.h"
#include "services/ServicesSetup.h"
#include "ui/UI.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/net/NetSystem.h"
#include "engine/net/Network.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Window.h"
#include "engine/render/Presentation.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiSystem.h"

#if VEXA_DEVELOPER_TOOLS
#include "app/DeveloperScenes.h"
#include "devtools/editor/LevelEditorApp.h"
#include "devtools/playtest/DevToolsServices.h"

#include "engine/gui/GuiSystem.h"
#endif

#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace Vexa {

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
            interrupted = 0;
            engine::Application::Quit();
        }
    }
};

/// A launch starts from its data folder (UseDataFolder) as a new process does: the preferences store, the stand-in
/// SDKs' settings and what they read from the folder that an earlier launch in this process opened (the end-to-end
/// tests launch many times) are let go, and the tuning (developer mode with it) is the build's own unless this launch
/// asks for otherwise.
void StartFromDataFolder(const LaunchOptions& options) {
    GameConfig::RestoreBuildValues();
    engine::Preferences::SetStore(nullptr); // reopened from the data folder on first use
    sdk::SdkSettings::Reload();             // the data folder may hold an override file
    sdk::LocalNotifications::Reset();       // read from the data folder on first use, as the store is
    sdk::DeviceIdentity::Reset();
}

engine::PresentationMode ModeOf(const LaunchOptions& options) {
    return options.headless    ? engine::PresentationMode::Headless
           : options.offscreen ? engine::PresentationMode::Offscreen
                               : engine::PresentationMode::Windowed;
}

/// Headless runs serve tests, benchmarks and bots: they stay off the network (no look-up, no ping) unless the
/// launch asks for it. An answer set before the launch (a test's) is left alone; the one set here is taken back
/// when the run's parts go, so the real answer returns.
struct HeadlessOffline {
    bool owned = false;
    void Apply(const LaunchOptions& options, engine::PresentationMode mode) {
        if (mode == engine::PresentationMode::Headless && !options.network &&
            !engine::Network::GetReachabilityOverride()) {
            engine::Network::SetReachabilityOverride(engine::Reachability::None);
            owned = true;
        }
    }
    ~HeadlessOffline() {
        if (owned) {
            engine::Network::SetReachabilityOverride(std::nullopt);
        }
    }
};

} // namespace

/// Everything a run owns, declared in the order it is built; members are destroyed in reverse, so the scene's
/// objects go while the systems they reach still exist.
struct GameLaunch::Parts {
    std::unique_ptr<engine::FolderLock> folderLock; // held until everything that writes the data folder is gone
    HeadlessOffline offline;                        // the whole run sees the same network
    LaunchOptions options;
    std::unique_ptr<engine::Presentation> presentation;
    std::unique_ptr<engine::IClock> clock;
    std::unique_ptr<engine::Application> application;
    InterruptQuit interruptQuit;
    engine::InputSystem inputSystem;
    engine::NetSystem netSystem;
    std::unique_ptr<engine::AudioSystem> audioSystem;
    engine::PhysicsWorld physicsWorld;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::UiSystem> uiSystem;
#if VEXA_DEVELOPER_TOOLS
    std::unique_ptr<engine::GuiSystem> guiSystem;
    std::unique_ptr<LevelEditorApp> levelEditor;
#endif
    bool finished = false;
    int exitCode = 0;
};

GameLaunch::GameLaunch(std::unique_ptr<Parts> partsIn) : parts(std::move(partsIn)) {}

std::string UseDataFolder(const LaunchOptions& options) {
    engine::Paths::SetPersistentDataPath(options.dataDir); // empty: the default, whatever an earlier launch chose
    return engine::Paths::ChosenPersistentDataPath();
}

void InstallGameWiring() {
    ServicesSetup::Install();
    InstallLevelServices();
    InstallMenuServices();
    InstallLevelLinks(); // the game camera, the rewarded check of bonus portals, the respawns of every ball rig
    InstallRacesServices();
#if VEXA_DEVELOPER_TOOLS
    InstallDevToolsServices();
#endif
}

std::unique_ptr<GameLaunch> GameLaunch::Start(const LaunchOptions& options, int* exitCode) {
    *exitCode = 0;
#if !VEXA_DEVELOPER_TOOLS
    // The player's program has no developer tools: a launch that asks for them is refused as its command line
    // refuses the options, before anything is made.
    if (const char* option = DeveloperOptionIn(options)) {
        std::fputs(DeveloperOptionRefusal(option).c_str(), stderr);
        *exitCode = 2;
        return nullptr;
    }
#endif
    // An asked-for data folder that is a file, or that cannot be made, would be a whole session that keeps
    // nothing: refused as the command line refuses an empty name.
    if (!options.dataDir.empty()) {
        std::error_code error;
        const auto status = std::filesystem::status(options.dataDir, error);
        std::string failure;
        if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
            failure = "it names something that is not a folder";
        } else if (!engine::Files::CreatePrivateFolder(options.dataDir, &failure)) {
            failure = "it cannot be made (" + failure + ")";
        }
        if (!failure.empty()) {
            std::fprintf(stderr, "vexa: --data-dir %s cannot hold the saves: %s\n", options.dataDir.c_str(),
                         failure.c_str());
            *exitCode = 2;
            return nullptr;
        }
    }
    // Everything the game shows and reads comes from its resources folder: without one it stops with the line
    // that names every folder it searched.
    std::vector<std::string> looked;
    if (!engine::Paths::LocateAssets(&looked)) {
        std::string folders;
        for (const std::string& folder : looked) {
            folders += (folders.empty() ? "" : ", ") + folder;
        }
        std::fprintf(stderr, "vexa cannot start: no game resources in any of %s\n", folders.c_str());
        *exitCode = 1;
        return nullptr;
    }
    // Saves are tagged with the values of the crypto settings: without them nothing can be read or kept, so the
    // game stops here with the line that says why rather than play a session it would lose.
    if (!Crypto::LoadSettings()) {
        std::fputs("vexa cannot start: its settings file Settings/CryptoSettings.json is damaged\n", stderr);
        *exitCode = 1;
        return nullptr;
    }
    if (options.seed) {
        engine::Random::InitState(static_cast<int>(*options.seed));
    } else {
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        engine::Random::InitState(static_cast<int>(now ^ (now >> 32)));
    }
    RegisterAllTypes();
    // One game at a time on a data folder: a second one would overwrite the first's saves with its own. The
    // folder is taken before anything of it is read or written.
    const std::string dataFolder = UseDataFolder(options);
    engine::FolderLock::Outcome locked = engine::FolderLock::Outcome::NoLock;
    std::string lockProblem;
    std::unique_ptr<engine::FolderLock> folderLock = engine::FolderLock::Take(dataFolder, locked, lockProblem);
    if (locked == engine::FolderLock::Outcome::InUse) {
        std::fprintf(stderr, "vexa cannot start: the data folder %s is in use by another running game\n",
                     dataFolder.c_str());
        *exitCode = 1;
        return nullptr;
    }
    if (locked == engine::FolderLock::Outcome::Unusable) {
        std::fprintf(stderr, "vexa cannot start: the data folder %s cannot be locked against a second game: %s\n",
                     dataFolder.c_str(), lockProblem.c_str());
        *exitCode = 1;
        return nullptr;
    }
    if (!folderLock) {
        engine::Log::Warning("[GameLaunch] the data folder ", dataFolder, " cannot be locked (", lockProblem,
                             "); a second game started on it would not be stopped");
    }
    StartFromDataFolder(options);

    auto p = std::make_unique<Parts>();
    p->folderLock = std::move(folderLock);
    p->options = options;
    const engine::PresentationMode mode = ModeOf(options);
    p->offline.Apply(options, mode);
    engine::WindowOptions window; // a headless or offscreen run takes the size alone
    if (mode == engine::PresentationMode::Windowed) {
        window = LaunchWindow(options);
    } else {
        window.width = options.width;
        window.height = options.height;
    }
    if (mode != engine::PresentationMode::Headless && options.scene.empty() && !options.editor) {
        SplashScreen::PrefetchPicture(); // decoded while the window and its GL driver come up
    }
    p->presentation = engine::Presentation::Create(mode, window);
    if (p->presentation == nullptr) {
        *exitCode = 1; // the window or the offscreen context has logged the one line that says why
        return nullptr;
    }
    if (engine::Window* window = p->presentation->GetWindow()) {
        window->AddRawEventHandler([](const SDL_Event& event) { engine::Input::State().HandleSdlEvent(event); });
        engine::Input::State().SetScreenFromSdlWindow(window->NativeWindow());
    } else {
        // No window: the screen the input reports is the frame the game draws (offscreen) or would draw (headless).
        engine::ScreenInfo screen;
        screen.pixelWidth = screen.windowWidth = options.width;
        screen.pixelHeight = screen.windowHeight = options.height;
        engine::Input::State().SetScreen(screen);
        // The cameras measure against the same frame: the presentation sets it as it is made.
    }
    const bool realTime = mode == engine::PresentationMode::Windowed;
    // Headless and offscreen runs simulate exact 1/60 s frames; the window paces itself to the target rate.
    if (realTime) {
        p->clock = std::make_unique<engine::SystemClock>();
    } else {
        p->clock = std::make_unique<engine::FixedStepClock>(1.0 / 60.0);
    }

    p->application = std::make_unique<engine::Application>(*p->clock);
    engine::Application& application = *p->application;
    application.AddSystem(&p->interruptQuit);
    // Input after the window's event poll, web answers once per frame, sound into a buffer when headless.
    application.AddSystem(&p->inputSystem);
    application.AddSystem(&p->netSystem);
    p->audioSystem = std::make_unique<engine::AudioSystem>(mode == engine::PresentationMode::Headless
                                                               ? engine::AudioSystem::Output::Buffer
                                                               : engine::AudioSystem::Output::Device);
    application.AddSystem(p->audioSystem.get());
    application.AddSystem(&p->physicsWorld);
    p->scene = std::make_unique<engine::Scene>("Main");
    p->presentation->Attach(application);
    if (!options.screenshot.empty()) {
        p->presentation->Renderer().RequestScreenshot(options.screenshot, options.frames > 0 ? options.frames : -1);
    }
    // The interface lays out and takes events after the late hooks, and draws after the scene's cameras.
    p->uiSystem = std::make_unique<engine::UiSystem>(&p->presentation->Renderer());
    application.AddSystem(p->uiSystem.get());
    const bool developerScene = !options.scene.empty();
#if VEXA_DEVELOPER_TOOLS
    if (developerScene) {
        if (!BuildDeveloperScene(*p->scene, options.scene, !realTime)) {
            *exitCode = 2;
            p->finished = true; // nothing ran: no quit hooks, only the systems taken down
            GameLaunch discarded(std::move(p));
            return nullptr;
        }
    }
#endif
    if (!developerScene && !options.editor) {
        GameplayRig::InstallServices();
        UI::InstallUIRoot();
    }
    if (!options.openUrl.empty()) {
        sdk::DeepLinks::SetStartUrl(options.openUrl);
    }
    InstallGameWiring();
    ServicesSetup::RegisterFrameSystem(application);
#if VEXA_DEVELOPER_TOOLS
    // The developer GUI, drawn over the 3D view after the interface: the level editor's panels, the developer
    // scenes' panels and, in developer mode, the game's hidden developer menu.
    if (options.editor || developerScene || options.developer || GameConfig::developerMode) {
        p->guiSystem = std::make_unique<engine::GuiSystem>(&p->presentation->Renderer());
        application.AddSystem(p->guiSystem.get());
    }
    if (options.editor && !developerScene) {
        p->levelEditor = std::make_unique<LevelEditorApp>(p->guiSystem.get(), options.editorLevel);
    }
#endif
    if (!developerScene && !options.editor) {
        StartGame({options.developer});
    }
    if (realTime) {
        application.SetPacing(true);
        engine::Time::SetTargetFrameRate(60);
    }
    return std::unique_ptr<GameLaunch>(new GameLaunch(std::move(p)));
}

engine::Application& GameLaunch::App() {
    return *parts->application;
}

engine::WindowOptions LaunchWindow(const LaunchOptions& options) {
    engine::WindowOptions window;
    window.title = "Vexa";
    window.wmClass = VEXA_APP_ID;
    window.width = options.width;
    window.height = options.height;
    if (auto icon = engine::Resources::Load<engine::Texture2D>("Icons/Vexa")) {
        window.icon = engine::WindowIconOf(*icon);
    }
    return window;
}

LevelEditorApp* GameLaunch::Editor() {
#if VEXA_DEVELOPER_TOOLS
    return parts->levelEditor.get();
#else
    return nullptr;
#endif
}

engine::RenderSystem& GameLaunch::Renderer() {
    return parts->presentation->Renderer();
}

void GameLaunch::RunFrame() {
    parts->application->RunFrame();
}

void GameLaunch::RequestScreenshot(const std::string& path) {
    parts->presentation->Renderer().RequestScreenshot(path);
}

int GameLaunch::Run() {
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    parts->application->Run(parts->options.frames);
    std::printf("%s\n", parts->application->Summary().c_str());
    return Finish();
}

int GameLaunch::Finish() {
    if (parts->finished) {
        return parts->exitCode;
    }
    parts->finished = true;
    parts->application->Shutdown();
    const bool screenshotFailed = !parts->options.screenshot.empty() && !parts->presentation->Renderer().IsNull() &&
                                  !parts->presentation->Renderer().LastScreenshotWritten();
    if (screenshotFailed) {
        parts->exitCode = 1;
    }
    return parts->exitCode;
}

GameLaunch::~GameLaunch() {
    if (parts->application == nullptr) {
        return;
    }
    Finish();
    engine::Application& application = *parts->application;
#if VEXA_DEVELOPER_TOOLS
    parts->levelEditor.reset();
    if (parts->guiSystem) {
        application.RemoveSystem(parts->guiSystem.get());
        parts->guiSystem.reset();
    }
#endif
    parts->presentation->Detach(application);
    application.RemoveSystem(parts->uiSystem.get());
    application.RemoveSystem(&parts->physicsWorld);
    application.RemoveSystem(parts->audioSystem.get());
    application.RemoveSystem(&parts->netSystem);
    application.RemoveSystem(&parts->inputSystem);
    application.RemoveSystem(&parts->interruptQuit);
}

int RunVexa(int argc, char** argv) {
    // Saves, logs, records and pictures are the player's own: whatever the game creates is for its owner only.
    umask(S_IRWXG | S_IRWXO);
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (parsed.exitCode) {
        std::fputs(parsed.output.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        return *parsed.exitCode;
    }
    int exitCode = 0;
    std::unique_ptr<GameLaunch> game = GameLaunch::Start(parsed.options, &exitCode);
    if (game == nullptr) {
        return exitCode;
    }
    return game->Run();
}

} // namespace Vexa
