/*
 * Composes event ids from numbers and enum names and hands them to the product-analytics SDK,
 * mostly through Design. Instance initialises the SDK before it creates the component; Start and
 * OnEnable then subscribe to ad results and remote configuration. SetupRacesVersion has to run
 * before the races loggers, which stay silent until it sets sendRacesEvents and which put its
 * cohort into their ids. Events meant to go out once leave a marker in UserPrefs.
 */
#include "services/GameAnalyticsController.h"

#include "core/EconomySettings.h"
#include "core/UserPrefs.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Singleton.h"
#include "engine/serial/FieldList.h"
#include "sdk/ProductAnalytics.h"
#include "sdk/SdkSettings.h"
#include "services/AdController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Vexa {

engine::Event<> GameAnalyticsController::OnRemoteConfigsUpdated;

namespace {

using GA = GameAnalyticsController;

// The digits are a minimum width, not a limit: with 4 digits, 7 becomes "0007" and 12345 stays
// "12345". A minus sign counts towards the width, so -5 becomes "-005".
std::string Padded(int value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}

// The enum's number is the array index, so each name table must keep the order of its enumerators.
// A value past the end gives an empty string, and so does a negative one, because the cast to
// size_t makes it huge.
template <std::size_t N, class E> const char* NameOf(const char* const (&names)[N], E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : "";
}

const char* Name(GA::GarageAction v) {
    static const char* const N[] = {"Enter", "Exit", "Unlock", "UnlockOffer"};
    return NameOf(N, v);
}
const char* Name(GA::EnvironmentsAction v) {
    static const char* const N[] = {"OpenWindow", "CloseWindow", "Select", "Buy", "Try", "TryOffer"};
    return NameOf(N, v);
}
const char* Name(GA::HomeScreenAction v) {
    static const char* const N[] = {"Enter",  "Play",       "Settings",   "TabBalls", "TabWorlds",
                                    "TabWOF", "TimedChest", "Tournament", "Shop"};
    return NameOf(N, v);
}
const char* Name(GA::TimedChestAction v) {
    static const char* const N[] = {"OpenClick", "OpenAuto", "ShowTimer",    "ShowReward",
                                    "Close",     "Collect",  "CollectDouble"};
    return NameOf(N, v);
}
const char* Name(GA::PauseScreenSource v) {
    static const char* const N[] = {"PauseButton", "AppBackground"};
    return NameOf(N, v);
}
const char* Name(GA::PickAGameAction v) {
    static const char* const N[] = {"OpenWindow", "Select", "SelectMore", "Quit", "Refresh"};
    return NameOf(N, v);
}
const char* Name(GA::BonusPortalLevelAction v) {
    static const char* const N[] = {"Available", "Entered", "Finish", "Fail", "Revive", "SkipRevive"};
    return NameOf(N, v);
}
const char* Name(GA::ChestsScreenAction v) {
    static const char* const N[] = {"ShowScreen", "GetKeys1", "GetKeys2", "NoThanks1", "NoThanks2"};
    return NameOf(N, v);
}
const char* Name(GA::RacesInteraction v) {
    static const char* const N[] = {"ShowLocked", "ShowUnlocked", "OpenWindow", "RaceStart", "RaceQuit", "RaceFinish"};
    return NameOf(N, v);
}
const char* Name(GA::ResItemType v) {
    static const char* const N[] = {"unknown", "rewardedAd", "collect", "buy"};
    return NameOf(N, v);
}
const char* Name(GA::ResItemId v) {
    static const char* const N[] = {"unknown", "coinsOffer",     "levelFinish", "chest",      "gift",
                                    "wof",     "offlineEarning", "ball",        "environment"};
    return NameOf(N, v);
}
const char* Name(WOFOption v) {
    static const char* const N[] = {"Level", "Bonus", "Challenge", "Race", "Coins"};
    return NameOf(N, v);
}

} // namespace

// Initialize runs just on the path that creates the component, so later calls return the
// registered one without starting the SDK again. After OnDestroy has called Forget, the next call
// goes through the whole creation once more.
GameAnalyticsController* GameAnalyticsController::Instance() {
    if (auto* existing = engine::Singleton<GameAnalyticsController>::Instance()) {
        return existing;
    }
    const sdk::AnalyticsSettings& keys = sdk::SdkSettings::Get().analytics;
    sdk::ProductAnalytics::Initialize(keys.gameKey, keys.secretKey);
    engine::GameObject* object = engine::GameObject::Create("GAController");
    auto* controller = object->AddComponent<GameAnalyticsController>();
    engine::Singleton<GameAnalyticsController>::Set(controller);
    return controller;
}

