/*
 * Holds the state that game modes share and works out values from it: help flags, rewards,
 * seasonal content, the chest timer and race opponents. Reward sums are based on the total value
 * of the owned spheres in the economy, and count that value as zero while no economy is set. Help
 * flags and debug switches live in UserPrefs. The delayed app-activated event is tied to this
 * object's lifetime.
 */
#include "core/SharedData.h"

#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/InternetConnection.h"
#include "core/MediatorManager.h"
#include "core/UserPrefs.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/Utils.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

namespace {
// Shared by all SharedData objects in the process, not kept per instance.
bool hasSeenGarageHelp = false;
bool hasSeenGarageHelp10 = false;
bool hasSeenGarageHelp20 = false;
bool hasSeenPVPHelp = false;

// Returns the month and writes the day to the parameter, both in UTC, so a season does not depend
// on the local time zone.
int CurrentMonthDay(int& day) {
    int year = 0;
    int month = 0;
    DromelX::TimeUtils::GetUtcDate(DromelX::TimeUtils::CurrentTime(), year, month, day);
    return month;
}
} // namespace

SharedData::~SharedData() {
    // The pending callback captures this, so it must not outlive the object.
    RealtimeCalls::Kill(appActivationCall);
}

void SharedData::SetEconomy(std::shared_ptr<Economy> value) {
    economy = std::move(value);
}

void SharedData::SetMediatorManager(std::shared_ptr<MediatorManager> value) {
    mediatorManager = std::move(value);
}

bool SharedData::GetHelpFlag(const char* key, bool& cache) {
    if (cache) {
        return true;
    }
    // Only true sticks in the cache; while the flag is false, each call reads the preference
    // again.
    cache = UserPrefs::GetBool(key, false);
    return cache;
}

void SharedData::SetHelpFlag(const char* key, bool& cache) {
    cache = true;
    UserPrefs::SetBool(key, true);
}

bool SharedData::GetHasSeenGarageHelp() {
    return GetHelpFlag("HasSeenGarageHelp", hasSeenGarageHelp);
}
void SharedData::SetHasSeenGarageHelp() {
    SetHelpFlag("HasSeenGarageHelp", hasSeenGarageHelp);
}
bool SharedData::GetHasSeenGarageHelp10() {
    return GetHelpFlag("HasSeenGarageHelp10", hasSeenGarageHelp10);
}
void SharedData::SetHasSeenGarageHelp10() {
    SetHelpFlag("HasSeenGarageHelp10", hasSeenGarageHelp10);
}
bool SharedData::GetHasSeenGarageHelp20() {
    return GetHelpFlag("HasSeenGarageHelp20", hasSeenGarageHelp20);
}
void SharedData::SetHasSeenGarageHelp20() {
    SetHelpFlag("HasSeenGarageHelp20", hasSeenGarageHelp20);
}
bool SharedData::GetHasSeenPVPHelp() {
    return GetHelpFlag("HasSeenPVPHelp", hasSeenPVPHelp);
}
void SharedData::SetHasSeenPVPHelp() {
    SetHelpFlag("HasSeenPVPHelp", hasSeenPVPHelp);
}

void SharedData::ResetHelpCaches() {
    // Clears only the cached values. Needed after the stored preferences are wiped, since a cached
    // true would hide the change.
    hasSeenGarageHelp = hasSeenGarageHelp10 = hasSeenGarageHelp20 = hasSeenPVPHelp = false;
}

void SharedData::AppActivated() {
    // Activating again restarts the wait: activations at 0 s and 10 s give one event, at 25 s.
    RealtimeCalls::Kill(appActivationCall);
    appActivationCall = RealtimeCalls::DelayedCall(15.0f, [this]() { SendAppActivatedEvent(); });
}

void SharedData::SendAppActivatedEvent() {
    appActivationCall = 0;
    if (analyticsController) {
        // The online state is read when the event is sent, not when the app was activated.
        analyticsController->LogAppActivated(Dromel::InternetConnection::isOnline());
    }
}

int SharedData::CalculateLevelDifficulty(int levelID, int livesCount) {
    if (levelID < 30) {
        return 0;
    }
    // From level 30 on, 5 lives give 2, 4 lives give 1 and any other count gives 0.
    return livesCount == 5 ? 2 : livesCount == 4 ? 1 : 0;
}

void SharedData::RecalculateRewardCoinsAmount() {
    float v = economy ? static_cast<float>(economy->GetAllInventorySpheresValue()) : 0.0f;
    float r = engine::Random::Range(0.2f * v, 0.3f * v);
    int cap = engine::Random::Range(25000, 30000);
    // Rounds to whole tens: 23456 becomes 2345.6, then 2346, then 23460. Ties go to the even ten
    // in the default rounding mode, so 125 gives 120.
    int amount = static_cast<int>(std::nearbyint(static_cast<double>(r) * 0.1)) * 10;
    // The result is at least 100, which leaves 0 free to mean "not drawn yet" in
    // GetRewardCoinsAmount. With a value of 200000 the draw is at least 40000, so the random cap
    // decides.
    rewardCoinsAmount = amount < 100 ? 100 : std::min(amount, cap);
}

