// The three single-level modes' rules; the run on their level is OwnLevelRun's.
#include "modes/StateGameCL.h"
#include "modes/StateGameSBL.h"
#include "modes/StateGameSL.h"

#include "ball/CameraOperator.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/Localization.h"
#include "flow/finish/MediatorGameFinish.h"
#include "services/AnalyticsController.h"

namespace Vexa {

namespace {
/// Non-negative remainder, so a damaged negative counter still picks a valid entry.
int Wrap(int value, int count) {
    // In C++ the remainder takes the sign of the dividend: with count 4, value -1 gives -1 and is
    // lifted to 3, while -4 gives 0 and stays 0. count must be above zero, since % by zero is
    // undefined.
    const int r = value % count;
    return r < 0 ? r + count : r;
}

/// The rules the challenge level and the wheel's level share: gates, a roulette and the exit button.
StateGameBase::RunPolicy ChallengePolicy() {
    StateGameBase::RunPolicy p;
    // Fields not set here keep the RunPolicy defaults. Both modes return this same policy, so a
    // change made for one also changes the other.
    p.roulette = true;
    p.exitButton = true;
    return p;
}

/// The challenge start event ("CLStart"), which the wheel's level mode sends too.
void LogChallengeStart(Economy* e) {
    auto* a = AnalyticsController::Instance();
    if (e != nullptr && a != nullptr) {
        // The counter starts from zero and the event from one, so a stored 0 is sent as 1. Without
        // an economy or an analytics controller nothing is sent.
        a->LogCLStart(e->GetLastChallengeLevel() + 1, e->GetLastUnlockedLevel(), e->GetLives(), e->GetSelectedSphere());
    }
}
} // namespace

// --- challenge level ---

StateGameCL::StateGameCL(StateMachine& stateMachine, SharedData& shared) : StateGameBase(stateMachine, shared) {
    UseRunLevelSource(&ownLevel);
}

int StateGameCL::LevelIDForChallenge(int challengeCounter) {
    const std::vector<int>& ids = EconomySettings::challengeLevelIDs;
    // With three ids, counter 4 wraps to index 1, so the list repeats for as long as the counter
    // grows. The empty test has to come before Wrap, which would otherwise divide by zero; level 1
    // stands in then.
    return ids.empty() ? 1 : ids[static_cast<size_t>(Wrap(challengeCounter, static_cast<int>(ids.size())))];
}

StateGameBase::RunPolicy StateGameCL::Policy() const {
    return ChallengePolicy();
}

OwnLevelRun::Layout StateGameCL::LevelLayout() const {
    OwnLevelRun::Layout layout;
    // The counter is read afresh at each call, so the layout follows the economy's current value.
    // A missing economy counts as 0 and picks the first id of the list.
    layout.id = LevelIDForChallenge(economy() != nullptr ? economy()->GetLastChallengeLevel() : 0);
    layout.logName = "StateGameCL";
    return layout;
}

void StateGameCL::Enter() {
    StateGameBase::Enter();
    BeginRun(static_cast<int>(CameraOperator::Mode::gameStart));
    ShowModeHud();
    // The layout is built only now, after the base's Enter and BeginRun, so the level id comes
    // from the counter as it stands at this point.
    ownLevel.Enter(LevelLayout());
}

void StateGameCL::LogStart() {
    LogChallengeStart(economy());
}

void StateGameCL::OnFall() {
    CountFall();
    ownLevel.AfterFall();
}

std::shared_ptr<MediatorGameFinish> StateGameCL::CreateFinishMediator() {
    // The continuation captures this, so it must not be called once the state has been destroyed.
    return MediatorGameFinishCL::Create(shared, FinishScreens::ForUI(shared), counters.runCollectedCoins,
                                        counters.runCollectedKeys, [this] { OnFinishContinue(); });
}

// --- super bonus level ---

StateGameSBL::StateGameSBL(StateMachine& stateMachine, SharedData& shared) : StateGameBase(stateMachine, shared) {
    UseRunLevelSource(&ownLevel);
}

int StateGameSBL::LevelIDForCounter(int superBonusCounter) {
    // Wrap gives 0 to LEVELS_COUNT - 1 and the + 1 shifts that to template ids from 1: counter 0
    // plays level 1, and counter LEVELS_COUNT plays level 1 again.
    return Wrap(superBonusCounter, LEVELS_COUNT) + 1;
}

StateGameBase::RunPolicy StateGameSBL::Policy() const {
    RunPolicy p;
    // ChallengePolicy leaves gates alone; here they are switched off explicitly. The exit button
    // is not asked for either.
    p.gates = false;
    p.roulette = true;
    p.coinCounter = true;
    p.spawnpointSpheres = true;
    p.restartOnFall = true;
    return p;
}

OwnLevelRun::Layout StateGameSBL::LevelLayout() const {
    OwnLevelRun::Layout layout;
    layout.id = LevelIDForCounter(economy() != nullptr ? economy()->GetLastSuperBonusLevel() : 0);
    layout.prefix = PREFIX;
    layout.keepsKey = true;
    layout.rollingPitch = ROLLING_PITCH;
    // Only the address of the localized text is stored, so the text itself is not read here; the
    // literal next to it is the fallback.
    layout.startLabel = &Localization::txtSuperBonusLevel;
    layout.startLabelFallback = "SUPER BONUS LEVEL";
    layout.logName = "StateGameSBL";
    return layout;
}

void StateGameSBL::Enter() {
    StateGameBase::Enter();
    BeginRun(static_cast<int>(CameraOperator::Mode::gameStart));
    ShowModeHud();
    ownLevel.Enter(LevelLayout());
}

void StateGameSBL::LogStart() {
    Economy* e = economy();
    auto* a = AnalyticsController::Instance();
    if (e != nullptr && a != nullptr) {
        // The event carries the running counter + 1, not the template id: once the counter passes
        // LEVELS_COUNT the logged number keeps rising while the played level wraps round.
        a->LogSBLStart(e->GetLastSuperBonusLevel() + 1, e->GetLastUnlockedLevel(), e->GetLives(),
                       e->GetSelectedSphere());
    }
}

void StateGameSBL::OnFall() {
    CountFall();
    ownLevel.AfterFall();
}

std::shared_ptr<MediatorGameFinish> StateGameSBL::CreateFinishMediator() {
    // Takes the same run totals and continuation as the challenge level, but through the super
    // bonus level's own finish mediator.
    return MediatorGameFinishSBL::Create(shared, FinishScreens::ForUI(shared), counters.runCollectedCoins,
                                         counters.runCollectedKeys, [this] { OnFinishContinue(); });
}

// --- wheel-of-fortune level ---

StateGameSL::StateGameSL(StateMachine& stateMachine, SharedData& shared) : StateGameBase(stateMachine, shared) {
    UseRunLevelSource(&ownLevel);
}

StateGameBase::RunPolicy StateGameSL::Policy() const {
    return ChallengePolicy();
}

OwnLevelRun::Layout StateGameSL::LevelLayout() const {
    OwnLevelRun::Layout layout;
    // The wheel's level id is used exactly as the economy returns it, with no wrapping, unlike the
    // two counter-driven modes above. Level 1 is the fallback without an economy.
    layout.id = economy() != nullptr ? economy()->GetWOFPlayLevel() : 1;
    layout.logName = "StateGameSL";
    return layout;
}

void StateGameSL::Enter() {
    StateGameBase::Enter();
    BeginRun(static_cast<int>(CameraOperator::Mode::gameStart));
    ShowModeHud();
    ownLevel.Enter(LevelLayout());
}

void StateGameSL::LogStart() {
    // The shared event reports the challenge counter + 1, not the wheel level id chosen in
    // LevelLayout.
    LogChallengeStart(economy());
}

void StateGameSL::OnFall() {
    CountFall();
    ownLevel.AfterFall();
}

std::shared_ptr<MediatorGameFinish> StateGameSL::CreateFinishMediator() {
    return MediatorGameFinishSL::Create(shared, FinishScreens::ForUI(shared), counters.runCollectedCoins,
                                        counters.runCollectedKeys, [this] { OnFinishContinue(); });
}

} // namespace Vexa
