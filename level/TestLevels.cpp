/*
 * Builds four small courses in code and hands them to PrefabLibrary as builder functions keyed by
 * level template path. A build function gets an empty root, calls StartLevel to put the Level on
 * it, then places parts through a Builder that shares that root and Level. Parts point back to the
 * Level, and track colliders, spawnpoints, coin containers and keys are also added to its lists.
 * The courses run along +z with the track top at y = 0. The registration functions at the end
 * differ in the paths they serve: test names, one given name, or career and bonus names.
 */
#include "level/TestLevels.h"

#include "core/GameConfig.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "level/Collectables.h"
#include "level/Level.h"
#include "level/LevelPrefabs.h"
#include "level/LevelTheme.h"
#include "level/Movers.h"
#include "level/PrefabLibrary.h"
#include "level/PushObjects.h"
#include "level/ResourceHandler.h"
#include "level/SoundEmitter.h"
#include "level/Spawners.h"
#include "level/Spawnpoints.h"
#include "level/TerrainPieces.h"
#include "level/TriggerRelay.h"

#include <cstdio>
#include <stdexcept>

namespace Vexa {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

const Color TRACK{0.92f, 0.92f, 0.95f, 1.0f};
const Color TRACK_SIDE{0.55f, 0.6f, 0.75f, 1.0f};

// Helper for one build. It owns neither member, and StartLevel must have run first, because the
// methods write into the level's lists without a null check.
struct Builder {
    GameObject& root;
    Level* level;

    /// A static track block whose top is at y = top, from z0 to z1, width metres wide.
    GameObject* Track(const std::string& name, float z0, float z1, float width = 6.0f, float top = 0.0f,
                      float x = 0.0f) {
        // The block is 1 thick, so its centre lies 0.5 below top. For z from -9 to 60 the centre
        // is at z = 25.5 and the length is 69.
        GameObject* block = AddBox(root, name, {x, top - 0.5f, (z0 + z1) * 0.5f}, {width, 1.0f, z1 - z0}, TRACK);
        // A negative layer number is raised to 0, so SetLayer is not handed a negative one; the
        // moving parts below do the same.
        block->SetLayer(std::max(0, Layers::TerrainStatic()));
        auto* collider = block->AddComponent<engine::BoxCollider>();
        collider->SetSharedMaterial(engine::PhysicsMaterial::Find("PhysicsMaterials/Terrain"));
        // The level keeps its own list of static colliders, so a block built without this push
        // would be missing from it.
        level->staticColliders.push_back(collider);
        auto* terrain = block->AddComponent<Terrain>();
        terrain->level = level;
        terrain->theRenderer = block->GetComponent<engine::Renderer>();
        return block;
    }

    // Callers pass rising numbers starting at 1, in the order the ball meets them.
    Spawnpoint* SpawnpointAt(int number, float z) {
        GameObject* object = PrefabLibrary::Instantiate("Prefabs/_Level/Spawnpoint", root.GetTransform());
        object->SetName("Spawnpoint " + std::to_string(number));
        object->GetTransform()->SetLocalPosition({0.0f, 0.0f, z});
        auto* spawnpoint = object->GetComponent<Spawnpoint>();
        spawnpoint->level = level;
        spawnpoint->spawnpointNumber = number;
        // Same x and z as the object, but 0.7 above the track top, so the ball does not start
        // inside the ground.
        spawnpoint->spawnPoint = OrientedPoint({0.0f, 0.7f, z}, Quaternion::Identity());
        // The arrow child is optional. DestroyImmediate removes it at once, so it is already gone
        // when the builder returns.
        if (engine::Transform* arrow = object->GetTransform()->Find("Arrow")) {
            engine::Object::DestroyImmediate(arrow->GetGameObject());
        }
        level->spawnpoints.push_back(spawnpoint);
        return spawnpoint;
    }

    // Spreads count containers evenly with both ends included: 5 to 25 with 6 gives z = 5, 9, 13,
    // 17, 21 and 25. A count of 1 uses z0, which avoids dividing by zero, and 0 creates nothing.
    void Coins(float z0, float z1, int count, CollectableGroups group = CollectableGroups::Group0, float x = 0.0f) {
        for (int i = 0; i < count; ++i) {
            const float z = count > 1 ? z0 + (z1 - z0) * static_cast<float>(i) / static_cast<float>(count - 1) : z0;
            GameObject* holder = GameObject::Create("Collectable Container", root.GetTransform());
            holder->GetTransform()->SetLocalPosition({x, 0.0f, z});
            auto* container = holder->AddComponent<CollectableContainer>();
            container->level = level;
            container->collectableGroup = group;
            level->collectableContainers.push_back(container);
        }
    }

