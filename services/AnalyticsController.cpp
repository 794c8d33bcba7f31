/*
 * Turns game actions into named analytics events and formats numbers into coarser text. Instance()
 * builds the controller on first use, loads its record, subscribes to the background and
 * remote-settings events, and then starts the service. The logging methods build a parameter list
 * and pass it to Send, directly or through a helper shared by events of the same shape. The stored
 * record takes its own path: LogAppStart marks it changed, a remote update may alter it, and
 * entering the background saves it. OnDestroy undoes the subscriptions.
 */
#include "services/AnalyticsController.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Singleton.h"
#include "sdk/EngineAnalytics.h"
#include "services/HadrelController.h"

#include <cmath>
#include <cstdio>

namespace Vexa {

namespace {

using P = sdk::EventParameters;

// Widens to 64 bits explicitly, so whole numbers are sent as integers and not as text.
sdk::ParameterValue I(int value) {
    return std::int64_t(value);
}

sdk::ParameterValue T(std::string text) {
    return text;
}

// The digit count is a minimum width: 7 with three digits gives "007", while 1234 stays "1234".
std::string Padded(int value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}

// The cast drops the fraction, so callers round first. It also avoids the decimals std::to_string
// would add to a double: 65.0 gives "65".
std::string IntText(double value) {
    return std::to_string(static_cast<long long>(value));
}

// Picks the first row whose bound is not below the value, so bounds are inclusive and rows must be
// in ascending order. The last row is never compared; it catches everything larger. The table must
// hold at least one row, since back() on an empty vector is undefined.
const AnalyticsController::Range& RowFor(float value, const std::vector<AnalyticsController::Range>& table) {
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        if (table[i].bound >= value) {
            return table[i];
        }
    }
    return table.back();
}

} // namespace

// The 0 bound in the last row is not a limit, because RowFor uses that row for whatever passes the
// others. Here 60 uses increment 1, 61 uses 5 and 301 uses 30.
const std::vector<AnalyticsController::Range> AnalyticsController::LevelTimeFormatter = {
    {60.0f, 1.0f}, {300.0f, 5.0f}, {0.0f, 30.0f}};
// Same layout with more rows: 600 still uses increment 30, 601 uses 300, and values above 172800
// use 86400.
const std::vector<AnalyticsController::Range> AnalyticsController::TotalPlayTimeFormatter = {
    {60.0f, 1.0f}, {600.0f, 30.0f}, {10800.0f, 300.0f}, {172800.0f, 3600.0f}, {0.0f, 86400.0f}};

AnalyticsController* AnalyticsController::Instance() {
    if (AnalyticsController* existing = engine::Singleton<AnalyticsController>::Instance()) {
        return existing;
    }
    engine::GameObject* object = engine::GameObject::Create("AnalyticsController");
    AnalyticsController* controller = object->AddComponent<AnalyticsController>();
    // Registered before the steps below, so a call to Instance() made during them finds this
    // controller and does not create a second one.
    engine::Singleton<AnalyticsController>::Set(controller);
    controller->persistentData = AnalyticsData{};
    controller->persistentData.Load();
    // The lambdas hold a raw pointer to the controller, so the tokens are kept for OnDestroy to
    // remove both subscriptions before that pointer goes stale.
    controller->backgroundToken = Dromel::SessionManager::OnApplicationEnteredBackground.Add(
        [controller](Dromel::GameSessionStatus status) { controller->HandleApplicationWillEntereBackground(status); });
    controller->remoteToken =
        sdk::EngineAnalytics::OnRemoteSettingsUpdated.Add([controller] { controller->RemoteSettingsUpdated(); });
    // Started after the subscription above, so a settings update raised during the start already
    // has its handler.
    sdk::EngineAnalytics::Start();
    controller->TryLogHadrelAB();
    return controller;
}

void AnalyticsController::OnDestroy() {
    Dromel::SessionManager::OnApplicationEnteredBackground.Remove(backgroundToken);
    sdk::EngineAnalytics::OnRemoteSettingsUpdated.Remove(remoteToken);
    // Only the registered controller clears the registration; destroying another instance leaves
    // the current one reachable.
    if (engine::Singleton<AnalyticsController>::Instance() == this) {
        engine::Singleton<AnalyticsController>::Forget();
    }
}

// This is where the class saves its record; the status argument is not used.
void AnalyticsController::HandleApplicationWillEntereBackground(Dromel::GameSessionStatus) {
    TryLogHadrelAB();
    persistentData.Save();
}

