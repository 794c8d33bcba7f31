/*
 * Reads the level catalogue from JSON and answers lookups of level settings, versions and star
 * ratings by level id. Loading parses the text, then a processing pass filters the entries,
 * converts star times from seconds to milliseconds and fills the id lookup. Saving converts back,
 * so the file holds seconds while memory holds milliseconds. The list and the lookup hold separate
 * copies of each entry: queries read the lookup, saving writes the list.
 */
#include "geometry/LevelSettingsData.h"

#include "core/JsonSettingsManager.h"

#include "engine/core/Log.h"
#include "engine/serial/Serial.h"
#include "engine/serial/FieldList.h"

#include <algorithm>

namespace Vexa {

// Thresholds are tried from index 0, the three-star time, and meeting one exactly still counts.
// With times 30000, 45000 and 60000, a run of 40000 fails the first, passes the second and earns 3
// - 1 = 2 stars; 60001 earns none. A time of zero or less counts as no run.
int LevelSettings::GetStarsCountForTime(int timeInMilliseconds) const {
    if (starTime.size() != 3 || timeInMilliseconds <= 0) {
        return 0;
    }
    for (int i = 0; i < 3; ++i) {
        if (starTime[static_cast<size_t>(i)] >= timeInMilliseconds) {
            return 3 - i;
        }
    }
    return 0;
}

int LevelSettings::GetTimeForStars(int starsCount) const {
    if (starTime.size() != 3) {
        return 0;
    }
    // Three stars map to index 0 and one star to index 2. The clamp keeps other counts in range,
    // so 0 stars gives the one-star time and 4 gives the three-star time.
    return starTime[static_cast<size_t>(std::clamp(3 - starsCount, 0, 2))];
}

// Carries over the identifying fields only; star times, environment and name keep their defaults.
LevelSettings LevelSettings::Copy() const {
    LevelSettings copy;
    copy.levelPrefix = levelPrefix;
    copy.levelID = levelID;
    copy.levelVersion = levelVersion;
    return copy;
}

engine::FieldList<LevelSettings> LevelSettings::Fields() {
    return engine::FieldList<LevelSettings>("LevelSettings")
        .Add("levelPrefix", &LevelSettings::levelPrefix)
        .Add("levelID", &LevelSettings::levelID)
        .Add("levelVersion", &LevelSettings::levelVersion)
        .Add("starTime", &LevelSettings::starTime);
}

std::shared_ptr<LevelSettingsData> LevelSettingsData::CreateInstance(const std::string& filename) {
    auto data = std::make_shared<LevelSettingsData>();
    data->path.clear();
    data->filename = filename;
    data->Load();
    return data;
}

bool LevelSettingsData::Load() {
    const std::optional<std::string> text = JsonSettingsManager::Load(filename, path);
    if (!text) {
        engine::Log::Error("[LevelSettingsData] The level catalogue '", filename, "' is missing");
        levels.clear();
        levelData.clear();
        return false;
    }
    return LoadFromText(*text);
}

bool LevelSettingsData::LoadFromText(const std::string& text) {
    // Parsing into a temporary keeps a half-read catalogue out of this object. On failure both
    // containers are emptied, so no entries of an earlier load linger.
    LevelSettingsData read;
    if (!engine::Serial::FromJson(text, read)) {
        engine::Log::Error("[LevelSettingsData] The level catalogue '", filename, "' is not a catalogue");
        levels.clear();
        levelData.clear();
        return false;
    }
    levels = std::move(read.levels);
    Process();
    return true;
}

// Must run exactly once per parsed list, since a second pass would multiply the star times by 1000
// again.
void LevelSettingsData::Process() {
    levelData.clear();
    std::vector<LevelSettings> kept;
    for (LevelSettings& entry : levels) {
        if (entry.levelID < 1) {
            engine::Log::Error("[LevelSettingsData] Level id ", entry.levelID, " is not a career id; entry dropped");
            continue;
        }
        // The first entry with an id wins, in file order.
        if (levelData.count(entry.levelID)) {
            engine::Log::Error("[LevelSettingsData] Level id ", entry.levelID, " is listed twice; later entry dropped");
            continue;
        }
        for (int32_t& seconds : entry.starTime) {
            seconds *= 1000;
        }
        entry.environment = 0;
        entry.levelName = "Level " + std::to_string(entry.levelID);
        levelData[entry.levelID] = entry;
        kept.push_back(entry);
    }
    levels = std::move(kept);
}

bool LevelSettingsData::Save() {
    // The conversion works on a copy, so the times in memory stay in milliseconds. Integer
    // division drops fractions: 45500 is written as 45.
    LevelSettingsData copy;
    copy.levels = levels;
    for (LevelSettings& entry : copy.levels) {
        for (int32_t& ms : entry.starTime) {
            ms /= 1000;
        }
    }
    return JsonSettingsManager::Save(engine::Serial::ToJson(copy, engine::JsonStyle::Indented), filename, path);
}

int LevelSettingsData::GetEnvironmentForLevel(int) const {
    return 0;
}

// The pointer refers into the lookup and is valid only until the next load clears it; null means
// an unknown id.
const LevelSettings* LevelSettingsData::GetLevelSettings(int levelID) const {
    auto it = levelData.find(levelID);
    return it == levelData.end() ? nullptr : &it->second;
}

int LevelSettingsData::GetLevelVersion(int levelID) const {
    const LevelSettings* entry = GetLevelSettings(levelID);
    return entry ? entry->levelVersion : 0;
}

// An empty result means the level is unknown or lacks its three star times, which callers can tell
// apart from a rated run that earned 0 stars.
std::optional<int> LevelSettingsData::GetStarsCountForTime(int levelID, int bestTimeMs) const {
    const LevelSettings* entry = GetLevelSettings(levelID);
    if (!entry || entry->starTime.size() != 3) {
        return std::nullopt;
    }
    return entry->GetStarsCountForTime(bestTimeMs);
}

std::vector<int> LevelSettingsData::GetLevelIDs() const {
    std::vector<int> ids;
    for (const auto& [id, entry] : levelData) {
        ids.push_back(id);
    }
    return ids;
}

engine::FieldList<LevelSettingsData> LevelSettingsData::Fields() {
    return engine::FieldList<LevelSettingsData>("LevelSettingsData").Add("levels", &LevelSettingsData::levels);
}

} // namespace Vexa
