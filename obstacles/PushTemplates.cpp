/*
 * Builds the push-family templates from code: small meshes are assembled triangle by triangle,
 * hung on child objects with materials and colliders, and wired into the run-time components.
 * Register ties a builder to each resource path, and InstantiateLevelObject copies the result
 * under an item. Builders set an object's layer before adding visuals, because Visual copies the
 * layer of its parent. Meshes and materials held in function statics are shared by the objects
 * built from them, so changing one at run time changes them together.
 */
#include "obstacles/PushTemplates.h"

#include "geometry/EditableMesh.h"

#include "core/GameConfig.h"
#include "level/LevelPrefabs.h"
#include "level/PrefabLibrary.h"
#include "level/PushObjects.h"
#include "level/Spawners.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Vexa {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

const Color PORTAL_RIM{0.55f, 0.25f, 0.95f, 1.0f};
const Color PORTAL_HOLE{0.08f, 0.04f, 0.16f, 1.0f};
const Color ARROW{1.0f, 0.85f, 0.1f, 1.0f};

int ObstacleLayer() {
    // A negative layer number falls back to layer 0.
    return std::max(0, Layers::Obstacle());
}

/// Adds a triangle wound so that it faces along normal (clockwise seen from that side).
void FacingTriangle(EditableMesh& mesh, int submesh, Vector3 a, Vector3 b, Vector3 c, Vector3 na, Vector3 nb,
                    Vector3 nc, Vector3 facing) {
    const Vector2 uv(0.5f, 0.5f);
    // Texture coordinates are projected from above: x and z shifted by 0.5, so a point on the y
    // axis maps to the middle of the texture. Three vertices are added per triangle, which lets
    // neighbours have different normals at a common corner.
    const int32_t ia = mesh.AddVertex(a, na, {0.5f + a.x, 0.5f + a.z});
    const int32_t ib = mesh.AddVertex(b, nb, {0.5f + b.x, 0.5f + b.z});
    const int32_t ic = mesh.AddVertex(c, nc, {0.5f + c.x, 0.5f + c.z});
    (void)uv;
    // The cross product points to the side from which a, b, c run clockwise. If that is against
    // facing, b and c are swapped, so callers may pass corners in either direction. Just the sign
    // matters, so facing need not be of unit length.
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), facing) >= 0.0f) {
        mesh.AddTriangle(ia, ib, ic, submesh);
    } else {
        mesh.AddTriangle(ia, ic, ib, submesh);
    }
}

// The one normal serves both for shading and for choosing the winding.
void FlatTriangle(EditableMesh& mesh, int submesh, Vector3 a, Vector3 b, Vector3 c, Vector3 normal) {
    FacingTriangle(mesh, submesh, a, b, c, normal, normal, normal, normal);
}

/// Quad a-b-c-d around its edge loop, facing along facing, with one normal per vertex.
void FacingQuad(EditableMesh& mesh, int submesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 na, Vector3 nb,
                Vector3 nc, Vector3 nd, Vector3 facing) {
    // Split along the a-c diagonal; the corners must go round the edge, since a crossed order
    // would make the two triangles overlap.
    FacingTriangle(mesh, submesh, a, b, c, na, nb, nc, facing);
    FacingTriangle(mesh, submesh, a, c, d, na, nc, nd, facing);
}

// Unit direction in the ground plane, measured from +z towards +x: 0 gives (0, 0, 1) and 90 gives
// (1, 0, 0).
Vector3 Radial(float angleDegrees) {
    const float a = angleDegrees * engine::Mathf::DEG2RAD;
    return {std::sin(a), 0.0f, std::cos(a)};
}

// The engine mesh gets its contents from the edit mesh here, so this comes after the last triangle
// is added.
std::shared_ptr<engine::Mesh> Export(EditableMesh& edit, const std::string& name) {
    auto mesh = std::make_shared<engine::Mesh>(name);
    edit.ExportTo(*mesh);
    return mesh;
}

