/*
 * Builds the markers a level is authored with, such as starts, checkpoints, finishes,
 * collectables, portals and camera paths, and bakes them into the runtime Level. A marker reaches
 * its generated child object through levelObject(), which finds an existing one or creates it and
 * lets BuildLevelObject fill it. While authoring, Refresh brings that child in line with the
 * marker's fields. At bake time PrepareForGame hands poses, components or the detached child
 * itself to LevelController::level() and finishes with the base class's step. The field lists and
 * registrations at the end make the marker types known to serialization by name.
 */
#include "geometry/LevelMarkerItems.h"

#include "geometry/EditableMesh.h"
#include "geometry/LevelController.h"
#include "geometry/SelectParent.h"

#include "level/Collectables.h"
#include "level/FinishGate.h"
#include "level/Level.h"
#include "level/LevelPrefabs.h"
#include "level/LevelTheme.h"
#include "level/Portals.h"
#include "level/PrefabLibrary.h"
#include "level/Spawnpoints.h"
#include "level/TutorialTarget.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldList.h"

#include <algorithm>
#include <cstdio>

namespace Vexa {

using engine::GameObject;
using engine::Quaternion;
using engine::Space;
using engine::Vector2;
using engine::Vector3;

namespace {

// Formats a marker name from one or two numbers. A format with a single %d leaves b unused, and a
// result longer than 63 characters is cut to fit the buffer.
std::string Numbered(const char* format, int a, int b = 0) {
    char text[64];
    std::snprintf(text, sizeof(text), format, a, b);
    return text;
}

GameObject* EmptyChild(GameObject& parent, const std::string& name, Vector3 localPosition = Vector3::Zero()) {
    GameObject* child = GameObject::Create(name, parent.GetTransform());
    child->GetTransform()->SetLocalPosition(localPosition);
    return child;
}

// Adds a collider of type C as a trigger and tags the object that holds it. Size and centre stay
// at the collider's defaults, so the caller sets them on the returned pointer where they matter.
template <class C> C* AddTrigger(GameObject& object, const char* tag) {
    auto* collider = object.AddComponent<C>();
    collider->SetTrigger(true);
    object.SetTag(tag);
    return collider;
}

// Keeps only the world position and rotation; the transform's scale is dropped.
OrientedPoint WorldPose(engine::Transform* t) {
    return OrientedPoint(t->GetPosition(), t->GetRotation());
}

/// A unit slab (x in [-0.5, 0.5]) as the template middle piece.
std::shared_ptr<engine::Mesh> DefaultMiddleMesh() {
    // Copies the primitive, so that renaming and editing the template leaves the cube mesh it came
    // from unchanged.
    auto mesh = std::make_shared<engine::Mesh>(*engine::Primitives::Cube());
    mesh->SetName("LineMiddle");
    return mesh;
}

/// A unit block whose upward faces are also listed in sub-mesh 1, the part textured across the line.
std::shared_ptr<engine::Mesh> DefaultSideMesh() {
    auto mesh = std::make_shared<engine::Mesh>(*engine::Primitives::Cube());
    mesh->SetName("LineSide");
    // Taken as a copy before SetTriangles replaces the index lists below.
    const std::vector<uint32_t> all = mesh->GetAllTriangles();
    std::vector<uint32_t> top;
    for (size_t i = 0; i + 2 < all.size(); i += 3) {
        // The normal of a triangle's first vertex decides for the whole triangle. That is enough
        // on a cube, where a face's corners share one normal: the top face has y = 1 and passes,
        // the sides have y = 0 and the bottom has y = -1.
        if (mesh->GetNormals()[all[i]].y > 0.5f) {
            top.insert(top.end(), {all[i], all[i + 1], all[i + 2]});
        }
    }
    // Sub-mesh 0 keeps the full block and sub-mesh 1 repeats just the top, so the top triangles
    // belong to both. TextureSide relies on the top being at index 1.
    mesh->SetTriangles(all, 0);
    mesh->SetTriangles(top, 1);
    return mesh;
}

/// The middle template with every vertex moved to x = +-h and u = 2x.
void StretchMiddle(const engine::Mesh& original, float h, engine::Mesh& out) {
    // Works from the untouched template each time, so repeated resizing does not add up.
    Vexa::EditableMesh edit(original);
    for (size_t i = 0; i < edit.vertices.size(); ++i) {
        // Only the sign of x matters, and x = 0 counts as the right side. With h = 2, a vertex at
        // 0.5 moves to 2 and gets u = 4, and one at -0.5 moves to -2 and gets u = -4. The texture
        // coordinate thus grows by 2 per unit of width instead of stretching with the line. It
        // must be computed after x has been moved.
        edit.vertices[i].x = edit.vertices[i].x >= 0.0f ? h : -h;
        edit.uvs[i].x = 2.0f * edit.vertices[i].x;
    }
    edit.ExportTo(out);
}

/// The side template with u = uOf(x) on every vertex of sub-mesh 1; positions kept.
template <class F> void TextureSide(const engine::Mesh& original, F uOf, engine::Mesh& out) {
    Vexa::EditableMesh edit(original);
    // A template with fewer than two sub-meshes is exported with its texture coordinates
    // unchanged.
    if (edit.triangles.size() > 1) {
        for (int32_t index : edit.triangles[1]) {
            const auto i = static_cast<size_t>(index);
            // An index that occurs in several triangles is written several times with the same
            // value, since u depends only on the position, which stays fixed. Texture coordinates
            // belong to the vertex, so sub-mesh 0 sees the new u wherever it uses the same vertex.
            edit.uvs[i].x = uOf(edit.vertices[i].x);
        }
    }
    edit.ExportTo(out);
}

/// Makes or refills one generated mesh and shows it on the holder.
std::shared_ptr<engine::Mesh>& Generated(std::shared_ptr<engine::Mesh>& slot, const std::string& name) {
    // The mesh is created once and then refilled on later refreshes. The slot is returned by
    // reference, and the item keeps the mesh in it.
    if (!slot) {
        slot = std::make_shared<engine::Mesh>(name);
    }
    return slot;
}

// Accepts a null holder, so a piece missing from the generated object is skipped while its mesh is
// still made.
void Show(GameObject* holder, const std::shared_ptr<engine::Mesh>& mesh) {
    if (holder) {
        holder->GetOrAddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    }
}

/// The three pieces of a line or platform from its templates; false (generated object removed) without them.
template <class Item, class Part> bool BuildPieces(Item& item, Part* part, float h, bool finishTextures) {
    // The item's object name prefixes the generated mesh names and labels the error message.
    const std::string name = item.GetGameObject()->GetName();
    // Both templates are needed. levelObject() may itself create an object here, and that one is
    // removed as well, so a failed build leaves no half-made object behind. Callers must stop on
    // false, because another levelObject() call would make a new one.
    if (!item.originalMeshMiddle || !item.originalMeshSide) {
        if (GameObject* object = item.levelObject()) {
            engine::Object::DestroyImmediate(object);
        }
        engine::Log::Error(name, "  LevelObject not created");
        return false;
    }
    // The templates exist but the level object lacks the expected component. The object is left in
    // place and nothing is drawn.
    if (!part) {
        return false;
    }
    StretchMiddle(*item.originalMeshMiddle, h, *Generated(item.meshForMiddle, name + "_middle"));
    Show(part->bobyMiddle, item.meshForMiddle);
    // The end pieces sit at x = -h and x = +h, and their u at local x = 0 is chosen to match the
    // middle piece there. With h = 2 and sign 1, the left piece has u = 2 * (0 - 2) = -4, equal to
    // the middle's left edge, and the right piece has u = 4, equal to its right edge. With
    // finishTextures the sign flips, giving 4 on the left and -4 on the right.
    const float sign = finishTextures ? -1.0f : 1.0f;
    TextureSide(
        *item.originalMeshSide, [h, sign](float x) { return sign * 2.0f * (x - h); },
        *Generated(item.meshForLeft, name + "_left"));
    Show(part->bobyEndLeft, item.meshForLeft);
    TextureSide(
        *item.originalMeshSide, [h, sign](float x) { return sign * 2.0f * (h - x); },
        *Generated(item.meshForRight, name + "_right"));
    Show(part->bobyEndRight, item.meshForRight);
    return true;
}

} // namespace

// --- Common -------------------------------------------------------------------------------------------------------

GameObject* LevelMarkerItem::levelObject() {
    // An existing object is reused, so BuildLevelObject runs only when none is found. The older
    // names are passed along so that an object stored under one of them can be matched too.
    if (GameObject* found = FindLevelObject(OlderLevelObjectNames())) {
        return found;
    }
    GameObject* object = GameObject::Create("LevelObject", transform());
    object->GetTransform()->SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
    // Set before BuildLevelObject runs, because an override may put another object in its place,
    // as LevelSpawnpoint does. For the same reason the return value is read back from
    // _levelObject: the local pointer may refer to a destroyed object by then.
    _levelObject = object;
    BuildLevelObject(*object);
    return _levelObject.Get();
}

// By default the generated object stays empty, which suits markers that only mark a pose.
void LevelMarkerItem::BuildLevelObject(GameObject&) {}

// A plain marker has a single attachment pose, its own origin, so the surface index and the offset
// are ignored.
OrientedPoint LevelMarkerItem::GetSurfacePoint(int, Vector2, Space relativeTo) {
    const OrientedPoint self = OrientedPoint::zero();
    return relativeTo == Space::World ? TransformOrientedPoint(self) : self;
}

// Reads the world pose of the "Arrow" child and removes the child, so the arrow does not reach the
// baked level. A second call therefore returns false. When there is no arrow, pose is left as the
// caller had it.
bool LevelMarkerItem::TakeArrowPose(OrientedPoint& pose) {
    GameObject* arrow = LevelObjectChild("Arrow");
    if (!arrow) {
        return false;
    }
    pose = WorldPose(arrow->GetTransform());
    engine::Object::DestroyImmediate(arrow);
    return true;
}

// --- Start ----------------------------------------------------------------------------------------------------------

void LevelStart::BuildLevelObject(GameObject& object) {
    // The slab is 0.5 high and centred at y = -0.25, so its top lies at y = 0, level with the
    // marker's origin. The arrow that marks the spawn pose floats 0.7 above it.
    GameObject* platform =
        AddBox(object, "StartPlatform", {0.0f, -0.25f, 0.0f}, {4.0f, 0.5f, 4.0f}, {0.85f, 0.85f, 0.9f, 1.0f});
    platform->GetOrAddComponent<engine::BoxCollider>();
    EmptyChild(object, "Arrow", {0.0f, 0.7f, 0.0f});
}

void LevelStart::PrepareForGame() {
    if (GameObject* platform = LevelObjectChild("StartPlatform")) {
        // Moves the platform out from under the marker to become its sibling, so it no longer
        // depends on the marker or its level object.
        platform->GetTransform()->SetParent(transform()->GetParent(), true);
    }
    Level* level = LevelController::level();
    OrientedPoint pose;
    // Without a level the arrow is not consumed, because the test stops before TakeArrowPose.
    // Without an arrow the level's start spawn stays as it was.
    if (level && TakeArrowPose(pose)) {
        level->hasSpawnPointStart = true;
        level->spawnPointStart = pose;
    }
    LevelItem::PrepareForGame();
}

// --- Spawnpoint -----------------------------------------------------------------------------------------------------

void LevelSpawnpoint::BuildLevelObject(GameObject& object) {
    // If the prefab cannot be instantiated, the empty holder stays as the level object. It then
    // has no Spawnpoint component, which Refresh tolerates and PrepareForGame reports.
    GameObject* copy = PrefabLibrary::Instantiate("Prefabs/_Level/Spawnpoint", object.GetTransform());
    if (!copy) {
        return;
    }
    // The generated object is the copy itself; the empty holder made by the caller gives way to it.
    copy->SetName("LevelObject");
    // The copy was made under the holder, so it has to move to the marker before the holder is
    // destroyed, or it would be destroyed along with it. _levelObject is switched as well, so that
    // levelObject() returns the copy.
    copy->GetTransform()->SetParent(transform(), false);
    _levelObject = copy;
    engine::Object::DestroyImmediate(&object);
}

void LevelSpawnpoint::SetSpawnpointNumber(int number) {
    // The object name is derived from the number, so the two are changed together; number 3 gives
    // "SP 3".
    spawnpointNumber = number;
    UpdateName();
}

void LevelSpawnpoint::UpdateName() {
    GetGameObject()->SetName(Numbered("SP %d", spawnpointNumber));
}

void LevelSpawnpoint::Refresh() {
    UpdateName();
    GameObject* object = levelObject();
    Spawnpoint* spawnpoint = object ? object->GetComponent<Spawnpoint>() : nullptr;
    // The theme's materials are applied only when there is both a theme and a Spawnpoint;
    // otherwise the prefab's own look remains.
    if (std::shared_ptr<LevelTheme> theme = LevelController::theme(); theme && spawnpoint) {
        spawnpoint->SetMaterials(theme->spawnpoint);
    }
    LevelItem::Refresh();
}

void LevelSpawnpoint::PrepareForGame() {
    // Hands the generated object over under its runtime name. The component is looked up on the
    // returned object, and a missing one is reported as a bake error without stopping the base
    // step below.
    GameObject* object = DetachLevelObject("Spawnpoint");
    Spawnpoint* spawnpoint = object ? object->GetComponent<Spawnpoint>() : nullptr;
    Level* level = LevelController::level();
    if (!spawnpoint) {
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no Spawnpoint");
    } else {
        spawnpoint->SetLevel(level);
        spawnpoint->spawnpointNumber = spawnpointNumber;
        // The arrow is sought on the detached object itself, not through the marker as
        // TakeArrowPose does. Its world pose is copied before it is destroyed; with no arrow,
        // spawnPoint keeps its earlier value.
        if (engine::Transform* arrow = object->GetTransform()->Find("Arrow")) {
            spawnpoint->spawnPoint = WorldPose(arrow);
            engine::Object::DestroyImmediate(arrow->GetGameObject());
        }
        level->spawnpoints.push_back(spawnpoint);
    }
    LevelItem::PrepareForGame();
}

// --- Checkpoints ----------------------------------------------------------------------------------------------------

void LevelCheckpoint::BuildLevelObject(GameObject& object) {
    // The trigger box is 2 high and centred at y = 1, so it reaches from the ground at y = 0 up to
    // y = 2. The collider sits on a child of its own, while the component on the root keeps
    // pointers to it and to the empty "Body".
    auto* checkpoint = object.AddComponent<Checkpoint>();
    GameObject* trigger = EmptyChild(object, "Trigger", {0.0f, 1.0f, 0.0f});
    auto* box = AddTrigger<engine::BoxCollider>(*trigger, "Checkpoint");
    box->SetSize({3.0f, 2.0f, 1.0f});
    checkpoint->triggerCollider = box;
    checkpoint->body = EmptyChild(object, "Body");
}

void LevelCheckpoint::SetCheckpointNumber(int number) {
    checkpointNumber = number;
    UpdateName();
}

void LevelCheckpoint::UpdateName() {
    GetGameObject()->SetName(Numbered("CP %d", checkpointNumber));
}

void LevelCheckpoint::Refresh() {
    UpdateName();
    RefreshLocation();
}

void LevelCheckpoint::PrepareForGame() {
    GameObject* object = DetachLevelObject("Checkpoint");
    // Registers the checkpoint with the level and gives it the authored number. It lands in the
    // list in bake order, so the number, not the list position, carries the authored order.
    if (Checkpoint* checkpoint = object ? object->GetComponent<Checkpoint>() : nullptr) {
        checkpoint->SetLevel(LevelController::level());
        checkpoint->checkpointNumber = checkpointNumber;
        LevelController::level()->checkpoints.push_back(checkpoint);
    } else {
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no Checkpoint");
    }
    LevelItem::PrepareForGame();
}

void LevelCheckpointV2::BuildLevelObject(GameObject& object) {
    auto* checkpoint = object.AddComponent<CheckpointV2>();
    GameObject* trigger = EmptyChild(object, "Trigger", {0.0f, 1.0f, 0.0f});
    auto* box = AddTrigger<engine::BoxCollider>(*trigger, "CheckpointV2");
    // The box is exactly 1 wide, because RefreshShape scales its object by size along x: with size
    // 4 the trigger becomes 4 wide. Another width here would make the trigger disagree with the
    // line.
    box->SetSize({1.0f, 2.0f, 0.5f});
    checkpoint->triggerCollider = box;
    const engine::Color white{0.95f, 0.95f, 0.95f, 1.0f};
    checkpoint->bobyMiddle = AddBox(object, "Middle", {0.0f, 0.02f, 0.0f}, {1.0f, 0.04f, 0.3f}, white);
    // Both ends start at the origin; RefreshShape moves them to their places once the width is
    // known.
    checkpoint->bobyEndLeft = AddBox(object, "EndLeft", Vector3::Zero(), {endsSize, 0.3f, 0.3f}, white);
    checkpoint->bobyEndRight = AddBox(object, "EndRight", Vector3::Zero(), {endsSize, 0.3f, 0.3f}, white);
    // The built-in templates step in only when neither mesh is set. With just one set, neither is
    // replaced and BuildPieces refuses to build the line.
    if (!originalMeshMiddle && !originalMeshSide) {
        originalMeshMiddle = DefaultMiddleMesh();
        originalMeshSide = DefaultSideMesh();
    }
    checkpoint->bobySpawnpoint = AddBox(object, "Spawnpoint", {0.0f, 0.02f, -1.0f}, {1.2f, 0.04f, 1.2f}, white);
    EmptyChild(object, "Arrow", {0.0f, 0.7f, -1.0f});
}

void LevelCheckpointV2::SetCheckpointNumber(int number) {
    checkpointNumber = number;
    UpdateName();
}

void LevelCheckpointV2::UpdateName() {
    // The suffix keeps these names apart from LevelCheckpoint markers with the same number: "CP 3
    // V2" against "CP 3".
    GetGameObject()->SetName(Numbered("CP %d V2", checkpointNumber));
}

void LevelCheckpointV2::Init() {
    // Read before the base call, so the answer is still right if LevelItem::Init changes the flag.
    // The shape is then built once, on first initialisation in the editor, and not again on later
    // calls or outside editing.
    const bool first = !levelItemInitialized;
    LevelItem::Init();
    if (AuthoringHost::editing && first) {
        Refresh();
    }
}

void LevelCheckpointV2::Refresh() {
    UpdateName();
    RefreshShape();
    RefreshLocation();
}

// Calling levelObject() first matters: creating the object also fills in the default templates
// that BuildPieces checks for. The half-width passed on leaves room for the ends; size 4 with
// endsSize 0.5 gives 4 / 2 - 0.5 = 1.5.
bool LevelCheckpointV2::RefreshMeshes() {
    GameObject* object = levelObject();
    return BuildPieces(*this, object ? object->GetComponent<CheckpointV2>() : nullptr, size / 2.0f - endsSize, false);
}

void LevelCheckpointV2::RefreshShape() {
    // On failure the level object may just have been removed, and going on would call
    // levelObject() and create it again.
    if (!RefreshMeshes()) {
        return;
    }
    GameObject* object = levelObject();
    CheckpointV2* checkpoint = object ? object->GetComponent<CheckpointV2>() : nullptr;
    if (!checkpoint) {
        return;
    }
    // Must be the same value RefreshMeshes used, since the texture coordinates of the ends are
    // computed for pieces placed at exactly -h and +h.
    const float h = size / 2.0f - endsSize;
    if (checkpoint->triggerCollider) {
        checkpoint->triggerCollider->GetTransform()->SetLocalScale({size, 1.0f, 1.0f});
    }
    if (checkpoint->bobyEndLeft) {
        checkpoint->bobyEndLeft->GetTransform()->SetLocalPosition({-h, 0.0f, 0.0f});
    }
    if (checkpoint->bobyEndRight) {
        checkpoint->bobyEndRight->GetTransform()->SetLocalPosition({h, 0.0f, 0.0f});
    }
    if (checkpoint->bobySpawnpoint) {
        // The spawn pad and its arrow are switched off rather than deleted, so turning
        // isSpawnpoint back on needs no rebuild.
        checkpoint->bobySpawnpoint->SetActive(isSpawnpoint);
    }
    if (GameObject* arrow = LevelObjectChild("Arrow")) {
        arrow->SetActive(isSpawnpoint);
    }
}

void LevelCheckpointV2::PrepareForGame() {
    GameObject* object = DetachLevelObject("CheckpointV2");
    if (CheckpointV2* checkpoint = object ? object->GetComponent<CheckpointV2>() : nullptr) {
        checkpoint->SetLevel(LevelController::level());
        checkpoint->checkpointNumber = checkpointNumber;
        checkpoint->isSpawnpoint = isSpawnpoint;
        if (engine::Transform* arrow = object->GetTransform()->Find("Arrow")) {
            // The arrow's pose is stored whatever isSpawnpoint says; the flag copied above tells
            // the two uses apart. The checkpoint is registered in both branches, so a missing
            // arrow costs only the pose and not the checkpoint.
            checkpoint->spawnpoint = WorldPose(arrow);
            LevelController::level()->checkpointsV2.push_back(checkpoint);
            engine::Object::DestroyImmediate(arrow->GetGameObject());
        } else {
            LevelController::level()->checkpointsV2.push_back(checkpoint);
        }
    } else {
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no CheckpointV2");
    }
    LevelItem::PrepareForGame();
}

// --- Debug spawn ----------------------------------------------------------------------------------------------------

OrientedPoint LevelDebugSpawn::GetSurfacePoint(int, Vector2, Space relativeTo) {
    // The attachment pose lies half a unit below the marker, with its forward axis pointing up and
    // its up axis pointing along the marker's forward.
    const OrientedPoint self(Vector3(0.0f, -0.5f, 0.0f), Quaternion::LookRotation(Vector3::Up(), Vector3::Forward()));
    return relativeTo == Space::World ? TransformOrientedPoint(self) : self;
}

void LevelDebugSpawn::PrepareForGame() {
    Level* level = LevelController::level();
    OrientedPoint pose;
    // Same pattern as LevelStart, but written to the debug spawn fields, so both spawns can exist
    // in one level. If there is no level or no arrow, those fields stay untouched.
    if (level && TakeArrowPose(pose)) {
        level->hasSpawnPointDebug = true;
        level->spawnPointDebug = pose;
    }
    LevelItem::PrepareForGame();
}

// --- Finish ---------------------------------------------------------------------------------------------------------

void LevelFinish::BuildLevelObject(GameObject& object) {
    // Lays out the same parts as the second kind of checkpoint, without a spawn pad or arrow. The
    // trigger box keeps the collider's default size and gets its width from the scale set in
    // RefreshShape.
    auto* platform = object.AddComponent<FinishPlatform>();
    GameObject* trigger = EmptyChild(object, "Trigger", {0.0f, 1.0f, 0.0f});
    platform->triggerCollider = AddTrigger<engine::BoxCollider>(*trigger, "Finish");
    const engine::Color white{0.95f, 0.95f, 0.95f, 1.0f};
    platform->bobyMiddle = AddBox(object, "Middle", {0.0f, 0.02f, 0.0f}, {1.0f, 0.04f, 0.5f}, white);
    platform->bobyEndLeft = AddBox(object, "EndLeft", Vector3::Zero(), {endsSize, 0.4f, 0.5f}, white);
    platform->bobyEndRight = AddBox(object, "EndRight", Vector3::Zero(), {endsSize, 0.4f, 0.5f}, white);
    if (!originalMeshMiddle && !originalMeshSide) {
        originalMeshMiddle = DefaultMiddleMesh();
        originalMeshSide = DefaultSideMesh();
    }
}

void LevelFinish::Init() {
    // Taken before the base call for the same reason as in LevelCheckpointV2::Init.
    const bool first = !levelItemInitialized;
    LevelItem::Init();
    if (AuthoringHost::editing && first) {
        Refresh();
    }
}

void LevelFinish::Refresh() {
    RefreshShape();
    RefreshLocation();
}

bool LevelFinish::RefreshMeshes() {
    GameObject* object = levelObject();
    // The last argument selects the finish texturing, which negates u on both end pieces.
    return BuildPieces(*this, object ? object->GetComponent<FinishPlatform>() : nullptr, size / 2.0f - endsSize, true);
}

void LevelFinish::RefreshShape() {
    // Stops here when the pieces could not be built, so that a removed level object is not created
    // again.
    if (!RefreshMeshes()) {
        return;
    }
    GameObject* object = levelObject();
    FinishPlatform* platform = object ? object->GetComponent<FinishPlatform>() : nullptr;
    if (!platform) {
        return;
    }
    const float h = size / 2.0f - endsSize;
    if (platform->triggerCollider) {
        platform->triggerCollider->GetTransform()->SetLocalScale({size, 1.0f, 1.0f});
    }
    if (platform->bobyEndLeft) {
        platform->bobyEndLeft->GetTransform()->SetLocalPosition({-h, 0.0f, 0.0f});
    }
    if (platform->bobyEndRight) {
        platform->bobyEndRight->GetTransform()->SetLocalPosition({h, 0.0f, 0.0f});
    }
}

void LevelFinish::PrepareForGame() {
    GameObject* object = DetachLevelObject("FinishPlatform");
    if (FinishPlatform* platform = object ? object->GetComponent<FinishPlatform>() : nullptr) {
        platform->SetLevel(LevelController::level());
        // The level holds a single finish platform, so with several finish markers the one baked
        // last is kept.
        LevelController::level()->finishPlatform = platform;
    } else {
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no FinishPlatform");
    }
    LevelItem::PrepareForGame();
}

// --- Dummy ends -----------------------------------------------------------------------------------------------------

void LevelDummyEnd::BuildLevelObject(GameObject& object) {
    // Normal: the gate's floor plate, 6 m long; races: the wide start line of eight lanes.
    GameObject* normal = EmptyChild(object, "Normal");
    // The z scale doubles as the platform's length: PlatformLength reads it back, and the trigger
    // boxes and surface points are derived from it. Changing it here moves all of them.
    normal->GetTransform()->SetLocalScale({1.0f, 1.0f, 6.0f});
    GameObject* races = EmptyChild(object, "Races");
    races->GetTransform()->SetLocalScale({1.0f, 1.0f, 8.0f});
    object.AddComponent<engine::BoxCollider>()->SetTrigger(true);
}

float LevelDummyEnd::PlatformLength() {
    // Gives 6 in normal mode and 8 in races mode for newly built objects. If the child is missing
    // the length is 0, and everything placed at half the length falls on the marker's origin.
    GameObject* platform = LevelObjectChild(racesMode ? "Races" : "Normal");
    return platform ? platform->GetTransform()->GetLocalScale().z : 0.0f;
}

void LevelDummyEnd::ShowPlatforms() {
    // Exactly one of the two platforms is active at a time; a missing one is skipped.
    if (GameObject* normal = LevelObjectChild("Normal")) {
        normal->SetActive(!racesMode);
    }
    if (GameObject* races = LevelObjectChild("Races")) {
        races->SetActive(racesMode);
    }
}

void LevelDummyFinish::Refresh() {
    RefreshLocation();
    ShowPlatforms();
    GameObject* object = levelObject();
    if (auto* box = object ? object->GetComponent<engine::BoxCollider>() : nullptr) {
        // The trigger sits half a length behind the origin, at z = -3 in normal mode and z = -4 in
        // races mode. That is the position GetSurfacePoint returns for surface 0, so the two have
        // to change together.
        box->SetCenter({0.0f, 0.0f, -PlatformLength() / 2.0f});
        box->SetSize(racesMode ? Vector3(0.1f, 0.5f, 1.0f) : Vector3(4.5f, 1.0f, 0.5f));
    }
}

OrientedPoint LevelDummyFinish::GetSurfacePoint(int surfaceIndex, Vector2, Space relativeTo) {
    // Surface 0 is the edge that joins on to the level; any other index gives the marker's own
    // origin.
    const OrientedPoint self =
        surfaceIndex == 0 ? OrientedPoint(Vector3(0.0f, 0.0f, -PlatformLength() / 2.0f), Quaternion::Identity())
                          : OrientedPoint::zero();
    return relativeTo == Space::World ? TransformOrientedPoint(self) : self;
}

void LevelDummyFinish::PrepareForGame() {
    Level* level = LevelController::level();
    // The marker's own world pose becomes the finish point, with no shift by the platform length,
    // unlike the start marker.
    level->pointFinish = WorldPose(transform());
    level->platformFinish = DetachLevelObject("Dummy Finish");
    LevelItem::PrepareForGame();
}

void LevelDummyStart::BuildLevelObject(GameObject& object) {
    // Builds the two platforms and the trigger box first, then adds the arrow that only the start
    // needs.
    LevelDummyEnd::BuildLevelObject(object);
    // The ball starts 2 m onto the ground that begins where the 6 m platform ends.
    EmptyChild(object, "Arrow", {0.0f, 0.7f, 8.0f});
}

void LevelDummyStart::Refresh() {
    RefreshLocation();
    // Keeps the start ahead of its siblings in the hierarchy after every refresh.
    transform()->SetAsFirstSibling();
    ShowPlatforms();
    GameObject* object = levelObject();
    if (auto* box = object ? object->GetComponent<engine::BoxCollider>() : nullptr) {
        box->SetTrigger(true);
        // The start's trigger works in races mode alone; in normal mode the box is sized but
        // disabled.
        box->SetEnabled(racesMode);
        // Mirrors the finish: the box lies in front of the origin, at z = 3 in normal mode and z =
        // 4 in races mode.
        box->SetCenter({0.0f, 0.0f, PlatformLength() / 2.0f});
        box->SetSize(racesMode ? Vector3(0.1f, 0.5f, 1.0f) : Vector3(4.5f, 1.0f, 0.5f));
    }
}

OrientedPoint LevelDummyStart::GetSurfacePoint(int surfaceIndex, Vector2, Space relativeTo) {
    // Surfaces 0 and 1 are the two ends of the platform. With length 6 they lie at z = -3 and z =
    // 3, the second one turned by HalfTurnUp. Any other index gives the origin.
    const float half = PlatformLength() / 2.0f;
    OrientedPoint self = OrientedPoint::zero();
    if (surfaceIndex == 0) {
        self = OrientedPoint(Vector3(0.0f, 0.0f, -half), Quaternion::Identity());
    } else if (surfaceIndex == 1) {
        self = OrientedPoint(Vector3(0.0f, 0.0f, half), HalfTurnUp());
    }
    return relativeTo == Space::World ? TransformOrientedPoint(self) : self;
}

void LevelDummyStart::PrepareForGame() {
    Level* level = LevelController::level();
    // The length and the arrow are looked up as children of the level object, so both are read
    // before DetachLevelObject takes that object away from the marker.
    const float length = PlatformLength();
    level->pointStart =
        OrientedPoint(transform()->GetPosition() + transform()->GetRotation() * Vector3(0.0f, 0.0f, length),
                      transform()->GetRotation());
    OrientedPoint pose;
    const bool hasArrow = TakeArrowPose(pose);
    level->platformStart = DetachLevelObject("Dummy Start");
    if (hasArrow) {
        level->hasSpawnPointStart = true;
        level->spawnPointStart = pose;
    }
    LevelItem::PrepareForGame();
}

// --- Collectables and keys ------------------------------------------------------------------------------------------

void LevelCollectable::BuildLevelObject(GameObject& object) {
    object.AddComponent<CollectableContainer>();
}

CollectableTypes LevelCollectable::GetCollectableType() const {
    LevelController* controller = LevelController::parentLevel();
    // A negative group turns into a very large unsigned value, so this one upper bound check
    // covers both ends. Outside the range, or without a parent level, the type is coin.
    const auto g = static_cast<size_t>(collectableGroup);
    return controller && g < controller->collectableGroupsTypes.size() ? controller->collectableGroupsTypes[g]
                                                                       : CollectableTypes::coin;
}

bool LevelCollectable::GetCollectableVisibility() const {
    LevelController* controller = LevelController::parentLevel();
    const auto g = static_cast<size_t>(collectableGroup);
    // Visible unless the parent level explicitly stores 0 for the group; a missing controller or
    // an unknown group counts as visible.
    return !controller || g >= controller->collectableGroupsEnabledStates.size() ||
           controller->collectableGroupsEnabledStates[g] != 0;
}

void LevelCollectable::RefreshCollectablePlaceholder() {
    GameObject* object = levelObject();
    auto* container = object ? object->GetOrAddComponent<CollectableContainer>() : nullptr;
    if (!container) {
        return;
    }
    const CollectableTypes t = GetCollectableType();
    // The collectable is reloaded only when its type has changed or none is loaded, so an ordinary
    // refresh keeps the existing object. The old one is destroyed first, so that a container never
    // shows two.
    if (t != collectablePlaceholderType || !container->collectable) {
        collectablePlaceholderType = t;
        if (container->collectable) {
            container->DestroyCollectable(true);
        }
        container->LoadCollectable(t);
    }
    if (container->collectable) {
        // Done on every refresh and not just after a reload, because the group's visibility or the
        // chosen group can change while the type stays the same.
        container->collectable->GetGameObject()->SetActive(GetCollectableVisibility());
        container->collectable->SetAppearanceForGroup(collectableGroup);
    }
}

void LevelCollectable::Refresh() {
    // Runs first, so that the material step below works on a collectable of the current type.
    RefreshCollectablePlaceholder();
    if (GetCollectableType() == CollectableTypes::coin) {
        GameObject* object = levelObject();
        auto* container = object ? object->GetComponent<CollectableContainer>() : nullptr;
        std::shared_ptr<LevelTheme> theme = LevelController::theme();
        // Only coins take a material from the theme, and only when the theme has a main one; other
        // types keep what they were loaded with.
        if (container && theme && theme->coin.main) {
            container->collectableMaterials = {theme->coin.main};
            container->RefreshMaterials();
        }
    }
    RefreshLocation();
}

void LevelCollectable::PrepareForGame() {
    GameObject* object = DetachLevelObject("CollectableContainer");
    if (auto* container = object ? object->GetComponent<CollectableContainer>() : nullptr) {
        // What was loaded for authoring is a placeholder, so it is removed. The baked container
        // keeps its level and group, through which the collectable can be chosen later.
        if (container->collectable) {
            container->DestroyCollectable(true);
        }
        container->level = LevelController::level();
        container->collectableGroup = collectableGroup;
        LevelController::level()->collectableContainers.push_back(container);
    } else {
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no CollectableContainer");
    }
    LevelItem::PrepareForGame();
}

void LevelCollectableKey::BuildLevelObject(GameObject& object) {
    auto* key = object.AddComponent<CollectableKey>();
    key->key = AddBox(object, "Key", {0.0f, 0.8f, 0.0f}, {0.25f, 0.6f, 0.08f}, {1.0f, 0.82f, 0.2f, 1.0f});
    // Unlike the checkpoints, the trigger sits on the root object, so the "LevelKey" tag goes
    // there too. The sphere is centred on the key at y = 0.8 with radius 0.7 and so covers heights
    // from 0.1 to 1.5.
    auto* trigger = AddTrigger<engine::SphereCollider>(object, "LevelKey");
    trigger->SetRadius(0.7f);
    trigger->SetCenter({0.0f, 0.8f, 0.0f});
    key->triggerCollider = trigger;
}

void LevelCollectableKey::PrepareForGame() {
    GameObject* object = DetachLevelObject("CollectableKey");
    if (auto* key = object ? object->GetComponent<CollectableKey>() : nullptr) {
        key->SetLevel(LevelController::level());
        // The authored difficulty travels with the key; the level's list holds keys of every
        // difficulty together.
        key->difficulty = difficulty;
        LevelController::level()->collectableKeys.push_back(key);
    } else {
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no CollectableKey");
    }
    LevelItem::PrepareForGame();
}

// --- Portals and tutorial targets -----------------------------------------------------------------------------------

void LevelPortalLocation::Refresh() {
    GameObject* object = levelObject();
    // The first child is taken to be the portal's visible part. An empty level object is fine and
    // is left alone.
    if (object && object->ChildCount() > 0) {
        object->GetChild(0)->SetActive(showPortal);
    }
    LevelItem::Refresh();
}

void LevelPortalLocation::PrepareForGame() {
    Level* level = LevelController::level();
    level->hasPortalLocation = true;
    // Stores the pose of the marker itself and not of its level object. There is one slot, so a
    // later marker overwrites an earlier one.
    level->portalLocation = WorldPose(transform());
    LevelItem::PrepareForGame();
}

void LevelBonusLevelPortal::PrepareForGame() {
    Level* level = LevelController::level();
    const OrientedPoint pose = WorldPose(transform());
    // Type 0 fills the bonus level portal and type 2 the hardcore one, while 1 and every other
    // value fall through to the gate. The three slots are independent, so one level can hold one
    // of each.
    if (portalType == 0) {
        level->hasBonusLevelPortalLocation = true;
        level->bonusLevelPortalLocation = pose;
    } else if (portalType == 2) {
        level->hasBonusLevelHardcorePortalLocation = true;
        level->bonusLevelHardcorePortalLocation = pose;
    } else {
        level->hasBonusLevelPortalGateLocation = true;
        level->bonusLevelPortalGateLocation = pose;
    }
    LevelItem::PrepareForGame();
}

void LevelTutorialTarget::BuildLevelObject(GameObject& object) {
    auto* target = object.AddComponent<TutorialTarget>();
    // The visible sphere is a child, while the tagged trigger sits on the root. Hiding the
    // renderer therefore leaves the trigger working.
    GameObject* shape = AddSphere(object, "Target", Vector3::Zero(), 0.5f, {0.2f, 0.9f, 0.4f, 0.5f});
    target->theRenderer = shape->GetComponent<engine::Renderer>();
    target->triggerCollider = AddTrigger<engine::SphereCollider>(object, "TutorialTarget");
}

void LevelTutorialTarget::UpdateName() {
    // The group comes first: group 1 with index 2 gives "Tutorial 1 Target 2".
    GetGameObject()->SetName(Numbered("Tutorial %d Target %d", group, index));
}

void LevelTutorialTarget::Refresh() {
    UpdateName();
    GameObject* object = levelObject();
    if (auto* target = object ? object->GetComponent<TutorialTarget>() : nullptr; target && target->theRenderer) {
        // The visible flag affects authoring only, since baking switches the renderer off in any
        // case.
        target->theRenderer->SetEnabled(visible);
    }
    LevelItem::Refresh();
}

void LevelTutorialTarget::PrepareForGame() {
    GameObject* object = DetachLevelObject("TutorialTarget");
    if (auto* target = object ? object->GetComponent<TutorialTarget>() : nullptr) {
        target->SetLevel(LevelController::level());
        target->index = index;
        target->group = group;
        if (target->theRenderer) {
            // In the game the target is felt through its trigger and not seen, whatever the
            // visible flag was.
            target->theRenderer->SetEnabled(false);
        }
        LevelController::level()->tutorialTargets.push_back(target);
    } else {
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no TutorialTarget");
    }
    LevelItem::PrepareForGame();
}

// --- Camera path ----------------------------------------------------------------------------------------------------

void LevelCameraPath::Init() {
    // As in LevelFinish::Init, the flag is sampled before the base call so that the first-time
    // refresh happens once.
    const bool first = !levelItemInitialized;
    LevelItem::Init();
    if (AuthoringHost::editing && first) {
        Refresh();
    }
}

void LevelCameraPath::RefreshLocation() {
    LevelItem::RefreshLocation();
    // Whatever rotation the base placement gives is discarded, so the control points stay aligned
    // with the world axes.
    transform()->SetRotation(Quaternion::Identity());
}

void LevelCameraPath::Refresh() {
    RefreshLocation();
    GetGameObject()->SetName("Camera Path " + std::to_string(instanceId));
    transform()->SetAsFirstSibling();
    if (GameObject* object = levelObject()) {
        // Clears any offset, rotation or scale on the generated object, so that it coincides with
        // the marker.
        object->GetTransform()->SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
        object->GetTransform()->SetLocalScale(Vector3::One());
    }
}

OrientedPoint LevelCameraPath::GetSurfacePoint(int, Vector2, Space relativeTo) {
    const OrientedPoint self = OrientedPoint::zero();
    if (relativeTo != Space::World) {
        return self;
    }
    // The position follows the marker, but the rotation is held at identity, in keeping with
    // RefreshLocation.
    return OrientedPoint(TransformOrientedPoint(self).position, Quaternion::Identity());
}

void LevelCameraPath::PrepareForGame() {
    // Named after the stored identity, not the bake-time one, so that baking the same source twice writes the
    // same template.
    GameObject* object = DetachLevelObject("Camera Path " + std::to_string(instanceId));
    // One segment needs two points. With a single point there would be zero segments, and the
    // index below would become -1.
    if (object && controlPoints.size() >= 2) {
        auto* path = object->GetOrAddComponent<CameraPath>();
        path->SetLevel(LevelController::level());
        path->level = LevelController::level();
        path->curveResolution = curveResolution;
        path->lengthResolution = lengthResolution;
        path->pointsStep = pointsStep;
        path->calculationRadius = calculationRadius;
        // The control points are converted to world space once. The curve captures its own copy of
        // this list, so it stays valid after this method returns and no longer depends on the
        // marker.
        std::vector<Vector3> world;
        for (const Vector3& p : controlPoints) {
            world.push_back(transform()->GetPosition() + transform()->GetRotation() * p);
        }
        // Catmull-Rom through the control points: a smooth curve that passes through every authored point.
        path->curve = [world](float t) {
            // Splits t in [0, 1] evenly over the segments, whatever their length. With four points
            // there are three segments: t = 0.5 gives scaled = 1.5, so i = 1 and u = 0.5, halfway
            // between points 1 and 2.
            const int segments = static_cast<int>(world.size()) - 1;
            const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
            // The cap matters at t = 1. With three segments scaled is 3, and without the cap i + 1
            // would read past the last point. Capped, i = 2 and u = 1, which lands exactly on the
            // final point.
            const int i = std::min(static_cast<int>(scaled), segments - 1);
            const float u = scaled - static_cast<float>(i);
            // The outer neighbours are clamped, so the end points are used twice: in the first
            // segment p0 equals p1, and in the last p3 equals p2.
            const Vector3 p0 = world[static_cast<size_t>(std::max(i - 1, 0))];
            const Vector3 p1 = world[static_cast<size_t>(i)];
            const Vector3 p2 = world[static_cast<size_t>(i + 1)];
            const Vector3 p3 = world[static_cast<size_t>(std::min(i + 2, segments))];
            const float u2 = u * u;
            const float u3 = u2 * u;
            // At u = 0 this reduces to p1 and at u = 1 to p2, which makes neighbouring segments
            // meet. Halfway, the weights of p0 to p3 are -1/16, 9/16, 9/16 and -1/16.
            return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
                    (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
                   0.5f;
        };
        // Comes last, once the curve and the sampling settings it may draw on are in place.
        path->InitPointsPath();
    } else if (object) {
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has fewer than two control points");
    }
    LevelItem::PrepareForGame();
}

// --- Fields ---------------------------------------------------------------------------------------------------------

engine::FieldList<LevelMarkerItem> LevelMarkerItem::Fields() {
    // Adds no fields of its own, but gives the marker types one shared link to the fields of
    // LevelItem.
    return engine::FieldList<LevelMarkerItem>("LevelMarkerItem").Base<LevelItem>();
}
engine::FieldList<LevelStart> LevelStart::Fields() {
    return engine::FieldList<LevelStart>("LevelStart").Base<LevelMarkerItem>();
}
engine::FieldList<LevelSpawnpoint> LevelSpawnpoint::Fields() {
    return engine::FieldList<LevelSpawnpoint>("LevelSpawnpoint")
        .Base<LevelMarkerItem>()
        .Add("spawnpointNumber", &LevelSpawnpoint::spawnpointNumber);
}
engine::FieldList<LevelCheckpoint> LevelCheckpoint::Fields() {
    return engine::FieldList<LevelCheckpoint>("LevelCheckpoint")
        .Base<LevelMarkerItem>()
        .Add("checkpointNumber", &LevelCheckpoint::checkpointNumber);
}
engine::FieldList<LevelCheckpointV2> LevelCheckpointV2::Fields() {
    using C = LevelCheckpointV2;
    // The two template meshes are listed with the authored values, while the meshes generated from
    // them are left out, since RefreshMeshes can rebuild them.
    return engine::FieldList<C>("LevelCheckpointV2")
        .Base<LevelMarkerItem>()
        .Add("checkpointNumber", &C::checkpointNumber)
        .Add("isSpawnpoint", &C::isSpawnpoint)
        .Add("size", &C::size)
        .Add("originalMeshMiddle", &C::originalMeshMiddle)
        .Add("originalMeshSide", &C::originalMeshSide);
}
engine::FieldList<LevelDebugSpawn> LevelDebugSpawn::Fields() {
    return engine::FieldList<LevelDebugSpawn>("LevelDebugSpawn").Base<LevelMarkerItem>();
}
engine::FieldList<LevelFinish> LevelFinish::Fields() {
    return engine::FieldList<LevelFinish>("LevelFinish")
        .Base<LevelMarkerItem>()
        .Add("originalMeshMiddle", &LevelFinish::originalMeshMiddle)
        .Add("originalMeshSide", &LevelFinish::originalMeshSide);
}
engine::FieldList<LevelDummyEnd> LevelDummyEnd::Fields() {
    // racesMode is listed once here, and the start and finish types take it over through their
    // base.
    return engine::FieldList<LevelDummyEnd>("LevelDummyEnd")
        .Base<LevelMarkerItem>()
        .Add("racesMode", &LevelDummyEnd::racesMode);
}
engine::FieldList<LevelDummyFinish> LevelDummyFinish::Fields() {
    return engine::FieldList<LevelDummyFinish>("LevelDummyFinish").Base<LevelDummyEnd>();
}
engine::FieldList<LevelDummyStart> LevelDummyStart::Fields() {
    return engine::FieldList<LevelDummyStart>("LevelDummyStart").Base<LevelDummyEnd>();
}
engine::FieldList<LevelCollectable> LevelCollectable::Fields() {
    using C = LevelCollectable;
    return engine::FieldList<C>("LevelCollectable")
        .Base<LevelMarkerItem>()
        .Add("expandTabOwn", &C::expandTabOwn)
        .Add("collectableGroup", &C::collectableGroup)
        .Add("collectablePlaceholderType", &C::collectablePlaceholderType);
}
engine::FieldList<LevelCollectableKey> LevelCollectableKey::Fields() {
    using C = LevelCollectableKey;
    return engine::FieldList<C>("LevelCollectableKey")
        .Base<LevelMarkerItem>()
        .Add("expandTabOwn", &C::expandTabOwn)
        .Add("difficulty", &C::difficulty);
}
engine::FieldList<LevelPortalLocation> LevelPortalLocation::Fields() {
    return engine::FieldList<LevelPortalLocation>("LevelPortalLocation")
        .Base<LevelMarkerItem>()
        .Add("showPortal", &LevelPortalLocation::showPortal);
}
engine::FieldList<LevelBonusLevelPortal> LevelBonusLevelPortal::Fields() {
    return engine::FieldList<LevelBonusLevelPortal>("LevelBonusLevelPortal")
        .Base<LevelMarkerItem>()
        .Add("portalType", &LevelBonusLevelPortal::portalType);
}
engine::FieldList<LevelTutorialTarget> LevelTutorialTarget::Fields() {
    return engine::FieldList<LevelTutorialTarget>("LevelTutorialTarget")
        .Base<LevelMarkerItem>()
        .Add("index", &LevelTutorialTarget::index)
        .Add("group", &LevelTutorialTarget::group);
}
engine::FieldList<LevelCameraPath> LevelCameraPath::Fields() {
    return engine::FieldList<LevelCameraPath>("LevelCameraPath")
        .Base<LevelMarkerItem>()
        .Add("controlPoints", &LevelCameraPath::controlPoints);
}

// Makes the component types known to the registry by name. LevelMarkerItem and LevelDummyEnd are
// not registered, as they serve here as bases for the concrete markers. A new marker type needs an
// entry here as well as its own field list.
void RegisterMarkerItems() {
    // The selection marker the strip and obstacle items put on their generated objects.
    engine::ComponentRegistry::Register<SelectParent>("Vexa.SelectParent");
    engine::ComponentRegistry::Register<LevelController>("Vexa.LevelController");
    engine::ComponentRegistry::Register<LevelStart>("Vexa.LevelStart");
    engine::ComponentRegistry::Register<LevelSpawnpoint>("Vexa.LevelSpawnpoint");
    engine::ComponentRegistry::Register<LevelCheckpoint>("Vexa.LevelCheckpoint");
    engine::ComponentRegistry::Register<LevelCheckpointV2>("Vexa.LevelCheckpointV2");
    engine::ComponentRegistry::Register<LevelDebugSpawn>("Vexa.LevelDebugSpawn");
    engine::ComponentRegistry::Register<LevelFinish>("Vexa.LevelFinish");
    engine::ComponentRegistry::Register<LevelDummyFinish>("Vexa.LevelDummyFinish");
    engine::ComponentRegistry::Register<LevelDummyStart>("Vexa.LevelDummyStart");
    engine::ComponentRegistry::Register<LevelCollectable>("Vexa.LevelCollectable");
    engine::ComponentRegistry::Register<LevelCollectableKey>("Vexa.LevelCollectableKey");
    engine::ComponentRegistry::Register<LevelPortalLocation>("Vexa.LevelPortalLocation");
    engine::ComponentRegistry::Register<LevelBonusLevelPortal>("Vexa.LevelBonusLevelPortal");
    engine::ComponentRegistry::Register<LevelTutorialTarget>("Vexa.LevelTutorialTarget");
    engine::ComponentRegistry::Register<LevelCameraPath>("Vexa.LevelCameraPath");
}

} // namespace Vexa
