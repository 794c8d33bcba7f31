#pragma once
// Turns the game's moments into events of the product-analytics SDK: design events (one colon-separated id
// each), resource events for coins earned and spent, and ad events for the rewarded steps. The ids are composed
// here; their spelling, separators and number formats are the analytics dashboard's vocabulary and must not
// change. It also assigns new players to a races cohort once ("rcVer"), filters the races events by it, sends
// some events only once per install and relays the SDK's remote-configuration updates.

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "services/AdViewInfo.h"
#include "services/AdPlacement.h"
#include "services/AnalyticsController.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Vexa {

enum class WOFOption : int32_t;

/// Product-analytics logger; a singleton on the object "GAController".
class GameAnalyticsController : public engine::Behaviour {
public:
    enum class ResFlowType { Source, Sink };
    enum class ResCurrency { Coin };
    enum class ResItemType { unknown, rewardedAd, collect, buy };
    enum class ResItemId { unknown, coinsOffer, levelFinish, chest, gift, wof, offlineEarning, ball, environment };
    enum class GarageAction { Enter, Exit, Unlock, UnlockOffer };
    enum class EnvironmentsAction { OpenWindow, CloseWindow, Select, Buy, Try, TryOffer };
    enum class HomeScreenAction { Enter, Play, Settings, TabBalls, TabWorlds, TabWOF, TimedChest, Tournament, Shop };
    enum class TimedChestAction { OpenClick, OpenAuto, ShowTimer, ShowReward, Close, Collect, CollectDouble };
    enum class PauseScreenSource { PauseButton, AppBackground };
    enum class PickAGameAction { OpenWindow, Select, SelectMore, Quit, Refresh };
    enum class BonusPortalLevelAction { Available = 0, Entered = 1, Finish = 2, Fail = 3, Revive = 4, SkipRevive = 5 };
    enum class ChestsScreenAction { ShowScreen, GetKeys1, GetKeys2, NoThanks1, NoThanks2 };
    /// none, then v01 to v20 (numbers 1 to 20).
    enum class RacesVersions : int {
        none = 0,
        v01,
        v02,
        v03,
        v04,
        v05,
        v06,
        v07,
        v08,
        v09,
        v10,
        v11,
        v12,
        v13,
        v14,
        v15,
        v16,
        v17,
        v18,
        v19,
        v20
    };
    enum class RacesInteraction { ShowLocked, ShowUnlocked, OpenWindow, RaceStart, RaceQuit, RaceFinish };
    enum class SpherePrices { Normal, Ascending };
    enum class Difficulty { Fixed, Dynamic };
    enum class PVPMode { Enabled = 0, Disabled = 1 };

    static constexpr const char* ppKeyRacesVersion = "rcVer";

    /// Raised when the SDK announced updated remote configurations and reports them ready.
    static engine::Event<> OnRemoteConfigsUpdated;
    static inline bool didInitializeGA = false;
    static inline RacesVersions racesVersion = RacesVersions::none;

    /// The logger, created on first use (the SDK is started with it).
    static GameAnalyticsController* Instance();

    int logDebugMenuShowCount = 0;
    bool sendRacesEvents = false;
    std::vector<RacesVersions> currentRacesVersions = {RacesVersions::v17, RacesVersions::v18, RacesVersions::v19,
                                                       RacesVersions::v20};

    void LogAppActivated(bool isOnline);
    void LogSkipForward(int gameNumber, int spawnPoint, int userTotalSkips);
    void LogNoSpheres(AnalyticsController::NoSpheresAction action, VexaSphereModels sphereModel, int lastUnlockedLevel);
    void LogRewardedAd(Dromel::AdPlacement placement, const std::string& state, const std::string& details);
    void LogDebugMenuShow();
    void LogWOFSpin(int spinCount);
    void LogWOFPlay(WOFOption option);
    void LogWOFSkip(WOFOption option);
    void LogGarageAction(VexaSphereModels sphereModel, GarageAction action);
    void LogEnvironmentsAction(int environment, EnvironmentsAction action);
    void LogHomeScreenAction(HomeScreenAction action);
    void LogTimedChestAction(TimedChestAction action);
    /// The label comes from the exact type of the game state showing the pause screen.
    void LogPauseScreen(PauseScreenSource source, const std::type_info& sourceType);
    /// gameModeName: the name of the pick-a-game mode (its enumeration lives with the menu flow).
    void LogPickAGameAction(PickAGameAction action, std::string_view gameModeName);
    void LogBonusPortalLevelAction(int levelID, BonusPortalLevelAction action);
    void LogChestsScreenAction(ChestsScreenAction action);
    void LogIdleGame(int seconds, int checkpoint);
    void LogCheckpointContinuousPlay(float seconds) {}
    void LogLevelFinish(int levelNumber, const std::string& levelType, float levelTime);
    /// gameModeName: the name of the mode; "BananaFrenzy" scores are floored to multiples of 5.
    void LogGameModeScore(std::string_view gameModeName, int score);
    void LogRacesScore(int score);
    void LogRacesCount(int count);
    void LogRacesInteraction(RacesInteraction action, int lastUnlockedLevel);
    void LogResource(ResFlowType flowType, ResCurrency currency, int amount, ResItemType itemType, ResItemId itemId);
    /// Decides (once per install) and reads the races cohort.
    void SetupRacesVersion(int lastUnlockedLevel, int racesPlayedCount);

    static Difficulty GetDifficulty();
    static PVPMode GetPVPMode();
    static SpherePrices GetSpherePrices() { return SpherePrices::Ascending; }
    static void SetABTestKey(const std::string& name);

    /// Wheel spins and races counts that are reported.
    static bool PassesCountFilter(int count);
    /// Levels whose finish is reported by number.
    static bool PassesLevelFilter(int level);
    /// The three-character bucket of a level time in seconds.
    static std::string TimeBucket(float levelTime);
    /// The label of a game state's type in the pause event; empty for others.
    static std::string PauseModeLabel(const std::type_info& stateType);
    static std::string ToString(RacesVersions version);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Design(const std::string& eventId);
    void HandleRewardedResult(const Dromel::AdViewInfo& info);
    std::string Cohort() const { return ToString(racesVersion); }
    engine::EventToken remoteToken;
    engine::EventToken rewardedToken;
    bool listeningToRemote = false;
    bool listeningToAds = false;
};

} // namespace Vexa
