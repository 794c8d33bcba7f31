/*
 * Builds one course from separate levels and makes it answer as a single Level. AddLevel collects
 * the parts; Init places them finish to start, dresses the joins and ends, and runs each part's
 * own Init. The parts report through Level_OnLoaded, and the last report merges the collectables
 * and raises OnLoaded. Gates and portals are borrowed from ResourceHandler, so CleanUp hands them
 * back before a new Init or the end of the composite.
 */
#include "level/CompositeLevel.h"

#include <algorithm>

#include "level/LevelFieldKit.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "level/Collectables.h"
#include "level/FinishGate.h"
#include "level/LevelManager.h"
#include "level/Portals.h"
#include "level/ResourceHandler.h"
#include "level/Skins.h"
#include "level/SoundEmitter.h"
#include "level/Spawnpoints.h"

namespace Vexa {

using engine::Quaternion;
using engine::Space;
using engine::Vector3;

CompositeLevel* CompositeLevel::Create(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* composite = object->AddComponent<CompositeLevel>();
    composite->Initialize();
    return composite;
}

// Forgets the lists without freeing anything: handing portals back is CleanUp's work, destroying
// parts is Destroy's.
void CompositeLevel::Initialize() {
    levels.clear();
    portals.clear();
    levelsLoadedCount = 0;
}

void CompositeLevel::AddLevel(Level* level) {
    if (!level) {
        engine::Log::Warning("[CompositeLevel] AddLevel: no level given (its template is missing); nothing added");
        return;
    }
    levels.push_back(level);
    if (!levelTheme) {
        levelTheme = level->levelTheme;
    }
    // The part's finish seen from its own start, so the template's origin doesn't matter. Two
    // straight parts running from z 2 to z 22 give 20 each, and pointFinish grows from 20 to 40.
    // Turns chain too.
    const OrientedPoint relative = level->pointStart.InverseTransformOrientedPoint(level->pointFinish);
    if (levels.size() == 1) {
        pointStart = OrientedPoint::zero();
        pointFinish = relative;
    } else {
        pointFinish = pointFinish.TransformOrientedPoint(relative);
    }
    // Listening starts before part->Init, so a report raised inside it is counted. Add all parts
    // before any Init: with one of three added, the first report would already equal the list
    // size.
    level->OnLoaded.Add(this, &CompositeLevel::Level_OnLoaded);
}

void CompositeLevel::CleanUp() {
    if (gateStart) {
        ResourceHandler::ReleaseFinishGate(gateStart);
        gateStart = nullptr;
    }
    if (gateFinish) {
        ResourceHandler::ReleaseFinishGate(gateFinish);
        gateFinish = nullptr;
    }
    for (EnvironmentPortal* portal : portals) {
        ResourceHandler::ReleaseEnvironmentPortal(portal);
    }
    portals.clear();
}

namespace {
// Searches from the front again after each cut, so repeated marks go too: "Ramp(Clone)(Clone)"
// gives "Ramp".
std::string WithoutClone(std::string name) {
    const std::string clone = "(Clone)";
    for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone)) {
        name.erase(at, clone.size());
    }
    return name;
}

template <class T> void Append(std::vector<T*>& to, const std::vector<T*>& from) {
    to.insert(to.end(), from.begin(), from.end());
}
} // namespace

