/*
 * Deals pairs of side modes and learns from how the player answers them. GetNewOptions picks a
 * pair from the fixed table or by weight and records it as the last offer; OnSelectOption and
 * OnSkipOptions then adjust the weights of that recorded pair, so they belong after a deal. Resort
 * turns the weight map into the ordered lists the next deal draws from. The deal and both answers
 * save the record, which Awake loads back on the next start.
 */
#include "flow/GameModesManager.h"

#include "core/UserPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

namespace Vexa {

namespace {

// The registered manager: set by the first Awake and cleared when that same component is
// destroyed.
GameModesManager* current = nullptr;

constexpr GameMode MODES[] = {GameMode::SuperBonus,   GameMode::Challenge, GameMode::Race,
                              GameMode::BananaFrenzy, GameMode::PortalRun, GameMode::Football};

// Relies on the enum values running without a gap from SuperBonus to Football. A mode placed
// outside that run would be dropped on loading and its weight never changed.
bool IsMode(int value) {
    return value >= static_cast<int>(GameMode::SuperBonus) && value <= static_cast<int>(GameMode::Football);
}

} // namespace

// Indexed by the number of offers made so far, so the order of the entries is the order in which
// players meet them.
const GameModesManager::Options GameModesManager::firstOptions[FIRST_OPTIONS_COUNT] = {
    {GameMode::Race, GameMode::Challenge},     {GameMode::Challenge, GameMode::SuperBonus},
    {GameMode::Race, GameMode::BananaFrenzy},  {GameMode::BananaFrenzy, GameMode::PortalRun},
    {GameMode::PortalRun, GameMode::Football}, {GameMode::Football, GameMode::SuperBonus},
    {GameMode::BananaFrenzy, GameMode::Race},  {GameMode::Challenge, GameMode::PortalRun},
    {GameMode::Football, GameMode::Challenge},
};

GameModesManager::StorableData::StorableData() {
    for (GameMode mode : MODES) {
        gameModesWeights[mode] = weightDefault;
        gameModesViews[mode] = 0;
    }
    // Ordinary weights stay within 0..5, so -1 sorts the super bonus behind every other mode. It
    // takes no part in the weighting and is dealt by rules of its own.
    gameModesWeights[GameMode::SuperBonus] = -1;
}

std::string GameModesManager::StorableData::ToJson() const {
    nlohmann::ordered_json j;
    j["lastOption1"] = static_cast<int>(lastOption1);
    j["lastOption2"] = static_cast<int>(lastOption2);
    j["lastSelectedOption"] = static_cast<int>(lastSelectedOption);
    j["totalViews"] = totalViews;
    std::vector<int> modes;
    std::vector<int> weights;
    std::vector<int> views;
    // One pass fills all three lists, so the same index means the same mode in each; FromJson
    // depends on that.
    for (const auto& [mode, weight] : gameModesWeights) {
        modes.push_back(static_cast<int>(mode));
        weights.push_back(weight);
        const auto it = gameModesViews.find(mode);
        views.push_back(it != gameModesViews.end() ? it->second : 0);
    }
    j["modes"] = modes;
    j["weights"] = weights;
    j["views"] = views;
    return j.dump(4);
}

bool GameModesManager::StorableData::FromJson(const std::string& text) {
    // With exceptions turned off, malformed text yields a discarded value, which the next test
    // turns into false before any field has been changed.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        return false;
    }
    const auto readMode = [&](const char* key, GameMode& target) {
        if (j.contains(key) && j[key].is_number_integer()) {
            const int value = j[key].get<int>();
            if (value == 0 || IsMode(value)) {
                target = static_cast<GameMode>(value);
            }
        }
    };
    readMode("lastOption1", lastOption1);
    readMode("lastOption2", lastOption2);
    readMode("lastSelectedOption", lastSelectedOption);
    if (j.contains("totalViews") && j["totalViews"].is_number_integer()) {
        totalViews = std::max(0, j["totalViews"].get<int>());
    }
    const auto list = [&](const char* key) {
        std::vector<int> out;
        if (j.contains(key) && j[key].is_array()) {
            for (const auto& v : j[key]) {
                // A wrong entry becomes 0 instead of being skipped; skipping it would shift all
                // later entries onto the wrong modes.
                out.push_back(v.is_number_integer() ? v.get<int>() : 0);
            }
        }
        return out;
    };
    const std::vector<int> modes = list("modes");
    const std::vector<int> weights = list("weights");
    const std::vector<int> views = list("views");
    for (size_t i = 0; i < modes.size(); ++i) {
        if (!IsMode(modes[i])) {
            continue; // an unknown mode in a stored record is dropped, never added to the maps
        }
        const auto mode = static_cast<GameMode>(modes[i]);
        // The lists may differ in length: a mode without a matching entry keeps the value it had.
        if (i < weights.size()) {
            gameModesWeights[mode] = std::clamp(weights[i], 0, weightMax);
        }
        if (i < views.size()) {
            gameModesViews[mode] = std::max(0, views[i]);
        }
    }
    // The clamp above would have raised a stored -1 to 0, so the super bonus gets its fixed weight
    // back after the loop.
    gameModesWeights[GameMode::SuperBonus] = -1;
    return true;
}