void AnalyticsController::RemoteSettingsUpdated() {
    // Without the remote key, the value already in the record stays, so a loaded setting is not
    // replaced by a fallback.
    if (sdk::EngineAnalytics::RemoteHasKey(MINIMUM_BACKGROUND_TIME_KEY)) {
        persistentData.BackgroundTimeForQuitGame = sdk::EngineAnalytics::RemoteGetInt(MINIMUM_BACKGROUND_TIME_KEY);
    }
}

// Sends no event itself. It runs at creation and again at each move to the background; the event
// for a single key comes from LogHadrelAB.
void AnalyticsController::TryLogHadrelAB() {
    HadrelController::EnsureStaticState();
}

void AnalyticsController::StartedGame(int lastUnlockedLevel) {
    LogAppStart(lastUnlockedLevel, true);
}

void AnalyticsController::ResumedGame(int lastUnlockedLevel) {
    LogAppStart(lastUnlockedLevel, false);
}

// The common exit for events. The enabled state is tested at each call, and an event dropped here
// is not queued for later.
void AnalyticsController::Send(const std::string& name, const sdk::EventParameters& parameters) {
    if (!sdk::EngineAnalytics::IsEnabled()) {
        return;
    }
    sdk::EngineAnalytics::CustomEvent(name, parameters);
}

void AnalyticsController::LogAppStart(int lastUnlockedLevel, bool freshStart) {
    Send("AppStart", P{{"LastUnlockedLevel", I(lastUnlockedLevel)}, {"FreshStart", freshStart}});
    // The mark is set even when Send dropped the event. Nothing is written at this point; the
    // background handler does the saving.
    persistentData.changed = true;
}

void AnalyticsController::LogDebugMenuShow(int levelID) {
    // Incremented before sending, so the first event carries 1. The count rises even while events
    // are dropped, and it lives in the controller, not in the stored record, so a new controller
    // starts again from 0.
    ++logDebugMenuShowCount;
    Send("DebugMenuShow",
         P{{"fb_description", I(logDebugMenuShowCount)}, {"level", I(levelID)}, {"count", I(logDebugMenuShowCount)}});
}

void AnalyticsController::LogGarageHelpShow(int levelID) {
    Send("GarageHelpShow", P{{"fb_description", I(levelID)}, {"level", I(levelID)}});
}

void AnalyticsController::LogRateUs(int stars) {
    Send("RateUs", P{{"fb_description", I(stars)}, {"stars", I(stars)}});
}

// The description joins level and spawnpoint in one text: level 12 and spawnpoint 3 give
// "Level012_SP03". The separate parameters keep the plain numbers.
void AnalyticsController::LogSkipForward(int levelID, int spawnpointNumber, int skipsCount) {
    Send("SkipForward", P{{"fb_description", T(SpawnpointText(levelID, spawnpointNumber))},
                          {"LevelID", I(levelID)},
                          {"Spawnpoint", I(spawnpointNumber)},
                          {"SkipsCount", I(skipsCount)}});
}

void AnalyticsController::LogRewardedAd(Dromel::AdPlacement placement, RewardedAdState state) {
    // The namespace must be spelled out: inside this class, its own static ToString overloads hide
    // the free functions of that name. The same holds for the Vexa::ToString calls below.
    const std::string name = Dromel::ToString(placement);
    Send("RewardedAd", P{{"fb_description", T(name)}, {"Placement", T(name)}, {"State", T(ToString(state))}});
}

void AnalyticsController::LogRewardedAdClick(Dromel::AdPlacement placement) {
    const std::string name = Dromel::ToString(placement);
    Send("RewardedAdClick", P{{"fb_description", T(name)}, {"Placement", T(name)}});
}

void AnalyticsController::LogNoSpheres(NoSpheresAction action, VexaSphereModels sphereModel, int lastUnlockedLevel) {
    Send("NoSpheres", P{{"fb_description", T(ToString(action))},
                        {"Action", T(ToString(action))},
                        {"LastUnlockedLevel", I(lastUnlockedLevel)},
                        {"SphereModel", T(Vexa::ToString(sphereModel))}});
}

void AnalyticsController::LogSphereAquired(VexaSphereModels sphereModel, int lastUnlockedLevel,
                                           SphereAquiredSource source) {
    Send("SphereAquired", P{{"fb_description", T(Vexa::ToString(sphereModel))},
                            {"LastUnlockedLevel", I(lastUnlockedLevel)},
                            {"SphereModel", T(Vexa::ToString(sphereModel))},
                            {"Source", T(ToString(source))}});
}

