#pragma once
// The one facade over the player's resources and progress (coins, balls, keys, tickets, ball models, worlds,
// career position, gifts, wheel, side-mode counters, races, arena) and the run protocol (sessions and runs timed
// by a GameTimer). Limits and prices of the balance tables are applied here, not by the record. Save,
// SetPlayerName, AquireSphere and AquireEnvironment write the record at once; every other change is written by
// SaveIfChanged at the end of the frame that made it. None of them flushes the store.

#include "core/CollectableTypes.h"
#include "core/EconomySettings.h"
#include "core/UserInventory.h"
#include "core/VexaSphere.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace DromelX {
class GameTimer;
}

namespace Vexa {

class GameObjective;

/// Result of StartSession; this economy always succeeds.
enum class StartSessionStatus : int32_t { SUCCESS = 0, FAIL_LEVEL_LOCKED = 1, FAIL_NOT_ENOUGH_COINS = 2 };

/// Resources, progress and the run protocol of the player.
class Economy {
public:
    /// Raised with the new coin balance by AddCoins and Debug_AddCoins.
    engine::Event<int> OnCoinsUpdated;
    /// Raised with the new name by SetPlayerName.
    engine::Event<const std::string&> OnPlayerNameChanged;

    std::unique_ptr<UserInventory> userInventory;
    bool allowSave = true;
    VexaSphereData userVexaSphereData;

    int sessionLevelID = -1;
    std::shared_ptr<GameObjective> sessionGameObjective;
    engine::Ref<DromelX::GameTimer> runTimer;
    int runDeathCount = 0;
    float lastRunGameTimeInSeconds = -1.0f;
    std::function<void(bool)> OnPauseCompleted;
    bool paused = false;
    std::function<void()> OnFinishRunCompleted;

    Economy() = default;
    ~Economy();
    Economy(const Economy&) = delete;
    Economy& operator=(const Economy&) = delete;

    /// Loads the record over its defaults, stamps the running version, creates the run timer, grants Boss.
    void Init();
    /// Saves the record under "UserInventory" while allowSave.
    void Save();
    /// Saves the record when it differs from what was last saved this way (or loaded), while allowSave; true
    /// when it saved. Called at the end of every frame, so that no change waits for a later Save.
    bool SaveIfChanged();
    std::string GetUserInventoryJson();
    UserInventory* Debug_GetUserInvetory() { return userInventory.get(); }
    const std::string& GetPlayerName() const;
    void SetPlayerName(const std::string& name);

    /// Whether the publisher SDK's remote switch for RV tickets is on; the SDK glue installs it (default off).
    static void SetRVTicketsSwitch(std::function<bool()> isOn);
    static bool IsRVTicketsOn();

    int GetCoins() const;
    void AddCoins(int n);
    bool SpendCoins(int n);
    void Debug_AddCoins(int n);

    int GetLives() const;
    bool AddLife();
    void AddLives(int n);
    bool ConsumeLife();
    bool RefillLives();
    int GetKeys() const;
    bool AddKey();
    bool ConsumeKeys();
    int GetTickets() const;
    void AddTickets(int amount, int maxAmount);
    bool ConsumeTickets(int n);
    int GetRVTickets() const;
    void AddRVTickets(int n);
    bool ConsumeRVTicket();

    const std::vector<VexaSphereModels>& GetSpheresProgression() const;
    const std::vector<int>& GetSpheresPrices() const;
    int GetSphereModelsCount() const;
    int GetSphereIndex(VexaSphereModels model) const;
    VexaSphereModels GetSphereModel(int sphereIndex) const;
    int GetSpherePrice(VexaSphereModels model) const;
    int GetSpherePriceForIndex(int sphereIndex) const;
    int GetSpherePriceMaxDiscount(VexaSphereModels model) const;
    int GetSpherePriceMaxDiscountForIndex(int sphereIndex) const;
    int GetAllInventorySpheresValue() const;
    bool HasSphere(VexaSphereModels model) const;
    bool AquireSphere(VexaSphereModels model, int price);
    bool HasCoinsForAquireSphere(bool includeDiscounts) const;
    bool HasCoinsForAquireSphere(VexaSphereModels model, bool includeDiscounts) const;
    VexaSphereModels GetSelectedSphere() const;
    bool SelectSphere(VexaSphereModels model);
    /// The one reused ball value, set to the selected model with factors 1.
    VexaSphereData& GetCurrentUserSphere();

    bool HasEnvironment(int id) const;
    int GetSelectedEnvironment() const;
    int GetEnvironmentPrice(int id) const;
    int GetEnvironmentID(int environmentIndex) const;
    int GetEnvironmentIndex(int id) const;
    int GetNextEnviromentID(int id) const;
    int GetPreviousEnviromentID(int id) const;
    bool AquireEnvironment(int id, int price);
    bool SelectEnvironment(int id, bool forced);
    static bool IsEnvironmentPortalLevel(int level);

    int GetLastUnlockedLevel() const;
    void UnlockNextLevel();
    void TryFixLastUnlockedLevel();
    void ResetUserSpheres();
    void ResetUserCoins();
    int GetLastSuperBonusLevel() const;
    void AddSuperBonusLevel();
    int GetLastChallengeLevel() const;
    void AddChallengeLevel();
    int GetLastRaceLevel() const;
    void AddRaceLevel();
    int GetLastPortalRunLevel() const;
    void AddPortalRunLevel();
    int GetLastBananaLevel() const;
    void AddBananaLevel();
    int GetLastBonusPortalLevel() const;
    void AddBonusPortalLevel(int source);
    int GetLastBonusPortalLevelSource() const;

    int GetGiftProgressPercent() const;
    int GetGiftOpenCount() const;
    void AddGiftOpenCount();
    void AddGiftProgressPercent(int p);
    void Debug_SetGiftProgressPercent(int p);
    bool WOFIsSpinAvailable() const;
    bool WOFAddSpin();
    bool WOFCompleteSpin();
    WOFOption WOFGetCurrentOption() const;
    int WOFGetCurrentSpins() const;
    int GetWOFPlayLevel() const;
    void SetWOFPlayLevel(int id);

    int GetTotalRacesPlayed() const;
    void AddRacesScore(float score);
    float GetRacesScore(int averageCount) const;
    void AddRacesLevelTime(int levelID, int levelVersion, float time);
    int GetPVPEntryPrice() const;
    int GetPVPPlayCount() const;
    int AddPVPPlayCount();
    int GetPVPDifficulty() const;
    float GetPVPDifficulty01() const;
    void AdjustPVPDiffculty(bool win);

    // Run protocol.
    StartSessionStatus StartSession(int levelID, std::shared_ptr<GameObjective> gameObjective);
    void FinishSession();
    int GetSessionLevelID() const { return sessionLevelID; }
    const std::shared_ptr<GameObjective>& GetSessionGameObjective() const { return sessionGameObjective; }
    void ResetRun();
    void StartRun(const std::map<CollectableTypes, int>& collectablesInTotal, std::function<void()> OnCompleted);
    void PauseRun(bool paused, std::function<void(bool)> OnCompleted);
    void FinishRun(std::function<void()> OnCompleted);
    /// Run time in whole milliseconds.
    int GetGameTime();
    float GetGameTimeInSeconds();
    void IncreaseDeathCount() { ++runDeathCount; }
    int GetDeathCount() const { return runDeathCount; }

private:
    UserInventory& Inv() const;

    // The record as it stood at load or at the last SaveIfChanged.
    std::unique_ptr<UserInventory> lastCommitted;
};

} // namespace Vexa