void GameModesManager::StorableData::Load() {
    if (!UserPrefs::HasKey(STORED_KEY)) {
        return;
    }
    if (!FromJson(UserPrefs::GetString(STORED_KEY))) {
        engine::Log::Warning("[GameModesManager] Stored game-mode weights are unreadable; using the defaults");
    }
}

void GameModesManager::StorableData::Save() const {
    UserPrefs::SetString(STORED_KEY, ToJson());
}

// Tries the registered manager, then one already in the scene, and creates one last. Without a
// current scene the result is null, so callers have to check it.
GameModesManager* GameModesManager::instance() {
    if (current != nullptr) {
        return current;
    }
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) {
        return nullptr;
    }
    if (auto* found = scene->FindObjectOfType<GameModesManager>()) {
        return found;
    }
    return scene->CreateGameObject("GameModesManager")->AddComponent<GameModesManager>();
}

void GameModesManager::Awake() {
    if (current != nullptr && current != this) {
        engine::Log::Error("GameModesManager instance already exists! I'm destroyed!");
        // The registered manager stays in place: this object leaves without loading or saving, and
        // OnDestroy clears the pointer only for the registered one.
        duplicate = true;
        engine::Object::Destroy(GetGameObject());
        return;
    }
    current = this;
    GetGameObject()->SetName("GameModesManager");
    storedData = StorableData();
    storedData.Load();
    // Saving straight after loading writes the clamped values back; an unreadable record is
    // replaced by the defaults.
    storedData.Save();
    Resort();
}

void GameModesManager::OnDestroy() {
    if (current == this) {
        current = nullptr;
    }
}

void GameModesManager::Resort() {
    sortedModes.clear();
    sortedWeights.clear();
    for (const auto& [mode, weight] : storedData.gameModesWeights) {
        sortedModes.push_back(mode);
        sortedWeights.push_back(weight);
    }
    // Adjacent swaps only on a strictly smaller earlier weight, so equal weights keep map order.
    const size_t n = sortedModes.size();
    for (size_t pass = 0; pass < n; ++pass) {
        // Weights 2, 3, 2 in map order become 3, 2, 2, with the two equal modes still in their old
        // order. The bound is i + 1 < n because n - 1 would wrap around for an empty list of
        // unsigned size.
        for (size_t i = 0; i + 1 < n; ++i) {
            if (sortedWeights[i] < sortedWeights[i + 1]) {
                std::swap(sortedWeights[i], sortedWeights[i + 1]);
                std::swap(sortedModes[i], sortedModes[i + 1]);
            }
        }
    }
}

