/*
 * Carries a level from preparation through set-up, play and removal, and answers questions about
 * its parts. The Prepare methods and Init come first; Init places the root and starts a routine
 * that runs over several frames, builds maps keyed by trigger collider and ends by setting
 * initialized. Later calls reach the parts through events such as OnLevelReset, while queries look
 * up a part by its collider or number. Poses of spawnpoints, portals, start and finish are kept
 * relative to the root and turned into world space on request. Progress needs ResetLevel or
 * PrepareTopologyData to have run, and the tutorial queries need SetupTutorials.
 */
#include "level/Level.h"

#include "level/LevelFieldKit.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "level/Collectables.h"
#include "level/Environment.h"
#include "level/FinishGate.h"
#include "level/LevelTheme.h"
#include "level/Portals.h"
#include "level/ResourceHandler.h"
#include "level/Skins.h"
#include "level/SoundEmitter.h"
#include "level/Spawnpoints.h"
#include "level/TutorialTarget.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Space;
using engine::Vector3;

Level::Level() = default;
Level::~Level() = default;

// Passes the class-wide emitter event on to this level's own event. The handler captures this, so
// the token is kept for OnDestroy to remove it; otherwise the event would call into a destroyed
// level.
void Level::Awake() {
    emitterToken =
        SoundEmitter::SoundEmitterCreated.Add([this](SoundEmitter* emitter) { FireSoundEmitterCreated(emitter); });
}

void Level::Start() {
    // InitSequence polls this flag, so set-up cannot begin before Start has run, even when Init is
    // called earlier.
    started = true;
}

void Level::OnDestroy() {
    SoundEmitter::SoundEmitterCreated.Remove(emitterToken);
}

// Empties the part lists and zeroes both spawn poses, so that a new collection of parts does not
// add to an old one. The start and finish poses, topology points and tutorial targets are not
// touched.
void Level::PrepareForGame() {
    spawnPointStart = OrientedPoint::zero();
    spawnPointDebug = OrientedPoint::zero();
    checkpointsV2.clear();
    checkpoints.clear();
    spawnpoints.clear();
    collectableKeys.clear();
    collectableContainers.clear();
    staticColliders.clear();
    cameraPaths.clear();
    skinableBoxes.clear();
    skinableCrates.clear();
    skinableWalls.clear();
    skinableSpikes.clear();
    skinableSliders.clear();
    skinableHammers.clear();
    skinablePropellers.clear();
    skinableBarriers.clear();
    bonusLevelPortalPlatform.clear();
}

// Must be called before InitSequence reaches SetupKeys, which destroys the keys whose difficulty
// has no entry here. A second call for the same difficulty replaces the level ID.
void Level::PrepareActiveCollectableKey(int difficulty, int levelID) {
    activeCollectableKeys[difficulty] = levelID;
}

// The same rule as for keys: SetupCollectables destroys containers whose group has no entry by the
// time it runs.
void Level::PrepareActiveCollectableGroup(CollectableGroups collectableGroup, CollectableTypes collectableType) {
    activeCollectableGroups[collectableGroup] = collectableType;
}

// Places the root and starts the set-up routine. The level is not ready when this returns;
// OnLoaded and initialized mark that.
void Level::Init(Vector3 position, engine::Quaternion rotation, bool pointStartIsPivot) {
    OrientedPoint pose(position, rotation);
    if (pointStartIsPivot) {
        // Composes the wanted pose with the inverse of pointStart, so that the start point and not
        // the root lands on position. With no rotations, position (10, 0, 0) and pointStart at (0,
        // 0, 5), the inverse is (0, 0, -5), the root goes to (10, 0, -5) and the start point ends
        // up at (10, 0, 0).
        pose = pose.TransformOrientedPoint(pointStart.InverseTransformOrientedPoint(OrientedPoint::zero()));
    }
    GetTransform()->SetLocalPositionAndRotation(pose.position, pose.rotation);
    StartRoutine(InitSequence());
}

// Spreads the set-up over frames in a fixed order: wait for Start, build the lookup maps, tell the
// parts to initialize, apply theme and skins, then report loaded. Each co_await hands control back
// until the next frame.
engine::Routine Level::InitSequence() {
    while (!started) {
        co_await engine::NextFrame();
    }
    if (mainLight) {
        mainLight->SetEnabled(false);
    }
    // The maps are filled before OnLevelInit fires, so its handlers can already query keys and
    // collectables.
    SetupKeys();
    SetupCollectables();
    SetupPipes();
    co_await engine::NextFrame();
    OnLevelInit.Invoke(this);
    co_await engine::NextFrame();
    // SetTheme stays silent until initialized is true, so a theme stored before this point reaches
    // the parts through this call.
    OnLevelThemeChanged.Invoke(this);
    if (!skipSkinablesSetupAtInit) {
        SetupSkinables();
    }
    // The platforms start hidden; ShowBonusLevelPortalGate switches them on with the gate.
    for (engine::GameObject* platform : bonusLevelPortalPlatform) {
        if (platform) {
            platform->SetActive(false);
        }
    }
    co_await engine::NextFrame();
    OnLoaded.Invoke();
    // Replacing the event drops its subscribers, so each one hears about loading once. Handlers
    // run while initialized is still false.
    OnLoaded = engine::Event<>();
    initialized = true;
}

