/*
 * Builds the editable see-saw and turns it into its run-time form. A template builder makes the
 * nuts and a bare plank object; the accessors instantiate that template on demand and cache the
 * pieces they find in it. Refresh pushes the item's dimensions through these accessors into the
 * render mesh, box collider, nut placement and preview tilt, and can be repeated because it reuses
 * the same objects. PrepareForGame collects the pieces, copies the settings into a BalancePlatform
 * on the plank and then destroys the item, so nothing may use the item after it.
 */
#include "obstacles/LevelBalancePlatform.h"

#include "obstacles/GeneratorBalancePlatform.h"
#include "geometry/SelectParent.h"

#include "geometry/EditableMesh.h"
#include "geometry/LevelController.h"

#include "core/GameConfig.h"
#include "level/LevelTheme.h"
#include "level/MaterialSets.h"
#include "level/Movers.h"
#include "level/PrefabLibrary.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::GameObject;
using engine::Quaternion;
using engine::Space;
using engine::Vector2;
using engine::Vector3;

namespace {

// The template builder gives the nuts these names and the nut getters search for them, so both
// must go through the same constants. The bake replaces them with other names.
const char* const NUT_STATIONARY_1 = "BalanceNutStationary1";
const char* const NUT_STATIONARY_2 = "BalanceNutStationary2";
const char* const NUT_MOVING_1 = "BalanceNutMoving1";
const char* const NUT_MOVING_2 = "BalanceNutMoving2";

/// Adds a triangle wound so that it faces along normal (clockwise seen from that side).
void FacingTriangle(EditableMesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 normal) {
    // Each triangle gets three vertices of its own, so neighbouring faces share no normals and the
    // nut's edges stay sharp. The texture coordinates come from y and z alone and do not change
    // along the nut's axis.
    const int32_t ia = mesh.AddVertex(a, normal, {0.5f + a.y, 0.5f + a.z});
    const int32_t ib = mesh.AddVertex(b, normal, {0.5f + b.y, 0.5f + b.z});
    const int32_t ic = mesh.AddVertex(c, normal, {0.5f + c.y, 0.5f + c.z});
    // The cross product of the two edges tells which way the order a, b, c faces. When it points
    // against the normal, b and c are swapped, so callers may pass corners in either order. A zero
    // product keeps the given order.
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), normal) >= 0.0f) {
        mesh.AddTriangle(ia, ib, ic, 0);
    } else {
        mesh.AddTriangle(ia, ic, ib, 0);
    }
}

/// A hexagonal nut with its axis along x from x0 to x1 and corner radius r, metres (sized for a 0.4 m middle).
std::shared_ptr<engine::Mesh> NutMesh(float x0, float x1, float r, const std::string& name) {
    EditableMesh edit(1);
    const auto ring = [&](int i, float x) {
        // Corners stand at 30, 90, 150 degrees and so on from +y towards +z, which puts flats, not
        // corners, at the top and bottom. For r = 0.2 the top flat lies at y = 0.2 * cos 30 =
        // 0.173. Index 6 gives 390 degrees, the same corner as index 0, which closes the ring.
        const float a = (60.0f * static_cast<float>(i) + 30.0f) * engine::Mathf::DEG2RAD;
        return Vector3(x, r * std::cos(a), r * std::sin(a));
    };
    // Each of the six steps adds one wedge of both end caps and the two triangles of the flat
    // between corners i and i + 1.
    for (int i = 0; i < 6; ++i) {
        const Vector3 a0 = ring(i, x0), a1 = ring(i + 1, x0), b0 = ring(i, x1), b1 = ring(i + 1, x1);
        FacingTriangle(edit, Vector3(x1, 0.0f, 0.0f), b0, b1, Vector3::Right());
        FacingTriangle(edit, Vector3(x0, 0.0f, 0.0f), a0, a1, Vector3::Left());
        // The middle of the flat's edge, with x removed, points straight away from the axis and so
        // serves as the flat's normal.
        Vector3 out = (a0 + a1) * 0.5f;
        out.x = 0.0f;
        out = out.Normalized();
        FacingTriangle(edit, a0, a1, b1, out);
        FacingTriangle(edit, a0, b1, b0, out);
    }
    auto mesh = std::make_shared<engine::Mesh>(name);
    edit.ExportTo(*mesh);
    return mesh;
}