    // The component, tag and trigger sit on the outer object at track height, while the visible
    // box is a child that the key component reaches through its key field.
    CollectableKey* Key(int difficulty, float z) {
        GameObject* object = GameObject::Create("Key " + std::to_string(difficulty), root.GetTransform());
        object->GetTransform()->SetLocalPosition({0.0f, 0.0f, z});
        auto* key = object->AddComponent<CollectableKey>();
        key->level = level;
        key->difficulty = difficulty;
        GameObject* visual = AddBox(*object, "Key", {0.0f, 0.8f, 0.0f}, {0.25f, 0.6f, 0.1f}, {1.0f, 0.85f, 0.2f, 1.0f});
        key->key = visual;
        auto* trigger = object->AddComponent<engine::BoxCollider>();
        trigger->SetTrigger(true);
        // Much larger than the visible key, so a near pass counts. With the centre at y = 0.8 and
        // a height of 1.6 it reaches from the track top up to 1.6.
        trigger->SetSize({1.0f, 1.6f, 1.0f});
        trigger->SetCenter({0.0f, 0.8f, 0.0f});
        object->SetTag("LevelKey");
        key->triggerCollider = trigger;
        level->collectableKeys.push_back(key);
        return key;
    }

    // For component types that have a level member. The pointer is assigned after AddComponent
    // returns, so code run inside that call cannot rely on it.
    template <class T> T* Part(GameObject* object) {
        T* part = object->AddComponent<T>();
        part->level = level;
        return part;
    }
};

// Sets up what the courses have in common. The finish lies at z = length, so a builder's last
// track should end there, as all four do. The id is the builder's own number and does not depend
// on the path the builder is registered under.
Level* StartLevel(GameObject& root, float length, int id) {
    auto* level = root.AddComponent<Level>();
    level->id = id;
    level->version = 1;
    level->prefix = "test";
    level->pointStart = OrientedPoint::zero();
    level->pointFinish = OrientedPoint({0.0f, 0.0f, length}, Quaternion::Identity());
    level->hasSpawnPointStart = true;
    level->spawnPointStart = OrientedPoint({0.0f, 0.7f, 1.5f}, Quaternion::Identity());
    // Wraps ids onto themes 1 to 4: id 4 gives theme 4 and id 5 would give theme 1 again.
    level->levelTheme = ResourceHandler::LoadLevelTheme(1 + (id - 1) % 4);
    level->topologyPoints = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, length}};
    return level;
}

void BuildTest1(GameObject& root) {
    Level* level = StartLevel(root, 60.0f, 1);
    Builder b{root, level};
    // The track starts at -9, behind the start point at z = 0, so there is ground under a ball
    // that rolls back.
    b.Track("Terrain Start", -9.0f, 60.0f);
    b.SpawnpointAt(1, 15.0f);
    b.SpawnpointAt(2, 30.0f);
    b.SpawnpointAt(3, 45.0f);
    b.Coins(5.0f, 25.0f, 6);
    // A second group, set 1.5 to the side, with coins at z = 33, 36, 39 and 42.
    b.Coins(33.0f, 42.0f, 4, CollectableGroups::Group1, 1.5f);
    b.Key(0, 52.0f);
}