// Keeps the keys whose difficulty was prepared, gives them their level ID and files them by
// trigger collider for CollectKey. The rest are destroyed.
void Level::SetupKeys() {
    for (CollectableKey* key : collectableKeys) {
        if (!key) {
            continue;
        }
        auto it = activeCollectableKeys.find(key->difficulty);
        if (it != activeCollectableKeys.end()) {
            key->levelID = it->second;
            currentCollectableKeys[key->triggerCollider] = key;
        } else {
            engine::Object::Destroy(key->GetGameObject());
        }
    }
}

// Fills the containers whose group was prepared and files the loaded collectables by trigger
// collider for CollectCollectable. Containers of other groups are destroyed.
void Level::SetupCollectables() {
    for (CollectableContainer* container : collectableContainers) {
        if (!container) {
            continue;
        }
        auto it = activeCollectableGroups.find(container->collectableGroup);
        if (it != activeCollectableGroups.end()) {
            // The load runs first and the collectable is read after it, so a failed or empty load
            // adds no map entry.
            if (container->LoadCollectable(it->second) && container->collectable) {
                currentCollectables[container->collectable->trigger] = container->collectable;
                container->collectable->SetAppearanceForGroup(container->collectableGroup);
            }
        } else {
            engine::Object::Destroy(container->GetGameObject());
        }
    }
}

// Collects the renderers of children tagged Pipe for SetPipesMaterial. They are added to whatever
// the stored list already holds.
void Level::SetupPipes() {
    for (engine::GameObject* child : GetGameObject()->Children()) {
        if (child->CompareTag("Pipe")) {
            if (auto* renderer = child->GetComponent<engine::Renderer>()) {
                pipeRenderers.push_back(renderer);
            }
        }
    }
}

namespace {
// Works for any prop type that has skinLocked, skin and UpdateSkin, with no common base class
// needed. The level's skin replaces the prop's own, locked or not, and both fields are set before
// UpdateSkin so that it sees the new values.
template <class List, class Skin> void ApplySkins(List& list, Skin skin) {
    for (auto* prop : list) {
        if (prop) {
            prop->skinLocked = false;
            prop->skin = skin;
            prop->UpdateSkin();
        }
    }
}
} // namespace

// InitSequence skips this call when skipSkinablesSetupAtInit is set; the props then keep their own
// skins until it is called from elsewhere.
void Level::SetupSkinables() {
    ApplySkins(skinableBoxes, skinBoxes);
    ApplySkins(skinableCrates, skinCrates);
    ApplySkins(skinableWalls, skinWalls);
    ApplySkins(skinableSpikes, skinSpikes);
    ApplySkins(skinableSliders, skinSliders);
    ApplySkins(skinableHammers, skinHammers);
    ApplySkins(skinablePropellers, skinPropellers);
    ApplySkins(skinableBarriers, skinBarriers);
}

// The root's world position and rotation without its scale, used to move stored poses between
// level space and world space.
OrientedPoint Level::RootPose() const {
    return OrientedPoint(GetTransform()->GetPosition(), GetTransform()->GetRotation());
}

// Works out the two world points that GetStartToFinishProgress measures from, then tells the parts
// to reset. The points follow the root's pose at this moment, so a root moved later needs another
// reset.
void Level::ResetLevel() {
    if (!pointStart.isNone()) {
        // The measuring point lies 8 units behind the start pose along its own z axis. An
        // unrotated start at (0, 0, 20) gives (0, 0, 12) in level space. When the pose is none,
        // the earlier world point stays.
        levelStartWorldPoint = GetTransform()->TransformPoint(pointStart.TransformPoint(Vector3(0.0f, 0.0f, -8.0f)));
    }
    if (!pointFinish.isNone()) {
        levelFinishWorldPoint = GetTransform()->TransformPoint(pointFinish.position);
    }
    OnLevelReset.Invoke(this);
}

void Level::SetEnablePhysics(bool state) {
    // Remembered so that AddSpawnpoint can give a spawnpoint added later the same physics state.
    physicsEnabled = state;
    for (engine::Collider* collider : staticColliders) {
        if (collider) {
            collider->SetEnabled(state);
        }
    }
    OnLevelEnablePhysics.Invoke(this, state);
}

void Level::StartLevel() {
    OnLevelStart.Invoke(this);
}

void Level::Pause(bool state) {
    OnLevelPause.Invoke(this, state);
}

void Level::Destroy() {
    // Fired before the object is destroyed, so that listeners can still use the level.
    OnLevelDestroy.Invoke(this);
    engine::Object::Destroy(GetGameObject());
}

// Before set-up is complete the theme is just stored; afterwards the parts are told at once.
void Level::SetTheme(std::shared_ptr<LevelTheme> theme) {
    levelTheme = std::move(theme);
    if (initialized) {
        OnLevelThemeChanged.Invoke(this);
    }
}

