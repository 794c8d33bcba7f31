#pragma once
// Decides which two side modes pick-a-game offers after a career level. The first nine offers follow a fixed
// table; later ones come from the player's history: each mode has a weight 0..5 that rises when picked and falls
// when passed by, the first offered mode is one of the two heaviest, the second a random other one, and from the
// eleventh offer on every fifth puts the super bonus level second. Weights, view counts and the last offer persist
// as JSON under "GAMEMODES_DATA". A scene component used as a process-wide singleton; the pick-a-game flow calls it.

#include "core/GameMode.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vexa {

/// Mode weights and the offers drawn from them.
class GameModesManager : public engine::Behaviour {
public:
    /// Stored-preference key of the record.
    static constexpr const char* STORED_KEY = "GAMEMODES_DATA";
    static constexpr int weightDefault = 2;
    static constexpr int weightMax = 5;
    /// Offers made from the fixed table before weights decide.
    static constexpr int FIRST_OPTIONS_COUNT = 9;

    using Options = std::pair<GameMode, GameMode>;

    /// The persisted record; the maps are stored through the parallel lists modes, weights and views.
    struct StorableData {
        std::map<GameMode, int> gameModesWeights;
        std::map<GameMode, int> gameModesViews;
        GameMode lastOption1 = GameMode::none;
        GameMode lastOption2 = GameMode::none;
        GameMode lastSelectedOption = GameMode::none;
        int totalViews = 0;

        /// Every mode at weight 2 and 0 views, the super bonus level at -1.
        StorableData();
        /// Reads the stored record over the defaults (a broken record keeps them, with a warning).
        void Load();
        /// Writes the record as indented JSON.
        void Save() const;
        /// The JSON text of the record.
        std::string ToJson() const;
        /// Reads a JSON text over the current values; false when it is not a readable record.
        bool FromJson(const std::string& text);
    };

    StorableData storedData;
    std::vector<GameMode> sortedModes;
    std::vector<int> sortedWeights;
    std::vector<GameMode> optionsPool;
    static const Options firstOptions[FIRST_OPTIONS_COUNT];

    /// The scene's manager, or a new object "GameModesManager" with one.
    static GameModesManager* instance();

    /// The next offer (recorded as the current one, saved), of modes for which playable holds (every mode without
    /// it; the fixed table's entry is passed over for the weighted draw when it holds a mode that cannot be dealt).
    Options GetNewOptions(const std::function<bool(GameMode)>& playable = nullptr);
    /// The player picked a mode of the current offer.
    void OnSelectOption(GameMode option);
    /// The player passed the current offer by.
    void OnSkipOptions();
    /// The next offer comes from the fixed table.
    bool NextIsHardcodedOptions() const { return storedData.totalViews < FIRST_OPTIONS_COUNT; }
    /// Orders the modes by weight, heaviest first; ties keep enum order.
    void Resort();
    /// Adds to a weight, kept within 0..5; ignored for the super bonus level; does not save.
    void ModifyWeight(GameMode gameMode, int amount);

    Options GetLastOptions() const { return {storedData.lastOption1, storedData.lastOption2}; }
    GameMode GetLastSelectedOption() const { return storedData.lastSelectedOption; }
    int GetViews(GameMode mode) const;
    int GetTotalViews() const { return storedData.totalViews; }
    int GetWeight(GameMode mode) const;

    /// The mode's name ("Race").
    static const char* Name(GameMode mode);

    void Awake() override;
    void OnDestroy() override;

private:
    bool duplicate = false;
};

} // namespace Vexa