MaterialRef NutMaterial() {
    // Created on the first call and shared by the template nuts from then on. RefreshRendererMesh
    // puts the theme's nut material in its place when there is a theme.
    static const MaterialRef material = MakeColorMaterial({0.3f, 0.3f, 0.35f, 1.0f}, "Standard", "BalanceNut");
    return material;
}

GameObject* NutObject(GameObject& parent, const char* name, const std::shared_ptr<engine::Mesh>& mesh) {
    GameObject* nut = GameObject::Create(name, parent.GetTransform());
    // The nut takes its parent's layer as it is at this moment, so the parent's layer has to be
    // set before its nuts are made.
    nut->SetLayer(parent.GetLayer());
    nut->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    nut->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({NutMaterial()});
    return nut;
}

/// The level object of the balance platform: the stationary nuts and the plank object with the moving nuts.
void BuildBalancePlatform(GameObject& root) {
    // Both meshes are built once and shared by the nuts of every platform, so a size change must
    // go through the nut's scale and never through the mesh. They begin at x = 0 and extend
    // towards +x, which lets the nut's position mark its end nearest the plank's middle.
    static const std::shared_ptr<engine::Mesh> moving = NutMesh(0.0f, 0.1f, 0.2f, "BalanceNutMoving");
    static const std::shared_ptr<engine::Mesh> stationary = NutMesh(0.0f, 0.2f, 0.12f, "BalanceNutStationary");
    // A negative layer number is replaced by layer 0.
    root.SetLayer(std::max(0, Layers::Obstacle()));
    root.AddComponent<SelectParent>();
    NutObject(root, NUT_STATIONARY_1, stationary);
    NutObject(root, NUT_STATIONARY_2, stationary);
    GameObject* plank = GameObject::Create("PlatformObject", root.GetTransform());
    plank->SetLayer(std::max(0, Layers::TerrainDynamic()));
    plank->AddComponent<SelectParent>();
    // The filter, renderer and box are added without content here; RefreshRendererMesh and
    // RefreshCollider fill them from the item's dimensions.
    plank->AddComponent<engine::MeshFilter>();
    plank->AddComponent<engine::MeshRenderer>();
    plank->AddComponent<engine::BoxCollider>();
    NutObject(*plank, NUT_MOVING_1, moving);
    NutObject(*plank, NUT_MOVING_2, moving);
}

} // namespace

void LevelBalancePlatform::RegisterTemplate() {
    // The static's initializer runs once, on the first call, so later calls register nothing.
    static const bool registered = [] {
        PrefabLibrary::Register(TEMPLATE_PATH, BuildBalancePlatform);
        return true;
    }();
    (void)registered;
}

// --- Objects --------------------------------------------------------------------------------------------------------

GameObject* LevelBalancePlatform::levelObject() {
    if (GameObject* found = FindLevelObject()) {
        return found;
    }
    // The builder has to be registered before the path is instantiated, and doing it here spares
    // callers an earlier call to RegisterTemplate.
    RegisterTemplate();
    GameObject* copy = PrefabLibrary::Instantiate(TEMPLATE_PATH, transform());
    if (!copy) {
        return nullptr;
    }
    copy->SetName("LevelObject");
    copy->GetTransform()->SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
    _levelObject = copy;
    return copy;
}

GameObject* LevelBalancePlatform::platformObject() {
    if (GameObject* cached = _platformObject.Get()) {
        return cached;
    }
    _platformObject = ObstacleItem::FindOrCreateChild(levelObject(), "PlatformObject", Layers::TerrainDynamic());
    return _platformObject.Get();
}

GameObject* LevelBalancePlatform::Nut(engine::Ref<GameObject>& cache, const char* name, bool onPlank) {
    if (GameObject* cached = cache.Get()) {
        return cached;
    }
    // Nuts are looked up but not created, unlike the plank object, so callers must handle null.
    // The moving nuts are searched under the plank and the stationary ones under the level object.
    cache = ObstacleItem::FindChild(onPlank ? platformObject() : levelObject(), name);
    return cache.Get();
}

GameObject* LevelBalancePlatform::nutStationary1() {
    return Nut(_nutStationary1, NUT_STATIONARY_1, false);
}
GameObject* LevelBalancePlatform::nutStationary2() {
    return Nut(_nutStationary2, NUT_STATIONARY_2, false);
}
GameObject* LevelBalancePlatform::nutMoving1() {
    return Nut(_nutMoving1, NUT_MOVING_1, true);
}
GameObject* LevelBalancePlatform::nutMoving2() {
    return Nut(_nutMoving2, NUT_MOVING_2, true);
}