void Level::SetPipesMaterial(const std::shared_ptr<engine::Material>& material) {
    for (engine::Renderer* renderer : pipeRenderers) {
        if (renderer) {
            renderer->SetSharedMaterial(material);
        }
    }
}

void Level::FireSoundEmitterCreated(SoundEmitter* emitter) {
    OnSoundEmitterCreated.Invoke(emitter);
}

// Reaches the collectables that SetupCollectables loaded and filed; before that the map is empty
// and nothing happens.
void Level::SetActiveCollectables(bool state) {
    for (auto& [collider, collectable] : currentCollectables) {
        if (collectable) {
            collectable->GetGameObject()->SetActive(state);
        }
    }
}

// --- Poses -------------------------------------------------------------------------------------------------------

OrientedPoint Level::GetPointStart(Space space) const {
    return space == Space::World ? RootPose().TransformOrientedPoint(pointStart) : pointStart;
}

OrientedPoint Level::GetPointFinish(Space space) const {
    return space == Space::World ? RootPose().TransformOrientedPoint(pointFinish) : pointFinish;
}

// Picks the pose by priority: the debug point, then the level's own start point, then a default
// 0.7 above the root with no rotation. The flags decide, so a pose whose flag is off is ignored.
OrientedPoint Level::GetStartSpawnPoint(Space space) const {
    OrientedPoint pose(Vector3(0.0f, 0.7f, 0.0f), engine::Quaternion::Identity());
    if (hasSpawnPointDebug) {
        pose = spawnPointDebug;
    } else if (hasSpawnPointStart) {
        pose = spawnPointStart;
    }
    return space == Space::World ? RootPose().TransformOrientedPoint(pose) : pose;
}

// The platform computes this pose in world space. Without a platform the result is the zero pose,
// which looks like a real point at the origin.
OrientedPoint Level::GetFinishPoint() const {
    return finishPlatform ? finishPlatform->GetFinishPoint() : OrientedPoint::zero();
}

// For Space::Self the caller gets the level's own shared paths, so changing one changes the level.
// For world space each path is built anew with its points transformed by the root, and the stored
// ones stay as they are.
std::vector<std::shared_ptr<PointsPath>> Level::GetCameraPaths(Space space) {
    if (space == Space::Self) {
        return cameraPaths;
    }
    std::vector<std::shared_ptr<PointsPath>> result;
    const engine::Transform* root = GetTransform();
    for (const auto& stored : cameraPaths) {
        auto path = std::make_shared<PointsPath>();
        path->length = stored->length;
        path->pointsStep = stored->pointsStep;
        path->calculationRadius = stored->calculationRadius;
        path->isOnGround = stored->isOnGround;
        path->points.reserve(stored->points.size());
        for (const Vector3& p : stored->points) {
            path->points.push_back(root->TransformPoint(p));
        }
        result.push_back(std::move(path));
    }
    return result;
}

// --- Run-time spawnpoints and bonus portals ----------------------------------------------------------------------

Spawnpoint* Level::AddSpawnpoint(Vector3 position, engine::Quaternion rotation) {
    // Adds a spawnpoint at a world pose during play and returns it, or null when none could be
    // loaded. The new one is a full list member, so lookups by collider and by number find it.
    Spawnpoint* spawnpoint = ResourceHandler::LoadSpawnpoint();
    if (!spawnpoint) {
        return nullptr;
    }
    // Taken before the push, so numbers start at 1: with two spawnpoints present the new one gets
    // 3.
    spawnpoint->spawnpointNumber = static_cast<int>(spawnpoints.size()) + 1;
    spawnpoints.push_back(spawnpoint);
    engine::Transform* t = spawnpoint->GetTransform();
    // The parent is set before the world pose, so that the pose is reached whatever the parent's
    // own transform is.
    t->SetParent(GetTransform());
    t->SetPositionAndRotation(position, rotation);
    t->SetLocalScale(Vector3::One());
    spawnpoint->GetGameObject()->SetName("Spawnpoint " + std::to_string(spawnpoint->spawnpointNumber) + " (added)");
    spawnpoint->SetLevel(this);
    spawnpoint->SetActivated(false);
    spawnpoint->Init();
    // The level-wide switch may already have been thrown, and OnLevelEnablePhysics will not fire
    // again just for this one.
    spawnpoint->EnablePhysics(physicsEnabled);
    // The Arrow child marks where the ball reappears. Its world pose is stored relative to the
    // root, the form the other spawn poses use and that GetSpawnpointByNumber turns back into
    // world space; after that the child has served its purpose.
    if (engine::Transform* arrow = t->Find("Arrow")) {
        spawnpoint->spawnPoint =
            RootPose().InverseTransformOrientedPoint(OrientedPoint(arrow->GetPosition(), arrow->GetRotation()));
        engine::Object::Destroy(arrow->GetGameObject());
    }
    return spawnpoint;
}

bool Level::HasBonusLevelPortal() const {
    return bonusLevelPortal || bonusLevelPortalGate || bonusLevelHardcorePortal;
}

