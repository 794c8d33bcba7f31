/*
 * Turns a career number into a chain of placed levels, in one pass per load: RecomputeWindow marks
 * and appends entries, UnloadInactive clears the marked ones, LoadNeededLevels fills entries that
 * have no level, then Arrange names and orders the objects and FillPools tops up the pools.
 * Loading ends when OnLevelLoaded has counted the started levels and OnLevelsLoadingFinished runs
 * the caller's callback. The methods share currentLevels, kept in ascending career order, with
 * currentLevelIndex and currentLevelID, which must refer to the same entry. AdvanceCurrentLevel
 * moves both but loads nothing, so a load call has to follow it.
 */
#include "level/LevelManager.h"

#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "level/Environment.h"
#include "level/FinishGate.h"
#include "level/Level.h"
#include "level/Portals.h"
#include "level/ResourceHandler.h"
#include "level/SoundEmitter.h"

#include <algorithm>
#include <vector>

namespace Vexa {

using engine::Quaternion;
using engine::Space;
using engine::Vector3;

namespace {
// A pose offset along local Z: applied to a level's finish or start pose it steps along that
// pose's own direction, backward when the distance is negative.
OrientedPoint Forward(float distance) {
    return OrientedPoint(Vector3(0.0f, 0.0f, distance), Quaternion::Identity());
}
} // namespace

// Both pointers change together; writing level alone would leave UnloadInactive and OnDestroy,
// which go through levelRef, acting on the old level.
void LevelManager::LoadedLevel::SetLevel(Level* value) {
    level = value;
    levelRef = value;
}

// Forgets the entries without destroying levels or giving gates and portals back, so a window
// still in use has to go through UnloadAllLevels first. currentLevelID is left as it was.
void LevelManager::Init(ISoundController* sound, Economy* economyFacade) {
    soundController = sound;
    economy = economyFacade;
    currentLevels.clear();
    currentLevelIndex = -1;
}

// Null before the first load, and also when the current entry's template was missing, so callers
// check the result even while a window exists.
Level* LevelManager::currentLevel() const {
    if (currentLevelIndex < 0 || currentLevelIndex >= static_cast<int>(currentLevels.size())) {
        return nullptr;
    }
    return currentLevels[static_cast<size_t>(currentLevelIndex)].level;
}

// Read from the entry, not from the level, so it still answers when the template was missing; -1
// means no current entry.
int LevelManager::currentLevelActualID() const {
    if (currentLevelIndex < 0 || currentLevelIndex >= static_cast<int>(currentLevels.size())) {
        return -1;
    }
    return currentLevels[static_cast<size_t>(currentLevelIndex)].actualLevelID;
}

Level* LevelManager::nextLevel() const {
    const int next = currentLevelIndex + 1;
    if (next < 0 || next >= static_cast<int>(currentLevels.size())) {
        return nullptr;
    }
    return currentLevels[static_cast<size_t>(next)].level;
}

// The upper bound is one looser than in the other getters because the entry read is the one before
// the index: with 5 entries, index 5 still gives entry 4.
FinishGate* LevelManager::previousGate() const {
    if (currentLevelIndex <= 0 || currentLevelIndex > static_cast<int>(currentLevels.size())) {
        return nullptr;
    }
    return currentLevels[static_cast<size_t>(currentLevelIndex - 1)].finishGate;
}

FinishGate* LevelManager::currentFinishGate() const {
    if (currentLevelIndex < 0 || currentLevelIndex >= static_cast<int>(currentLevels.size())) {
        return nullptr;
    }
    return currentLevels[static_cast<size_t>(currentLevelIndex)].finishGate;
}

// Makes the following entry current. Call a load method afterwards: it drops what fell behind and
// restores the levels ahead.
void LevelManager::AdvanceCurrentLevel() {
    if (Level* next = nextLevel()) {
        currentLevelID = next->id;
    } else {
        // The next template was missing: its entry still holds the career number.
        if (currentLevelIndex + 1 < static_cast<int>(currentLevels.size())) {
            currentLevelID = currentLevels[static_cast<size_t>(currentLevelIndex + 1)].levelID;
        } else {
            currentLevelID += 1;
        }
    }
    currentLevelIndex += 1;
}

void LevelManager::LoadLevels(std::function<void()> onLevelsLoaded) {
    Load(std::move(onLevelsLoaded), false);
}

void LevelManager::LoadLevelsHardcore(std::function<void()> onLevelsLoaded) {
    Load(std::move(onLevelsLoaded), true);
}

// The callback is stored first because LoadNeededLevels may call it before returning, when no
// level has to be loaded. Unloading comes before loading so that gates given back to the pools can
// serve the new levels in the same pass.
void LevelManager::Load(std::function<void()> onLevelsLoaded, bool hardcore) {
    OnLevelsLoaded = std::move(onLevelsLoaded);
    RecomputeWindow(hardcore);
    UnloadInactive();
    LoadNeededLevels();
}

int LevelManager::WindowAhead(int currentLevelID) {
    return currentLevelID <= 2 ? 3 : 2;
}

// Near the start the count shrinks as the number grows: level 4 keeps 3 behind (4 in hardcore),
// level 5 keeps 2 (3), and from level 6 on it stays at 1 (2). Numbers below 1 are cut off by the
// callers.
int LevelManager::WindowBehind(int currentLevelID, bool hardcore) {
    const int id = currentLevelID;
    return hardcore ? (id <= 5 ? 8 - id : 2) : (id <= 5 ? 7 - id : 1);
}

namespace {
/// The career numbers a window around id spans, either size: the first and the last.
template <typename Visit> void ForEachWindow(int lastID, Visit visit) {
    for (const bool hardcore : {false, true}) {
        for (int id = 1; id <= lastID; ++id) {
            const int first = std::max(1, id - LevelManager::WindowBehind(id, hardcore));
            visit(first, id + LevelManager::WindowAhead(id));
        }
    }
}
} // namespace

// Every level in a window may have a finish gate, and career level 1 adds a start gate. The
// largest case is current level 4: its window spans 1 to 6, which gives 6 + 1 = 7 gates in either
// size.
int LevelManager::MostGatesAWindowHolds() {
    int most = 0;
    // The sizes stop changing after level 6, so the first windows cover every window.
    ForEachWindow(8, [&most](int first, int last) {
        const int startGate = first == 1 ? 1 : 0; // only career level 1 has one
        most = std::max(most, last - first + 1 + startGate);
    });
    return most;
}

// Found by trying windows one by one, since Economy alone decides which career numbers have a
// portal.
int LevelManager::MostPortalsAWindowHolds() {
    int most = 0;
    // Portal levels repeat along the career; a few hundred windows see every spacing they have.
    ForEachWindow(400, [&most](int first, int last) {
        int portals = 0;
        for (int level = first; level <= last; ++level) {
            portals += Economy::IsEnvironmentPortalLevel(level) ? 1 : 0;
        }
        most = std::max(most, portals);
    });
    return most;
}

// Counts what the window already uses and makes sure the rest of the maximum lies free in the
// pool. At career level 1 the window 1 to 4 uses 4 finish gates and 1 start gate, so with a
// maximum of 7 two more are taken out and given back.
void LevelManager::FillPools() {
    int gates = 0;
    int portals = 0;
    for (const LoadedLevel& e : currentLevels) {
        gates += (e.finishGate != nullptr ? 1 : 0) + (e.startGate != nullptr ? 1 : 0);
        portals += e.environmentPortal != nullptr ? 1 : 0;
    }
    // The most any window holds is the same for the whole career: worked out once.
    static const int mostGates = MostGatesAWindowHolds();
    static const int mostPortals = MostPortalsAWindowHolds();
    // Taken and given back at once: free ones come back as they were, and the pool makes only what it lacks.
    std::vector<FinishGate*> takenGates;
    // All are taken before the first is given back; releasing inside this loop could hand out the
    // same gate each time and the pool would never grow.
    for (int i = gates; i < mostGates; ++i) {
        FinishGate* gate = ResourceHandler::GetFinishGate();
        if (gate == nullptr) {
            break; // no gate template: nothing to keep ready
        }
        takenGates.push_back(gate);
    }
    for (FinishGate* gate : takenGates) {
        ResourceHandler::ReleaseFinishGate(gate);
    }
    std::vector<EnvironmentPortal*> takenPortals;
    for (int i = portals; i < mostPortals; ++i) {
        EnvironmentPortal* portal = ResourceHandler::GetEnvironmentPortal();
        if (portal == nullptr) {
            break;
        }
        takenPortals.push_back(portal);
    }
    for (EnvironmentPortal* portal : takenPortals) {
        ResourceHandler::ReleaseEnvironmentPortal(portal);
    }
}

// Only plans: entries are added without levels or marked inactive, and the next two steps of Load
// do the work. Example: level 5 on an empty list gives 3, 4, 5, 6, 7 with index 2. After advancing
// to 6 (index 3), 3 and 4 are marked inactive and 8 is appended, and UnloadInactive then brings
// the index down to 1.
void LevelManager::RecomputeWindow(bool hardcore) {
    const int id = currentLevelID;
    const int ahead = WindowAhead(id);
    const int behind = WindowBehind(id, hardcore);
    const auto entry = [](int levelID) {
        return LoadedLevel(levelID, EconomySettings::GetActualLevelID(levelID), true);
    };
    // Only this branch derives the index from currentLevelID. After a jump with SetCurrentLevelID
    // the list must be emptied by UnloadAllLevels first, or the index would go on pointing at the
    // old entry.
    if (currentLevels.empty()) {
        currentLevels.push_back(entry(id));
        currentLevelIndex = 0;
        // Going backward from the nearest number keeps the list ascending; each insert at the
        // front pushes the current entry one place on, so the index follows.
        for (int k = 1; k <= behind && id - k >= 1; ++k) {
            currentLevels.insert(currentLevels.begin(), entry(id - k));
            ++currentLevelIndex;
        }
        for (int k = 1; k <= ahead; ++k) {
            currentLevels.push_back(entry(id + k));
        }
        return;
    }
    for (LoadedLevel& e : currentLevels) {
        if (e.levelID < id - behind) {
            e.active = false;
        }
    }
    for (int appended = 0; appended < ahead; ++appended) {
        // Entries already standing after the current one. Only the shortfall is appended, so
        // levels loaded ahead earlier are kept.
        const int following = static_cast<int>(currentLevels.size()) - 1 - currentLevelIndex;
        if (following >= ahead) {
            break;
        }
        currentLevels.push_back(entry(currentLevels.back().levelID + 1));
    }
}

void LevelManager::UnsubscribeSound(Level* level) {
    level->OnSoundEmitterCreated.Remove(this, &LevelManager::ForwardEmitter);
}

// Gates and portals are children of the level's parent, not of the level, so destroying the level
// does not take them along; they go back to their pools one by one.
void LevelManager::UnloadInactive() {
    for (LoadedLevel& e : currentLevels) {
        if (e.active) {
            continue;
        }
        // The weak reference gives null for a level that was destroyed elsewhere; its gates and
        // portal are still released below.
        if (Level* level = e.levelRef.Get()) {
            UnsubscribeSound(level);
            level->Destroy();
        }
        e.SetLevel(nullptr);
        if (e.finishGate) {
            ResourceHandler::ReleaseFinishGate(e.finishGate);
            e.finishGate = nullptr;
        }
        if (e.startGate) {
            ResourceHandler::ReleaseFinishGate(e.startGate);
            e.startGate = nullptr;
        }
        if (e.environmentPortal) {
            ResourceHandler::ReleaseEnvironmentPortal(e.environmentPortal);
            e.environmentPortal = nullptr;
        }
    }
    // Inactive entries have the lowest career numbers, so they all stand at the front. The index
    // drops with each one erased and keeps naming the same entry.
    while (!currentLevels.empty() && !currentLevels.front().active) {
        currentLevels.erase(currentLevels.begin());
        --currentLevelIndex;
    }
    engine::Resources::UnloadUnusedAssets();
}

// Numbers that are not multiples of 4 use the template of the same number. Bonus numbers 4 to 28
// give templates 1 to 7; from 32 on they cycle through 2 to 7: 32 gives (8 - 8) % 6 + 2 = 2, 52
// gives 7 and 56 gives 2 again.
void LevelManager::TemplateFor(int a, int& templateID, std::string& prefix) {
    if (a % 4 != 0) {
        templateID = a;
        prefix.clear();
        return;
    }
    prefix = "bonus";
    templateID = a < 29 ? a / 4 : ((a / 4 - 8) % 6) + 2;
}

Level* LevelManager::LoadLevel(int levelID, int actualLevelID) {
    int templateID = 0;
    std::string prefix;
    TemplateFor(actualLevelID, templateID, prefix);
    Level* level = ResourceHandler::LoadLevel(templateID, 1, prefix);
    if (!level) {
        return nullptr;
    }
    // The id is the career number, not the template's: AdvanceCurrentLevel and the bonus portal
    // check in OnLevelsLoadingFinished rely on that.
    level->id = levelID;
    level->version = 1;
    level->prefix.clear();
    level->OnSoundEmitterCreated.Add(this, &LevelManager::ForwardEmitter);
    level->GetGameObject()->SetName("Level " + std::to_string(levelID));
    // The level's own end platforms are removed, and the pointers cleared so that nothing reaches
    // a destroyed object through them.
    if (level->platformStart) {
        engine::Object::Destroy(level->platformStart);
        level->platformStart = nullptr;
    }
    if (level->platformFinish) {
        engine::Object::Destroy(level->platformFinish);
        level->platformFinish = nullptr;
    }
    return level;
}

void LevelManager::ForwardEmitter(SoundEmitter* emitter) {
    // Looked up at each event, so the handler may be set or replaced after levels have been
    // loaded; with none set the emitter is not passed on.
    if (onSoundEmitterCreated) {
        onSoundEmitterCreated(emitter);
    }
}

void LevelManager::CalculateLevelLocation(Level* level, Level* prevLevel, Vector3& position,
                                          Quaternion& rotation) const {
    if (!prevLevel) {
        position = Vector3::Zero();
        rotation = Quaternion::Identity();
        return;
    }
    // The gap is measured along the finish's full direction, tilt included; only the rotation is
    // levelled below.
    const OrientedPoint pose = prevLevel->GetPointFinish(Space::World).TransformOrientedPoint(Forward(LEVEL_GAP));
    position = pose.position;
    // Only the heading carries over: a finish that ends a little tilted must not tip every later level (a ball
    // waiting on a tipped start drifts off it).
    Vector3 heading = pose.forward();
    heading.y = 0.0f;
    // A finish pointing straight up or down has no heading left once y is zero, and normalizing
    // that would give no usable direction, so the level gets the identity rotation.
    rotation = heading.SqrMagnitude() > 1e-8f ? Quaternion::LookRotation(heading.Normalized(), Vector3::Up())
                                              : Quaternion::Identity();
}

void LevelManager::CalculateFinishGateLocation(const Level* level, Vector3& position, Quaternion& rotation) {
    const OrientedPoint pose = level->GetPointFinish(Space::World).TransformOrientedPoint(Forward(0.5f));
    position = pose.position;
    rotation = pose.rotation;
}

// On an untilted track this is the spot where a previous level's finish gate would stand: that
// level's finish would lie 9 units before this start, and its gate 0.5 past it, so 8.5 before the
// start. Career level 1, which has no previous level, thus gets a gate in the usual place.
void LevelManager::CalculateStartGateLocation(const Level* level, Vector3& position, Quaternion& rotation) {
    const OrientedPoint pose = level->GetPointStart(Space::World).TransformOrientedPoint(Forward(-8.5f));
    position = pose.position;
    rotation = pose.rotation;
}

namespace {
// The pose arrives in world space but is written as a local one, which is the same only while the
// levels' common parent sits unrotated and unscaled at the origin.
void PlaceGate(FinishGate* gate, const Level* level, const Vector3& position, const Quaternion& rotation) {
    gate->GetGameObject()->SetActive(true);
    gate->GetTransform()->SetParent(level->GetTransform()->GetParent());
    gate->GetTransform()->SetLocalPositionAndRotation(position, rotation);
}
} // namespace

// Walks the window in career order, because each new level is placed from the finish of the one
// before it. Entries that already have a level are kept as they are and only serve as the chain's
// end.
void LevelManager::LoadNeededLevels() {
    loadedLevelsCount = loadedLevelsTotal = 0;
    // The level the next one is chained to: the nearest earlier entry that has a level, so a missing template
    // leaves a gap in the career numbers but never drops the next level back to the origin.
    Level* chainEnd = nullptr;
    for (LoadedLevel& e : currentLevels) {
        if (!e.active) {
            continue;
        }
        if (e.level) {
            chainEnd = e.level;
            continue;
        }
        Level* level = LoadLevel(e.levelID, e.actualLevelID);
        if (!level) {
            // The entry stays in the window without a level, so code that walks the window has to
            // check for null.
            continue;
        }
        level->OnLoaded.Add(this, &LevelManager::OnLevelLoaded);
        Vector3 position;
        Quaternion rotation;
        CalculateLevelLocation(level, chainEnd, position, rotation);
        level->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
        level->PrepareActiveCollectableKey(0, 0);
        // The level gets its place here, so this must come before the gate poses, which are read
        // from its world finish and start points.
        level->Init(position, rotation, true);
        ++loadedLevelsTotal;
        e.SetLevel(level);
        chainEnd = level;

        if (FinishGate* gate = ResourceHandler::GetFinishGate()) {
            gate->SetOpenBarrier(1.0f);
            // A finish gate's look follows the level it leads to: the gate of level 3 asks whether
            // level 4 is a bonus level.
            gate->SetTerrainLook(EconomySettings::IsBonusLevel(e.levelID + 1), false, nullptr);
            CalculateFinishGateLocation(level, position, rotation);
            PlaceGate(gate, level, position, rotation);
            e.finishGate = gate;
        }
        if (e.levelID == 1) {
            if (FinishGate* gate = ResourceHandler::GetFinishGate()) {
                gate->SetOpenBarrier(0.0f);
                gate->SetTerrainLook(EconomySettings::IsBonusLevel(1), false, nullptr);
                CalculateStartGateLocation(level, position, rotation);
                PlaceGate(gate, level, position, rotation);
                e.startGate = gate;
            }
        }
    }
    Arrange();
    // After Arrange, so that the portals it has just taken from the pool are counted as in use.
    FillPools();
    // With no new level no OnLoaded event will come, so the load is finished here; otherwise the
    // caller's callback would never run.
    if (loadedLevelsTotal == 0) {
        OnLevelsLoadingFinished();
    }
}

// Moving each object to the last sibling place in window order leaves the hierarchy sorted along
// the track: start gate, level, portal, finish gate, then the next level. It runs on every load
// and covers old entries too, since a gate's look depends on a neighbour that may only now exist.
void LevelManager::Arrange() {
    for (size_t i = 0; i < currentLevels.size(); ++i) {
        LoadedLevel& e = currentLevels[i];
        if (!e.level) {
            continue;
        }
        const std::string number = std::to_string(e.levelID);
        if (e.startGate) {
            e.startGate->GetGameObject()->SetName("Gate Level " + number);
            e.startGate->GetTransform()->SetAsLastSibling();
        }
        e.level->GetTransform()->SetAsLastSibling();
        if (Economy::IsEnvironmentPortalLevel(e.levelID)) {
            // A portal taken on an earlier load is kept; asking again would take a second one and
            // lose the first.
            if (!e.environmentPortal) {
                e.environmentPortal = ResourceHandler::GetEnvironmentPortal();
            }
            if (EnvironmentPortal* portal = e.environmentPortal) {
                portal->GetTransform()->SetParent(e.level->GetTransform()->GetParent());
                portal->GetTransform()->SetAsLastSibling();
                portal->GetGameObject()->SetName("EnvironmentPortal Level " + number);
                OrientedPoint pose;
                if (e.level->hasPortalLocation) {
                    pose = e.level->RootPose().TransformOrientedPoint(e.level->portalLocation);
                } else {
                    Vector3 p;
                    Quaternion r;
                    CalculateStartGateLocation(e.level, p, r);
                    // Without a location of its own the portal stands 30 units past the start
                    // gate's place, which is 21.5 units past the start point.
                    pose = OrientedPoint(p, r).TransformOrientedPoint(Forward(30.0f));
                }
                portal->GetTransform()->SetPositionAndRotation(pose.position, pose.rotation);
            }
        }
        if (e.finishGate) {
            e.finishGate->GetGameObject()->SetName("Gate Level " + number);
            e.finishGate->GetTransform()->SetAsLastSibling();
            // The last entry has no neighbour yet; its gate is settled on a later load, when
            // another level follows.
            if (i + 1 < currentLevels.size()) {
                Level* next = currentLevels[i + 1].level;
                if (next && next->environmentID > 0) {
                    e.finishGate->SetTerrainLook(false, false, next->levelTheme);
                    e.finishGate->SetActivePortal(true, next->environmentID);
                }
                // Checked second, so it wins when both levels have a world of their own: the gate
                // then leads back to the selected environment, or to 1 without an economy, instead
                // of to the next level's.
                if (e.level->environmentID > 0) {
                    e.finishGate->SetTerrainLook(false, false, nullptr);
                    e.finishGate->SetActivePortal(true, economy ? economy->GetSelectedEnvironment() : 1);
                }
            }
        }
    }
    debugCurrentLevels = CurrentLevelsToString();
}

// LoadNeededLevels resets both counters and counts only the levels it starts, so the finish runs
// when the last of those reports in.
void LevelManager::OnLevelLoaded() {
    ++loadedLevelsCount;
    if (loadedLevelsCount == loadedLevelsTotal) {
        OnLevelsLoadingFinished();
    }
}

void LevelManager::OnLevelsLoadingFinished() {
    if (Level* level = currentLevel()) {
        // Without an economy this is false, so the portal is shown. A level that was the source of
        // the last bonus portal gets all its portal parts hidden instead.
        const bool wasSource = economy && level->id == economy->GetLastBonusPortalLevelSource();
        if (wasSource) {
            level->ShowBonusLevelPortal(false);
            level->ShowBonusLevelPortal_Particles(false, nullptr);
            level->ShowBonusLevelPortalGate(false, nullptr, false);
            level->ShowBonusLevelHardcorePortal(false);
            level->ShowBonusLevelHardcorePortal_Particles(false, nullptr);
        } else {
            const int world =
                EconomySettings::GetRealisticEnvironment((economy ? economy->GetLastBonusPortalLevel() : 0) + 5);
            level->ShowBonusLevelPortal_Particles(false, nullptr);
            level->ShowBonusLevelPortalGate(false, nullptr, false);
            level->ShowBonusLevelHardcorePortal(false);
            level->ShowBonusLevelHardcorePortal_Particles(false, nullptr);
            std::shared_ptr<engine::Texture> picture;
            // A missing environment or skybox leaves the picture null, and the portal is shown
            // without one.
            if (auto env = ResourceHandler::LoadEnvironment(world); env && env->skybox) {
                picture = env->skybox->GetMainTexture();
            }
            level->ShowBonusLevelPortal(true, picture);
        }
    }
    // The callback is moved out and the member emptied before the call, so it runs once and may
    // itself start another load: the callback stored by that load is not wiped afterwards. The
    // explicit reset is needed because a moved-from std::function has no guaranteed state.
    if (auto done = std::move(OnLevelsLoaded)) {
        OnLevelsLoaded = nullptr;
        done();
    }
}

// Marks every entry inactive and lets UnloadInactive do the releasing. currentLevelID survives, so
// the next load rebuilds the window around it.
void LevelManager::UnloadAllLevels() {
    for (LoadedLevel& e : currentLevels) {
        e.active = false;
    }
    UnloadInactive();
    currentLevels.clear();
    currentLevelIndex = -1;
    if (levelStart) {
        engine::Object::Destroy(levelStart);
        levelStart = nullptr;
    }
    if (levelFinish) {
        engine::Object::Destroy(levelFinish);
        levelFinish = nullptr;
    }
}

void LevelManager::ResetLevels(bool disableCollectables) {
    for (size_t i = 0; i < currentLevels.size(); ++i) {
        LoadedLevel& e = currentLevels[i];
        if (!e.level) {
            continue;
        }
        // Levels already passed show no collectables: with 5 current in a window of 3 to 7, levels
        // 5, 6 and 7 show theirs while 3 and 4 hide them.
        const bool show = !disableCollectables && e.levelID >= currentLevelID;
        e.level->SetActiveCollectables(show);
        e.level->SetActiveCollectableKeys(show);
        if (static_cast<int>(i) == currentLevelIndex) {
            e.level->SetEnablePhysics(true);
            e.level->ResetLevel();
        } else {
            // Physics goes off after the reset here, the reverse of the current level's order, so
            // it ends up off even if the reset handlers turn it on.
            e.level->ResetLevel();
            e.level->SetEnablePhysics(false);
        }
    }
}

void LevelManager::StartLevels() {
    if (Level* level = currentLevel()) {
        level->StartLevel();
    }
}

// Reaches just the portals in the window at the time of the call. Arrange places a portal without
// setting this state, so portals taken by a later load need another call. Without an economy the
// limit is 0, and levels from 1 on get theirs activated.
void LevelManager::ActivateEnvironmentPortals(int environmentID0, int environmentID1) {
    const int lastUnlocked = economy ? economy->GetLastUnlockedLevel() : 0;
    for (LoadedLevel& e : currentLevels) {
        if (!e.environmentPortal) {
            continue;
        }
        if (e.levelID < lastUnlocked) {
            e.environmentPortal->Deactivate();
        } else {
            e.environmentPortal->Activate(environmentID0, environmentID1);
        }
    }
}

void LevelManager::SetEnvironmentPortalsShowOffMode(bool state) {
    for (LoadedLevel& e : currentLevels) {
        if (e.environmentPortal) {
            e.environmentPortal->SetShowOffMode(state);
        }
    }
}

void LevelManager::SetXmassActive(bool state) {
    for (LoadedLevel& e : currentLevels) {
        if (e.startGate) {
            e.startGate->SetActiveChristmass(state);
        }
        if (e.finishGate) {
            e.finishGate->SetActiveChristmass(state);
        }
    }
}

// Lists career numbers, including entries whose template was missing, for example "3, 4, 5, 6, 7".
std::string LevelManager::CurrentLevelsToString() const {
    std::string text;
    for (const LoadedLevel& e : currentLevels) {
        if (!text.empty()) {
            text += ", ";
        }
        text += std::to_string(e.levelID);
    }
    return text;
}

// Levels can outlive the manager, so their events must stop pointing at it. The levels themselves
// are not destroyed here, and gates and portals are not given back.
void LevelManager::OnDestroy() {
    for (LoadedLevel& e : currentLevels) {
        if (Level* level = e.levelRef.Get()) {
            UnsubscribeSound(level);
            level->OnLoaded.Remove(this, &LevelManager::OnLevelLoaded);
        }
    }
}

} // namespace Vexa
