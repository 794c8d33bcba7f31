#pragma once
// The one context object of the program, made by the entry component and handed to every state and mediator.
// The loading steps fill in the long-lived services one by one; besides them it keeps the facts decided once
// per launch or carried between states (help screens seen, timed chest, reward coins, seasonal windows, race
// opponents, resume data of a run interrupted by a bonus portal). It owns none of the services' objects.

#include "core/RealtimeCalls.h"
#include "core/Services.h"
#include "core/VexaSphere.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Vexa {

class Economy;
class MediatorManager;
class GameRecorder;
class GameRecordPlayer;
class Backend;
class BackendProgressManager;
class PlayTestController;
class VexaTarget;

/// Shared context of states and mediators.
class SharedData {
public:
    SharedData() = default;
    ~SharedData();
    SharedData(const SharedData&) = delete;
    SharedData& operator=(const SharedData&) = delete;

    // Long-lived services, set by the loading steps that create them.
    engine::Ref<Backend> backend;                        ///< The web backend client; only developer scenes set it.
    engine::Ref<BackendProgressManager> progressManager; ///< The upload queue; empty unless a caller sets it.
    std::shared_ptr<ILevelManager> levelManager;
    std::shared_ptr<IGameplay> gameplay;
    std::shared_ptr<ISoundController> soundController;
    std::shared_ptr<IAnalytics> analyticsController;
    std::shared_ptr<IHadrelController> hadrelController;
    std::shared_ptr<ISphereManager> sphereManager;
    std::shared_ptr<Economy> economy;
    std::shared_ptr<IUIRoot> UI;
    std::shared_ptr<MediatorManager> mediatorManager;
    engine::Ref<GameRecorder> gameRecorder;         ///< The run recorder (a process-wide component).
    engine::Ref<GameRecordPlayer> gameRecordPlayer; ///< The ghost player (a process-wide component).
    engine::Ref<PlayTestController> playtestUI;     ///< The play-test panel; only the play-test loading sets it.

    void SetBackend(engine::Ref<Backend> value) { backend = std::move(value); }
    void SetProgressManager(engine::Ref<BackendProgressManager> value) { progressManager = std::move(value); }
    void SetLevelManager(std::shared_ptr<ILevelManager> value) { levelManager = std::move(value); }
    void SetGameplay(std::shared_ptr<IGameplay> value) { gameplay = std::move(value); }
    void SetSoundController(std::shared_ptr<ISoundController> value) { soundController = std::move(value); }
    void SetAnalyticsController(std::shared_ptr<IAnalytics> value) { analyticsController = std::move(value); }
    void SetHadrelController(std::shared_ptr<IHadrelController> value) { hadrelController = std::move(value); }
    void SetVisualSphereViewManager(std::shared_ptr<ISphereManager> value) { sphereManager = std::move(value); }
    void SetEconomy(std::shared_ptr<Economy> value);
    void SetUI(std::shared_ptr<IUIRoot> value) { UI = std::move(value); }
    void SetMediatorManager(std::shared_ptr<MediatorManager> value);
    void SetGameRecorder(engine::Ref<GameRecorder> value) { gameRecorder = std::move(value); }
    void SetGameRecordPlayer(engine::Ref<GameRecordPlayer> value) { gameRecordPlayer = std::move(value); }
    void SetPlaytestUI(engine::Ref<PlayTestController> value) { playtestUI = std::move(value); }

    /// The level manager's text of its current levels; empty without one.
    std::string debugCurrentLevels() const { return levelManager ? levelManager->DebugCurrentLevels() : ""; }

    // Launch data.
    int tryEnvironmentID = -1;
    bool isWOFgame = false;
    bool showingGarageHelp = false;
    bool showingPVPHelp = false;
    int rewardCoinsAmount = 0;
    bool chestCollected = false;
    bool chestPresentedWithTimer = false;
    bool chestPresentedReady = false;
    float chestTimerStart = 0.0f; ///< Scaled seconds since start at which the chest countdown began.
    std::vector<std::string> opponentsNames;
    std::vector<VexaSphereModels> opponentsSpheres;
    /// The opponents' per-ball records in slot order while a race runs (index i is opponentsNames[i] and
    /// opponentsSpheres[i]); filled by the races state, kept until the opponents are drawn again.
    std::vector<engine::Ref<VexaTarget>> opponentsVexaTargets;
    /// Coins a bonus-portal detour took, handed to the career run it comes back into.
    int bonusCollectedCoins = 0;
    /// The pickups the career run has taken since it was entered or restarted (child indices under its level's root,
    /// coin containers and keys): the run resumed after a detour takes them again. The run state keeps the count.
    std::vector<int> resumeCollectedCoins;
    std::vector<int> resumeCollectedKeys;
    int resumeSpawnpointNumber = 0;
    int resumeEnvironmentID = 0;
    int resumeLevelID = 0;
    RealtimeCallId appActivationCall = 0;

    // Help flags: a stored true is read once per process, a false on every call.
    static bool GetHasSeenGarageHelp();
    static void SetHasSeenGarageHelp();
    static bool GetHasSeenGarageHelp10();
    static void SetHasSeenGarageHelp10();
    static bool GetHasSeenGarageHelp20();
    static void SetHasSeenGarageHelp20();
    static bool GetHasSeenPVPHelp();
    static void SetHasSeenPVPHelp();
    /// Forgets the per-process caches (tests, scene reloads of developer tools).
    static void ResetHelpCaches();

    /// Schedules the app-activated event 15 s of real time from now, replacing a pending one.
    void AppActivated();
    /// Logs the app-activated event with the online state.
    void SendAppActivatedEvent();

    /// 0 below level 30; else 2 with 5 balls, 1 with 4, 0 otherwise.
    static int CalculateLevelDifficulty(int levelID, int livesCount);

    void RecalculateRewardCoinsAmount();
    int GetRewardCoinsAmount();
    /// A ball offered after a level: one of the first two eligible unowned models at random, else the only one,
    /// else none.
    VexaSphereModels GetNextRewardSphere(VexaSphereModels except) const;

    /// 20-31 December UTC, or the stored developer switch "debugIsXmass".
    static bool IsXmassTime();
    /// 18-25 April UTC, or the stored developer switch "debugIsEarth".
    static bool IsEarthTime();
    /// 667 (the winter world) in the December window, else -1.
    static int GetSpecialEnvironment();
    /// ChristmasGlobe in December, else Earth in April, else none.
    static VexaSphereModels GetSpecialSphere();

    void SetChestCollected() { chestCollected = true; }
    bool IsChestAvailable() const { return !chestCollected; }
    static int GetChestDelay() { return 60; }
    static int GetChestInterval() { return 120; }
    float GetChestRemainingTime() const;
    int GetChestCoinsAmount() const;

    /// Eight random opponent names and distinct models other than the player's.
    void UpdateOpponentsDetails();
    void ResetResumeGameData();

private:
    static bool GetHelpFlag(const char* key, bool& cache);
    static void SetHelpFlag(const char* key, bool& cache);
};

} // namespace Vexa