bool Level::IsRVBonusLevelPortal() const {
    // False when there is no gate, so callers need no check of their own.
    return bonusLevelPortalGate && bonusLevelPortalGate->isRVPortal;
}

// Shared by the portal methods below; slot is a reference to the member to fill or clear. With
// state true and a location, a portal is loaded, placed and stored. With state false, the portal
// is destroyed and the slot becomes null. With state true but no location, nothing is loaded and a
// portal already in the slot is merely switched on.
void Level::ShowPortal(BonusLevelPortal*& slot, bool state, bool hasLocation, const OrientedPoint& location,
                       const char* templatePath, const std::shared_ptr<engine::Texture>& background,
                       const Environment* environment, bool isGate, bool isRVPortal) {
    if (state && hasLocation) {
        BonusLevelPortal* portal = nullptr;
        // Held as a std::string so that == compares the text; on two plain char pointers it would
        // compare addresses. A path that matches neither name falls through to the ordinary
        // portal.
        const std::string path = templatePath;
        if (path == "Prefabs/_Level/BonusLevelPortalGate") {
            portal = ResourceHandler::LoadBonusLevelPortalGate();
        } else if (path == "Prefabs/_Level/BonusLevelParticlesPortal") {
            portal = ResourceHandler::LoadBonusLevelParticlesPortal();
        } else {
            portal = ResourceHandler::LoadBonusLevelPortal();
        }
        // Skips the destroy when the loader hands back the very portal already in the slot.
        if (slot && slot != portal) {
            engine::Object::Destroy(slot->GetGameObject());
        }
        slot = portal;
        if (portal) {
            // The stored location is relative to the root, so it is turned into a world pose
            // before it is applied.
            const OrientedPoint target = RootPose().TransformOrientedPoint(location);
            engine::Transform* t = portal->GetTransform();
            t->SetParent(GetTransform());
            t->SetPositionAndRotation(target.position, target.rotation);
            t->SetLocalScale(Vector3::One());
            portal->SetLevel(this);
            if (background) {
                portal->image = background;
            }
            // The sky comes from the main texture of the environment's skybox. If any link in that
            // chain is null, the portal keeps the texture it has.
            if (environment && environment->skybox) {
                if (auto texture = environment->skybox->GetMainTexture()) {
                    portal->portalControllerTexture = texture;
                    if (portal->portalController) {
                        // The texture field is set even without a controller, which is switched on
                        // here if there is one.
                        portal->portalController->SetActive(true, texture);
                    }
                }
            }
            if (isGate) {
                portal->DeactivateCameraSky();
                portal->isRVPortal = isRVPortal;
            }
        }
    } else if (!state) {
        if (slot) {
            engine::Object::Destroy(slot->GetGameObject());
        }
        slot = nullptr;
    }
    // With state false the slot is already null here, so this line only switches portals on.
    if (slot) {
        slot->GetGameObject()->SetActive(state);
    }
}

// Uses the same slot and location as the particles variant below, so showing one replaces the
// other.
void Level::ShowBonusLevelPortal(bool state, std::shared_ptr<engine::Texture> background) {
    ShowPortal(bonusLevelPortal, state, hasBonusLevelPortalLocation, bonusLevelPortalLocation,
               "Prefabs/_Level/BonusLevelPortal", background, nullptr, false, false);
}

void Level::ShowBonusLevelPortal_Particles(bool state, const Environment* environment) {
    ShowPortal(bonusLevelPortal, state, hasBonusLevelPortalLocation, bonusLevelPortalLocation,
               "Prefabs/_Level/BonusLevelParticlesPortal", nullptr, environment, false, false);
}

// The hardcore portal has a slot and location of its own, so it can stand beside the ordinary
// bonus portal.
void Level::ShowBonusLevelHardcorePortal(bool state, std::shared_ptr<engine::Texture> background) {
    ShowPortal(bonusLevelHardcorePortal, state, hasBonusLevelHardcorePortalLocation, bonusLevelHardcorePortalLocation,
               "Prefabs/_Level/BonusLevelPortal", background, nullptr, false, false);
}

void Level::ShowBonusLevelHardcorePortal_Particles(bool state, const Environment* environment) {
    ShowPortal(bonusLevelHardcorePortal, state, hasBonusLevelHardcorePortalLocation, bonusLevelHardcorePortalLocation,
               "Prefabs/_Level/BonusLevelParticlesPortal", nullptr, environment, false, false);
}

void Level::ShowBonusLevelPortalGate(bool state, const Environment* environment, bool isRVPortal) {
    ShowPortal(bonusLevelPortalGate, state, hasBonusLevelPortalGateLocation, bonusLevelPortalGateLocation,
               "Prefabs/_Level/BonusLevelPortalGate", nullptr, environment, true, isRVPortal);
    // The platforms follow state directly. InitSequence hides them during set-up, so a call meant
    // to show them has to come after that.
    for (engine::GameObject* platform : bonusLevelPortalPlatform) {
        if (platform) {
            platform->SetActive(state);
        }
    }
}

// --- Queries: spawnpoints ----------------------------------------------------------------------------------------