void CompositeLevel::Init(Vector3 position, Quaternion rotation, bool pointStartIsPivot) {
    OrientedPoint pose(position, rotation);
    // Composing with the inverse of pointStart puts the start point, not the object's origin, on
    // the given pose: with the start at z 3 and a target of z 10, the object goes to z 7.
    if (pointStartIsPivot) {
        pose = pose.TransformOrientedPoint(pointStart.InverseTransformOrientedPoint(OrientedPoint::zero()));
    }
    GetTransform()->SetLocalPositionAndRotation(pose.position, pose.rotation);
    PrepareForGame();
    // Gates and portals from an earlier Init go back before the pointers are overwritten; cached
    // paths describe the old placement.
    CleanUp();
    worldPathsMade = false;
    // Must return here: the code below calls front() and back(), which are undefined on an empty
    // vector.
    if (levels.empty()) {
        // Nothing will ever report in: say so and report loaded, so the mode waiting for it carries on.
        engine::Log::Warning("[CompositeLevel] ", GetGameObject()->GetName(),
                             " has no parts (their templates are missing); it reports loaded at once");
        RaiseLoaded();
        return;
    }
    OrientedPoint running = RootPose();
    for (size_t i = 0; i < levels.size(); ++i) {
        Level* part = levels[i];
        if (part->platformStart) {
            engine::Object::Destroy(part->platformStart);
            part->platformStart = nullptr;
        }
        if (part->platformFinish) {
            engine::Object::Destroy(part->platformFinish);
            part->platformFinish = nullptr;
        }
        part->GetGameObject()->SetName("Composite Level Part (" + std::to_string(i + 1) + ") -> " +
                                       WithoutClone(part->GetGameObject()->GetName()));
        part->GetTransform()->SetAsLastSibling();
        part->OnSoundEmitterCreated.Add(this, &CompositeLevel::Level_OnSoundEmitterCreated);
        part->skinBoxes = skinBoxes;
        part->skinCrates = skinCrates;
        part->skinWalls = skinWalls;
        part->skinSpikes = skinSpikes;
        part->skinSliders = skinSliders;
        part->skinHammers = skinHammers;
        part->skinPropellers = skinPropellers;
        part->skinBarriers = skinBarriers;
        // The start point is the pivot, which closes the join. The finish is read afterwards, once
        // the part stands in place, and becomes the next part's start.
        part->Init(running.position, running.rotation, true);
        running = part->GetPointFinish(Space::World);
        // The last finish is no join, so three parts get two portals, named 0 and 1.
        if (initPortals && i + 1 < levels.size()) {
            if (EnvironmentPortal* portal = ResourceHandler::GetEnvironmentPortal()) {
                portal->GetTransform()->SetParent(part->GetTransform()->GetParent());
                portal->GetTransform()->SetAsLastSibling();
                portal->GetGameObject()->SetName("Composite Level Portal " + std::to_string(i));
                portal->GetTransform()->SetPositionAndRotation(running.position, running.rotation);
                portals.push_back(portal);
            }
        }
    }
    // Gates become siblings of the composite. The parent is set before the pose, since p and r are
    // local and would mean another place under another parent. A null gate is skipped.
    if (initGates) {
        Vector3 p;
        Quaternion r;
        if (FinishGate* gate = ResourceHandler::GetFinishGate()) {
            gate->GetGameObject()->SetName("Composite Level Gate Finish");
            gate->SetOpenBarrier(1.0f);
            gate->SetTerrainLook(false, false, levelTheme);
            gate->GetGameObject()->SetActive(true);
            gate->GetTransform()->SetParent(GetTransform()->GetParent());
            gate->GetTransform()->SetAsLastSibling();
            LevelManager::CalculateFinishGateLocation(levels.back(), p, r);
            gate->GetTransform()->SetLocalPositionAndRotation(p, r);
            gateFinish = gate;
        }
        if (FinishGate* gate = ResourceHandler::GetFinishGate()) {
            gate->GetGameObject()->SetName("Composite Level Gate Start");
            gate->SetOpenBarrier(0.0f);
            gate->SetTerrainLook(false, false, levelTheme);
            gate->GetGameObject()->SetActive(true);
            gate->GetTransform()->SetParent(GetTransform()->GetParent());
            gate->GetTransform()->SetAsLastSibling();
            LevelManager::CalculateStartGateLocation(levels.front(), p, r);
            gate->GetTransform()->SetLocalPositionAndRotation(p, r);
            gateStart = gate;
        }
    }
    if (initSpawnpoints) {
        // The turn is applied in the start point's own frame, so the marker turns on the spot and
        // stays at the join. The loop skips part 0, whose start is the course start.
        const OrientedPoint turn(Vector3::Zero(), Spawnpoint::MarkerTurn());
        for (size_t i = 1; i < levels.size(); ++i) {
            const OrientedPoint at = levels[i]->GetPointStart(Space::World).TransformOrientedPoint(turn);
            if (Spawnpoint* join = AddSpawnpoint(at.position, at.rotation)) {
                join->StandVisiblePartsUpright();
                // A join is a checkpoint across the whole track: a ball that rolls past it off the middle line
                // has reached it too (the chained segments share one width, with the start gate's margin).
                if (auto* box = dynamic_cast<engine::BoxCollider*>(join->triggerCollider)) {
                    const Vector3 size = box->GetSize();
                    box->SetSize({std::max(size.x, JOIN_CHECKPOINT_WIDTH), size.y, size.z});
                }
            }
        }
    }
    // Measures both ends from the placed parts, replacing AddLevel's sums. Own and part poses are
    // both local, so they must share a parent. With the composite at z 5 and the last part at z
    // 25, finishing at its own z 20, pointFinish is 25 + 20 - 5 = 40.
    const OrientedPoint ownPose(GetTransform()->GetLocalPosition(), GetTransform()->GetLocalRotation());
    const auto partPose = [](const Level* part) {
        return OrientedPoint(part->GetTransform()->GetLocalPosition(), part->GetTransform()->GetLocalRotation());
    };
    pointStart = ownPose.InverseTransformOrientedPoint(
        partPose(levels.front()).TransformOrientedPoint(levels.front()->pointStart));
    pointFinish = ownPose.InverseTransformOrientedPoint(
        partPose(levels.back()).TransformOrientedPoint(levels.back()->pointFinish));
    for (Level* part : levels) {
        Append(skinableBoxes, part->skinableBoxes);
        Append(skinableCrates, part->skinableCrates);
        Append(skinableWalls, part->skinableWalls);
        Append(skinableSpikes, part->skinableSpikes);
        Append(skinableSliders, part->skinableSliders);
        Append(skinableHammers, part->skinableHammers);
        Append(skinablePropellers, part->skinablePropellers);
        Append(skinableBarriers, part->skinableBarriers);
    }
}