/// A flat ring in the xy plane (the portal's rim), depth along z, centred on the origin.
std::shared_ptr<engine::Mesh> RingMesh(float innerRadius, float outerRadius, float depth, int segments) {
    EditableMesh edit(1);
    const float h = depth * 0.5f;
    // Here the angle starts at +x and turns towards +y, unlike Radial, because the ring stands
    // upright in the xy plane.
    const auto at = [](float angle, float r, float z) {
        const float a = angle * engine::Mathf::DEG2RAD;
        return Vector3(r * std::cos(a), r * std::sin(a), z);
    };
    for (int i = 0; i < segments; ++i) {
        const float a0 = 360.0f * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 360.0f * static_cast<float>(i + 1) / static_cast<float>(segments);
        // The same four corners serve the back and the front face; the normal n makes FacingQuad
        // wind them in opposite directions.
        for (float z : {-h, h}) {
            const Vector3 n(0.0f, 0.0f, z < 0.0f ? -1.0f : 1.0f);
            FacingQuad(edit, 0, at(a0, innerRadius, z), at(a0, outerRadius, z), at(a1, outerRadius, z),
                       at(a1, innerRadius, z), n, n, n, n, n);
        }
        // Radius 1 and z 0 turn the points into unit directions, used as smooth normals of the
        // outer wall and, negated, of the inner wall.
        const Vector3 o0 = at(a0, 1.0f, 0.0f), o1 = at(a1, 1.0f, 0.0f);
        FacingQuad(edit, 0, at(a0, outerRadius, -h), at(a1, outerRadius, -h), at(a1, outerRadius, h),
                   at(a0, outerRadius, h), o0, o1, o1, o0, (o0 + o1) * 0.5f);
        FacingQuad(edit, 0, at(a0, innerRadius, -h), at(a1, innerRadius, -h), at(a1, innerRadius, h),
                   at(a0, innerRadius, h), o0 * -1.0f, o1 * -1.0f, o1 * -1.0f, o0 * -1.0f, (o0 + o1) * -0.5f);
    }
    return Export(edit, "PortalRing");
}

/// A flat disc in the xy plane facing -z and +z (the portal's opening).
std::shared_ptr<engine::Mesh> DiscMesh(float radius, int segments) {
    EditableMesh edit(1);
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2.0f * engine::Mathf::PI * static_cast<float>(i + 1) / static_cast<float>(segments);
        const Vector3 p0(radius * std::cos(a0), radius * std::sin(a0), 0.0f);
        const Vector3 p1(radius * std::cos(a1), radius * std::sin(a1), 0.0f);
        // Two coincident triangles with opposite winding, so the opening is visible from both
        // sides when back faces are culled.
        FlatTriangle(edit, 0, Vector3::Zero(), p0, p1, Vector3(0.0f, 0.0f, -1.0f));
        FlatTriangle(edit, 0, Vector3::Zero(), p0, p1, Vector3(0.0f, 0.0f, 1.0f));
    }
    return Export(edit, "PortalHole");
}

// Adds a child that draws mesh, with one material per submesh in submesh order. The layer is read
// from the parent at this moment; a later change to the parent's layer does not reach the child.
GameObject* Visual(GameObject& parent, const std::string& name, const std::shared_ptr<engine::Mesh>& mesh,
                   std::vector<MaterialRef> materials) {
    GameObject* object = GameObject::Create(name, parent.GetTransform());
    object->SetLayer(parent.GetLayer());
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
    return object;
}

/// A portal of rim radius about 0.735 at scale 1, facing +z, with a thin blocking collider.
GameObject* Portal(GameObject& parent, const std::string& name, float innerRadius, float outerRadius) {
    // Created on the first portal and reused by later ones, so spawner portals share one rim and
    // one hole material.
    static const MaterialRef rim = MakeColorMaterial(PORTAL_RIM, "Standard", "PortalRim");
    static const MaterialRef hole = MakeColorMaterial(PORTAL_HOLE, "Standard", "PortalHole");
    GameObject* portal = GameObject::Create(name, parent.GetTransform());
    portal->SetLayer(ObstacleLayer());
    Visual(*portal, "Rim", RingMesh(innerRadius, outerRadius, ObjectSpawner::portalThickness, 32), {rim});
    Visual(*portal, "Hole", DiscMesh(innerRadius, 32), {hole});
    auto* collider = portal->AddComponent<engine::BoxCollider>();
    // The collider is a square box around the round rim: an outer radius of 0.81 gives 1.62 by
    // 1.62, and its corners reach beyond the visible ring.
    collider->SetSize({2.0f * outerRadius, 2.0f * outerRadius, ObjectSpawner::portalThickness});
    return portal;
}

/// The edit-time direction marker: a short yellow bar along +z.
void Arrow(GameObject& parent, Vector3 localPosition) {
    GameObject* arrow = AddBox(parent, "Arrow", localPosition, {0.08f, 0.08f, 0.6f}, ARROW);
    AddBox(*arrow, "Head", {0.0f, 0.0f, 0.5f}, {3.0f, 3.0f, 0.25f}, ARROW);
}