namespace {
// Linear search for the first non-null item with this trigger collider; null when there is none.
// Serves spawnpoints and both kinds of checkpoint.
template <class T> T* FindByCollider(const std::vector<T*>& list, const engine::Collider* collider) {
    for (T* item : list) {
        if (item && item->triggerCollider == collider) {
            return item;
        }
    }
    return nullptr;
}

// Lets the error messages below name the collider even when it is null.
std::string ColliderName(const engine::Collider* collider) {
    return collider ? collider->GetGameObject()->GetName() : std::string("null");
}
} // namespace

bool Level::HaveSpawnpoint(const engine::Collider* collider) const {
    return FindByCollider(spawnpoints, collider) != nullptr;
}

// The pose is relative to the root, not in world space. A miss is logged and gives the zero pose,
// so callers who must tell the difference ask HaveSpawnpoint first.
OrientedPoint Level::GetSpawnpoint(const engine::Collider* collider) const {
    if (Spawnpoint* s = FindByCollider(spawnpoints, collider)) {
        return s->spawnPoint;
    }
    engine::Log::Error("[Level] GetSpawnpoint() -> No spawnpoint found for collider: ", ColliderName(collider));
    return OrientedPoint::zero();
}

int Level::GetSpawnpointNumber(const engine::Collider* collider) const {
    Spawnpoint* s = FindByCollider(spawnpoints, collider);
    // A miss gives -1 without logging, unlike GetSpawnpoint.
    return s ? s->spawnpointNumber : -1;
}

void Level::SetSpawnpointActivated(const engine::Collider* collider, bool state) {
    for (Spawnpoint* s : spawnpoints) {
        if (s && s->triggerCollider == collider) {
            s->SetActivated(state);
        }
    }
}

int Level::GetLastSpawnPointNumber() const {
    // Requires a non-empty list whose last entry is set. The number is returned whether or not
    // that spawnpoint is active; the next method skips inactive ones.
    return spawnpoints.back()->spawnpointNumber;
}

// Searches from the end for a spawnpoint whose object is active, since SetDifficulty may have
// hidden the last ones. Returns -1 when none is left.
int Level::GetLastAvailableSpawnPointNumber() const {
    for (auto it = spawnpoints.rbegin(); it != spawnpoints.rend(); ++it) {
        if (*it && (*it)->GetGameObject()->ActiveSelf()) {
            return (*it)->spawnpointNumber;
        }
    }
    return -1;
}

// Available means that the number exists and that its object is active, which SetDifficulty
// controls.
bool Level::IsSpawnpointAvailable(int number) const {
    for (Spawnpoint* s : spawnpoints) {
        if (s && s->spawnpointNumber == number && s->GetGameObject()->ActiveSelf()) {
            return true;
        }
    }
    return false;
}

OrientedPoint Level::GetSpawnpointByNumber(int number, Space space) const {
    for (Spawnpoint* s : spawnpoints) {
        if (s && s->spawnpointNumber == number) {
            if (space == Space::World) {
                const engine::Transform* t = GetTransform();
                return OrientedPoint(t->GetLocalPosition(), t->GetLocalRotation())
                    .TransformOrientedPoint(s->spawnPoint);
            }
            return s->spawnPoint;
        }
    }
    engine::Log::Error("[Level] GetSpawnpoint() -> No spawnpoint found for number: ", number);
    // A miss returns the none pose, which isNone can detect, where the lookup by collider returns
    // zero.
    return OrientedPoint::none();
}

OrientedPoint Level::GetSpawnpointByIndex_Debug(int index) const {
    // at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and
    // throws as well.
    return spawnpoints.at(static_cast<size_t>(index))->spawnPoint;
}

// Thins out the spawnpoints as difficulty rises. With five, all active at first, difficulty 0
// leaves all, 1 hides the first, 2 hides the first and last, and 3 or more leaves just the third.
// Below 3 the ones between the ends are not touched and keep their state.
void Level::SetDifficulty(int difficulty) {
    const int n = static_cast<int>(spawnpoints.size());
    if (n == 0) {
        return;
    }
    const auto show = [&](int i, bool state) {
        if (spawnpoints[i]) {
            spawnpoints[i]->GetGameObject()->SetActive(state);
        }
    };
    if (difficulty < 3) {
        show(0, difficulty == 0);
        // With fewer than three spawnpoints the last one is left alone, so only the first is
        // switched.
        if (n >= 3) {
            show(n - 1, difficulty < 2);
        }
        return;
    }
    // Index of the middle spawnpoint, or the lower of the two middle ones for an even count: 5
    // gives 2 and 6 also gives 2. With fewer than three spawnpoints the loop hides them all.
    const int middle = n % 2 == 1 ? n / 2 : n / 2 - 1;
    for (int i = 0; i < n; ++i) {
        show(i, n >= 3 && i == middle);
    }
}

// --- Queries: checkpoints ----------------------------------------------------------------------------------------

void Level::SetCheckpointActivated(const engine::Collider* collider, bool state) {
    for (Checkpoint* c : checkpoints) {
        if (c && c->triggerCollider == collider) {
            c->SetActivated(state);
        }
    }
}

