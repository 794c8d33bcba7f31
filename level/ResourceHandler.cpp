/*
 * Builds resource paths from ids and names, copies the templates found there through PrefabLibrary
 * and returns a component or root object, or null on failure. Level names go both ways: one
 * function formats them, and three read the id, version and prefix back. Two helpers hold the
 * shared loading steps, one for objects wanted by component and one for objects wanted by name.
 * Finish gates, no-net markers and environment portals are also recycled through three pools kept
 * in one static state. Each get or release first drops entries whose object is gone, then marks an
 * entry used or free. ResetPools replaces that state, so the pools no longer know objects handed
 * out earlier.
 */
#include "level/ResourceHandler.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "level/Collectables.h"
#include "level/Environment.h"
#include "level/FinishGate.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/LevelTheme.h"
#include "level/Portals.h"
#include "level/PrefabLibrary.h"
#include "level/Spawners.h"
#include "level/Spawnpoints.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace Vexa {

// --- Names --------------------------------------------------------------------------------------------------------

bool ResourceHandler::IsPlainName(std::string_view name) {
    // An empty name is refused, so callers with an optional prefix must test for empty themselves
    // before asking.
    if (name.empty()) {
        return false;
    }
    for (char c : name) {
        // std::isalnum is undefined for negative values, and plain char may be signed, hence the
        // cast. A slash or dot fails here, so a name such as "a/b" cannot change the folder a path
        // points to.
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) {
            return false;
        }
    }
    return true;
}

// Joins the parts with fixed separators: (7, -1, "") gives "007" + "_v" + "" = "007_v", and (-1,
// 2, "") gives "_" + "_v" + "02" = "__v02". The widths are minimums, so id 1234 keeps its four
// digits. The prefix is inserted unchecked; callers that build a path from the result check it
// first.
std::string ResourceHandler::GetLevelResourceName(int levelID, int levelVersion, std::string_view prefix) {
    // A 32-bit int prints as at most 11 characters with its sign, so 24 bytes hold it and the
    // terminator.
    char id[24];
    if (levelID >= 0) {
        std::snprintf(id, sizeof(id), "%03d", levelID);
    } else {
        std::snprintf(id, sizeof(id), "_");
    }
    char version[24] = "";
    if (levelVersion >= 0) {
        std::snprintf(version, sizeof(version), "%02d", levelVersion);
    }
    if (prefix.empty()) {
        return std::string(id) + "_v" + version;
    }
    return std::string(prefix) + "_" + id + "_v" + version;
}

namespace {
/// Optionally signed decimal with surrounding white space.
bool ParseInt(std::string_view text, int& out) {
    // std::from_chars accepts neither leading white space nor a plus sign, so both are cut off by
    // hand first.
    size_t b = 0;
    size_t e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) {
        ++b;
    }
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) {
        --e;
    }
    text = text.substr(b, e - b);
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    // The end check rejects trailing characters, so "001_v01" is not read as 1, and a number too
    // large for int fails through ec. On "12a" out already holds 12 although the result is false,
    // so callers may use it only after true.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Cuts at every separator and keeps empty parts: "bonus_002_v01" gives "bonus", "002", "v01", and
// an empty text gives one empty part. The parts are views into text and are valid only as long as
// its characters are.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        // The loop runs one step past the last character to push the final part; testing the size
        // first keeps text[i] in range on that step.
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}
} // namespace

// Tries three readings in turn: the whole name as a number ("12" gives 12), its first three
// characters ("001_v01" gives 1), then the middle of three parts ("bonus_002_v01" gives 2, since
// "bon" is no number). Returns -1 when none fits.
int ResourceHandler::ExtractLevelID(std::string_view name) {
    int value = 0;
    if (ParseInt(name, value)) {
        return value;
    }
    if (name.size() >= 3 && ParseInt(name.substr(0, 3), value)) {
        return value;
    }
    // Exactly three parts are needed, because only a name with a prefix carries its id in the
    // middle.
    const auto parts = Split(name, '_');
    if (parts.size() == 3 && ParseInt(parts[1], value)) {
        return value;
    }
    return -1;
}