engine::MeshFilter* LevelBalancePlatform::meshFilter() {
    return ObstacleItem::Fetch(_meshFilter, platformObject());
}
engine::MeshRenderer* LevelBalancePlatform::meshRenderer() {
    return ObstacleItem::Fetch(_meshRenderer, platformObject());
}
engine::BoxCollider* LevelBalancePlatform::platformCollider() {
    return ObstacleItem::Fetch(_platformCollider, platformObject());
}
BalancePlatform* LevelBalancePlatform::balancePlatform() {
    return ObstacleItem::Fetch(_balancePlatform, platformObject());
}

// --- Edit-time life -------------------------------------------------------------------------------------------------

void LevelBalancePlatform::Init() {
    LevelItem::Init();
    Refresh();
}

void LevelBalancePlatform::Refresh() {
    ObstacleItem::RenameItem(*this, "Balance Platform ");
    // The steps below dereference platformObject() without a check, so a missing level object has
    // to end the refresh here.
    if (!levelObject()) {
        engine::Log::Error("[LevelBalancePlatform] ", GetGameObject()->GetName(), " has no LevelObject");
        return;
    }
    RefreshPlatform();
    RefreshLocation();
}

void LevelBalancePlatform::RefreshPlatform() {
    RefreshShape();
    engine::Transform* plank = platformObject()->GetTransform();
    Vector3 angles = plank->GetLocalEulerAngles();
    // Only the x angle is replaced; y and z keep what the plank has. Without automatic movement
    // the tilt is reset to 0, which also clears a preview left from before the option was switched
    // off.
    angles.x = automaticMovement ? ObstacleItem::RotatorPreviewAngle(platformAngle, startT) : 0.0f;
    plank->SetLocalEulerAngles(angles);
}

void LevelBalancePlatform::RefreshShape() {
    engine::Transform* plank = platformObject()->GetTransform();
    // The mesh, the box and the moving nuts below the plank are all sized in metres, so any other
    // scale would stretch them a second time.
    plank->SetLocalScale(Vector3::One());
    RefreshRendererMesh();
    RefreshCollider();

    const Vector3 at = plank->GetLocalPosition();
    const float halfWidth = platformWidth * 0.5f, s = nutSpacing, a = nutStationaryAdjustment;
    // The nut meshes are made for a middle of 0.4 m. With middleHeight 0.6 the scale is 1.5 across
    // the axis, so the moving nut's corner radius grows from 0.2 to 0.3, half the middle's height.
    // Along the axis the factor is 0.6 * 0.67 / 0.4 = 1.005, so its length stays near 0.1 m.
    const Vector3 nutScale(middleHeight * 0.67f / 0.4f, middleHeight / 0.4f, middleHeight / 0.4f);
    struct Placement {
        GameObject* nut;
        float x;
        bool minusSide;
    };
    // With the default sizes and the plank at the level object's origin, the moving nuts stand at
    // x = -2.003 and 2.003 and the stationary ones at -1.993 and 1.993.
    for (const Placement& p : {Placement{nutStationary1(), at.x - halfWidth - s + a, true},
                               Placement{nutMoving1(), at.x - halfWidth - s, true},
                               Placement{nutStationary2(), at.x + halfWidth + s - a, false},
                               Placement{nutMoving2(), at.x + halfWidth + s, false}}) {
        if (!p.nut) {
            continue;
        }
        engine::Transform* t = p.nut->GetTransform();
        t->SetLocalPosition({p.x, at.y, at.z});
        // The half turn makes the nut extend towards -x, away from the plank. Nuts on the other
        // side already point outwards and keep their rotation.
        if (p.minusSide) {
            t->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        }
        t->SetLocalScale(nutScale);
    }
}

void LevelBalancePlatform::RefreshRendererMesh() {
    // The mesh object is made once and refilled on later refreshes, keeping the name the item had
    // when it was made.
    if (!meshForRenderer) {
        meshForRenderer = std::make_shared<engine::Mesh>(GetGameObject()->GetName() + "_renderer");
    }
    GeneratorBalancePlatform::Settings settings;
    settings.size = size();
    settings.middleHeight = middleHeight;
    settings.edgeSize = edgeSize;
    settings.cornerSize = cornerSize;
    meshStats = GeneratorBalancePlatform(settings).GenerateMesh(false, *meshForRenderer);
    meshFilter()->SetSharedMesh(meshForRenderer);
    ObstacleItem::SetupRenderer(*meshRenderer(), GetRendererMaterials(), true, true);
    std::shared_ptr<LevelTheme> theme = LevelController::theme();
    // Without a theme the nuts keep the material they already have.
    if (theme) {
        for (GameObject* nut : {nutStationary1(), nutStationary2(), nutMoving1(), nutMoving2()}) {
            if (auto* renderer = nut ? nut->GetComponent<engine::Renderer>() : nullptr) {
                renderer->SetSharedMaterial(theme->balancePlatform.nut);
            }
        }
    }
}