void GameAnalyticsController::Start() {
    rewardedToken = Dromel::AdController::Instance()->RewardedResultEvent.Add(
        [this](const Dromel::AdViewInfo& info) { HandleRewardedResult(info); });
    listeningToAds = true;
    didInitializeGA = true;
}

// The flag pairs each subscription with one removal, however often the component is enabled and
// disabled. The callback captures nothing and raises the static event, so listeners need no
// pointer to this controller.
void GameAnalyticsController::OnEnable() {
    if (!listeningToRemote) {
        listeningToRemote = true;
        remoteToken = sdk::ProductAnalytics::OnRemoteConfigsUpdated.Add([] {
            // Updates announced before the values are ready are swallowed, so listeners can read
            // the configuration straight from their handler.
            if (sdk::ProductAnalytics::IsRemoteConfigsReady()) {
                OnRemoteConfigsUpdated.Invoke();
            }
        });
    }
}

void GameAnalyticsController::OnDisable() {
    if (listeningToRemote) {
        listeningToRemote = false;
        sdk::ProductAnalytics::OnRemoteConfigsUpdated.Remove(remoteToken);
    }
}

void GameAnalyticsController::OnDestroy() {
    if (listeningToAds) {
        listeningToAds = false;
        // ExistingInstance is asked for and checked for null because the ad controller may already
        // be gone during teardown.
        if (auto* ads = Dromel::AdController::ExistingInstance()) {
            ads->RewardedResultEvent.Remove(rewardedToken);
        }
    }
    // A copy that isn't the registered singleton leaves the registration alone when it is
    // destroyed.
    if (engine::Singleton<GameAnalyticsController>::Instance() == this) {
        engine::Singleton<GameAnalyticsController>::Forget();
    }
}

// Three results map to an ad action; the others return early, so action is always set by the time
// it is sent.
void GameAnalyticsController::HandleRewardedResult(const Dromel::AdViewInfo& info) {
    sdk::AdAction action;
    switch (info.result) {
    case Dromel::AdResult::Failed:
        action = sdk::AdAction::FailedShow;
        break;
    case Dromel::AdResult::RewardedClosed:
        action = sdk::AdAction::Show;
        break;
    case Dromel::AdResult::RewardedReceivedReward:
        action = sdk::AdAction::RewardReceived;
        break;
    default:
        return;
    }
    sdk::ProductAnalytics::AddAdEvent(action, sdk::AdKind::RewardedVideo, "unknown", info.adLocation);
}

void GameAnalyticsController::Design(const std::string& eventId) {
    sdk::ProductAnalytics::AddDesignEvent(eventId);
}

void GameAnalyticsController::LogAppActivated(bool isOnline) {
    Design(std::string("AppActivated:InternetStatus:") + (isOnline ? "Online" : "Offline"));
}

// Sends two events: game 12, spawn point 3 and 7 skips in total give "SkipForward:Game0012:SP03"
// and "SkipForward:TotalSkips007".
void GameAnalyticsController::LogSkipForward(int gameNumber, int spawnPoint, int userTotalSkips) {
    Design("SkipForward:Game" + Padded(gameNumber, 4) + ":SP" + Padded(spawnPoint, 2));
    Design("SkipForward:TotalSkips" + Padded(userTotalSkips, 3));
}

// The level is reported in two spellings: 42 gives an id ending in "Level42" and another ending in
// "Lvl0042". The sphere model takes no part.
void GameAnalyticsController::LogNoSpheres(AnalyticsController::NoSpheresAction action, VexaSphereModels,
                                           int lastUnlockedLevel) {
    const std::string name = AnalyticsController::ToString(action);
    Design("NoSpheres:" + name + ":Level" + std::to_string(lastUnlockedLevel));
    Design("NoSpheres:" + name + ":Lvl" + Padded(lastUnlockedLevel, 4));
}

void GameAnalyticsController::LogRewardedAd(Dromel::AdPlacement placement, const std::string& state,
                                            const std::string& details) {
    std::string id = "RewardedAd:" + state + ":" + Dromel::ToString(placement);
    // Without details the id ends at the placement, with no trailing separator.
    if (!details.empty()) {
        id += ":" + details;
    }
    Design(id);
}