// Shared by the six SBL, CL and RL start and finish events, which differ only in name. A parameter
// changed here changes in all of them. The level is sent twice, as text in the description and as
// an integer.
void AnalyticsController::LogModeEvent(const char* name, int level, int lastUnlockedLevel, int livesCount,
                                       VexaSphereModels sphereModel) {
    Send(name, P{{"fb_description", T(std::to_string(level))},
                 {"Level", I(level)},
                 {"LastUnlockedLevel", I(lastUnlockedLevel)},
                 {"LivesCount", I(livesCount)},
                 {"SphereModel", T(Vexa::ToString(sphereModel))}});
}

void AnalyticsController::LogSBLStart(int level, int lastUnlockedLevel, int livesCount, VexaSphereModels model) {
    LogModeEvent("SBLStart", level, lastUnlockedLevel, livesCount, model);
}

void AnalyticsController::LogCLStart(int level, int lastUnlockedLevel, int livesCount, VexaSphereModels model) {
    LogModeEvent("CLStart", level, lastUnlockedLevel, livesCount, model);
}

void AnalyticsController::LogSBLFinish(int level, int lastUnlockedLevel, int livesCount, VexaSphereModels model) {
    LogModeEvent("SBLFinish", level, lastUnlockedLevel, livesCount, model);
}

void AnalyticsController::LogCLFinish(int level, int lastUnlockedLevel, int livesCount, VexaSphereModels model) {
    LogModeEvent("CLFinish", level, lastUnlockedLevel, livesCount, model);
}

void AnalyticsController::LogRLStart(int level, int lastUnlockedLevel, int livesCount, VexaSphereModels model) {
    LogModeEvent("RLStart", level, lastUnlockedLevel, livesCount, model);
}

void AnalyticsController::LogRLFinish(int level, int lastUnlockedLevel, int livesCount, VexaSphereModels model) {
    LogModeEvent("RLFinish", level, lastUnlockedLevel, livesCount, model);
}

// Shared by the respawn and the two level-quit events, so their parameters stay alike.
void AnalyticsController::LogSpawnpointEvent(const char* name, int levelID, int spawnpointNumber) {
    Send(name, P{{"fb_description", T(SpawnpointText(levelID, spawnpointNumber))},
                 {"LevelID", I(levelID)},
                 {"Spawnpoint", I(spawnpointNumber)}});
}

void AnalyticsController::LogRespawn(int levelID, int spawnpointNumber) {
    LogSpawnpointEvent("Respawn", levelID, spawnpointNumber);
}

void AnalyticsController::LogLevelMenuQuit(int levelID, int spawnpointNumber) {
    LogSpawnpointEvent("LevelQuitToMenu", levelID, spawnpointNumber);
}

void AnalyticsController::LogLevelAppQuit(int levelID, int spawnpointNumber) {
    LogSpawnpointEvent("LevelQuitApp", levelID, spawnpointNumber);
}

void AnalyticsController::LogHomeTabSelect(const std::string& tab) {
    Send("HomeTabSelect", P{{"fb_description", T(tab)}, {"tab", T(tab)}});
}

void AnalyticsController::LogEnvironmentSelect(int environment) {
    Send("EnvironmentSelect", P{{"fb_description", I(environment)}, {"environment", I(environment)}});
}

void AnalyticsController::LogEnvironmentBuy(int environment) {
    Send("EnvironmentBuy", P{{"fb_description", I(environment)}, {"environment", I(environment)}});
}

void AnalyticsController::LogEnvironmentTry(int environment, const std::string& source) {
    Send("EnvironmentTry",
         P{{"fb_description", I(environment)}, {"environment", I(environment)}, {"source", T(source)}});
}

void AnalyticsController::LogGarageHelpCancel(int levelID, const std::string& action) {
    Send("GarageHelpCancel", P{{"fb_description", I(levelID)}, {"level", I(levelID)}, {"action", T(action)}});
}

// The answer is sent as the text "YES" or "NO", unlike FreshStart in LogAppStart, which is sent as
// a bool.
void AnalyticsController::LogNotifications(bool granted) {
    const std::string text = granted ? "YES" : "NO";
    Send("Notifications", P{{"fb_description", T(text)}, {"Granted", T(text)}});
}