// Emptying the event afterwards means a listener hears of one load; one added during Invoke is
// dropped too.
void CompositeLevel::RaiseLoaded() {
    OnLoaded.Invoke();
    OnLoaded = engine::Event<>();
}

// With three parts, the third report completes the load. Collectables are merged before the event
// goes out, so listeners find currentCollectables filled.
void CompositeLevel::Level_OnLoaded() {
    ++levelsLoadedCount;
    if (levelsLoadedCount == static_cast<int>(levels.size())) {
        SetupCollectables();
        RaiseLoaded();
    }
}

void CompositeLevel::Level_OnSoundEmitterCreated(SoundEmitter* emitter) {
    OnSoundEmitterCreated.Invoke(emitter);
}

void CompositeLevel::SetTheme(std::shared_ptr<LevelTheme> theme) {
    levelTheme = theme;
    for (Level* part : levels) {
        part->SetTheme(theme);
    }
}

void CompositeLevel::SetEnablePhysics(bool state) {
    for (Level* part : levels) {
        part->SetEnablePhysics(state);
    }
}

void CompositeLevel::StartLevel() {
    for (Level* part : levels) {
        part->StartLevel();
    }
}

void CompositeLevel::Pause(bool state) {
    for (Level* part : levels) {
        part->Pause(state);
    }
}

// Unlike StartLevel or Pause, this also runs Level's own version, after the parts have been reset.
void CompositeLevel::ResetLevel() {
    for (Level* part : levels) {
        part->ResetLevel();
    }
    Level::ResetLevel();
}

// Borrowed gates and portals go back first, then the parts go, and last the object carrying this
// component.
void CompositeLevel::Destroy() {
    CleanUp();
    for (Level* part : levels) {
        part->OnSoundEmitterCreated.Remove(this, &CompositeLevel::Level_OnSoundEmitterCreated);
        part->Destroy();
    }
    levels.clear();
    levelsLoadedCount = 0;
    engine::Object::Destroy(GetGameObject());
}

// Reaches just the parts added so far, so call it after the last AddLevel and before Init, when
// placeholders are filled.
void CompositeLevel::PrepareActiveCollectableGroup(CollectableGroups group, CollectableTypes type) {
    activeCollectableGroups[group] = type;
    for (Level* part : levels) {
        part->PrepareActiveCollectableGroup(group, type);
    }
}

