// The three single-level modes' own choices; the run itself is StateGameSingleLevel's.
#include "modes/StateGameCL.h"
#include "modes/StateGameSBL.h"
#include "modes/StateGameSL.h"

#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/Localization.h"
#include "flow/MediatorGameFinish.h"
#include "level/Level.h"
#include "services/AnalyticsController.h"

namespace Vexa {

namespace {
/// Non-negative remainder, so a damaged negative counter still picks a valid entry.
int Wrap(int value, int count) {
    const int r = value % count;
    return r < 0 ? r + count : r;
}
} // namespace

// --- challenge level ---

int StateGameCL::LevelIDForChallenge(int challengeCounter) {
    const std::vector<int>& ids = EconomySettings::challengeLevelIDs;
    return ids.empty() ? 1 : ids[static_cast<size_t>(Wrap(challengeCounter, static_cast<int>(ids.size())))];
}

int StateGameCL::ChooseLevelID() const {
    return LevelIDForChallenge(economy() != nullptr ? economy()->GetLastChallengeLevel() : 0);
}

std::shared_ptr<MediatorGameFinish> StateGameCL::CreateFinishMediator() {
    return MediatorGameFinishCL::Create(shared, FinishScreens::ForUI(shared), counters.runCollectedCoins,
                                        counters.runCollectedKeys, [this] { OnFinishContinue(); });
}

// --- super bonus level ---

int StateGameSBL::LevelIDForCounter(int superBonusCounter) {
    return Wrap(superBonusCounter, LEVELS_COUNT) + 1;
}

int StateGameSBL::ChooseLevelID() const {
    return LevelIDForCounter(economy() != nullptr ? economy()->GetLastSuperBonusLevel() : 0);
}

StateGameBase::RunPolicy StateGameSBL::Policy() const {
    RunPolicy p = StateGameSingleLevel::Policy();
    p.gates = false;
    p.exitButton = false;
    p.coinCounter = true;
    p.spawnpointSpheres = true;
    p.restartOnFall = true;
    return p;
}

void StateGameSBL::PrepareCollectables(Level& level) {
    StateGameSingleLevel::PrepareCollectables(level);
    level.PrepareActiveCollectableKey(0, 0); // kept, then deactivated by every reset: no key is taken here
}

std::string StateGameSBL::StartLabel() const {
    return Localised(&Localization::txtSuperBonusLevel, "SUPER BONUS LEVEL");
}

void StateGameSBL::LogStart() {
    Economy* e = economy();
    auto* a = AnalyticsController::Instance();
    if (e != nullptr && a != nullptr) {
        a->LogSBLStart(e->GetLastSuperBonusLevel() + 1, e->GetLastUnlockedLevel(), e->GetLives(),
                       e->GetSelectedSphere());
    }
}

std::shared_ptr<MediatorGameFinish> StateGameSBL::CreateFinishMediator() {
    return MediatorGameFinishSBL::Create(shared, FinishScreens::ForUI(shared), counters.runCollectedCoins,
                                         counters.runCollectedKeys, [this] { OnFinishContinue(); });
}

// --- wheel-of-fortune level ---

int StateGameSL::ChooseLevelID() const {
    return economy() != nullptr ? economy()->GetWOFPlayLevel() : 1;
}

std::shared_ptr<MediatorGameFinish> StateGameSL::CreateFinishMediator() {
    return MediatorGameFinishSL::Create(shared, FinishScreens::ForUI(shared), counters.runCollectedCoins,
                                        counters.runCollectedKeys, [this] { OnFinishContinue(); });
}

} // namespace Vexa
