/*
 * Builds the two spawner items in the editor and bakes them into run-time spawners. Both work on a
 * generated object that is found, or instantiated from a template, the first time it is needed;
 * the spawner component on it is then cached. While editing, Init leads to Refresh, which sizes
 * the portals and brings the preview up to date. PrepareForGame then copies the parameters into
 * the spawner, strips the previews and arrows, and destroys the item. The bake does not size the
 * portals itself, so it relies on what the last Refresh left on them.
 */
#include "obstacles/LevelSpawnerItems.h"

#include "obstacles/GeneratorPushBox.h"
#include "obstacles/ObstacleItem.h"
#include "obstacles/PushTemplates.h"

#include "geometry/LevelController.h"

#include "core/GameConfig.h"
#include "level/LevelPrefabs.h"
#include "level/ResourceHandler.h"
#include "level/SoundEmitter.h"

#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldList.h"

#include <algorithm>

namespace Vexa {

using engine::GameObject;
using engine::Quaternion;
using engine::Space;
using engine::Vector2;
using engine::Vector3;

namespace {

// Doubles as the tag by which DestroySpawningObject recognises previews, so creation and removal
// must use this same constant.
constexpr const char* PREVIEW_NAME = "SpawingObject";

// LookRotation takes the forward axis first and the up hint second, the reverse of this parameter
// order. The callers pass perpendicular y and z, so both axes are kept exactly and x follows from
// them.
OrientedPoint Framed(Vector3 position, Vector3 y, Vector3 z) {
    return OrientedPoint(position, Quaternion::LookRotation(z, y));
}

} // namespace

// --- Object spawner -------------------------------------------------------------------------------------------------

GameObject* LevelObjectSpawner::levelObject() {
    if (GameObject* found = FindLevelObject()) {
        return found;
    }
    // Reached when no generated object exists yet. The result can be null, which is why callers
    // test it before use.
    _levelObject = PushTemplates::InstantiateLevelObject(PushTemplates::OBJECT_SPAWNER, *GetGameObject());
    return _levelObject.Get();
}

// Looks the component up once and caches it. A failed lookup is not remembered: the next call
// tries again, so a template that arrives later is still picked up.
ObjectSpawner* LevelObjectSpawner::objectSpawner() {
    if (!_objectSpawner) {
        GameObject* object = levelObject();
        _objectSpawner = object ? object->GetComponent<ObjectSpawner>() : nullptr;
    }
    return _objectSpawner.Get();
}

// Does nothing outside the editor or on an item that is already initialised, so the preview is not
// built a second time from here.
void LevelObjectSpawner::Init() {
    if (!AuthoringHost::editing || levelItemInitialized) {
        return;
    }
    LevelItem::Init();
    Refresh();
}

// The portal must be scaled before the preview is placed, because GetObjectOffset reads the
// portal's z scale.
void LevelObjectSpawner::Refresh() {
    ObstacleItem::RenameItem(*this, "Object Spawner ");
    RefreshShape();
    RefreshSpawningObject();
    LevelItem::Refresh();
}

void LevelObjectSpawner::RefreshShape() {
    ObjectSpawner* spawner = objectSpawner();
    if (spawner && spawner->portal) {
        spawner->portal->GetTransform()->SetLocalScale(Vector3::One() * size);
    }
}

// Rebuilds the preview from scratch, so a change of type, size or rotation needs no special
// handling. If the ball template or the spawner is missing, the item is simply left without a
// preview.
void LevelObjectSpawner::RefreshSpawningObject() {
    ObjectSpawner* spawner = objectSpawner();
    if (!spawner) {
        return;
    }
    DestroySpawningObject();
    if (objectType == ObjectSpawner::ObjectType::ball) {
        SpawnerBall* ball = CreateSpawnerBall();
        spawningObject = ball ? ball->GetGameObject() : nullptr;
    } else if (objectType == ObjectSpawner::ObjectType::box) {
        SpawnerBox* box = CreateSpawnerBox();
        spawningObject = box ? box->GetGameObject() : nullptr;
    }
    GameObject* preview = spawningObject.Get();
    if (!preview) {
        return;
    }
    preview->SetName(PREVIEW_NAME);
    engine::Transform* t = preview->GetTransform();
    t->SetParent(spawner->GetTransform(), false);
    // Rotation goes before position: for a box, GetObjectOffset measures the preview as it is
    // turned now, and a tilted box reaches further along z than a straight one.
    t->SetLocalRotation(objectRotation);
    t->SetLocalPosition(Vector3::Forward() * GetObjectOffset());
    ObstacleItem::EnsureSelectParent(*preview);
}

// Finds previews by name instead of through spawningObject, so one that the reference no longer
// points to is removed as well.
void LevelObjectSpawner::DestroySpawningObject() {
    GameObject* object = levelObject();
    if (!object) {
        return;
    }
    // Collected first and destroyed afterwards, because destroying a child at once would change
    // the list being walked.
    std::vector<GameObject*> previews;
    for (GameObject* child : object->Children()) {
        if (child->GetName() == PREVIEW_NAME) {
            previews.push_back(child);
        }
    }
    for (GameObject* preview : previews) {
        engine::Object::DestroyImmediate(preview);
    }
}

SpawnerBall* LevelObjectSpawner::CreateSpawnerBall() {
    SpawnerBall* ball = ResourceHandler::LoadSpawnerBall();
    if (!ball) {
        return nullptr;
    }
    // The z component alone counts as the ball's diameter, here and in GetObjectOffset, while the
    // transform below takes all three components.
    ball->size = objectSize.z;
    ball->GetGameObject()->SetName("Spawner Ball");
    ball->GetTransform()->SetLocalScale(objectSize);
    return ball;
}

// Serves both as the edit-time preview, which RefreshSpawningObject renames, and as the object the
// bake hands to the spawner. The size goes into the mesh itself and the transform's scale is left
// alone.
SpawnerBox* LevelObjectSpawner::CreateSpawnerBox() {
    GameObject* object = GameObject::Create("Spawner Box");
    auto mesh = std::make_shared<engine::Mesh>("SpawnerBox_renderer");
    GeneratorPushBox::Settings settings;
    settings.size = objectSize;
    settings.edgeSize = 0.02f;
    settings.cornerSize = 0.25f;
    GeneratorPushBox(settings).GenerateMesh(*mesh);
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    ObstacleItem::SetupRenderer(*renderer,
                                {engine::Resources::Load<engine::Material>("Materials/SpawnerBox1"),
                                 engine::Resources::Load<engine::Material>("Materials/SpawnerBox2")},
                                true, true);
    auto* collider = object->AddComponent<engine::BoxCollider>();
    // Taken from the finished mesh rather than from objectSize, so the collider follows the shape
    // the generator really produced.
    collider->SetCenter(mesh->GetBounds().center);
    collider->SetSize(mesh->GetBounds().Size());
    collider->SetSharedMaterial(ObstacleItem::LoadPhysicsMaterial("PhysicsMaterials/PushBox"));
    object->AddComponent<engine::Rigidbody>();
    SoundEmitter* emitter = ObstacleItem::AddSoundEmitter(*object, SoundEmitterType::SpawnerBox);
    auto* box = object->AddComponent<SpawnerBox>();
    // A negative layer index falls back to layer 0.
    object->SetLayer(std::max(0, Layers::Obstacle()));
    if (ObjectSpawner* spawner = objectSpawner()) {
        object->GetTransform()->SetParent(spawner->GetTransform(), false);
    }
    box->soundEmitter = emitter;
    box->size = objectSize;
    return box;
}

engine::Bounds LevelObjectSpawner::GetLocalBounds(engine::Transform& target, engine::Transform& parent) {
    const Vector3 saved = target.GetLocalPosition();
    // Only the turned and scaled shape is wanted. With the preview's own offset left in, the
    // bounds would stretch from the origin to the displaced box and the measured extent would grow
    // with each placement. The position is put back below.
    target.SetLocalPosition(Vector3::Zero());
    engine::Bounds bounds(Vector3::Zero(), Vector3::Zero());
    auto* filter = target.GetGameObject()->GetComponent<engine::MeshFilter>();
    if (filter && filter->GetSharedMesh()) {
        const Vector3 e = filter->GetSharedMesh()->GetBounds().extents;
        // The three low bits of i choose the sign on x, y and z, giving the eight corners. Half
        // sizes of 0.5 turned by 45 degrees about x give a z extent of 0.5 x 0.707 + 0.5 x 0.707,
        // about 0.707, instead of 0.5.
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner((i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z);
            bounds.Encapsulate(parent.InverseTransformPoint(target.TransformPoint(corner)));
        }
    }
    target.SetLocalPosition(saved);
    return bounds;
}

// Adds half the object's depth, half the portal's thickness and a 0.05 gap, so the object just
// clears the portal. A ball of size 1 at portal scale 1 gets 0.5 + 0.05 plus half of
// portalThickness; at portal scale 2 the last part is the whole portalThickness. A box without a
// preview counts as depth 0, and a missing portal as scale 1.
float LevelObjectSpawner::GetObjectOffset() {
    float e = 0.0f;
    if (objectType == ObjectSpawner::ObjectType::box) {
        GameObject* preview = spawningObject.Get();
        GameObject* object = levelObject();
        if (preview && object) {
            e = GetLocalBounds(*preview->GetTransform(), *object->GetTransform()).extents.z;
        }
    } else if (objectType == ObjectSpawner::ObjectType::ball) {
        e = objectSize.z * 0.5f;
    }
    float portalDepth = 1.0f;
    if (ObjectSpawner* spawner = objectSpawner(); spawner && spawner->portal) {
        portalDepth = spawner->portal->GetTransform()->GetLocalScale().z;
    }
    return e + ObjectSpawner::portalThickness * portalDepth * 0.5f + 0.05f;
}

// Without a spawner there is nothing to configure, so the error is reported and the item is still
// removed from the level.
void LevelObjectSpawner::PrepareForGame() {
    GameObject* object = levelObject();
    ObjectSpawner* spawner = objectSpawner();
    if (!object || !spawner) {
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no ObjectSpawner in its LevelObject");
        ObstacleItem::DestroyItem(*this);
        return;
    }
    if (!spawningObject) {
        RefreshSpawningObject(); // the offset is measured on the preview
    }
    // The spawner lives on this object and has to outlast the item, which is destroyed at the end,
    // so the object is kept first.
    ObstacleItem::KeepObject(*this, *object, "Object Spawner");
    if (engine::Transform* arrow = object->GetTransform()->Find("Arrow")) {
        engine::Object::DestroyImmediate(arrow->GetGameObject());
    }
    ObstacleItem::BindToLevel(*spawner);
    spawner->timetable.delay = delay;
    spawner->timetable.interval = interval;
    spawner->timetable.intervalVariation = intervalVariation;
    spawner->spawningSpeed = spawningSpeed;
    spawner->objectType = objectType;
    spawner->objectSize = objectSize;
    spawner->objectRotation = objectRotation;
    // Must run while the preview still exists, since a box is measured on it.
    spawner->objectOffset = GetObjectOffset();
    if (objectType == ObjectSpawner::ObjectType::box) {
        // A fresh box is built for the run time. It keeps the name "Spawner Box", so the removal
        // of previews below does not touch it. For a ball nothing is handed over here.
        spawner->SetSpawningObject(CreateSpawnerBox());
    }
    DestroySpawningObject();
    ObstacleItem::DestroyItem(*this);
}

// Surfaces 1 to 4 are the bottom, top, right and left of the rim, with z pointing to the centre
// and y along the portal's forward axis. At size 2 the rim radius is 0.735 x 2 = 1.47, so surface
// 1 lies at (0, -1.47, 0). The relative position has no influence.
OrientedPoint LevelObjectSpawner::GetSurfacePoint(int surfaceIndex, Vector2, Space relativeTo) {
    const float r = radius * size;
    OrientedPoint self;
    switch (surfaceIndex) {
    case 0:
        self = OrientedPoint::zero();
        break;
    case 1:
        self = Framed({0.0f, -r, 0.0f}, Vector3::Forward(), Vector3::Up());
        break;
    case 2:
        self = Framed({0.0f, r, 0.0f}, Vector3::Forward(), Vector3::Down());
        break;
    case 3:
        self = Framed({r, 0.0f, 0.0f}, Vector3::Forward(), Vector3::Left());
        break;
    case 4:
        self = Framed({-r, 0.0f, 0.0f}, Vector3::Forward(), Vector3::Right());
        break;
    default:
        return OrientedPoint::zero();
    }
    return ObstacleItem::InSpace(*this, self, relativeTo);
}

// spawningObject is left out because Refresh builds the preview anew from the listed values.
engine::FieldList<LevelObjectSpawner> LevelObjectSpawner::Fields() {
    using C = LevelObjectSpawner;
    return engine::FieldList<C>("LevelObjectSpawner")
        .Base<LevelItem>()
        .Add("size", &C::size)
        .Add("delay", &C::delay)
        .Add("interval", &C::interval)
        .Add("intervalVariation", &C::intervalVariation)
        .Add("spawningSpeed", &C::spawningSpeed)
        .Add("objectType", &C::objectType)
        .Add("objectSize", &C::objectSize)
        .Add("objectRotation", &C::objectRotation);
}

// --- Projectile spawner ---------------------------------------------------------------------------------------------

GameObject* LevelProjectileSpawner::levelObject() {
    if (GameObject* found = FindLevelObject()) {
        return found;
    }
    _levelObject = PushTemplates::InstantiateLevelObject(PushTemplates::PROJECTILE_SPAWNER, *GetGameObject());
    return _levelObject.Get();
}

ProjectileSpawner* LevelProjectileSpawner::projectileSpawner() {
    if (!_projectileSpawner) {
        GameObject* object = levelObject();
        _projectileSpawner = object ? object->GetComponent<ProjectileSpawner>() : nullptr;
    }
    return _projectileSpawner.Get();
}

void LevelProjectileSpawner::Init() {
    if (!AuthoringHost::editing || levelItemInitialized) {
        return;
    }
    LevelItem::Init();
    Refresh();
}

void LevelProjectileSpawner::Refresh() {
    ObstacleItem::RenameItem(*this, "Projectile Spawner ");
    RefreshShape();
    LevelItem::Refresh();
}

// Tries the cached reference, then a child of that name, and creates the cylinder last, so an
// existing path is reused instead of doubled.
GameObject* LevelProjectileSpawner::projectilePath() {
    if (GameObject* cached = _projectilePath.Get()) {
        return cached;
    }
    GameObject* object = levelObject();
    if (!object) {
        return nullptr;
    }
    if (engine::Transform* found = object->GetTransform()->Find("ProjectilePath")) {
        _projectilePath = found->GetGameObject();
        return found->GetGameObject();
    }
    // Mesh and material are made once and shared by all projectile spawners. An item's own
    // dimensions must therefore go into the transform, as RefreshShape does, and not into the
    // mesh.
    static const auto cylinder = PushTemplates::CylinderMesh(0.5f, 2.0f, 24);
    static const MaterialRef material = MakeColorMaterial({1.0f, 0.55f, 0.2f, 1.0f}, "Standard", "ProjectilePath");
    GameObject* path = GameObject::Create("ProjectilePath", object->GetTransform());
    path->AddComponent<engine::MeshFilter>()->SetSharedMesh(cylinder);
    path->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({material});
    ObstacleItem::EnsureSelectParent(*path);
    _projectilePath = path;
    return path;
}

// Centres the flight path on the item: with length 8 the start portal sits at z = -4 and the end
// portal at z = 4. Either portal may be missing and is then skipped.
void LevelProjectileSpawner::RefreshShape() {
    ProjectileSpawner* spawner = projectileSpawner();
    if (!spawner) {
        return;
    }
    if (spawner->portalStart) {
        spawner->portalStart->GetTransform()->SetLocalPosition({0.0f, 0.0f, -length / 2.0f});
        spawner->portalStart->GetTransform()->SetLocalScale(Vector3::One() * size);
    }
    if (spawner->portalEnd) {
        spawner->portalEnd->GetTransform()->SetLocalPosition({0.0f, 0.0f, length / 2.0f});
        spawner->portalEnd->GetTransform()->SetLocalScale(Vector3::One() * size);
    }
    if (GameObject* path = projectilePath()) {
        // The cylinder stands along y, so a quarter turn about x lays it along the flight axis.
        // Its height is 2, hence the halved length in the scale: for length 8, 2 x 4 = 8. Its
        // diameter is 1, so size applies directly.
        path->GetTransform()->SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Euler(90.0f, 0.0f, 0.0f));
        path->GetTransform()->SetLocalScale({size, length / 2.0f, size});
    }
}