void AnalyticsController::LogGarage(GarageAction action, VexaSphereModels sphereModel, int lastUnlockedLevel) {
    Send("Garage", P{{"fb_description", T(ToString(action))},
                     {"Action", T(ToString(action))},
                     {"LastUnlockedLevel", I(lastUnlockedLevel)},
                     {"SphereModel", T(Vexa::ToString(sphereModel))}});
}

// The description names the newly chosen sphere; the one it replaces appears only in
// PreviousSphereModel. Both arguments have the same type, so swapping them still compiles.
void AnalyticsController::LogSphereChange(VexaSphereModels sphereModel, VexaSphereModels previousSphereModel,
                                          int lastUnlockedLevel) {
    Send("SphereChange", P{{"fb_description", T(Vexa::ToString(sphereModel))},
                           {"LastUnlockedLevel", I(lastUnlockedLevel)},
                           {"SphereModel", T(Vexa::ToString(sphereModel))},
                           {"PreviousSphereModel", T(Vexa::ToString(previousSphereModel))}});
}

// The description is text here, while LogGarageHelpShow sends its level description as an integer.
// Keep each event's types when editing.
void AnalyticsController::LogLevelStart(int levelID, int livesCount, VexaSphereModels sphereModel) {
    Send("LevelStart", P{{"fb_description", T(std::to_string(levelID))},
                         {"LevelID", I(levelID)},
                         {"LivesCount", I(livesCount)},
                         {"SphereModel", T(Vexa::ToString(sphereModel))}});
}

void AnalyticsController::LogLevelFinish(int levelID, int levelVersion, int coinsCollected, int livesCount,
                                         VexaSphereModels sphereModel) {
    Send("LevelFinish", P{{"fb_description", T(std::to_string(levelID))},
                          {"LevelID", I(levelID)},
                          {"LevelVersion", I(levelVersion)},
                          {"CoinsCollected", I(coinsCollected)},
                          {"LivesCount", I(livesCount)},
                          {"SphereModel", T(Vexa::ToString(sphereModel))}});
}

void AnalyticsController::LogPVPGameStart(int levelNumber) {
    Send("PVPGameStart", P{{"fb_description", T(std::to_string(levelNumber))}, {"GameNumber", I(levelNumber)}});
}

// Points, outs, deaths and difficulty go out as text, and only GameNumber is an integer. The
// signature puts deaths before outs while the list below has them the other way round; the names
// keep them apart, but callers must follow the signature.
void AnalyticsController::LogPVPGameFinish(int levelNumber, PVPGameResult result, int points, int deaths, int outs,
                                           int difficulty) {
    Send("PVPGameFinish", P{{"fb_description", T(std::to_string(levelNumber))},
                            {"GameNumber", I(levelNumber)},
                            {"Result", T(result == PVPGameResult::Win ? "Win" : "Lose")},
                            {"Points", T(std::to_string(points))},
                            {"Outs", T(std::to_string(outs))},
                            {"Deaths", T(std::to_string(deaths))},
                            {"Difficulty", T(std::to_string(difficulty))}});
}

// Carries the same parameters as LogPVPGameFinish except Result, as an abandoned game has none.
void AnalyticsController::LogPVPGameQuit(int levelNumber, int points, int deaths, int outs, int difficulty) {
    Send("PVPGameQuit", P{{"fb_description", T(std::to_string(levelNumber))},
                          {"GameNumber", I(levelNumber)},
                          {"Points", T(std::to_string(points))},
                          {"Outs", T(std::to_string(outs))},
                          {"Deaths", T(std::to_string(deaths))},
                          {"Difficulty", T(std::to_string(difficulty))}});
}

// This event and the name-change event below carry a single parameter and no fb_description.
void AnalyticsController::LogPVPNoConnection(PVPNoConnectionSource source) {
    Send("PVPNoConnection", P{{"Source", T(source == PVPNoConnectionSource::Button ? "Button" : "Background")}});
}

void AnalyticsController::LogPVPNameChange(PVPNameChangeAction action) {
    Send("PVPChangedName", P{{"Action", T(action == PVPNameChangeAction::Started ? "Started" : "Changed")}});
}

// The event name is built from the key, so each key gets its own event: key "x" is sent as
// "hdAB_x". The default goes along with the value in use, so the two can be compared.
void AnalyticsController::LogHadrelAB(const std::string& key, int defaultValue) {
    const int value = HadrelController::GetConfigValue(key, defaultValue);
    Send("hdAB_" + key,
         P{{"fb_description", T(std::to_string(value))}, {"Value", I(value)}, {"DefaultValue", I(defaultValue)}});
}