int ResourceHandler::ExtractLevelVersion(std::string_view name) {
    std::string text;
    // Seven characters is the length of a name without prefix, such as "001_v01", whose version
    // digits sit at positions 5 and 6.
    if (name.size() == 7) {
        text = std::string(name.substr(5, 2));
    } else {
        const auto parts = Split(name, '_');
        if (parts.size() != 3) {
            return -1;
        }
        // The part is copied because it is edited. Turning 'v' into '0' only adds a leading zero,
        // so "v01" becomes "001" and reads as 1.
        text = std::string(parts[2]);
        for (char& c : text) {
            if (c == 'v') {
                c = '0';
            }
        }
    }
    int value = 0;
    return ParseInt(text, value) ? value : -1;
}

// A name without prefix, such as "001_v01", splits into two parts and yields nullopt. With three
// parts the first is returned as it stands, so the value can be present yet empty.
std::optional<std::string> ResourceHandler::ExtractLevelPrefix(std::string_view name) {
    const auto parts = Split(name, '_');
    if (parts.size() == 3) {
        return std::string(parts[0]);
    }
    return std::nullopt;
}

// --- Loaders ------------------------------------------------------------------------------------------------------

namespace {
// Copies a template and returns its T. A null objectName keeps the copy's own name, and a null
// missingMessage makes a failed copy silent here. A copy without the component also gives null,
// with no message from this function.
template <class T> T* LoadComponent(std::string_view path, const char* objectName, const char* missingMessage) {
    engine::GameObject* object = PrefabLibrary::Instantiate(path);
    if (!object) {
        if (missingMessage) {
            engine::Log::Error("[ResourceHandler] ", missingMessage);
        }
        return nullptr;
    }
    if (objectName) {
        object->SetName(objectName);
    }
    T* component = object->GetComponent<T>();
    // The caller receives only the component pointer, so a copy without one would stay in the
    // scene with nobody holding it; it is destroyed instead.
    if (!component) {
        engine::Object::Destroy(object);
    }
    return component;
}
} // namespace

namespace {
/// How a loader takes its object: the scene's object of that name first, or always a new copy.
enum class Reuse { sceneObjectFirst, newCopy };

/// The scene object named objectName (with Reuse::sceneObjectFirst) or a copy of the template at path given that
/// name; firstInRoot makes it the first object of the scene root. Null, logged, when neither is there: a build
/// without the folder that registers the template (the developer tools, the races) gets none and copes.
engine::GameObject* LoadNamed(std::string_view path, const char* objectName, Reuse reuse, bool firstInRoot) {
    // Null means either that no search was wanted or that it found nothing; both cases go on to
    // copy the template.
    engine::GameObject* object = reuse == Reuse::sceneObjectFirst ? engine::GameObject::Find(objectName) : nullptr;
    if (object == nullptr) {
        object = PrefabLibrary::Exists(path) ? PrefabLibrary::Instantiate(path) : nullptr;
        if (object == nullptr) {
            engine::Log::Warning("[ResourceHandler] ", objectName, " NOT FOUND in Resources/", path);
            return nullptr;
        }
    }
    object->SetName(objectName);
    if (firstInRoot) {
        // Sibling order counts among the children of the current parent, so the object must move
        // to the root before it is made first. A found scene object is moved as well, not just a
        // new copy.
        object->GetTransform()->SetParent(nullptr);
        object->GetTransform()->SetAsFirstSibling();
    }
    return object;
}
} // namespace

engine::GameObject* ResourceHandler::LoadPlaytestUI() {
    return LoadNamed(PLAYTEST_UI_PATH, "PlayTestUI", Reuse::sceneObjectFirst, false);
}

engine::GameObject* ResourceHandler::LoadDebugRacesUI() {
    return LoadNamed(DEBUG_RACES_UI_PATH, "DebugRacesUI", Reuse::sceneObjectFirst, false);
}

engine::GameObject* ResourceHandler::LoadDebugController() {
    return LoadNamed(DEBUG_CONTROLLER_PATH, "DebugController", Reuse::sceneObjectFirst, true);
}