void BuildPushBall(GameObject& root) {
    root.SetLayer(ObstacleLayer());
    root.SetTag("PushBall");
    // Radius 0.5 is repeated in the collider below; the two must change together or the ball rolls
    // on a surface that differs from the drawn one.
    static const auto sphere = engine::Primitives::Sphere(0.5f, 32, 16);
    root.AddComponent<engine::MeshFilter>()->SetSharedMesh(sphere);
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterials(
        {MakeColorMaterial({0.2f, 0.55f, 0.95f, 1.0f}, "Standard", "PushBall")});
    root.AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    root.AddComponent<engine::Rigidbody>();
}

void BuildObjectSpawner(GameObject& root) {
    root.SetLayer(ObstacleLayer());
    auto* spawner = root.AddComponent<ObjectSpawner>();
    // The mean of these two radii is the rim radius: (0.66 + 0.81) / 2 = 0.735.
    spawner->portal = Portal(root, "Portal", 0.66f, 0.81f);
    Arrow(root, {0.0f, 0.0f, 0.5f});
}

void BuildProjectileSpawner(GameObject& root) {
    root.SetLayer(ObstacleLayer());
    auto* spawner = root.AddComponent<ProjectileSpawner>();
    spawner->portalStart = Portal(root, "PortalStart", 0.62f, 0.8f);
    // The end portal faces back at the start: projectiles vanish into it from its front.
    spawner->portalEnd = Portal(root, "PortalEnd", 0.62f, 0.8f);
    spawner->portalEnd->GetTransform()->SetLocalRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // A child of the start portal, so the marker follows when that portal is moved or turned.
    Arrow(*spawner->portalStart, {0.0f, 0.0f, 0.5f});
}

void BuildTrampoline(GameObject& root) {
    root.SetLayer(ObstacleLayer());
    auto* trampoline = root.AddComponent<Trampoline>();
    // The body is modelled one unit wide and scaled by the item (1.9 at the default size).
    GameObject* body = GameObject::Create("Body", root.GetTransform());
    body->SetLayer(root.GetLayer());
    body->GetTransform()->SetLocalScale({1.9f, 1.9f, 1.9f});
    // Both meshes are built once and shared by later builds. The pad's radius of 0.42 leaves a
    // visible border of 0.08 on the frame.
    static const auto frame = PushTemplates::CylinderMesh(0.5f, 0.08f, 32);
    static const auto pad = PushTemplates::CylinderMesh(0.42f, 0.02f, 32);
    GameObject* base =
        Visual(*body, "Frame", frame, {MakeColorMaterial({0.15f, 0.15f, 0.2f, 1.0f}, "Standard", "TrampolineFrame")});
    // The cylinder is centred on its origin, so lifting it by half its height puts the frame's
    // underside at 0 and its top at 0.08, where the pad is placed.
    base->GetTransform()->SetLocalPosition({0.0f, 0.04f, 0.0f});
    // The pad's forward (+z) is the launch axis, so it points up; its bounce moves it along the body's y.
    GameObject* padHolder = GameObject::Create("Trampoline", body->GetTransform());
    padHolder->SetLayer(root.GetLayer());
    padHolder->GetTransform()->SetLocalPositionAndRotation({0.0f, 0.08f, 0.0f},
                                                           Quaternion::LookRotation(Vector3::Up(), Vector3::Back()));
    GameObject* padVisual =
        Visual(*padHolder, "Pad", pad, {MakeColorMaterial({0.2f, 0.9f, 0.4f, 1.0f}, "Standard", "TrampolinePad")});
    // The holder's turn would lay the pad on its side; the inverse rotation cancels it, so the
    // disc stays flat while the holder keeps its forward pointing up.
    padVisual->GetTransform()->SetLocalRotation(Quaternion::Inverse(padHolder->GetTransform()->GetLocalRotation()));
    trampoline->trampoline = padHolder;
    // The two renderers belong to the frame and the pad, in that order.
    trampoline->renderer1 = base->GetComponent<engine::Renderer>();
    trampoline->renderer2 = padVisual->GetComponent<engine::Renderer>();
    GameObject* trigger = GameObject::Create("Trigger", root.GetTransform());
    trigger->SetLayer(root.GetLayer());
    trigger->GetTransform()->SetLocalPosition({0.0f, 0.3f, 0.0f});
    // The trigger hangs on the root, not on the scaled body, so the 1.9 has to be multiplied in by
    // hand: 1.9 * 0.63 = 1.197 across. Changing the body's scale above means changing it here too.
    trigger->GetTransform()->SetLocalScale({1.9f * 0.63f, 0.1f, 1.9f * 0.63f});
    auto* box = trigger->AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    trampoline->triggerCollider = box;
    trigger->AddComponent<TrampolineTrigger>()->target = trampoline;
}