// Name and parameters pass through unchanged, so the caller must supply fb_description itself if
// the event needs one.
void AnalyticsController::LogEventWithNameAndDictionary(const std::string& name,
                                                        const sdk::EventParameters& parameters) {
    Send(name, parameters);
}

// The level is padded to three digits and the spawnpoint to two: (5, 7) gives "Level005_SP07" and
// (5, -1) gives "Level005_SP-1". Larger numbers are not cut.
std::string AnalyticsController::SpawnpointText(int levelID, int spawnpointNumber) {
    const std::string spawnpoint =
        spawnpointNumber < 0 ? std::to_string(spawnpointNumber) : Padded(spawnpointNumber, 2);
    return "Level" + Padded(levelID, 3) + "_SP" + spawnpoint;
}

// Rounds up to a multiple of 5 up to and including 300, and to a multiple of 30 above that: 61
// gives "65", 300 stays "300" and 301 gives "330".
std::string AnalyticsController::FormatTime(float t) {
    const double step = t <= 300.0f ? 5.0 : 30.0;
    return IntText(std::ceil(t / step) * step);
}

// Up to 60 the value is only rounded up to a whole number, so 12.3 gives "13". Above that
// FormatTime takes over, and 60.5 gives "65".
std::string AnalyticsController::FormatTimeFirstMinuteInSeconds(float t) {
    if (t <= 60.0f) {
        return IntText(std::ceil(t));
    }
    return FormatTime(t);
}

// The row is chosen from the unrounded value, which is then lowered to a multiple of that row's
// increment. With LevelTimeFormatter, 59.9 gives "59", 299 gives "295" and 400 gives "390".
std::string AnalyticsController::FormatFloatForRangeWithIncrementFloored(float value, const std::vector<Range>& table) {
    const Range& row = RowFor(value, table);
    return IntText(row.increment * std::floor(value / row.increment));
}

// Rounds to the nearest multiple, with ties going to the even count of increments. With
// LevelTimeFormatter, 62.5 is 12.5 steps of 5 and gives "60", while 67.5 is 13.5 steps and gives
// "70".
std::string AnalyticsController::FormatFloatForRangeWithIncrementRounded_UNUSED(float value,
                                                                                const std::vector<Range>& table) {
    const Range& row = RowFor(value, table);
    return IntText(row.increment * engine::Mathf::RoundHalfToEven(static_cast<double>(value / row.increment)));
}

std::string AnalyticsController::FormatFloat2DecimalsUpTo3ThanInt_UNUSED(float t) {
    // Below 3 the text has two decimals, so 2.5 gives "2.50"; from 3 on, FormatTime rounds up in
    // steps, so 3.2 gives "5".
    if (t < 3.0f) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(t));
        return text;
    }
    return FormatTime(t);
}

// Keeps the leading digit and turns the rest to zeros, always rounding down: 347 gives "300" and
// 99 gives "90". Values up to 10, including zero and negatives, are returned as they are.
std::string AnalyticsController::FormatIntRoundToOrder(int value) {
    if (value <= 10) {
        return std::to_string(value);
    }
    int order = 1;
    // Dividing the value keeps order from exceeding it, so the multiplication cannot overflow even
    // for the largest int. For 347, order goes from 1 to 10 to 100.
    while (value / order >= 10) {
        order *= 10;
    }
    // Evaluated left to right: the integer division drops the lower digits before the
    // multiplication restores the size.
    return std::to_string(value / order * order);
}

const char* AnalyticsController::ToString(RewardedAdState value) {
    return value == RewardedAdState::Start ? "Start" : "Success";
}

const char* AnalyticsController::ToString(NoSpheresAction value) {
    // Indexed by the enumerator's number, so the texts must keep the declaration order:
    // RefillSuccess is 2 and reads the third entry. A new enumerator needs its text at the
    // matching position.
    static const char* const NAMES[] = {"Open", "Refill", "RefillSuccess", "Restart"};
    return NAMES[static_cast<int>(value)];
}

const char* AnalyticsController::ToString(GarageAction value) {
    return value == GarageAction::Open ? "Open" : "Close";
}

const char* AnalyticsController::ToString(SphereAquiredSource value) {
    // Follows the order of SphereAquiredSource in the same way; reordering either side alone would
    // send wrong sources.
    static const char* const NAMES[] = {"Coins", "RewardedOffer", "Gift"};
    return NAMES[static_cast<int>(value)];
}

} // namespace Vexa