void LevelProjectileSpawner::PrepareForGame() {
    GameObject* object = levelObject();
    ProjectileSpawner* spawner = projectileSpawner();
    if (!object || !spawner) {
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no ProjectileSpawner in its LevelObject");
        ObstacleItem::DestroyItem(*this);
        return;
    }
    ObstacleItem::KeepObject(*this, *object, "Projectile Spawner");
    if (spawner->portalStart) {
        if (engine::Transform* arrow = spawner->portalStart->GetTransform()->Find("Arrow")) {
            engine::Object::DestroyImmediate(arrow->GetGameObject());
        }
    }
    // Looked up with Find because projectilePath() would create a path just to have it destroyed.
    if (engine::Transform* path = object->GetTransform()->Find("ProjectilePath")) {
        engine::Object::DestroyImmediate(path->GetGameObject());
    }
    // The length is not copied: the spawner gets the distance only through the portal positions
    // set by RefreshShape.
    ObstacleItem::BindToLevel(*spawner);
    spawner->timetable.delay = delay;
    spawner->timetable.interval = interval;
    spawner->timetable.intervalVariation = intervalVariation;
    spawner->projectileSpeed = projectileSpeed;
    spawner->projectileSize = size;
    ObstacleItem::DestroyItem(*this);
}

// Maps a relative position, with (0.5, 0.5) at the centre, onto one of three rectangles whose z
// axis points into the item. The underside is size by length, the two ends are size by size.
OrientedPoint LevelProjectileSpawner::GetRectangleSurfacePoint(int surfaceIndex, Vector2 relativePosition) {
    Vector3 center, x, y, z;
    float width = size, height = size;
    switch (surfaceIndex) {
    case 0:
        // Relative y runs backwards along the path here. With size 0.6 and length 8, (0.5, 0)
        // gives (0, -0.3, 4) under the end portal and (0.5, 1) gives (0, -0.3, -4) under the start
        // portal.
        center = {0.0f, -size / 2.0f, 0.0f}, x = Vector3::Right(), y = Vector3::Back(), z = Vector3::Up();
        height = length;
        break;
    case 1:
        center = {0.0f, 0.0f, -length / 2.0f}, x = Vector3::Right(), y = Vector3::Up(), z = Vector3::Forward();
        break;
    case 2:
        // The far end faces back along the path, so x is flipped to Left to stay consistent with
        // the frame that y and z define.
        center = {0.0f, 0.0f, length / 2.0f}, x = Vector3::Left(), y = Vector3::Up(), z = Vector3::Back();
        break;
    default:
        return OrientedPoint::zero();
    }
    const Vector3 position =
        center + x * ((relativePosition.x - 0.5f) * width) + y * ((relativePosition.y - 0.5f) * height);
    return Framed(position, y, z);
}

OrientedPoint LevelProjectileSpawner::GetSurfacePoint(int surfaceIndex, Vector2 relativePosition, Space relativeTo) {
    return ObstacleItem::InSpace(*this, GetRectangleSurfacePoint(surfaceIndex, relativePosition), relativeTo);
}

engine::FieldList<LevelProjectileSpawner> LevelProjectileSpawner::Fields() {
    using C = LevelProjectileSpawner;
    return engine::FieldList<C>("LevelProjectileSpawner")
        .Base<LevelItem>()
        .Add("size", &C::size)
        .Add("length", &C::length)
        .Add("delay", &C::delay)
        .Add("interval", &C::interval)
        .Add("intervalVariation", &C::intervalVariation)
        .Add("projectileSpeed", &C::projectileSpeed);
}

} // namespace Vexa