/// Multipliers of the roulette's sectors, in order round the wheel.
constexpr int SECTOR_VALUES[] = {2, 3, 2, 5, 2, 3, 2, 10};
// Must equal the number of SECTOR_VALUES, which is indexed by sector. It also sets the angle of a
// sector and the index of the bottom's submesh.
constexpr int SECTOR_COUNT = 8;
// Four colours are repeated round the wheel. With eight sectors the last one takes colour 3 and
// the first colour 0, so neighbours differ across the seam as well.
const Color SECTOR_COLORS[] = {
    {0.95f, 0.3f, 0.3f, 1.0f}, {0.98f, 0.8f, 0.2f, 1.0f}, {0.3f, 0.75f, 0.95f, 1.0f}, {0.4f, 0.85f, 0.35f, 1.0f}};

// Builds one drawn mesh for the wheel, with a submesh per sector and one more for the underside,
// plus an undrawn child per sector that holds its collider, value and snap point. The sectors hang
// under the wheel, so they turn with it.
void BuildRoullete(GameObject& root) {
    root.SetLayer(ObstacleLayer());
    auto* roullete = root.AddComponent<Roullete>();
    // Modelled at the item's defaults: 8 m across, its top 0.5 m up.
    constexpr float RADIUS = 4.0f, TOP = 0.5f, STEPS = 6;
    GameObject* wheel = GameObject::Create("Wheel", root.GetTransform());
    wheel->SetLayer(root.GetLayer());
    EditableMesh edit(SECTOR_COUNT + 1);
    std::vector<MaterialRef> materials;
    GameObject* sectors = GameObject::Create("Sectors", wheel->GetTransform());
    sectors->SetLayer(root.GetLayer());
    const float span = 360.0f / SECTOR_COUNT;
    for (int s = 0; s < SECTOR_COUNT; ++s) {
        std::vector<Vector3> arc;
        for (int k = 0; k <= STEPS; ++k) {
            // A sector spans 45 degrees in six steps of 7.5. Sector 1, for instance, has seven arc
            // points from 45 to 90 degrees, and its last point coincides with the first of sector
            // 2.
            arc.push_back(Radial(span * (static_cast<float>(s) + static_cast<float>(k) / STEPS)) * RADIUS);
        }
        const Vector3 up(0.0f, TOP, 0.0f);
        // The collider's points: the two ends of the axis, then a bottom and a top point for each
        // arc position, 2 + 7 * 2 = 16 in total.
        std::vector<Vector3> hull{Vector3::Zero(), up};
        for (int k = 0; k < STEPS; ++k) {
            FlatTriangle(edit, s, up, arc[k] + up, arc[k + 1] + up, Vector3::Up());
            const Vector3 n0 = arc[k] / RADIUS, n1 = arc[k + 1] / RADIUS;
            // n0 + n1 points outward midway between the two edges; its length is 2 at most, which
            // is fine for a winding test.
            FacingQuad(edit, s, arc[k], arc[k + 1], arc[k + 1] + up, arc[k] + up, n0, n1, n1, n0, n0 + n1);
            FlatTriangle(edit, SECTOR_COUNT, Vector3::Zero(), arc[k], arc[k + 1], Vector3::Down());
        }
        for (const Vector3& p : arc) {
            hull.push_back(p);
            hull.push_back(p + up);
        }
        materials.push_back(MakeColorMaterial(SECTOR_COLORS[s % 4], "Standard", "Sector " + std::to_string(s)));
        GameObject* sector = GameObject::Create("Sector " + std::to_string(s), sectors->GetTransform());
        sector->SetLayer(root.GetLayer());
        sector->SetTag("Roullete");
        auto* collider = sector->AddComponent<engine::MeshCollider>();
        // A 45 degree wedge is convex, so a convex hull matches it; one collider for the whole
        // wheel could not tell the sectors apart.
        collider->SetConvex(true);
        std::vector<uint32_t> indices;
        // A plain fan from point 0 that mentions each of the 16 points. It does not trace the
        // wedge's faces, so the shape rests on the collider being convex.
        for (uint32_t k = 0; k + 2 < hull.size(); ++k) {
            indices.insert(indices.end(), {0u, k + 1, k + 2});
        }
        collider->SetMesh(hull, indices);
        auto* part = sector->AddComponent<RoulleteCollider>();
        part->value = SECTOR_VALUES[s];
        // The sector's submesh, its material slot and this index are the same number, which lets a
        // hit sector be matched to its slot in the wheel's renderer.
        part->materialIndex = s;
        part->roullete = roullete;
        GameObject* snap = GameObject::Create("Snap", sector->GetTransform());
        // The snap point lies on the sector's centre line at 60% of the radius, on the top face,
        // looking at the hub. For sector 0 that is 22.5 degrees and 2.4 m out, about (0.92, 0.5,
        // 2.22).
        const Vector3 middle = Radial(span * (static_cast<float>(s) + 0.5f)) * (RADIUS * 0.6f);
        snap->GetTransform()->SetLocalPositionAndRotation(middle + Vector3(0.0f, TOP, 0.0f),
                                                          Quaternion::LookRotation(middle * -1.0f, Vector3::Up()));
        part->snapPoint = snap->GetTransform();
    }
    // Has to be added after the sector materials, as the underside is submesh SECTOR_COUNT.
    materials.push_back(MakeColorMaterial({0.25f, 0.25f, 0.3f, 1.0f}, "Standard", "RoulleteBottom"));
    wheel->AddComponent<engine::MeshFilter>()->SetSharedMesh(Export(edit, "RoulleteWheel"));
    auto* renderer = wheel->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials(materials);
    roullete->wheel = wheel->GetTransform();
    roullete->wheelRenderer = renderer;
}

} // namespace

