/*
 * Puts the game's rules for currencies, purchases, progress and run timing on top of one inventory
 * record. Init must come first: it loads the record and creates the run timer, and Inv() throws
 * until then. Most methods check a limit or a price and then change the record in memory; a few
 * purchases and the name change save at once, while SaveIfChanged compares the record with the
 * last committed copy and writes the differences later. Session and run state stay outside the
 * record, and the end of a run arrives through timer callbacks.
 */
#include "core/Economy.h"

#include "core/UserPrefs.h"
#include "core/utils/GameTimer.h"
#include "core/utils/Utils.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/SerialEqual.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace Vexa {

using M = VexaSphereModels;

namespace {

// One switch shared by all Economy objects. It is empty until SetRVTicketsSwitch is called, and
// empty counts as off.
std::function<bool()>& RVSwitch() {
    static std::function<bool()> isOn;
    return isOn;
}

} // namespace

Economy::~Economy() {
    // The timer's pending callbacks point at this economy: drop them with it.
    if (DromelX::GameTimer* timer = runTimer.Get()) {
        timer->OnTimerStarted = nullptr;
        timer->OnTimerStopped = nullptr;
    }
}

// Const methods get a changeable record here, because a const unique_ptr does not make its target
// const. Keeping a const method free of changes is therefore up to its author.
UserInventory& Economy::Inv() const {
    if (!userInventory) {
        throw std::logic_error("Economy used before Init");
    }
    return *userInventory;
}

void Economy::Init() {
    userVexaSphereData = VexaSphereData();
    userInventory = std::make_unique<UserInventory>();
    userInventory->Load();
    // Set after Load so that the running version replaces the one read from the save.
    userInventory->appVersion = UserPrefs::ApplicationVersion();
    runTimer = engine::Ref<DromelX::GameTimer>(DromelX::GameTimer::Create("GameTimer Economy"));
    if (!HasSphere(M::Boss)) {
        Inv().AddSphere(static_cast<int>(M::Boss));
    }
    // Copied last, so the version stamp and the Boss sphere added above do not count as changes
    // for SaveIfChanged.
    lastCommitted = std::make_unique<UserInventory>(Inv());
}

void Economy::Save() {
    if (allowSave) {
        Inv().Save();
    }
}

// While saving is not allowed the committed copy stays as it was, so changes made in the meantime
// are found and written by the first call after saving is allowed again.
bool Economy::SaveIfChanged() {
    if (!userInventory || !allowSave) {
        return false;
    }
    // Field by field: writing the whole record as text each frame cost more as its lists filled.
    if (lastCommitted && engine::SerialEqual<UserInventory>(Inv(), *lastCommitted)) {
        return false;
    }
    Save();
    lastCommitted = std::make_unique<UserInventory>(Inv()); // after Save, which stamps `modified`
    return true;
}

std::string Economy::GetUserInventoryJson() {
    return Inv().ToSecuredJson();
}

const std::string& Economy::GetPlayerName() const {
    return Inv().playerName;
}

// Setting the same name neither saves nor notifies. A new name is handed to Save before the event,
// so listeners run after that step.
void Economy::SetPlayerName(const std::string& name) {
    if (name == Inv().playerName) {
        return;
    }
    Inv().playerName = name;
    Save();
    OnPlayerNameChanged.Invoke(name);
}

void Economy::SetRVTicketsSwitch(std::function<bool()> isOn) {
    RVSwitch() = std::move(isOn);
}

// The function is asked on each call, so the answer can change while the game runs. The first test
// is needed because calling an empty std::function throws.
bool Economy::IsRVTicketsOn() {
    return RVSwitch() && RVSwitch()();
}

int Economy::GetCoins() const {
    return Inv().GetCoins();
}

void Economy::AddCoins(int n) {
    if (n <= 0) {
        return;
    }
    Inv().AddCoins(n);
    // Listeners receive the new balance, not the amount added.
    OnCoinsUpdated.Invoke(Inv().GetCoins());
}

// Zero and negative amounts are refused, and a shortfall returns false before the inventory is
// touched.
bool Economy::SpendCoins(int n) {
    if (n <= 0 || Inv().GetCoins() < n) {
        return false;
    }
    return Inv().SpendCoins(n);
}

void Economy::Debug_AddCoins(int n) {
    if (n < 0) {
        // Takes no more than is there: with 30 coins, -50 removes min(30, 50) = 30 and leaves 0.
        Inv().coins -= std::min(Inv().coins, -n);
    } else {
        Inv().AddCoins(n);
    }
    OnCoinsUpdated.Invoke(Inv().GetCoins());
}

