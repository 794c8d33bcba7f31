#pragma once
// The services the foundation starts during loading but that later subsystems implement: the UI root, the
// gameplay rig, the publisher SDK glue, the level manager, the ball view pool, the sound controller and the
// smaller ones around them. Each has an interface here and a stand-in that reports completion at once; the
// subsystem that builds the real one installs its factory in GameServices.

#include "core/VexaSphere.h"
#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Vexa {

class Economy;
class SharedData;
class ISoundController;

/// An object that raises OnLoaded once when it has finished loading.
class ILoadable {
public:
    virtual ~ILoadable() = default;
    engine::Event<> OnLoaded;
};

/// The UI root: initialised by the loading step; raises OnLoaded one frame or more after Init.
class IUIRoot : public ILoadable {
public:
    virtual void Init() = 0;
    /// Shows or hides the no-internet lock screen (without animation).
    virtual void ShowNoInternetLock(bool show) {}
};

/// The ball, camera and input rig.
class IGameplay : public ILoadable {
public:
    virtual void SetStandaloneMode(bool standalone) = 0;
    virtual void Init() = 0;
};

/// The publisher SDK glue: consent, remote switches, ready signal.
class IHadrelController {
public:
    virtual ~IHadrelController() = default;
    /// True once the SDK reported ready.
    virtual bool IsInitialized() const = 0;
    /// Starts the SDK; onReady runs when it is ready (perhaps never, if the SDK fails).
    virtual void Init(std::function<void()> onReady) = 0;
    /// The remote switch of RV tickets.
    virtual bool IsRVTickets() const = 0;
};

/// The career level window.
class ILevelManager {
public:
    virtual ~ILevelManager() = default;
    virtual void Init(ISoundController* soundController, Economy* economy) = 0;
    /// Loads the current career levels; onLevelsLoaded runs when they are ready.
    virtual void LoadLevels(int currentLevelID, std::function<void()> onLevelsLoaded) = 0;
    /// Id of the current level.
    virtual int CurrentLevelID() const = 0;
    /// Applies a difficulty (0..2: which spawnpoints are active) to the current level.
    virtual void SetCurrentLevelDifficulty(int difficulty) = 0;
    /// Text of the current levels for developer screens.
    virtual std::string DebugCurrentLevels() const = 0;
};

/// The pool of ball views.
class ISphereManager {
public:
    virtual ~ISphereManager() = default;
    virtual void Init(const std::vector<VexaSphereModels>& collection) = 0;
    /// Chooses the view of a model as the current ball view and switches its effects on.
    virtual void ShowSphere(VexaSphereModels model) = 0;
};

/// Music, effects and the ball's sounds.
class ISoundController {
public:
    virtual ~ISoundController() = default;
    virtual void Init() = 0;
    virtual void PrepareForEnvironment(int environment) = 0;
    virtual void PrepareForSphere(const VexaSphereData& sphere) = 0;
    virtual void SetTopSpeed(float topSpeed) = 0;
    /// Background music state (4 = gameplay).
    virtual void SetBackgroundMusicState(int state) = 0;
    virtual void EnterLevel() = 0;
};

/// The analytics the foundation itself reports to.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void StartedGame(int lastUnlockedLevel) = 0;
    virtual void LogAppActivated(bool online) = 0;
    virtual void SetupRacesVersion(int lastUnlockedLevel, int totalRacesPlayed) = 0;
};

/// Starts the small services that only need starting: session tracker, offline earnings, recorder and ghost
/// player, ads, idle logger, localization, developer respawner and menu; applies the selected world.
class IGameSideServices {
public:
    virtual ~IGameSideServices() = default;
    virtual void LoadSessionManager() {}
    virtual void LoadOfflineEarnings(SharedData& shared) {}
    virtual void LoadGameRecording(SharedData& shared) {}
    virtual void StartAds(SharedData& shared) {}
    virtual void StartIdleLogger(SharedData& shared) {}
    /// Makes the scene's text table (Localization::Load).
    virtual void LoadLocalization();
    virtual void SetUpEnvironment(int environment) {}
    /// Creates the developer respawner and the hidden developer menu (developer mode only).
    virtual void LoadDeveloperTools(SharedData& shared) {}
    /// Adds the developer inventory viewer, bound to the economy, to the given object (developer mode only).
    virtual void AddUserInventoryViewer(engine::GameObject& object, SharedData& shared) {}
    /// A blank name becomes a default name with a random number.
    virtual std::string CheckPlayerName(const std::string& name);
    /// A random opponent name for races.
    virtual std::string GetRandomName();
};

/// Factories of the services; stand-ins until a subsystem installs its own.
struct GameServices {
    std::function<std::shared_ptr<IUIRoot>()> createUI;
    std::function<std::shared_ptr<IGameplay>()> createGameplay;
    std::function<std::shared_ptr<IHadrelController>()> hadrelInstance;
    std::function<std::shared_ptr<ILevelManager>()> createLevelManager;
    std::function<std::shared_ptr<ISphereManager>()> createSphereManager;
    std::function<std::shared_ptr<ISoundController>()> createSoundController;
    std::function<std::shared_ptr<IAnalytics>()> createAnalytics;
    std::shared_ptr<IGameSideServices> side;

    /// The process-wide factories (stand-ins by default).
    static GameServices& Get();
    /// Puts every factory back to its stand-in.
    static void ResetToStandIns();
};

} // namespace Vexa