engine::GameObject* ResourceHandler::LoadDebugRacesController() {
    return LoadNamed(DEBUG_RACES_CONTROLLER_PATH, "DebugRacesController", Reuse::sceneObjectFirst, true);
}

engine::GameObject* ResourceHandler::LoadDebugRespawner() {
    // A respawner already in the scene is returned as it is; only a new copy is named and moved to the front.
    if (engine::GameObject* existing = engine::GameObject::Find(DEBUG_RESPAWNER_NAME)) {
        return existing;
    }
    // The search above has already failed, so newCopy avoids a second one.
    return LoadNamed(DEBUG_RESPAWNER_PATH, DEBUG_RESPAWNER_NAME, Reuse::newCopy, true);
}

Level* ResourceHandler::LoadPVPLevel() {
    engine::GameObject* object = LoadNamed(PVP_LEVEL_PATH, "PVP_LEVEL", Reuse::newCopy, false);
    Level* level = object != nullptr ? object->GetComponent<Level>() : nullptr;
    // LoadNamed has already logged a missing template, so only a copy without a Level is reported
    // here; that copy is destroyed before null is returned.
    if (object != nullptr && level == nullptr) {
        engine::Log::Error("[ResourceHandler] The arena level template carries no level");
        engine::Object::Destroy(object);
    }
    return level;
}

engine::GameObject* ResourceHandler::LoadPVPTheBall() {
    return LoadNamed(PVP_BALL_PATH, "PVP_THEBALL", Reuse::newCopy, false);
}

engine::GameObject* ResourceHandler::LoadMLVXEnvironmentModel() {
    // The races folder registers the template; without it the caller gets none and copes.
    constexpr std::string_view path = "Prefabs/MLAgents/MLVXEnvironmentModel";
    engine::GameObject* object = PrefabLibrary::Exists(path) ? PrefabLibrary::Instantiate(path) : nullptr;
    if (object == nullptr) {
        engine::Log::Error("[ResourceHandler] MLVXEnvironmentModel NOT FOUND in Resources/   !!!!");
        return nullptr;
    }
    object->SetName("MLVXEnvironmentModel");
    return object;
}

// Applies the same prefix check and builds the same path as LoadLevel, so the two must change
// together. For (2, 1, "bonus") the path is "LevelPrefabs/bonus_002_v01/bonus_002_v01".
bool ResourceHandler::LevelExists(int levelID, int levelVersion, std::string_view levelPrefix) {
    if (!levelPrefix.empty() && !IsPlainName(levelPrefix)) {
        return false;
    }
    const std::string name = GetLevelResourceName(levelID, levelVersion, levelPrefix);
    return PrefabLibrary::Exists("LevelPrefabs/" + name + "/" + name);
}

Level* ResourceHandler::LoadLevel(int levelID, int levelVersion, std::string_view levelPrefix) {
    // The prefix is the only free text in the path, since id and version are formatted from ints.
    // An empty one means no prefix and is let through before IsPlainName would refuse it.
    if (!levelPrefix.empty() && !IsPlainName(levelPrefix)) {
        engine::Log::Error("[ResourceHandler] Level prefix is not a plain name, refusing to load it: '", levelPrefix,
                           "'");
        return nullptr;
    }
    const std::string name = GetLevelResourceName(levelID, levelVersion, levelPrefix);
    const std::string path = "LevelPrefabs/" + name + "/" + name;
    if (!PrefabLibrary::Exists(path)) {
        engine::Log::Error("[ResourceHandler] Level prefab '", name, "' not found for levelID:", levelID,
                           " levelVersion:", levelVersion, " levelPrefix:", levelPrefix);
        return nullptr;
    }
    engine::GameObject* object = PrefabLibrary::Instantiate(path);
    Level* level = object ? object->GetComponent<Level>() : nullptr;
    // Reached with null when the copy failed or when its root has no Level. In the second case the
    // copy is already in the scene and must be destroyed.
    if (!level) {
        engine::Log::Error("[ResourceHandler] Level prefab not found for levelID:", levelID,
                           " levelVersion:", levelVersion, " levelPrefix:", levelPrefix);
        if (object) {
            engine::Object::Destroy(object);
        }
        return nullptr;
    }
    return level;
}