void BuildTest2(GameObject& root) {
    Level* level = StartLevel(root, 70.0f, 2);
    Builder b{root, level};
    b.Track("Terrain Start", -9.0f, 20.0f);
    // A gap from 20 to 32 crossed on a moving platform.
    GameObject* holder = GameObject::Create("Moving Platform", root.GetTransform());
    // The deck is 4 long and centred at 22, so it covers z 20 to 24 and touches the end of the
    // first track. Half its height of 0.5 cancels the -0.25, which puts its top level with the
    // track.
    GameObject* deck = AddBox(*holder, "Deck", {0.0f, -0.25f, 22.0f}, {4.0f, 0.5f, 4.0f}, {0.3f, 0.75f, 0.95f, 1.0f});
    deck->SetLayer(std::max(0, Layers::TerrainDynamic()));
    deck->AddComponent<engine::BoxCollider>();
    auto* body = deck->AddComponent<engine::Rigidbody>();
    // Kinematic, so gravity and the ball's weight do not move the deck; its motion has to come
    // from the platform component.
    body->SetKinematic(true);
    auto* platform = b.Part<MovingPlatform>(deck);
    platform->rigidbody = body;
    platform->theRenderer = deck->GetComponent<engine::Renderer>();
    // The path holds deck centres, not edges. At the far centre of 30 the deck covers z 28 to 32
    // and meets the middle track. The holder stays at the origin, so these numbers match the
    // deck's local position.
    platform->path = {OrientedPoint({0.0f, -0.25f, 22.0f}, Quaternion::Identity()),
                      OrientedPoint({0.0f, -0.25f, 30.0f}, Quaternion::Identity())};
    platform->forwardDuration = platform->backwardsDuration = 3.0f;
    platform->forwardPause = platform->backwardsPause = 1.0f;
    auto* hover = b.Part<SoundEmitter>(deck);
    hover->type = SoundEmitterType::MovingPlatform;
    b.Track("Terrain Middle", 32.0f, 70.0f);
    b.SpawnpointAt(1, 35.0f);
    // A hammer swinging across the track.
    GameObject* hammer = GameObject::Create("Hammer", root.GetTransform());
    hammer->GetTransform()->SetLocalPosition({0.0f, 4.0f, 45.0f});
    hammer->SetLayer(std::max(0, Layers::Obstacle()));
    // The hammer turns about its local up axis: point that along the track and hang the head below the pivot
    // (local -z down), so the head sweeps across the track.
    hammer->GetTransform()->SetLocalRotation(Quaternion::LookRotation(Vector3::Up(), Vector3::Forward()));
    // Centred at half its length, the handle runs from the pivot to the head's centre at -3.5.
    // With the pivot at y = 4 the head hangs at y = 0.5, in the ball's way.
    AddBox(*hammer, "Handle", {0.0f, 0.0f, -1.75f}, {0.2f, 0.2f, 3.5f}, {0.6f, 0.4f, 0.2f, 1.0f});
    AddBox(*hammer, "Head", {0.0f, 0.0f, -3.5f}, {2.0f, 1.2f, 1.2f}, {0.85f, 0.25f, 0.2f, 1.0f});
    // The capsule matches the head box: radius 0.6 is half of 1.2, and the full height of 2 lies
    // along local x, which points across the track.
    auto* head = hammer->AddComponent<engine::CapsuleCollider>();
    head->SetCenter({0.0f, 0.0f, -3.5f});
    head->SetRadius(0.6f);
    head->SetHeight(2.0f);
    head->SetDirection(engine::CapsuleCollider::X_AXIS);
    auto* hammerBody = hammer->AddComponent<engine::Rigidbody>();
    hammerBody->SetKinematic(true);
    auto* swing = b.Part<Hammer>(hammer);
    swing->rigidbody = hammerBody;
    swing->colliderCapsule = head;
    swing->rotationAngle = 60.0f;
    swing->startT = 0.5f;
    swing->forwardDuration = swing->backwardsDuration = 1.6f;
    // A trampoline pad launching up and forward.
    GameObject* pad = GameObject::Create("Trampoline", root.GetTransform());
    pad->GetTransform()->SetLocalPosition({0.0f, 0.1f, 58.0f});
    // Tilts the pad so that its thin local z axis points up and forward, about (0, 0.87, 0.5).
    pad->GetTransform()->SetLocalRotation(Quaternion::Euler(-60.0f, 0.0f, 0.0f));
    auto* trampoline = b.Part<Trampoline>(pad);
    trampoline->trampoline = AddBox(*pad, "Pad", Vector3::Zero(), {2.5f, 2.5f, 0.2f}, {0.2f, 0.9f, 0.4f, 1.0f});
    trampoline->force = 12.0f;
    auto* trigger = pad->AddComponent<engine::BoxCollider>();
    trigger->SetTrigger(true);
    // Deeper than the pad itself, 0.8 against 0.2, so the trigger reaches 0.3 out from each face
    // and is entered before the ball touches the surface.
    trigger->SetSize({2.5f, 2.5f, 0.8f});
    trampoline->triggerCollider = trigger;
    // A separate component on the pad, so it has to be given the trampoline it serves.
    pad->AddComponent<TrampolineTrigger>()->target = trampoline;
    b.Coins(36.0f, 42.0f, 4);
}