int SharedData::GetRewardCoinsAmount() {
    // Draws once and then returns the same amount until it is recalculated or set back to 0.
    if (economy && rewardCoinsAmount == 0) {
        RecalculateRewardCoinsAmount();
    }
    return rewardCoinsAmount;
}

VexaSphereModels SharedData::GetNextRewardSphere(VexaSphereModels except) const {
    using M = VexaSphereModels;
    static const M OFFERED[] = {M::none,  M::Tolvin,   M::Melon,      M::Ball8,    M::Baseball, M::Apple,  M::Hamburger,
                                M::Candy, M::Lollipop, M::SoccerBall, M::Football, M::Money,    M::Dragon, M::Cake};
    auto offered = [](M m) {
        return static_cast<int>(m) > 39 || std::find(std::begin(OFFERED), std::end(OFFERED), m) != std::end(OFFERED);
    };
    std::vector<M> eligible;
    if (economy) {
        for (int i = 0; i < economy->GetSphereModelsCount(); ++i) {
            M model = economy->GetSphereModel(i);
            if (model != except && !economy->HasSphere(model) && offered(model)) {
                eligible.push_back(model);
                // Stops at the second match, so the choice is between the first two eligible
                // models in economy order; later ones wait until one of these is owned or
                // excluded.
                if (eligible.size() == 2) {
                    return eligible[engine::Random::Range(0, 2)];
                }
            }
        }
    }
    return eligible.empty() ? M::none : eligible[0];
}

bool SharedData::IsXmassTime() {
    int day = 0;
    int month = CurrentMonthDay(day);
    // Runs from 20 to 31 December; the debug preference turns it on at any date.
    return (month == 12 && day >= 20) || UserPrefs::GetBool("debugIsXmass", false);
}

bool SharedData::IsEarthTime() {
    int day = 0;
    int month = CurrentMonthDay(day);
    return (month == 4 && day >= 18 && day <= 25) || UserPrefs::GetBool("debugIsEarth", false);
}

int SharedData::GetSpecialEnvironment() {
    return IsXmassTime() ? 667 : -1;
}

VexaSphereModels SharedData::GetSpecialSphere() {
    // Checked first, so Christmas wins if both debug switches are on.
    if (IsXmassTime()) {
        return VexaSphereModels::ChristmasGlobe;
    }
    if (IsEarthTime()) {
        return VexaSphereModels::Earth;
    }
    return VexaSphereModels::none;
}

float SharedData::GetChestRemainingTime() const {
    // A start of 100, an interval of 600 and a clock of 400 leave 300 seconds. The result turns
    // negative once the interval has passed.
    return chestTimerStart + static_cast<float>(GetChestInterval()) - engine::Time::TimeSinceStart();
}

int SharedData::GetChestCoinsAmount() const {
    float v = economy ? static_cast<float>(economy->GetAllInventorySpheresValue()) : 0.0f;
    float r = engine::Random::Range(0.2f * v, 0.3f * v);
    // Doubles the draw, giving 40 to 60 percent of the value: a draw of 250 from a value of 1000
    // pays 500. Each call draws anew, so a caller that shows the amount must keep it.
    int amount = static_cast<int>(std::nearbyint(2.0 * static_cast<double>(r) * 0.1)) * 10;
    amount = std::min(amount, 99999);
    return amount <= 100 ? 100 : amount;
}

void SharedData::UpdateOpponentsDetails() {
    std::vector<VexaSphereModels> options;
    for (VexaSphereModels model : EconomySettings::spheresProgressionCollection) {
        // Opponents do not get the player's selected sphere.
        if (!economy || model != economy->GetSelectedSphere()) {
            options.push_back(model);
        }
    }
    opponentsNames.clear();
    opponentsSpheres.clear();
    opponentsVexaTargets.clear();
    // The start screen lists the opponents by name: a name already drawn for this race is drawn again, a bounded
    // number of times, so that a name source with fewer names than opponents still fills the list.
    constexpr int NAME_DRAWS = 100;
    IGameSideServices& side = *GameServices::Get().side;
    for (int i = 0; i < EconomySettings::raceOpponentsCount; ++i) {
        std::string name = side.GetRandomName();
        // Counts the first draw, so at most 99 redraws follow; after that a repeated name is
        // accepted.
        for (int draw = 1;
             draw < NAME_DRAWS && std::find(opponentsNames.begin(), opponentsNames.end(), name) != opponentsNames.end();
             ++draw) {
            name = side.GetRandomName();
        }
        opponentsNames.push_back(std::move(name));
        opponentsSpheres.push_back(DromelX::Utils::RandomFromArray(options, &opponentsSpheres));
    }
}

void SharedData::ResetResumeGameData() {
    // Clears the collected bonus along with the resume data; other members, such as the reward
    // amount, keep their values.
    bonusCollectedCoins = 0;
    resumeCollectedCoins.clear();
    resumeCollectedKeys.clear();
    resumeSpawnpointNumber = 0;
    resumeEnvironmentID = 0;
    resumeLevelID = 0;
}

} // namespace Vexa