// The count lives in the component and isn't stored, so a new controller starts again at
// "Count0001".
void GameAnalyticsController::LogDebugMenuShow() {
    ++logDebugMenuShowCount;
    Design("DebugMenuShow:Count" + Padded(logDebugMenuShowCount, 4));
}

// The filter guards both events, whose paddings differ: spin 20 is sent as "Spins_00020" and, for
// a player in a races cohort, also as "WOFCount:0020".
void GameAnalyticsController::LogWOFSpin(int spinCount) {
    if (!PassesCountFilter(spinCount)) {
        return;
    }
    Design("WOF:Spins:Spins_" + Padded(spinCount, 5));
    if (sendRacesEvents) {
        Design("Races:" + Cohort() + ":WOFCount:" + Padded(spinCount, 4));
    }
}

void GameAnalyticsController::LogWOFPlay(WOFOption option) {
    Design(std::string("WOF:Play:") + Name(option));
}

void GameAnalyticsController::LogWOFSkip(WOFOption option) {
    Design(std::string("WOF:Skip:") + Name(option));
}

void GameAnalyticsController::LogGarageAction(VexaSphereModels sphereModel, GarageAction action) {
    Design(std::string("Garage:Action:") + Name(action) + ":" + Vexa::ToString(sphereModel));
}

void GameAnalyticsController::LogEnvironmentsAction(int environment, EnvironmentsAction action) {
    Design(std::string("Environments:Action:") + Name(action) + ":" + std::to_string(environment));
}

void GameAnalyticsController::LogHomeScreenAction(HomeScreenAction action) {
    Design(std::string("HomeScreen:Action:") + Name(action));
}

void GameAnalyticsController::LogTimedChestAction(TimedChestAction action) {
    Design(std::string("TimedChest:Action:") + Name(action));
}

void GameAnalyticsController::LogPauseScreen(PauseScreenSource source, const std::type_info& sourceType) {
    Design(std::string("PauseScreen:Source:") + Name(source) + ":" + PauseModeLabel(sourceType));
}

void GameAnalyticsController::LogPickAGameAction(PickAGameAction action, std::string_view gameModeName) {
    std::string id = std::string("PickAGame:Action:") + Name(action);
    // For the other actions the mode name is ignored and the id stops at the action.
    if (action == PickAGameAction::Select || action == PickAGameAction::SelectMore) {
        id += ":" + std::string(gameModeName);
    }
    Design(id);
}

// Levels above 80 send nothing. Available, Entered and Finish go out once per level, whereas Fail,
// Revive and SkipRevive are sent each time.
void GameAnalyticsController::LogBonusPortalLevelAction(int levelID, BonusPortalLevelAction action) {
    if (levelID > 80) {
        return;
    }
    const bool onceOnly = action == BonusPortalLevelAction::Available || action == BonusPortalLevelAction::Entered ||
                          action == BonusPortalLevelAction::Finish;
    if (onceOnly) {
        // The marker combines level and action, as in "GABPL12Entered", so one action doesn't
        // block another on the same level.
        const std::string key = "GABPL" + std::to_string(levelID) + Name(action);
        if (UserPrefs::HasKey(key)) {
            return;
        }
        UserPrefs::SetInt(key, 1);
    }
    Design("BonusPortalLevel:Level" + Padded(levelID, 4) + ":Action:" + Name(action));
}

void GameAnalyticsController::LogChestsScreenAction(ChestsScreenAction action) {
    Design(std::string("ChestsScreen:Action:") + Name(action));
}

void GameAnalyticsController::LogIdleGame(int seconds, int checkpoint) {
    Design("IdleGame:" + Padded(seconds, 2) + "_seconds:cp_" + std::to_string(checkpoint));
}

// The filter applies to the level number alone; the time event goes out for every finish. Level
// 120 therefore sends just its time, while level 150 sends both.
void GameAnalyticsController::LogLevelFinish(int levelNumber, const std::string& levelType, float levelTime) {
    if (PassesLevelFilter(levelNumber)) {
        Design("LevelFinish:Levels:" + levelType + ":" + Padded(levelNumber, 4));
    }
    Design("LevelFinish:Time:" + TimeBucket(levelTime) + "seconds");
}

