/*
 * Builds three kinds of pushable objects at edit time and converts them into rigid bodies for the
 * game. The bevelled box and the cube stack share one pattern: a first Init while editing calls
 * Refresh, which regenerates geometry and colliders from the authored sizes. The ball instead
 * scales a template that brings its own renderer and body. In PrepareForGame each item derives the
 * mass from its sizes and density, fills in the run-time part and destroys itself last, since
 * those steps read its members. GetBoxSurfacePoint serves both box items for anchoring.
 */
#include "obstacles/LevelPushObjects.h"

#include "obstacles/GeneratorPushBox.h"
#include "obstacles/ObstacleItem.h"
#include "obstacles/PushTemplates.h"

#include "geometry/LevelController.h"

#include "core/GameConfig.h"
#include "level/PushObjects.h"
#include "level/SoundEmitter.h"

#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldList.h"

#include <cmath>
#include <cstdio>

namespace Vexa {

using engine::GameObject;
using engine::Quaternion;
using engine::Space;
using engine::Vector2;
using engine::Vector3;

namespace {

/// Largest angular speed of every push object, radians per second.
constexpr float MAX_ANGULAR_VELOCITY = 20.0f;

// Pads to at least three digits: 7 gives "007", while 1234 stays "1234". Sixteen characters hold
// any 32-bit int with its sign and terminator.
std::string ThreeDigits(int index) {
    char text[16];
    std::snprintf(text, sizeof(text), "%03d", index);
    return text;
}

// floor rounds towards minus infinity, so negative input wraps upwards too: -0.25 gives 0.75 and
// 2.25 gives 0.25.
float Frac(float a) {
    return a - std::floor(a);
}

/// A dynamic body of the mass with the push objects' angular speed cap.
engine::Rigidbody* PushBody(GameObject& object, float mass) {
    auto* body = object.GetOrAddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetMaxAngularVelocity(MAX_ANGULAR_VELOCITY);
    return body;
}

template <class Part> void CopyExplosion(Part& part, bool isExplosive, float power, float radius, float upwards) {
    part.isExplosive = isExplosive;
    part.explosionPower = power;
    part.explosionRadius = radius;
    part.explosionUpwardsModifier = upwards;
}

} // namespace

// Picks the frame of the face, then moves from its centre along two in-plane axes. For extent (2,
// 1, 4), surface 1 and position (0.75, 0.5), the centre (0, 0.5, 0) plus 0.25 * 2 along x gives
// (0.5, 0.5, 0). Positions are not clamped, so values outside 0 to 1 leave the face.
OrientedPoint GetBoxSurfacePoint(Vector3 extent, int surfaceIndex, Vector2 relativePosition) {
    // center is the middle of the face, x and y span it, and z is the normal pointing into the
    // box; width is measured along x and height along y. In each row x equals y cross z, which
    // makes it the right axis of the rotation built from z and y. A row that broke this would run
    // its horizontal coordinate backwards.
    struct Surface {
        Vector3 center, x, y, z;
        float width, height;
    };
    const float X = extent.x, Y = extent.y, Z = extent.z;
    Surface s;
    switch (surfaceIndex) {
    case 0:
        s = {{0, -Y / 2, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, X, Z};
        break;
    case 1:
        s = {{0, Y / 2, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, X, Z};
        break;
    case 2:
        s = {{0, 0, Z / 2}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}, X, Y};
        break;
    case 3:
        s = {{0, 0, -Z / 2}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, X, Y};
        break;
    case 4:
        // On the two X faces the horizontal axis runs along z, so their width is the extent's Z.
        s = {{X / 2, 0, 0}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, Z, Y};
        break;
    case 5:
        s = {{-X / 2, 0, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}, Z, Y};
        break;
    default:
        return OrientedPoint::zero();
    }
    const Vector3 position =
        s.center + s.x * ((relativePosition.x - 0.5f) * s.width) + s.y * ((relativePosition.y - 0.5f) * s.height);
    return OrientedPoint(position, Quaternion::LookRotation(s.z, s.y));
}

// --- Push box -------------------------------------------------------------------------------------------------------

GameObject* LevelPushBox::levelObject() {
    if (GameObject* found = FindLevelObject()) {
        return found;
    }
    _levelObject = ObstacleItem::CreateLevelObject(*this);
    return _levelObject.Get();
}

void LevelPushBox::Init() {
    if (!AuthoringHost::editing || levelItemInitialized) {
        return;
    }
    LevelItem::Init();
    Refresh();
}

void LevelPushBox::Refresh() {
    // Renaming comes first because a newly made mesh takes its name from the item.
    ObstacleItem::RenameItem(*this, "Push Box ");
    RefreshShape();
    LevelItem::Refresh();
}

void LevelPushBox::RefreshShape() {
    GameObject* object = levelObject();
    if (!object) {
        return;
    }
    object->GetTransform()->SetLocalScale(Vector3::One());
    RefreshRendererMesh();
    RefreshCollider();
}

void LevelPushBox::RefreshRendererMesh() {
    GameObject* object = levelObject();
    if (!object) {
        return;
    }
    if (!meshForRenderer) {
        meshForRenderer = std::make_shared<engine::Mesh>(GetGameObject()->GetName() + "_renderer");
    }
    GeneratorPushBox::Settings settings;
    settings.size = size;
    settings.edgeSize = edgeSize;
    settings.cornerSize = cornerSize;
    meshStats = GeneratorPushBox(settings).GenerateMesh(*meshForRenderer);
    ObstacleItem::Fetch(_meshFilter, object)->SetSharedMesh(meshForRenderer);
    ObstacleItem::SetupRenderer(*ObstacleItem::Fetch(_meshRenderer, object), GetRendererMaterials(), true, true);
}

void LevelPushBox::RefreshCollider() {
    GameObject* object = levelObject();
    if (!object) {
        return;
    }
    ObstacleItem::Fetch(_collider, object);
    _collider->SetCenter(Vector3::Zero());
    // The collider covers the full extent about the object's origin; the bevel exists only in the
    // render mesh.
    _collider->SetSize(size);
    _collider->SetSharedMaterial(GetPhysicsMaterial());
}

std::vector<MaterialRef> LevelPushBox::GetRendererMaterials() {
    std::vector<MaterialRef> slots(GeneratorPushBox::SUBMESH_COUNT);
    if (_meshRenderer) {
        // Copies as many slots as both lists have. If the renderer holds a single filled slot,
        // slot 0 keeps it and slot 1 falls through to the panel template below. With no renderer
        // reference yet, both slots take their defaults.
        const auto& current = _meshRenderer->GetSharedMaterials();
        for (size_t i = 0; i < slots.size() && i < current.size(); ++i) {
            slots[i] = current[i];
        }
    }
    if (!slots[0]) {
        slots[0] = PushTemplates::PushBoxFrameMaterial();
    }
    if (!slots[1]) {
        slots[1] = PushTemplates::PushBoxPanelMaterial();
    }
    return slots;
}

std::shared_ptr<engine::PhysicsMaterial> LevelPushBox::GetPhysicsMaterial() {
    return ObstacleItem::LoadPhysicsMaterial("PhysicsMaterials/PushBox");
}

void LevelPushBox::PrepareForGame() {
    GameObject* object = levelObject();
    if (!object) {
        // A missing object is reported and the bake goes on; the item is destroyed here as well,
        // so this path does not leave it behind in the baked level.
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no LevelObject");
        ObstacleItem::DestroyItem(*this);
        return;
    }
    ObstacleItem::KeepObject(*this, *object, "Push Box");
    object->SetTag("PushBox");
    // Mass comes from the full box volume, bevel ignored: a size of (2, 1, 1) at density 1.5 gives
    // 3 kg.
    PushBody(*object, size.x * size.y * size.z * density);
    auto* push = object->GetOrAddComponent<PushBox>();
    ObstacleItem::BindToLevel(*push);
    push->theRenderer = object->GetComponent<engine::MeshRenderer>();
    CopyExplosion(*push, isExplosive, explosionPower, explosionRadius, explosionUpwardsModifier);
    ObstacleItem::AddSoundEmitter(*object, SoundEmitterType::PushBox);
    ObstacleItem::DestroyItem(*this);
}

OrientedPoint LevelPushBox::GetRectangleSurfacePoint(int surfaceIndex, Vector2 relativePosition) {
    return GetBoxSurfacePoint(size, surfaceIndex, relativePosition);
}

OrientedPoint LevelPushBox::GetSurfacePoint(int surfaceIndex, Vector2 relativePosition, Space relativeTo) {
    return ObstacleItem::InSpace(*this, GetRectangleSurfacePoint(surfaceIndex, relativePosition), relativeTo);
}

engine::FieldList<LevelPushBox> LevelPushBox::Fields() {
    using C = LevelPushBox;
    // density is a compile-time constant and not a stored field, so a changed value reaches
    // existing items at their next bake.
    return engine::FieldList<C>("LevelPushBox")
        .Base<LevelItem>()
        .Add("size", &C::size)
        .Add("edgeSize", &C::edgeSize)
        .Add("cornerSize", &C::cornerSize)
        .Add("isExplosive", &C::isExplosive)
        .Add("explosionPower", &C::explosionPower)
        .Add("explosionRadius", &C::explosionRadius)
        .Add("explosionUpwardsModifier", &C::explosionUpwardsModifier);
}

// --- Push ball ------------------------------------------------------------------------------------------------------

GameObject* LevelPushBall::levelObject() {
    if (GameObject* found = FindLevelObject()) {
        return found;
    }
    // Nothing is generated for the ball: its body comes with the template, so PrepareForGame looks
    // for a rigid body instead of adding one.
    _levelObject = PushTemplates::InstantiateLevelObject(PushTemplates::PUSH_BALL, *GetGameObject());
    return _levelObject.Get();
}

void LevelPushBall::Init() {
    // Unlike the box items, this override adds no check for editing and no Refresh of its own.
    LevelItem::Init();
}

void LevelPushBall::Refresh() {
    ObstacleItem::RenameItem(*this, "Push Ball ");
    if (GameObject* object = levelObject()) {
        // The scale equals the diameter only while the template's ball is one metre across at unit
        // scale. The mass and the surface points take size / 2 as the radius and rely on the same
        // fact.
        object->GetTransform()->SetLocalScale(Vector3::One() * size);
    }
    LevelItem::Refresh();
}

void LevelPushBall::PrepareForGame() {
    GameObject* object = levelObject();
    if (!object) {
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no LevelObject");
        ObstacleItem::DestroyItem(*this);
        return;
    }
    auto* push = object->GetOrAddComponent<PushBall>();
    ObstacleItem::BindToLevel(*push);
    push->theRenderer = object->GetComponent<engine::Renderer>();
    ObstacleItem::KeepObject(*this, *object, "Push Ball");
    object->SetTag("PushBall");
    ObstacleItem::AddSoundEmitter(*object, SoundEmitterType::PushBall);
    if (auto* body = object->GetComponent<engine::Rigidbody>()) {
        const float r = size / 2.0f;
        // Sphere volume, 4/3 * pi * r^3, times density: a diameter of 1 gives r = 0.5, a volume of
        // about 0.524 and a mass of about 1.31 kg.
        body->SetMass(r * r * r * 1.3333334f * 3.1415927f * density);
        body->SetMaxAngularVelocity(MAX_ANGULAR_VELOCITY);
    } else {
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no rigid body in its template");
    }
    ObstacleItem::DestroyItem(*this);
}

Vector2 LevelPushBall::GetSurfaceDefaultRelativePosition(int) {
    return Vector2::Zero();
}

OrientedPoint LevelPushBall::GetSurfacePoint(int, Vector2 relativePosition, Space relativeTo) {
    const float r = size / 2.0f;
    // theta is the angle from the top: v = 0 gives pi, the lowest point, and v = 0.5 gives pi / 2,
    // the equator. Frac makes the coordinate repeat with period one.
    const float theta = engine::Mathf::PI * engine::Mathf::Clamp01(1.0f - Frac(relativePosition.y));
    // The 0.75 shifts the seam so that u = 0 lies towards -z: phi is then 1.5 * pi, which on the
    // equator gives (0, 0, -r). u = 0.25 wraps round to phi = 0 and gives (r, 0, 0).
    const float phi = 2.0f * engine::Mathf::PI * engine::Mathf::Clamp01(Frac(Frac(relativePosition.x) + 0.75f));
    const Vector3 p(r * std::cos(phi) * std::sin(theta), r * std::cos(theta), r * std::sin(phi) * std::sin(theta));
    return ObstacleItem::InSpace(*this, OrientedPoint(p, Quaternion::LookRotation(p * -1.0f, Vector3::Up())),
                                 relativeTo);
}

engine::FieldList<LevelPushBall> LevelPushBall::Fields() {
    return engine::FieldList<LevelPushBall>("LevelPushBall").Base<LevelItem>().Add("size", &LevelPushBall::size);
}

// --- Small push boxes -----------------------------------------------------------------------------------------------

GameObject* LevelPushSmallBoxes::levelObject() {
    if (GameObject* found = FindLevelObject()) {
        return found;
    }
    _levelObject = ObstacleItem::CreateLevelObject(*this);
    return _levelObject.Get();
}

void LevelPushSmallBoxes::Init() {
    if (!AuthoringHost::editing || levelItemInitialized) {
        return;
    }
    LevelItem::Init();
    Refresh();
}

void LevelPushSmallBoxes::Refresh() {
    ObstacleItem::RenameItem(*this, "Push Small Boxes");
    if (GameObject* object = levelObject()) {
        object->GetTransform()->SetLocalScale(Vector3::One());
    }
    RefreshSmallBoxes();
    LevelItem::Refresh();
}

void LevelPushSmallBoxes::GetCounts(int& nx, int& ny, int& nz) const {
    // Ties go to the even neighbour: 2.5 gives 2 cubes and 3.5 gives 4. A size of 0.5 gives 0, and
    // a zero on one axis empties the whole stack.
    nx = engine::Mathf::RoundHalfToEvenToInt(size.x);
    ny = engine::Mathf::RoundHalfToEvenToInt(size.y);
    nz = engine::Mathf::RoundHalfToEvenToInt(size.z);
}

void LevelPushSmallBoxes::RefreshSmallBoxes() {
    GameObject* object = levelObject();
    if (!object) {
        return;
    }
    int nx = 0, ny = 0, nz = 0;
    GetCounts(nx, ny, nz);
    // A negative count makes no cubes rather than a negative array size.
    const int count = (nx > 0 && ny > 0 && nz > 0) ? nx * ny * nz : 0;
    // The three lists share one index and start with empty references. A reused child that lacks a
    // component leaves its slot empty, hence the tests in the layout loop.
    smallBoxesTransforms.assign(static_cast<size_t>(count), {});
    smallBoxesRenderers.assign(static_cast<size_t>(count), {});
    smallBoxesColliders.assign(static_cast<size_t>(count), {});

    std::vector<GameObject*> surplus;
    const std::vector<GameObject*> children = object->Children();
    int j = 0;
    for (GameObject* child : children) {
        // Existing children are reused in order. Going from 8 cubes to 12 keeps 0 to 7 and leaves
        // j at 8 for the loop that adds 8 to 11. Going from 12 to 8 puts the last four in surplus,
        // and j ends past count, so nothing is added.
        if (j < count) {
            const auto k = static_cast<size_t>(j);
            smallBoxesTransforms[k] = child->GetTransform();
            smallBoxesRenderers[k] = child->GetComponent<engine::Renderer>();
            smallBoxesColliders[k] = child->GetComponent<engine::BoxCollider>();
            child->SetName("box " + ThreeDigits(j));
        } else {
            surplus.push_back(child);
        }
        ++j;
    }
    for (GameObject* child : surplus) {
        engine::Object::DestroyImmediate(child);
    }
    // One cube mesh is made on first use and shared by every stack; the extent of a cube comes
    // from its transform's scale, which sizes mesh and collider together.
    static const std::shared_ptr<engine::Mesh> cube = engine::Primitives::Cube();
    for (; j < count; ++j) {
        GameObject* box = GameObject::Create("box " + ThreeDigits(j), object->GetTransform());
        box->SetLayer(object->GetLayer());
        box->AddComponent<engine::MeshFilter>()->SetSharedMesh(cube);
        const auto k = static_cast<size_t>(j);
        smallBoxesRenderers[k] = box->AddComponent<engine::MeshRenderer>();
        smallBoxesColliders[k] = box->AddComponent<engine::BoxCollider>();
        smallBoxesTransforms[k] = box->GetTransform();
    }

    const std::vector<MaterialRef> materials = GetRendererMaterials();
    const std::shared_ptr<engine::PhysicsMaterial> physics = GetPhysicsMaterial();
    const Vector3 b = smallBoxSize;
    for (int iz = 0; iz < nz; ++iz) {
        for (int iy = 0; iy < ny; ++iy) {
            for (int ix = 0; ix < nx; ++ix) {
                // x runs fastest, then y, then z: in a 2 by 2 by 2 stack the cube at (1, 0, 1) has
                // index 1 + 0 + 4 = 5. This line is reached only when all three counts are
                // positive, so k stays below count.
                const auto k = static_cast<size_t>(ix + nx * iy + nx * ny * iz);
                if (engine::Transform* t = smallBoxesTransforms[k].Get()) {
                    // Cube centres sit half a cube in from the corner at -size * b / 2. With size
                    // 2 and cubes of 0.5, ix = 0 gives 0.25 - 0.5 = -0.25 and ix = 1 gives 0.75 -
                    // 0.5 = 0.25.
                    t->SetLocalPositionAndRotation({b.x * (static_cast<float>(ix) + 0.5f) - size.x * b.x / 2.0f,
                                                    b.y * (static_cast<float>(iy) + 0.5f) - size.y * b.y / 2.0f,
                                                    b.z * (static_cast<float>(iz) + 0.5f) - size.z * b.z / 2.0f},
                                                   Quaternion::Identity());
                    t->SetLocalScale(b);
                }
                if (engine::Renderer* r = smallBoxesRenderers[k].Get()) {
                    r->SetSharedMaterials(materials);
                }
                if (engine::BoxCollider* c = smallBoxesColliders[k].Get()) {
                    c->SetSharedMaterial(physics);
                }
            }
        }
    }
}

std::vector<MaterialRef> LevelPushSmallBoxes::GetRendererMaterials() {
    return {PushTemplates::PushSmallBoxMaterial()};
}

std::shared_ptr<engine::PhysicsMaterial> LevelPushSmallBoxes::GetPhysicsMaterial() {
    return ObstacleItem::LoadPhysicsMaterial("PhysicsMaterials/PushBoxBouncy");
}

void LevelPushSmallBoxes::PrepareForGame() {
    if (smallBoxesTransforms.empty()) {
        RefreshSmallBoxes(); // the cube lists are not stored: a stack never refreshed since loading makes them here
    }
    // The mass of one cube, not of the stack: 0.5 * 0.5 * 0.5 at density 1 is 0.125 kg.
    const float mass = smallBoxSize.x * smallBoxSize.y * smallBoxSize.z * density;
    for (size_t i = 0; i < smallBoxesTransforms.size(); ++i) {
        engine::Transform* t = smallBoxesTransforms[i].Get();
        // A cube destroyed since the last refresh is skipped; the others keep their index, so the
        // baked names can have gaps.
        if (!t) {
            continue;
        }
        GameObject* box = t->GetGameObject();
        // Each cube is kept as an object of its own with its own body, so the stack can fall
        // apart; the level object that grouped them is not passed to KeepObject.
        ObstacleItem::KeepObject(*this, *box, "Push Small Box " + ThreeDigits(static_cast<int>(i)));
        box->SetTag("PushBox");
        // A negative layer number falls back to layer 0.
        box->SetLayer(std::max(0, Layers::Obstacle()));
        PushBody(*box, mass);
        auto* push = box->GetOrAddComponent<PushSmallBox>();
        ObstacleItem::BindToLevel(*push);
        push->theRenderer = smallBoxesRenderers[i].Get();
        // Loose cubes tumble freely: no drag instead of the push objects' 0.25.
        push->drag = 0.0f;
        push->angularDrag = 0.0f;
        CopyExplosion(*push, isExplosive, explosionPower, explosionRadius, explosionUpwardsModifier);
        ObstacleItem::AddSoundEmitter(*box, SoundEmitterType::PushSmallBox);
    }
    ObstacleItem::DestroyItem(*this);
}

OrientedPoint LevelPushSmallBoxes::GetRectangleSurfacePoint(int surfaceIndex, Vector2 relativePosition) {
    // Anchoring treats the stack as one box: 2 cubes of 0.5 along an axis give an extent of 1 m.
    return GetBoxSurfacePoint(Vector3(size.x * smallBoxSize.x, size.y * smallBoxSize.y, size.z * smallBoxSize.z),
                              surfaceIndex, relativePosition);
}

OrientedPoint LevelPushSmallBoxes::GetSurfacePoint(int surfaceIndex, Vector2 relativePosition, Space relativeTo) {
    return ObstacleItem::InSpace(*this, GetRectangleSurfacePoint(surfaceIndex, relativePosition), relativeTo);
}

engine::FieldList<LevelPushSmallBoxes> LevelPushSmallBoxes::Fields() {
    using C = LevelPushSmallBoxes;
    return engine::FieldList<C>("LevelPushSmallBoxes")
        .Base<LevelItem>()
        .Add("size", &C::size)
        .Add("smallBoxSize", &C::smallBoxSize)
        .Add("isExplosive", &C::isExplosive)
        .Add("explosionPower", &C::explosionPower)
        .Add("explosionRadius", &C::explosionRadius)
        .Add("explosionUpwardsModifier", &C::explosionUpwardsModifier);
}

} // namespace Vexa