GameModesManager::Options GameModesManager::GetNewOptions(const std::function<bool(GameMode)>& playable) {
    Resort();
    StorableData& d = storedData;
    // The modes that can be dealt: all, or those the build can start; with fewer than two the deal ignores the
    // filter (the pick then tells the player the mode is not there yet).
    std::vector<GameMode> modes = sortedModes;
    if (playable) {
        std::vector<GameMode> kept;
        std::copy_if(modes.begin(), modes.end(), std::back_inserter(kept), playable);
        if (kept.size() >= 2) {
            modes = std::move(kept);
        }
    }
    const auto dealable = [&modes](GameMode mode) {
        return std::find(modes.begin(), modes.end(), mode) != modes.end();
    };
    Options offer;
    // The count is tested first because it also guards the index into the table. If either mode of
    // the entry cannot be dealt, the whole entry is passed over, yet the offer still counts and
    // the table moves on.
    if (d.totalViews < FIRST_OPTIONS_COUNT && dealable(firstOptions[d.totalViews].first) &&
        dealable(firstOptions[d.totalViews].second)) {
        offer = firstOptions[d.totalViews];
    } else {
        GameMode first;
        // Keeps the previous offer's first mode from being the first pick again. If Race leads the
        // list and was lastOption1, the second heaviest is taken; if lastOption1 is neither of the
        // top two, chance decides between them.
        if (d.lastOption1 == modes[0]) {
            first = modes[1];
        } else if (d.lastOption1 == modes[1]) {
            first = modes[0];
        } else {
            first = modes[static_cast<size_t>(engine::Random::Range(0, 2))];
        }
        GameMode second = GameMode::none;
        // The count is still that of earlier offers, so 10, 15 and 20 mean the eleventh, sixteenth
        // and twenty-first offer.
        if (d.totalViews >= 10 && d.totalViews % 5 == 0 && first != GameMode::SuperBonus &&
            dealable(GameMode::SuperBonus)) {
            second = GameMode::SuperBonus;
        } else {
            optionsPool.clear();
            for (GameMode mode : modes) {
                // After an offer of Race and Challenge, with BananaFrenzy as first pick and all
                // modes dealable, the pool holds PortalRun and Football. Weight plays no part in
                // this second pick.
                if (mode != first && mode != d.lastOption1 && mode != d.lastOption2 && mode != GameMode::SuperBonus) {
                    optionsPool.push_back(mode);
                }
            }
            // With nothing fresh left, the super bonus is preferred to repeating a mode of the
            // last offer.
            if (optionsPool.empty() && first != GameMode::SuperBonus && dealable(GameMode::SuperBonus)) {
                second = GameMode::SuperBonus;
            } else {
                // The list holds at least two different modes, so leaving out the first pick still
                // leaves one and the random index below has a valid range.
                if (optionsPool.empty()) {
                    // Few dealable modes: any other one, the last offer's included.
                    std::copy_if(modes.begin(), modes.end(), std::back_inserter(optionsPool),
                                 [first](GameMode mode) { return mode != first; });
                }
                second =
                    optionsPool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(optionsPool.size())))];
            }
        }
        offer = {first, second};
        // Mixes the two places, so lastOption1 is the mode shown first and not necessarily the one
        // picked by weight.
        if (engine::Random::Value() > 0.5f) {
            std::swap(offer.first, offer.second);
        }
    }
    ++d.gameModesViews[offer.first];
    ++d.gameModesViews[offer.second];
    d.lastOption1 = offer.first;
    d.lastOption2 = offer.second;
    ++d.totalViews;
    d.Save();
    return offer;
}

void GameModesManager::OnSelectOption(GameMode option) {
    StorableData& d = storedData;
    // A mode outside the recorded offer changes nothing and is not saved.
    if (option != d.lastOption1 && option != d.lastOption2) {
        return;
    }
    // Picking the super bonus leaves the other mode's weight alone. Otherwise the pick gains 1 and
    // the other loses 2: from 2 and 2 they go to 3 and 0. A passed-by super bonus is ignored by
    // ModifyWeight.
    if (option != GameMode::SuperBonus) {
        if (option == d.lastOption1) {
            ModifyWeight(option, 1);
            ModifyWeight(d.lastOption2, -2);
        } else {
            ModifyWeight(d.lastOption1, -2);
            ModifyWeight(option, 1);
        }
    }
    d.lastSelectedOption = option;
    d.Save();
}

// Both modes lose 1, a milder loss than the 2 a mode loses when the other one is picked.
void GameModesManager::OnSkipOptions() {
    ModifyWeight(storedData.lastOption1, -1);
    ModifyWeight(storedData.lastOption2, -1);
    storedData.lastSelectedOption = GameMode::none;
    storedData.Save();
}

void GameModesManager::ModifyWeight(GameMode mode, int amount) {
    if (mode == GameMode::SuperBonus || !IsMode(static_cast<int>(mode))) {
        return;
    }
    int& weight = storedData.gameModesWeights[mode];
    // At the ends a change is cut short: 5 + 1 stays 5 and 1 - 2 becomes 0.
    weight = std::clamp(weight + amount, 0, weightMax);
}

int GameModesManager::GetViews(GameMode mode) const {
    const auto it = storedData.gameModesViews.find(mode);
    return it != storedData.gameModesViews.end() ? it->second : -1;
}

// Returns -1 for a mode without an entry, the same number the super bonus carries as its weight.
int GameModesManager::GetWeight(GameMode mode) const {
    const auto it = storedData.gameModesWeights.find(mode);
    return it != storedData.gameModesWeights.end() ? it->second : -1;
}

const char* GameModesManager::Name(GameMode mode) {
    switch (mode) {
    case GameMode::SuperBonus:
        return "SuperBonus";
    case GameMode::Challenge:
        return "Challenge";
    case GameMode::Race:
        return "Race";
    case GameMode::BananaFrenzy:
        return "BananaFrenzy";
    case GameMode::PortalRun:
        return "PortalRun";
    case GameMode::Football:
        return "Football";
    default:
        return "none";
    }
}

} // namespace Vexa