int Level::GetCheckpointNumber(const engine::Collider* collider) const {
    if (Checkpoint* c = FindByCollider(checkpoints, collider)) {
        return c->checkpointNumber;
    }
    engine::Log::Error("[Level] GetCheckpointNumber() -> No checkpoint found for collider: ", ColliderName(collider));
    return -1;
}

// One entry for each list position, so indexes match checkpoints; a null checkpoint counts as not
// activated.
std::vector<bool> Level::GetCheckpointsState() const {
    std::vector<bool> state;
    for (Checkpoint* c : checkpoints) {
        state.push_back(c && c->isActivated);
    }
    return state;
}

void Level::SetCheckpointV2Activated(const engine::Collider* collider, bool state) {
    for (CheckpointV2* c : checkpointsV2) {
        if (c && c->triggerCollider == collider) {
            c->SetActivated(state);
        }
    }
}

// False both for a checkpoint that is no spawnpoint and for a collider that belongs to none.
bool Level::IsCheckpointV2Spawnpoint(const engine::Collider* collider) const {
    CheckpointV2* c = FindByCollider(checkpointsV2, collider);
    return c && c->isSpawnpoint;
}

OrientedPoint Level::GetCheckpointV2Spawnpoint(const engine::Collider* collider) const {
    if (CheckpointV2* c = FindByCollider(checkpointsV2, collider)) {
        return c->spawnpoint;
    }
    engine::Log::Error("[Level] GetCheckpointV2Spawnpoint() -> No checkpoint found for collider: ",
                       ColliderName(collider));
    return OrientedPoint::zero();
}

int Level::GetCheckpointV2Number(const engine::Collider* collider) const {
    if (CheckpointV2* c = FindByCollider(checkpointsV2, collider)) {
        return c->checkpointNumber;
    }
    engine::Log::Error("[Level] GetCheckpointV2Number() -> No checkpoint found for collider: ", ColliderName(collider));
    return -1;
}

// Marks every checkpoint as reached without the ball touching it. The first kind gets its flag set
// directly, while the V2 kind goes through SetActivated.
void Level::SetAllCheckpointsActivated() {
    for (Checkpoint* c : checkpoints) {
        if (c) {
            // Init runs before the flag is set, so nothing it does can overwrite the flag.
            if (!c->initilized) {
                c->Init();
            }
            c->isActivated = true;
        }
    }
    for (CheckpointV2* c : checkpointsV2) {
        if (c) {
            c->SetActivated(true);
        }
    }
}

// --- Queries: collectables and keys ------------------------------------------------------------------------------

CollectableTypes Level::CollectCollectable(engine::Collider* collider, engine::Camera* camera,
                                           engine::Transform* vexaTarget) {
    // A collider that belongs to no collectable gives unknown, so callers may pass any collider
    // they hit.
    auto it = currentCollectables.find(collider);
    if (it == currentCollectables.end() || !it->second) {
        return CollectableTypes::unknown;
    }
    Collectable* collectable = it->second;
    // Camera and target are set before Collect so that it can use them.
    collectable->cam = camera;
    collectable->vexaTarget = vexaTarget;
    collectable->Collect(false);
    return collectable->type;
}

int Level::CollectKey(engine::Collider* keyCollider) {
    auto it = currentCollectableKeys.find(keyCollider);
    if (it == currentCollectableKeys.end() || !it->second) {
        return -1;
    }
    // Returns the level ID that SetupKeys gave the key, or -1 above when the collider is not a
    // key's. The map entry stays in place.
    it->second->Collect(false);
    return it->second->levelID;
}

// Counts the filed collectables by type; types without any have no entry in the result.
std::map<CollectableTypes, int> Level::GetCollectablesCount() const {
    std::map<CollectableTypes, int> counts;
    for (const auto& [collider, collectable] : currentCollectables) {
        if (collectable) {
            ++counts[collectable->type];
        }
    }
    return counts;
}

void Level::SetActiveCollectableKeys(bool state) {
    for (auto& [collider, key] : currentCollectableKeys) {
        if (key) {
            key->GetGameObject()->SetActive(state);
        }
    }
}

// Expects k keys to carry the difficulties 0 to k - 1 once each and describes what differs; an
// empty result means that they do. Keys with 0, 0 and 2 give k = 3 and the text " Missing keys: 1
// Duplicate keys: 0". A difficulty outside the range shows up through the gap it leaves: 0, 1 and
// 5 report 2 as missing.
std::string Level::VerifyKeys() const {
    const int k = static_cast<int>(collectableKeys.size());
    std::string missing;
    std::string duplicate;
    for (int d = 0; d < k; ++d) {
        const auto count = std::count_if(collectableKeys.begin(), collectableKeys.end(),
                                         [d](const CollectableKey* key) { return key && key->difficulty == d; });
        if (count == 0) {
            missing += std::to_string(d) + ", ";
        } else if (count > 1) {
            duplicate += std::to_string(d) + ", ";
        }
    }
    std::string result;
    if (!missing.empty()) {
        // Drops the ", " after the last number.
        result += " Missing keys: " + missing.substr(0, missing.size() - 2);
    }
    if (!duplicate.empty()) {
        result += " Duplicate keys: " + duplicate.substr(0, duplicate.size() - 2);
    }
    return result;
}

