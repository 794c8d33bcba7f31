/*
 * Builds the arena level and its ball in code instead of loading stored assets. Register hands the
 * two builder functions to PrefabLibrary under their paths; the load functions register,
 * instantiate by path and return the component they need. The pitch is centred on the origin with
 * its surface at y 0, and walls, goals, triggers and the ball's start are all placed from the
 * shared ArenaPrefabs dimensions, so changing one of those moves everything that depends on it.
 */
#include "races/arena/ArenaPrefabs.h"

#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "level/Level.h"
#include "level/LevelPrefabs.h"
#include "level/MaterialSets.h"
#include "level/Powerups.h"
#include "level/PrefabLibrary.h"
#include "level/ResourceHandler.h"
#include "races/arena/PVPBall.h"

#include <algorithm>

namespace Vexa {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

const Color TURF{0.36f, 0.72f, 0.36f, 1.0f};
const Color WALL{0.92f, 0.92f, 0.96f, 1.0f};
const Color GOAL_PLAYER{0.95f, 0.35f, 0.3f, 1.0f}; // the goal the player attacks
const Color GOAL_OWN{0.3f, 0.55f, 0.95f, 1.0f};    // the goal the player defends
const Color BALL{1.0f, 0.95f, 0.55f, 1.0f};

/// A static box whose collider counts as level terrain.
GameObject* Solid(GameObject& root, Level* level, const std::string& name, Vector3 centre, Vector3 size, Color color,
                  int layer) {
    GameObject* block = AddBox(root, name, centre, size, color);
    // A negative layer falls back to layer 0.
    block->SetLayer(std::max(0, layer));
    auto* collider = block->AddComponent<engine::BoxCollider>();
    collider->SetSharedMaterial(engine::PhysicsMaterial::Find("PhysicsMaterials/Terrain"));
    // The level keeps a list of its solid colliders, so geometry added without this helper would
    // be absent from it.
    level->staticColliders.push_back(collider);
    return block;
}

/// One goal: floor, back and side walls (open at the top), and the trigger that reports the ball.
void BuildGoal(GameObject& root, Level* level, int side) {
    // side is used directly as the mirror factor, so it must be 1 or -1; other values would
    // stretch the positions.
    const float s = static_cast<float>(side);
    const float z0 = ArenaPrefabs::PITCH_HALF_LENGTH;
    const float depth = ArenaPrefabs::GOAL_DEPTH;
    const float halfWidth = ArenaPrefabs::GOAL_HALF_WIDTH;
    const float height = ArenaPrefabs::GOAL_HEIGHT;
    const float wall = ArenaPrefabs::WALL_HEIGHT;
    const Color color = side > 0 ? GOAL_PLAYER : GOAL_OWN;
    const std::string name = side > 0 ? "Goal Far" : "Goal Near";
    const int terrain = Layers::TerrainStatic();
    const int obstacle = Layers::Obstacle();
    // One unit thick and centred at -0.5, so its top is at y 0, flush with the pitch.
    Solid(root, level, name + " Floor", {0.0f, -0.5f, s * (z0 + depth * 0.5f)}, {2.0f * halfWidth, 1.0f, depth}, TURF,
          terrain);
    // Centred a quarter unit beyond the goal's depth, the half-unit wall has its inner face
    // exactly at that depth. The extra unit of width covers the ends of both side walls.
    Solid(root, level, name + " Back", {0.0f, wall * 0.5f, s * (z0 + depth + 0.25f)},
          {2.0f * halfWidth + 1.0f, wall, 0.5f}, color, obstacle);
    for (float x : {-1.0f, 1.0f}) {
        Solid(root, level, name + (x < 0 ? " Left" : " Right"),
              {x * (halfWidth + 0.25f), wall * 0.5f, s * (z0 + depth * 0.5f)}, {0.5f, wall, depth}, color, obstacle);
    }
    // The trigger sits behind the line, so a ball counts only once it is wholly inside the box.
    GameObject* trigger = GameObject::Create(name + " Trigger", root.GetTransform());
    // The position comes from the public function, so callers asking for it get the same place the
    // trigger is built at.
    trigger->GetTransform()->SetLocalPosition(ArenaPrefabs::GoalTriggerPosition(side));
    auto* box = trigger->AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    box->SetSize({2.0f * halfWidth, height, 1.0f});
    // No side is passed on: as built here, the two triggers differ only in name and position.
    trigger->AddComponent<GoalCollider>();
}

void BuildLevel(GameObject& root) {
    // The level component must exist before the first Solid call, since each one appends its
    // collider to it.
    auto* level = root.AddComponent<Level>();
    level->id = -1;
    level->version = 1;
    level->prefix = "PVP";
    level->levelTheme = ResourceHandler::LoadLevelTheme(1);
    const float hw = ArenaPrefabs::PITCH_HALF_WIDTH;
    const float hl = ArenaPrefabs::PITCH_HALF_LENGTH;
    const float wall = ArenaPrefabs::WALL_HEIGHT;
    const float goal = ArenaPrefabs::GOAL_HALF_WIDTH;
    const int terrain = Layers::TerrainStatic();
    const int obstacle = Layers::Obstacle();
    Solid(root, level, "Pitch", {0.0f, -0.5f, 0.0f}, {2.0f * hw, 1.0f, 2.0f * hl}, TURF, terrain);
    for (float x : {-1.0f, 1.0f}) {
        // The inner face lies at the pitch's half width. The extra unit of length reaches past the
        // half-unit end walls at both ends, which closes the corners.
        Solid(root, level, x < 0 ? "Wall Left" : "Wall Right", {x * (hw + 0.25f), wall * 0.5f, 0.0f},
              {0.5f, wall, 2.0f * hl + 1.0f}, WALL, obstacle);
    }
    // End walls either side of each goal mouth.
    const float piece = hw - goal;
    for (float z : {-1.0f, 1.0f}) {
        for (float x : {-1.0f, 1.0f}) {
            // Each piece runs from the goal's edge to the pitch's edge. With a half width of 8 and
            // a goal half width of 2, a piece would be 6 wide, centred at 5, covering 2 to 8 and
            // leaving the mouth open.
            Solid(root, level, std::string(z < 0 ? "End Near " : "End Far ") + (x < 0 ? "Left" : "Right"),
                  {x * (goal + piece * 0.5f), wall * 0.5f, z * (hl + 0.25f)}, {piece, wall, 0.5f}, WALL, obstacle);
        }
    }
    BuildGoal(root, level, 1);
    BuildGoal(root, level, -1);
}

void BuildBall(GameObject& root) {
    root.SetTag("PVPBall");
    // Raised by its radius, the ball starts resting on the surface at y 0, at the centre of the
    // pitch.
    root.GetTransform()->SetLocalPosition({0.0f, ArenaPrefabs::BALL_RADIUS, 0.0f});
    // Made on the first build and shared by later balls. Mesh, collider and start height use the
    // same radius, so what is seen matches what collides.
    static std::shared_ptr<engine::Mesh> mesh = engine::Primitives::Sphere(ArenaPrefabs::BALL_RADIUS, 32, 16);
    root.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterials({MakeColorMaterial(BALL)});
    root.AddComponent<engine::SphereCollider>()->SetRadius(ArenaPrefabs::BALL_RADIUS);
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(ArenaPrefabs::BALL_MASS);
    body->SetUseGravity(true);
    root.AddComponent<PVPBall>();
}

} // namespace

