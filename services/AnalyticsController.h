#pragma once
// Sends the game's custom events (a name and a few named parameters) to the engine's analytics service and keeps
// the stored analytics counters. States, mediators and the developer menu reach it through Instance(); every
// rewarded flow logs its click, start and success here. Events are dropped while the service reports itself
// disabled. Parameter names and event names are the analytics dashboard's vocabulary and must not change.

#include "core/VexaSphere.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "sdk/EventLog.h"
#include "services/AdPlacement.h"
#include "services/AnalyticsData.h"

#include <string>
#include <utility>
#include <vector>

namespace Vexa {

/// Arena results.
enum class PVPGameResult { Win, Lose };
/// Where the arena's no-connection notice came from.
enum class PVPNoConnectionSource { Button, Background };
/// Steps of the arena name change.
enum class PVPNameChangeAction { Started, Changed };

/// Engine analytics logger; a singleton on the object "AnalyticsController".
class AnalyticsController : public engine::Behaviour {
public:
    enum class RewardedAdState { Start, Success };
    enum class NoSpheresAction { Open, Refill, RefillSuccess, Restart };
    enum class GarageAction { Open, Close };
    enum class SphereAquiredSource { Coins, RewardedOffer, Gift };

    /// One row of a range table: values up to `bound` use `increment`.
    struct Range {
        float bound;
        float increment;
    };

    /// The remote setting read into BackgroundTimeForQuitGame.
    static constexpr const char* MINIMUM_BACKGROUND_TIME_KEY = "MinumumBackgroundTime_For_QuitGame";
    static const std::vector<Range> LevelTimeFormatter;
    static const std::vector<Range> TotalPlayTimeFormatter;

    /// The logger, created (with its record loaded and its subscriptions made) on first use.
    static AnalyticsController* Instance();

    AnalyticsData persistentData;
    int logDebugMenuShowCount = 0;
    engine::Vector3 lastGroundPosition;
    engine::Vector3 lastGroundHeading;

    void HandleApplicationWillEntereBackground(Dromel::GameSessionStatus status);
    void RemoteSettingsUpdated();
    void TryLogHadrelAB();
    void StartedGame(int lastUnlockedLevel);
    void ResumedGame(int lastUnlockedLevel);

    void LogAppStart(int lastUnlockedLevel, bool freshStart);
    void LogDebugMenuShow(int levelID);
    void LogGarageHelpShow(int levelID);
    void LogRateUs(int stars);
    void LogSkipForward(int levelID, int spawnpointNumber, int skipsCount);
    void LogRewardedAd(Dromel::AdPlacement placement, RewardedAdState state);
    void LogRewardedAdClick(Dromel::AdPlacement placement);
    void LogNoSpheres(NoSpheresAction action, VexaSphereModels sphereModel, int lastUnlockedLevel);
    void LogSphereAquired(VexaSphereModels sphereModel, int lastUnlockedLevel, SphereAquiredSource source);
    void LogSBLStart(int level, int lastUnlockedLevel, int livesCount, VexaSphereModels sphereModel);
    void LogCLStart(int level, int lastUnlockedLevel, int livesCount, VexaSphereModels sphereModel);
    void LogRespawn(int levelID, int spawnpointNumber);
    void LogHomeTabSelect(const std::string& tab);
    void LogEnvironmentSelect(int environment);
    void LogEnvironmentBuy(int environment);
    void LogEnvironmentTry(int environment, const std::string& source);
    void LogGarageHelpCancel(int levelID, const std::string& action);
    void LogNotifications(bool granted);
    void LogGarage(GarageAction action, VexaSphereModels sphereModel, int lastUnlockedLevel);
    void LogSphereChange(VexaSphereModels sphereModel, VexaSphereModels previousSphereModel, int lastUnlockedLevel);
    void LogSBLFinish(int level, int lastUnlockedLevel, int livesCount, VexaSphereModels sphereModel);
    void LogCLFinish(int level, int lastUnlockedLevel, int livesCount, VexaSphereModels sphereModel);
    void LogRLStart(int level, int lastUnlockedLevel, int livesCount, VexaSphereModels sphereModel);
    void LogRLFinish(int level, int lastUnlockedLevel, int livesCount, VexaSphereModels sphereModel);
    void LogLevelStart(int levelID, int livesCount, VexaSphereModels sphereModel);
    void LogLevelFinish(int levelID, int levelVersion, int coinsCollected, int livesCount,
                        VexaSphereModels sphereModel);
    void LogLevelMenuQuit(int levelID, int spawnpointNumber);
    void LogLevelAppQuit(int levelID, int spawnpointNumber);
    void LogPVPGameStart(int levelNumber);
    void LogPVPGameFinish(int levelNumber, PVPGameResult result, int points, int deaths, int outs, int difficulty);
    void LogPVPGameQuit(int levelNumber, int points, int deaths, int outs, int difficulty);
    void LogPVPNoConnection(PVPNoConnectionSource source);
    void LogPVPNameChange(PVPNameChangeAction action);
    void LogHadrelAB(const std::string& key, int defaultValue);
    /// Sends a ready-made dictionary under a name (when enabled).
    void LogEventWithNameAndDictionary(const std::string& name, const sdk::EventParameters& parameters);

    /// "Level{0:000}_SP{1:00}"; a negative spawnpoint is written plainly.
    static std::string SpawnpointText(int levelID, int spawnpointNumber);
    static std::string FormatTime(float t);
    static std::string FormatTimeFirstMinuteInSeconds(float t);
    static std::string FormatFloatForRangeWithIncrementFloored(float value, const std::vector<Range>& table);
    static std::string FormatFloatForRangeWithIncrementRounded_UNUSED(float value, const std::vector<Range>& table);
    static std::string FormatFloat2DecimalsUpTo3ThanInt_UNUSED(float t);
    static std::string FormatIntRoundToOrder(int value);

    static const char* ToString(RewardedAdState value);
    static const char* ToString(NoSpheresAction value);
    static const char* ToString(GarageAction value);
    static const char* ToString(SphereAquiredSource value);

    void OnDestroy() override;

private:
    void Send(const std::string& name, const sdk::EventParameters& parameters);
    void LogModeEvent(const char* name, int level, int lastUnlockedLevel, int livesCount, VexaSphereModels sphereModel);
    void LogSpawnpointEvent(const char* name, int levelID, int spawnpointNumber);
    engine::EventToken backgroundToken;
    engine::EventToken remoteToken;
};

} // namespace Vexa