// --- Queries: progress -------------------------------------------------------------------------------------------

float Level::GetStartToFinishProgress(Vector3 worldPosition) const {
    // Share of the straight-line distances to start and finish: 30 from the start and 90 from the
    // finish give 30 / 120 = 0.25. Uses the points from ResetLevel. The lower clamp of 1 keeps the
    // divisor from being zero when both points coincide with the position.
    const float dS = Vector3::Distance(worldPosition, levelStartWorldPoint);
    const float dF = Vector3::Distance(worldPosition, levelFinishWorldPoint);
    return dS / std::clamp(dS + dF, 1.0f, 2147483648.0f);
}

// Turns the topology points into world space and measures the segments between them, n points
// giving n - 1 distances. The root must already be in its final place, as the results do not
// follow it.
void Level::PrepareTopologyData() {
    topologyPointsWorld.clear();
    topologyPointsDistances.clear();
    for (const Vector3& p : topologyPoints) {
        topologyPointsWorld.push_back(GetTransform()->TransformPoint(p));
    }
    for (size_t i = 1; i < topologyPointsWorld.size(); ++i) {
        topologyPointsDistances.push_back(Vector3::Distance(topologyPointsWorld[i - 1], topologyPointsWorld[i]));
    }
}

// Progress from 0 to 1 along the line of topology points. Finds the nearest point i and the
// neighbour j on the ball's side, estimates how far along that segment the ball is, and divides
// the length covered by the total. With points at z = 0, 10 and 30 and the ball at 12: i = 1, j =
// 2, t = 2 / 20 = 0.1, covered = 10 + 0.1 * 20 = 12, result 12 / 30 = 0.4.
float Level::GetStartToFinishProgress_usingTopologyPoints(Vector3 p) const {
    const std::vector<Vector3>& w = topologyPointsWorld;
    const std::vector<float>& d = topologyPointsDistances;
    const int c = static_cast<int>(w.size());
    // Also gives 0 when PrepareTopologyData has not run, since both lists are then empty.
    if (c < 2 || d.size() + 1 != w.size()) {
        return 0.0f;
    }
    int i = 0;
    float di = 999999.0f;
    for (int k = 0; k < c; ++k) {
        const float dk = Vector3::Distance(w[k], p);
        if (dk < di) {
            di = dk;
            i = k;
        }
    }
    int j = 0;
    // The end points have a single neighbour, so there is nothing to choose.
    if (i == 0) {
        j = 1;
    } else if (i == c - 1) {
        j = c - 2;
    } else {
        // A dot product is positive when p lies towards that neighbour, and the larger one wins.
        // In the example above a = 10 * -2 = -20 and b = -20 * -2 = 40, so the next point is
        // chosen.
        const float a = Vector3::Dot(w[i] - w[i - 1], w[i] - p);
        const float b = Vector3::Dot(w[i] - w[i + 1], w[i] - p);
        j = a > b ? i - 1 : i + 1;
    }
    const float dj = Vector3::Distance(w[j], p);
    const float sum = di + dj;
    // t runs from the lower-numbered point to the higher one, so the distance used is the one to
    // the lower point: dj when j comes before i, otherwise di. For the ball at z = 8 that is 8 /
    // 10 = 0.8 of the first segment. Being a ratio of distances, it stays within 0 to 1 even off
    // the line.
    const float t = sum > 0.0f ? (j < i ? dj / sum : di / sum) : 0.0f;
    // Segment s joins points s and s + 1, so the lower of the two indexes is also the segment's
    // index, and d[k] below is in range.
    const int k = std::min(i, j);
    float covered = 0.0f;
    float total = 0.0f;
    for (int s = 0; s < c - 1; ++s) {
        total += d[s];
        if (s < k) {
            covered += d[s];
        }
    }
    covered += t * d[k];
    return total > 0.0f ? covered / total : 0.0f;
}

// --- Queries: tutorials ------------------------------------------------------------------------------------------

void Level::SetupTutorials() {
    // Files the targets by group and by trigger collider; the tutorial queries below depend on
    // both maps.
    for (TutorialTarget* target : tutorialTargets) {
        if (!target) {
            continue;
        }
        tutorials[target->group].push_back(target);
        currentTutorialTargets[target->triggerCollider] = target;
    }
    for (auto& [group, list] : tutorials) {
        // Stable, so targets that compare equal keep their stored order.
        std::stable_sort(list.begin(), list.end(),
                         [](const TutorialTarget* a, const TutorialTarget* b) { return a->CompareTo(b) < 0; });
        for (TutorialTarget* target : list) {
            // Moving each target to the end in sorted order leaves the group's siblings in that
            // same order in the hierarchy.
            target->GetTransform()->SetAsLastSibling();
        }
    }
}