LevelManager* ResourceHandler::LoadLevelManager() {
    engine::GameObject* object = engine::GameObject::Create("LevelManager");
    return object->AddComponent<LevelManager>();
}

std::shared_ptr<LevelTheme> ResourceHandler::LoadLevelTheme(int themeNumber) {
    // The fixed text takes 33 characters and a 32-bit int at most 11, so 64 bytes are enough.
    // Theme 3 becomes "LevelTheme_03".
    char path[64];
    std::snprintf(path, sizeof(path), "Prefabs/_Level/Themes/LevelTheme_%02d", themeNumber);
    return engine::Resources::Load<LevelTheme>(path);
}

std::shared_ptr<Environment> ResourceHandler::LoadEnvironment(int environmentID) {
    // Unlike the theme number, the id is not padded: 3 gives "Environment_3".
    return engine::Resources::Load<Environment>("Environments/Environment_" + std::to_string(environmentID));
}

engine::GameObject* ResourceHandler::LoadSkinableItemSkin(std::string_view skinName) {
    // The name becomes the last part of the path, so it is checked before the path is built. An
    // empty name is refused here too.
    if (!IsPlainName(skinName)) {
        engine::Log::Error("[ResourceHandler] Skin name is not a plain name: '", skinName, "'");
        return nullptr;
    }
    engine::GameObject* object = PrefabLibrary::Instantiate("Prefabs/_Level/Skinable/" + std::string(skinName));
    if (object) {
        object->SetName(std::string(skinName));
    }
    return object;
}

Collectable* ResourceHandler::LoadCollectable(CollectableTypes type) {
    // The same word serves as the template's file name and the new object's name. A type other
    // than coin or banana leaves it null.
    const char* word = type == CollectableTypes::coin     ? "CollectableCoin"
                       : type == CollectableTypes::banana ? "CollectableBanana"
                                                          : nullptr;
    const char* typeName = type == CollectableTypes::coin     ? "coin"
                           : type == CollectableTypes::banana ? "banana"
                                                              : "unknown";
    // The null test must come first, because appending a null pointer to a std::string is
    // undefined. Checking Exists here lets the error name the type, so LoadComponent gets no
    // message of its own.
    if (!word || !PrefabLibrary::Exists(std::string("Prefabs/_Level/") + word)) {
        engine::Log::Error("[ResourceHandler] Collectable of type ", typeName,
                           " NOT FOUND in Resources/Prefabs/_Level/!");
        return nullptr;
    }
    return LoadComponent<Collectable>(std::string("Prefabs/_Level/") + word, word, nullptr);
}

Spawnpoint* ResourceHandler::LoadSpawnpoint() {
    return LoadComponent<Spawnpoint>("Prefabs/_Level/Spawnpoint", "Spawnpoint",
                                     "Spawnpoint NOT FOUND in Resources/Prefabs/_Level/   !!!!");
}

BonusLevelPortal* ResourceHandler::LoadBonusLevelPortal() {
    return LoadComponent<BonusLevelPortal>("Prefabs/_Level/BonusLevelPortal", "BonusLevelPortal",
                                           "BonusLevelPortal NOT FOUND in Resources/Prefabs/_Level/   !!!!");
}

BonusLevelPortal* ResourceHandler::LoadBonusLevelParticlesPortal() {
    return LoadComponent<BonusLevelPortal>("Prefabs/_Level/BonusLevelParticlesPortal", "BonusLevelParticlesPortal",
                                           "BonusLevelParticlesPortal NOT FOUND in Resources/Prefabs/_Level/   !!!!");
}

BonusLevelPortal* ResourceHandler::LoadBonusLevelPortalGate() {
    return LoadComponent<BonusLevelPortal>("Prefabs/_Level/BonusLevelPortalGate", "BonusLevelPortalGate",
                                           "BonusLevelPortal NOT FOUND in Resources/Prefabs/_Level/   !!!!");
}

