#pragma once
// The level catalogue: the career levels with what the game needs without loading them (id, template version and
// prefix, three star times). It is the JSON text resource "Settings/LevelSettingsData", read once at start-up and
// installed as the foundation's level catalogue; record checks and older-record converters read their own copy.
//
// File: {"levels": [{"levelPrefix": "", "levelID": 1, "levelVersion": 1, "starTime": [30, 45, 60]}, ...]}, star
// times in whole seconds in the file and in milliseconds after loading. Other keys are ignored; a missing key
// keeps its default. A missing or unreadable resource, an entry whose id is already listed (the later one is
// dropped) and an id below 1 are each reported with one log line.

#include "core/LevelCatalogue.h"

#include "engine/serial/FieldListFwd.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <cstdint>

namespace Vexa {

/// One catalogue entry.
class LevelSettings {
public:
    std::string levelPrefix;       ///< Prefix of the level's template name.
    int32_t levelID = 0;           ///< Career level id; unique.
    int32_t levelVersion = 0;      ///< Version of the level's template.
    std::vector<int32_t> starTime; ///< Three-, two- and one-star times; seconds in the file, milliseconds loaded.
    int32_t environment = 0;       ///< Always 0 after loading.
    std::string levelName;         ///< "Level {id}" after loading.

    /// Stars 0 to 3 for a finish time; 0 without exactly three star times or for a time of 0 or less.
    int GetStarsCountForTime(int timeInMilliseconds) const;
    /// The time of a star count, milliseconds (index clamped); 0 without exactly three star times.
    int GetTimeForStars(int starsCount) const;
    /// A new entry with the same prefix, id and version.
    LevelSettings Copy() const;

    static engine::FieldList<LevelSettings> Fields();
};

/// Price, rewards and state of a level as a value; nothing fills or reads it yet.
class LevelRewards {
public:
    int32_t finish = 0; ///< Coins.
    int32_t star = 0;   ///< Coins.
    int32_t record = 0; ///< Coins.
    LevelRewards() = default;
    LevelRewards(int finish, int star, int record) : finish(finish), star(star), record(record) {}
};

/// A level's state, price and rewards as a value; nothing fills or reads it yet.
class LevelDetails {
public:
    enum class State : int32_t { availableForPlay = 0, availableForBuy = 1, locked = 2 };
    State state = State::locked;
    LevelSettings settings;
    LevelRewards rewards;
    int32_t price = 0;
    int32_t sphereTier = 0;
};

/// The catalogue.
class LevelSettingsData : public ILevelCatalogue {
public:
    static constexpr const char* default_filename = "LevelSettingsData";

    std::vector<LevelSettings> levels;      ///< Entries in file order.
    std::map<int, LevelSettings> levelData; ///< The same entries by id, rebuilt after every load.
    std::string path;                       ///< Resource folder; empty: "Settings/".
    std::string filename = default_filename;

    virtual ~LevelSettingsData() = default;
    /// A new catalogue of that resource, loaded.
    static std::shared_ptr<LevelSettingsData> CreateInstance(const std::string& filename);
    /// Writes the catalogue as indented JSON to path + filename + ".json" (authoring).
    virtual bool Save();
    /// Reads the resource over the catalogue and indexes it; false (logged) when it is missing or unreadable.
    virtual bool Load();
    /// Reads a catalogue text; false (logged) when it is not a catalogue.
    bool LoadFromText(const std::string& text);
    /// 0 for every level.
    int GetEnvironmentForLevel(int levelID) const;
    /// The entry of an id, or null.
    const LevelSettings* GetLevelSettings(int levelID) const;

    // The foundation's view.
    int GetLevelsCount() const override { return static_cast<int>(levelData.size()); }
    bool HasLevel(int levelID) const override { return levelData.count(levelID) != 0; }
    int GetLevelVersion(int levelID) const override;
    std::optional<int> GetStarsCountForTime(int levelID, int bestTimeMs) const override;
    std::vector<int> GetLevelIDs() const override;

    static engine::FieldList<LevelSettingsData> Fields();

private:
    void Process();
};

} // namespace Vexa