int Economy::GetLives() const {
    return Inv().GetLives();
}

bool Economy::AddLife() {
    if (Inv().GetLives() >= EconomySettings::maxLives) {
        return false;
    }
    Inv().AddLives(1);
    return true;
}

// Adds what fits below the limit and drops the rest: with room for 2, a request for 5 adds 2.
void Economy::AddLives(int n) {
    if (n <= 0) {
        return;
    }
    int room = EconomySettings::maxLives - Inv().GetLives();
    Inv().AddLives(std::min(n, room));
}

bool Economy::ConsumeLife() {
    return Inv().ConsumeLives(1);
}

bool Economy::RefillLives() {
    if (Inv().GetLives() >= EconomySettings::maxLives) {
        return false;
    }
    Inv().AddLives(EconomySettings::maxLives - Inv().GetLives());
    return true;
}

int Economy::GetKeys() const {
    return Inv().GetKeys();
}

bool Economy::AddKey() {
    if (Inv().GetKeys() >= EconomySettings::maxKeys) {
        return false;
    }
    Inv().AddKeys(1);
    return true;
}

// Spends the whole stock of keys in one go rather than a chosen number.
bool Economy::ConsumeKeys() {
    return Inv().ConsumeKeys(Inv().GetKeys());
}

int Economy::GetTickets() const {
    return Inv().GetTickets();
}

void Economy::AddTickets(int amount, int maxAmount) {
    // A maximum of zero or less means no limit. With 8 tickets, an amount of 5 and a maximum of
    // 10, the sum 13 is too high and 2 are added.
    if (maxAmount > 0 && Inv().GetTickets() + amount > maxAmount) {
        amount = maxAmount - Inv().GetTickets();
    }
    Inv().AddTickets(amount);
}

bool Economy::ConsumeTickets(int n) {
    return Inv().ConsumeTickets(n);
}

// Reports none while the switch is off, but leaves the stored count alone, so the tickets show
// again once it is on.
int Economy::GetRVTickets() const {
    return IsRVTicketsOn() ? Inv().GetRVTickets() : 0;
}

void Economy::AddRVTickets(int n) {
    if (n > 0 && IsRVTicketsOn()) {
        Inv().AddRVTickets(n);
    }
}

bool Economy::ConsumeRVTicket() {
    return IsRVTicketsOn() && Inv().ConsumeRVTickets(1);
}

const std::vector<VexaSphereModels>& Economy::GetSpheresProgression() const {
    return EconomySettings::spheresProgressionCollection;
}

const std::vector<int>& Economy::GetSpheresPrices() const {
    return EconomySettings::spheresPriceCollectionNew;
}

int Economy::GetSphereModelsCount() const {
    return static_cast<int>(GetSpheresProgression().size());
}