void LevelBalancePlatform::RefreshCollider() {
    engine::BoxCollider* box = platformCollider();
    // The box covers the plank between y = 0 and y = h, leaving out its thicker middle.
    box->SetCenter({0.0f, (middleHeight - platformHeight) * 0.5f, 0.0f});
    // The top of the box is at middleHeight / 2 and its bottom platformHeight below that: 0 to 0.3
    // with the defaults, 0.1 to 0.4 with a middle of 0.8. Padding shortens x and z only, giving
    // 3.94 by 9.94, and must stay under half the width and half the length to keep the size
    // positive.
    box->SetSize({platformWidth - 2.0f * colliderPadding, platformHeight, platformLength - 2.0f * colliderPadding});
    box->SetSharedMaterial(GetPhysicsMaterial());
}

std::vector<std::shared_ptr<engine::Material>> LevelBalancePlatform::GetRendererMaterials() {
    // Both entries are null pointers. An override that supplies materials should keep their order,
    // since the position selects the part of the plank.
    return std::vector<std::shared_ptr<engine::Material>>(2);
}

std::shared_ptr<engine::PhysicsMaterial> LevelBalancePlatform::GetPhysicsMaterial() {
    return ObstacleItem::LoadPhysicsMaterial("PhysicsMaterials/BalancePlatform");
}

// --- Surfaces -------------------------------------------------------------------------------------------------------

OrientedPoint LevelBalancePlatform::GetEdgePoint(Vector2 relativePosition, const OrientedPoint& center, float width) {
    // Clamping keeps the point on the edge for input outside 0 to 1. Only the x of the relative
    // position counts; y is ignored.
    const float u = engine::Mathf::Clamp01(relativePosition.x) - 0.5f;
    return {center.position + center.rotation * Vector3(u * width, 0.0f, 0.0f), center.rotation};
}

OrientedPoint LevelBalancePlatform::GetRectangleSurfacePoint(Vector2 relativePosition, const OrientedPoint& center,
                                                             float width, float height) {
    const float u = engine::Mathf::Clamp01(relativePosition.x) - 0.5f;
    const float v = engine::Mathf::Clamp01(relativePosition.y) - 0.5f;
    return {center.position + center.rotation * Vector3(u * width, v * height, 0.0f), center.rotation};
}

OrientedPoint LevelBalancePlatform::GetSurfacePoint(int surfaceIndex, Vector2 relativePosition, Space relativeTo) {
    const float w = platformWidth, l = platformLength, y = middleHeight * 0.5f;
    const float side = platformNutWidth + w * 0.5f;
    OrientedPoint self;
    // Poses are built in the item's own space, with local z pointing in towards the plank. The
    // turn also sets the direction of travel: on surface 0 a relative x of 1 lands at x = -w / 2,
    // on surface 2 at z = -l / 2.
    switch (surfaceIndex) {
    case 0:
        self = GetEdgePoint(relativePosition, {{0.0f, y, l * 0.5f}, Quaternion::AngleAxis(180.0f, Vector3::Up())}, w);
        break;
    case 1:
        self = GetEdgePoint(relativePosition, {{0.0f, y, -l * 0.5f}, Quaternion::Identity()}, w);
        break;
    case 2:
        self = GetEdgePoint(relativePosition, {{-side, y, 0.0f}, Quaternion::AngleAxis(90.0f, Vector3::Up())}, l);
        break;
    case 3:
        self = GetEdgePoint(relativePosition, {{side, y, 0.0f}, Quaternion::AngleAxis(-90.0f, Vector3::Up())}, l);
        break;
    case 4:
        // The quarter turn about x maps the rectangle's y onto the plank's z. With the defaults,
        // relative position (1, 0.75) gives x = 2, y = 0.3, z = 2.5.
        self = GetRectangleSurfacePoint(relativePosition,
                                        {{0.0f, y, 0.0f}, Quaternion::AngleAxis(90.0f, Vector3::Right())}, w, l);
        break;
    default:
        return OrientedPoint::zero();
    }
    return ObstacleItem::InSpace(*this, self, relativeTo);
}