// One map keyed by collider then covers the whole course. The parts' maps must be filled first,
// hence the wait in Level_OnLoaded.
void CompositeLevel::SetupCollectables() {
    for (Level* part : levels) {
        for (const auto& [collider, collectable] : part->currentCollectables) {
            currentCollectables[collider] = collectable;
        }
    }
    Level::SetupCollectables();
}

std::map<CollectableTypes, int> CompositeLevel::GetCollectablesCount() const {
    std::map<CollectableTypes, int> counts;
    for (const Level* part : levels) {
        for (const auto& [type, count] : part->GetCollectablesCount()) {
            counts[type] += count;
        }
    }
    return counts;
}

// World paths are gathered on the first call and kept until the next Init, so place the whole
// course before asking. Other spaces are gathered afresh.
std::vector<std::shared_ptr<PointsPath>> CompositeLevel::GetCameraPaths(Space space) {
    if (space == Space::World) {
        if (!worldPathsMade) {
            worldPaths.clear();
            for (Level* part : levels) {
                for (auto& path : part->GetCameraPaths(space)) {
                    worldPaths.push_back(path);
                }
            }
            worldPathsMade = true;
        }
        return worldPaths;
    }
    std::vector<std::shared_ptr<PointsPath>> result;
    for (Level* part : levels) {
        for (auto& path : part->GetCameraPaths(space)) {
            result.push_back(path);
        }
    }
    return result;
}

// A point 0.5 up and 6 ahead of the last finish, in that finish's directions: finish at z 20, part
// root at z 25, unturned, gives (0, 0.5, 51).
OrientedPoint CompositeLevel::GetFinishPoint() const {
    if (levels.empty()) {
        return OrientedPoint::zero();
    }
    const Level* last = levels.back();
    const OrientedPoint ahead =
        last->pointFinish.TransformOrientedPoint(OrientedPoint(Vector3(0.0f, 0.5f, 6.0f), Quaternion::Identity()));
    return last->RootPose().TransformOrientedPoint(ahead);
}

// The first part's start stands on the composite's origin, so a spawn measured from that start is
// already in composite space: start z 2 and spawn z 5 give z 3.
OrientedPoint CompositeLevel::GetStartSpawnPoint(Space space) const {
    if (levels.empty()) {
        return Level::GetStartSpawnPoint(space);
    }
    const Level* first = levels.front();
    const OrientedPoint local = first->pointStart.InverseTransformOrientedPoint(first->GetStartSpawnPoint(Space::Self));
    return space == Space::World ? RootPose().TransformOrientedPoint(local) : local;
}

// The first spawnpoint with the number wins; callers must expect OrientedPoint::none() when there
// is no match.
OrientedPoint CompositeLevel::GetSpawnpointByNumber(int number, Space space) const {
    for (Spawnpoint* s : spawnpoints) {
        if (s && s->spawnpointNumber == number) {
            return space == Space::World ? RootPose().TransformOrientedPoint(s->spawnPoint) : s->spawnPoint;
        }
    }
    engine::Log::Error("[CompositeLevel] GetSpawnpoint() -> No spawnpoint found for number: ", number, " ",
                       OrientedPoint::none().ToString());
    return OrientedPoint::none();
}

OrientedPoint CompositeLevel::GetBallSpawnPoint(const engine::Collider* collider) const {
    for (const Spawnpoint* s : spawnpoints) {
        if (s != nullptr && s->triggerCollider == collider) {
            return s->UprightBallPose();
        }
    }
    return GetSpawnpoint(collider);
}

// --- Stored fields ---

engine::FieldList<CompositeLevel> CompositeLevel::Fields() {
    // Parts, gates, portals and the loaded count aren't listed; AddLevel and Init fill them at run
    // time.
    return engine::FieldList<CompositeLevel>("CompositeLevel")
        .Base<Level>()
        .Add("initPortals", &CompositeLevel::initPortals)
        .Add("initGates", &CompositeLevel::initGates)
        .Add("initSpawnpoints", &CompositeLevel::initSpawnpoints);
}

} // namespace Vexa