SpawnerBall* ResourceHandler::LoadSpawnerBall() {
    // Both null arguments mean that the copy keeps its name and that LoadComponent logs nothing on
    // failure; callers have to test the result.
    return LoadComponent<SpawnerBall>("Prefabs/_Level/SpawnerBall", nullptr, nullptr);
}

SpawnerProjectile* ResourceHandler::LoadSpawnerProjectile() {
    return LoadComponent<SpawnerProjectile>("Prefabs/_Level/SpawnerProjectile", nullptr, nullptr);
}

engine::GameObject* ResourceHandler::LoadLevelFinish() {
    return PrefabLibrary::Instantiate("Prefabs/_Level/LevelFinishPlatform");
}

FinishPlatformRaces* ResourceHandler::LoadLevelFinishRaces() {
    return LoadComponent<FinishPlatformRaces>("Prefabs/_Level/LevelFinishPlatformRaces", nullptr, nullptr);
}

FinishGateLock* ResourceHandler::LoadFinishGateLock() {
    return LoadComponent<FinishGateLock>("Prefabs/_Level/FinishGateLock", nullptr, nullptr);
}

engine::GameObject* ResourceHandler::LoadParticleHit() {
    return PrefabLibrary::Instantiate("Fx/ParticleHit/ParticleHitPrefab");
}
engine::GameObject* ResourceHandler::LoadParticlePuff() {
    return PrefabLibrary::Instantiate("Fx/ParticlePuff/ParticlePuffPrefab");
}
engine::GameObject* ResourceHandler::LoadParticlePickup() {
    return PrefabLibrary::Instantiate("Fx/ParticlePickup/ParticlePickupPrefab");
}
engine::GameObject* ResourceHandler::LoadParticleExplosion() {
    return PrefabLibrary::Instantiate("Fx/ParticlesExplosion/ParticleExplosionPrefab");
}
engine::GameObject* ResourceHandler::LoadParticleConfetti() {
    return PrefabLibrary::Instantiate("Fx/ParticlesConfetti/ParticleConfettiPrefab");
}

FinishGate* ResourceHandler::CreateFinishGate() {
    return LoadComponent<FinishGate>("Prefabs/_Level/FinishGate", nullptr, nullptr);
}

// Gates made here never enter the pool, which is filled through CreateFinishGate only. Passing one
// to ReleaseFinishGate therefore logs a warning and destroys it.
FinishGate* ResourceHandler::CreateFinishGateHalloween() {
    return LoadComponent<FinishGate>("Prefabs/_Level/FinishGateHalloween", nullptr, nullptr);
}

SpawnpointNoNet* ResourceHandler::CreateSpawnpointNoNet() {
    auto* marker = LoadComponent<SpawnpointNoNet>("Prefabs/_Level/SpawnpointNoNet", nullptr, nullptr);
    if (marker) {
        // Asking for the parent creates it on first use, so a marker made directly, without the
        // pool, hangs under the same object as pooled ones.
        marker->GetTransform()->SetParent(objectsSpawnpointNoNetParent()->GetTransform(), false);
    }
    return marker;
}

EnvironmentPortal* ResourceHandler::CreateEnvironmentPortal() {
    auto* portal = LoadComponent<EnvironmentPortal>("Prefabs/_Level/EnvironmentPortal", nullptr, nullptr);
    if (portal) {
        portal->GetTransform()->SetParent(objectsEnvironmentPortalParent()->GetTransform(), false);
    }
    return portal;
}

// --- Pools --------------------------------------------------------------------------------------------------------