Vector3 ArenaPrefabs::GoalTriggerPosition(int side) {
    const float s = side > 0 ? 1.0f : -1.0f;
    // Half the goal height lifts the box so that it stands on the floor. The trigger is one unit
    // deep and ends at the back wall: a half length of 16 and depth of 3 would give z 18.5,
    // covering 18 to 19. Zero counts as the near side.
    return {0.0f, GOAL_HEIGHT * 0.5f, s * (PITCH_HALF_LENGTH + GOAL_DEPTH - 0.5f)};
}

// Both load functions call this first, so neither relies on an earlier set-up step or on the other
// having run.
void ArenaPrefabs::Register() {
    PrefabLibrary::Register(LEVEL_PATH, BuildLevel);
    PrefabLibrary::Register(BALL_PATH, BuildBall);
}

Level* ArenaPrefabs::LoadPVPLevel() {
    Register();
    GameObject* object = PrefabLibrary::Instantiate(LEVEL_PATH);
    Level* level = object != nullptr ? object->GetComponent<Level>() : nullptr;
    // Covers both a failed instantiation and an object without the component; callers must be
    // ready for null.
    if (level == nullptr) {
        engine::Log::Error("[ArenaPrefabs] The arena level could not be made");
        return nullptr;
    }
    object->SetName("PVP_LEVEL");
    return level;
}

// Independent of the level: the ball loads even when no arena has been made, so the caller has to
// bring in both.
PVPBall* ArenaPrefabs::LoadPVPTheBall() {
    Register();
    GameObject* object = PrefabLibrary::Instantiate(BALL_PATH);
    PVPBall* ball = object != nullptr ? object->GetComponent<PVPBall>() : nullptr;
    if (ball == nullptr) {
        engine::Log::Error("[ArenaPrefabs] The arena ball could not be made");
        return nullptr;
    }
    object->SetName("PVP_THEBALL");
    return ball;
}

} // namespace Vexa