// --- Bake -----------------------------------------------------------------------------------------------------------

void LevelBalancePlatform::PrepareForGame() {
    // All pieces are fetched before anything is renamed or moved, because the nut and plank
    // lookups search by name below their parent.
    GameObject* plank = platformObject();
    GameObject* stationary1 = nutStationary1();
    GameObject* stationary2 = nutStationary2();
    GameObject* moving1 = nutMoving1();
    GameObject* moving2 = nutMoving2();
    if (!plank) {
        engine::Log::Error("[LevelBalancePlatform] ", GetGameObject()->GetName(), " has no LevelObject to bake");
        ObstacleItem::DestroyItem(*this);
        return;
    }
    plank->SetName("Balance Platform");
    const std::pair<GameObject*, const char*> nutNames[] = {{stationary1, "Balance Nut Stationary 1"},
                                                            {moving1, "Balance Nut Moving 1"},
                                                            {stationary2, "Balance Nut Stationary 2"},
                                                            {moving2, "Balance Nut Moving 2"}};
    for (const auto& [nut, name] : nutNames) {
        if (nut) {
            nut->SetName(name);
        }
    }
    // The preview tilt is not baked.
    plank->GetTransform()->SetLocalRotation(Quaternion::Identity());
    ObstacleItem::KeepObject(*this, *plank, "Balance Platform");
    // The stationary nuts are kept as objects of their own, apart from the plank, so they do not
    // turn with it.
    for (GameObject* nut : {stationary1, stationary2}) {
        if (nut) {
            ObstacleItem::KeepObject(*this, *nut, nut->GetName());
        }
    }
    for (GameObject* nut : {moving1, moving2}) {
        if (nut) {
            nut->GetTransform()->SetParent(plank->GetTransform(), true);
        }
    }

    engine::Rigidbody* body = plank->GetOrAddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    // The centre of mass is put on the plank's origin, on the tilt axis, and not at the box's
    // centre, which lies 0.15 m higher with the default sizes.
    body->SetCenterOfMass(Vector3::Zero());
    body->SetKinematic(true);

    BalancePlatform* part = balancePlatform();
    ObstacleItem::BindToLevel(*part);
    // A missing nut yields a null renderer, which is passed on to the run-time part as it is.
    const auto rendererOf = [](GameObject* object) {
        return object ? object->GetComponent<engine::Renderer>() : nullptr;
    };
    part->rendererPlatfrom = meshRenderer();
    part->rendererNutMoving1 = rendererOf(moving1);
    part->rendererNutMoving2 = rendererOf(moving2);
    part->rendererNutStationary1 = rendererOf(stationary1);
    part->rendererNutStationary2 = rendererOf(stationary2);
    part->rigidbody = body;
    part->platformAngle = platformAngle;
    part->automaticMovement = automaticMovement;
    // The run-time part makes its own hinge when it needs one.
    if (auto* hinge = plank->GetComponent<engine::HingeJoint>()) {
        // The part's pointer is cleared together with the hinge so that it does not refer to a
        // destroyed component.
        engine::Object::DestroyImmediate(hinge);
        part->platformHinge = nullptr;
    }
    // The timing values live in this item, so they must be copied before DestroyItem, which stays
    // the last step.
    CopyTimingTo(*part);
    ObstacleItem::DestroyItem(*this);
}

engine::FieldList<LevelBalancePlatform> LevelBalancePlatform::Fields() {
    using C = LevelBalancePlatform;
    // The generated mesh is not listed; RefreshRendererMesh makes it again when it is null. A new
    // setting that belongs with the others needs its own entry here.
    return engine::FieldList<C>("LevelBalancePlatform")
        .Base<LevelItem>()
        .Add("platformWidth", &C::platformWidth)
        .Add("platformLength", &C::platformLength)
        .Add("platformHeight", &C::platformHeight)
        .Add("middleHeight", &C::middleHeight)
        .Add("edgeSize", &C::edgeSize)
        .Add("cornerSize", &C::cornerSize)
        .Add("colliderPadding", &C::colliderPadding)
        .Add("platformNutWidth", &C::platformNutWidth)
        .Add("nutSpacing", &C::nutSpacing)
        .Add("nutStationaryAdjustment", &C::nutStationaryAdjustment)
        .Add("platformAngle", &C::platformAngle)
        .Add("automaticMovement", &C::automaticMovement)
        .Base<RotatorTiming>()
        .Add("mass", &C::mass);
}

} // namespace Vexa