namespace {
// Each pool has three parts: the entries, a flag telling whether it was set up, and the object its
// released members hang under. The parent is held by Ref so that it can be tested and made anew
// when the reference is empty.
struct PoolState {
    ResourcePool<FinishGate> gates;
    bool gatesMade = false;
    engine::Ref<engine::GameObject> gatesParent;
    ResourcePool<SpawnpointNoNet> markers;
    bool markersMade = false;
    engine::Ref<engine::GameObject> markersParent;
    ResourcePool<EnvironmentPortal> portals;
    bool portalsMade = false;
    engine::Ref<engine::GameObject> portalsParent;
};

// The state is built on the first call and lives until the program ends, so references to the
// pools stay valid even across ResetPools, which assigns into the same object.
PoolState& Pools() {
    static PoolState state;
    return state;
}

// Creates the parent on first use and again whenever the held reference has become empty, so
// callers always ask for it here instead of keeping the pointer.
engine::GameObject* Parent(engine::Ref<engine::GameObject>& held, const char* name) {
    if (!held) {
        held = engine::GameObject::Create(name);
    }
    return held.Get();
}

// Brings a pool into a usable state, and runs first in Get, Release and ReleaseAll. The first call
// only empties the lists and sets the flag; later calls drop entries whose object is gone.
template <class T> void Check(ResourcePool<T>& pool, bool& made) {
    if (!made) {
        pool.objects.clear();
        pool.used.clear();
        made = true;
        return;
    }
    // Walking backwards keeps the indices still to be visited unchanged by an erase. The condition
    // compares before it decrements, so the body sees size - 1 down to 0 and an empty list is
    // skipped.
    for (size_t i = pool.objects.size(); i-- > 0;) {
        if (!pool.objects[i]) {
            // Both lists lose the same index, since used[i] must keep describing objects[i].
            // Dropping the middle of three entries with flags 1, 0, 1 leaves two entries with
            // flags 1, 1.
            pool.objects.erase(pool.objects.begin() + static_cast<long>(i));
            pool.used.erase(pool.used.begin() + static_cast<long>(i));
        }
    }
}

// Hands out a free entry, or calls create and adds the result as used. It does not activate the
// object: a reused one comes back as Release left it, inactive and under the pool's parent, unless
// something changed it since.
template <class T, class Create> T* Get(ResourcePool<T>& pool, bool& made, Create create) {
    Check(pool, made);
    // Stays -1 when no entry is free. The loop does not stop at the first hit, so flags 0, 1, 0
    // select index 2.
    int free = -1;
    for (size_t i = 0; i < pool.used.size(); ++i) {
        if (!pool.used[i]) {
            free = static_cast<int>(i); // the last free entry wins
        }
    }
    if (free >= 0) {
        pool.used[static_cast<size_t>(free)] = true;
        return pool.objects[static_cast<size_t>(free)].Get();
    }
    T* made_ = create();
    // A failed creation leaves the pool unchanged, so a later call can try again.
    if (!made_) {
        return nullptr;
    }
    pool.objects.emplace_back(made_);
    pool.used.push_back(true);
    return made_;
}

template <class T, class Extra>
void Release(ResourcePool<T>& pool, bool& made, T* object, engine::GameObject* parent, const char* word, Extra extra) {
    // Pruning comes before the null test, so even a release of null cleans the pool.
    Check(pool, made);
    if (!object) {
        return;
    }
    // An entry that is already free still matches, so a second release repeats the steps below
    // without a warning.
    bool matched = false;
    for (size_t i = 0; i < pool.objects.size(); ++i) {
        if (pool.objects[i].Get() == object) {
            matched = true;
            pool.used[i] = false;
            // The type's own step runs before the object is moved and switched off, so it still
            // finds the object as the caller left it.
            extra(object);
            object->GetTransform()->SetParent(parent->GetTransform());
            object->GetGameObject()->SetActive(false);
        }
    }
    // The pool does not know this object, for instance because it was handed out before
    // ResetPools. It is destroyed, so the caller must not use the pointer afterwards; its name is
    // read for the log first.
    if (!matched) {
        engine::Log::Warning("[ResourceHandler] ", word, " not found in pool: ", object->GetGameObject()->GetName(),
                             " (", word, ")");
        engine::Object::Destroy(object->GetGameObject());
    }
}

// Frees every entry, including those still in use, so pointers held by callers then refer to
// deactivated objects that the next Get may hand to someone else. The type's extra step from
// Release does not run here.
template <class T> void ReleaseAll(ResourcePool<T>& pool, bool& made, engine::GameObject* parent) {
    // The loop dereferences each entry without a test and relies on this call having removed the
    // empty ones.
    Check(pool, made);
    for (size_t i = 0; i < pool.objects.size(); ++i) {
        pool.used[i] = false;
        pool.objects[i]->GetTransform()->SetParent(parent->GetTransform());
        pool.objects[i]->GetGameObject()->SetActive(false);
    }
}
} // namespace