// The position found here also indexes the price list, so the progression and price collections
// must keep the same order.
int Economy::GetSphereIndex(VexaSphereModels model) const {
    const auto& list = GetSpheresProgression();
    auto it = std::find(list.begin(), list.end(), model);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// An index outside the collection throws std::out_of_range, as does GetSpherePriceForIndex.
VexaSphereModels Economy::GetSphereModel(int sphereIndex) const {
    return GetSpheresProgression().at(sphereIndex);
}

int Economy::GetSpherePrice(VexaSphereModels model) const {
    int index = GetSphereIndex(model);
    if (index < 0) {
        throw std::logic_error("Economy::GetSpherePrice: model " + ToString(model) + " is not in the collection");
    }
    return GetSpherePriceForIndex(index);
}

int Economy::GetSpherePriceForIndex(int sphereIndex) const {
    return GetSpheresPrices().at(sphereIndex);
}

int Economy::GetSpherePriceMaxDiscount(VexaSphereModels model) const {
    int index = GetSphereIndex(model);
    if (index < 0) {
        throw std::logic_error("Economy::GetSpherePriceMaxDiscount: model " + ToString(model) +
                               " is not in the collection");
    }
    return GetSpherePriceMaxDiscountForIndex(index);
}

// Multiplies the price by the factor of the sphere's tier, with a floor of 100. A price of 1000
// gives 500 in tier 0 and 250 in tier 1; a price of 500 in tier 2 gives 50, raised to 100.
int Economy::GetSpherePriceMaxDiscountForIndex(int sphereIndex) const {
    int price = GetSpherePriceForIndex(sphereIndex);
    if (price == 1000000) {
        return 0; // the million-coin ball has no discount
    }
    static const float FACTOR[] = {0.5f, 0.25f, 0.1f};
    // The table has three factors, so the tier must be 0, 1 or 2.
    float discount = static_cast<float>(price) * FACTOR[EconomySettings::GetSphereTierForIndex(sphereIndex)];
    // In the default rounding mode halves go to the even number: 312.5 becomes 312.
    int rounded = static_cast<int>(std::nearbyint(discount));
    return std::max(rounded, 100);
}

// Adds up full prices without discounts. Owned models that are not in the progression count as
// nothing, whereas GetSpherePrice would throw for them.
int Economy::GetAllInventorySpheresValue() const {
    int total = 0;
    for (int model : Inv().spheres) {
        int index = GetSphereIndex(static_cast<VexaSphereModels>(model));
        if (index >= 0) {
            total += GetSpherePriceForIndex(index);
        }
    }
    return total;
}

bool Economy::HasSphere(VexaSphereModels model) const {
    return Inv().HasSphere(static_cast<int>(model));
}

bool Economy::AquireSphere(VexaSphereModels model, int price) {
    // Ownership is tested first, so a sphere already owned is not paid for again. The price comes
    // from the caller, which leaves room for a discount.
    if (HasSphere(model) || !Inv().SpendCoins(price)) {
        return false;
    }
    Inv().AddSphere(static_cast<int>(model));
    Inv().Save();
    return true;
}

bool Economy::HasCoinsForAquireSphere(VexaSphereModels model, bool includeDiscounts) const {
    int index = GetSphereIndex(model);
    if (index < 0 || HasSphere(model)) {
        return false;
    }
    int price = GetSpherePriceForIndex(index);
    // The discount is added to the coins instead of being taken off the price. A sphere at 1000
    // with a discount of 500 is within reach from 500 coins.
    int budget = GetCoins() + (includeDiscounts ? GetSpherePriceMaxDiscountForIndex(index) : 0);
    return price <= budget;
}

bool Economy::HasCoinsForAquireSphere(bool includeDiscounts) const {
    for (VexaSphereModels model : GetSpheresProgression()) {
        // These four models do not count here, even when one of them could be afforded.
        if (model == M::ChristmasGlobe || model == M::Boss || model == M::Halloween || model == M::Earth) {
            continue;
        }
        if (HasCoinsForAquireSphere(model, includeDiscounts)) {
            return true;
        }
    }
    return false;
}

VexaSphereModels Economy::GetSelectedSphere() const {
    return static_cast<VexaSphereModels>(Inv().GetSelectedSphere());
}

bool Economy::SelectSphere(VexaSphereModels model) {
    return Inv().SelectSphere(static_cast<int>(model));
}

VexaSphereData& Economy::GetCurrentUserSphere() {
    // The same member is filled again on each call, so a reference kept from an earlier call shows
    // the new selection as well.
    userVexaSphereData.Init(GetSelectedSphere(), 1.0f, 1.0f);
    return userVexaSphereData;
}

bool Economy::HasEnvironment(int id) const {
    return Inv().HasEnvironment(id);
}

int Economy::GetSelectedEnvironment() const {
    return Inv().GetSelectedEnvironment();
}

// An unknown id costs 0 here, unlike an unknown sphere, which throws. The cost list must keep the
// order of the environments list.
int Economy::GetEnvironmentPrice(int id) const {
    int index = GetEnvironmentIndex(id);
    return index < 0 ? 0 : EconomySettings::environmentsCostNew[index];
}

int Economy::GetEnvironmentID(int environmentIndex) const {
    return EconomySettings::environments.at(environmentIndex);
}

int Economy::GetEnvironmentIndex(int id) const {
    const auto& list = EconomySettings::environments;
    auto it = std::find(list.begin(), list.end(), id);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

int Economy::GetNextEnviromentID(int id) const {
    const auto& list = EconomySettings::environments;
    int index = GetEnvironmentIndex(id);
    return list[(index + 1) % list.size()]; // an id outside the order gives the first
}

int Economy::GetPreviousEnviromentID(int id) const {
    const auto& list = EconomySettings::environments;
    int count = static_cast<int>(list.size());
    int index = GetEnvironmentIndex(id);
    if (index < 0) {
        return list[count - 2]; // the ninth of the ten
    }
    // Adding the count keeps the remainder from going negative: from index 0 of ten, (0 - 1 + 10)
    // % 10 = 9 gives the last.
    return list[(index - 1 + count) % count];
}

bool Economy::AquireEnvironment(int id, int price) {
    if (HasEnvironment(id) || !Inv().SpendCoins(price)) {
        return false;
    }
    Inv().AddEnvironment(id);
    Inv().Save();
    return true;
}

bool Economy::SelectEnvironment(int id, bool forced) {
    return Inv().SelectEnvironment(id, forced);
}

bool Economy::IsEnvironmentPortalLevel(int level) {
    // True for levels 9, 17, 25 and so on. Level 1 would also pass the remainder test, since 0 % 8
    // is 0, so the lower bound excludes it.
    return level >= 2 && (level - 1) % 8 == 0;
}

int Economy::GetLastUnlockedLevel() const {
    return Inv().GetLastUnlockedLevel();
}
void Economy::UnlockNextLevel() {
    Inv().UnlockNextLevel();
}

// Only raises the stored level to the highest unlocked id; a stored level that is already higher
// stays.
void Economy::TryFixLastUnlockedLevel() {
    int highest = Inv().GetHighestUnlockedLevelID();
    if (highest > Inv().GetLastUnlockedLevel()) {
        Inv().SetLastUnlockedLevel(highest);
    }
}

void Economy::ResetUserSpheres() {
    Inv().ResetSpheresToDefault();
    // Restores the Boss sphere after the reset, as Init does, so it is owned without waiting for
    // the next start.
    Inv().AddSphere(static_cast<int>(M::Boss));
}

void Economy::ResetUserCoins() {
    Inv().ResetCoinsToDefault();
}

int Economy::GetLastSuperBonusLevel() const {
    return Inv().GetLastSuperBonusLevel();
}
void Economy::AddSuperBonusLevel() {
    Inv().AddSuperBonusLevel();
}
int Economy::GetLastChallengeLevel() const {
    return Inv().GetLastChallengeLevel();
}
void Economy::AddChallengeLevel() {
    Inv().AddChallengeLevel();
}
int Economy::GetLastRaceLevel() const {
    return Inv().GetLastRaceLevel();
}
void Economy::AddRaceLevel() {
    Inv().AddRaceLevel();
}
int Economy::GetLastPortalRunLevel() const {
    return Inv().GetLastPortalRunLevel();
}
void Economy::AddPortalRunLevel() {
    Inv().AddPortalRunLevel();
}
int Economy::GetLastBananaLevel() const {
    return Inv().GetLastBananaLevel();
}
void Economy::AddBananaLevel() {
    Inv().AddBananaLevel();
}
int Economy::GetLastBonusPortalLevel() const {
    return Inv().GetLastBonusPortalLevel();
}

void Economy::AddBonusPortalLevel(int source) {
    Inv().AddBonusPortalLevel();
    Inv().SetLastBonusPortalLevelSource(source);
}

int Economy::GetLastBonusPortalLevelSource() const {
    return Inv().GetLastBonusPortalLevelSource();
}

int Economy::GetGiftProgressPercent() const {
    return Inv().GetGiftProgressPercent();
}
int Economy::GetGiftOpenCount() const {
    return Inv().GetGiftOpenCount();
}
void Economy::AddGiftOpenCount() {
    Inv().SetGiftOpenCount(Inv().GetGiftOpenCount() + 1);
}

void Economy::AddGiftProgressPercent(int p) {
    int next = Inv().GetGiftProgressPercent() + p;
    // Reaching 100 starts over at 0 and drops the surplus: 90 + 5 gives 95, but 90 + 20 gives 0,
    // not 10.
    Inv().giftProgressPercent = next < 100 ? next : 0;
}

void Economy::Debug_SetGiftProgressPercent(int p) {
    Inv().SetGiftProgressPercent(p);
}

// Equal counts mean that no spin is waiting for completion. WOFAddSpin requires this state and
// WOFCompleteSpin requires the opposite, so the two calls have to alternate.
bool Economy::WOFIsSpinAvailable() const {
    return Inv().GetWOFSpins() == Inv().GetWOFSpinsCompleted();
}

bool Economy::WOFAddSpin() {
    if (!WOFIsSpinAvailable()) {
        return false;
    }
    Inv().AddWOFSpin();
    return true;
}

bool Economy::WOFCompleteSpin() {
    if (WOFIsSpinAvailable()) {
        return false;
    }
    Inv().CompleteWOFSpin();
    return true;
}

WOFOption Economy::WOFGetCurrentOption() const {
    const auto& wheel = EconomySettings::wofProgression;
    int spins = Inv().GetWOFSpins();
    int size = static_cast<int>(wheel.size());
    // The second remainder keeps the index valid for a negative count: on a wheel of 8, 10 spins
    // give index 2 and -3 gives 5. The wheel must not be empty.
    return wheel[((spins % size) + size) % size];
}

int Economy::WOFGetCurrentSpins() const {
    return Inv().GetWOFSpins();
}
int Economy::GetWOFPlayLevel() const {
    return Inv().GetWOFPlayLevel();
}
void Economy::SetWOFPlayLevel(int id) {
    Inv().SetWOFPlayLevel(std::clamp(id, 1, EconomySettings::actualLevelsCount));
}

int Economy::GetTotalRacesPlayed() const {
    return Inv().GetTotalRacesPlayed();
}
void Economy::AddRacesScore(float score) {
    Inv().AddRacesScore(std::clamp(score, 0.0f, 1.0f));
}
float Economy::GetRacesScore(int averageCount) const {
    return Inv().GetRacesAverageScore(averageCount);
}

void Economy::AddRacesLevelTime(int levelID, int levelVersion, float time) {
    auto& map = Inv().racesLevelData;
    // The first result for a level creates its record, and levelVersion is used only then; later
    // results are added to the existing record.
    if (!map.Find(levelID)) {
        map.Put(UserRacesLevelData(levelID, levelVersion));
    }
    map.Find(levelID)->AddResult(time);
}

int Economy::GetPVPEntryPrice() const {
    // Entry is free until the first play has been counted.
    return Inv().pvpPlayCount == 0 ? 0 : EconomySettings::pvpEntryPrice;
}
int Economy::GetPVPPlayCount() const {
    return Inv().pvpPlayCount;
}
int Economy::AddPVPPlayCount() {
    // Returns the count before the increase, so the first call gives 0.
    return Inv().pvpPlayCount++;
}
int Economy::GetPVPDifficulty() const {
    return Inv().pvpDifficulty;
}
float Economy::GetPVPDifficulty01() const {
    // Maps the steps 0 to 4 onto 0 to 1; difficulty 3 gives 0.75.
    return static_cast<float>(Inv().pvpDifficulty) * 0.25f;
}

void Economy::AdjustPVPDiffculty(bool win) {
    // A loss lowers the difficulty by twice as much as a win raises it, within 0 to 4. From 3 a
    // loss leads to 1, and from 1 it stops at 0.
    Inv().pvpDifficulty = std::clamp(Inv().pvpDifficulty + (win ? 1 : -2), 0, 4);
}

StartSessionStatus Economy::StartSession(int levelID, std::shared_ptr<GameObjective> gameObjective) {
    sessionLevelID = levelID;
    sessionGameObjective = std::move(gameObjective);
    if (runTimer) {
        runTimer->ResetTimer();
    }
    return StartSessionStatus::SUCCESS;
}

void Economy::FinishSession() {
    sessionLevelID = -1;
    sessionGameObjective.reset();
}

// Clears the timer and the death count but keeps the session's level and objective.
void Economy::ResetRun() {
    if (runTimer) {
        runTimer->ResetTimer();
    }
    runDeathCount = 0;
}

void Economy::StartRun(const std::map<CollectableTypes, int>& collectablesInTotal, std::function<void()> OnCompleted) {
    // Stays at -1 until the timer reports the stop requested by FinishRun, so a negative value
    // means there is no finished time yet.
    lastRunGameTimeInSeconds = -1.0f;
    runTimer->StartTimer(std::move(OnCompleted));
}

void Economy::PauseRun(bool isPaused, std::function<void(bool)> OnCompleted) {
    paused = isPaused;
    OnPauseCompleted = std::move(OnCompleted);
    // Both kinds of request report the latest flag to the latest callback, whichever is applied next.
    auto report = [this]() {
        // Calls a copy, so the callback may itself call PauseRun and replace the member without
        // destroying the function that is running.
        auto callback = OnPauseCompleted;
        if (callback) {
            callback(paused);
        }
    };
    if (isPaused) {
        runTimer->StopTimer(report);
    } else {
        runTimer->StartTimer(report);
    }
}

void Economy::FinishRun(std::function<void()> OnCompleted) {
    OnFinishRunCompleted = std::move(OnCompleted);
    runTimer->StopTimer([this]() {
        // The time is read inside the callback, when the timer reports its stop, and stored before
        // the caller's callback runs so that the callback can use it.
        lastRunGameTimeInSeconds = GetGameTimeInSeconds();
        auto callback = OnFinishRunCompleted;
        if (callback) {
            callback();
        }
    });
}

int Economy::GetGameTime() {
    if (!runTimer) {
        return 0;
    }
    float seconds = runTimer->GetTime(3);
    // Converts to whole milliseconds and cuts off the fraction: 12.5 seconds give 12500.
    return static_cast<int>(seconds * 1000.0f);
}

float Economy::GetGameTimeInSeconds() {
    // Derived from the millisecond value, so both methods report the same precision; 12500 gives
    // 12.5.
    return static_cast<float>(GetGameTime()) / 1000.0f;
}

} // namespace Vexa