void GameAnalyticsController::LogGameModeScore(std::string_view gameModeName, int score) {
    if (gameModeName == "BananaFrenzy") {
        // Integer division drops the remainder: 13 / 5 is 2, and 2 * 5 gives 10, sent as "0010".
        score = score / 5 * 5;
    }
    Design("GameMode:" + std::string(gameModeName) + ":Score:" + Padded(score, 4));
}

void GameAnalyticsController::LogRacesScore(int score) {
    if (!sendRacesEvents) {
        return;
    }
    Design("Races:" + Cohort() + ":Score:" + Padded(score, 2));
    // The first score is sent in addition to the regular score event, and the marker keeps later
    // scores from repeating it.
    if (!UserPrefs::HasKey("GARacesFirstScore")) {
        UserPrefs::SetInt("GARacesFirstScore", 1);
        Design("Races:" + Cohort() + ":FirstScore:" + Padded(score, 2));
    }
}

void GameAnalyticsController::LogRacesCount(int count) {
    if (sendRacesEvents && PassesCountFilter(count)) {
        Design("Races:" + Cohort() + ":Count:" + Padded(count, 4));
    }
}

// Each action is sent once, tracked by a key such as "GARacesRaceStart". The level events sit
// behind the same check, so they describe the level at the first start or first opening. If that
// happens at level 100 or later, no level event follows, then or afterwards.
void GameAnalyticsController::LogRacesInteraction(RacesInteraction action, int lastUnlockedLevel) {
    if (!sendRacesEvents) {
        return;
    }
    const std::string key = std::string("GARaces") + Name(action);
    if (UserPrefs::HasKey(key)) {
        return;
    }
    UserPrefs::SetInt(key, 1);
    Design("Races:" + Cohort() + ":Interaction:" + Name(action));
    if (lastUnlockedLevel < 100) {
        if (action == RacesInteraction::RaceStart) {
            Design("Races:" + Cohort() + ":FirstRaceLevel:" + Padded(lastUnlockedLevel, 4));
        } else if (action == RacesInteraction::OpenWindow) {
            Design("Races:" + Cohort() + ":FirstOpenLevel:" + Padded(lastUnlockedLevel, 4));
        }
    }
}

// The currency argument is ignored and "Coin" is always sent. The flow type tells earning from
// spending; the amount is passed on unchanged.
void GameAnalyticsController::LogResource(ResFlowType flowType, ResCurrency, int amount, ResItemType itemType,
                                          ResItemId itemId) {
    sdk::ProductAnalytics::AddResourceEvent(flowType == ResFlowType::Source ? sdk::ResourceFlow::Source
                                                                            : sdk::ResourceFlow::Sink,
                                            "Coin", amount, Name(itemType), Name(itemId));
}

// A cohort is drawn for players at level 2 or below who have played no race and have no stored
// cohort. Anyone else without a stored cohort stays at none and sends no races events.
void GameAnalyticsController::SetupRacesVersion(int lastUnlockedLevel, int racesPlayedCount) {
    if (lastUnlockedLevel <= 2 && racesPlayedCount == 0 && !UserPrefs::HasKey(ppKeyRacesVersion)) {
        const RacesVersions picked =
            currentRacesVersions[engine::Random::Range(0, static_cast<int>(currentRacesVersions.size()))];
        UserPrefs::SetString(ppKeyRacesVersion, ToString(picked));
    }
    // Reset before the stored text is read, so each early exit or failed match leaves the races
    // events off, even on a repeated call.
    sendRacesEvents = false;
    racesVersion = RacesVersions::none;
    if (!UserPrefs::HasKey(ppKeyRacesVersion)) {
        return;
    }
    const std::string text = UserPrefs::GetString(ppKeyRacesVersion);
    std::optional<RacesVersions> parsed;
    // Both the name and the plain number are accepted, so "v17" and "17" select the same cohort.
    // The bound of 20 must follow the last enumerator.
    for (int i = 0; i <= 20; ++i) {
        if (text == ToString(static_cast<RacesVersions>(i)) || text == std::to_string(i)) {
            parsed = static_cast<RacesVersions>(i);
        }
    }
    // A stored cohort outside currentRacesVersions, such as "v05", parses but turns nothing on.
    // Its key remains, so the player isn't drawn into a new cohort.
    if (parsed &&
        std::find(currentRacesVersions.begin(), currentRacesVersions.end(), *parsed) != currentRacesVersions.end()) {
        sendRacesEvents = true;
        racesVersion = *parsed;
    }
}