engine::GameObject* ResourceHandler::finishGatesParent() {
    return Parent(Pools().gatesParent, "Finish Gates Parent");
}
void ResourceHandler::CheckFinishGatesPool() {
    Check(Pools().gates, Pools().gatesMade);
}
// A reused gate may still be inactive, because Get does not switch it on; that is left to the
// caller.
FinishGate* ResourceHandler::GetFinishGate() {
    return Get(Pools().gates, Pools().gatesMade, [] { return CreateFinishGate(); });
}
void ResourceHandler::ReleaseFinishGate(FinishGate* gate) {
    // The parent is an argument and so is created, if needed, before Release looks at the gate,
    // even when the gate is null. The chest is hidden so that a reused gate does not show it from
    // its last use.
    Release(Pools().gates, Pools().gatesMade, gate, finishGatesParent(), "FinishGate",
            [](FinishGate* g) { g->CoinChestSetActive(false); });
}
void ResourceHandler::ReleaseAllFinishGates() {
    ReleaseAll(Pools().gates, Pools().gatesMade, finishGatesParent());
}

engine::GameObject* ResourceHandler::objectsSpawnpointNoNetParent() {
    return Parent(Pools().markersParent, "SpawnpointNoNet Parent");
}
void ResourceHandler::CheckSpawnpointNoNetPool() {
    Check(Pools().markers, Pools().markersMade);
}
SpawnpointNoNet* ResourceHandler::GetSpawnpointNoNet() {
    // As with gates, a reused marker is not activated here, while a new one is created already
    // under the pool's parent.
    return Get(Pools().markers, Pools().markersMade, [] { return CreateSpawnpointNoNet(); });
}
void ResourceHandler::ReleaseSpawnpointNoNet(SpawnpointNoNet* marker) {
    Release(Pools().markers, Pools().markersMade, marker, objectsSpawnpointNoNetParent(), "SpawnpointNoNet",
            [](SpawnpointNoNet*) {});
}
void ResourceHandler::ReleaseAllSpawnpointNoNetObjects() {
    ReleaseAll(Pools().markers, Pools().markersMade, objectsSpawnpointNoNetParent());
}

engine::GameObject* ResourceHandler::objectsEnvironmentPortalParent() {
    return Parent(Pools().portalsParent, "EnvironmentPortal Parent");
}
void ResourceHandler::CheckEnvironmentPortalPool() {
    Check(Pools().portals, Pools().portalsMade);
}
EnvironmentPortal* ResourceHandler::GetEnvironmentPortal() {
    EnvironmentPortal* portal = Get(Pools().portals, Pools().portalsMade, [] { return CreateEnvironmentPortal(); });
    // Release switches the portal's object off, so a reused portal must be switched on again; for
    // a new one the call is made as well.
    if (portal) {
        portal->GetGameObject()->SetActive(true);
    }
    return portal;
}
void ResourceHandler::ReleaseEnvironmentPortal(EnvironmentPortal* portal) {
    Release(Pools().portals, Pools().portalsMade, portal, objectsEnvironmentPortalParent(), "EnvironmentPortal",
            [](EnvironmentPortal* p) { p->Deactivate(); });
}
void ResourceHandler::ReleaseAllEnvironmentPortalObjects() {
    ReleaseAll(Pools().portals, Pools().portalsMade, objectsEnvironmentPortalParent());
}

const ResourcePool<FinishGate>& ResourceHandler::FinishGatesPool() {
    // Returned without pruning, so entries whose object is gone can still be present until the
    // next check, get or release.
    return Pools().gates;
}
const ResourcePool<EnvironmentPortal>& ResourceHandler::EnvironmentPortalsPool() {
    return Pools().portals;
}

void ResourceHandler::ResetPools() {
    // Clears the lists, the setup flags and the parent references together, so the next use starts
    // with a new parent and new objects. No Destroy is called on the objects here.
    Pools() = PoolState();
}

} // namespace Vexa