void PushTemplates::Register() {
    static const bool registered = [] {
        PrefabLibrary::Register(PUSH_BALL, BuildPushBall);
        PrefabLibrary::Register(OBJECT_SPAWNER, BuildObjectSpawner);
        PrefabLibrary::Register(PROJECTILE_SPAWNER, BuildProjectileSpawner);
        PrefabLibrary::Register(TRAMPOLINE, BuildTrampoline);
        PrefabLibrary::Register(ROULLETE, BuildRoullete);
        return true;
    }();
    (void)registered;
}

GameObject* PushTemplates::InstantiateLevelObject(const char* path, GameObject& item) {
    // Makes the templates available even when an item asks for one before RegisterPushItems has
    // run.
    Register();
    GameObject* copy = PrefabLibrary::Instantiate(path, item.GetTransform());
    if (!copy) {
        return nullptr;
    }
    copy->SetName("LevelObject");
    // Position and rotation are reset relative to the item; the scale stays as it was
    // instantiated.
    copy->GetTransform()->SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
    return copy;
}

MaterialRef PushTemplates::PushBoxFrameMaterial() {
    // One material is made on the first call and handed out again afterwards; the two getters
    // below work the same way.
    static const MaterialRef material = MakeColorMaterial({0.55f, 0.33f, 0.16f, 1.0f}, "Standard", "PushBoxFrame");
    return material;
}

MaterialRef PushTemplates::PushBoxPanelMaterial() {
    static const MaterialRef material = MakeColorMaterial({0.86f, 0.62f, 0.34f, 1.0f}, "Standard", "PushBoxPanel");
    return material;
}

MaterialRef PushTemplates::PushSmallBoxMaterial() {
    static const MaterialRef material = MakeColorMaterial({0.95f, 0.55f, 0.2f, 1.0f}, "Standard", "PushSmallBox");
    return material;
}

// Each segment gives one triangle per cap and two for the wall, so 32 segments make 128 triangles.
// At least 3 segments are needed for a closed body; 0 gives an empty mesh.
std::shared_ptr<engine::Mesh> PushTemplates::CylinderMesh(float radius, float height, int segments) {
    EditableMesh edit(1);
    const Vector3 top(0.0f, height * 0.5f, 0.0f);
    for (int i = 0; i < segments; ++i) {
        const float a0 = 360.0f * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 360.0f * static_cast<float>(i + 1) / static_cast<float>(segments);
        const Vector3 n0 = Radial(a0), n1 = Radial(a1);
        const Vector3 p0 = n0 * radius, p1 = n1 * radius;
        FlatTriangle(edit, 0, top, p0 + top, p1 + top, Vector3::Up());
        FlatTriangle(edit, 0, top * -1.0f, p0 - top, p1 - top, Vector3::Down());
        // Radial normals at the edges make the wall look round, while the caps keep flat normals
        // and so a sharp rim.
        FacingQuad(edit, 0, p0 - top, p1 - top, p1 + top, p0 + top, n0, n1, n1, n0, n0 + n1);
    }
    return Export(edit, "Cylinder");
}

} // namespace Vexa