TutorialTarget* Level::GetTutorialTarget(const engine::Collider* collider) const {
    // The map's key is a non-const pointer; the cast is for the lookup alone and the collider is
    // not changed.
    auto it = currentTutorialTargets.find(const_cast<engine::Collider*>(collider));
    return it == currentTutorialTargets.end() ? nullptr : it->second;
}

// Marks the target and those before it in its group as done and returns the next one, or null at
// the end of the group. With indexes 1, 2 and 3, activating 2 sets 1 and 2 and returns 3. Relies
// on the order that SetupTutorials made, because the loop stops at the first equal index.
TutorialTarget* Level::ActivateTutorialTarget(TutorialTarget* target) {
    if (!target) {
        return nullptr;
    }
    auto it = tutorials.find(target->group);
    if (it == tutorials.end()) {
        return nullptr;
    }
    std::vector<TutorialTarget*>& list = it->second;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->index < target->index) {
            // Earlier targets are set too, so one that the ball passed by does not stay open.
            list[i]->SetActivated(true);
        } else if (list[i]->index == target->index) {
            list[i]->SetActivated(true);
            return i + 1 < list.size() ? list[i + 1] : nullptr;
        }
    }
    return nullptr;
}

void Level::ResetAlltutorialTargets() {
    for (auto& [group, list] : tutorials) {
        for (TutorialTarget* target : list) {
            target->SetActivated(false);
        }
    }
}

// --- Stored fields ---

engine::FieldList<Level> Level::Fields() {
    // Lists what is stored with a level. Run-time state such as the collider maps, the prepared
    // keys and groups, the world points and the started and initialized flags is not listed; the
    // methods above build it anew.
    return engine::FieldList<Level>("Level")
        .Add("id", &Level::id)
        .Add("version", &Level::version)
        .Add("prefix", &Level::prefix)
        .Add("levelTheme", &Level::levelTheme)
        .Add("environmentID", &Level::environmentID)
        .Add("skinBoxes", &Level::skinBoxes)
        .Add("skinCrates", &Level::skinCrates)
        .Add("skinWalls", &Level::skinWalls)
        .Add("skinSpikes", &Level::skinSpikes)
        .Add("skinSliders", &Level::skinSliders)
        .Add("skinHammers", &Level::skinHammers)
        .Add("skinPropellers", &Level::skinPropellers)
        .Add("skinBarriers", &Level::skinBarriers)
        .Add("mainLight", &Level::mainLight)
        .Add("hasSpawnPointStart", &Level::hasSpawnPointStart)
        .Add("spawnPointStart", &Level::spawnPointStart)
        .Add("hasSpawnPointDebug", &Level::hasSpawnPointDebug)
        .Add("spawnPointDebug", &Level::spawnPointDebug)
        .Add("finishPlatform", &Level::finishPlatform)
        .Add("pointStart", &Level::pointStart)
        .Add("pointFinish", &Level::pointFinish)
        .Add("platformStart", &Level::platformStart)
        .Add("platformFinish", &Level::platformFinish)
        .Add("hasPortalLocation", &Level::hasPortalLocation)
        .Add("portalLocation", &Level::portalLocation)
        .Add("hasBonusLevelPortalLocation", &Level::hasBonusLevelPortalLocation)
        .Add("bonusLevelPortalLocation", &Level::bonusLevelPortalLocation)
        .Add("hasBonusLevelHardcorePortalLocation", &Level::hasBonusLevelHardcorePortalLocation)
        .Add("bonusLevelHardcorePortalLocation", &Level::bonusLevelHardcorePortalLocation)
        .Add("hasBonusLevelPortalGateLocation", &Level::hasBonusLevelPortalGateLocation)
        .Add("bonusLevelPortalGateLocation", &Level::bonusLevelPortalGateLocation)
        .Add("bonusLevelPortalPlatform", &Level::bonusLevelPortalPlatform)
        .Add("checkpoints", &Level::checkpoints)
        .Add("checkpointsV2", &Level::checkpointsV2)
        .Add("spawnpoints", &Level::spawnpoints)
        .Add("tutorialTargets", &Level::tutorialTargets)
        .Add("skipSkinablesSetupAtInit", &Level::skipSkinablesSetupAtInit)
        .Add("skinableBoxes", &Level::skinableBoxes)
        .Add("skinableCrates", &Level::skinableCrates)
        .Add("skinableWalls", &Level::skinableWalls)
        .Add("skinableSpikes", &Level::skinableSpikes)
        .Add("skinableSliders", &Level::skinableSliders)
        .Add("skinableHammers", &Level::skinableHammers)
        .Add("skinablePropellers", &Level::skinablePropellers)
        .Add("skinableBarriers", &Level::skinableBarriers)
        .Add("staticColliders", &Level::staticColliders)
        .Add("collectableKeys", &Level::collectableKeys)
        .Add("collectableContainers", &Level::collectableContainers)
        .Add("pipeRenderers", &Level::pipeRenderers)
        .Add("cameraPaths", &Level::cameraPaths)
        .Add("topologyPoints", &Level::topologyPoints);
}

} // namespace Vexa