// Dynamic is the answer until the configuration is ready, so a caller may get a different result
// later in the same run. Just the exact text "Fixed" selects the other mode.
GameAnalyticsController::Difficulty GameAnalyticsController::GetDifficulty() {
    if (!sdk::ProductAnalytics::IsRemoteConfigsReady()) {
        return Difficulty::Dynamic;
    }
    const std::string text = sdk::ProductAnalytics::GetRemoteConfigsValueAsString("Difficulty", "Dynamic");
    return text == "Fixed" ? Difficulty::Fixed : Difficulty::Dynamic;
}

GameAnalyticsController::PVPMode GameAnalyticsController::GetPVPMode() {
    if (!sdk::ProductAnalytics::IsRemoteConfigsReady()) {
        return PVPMode::Disabled;
    }
    const std::string text = sdk::ProductAnalytics::GetRemoteConfigsValueAsString("PVPMode", "Disabled");
    // "1" is the number of Disabled in the enum. A setting that is absent also ends here through
    // the default text.
    if (text == "Disabled" || text == "1") {
        return PVPMode::Disabled;
    }
    return PVPMode::Enabled; // "Enabled", "0" and texts that do not parse
}

void GameAnalyticsController::SetABTestKey(const std::string& name) {
    UserPrefs::SetString("ABName", name);
}

// Passes everything below 10, then 10, 20, 30, 40 and 50, then multiples of 100. So 50 is
// reported, 60 is not and 200 is.
bool GameAnalyticsController::PassesCountFilter(int count) {
    return count < 10 || count % 100 == 0 || (count <= 50 && count % 10 == 0);
}

// Passes every level below 100, then steps of 50 up to 450, then multiples of 500: 150 and 1000
// pass, 550 does not.
bool GameAnalyticsController::PassesLevelFilter(int level) {
    return level < 100 || level % 500 == 0 || (level < 500 && level % 50 == 0);
}

// Steps grow with the time: whole seconds below 10, tens below 180, thirties below 1000. 9.6 gives
// "010", 47 gives "040", and 200 gives "180" because 200 / 30 floors to 6. The largest computed
// bucket is 990, so "999" is distinct from it.
std::string GameAnalyticsController::TimeBucket(float levelTime) {
    const float t = std::max(0.0f, levelTime); // a negative time is a clock fault: it reads as 0
    int value;
    if (t < 10.0f) {
        value = static_cast<int>(engine::Mathf::RoundHalfToEven(static_cast<double>(t)));
    } else if (t < 180.0f) {
        value = static_cast<int>(std::floor(t / 10.0f)) * 10;
    } else if (t < 1000.0f) {
        value = static_cast<int>(std::floor(t / 30.0f)) * 30;
    } else {
        return "999";
    }
    return Padded(value, 3);
}

// The namespace is cut off and the whole remaining name compared, so "Vexa::StateGamePVP" yields
// "GoalBall". A derived state doesn't inherit its base's label, and renaming a listed state class
// requires the same change in this table.
std::string GameAnalyticsController::PauseModeLabel(const std::type_info& stateType) {
    std::string name = engine::serialdetail::DemangledName(stateType);
    if (auto colon = name.rfind("::"); colon != std::string::npos) {
        name = name.substr(colon + 2);
    }
    static const std::pair<const char*, const char*> LABELS[] = {
        {"StateGame", "Normal"},        {"StateGamePVP", "GoalBall"},    {"StateGameBanana", "Banana"},
        {"StateGameCL", "Challenge"},   {"StateGamePortals", "Portals"}, {"StateGameRL", "Race"},
        {"StateGameSBL", "SuperBonus"}, {"StateGameSL", "Single"},       {"StateGameRaces", "Races"},
    };
    for (const auto& [type, label] : LABELS) {
        if (name == type) {
            return label;
        }
    }
    return "";
}

// The text serves both in event ids and as the stored cohort, which SetupRacesVersion matches
// against this output. A different format would leave cohorts already stored as "v17"
// unrecognised.
std::string GameAnalyticsController::ToString(RacesVersions version) {
    const int n = static_cast<int>(version);
    return n == 0 ? "none" : "v" + Padded(n, 2);
}

} // namespace Vexa