void BuildTest3(GameObject& root) {
    Level* level = StartLevel(root, 70.0f, 3);
    Builder b{root, level};
    b.Track("Terrain Start", -9.0f, 16.0f);
    for (int i = 0; i < 3; ++i) {
        // The three pieces cover z 16 to 20, 20 to 24 and 24 to 28, closing the stretch up to the
        // middle track without gaps. Track has already given each one a Terrain and a static
        // collider entry; the temporary part comes on top.
        GameObject* piece = b.Track("Temporary " + std::to_string(i), 16.0f + 4.0f * i, 20.0f + 4.0f * i);
        auto* temporary = b.Part<TemporaryTerrain>(piece);
        temporary->fadeTime = 1.5f;
    }
    b.Track("Terrain Middle", 28.0f, 40.0f);
    b.SpawnpointAt(1, 30.0f);
    // A conveyor carrying the ball forward.
    GameObject* conveyor = GameObject::Create("Conveyor", root.GetTransform());
    conveyor->GetTransform()->SetLocalPosition({0.0f, 0.0f, 40.0f});
    // Relative to the conveyor at z = 40 the belt covers 0 to 10, so it fills z 40 to 50 between
    // the two tracks, with its top level with them.
    GameObject* belt = AddBox(*conveyor, "Belt", {0.0f, -0.25f, 5.0f}, {4.0f, 0.5f, 10.0f}, {0.25f, 0.25f, 0.3f, 1.0f});
    belt->SetLayer(std::max(0, Layers::TerrainDynamic()));
    belt->AddComponent<engine::BoxCollider>();
    auto* beltBody = belt->AddComponent<engine::Rigidbody>();
    beltBody->SetKinematic(true);
    // The component sits on the parent while the body and collider are on the belt child. One box
    // serves as both main body and visual belt.
    auto* carrier = b.Part<Conveyor>(conveyor);
    carrier->rigidBody = beltBody;
    carrier->mainBody = belt;
    carrier->visualBelt = belt;
    carrier->speed = 4.0f;
    b.Track("Terrain End", 50.0f, 70.0f);
    // Explosive boxes and a ball spawner.
    for (int i = 0; i < 2; ++i) {
        // The boxes stand at x = -1.5 and 1.5. A centre height of 0.5 rests a box of size 1
        // exactly on the track.
        GameObject* box = AddBox(root, "Push Box " + std::to_string(i), {-1.5f + 3.0f * i, 0.5f, 56.0f},
                                 {1.0f, 1.0f, 1.0f}, {0.9f, 0.35f, 0.15f, 1.0f});
        box->SetTag("PushBox");
        box->AddComponent<engine::BoxCollider>();
        // Not kinematic, unlike the deck and the belt, so the ball can push the box.
        box->AddComponent<engine::Rigidbody>()->SetMass(1.5f);
        auto* push = b.Part<PushBox>(box);
        // Only the first box explodes, which leaves a plain one beside it for comparison.
        push->isExplosive = i == 0;
    }
    GameObject* spawner = GameObject::Create("Object Spawner", root.GetTransform());
    spawner->GetTransform()->SetLocalPosition({0.0f, 3.0f, 66.0f});
    // Turned half way round, so the spawner faces back along the track towards the start.
    spawner->GetTransform()->SetLocalRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    auto* objectSpawner = b.Part<ObjectSpawner>(spawner);
    objectSpawner->portal = AddBox(*spawner, "Portal", Vector3::Zero(), {2.0f, 2.0f, 0.04f}, {0.6f, 0.3f, 1.0f, 1.0f});
    objectSpawner->timetable.delay = 1.0f;
    objectSpawner->timetable.interval = 3.0f;
    objectSpawner->timetable.intervalVariation = 0.5f;
    objectSpawner->objectSize = {1.0f, 1.0f, 1.0f};
    b.Coins(30.0f, 38.0f, 4);
}

void BuildTest4(GameObject& root) {
    Level* level = StartLevel(root, 50.0f, 4);
    level->environmentID = 3; // a world of its own: the gates around it become portals
    Builder b{root, level};
    b.Track("Terrain Start", -9.0f, 18.0f);
    // Centred at 23 and 10 long, the plank exactly fills the gap from 18 to 28 between the two
    // tracks.
    GameObject* plank =
        AddBox(root, "Balance Platform", {0.0f, -0.25f, 23.0f}, {5.0f, 0.5f, 10.0f}, {0.9f, 0.5f, 0.2f, 1.0f});
    plank->SetLayer(std::max(0, Layers::TerrainDynamic()));
    plank->AddComponent<engine::BoxCollider>();
    // The body is left non-kinematic and has a mass, so it takes part in the simulation.
    auto* plankBody = plank->AddComponent<engine::Rigidbody>();
    plankBody->SetMass(10.0f);
    auto* balance = b.Part<BalancePlatform>(plank);
    balance->rigidbody = plankBody;
    balance->platformAngle = 15.0f;
    balance->automaticMovement = true;
    balance->forwardDuration = balance->backwardsDuration = 2.5f;
    balance->startT = 0.5f;
    balance->rendererPlatfrom = plank->GetComponent<engine::Renderer>();
    b.Track("Terrain End", 28.0f, 50.0f);
    b.SpawnpointAt(1, 32.0f);
    b.Coins(34.0f, 46.0f, 5);
    level->hasPortalLocation = true;
    // The portal stands on the end track, 10 before the finish at z = 50.
    level->portalLocation = OrientedPoint({0.0f, 0.0f, 40.0f}, Quaternion::Identity());
}

using BuildFn = void (*)(GameObject&);
// Entry n - 1 builds test level n, so the order matters. More than four initialisers for the count
// fail to compile, but a larger TEST_LEVEL_COUNT leaves null entries at the end, so add a builder
// whenever the count grows.
const BuildFn BUILDERS[TEST_LEVEL_COUNT] = {BuildTest1, BuildTest2, BuildTest3, BuildTest4};

// The name is used twice, as folder and as file, which is the path form of level templates.
std::string TestPath(int n) {
    const std::string name = ResourceHandler::GetLevelResourceName(n, 1, "test");
    return "LevelPrefabs/" + name + "/" + name;
}

} // namespace

void RegisterTestLevels() {
    for (int n = 1; n <= TEST_LEVEL_COUNT; ++n) {
        PrefabLibrary::Register(TestPath(n), BUILDERS[n - 1]);
    }
}

std::string RegisterTestLevelAs(int testLevel, const std::string& templateName) {
    // Checked before BUILDERS is indexed, so a bad number throws instead of reading outside the
    // table.
    if (testLevel < 1 || testLevel > TEST_LEVEL_COUNT || templateName.empty()) {
        throw std::logic_error("RegisterTestLevelAs: no test level " + std::to_string(testLevel) + " or no name");
    }
    PrefabLibrary::EnsureBuiltins();
    // Level 4 with the name "newbonus_003_v01" registers BuildTest4 under
    // "LevelPrefabs/newbonus_003_v01/newbonus_003_v01".
    const std::string path = "LevelPrefabs/" + templateName + "/" + templateName;
    PrefabLibrary::Register(path, BUILDERS[testLevel - 1]);
    return path;
}

// Fills in templates for career ids 1 to highestLevelID and for seven bonus levels. A highest id
// of 0 or less adds no career levels, but the bonus levels are still served.
void RegisterTestLevelsAsCareer(int highestLevelID) {
    PrefabLibrary::EnsureBuiltins();
    const auto serve = [](int id, const std::string& prefix, int test) {
        const std::string name = ResourceHandler::GetLevelResourceName(id, 1, prefix);
        const std::string path = "LevelPrefabs/" + name + "/" + name;
        // A path that already exists as a resource is left alone, so a real level wins over the
        // test course.
        if (!engine::Resources::Exists(path)) {
            PrefabLibrary::Register(path, BUILDERS[test]);
        }
    };
    for (int id = 1; id <= highestLevelID; ++id) {
        // Cycles through the first three courses: ids 1, 2 and 3 give entries 0, 1 and 2, and id 4
        // starts over at 0.
        serve(id, "", (id - 1) % 3);
    }
    for (int id = 1; id <= 7; ++id) {
        // Entry 3 is the course with its own environment, used here for every bonus id.
        serve(id, "bonus", 3);
    }
}

} // namespace Vexa
