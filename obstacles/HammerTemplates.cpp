/*
 * Builds the hinge platform, conveyor and roadblock templates in code and hands out copies of
 * them. Register gives PrefabLibrary one build function per path; each function adds child objects
 * to a root and, for the hinge and conveyor, stores them in the root's component. Meshes come from
 * Prism or the cube primitive and, like the materials, are made on first use and then shared by
 * all copies, so changing one in place would show on every object using it.
 */
#include "obstacles/HammerTemplates.h"

#include "geometry/EditableMesh.h"

#include "core/GameConfig.h"
#include "level/MaterialSets.h"
#include "level/Movers.h"
#include "level/PrefabLibrary.h"

#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"

#include <map>
#include <string>
#include <vector>

namespace Vexa {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

/// Adds a flat convex face (its own vertices) wound so that it faces along normal.
void AddFace(EditableMesh& edit, const std::vector<Vector3>& corners, Vector3 normal, const std::vector<Vector2>& uvs) {
    std::vector<int32_t> index;
    for (size_t i = 0; i < corners.size(); ++i) {
        index.push_back(edit.AddVertex(corners[i], normal, uvs[i]));
    }
    // The sign of this product decides the winding, so callers may list corners in either
    // direction. The first three corners must not lie on one line, or the product is zero and
    // tells nothing.
    const Vector3 face = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
    const bool flip = Vector3::Dot(face, normal) < 0.0f;
    // A fan from corner 0, which covers the face correctly only if it is convex: six corners give
    // four triangles.
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        if (flip) {
            edit.AddTriangle(index[0], index[i + 1], index[i], 0);
        } else {
            edit.AddTriangle(index[0], index[i], index[i + 1], 0);
        }
    }
}

/// A convex profile given as (z, y) points, extruded along x from x0 to x1, with both end faces.
std::shared_ptr<engine::Mesh> Prism(const char* name, const std::vector<Vector2>& profile, float x0, float x1) {
    EditableMesh edit(1);
    Vector2 centre(0.0f, 0.0f);
    for (const Vector2& p : profile) {
        // The average of the points lies inside a convex profile, which makes it a reference for
        // telling outwards from inwards below.
        centre = centre + p / static_cast<float>(profile.size());
    }
    float along = 0.0f;
    for (size_t k = 0; k < profile.size(); ++k) {
        const Vector2 a = profile[k];
        const Vector2 b = profile[(k + 1) % profile.size()];
        const Vector2 edge = b - a;
        // A perpendicular of the edge, turned round if it points towards the centre. Neighbouring
        // points must differ, since an edge of length zero has no direction.
        Vector2 out(edge.y, -edge.x);
        if (Vector2::Dot(out, (a + b) / 2.0f - centre) < 0.0f) {
            out = out * -1.0f;
        }
        out = out.Normalized();
        const float next = along + edge.Magnitude();
        // Profile points hold z in x and height in y, hence the swapped order here and in the
        // normal. Texture coordinates are in mesh units: x along the prism and the distance walked
        // round the profile. For the belt that distance goes 0, 1, 1.7, 2.7, 3.4.
        AddFace(edit, {{x0, a.y, a.x}, {x1, a.y, a.x}, {x1, b.y, b.x}, {x0, b.y, b.x}}, {0.0f, out.y, out.x},
                {{x0, along}, {x1, along}, {x1, next}, {x0, next}});
        along = next;
    }
    for (float x : {x0, x1}) {
        std::vector<Vector3> corners;
        std::vector<Vector2> uvs;
        for (const Vector2& p : profile) {
            corners.emplace_back(x, p.y, p.x);
            uvs.emplace_back(p.x, p.y);
        }
        // The exact comparison works because x is a copy of x0 or x1. x0 must be the smaller one,
        // or both end normals point inwards.
        AddFace(edit, corners, {x == x0 ? -1.0f : 1.0f, 0.0f, 0.0f}, uvs);
    }
    auto mesh = std::make_shared<engine::Mesh>(name);
    edit.ExportTo(*mesh);
    return mesh;
}

/// The end step's side profile: flat top at the step height, a rounded-off nose, down to the body's bottom.
const std::vector<Vector2>& StepProfile() {
    // Used for both the step and its lids, so their outlines stay equal when a point is changed.
    static const std::vector<Vector2> profile{{0.0f, 0.015f}, {-0.3f, 0.015f}, {-0.45f, -0.06f},
                                              {-0.5f, -0.2f}, {-0.5f, -0.72f}, {0.0f, -0.72f}};
    return profile;
}

std::shared_ptr<engine::Mesh> StepMesh() {
    static auto mesh = Prism("ConveyorStep", StepProfile(), -0.5f, 0.5f);
    return mesh;
}

// Starts at x = 0 rather than being centred like the step, so a lid's origin lies on one of its
// faces and its 0.03 thickness extends towards +x.
std::shared_ptr<engine::Mesh> LidMesh() {
    static auto mesh = Prism("ConveyorLid", StepProfile(), 0.0f, 0.03f);
    return mesh;
}

// The top is at y = 0, so the belt's origin lies on its upper surface.
std::shared_ptr<engine::Mesh> BeltMesh() {
    static auto mesh = Prism("ConveyorBelt", {{-0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, -0.7f}, {-0.5f, -0.7f}}, -0.5f, 0.5f);
    return mesh;
}

// The foot is at y = 0 and the origin in the middle of it; the upper edges are cut from 1.25 up to
// 1.5.
std::shared_ptr<engine::Mesh> RoadblockMesh() {
    static auto mesh = Prism(
        "Roadblock", {{-0.35f, 0.0f}, {-0.35f, 1.25f}, {-0.15f, 1.5f}, {0.15f, 1.5f}, {0.35f, 1.25f}, {0.35f, 0.0f}},
        -1.0f, 1.0f);
    return mesh;
}

/// The hinge mount's bar: 0.6935 m along the hinge axis (the part of a 1 m platform between the mount's ends).
std::shared_ptr<engine::Mesh> MountMesh() {
    static auto mesh =
        Prism("HingeMount", {{-0.15f, 0.15f}, {0.15f, 0.15f}, {0.15f, -0.15f}, {-0.15f, -0.15f}}, -0.34675f, 0.34675f);
    return mesh;
}

std::shared_ptr<engine::Mesh> CubeMesh() {
    static auto mesh = engine::Primitives::Cube();
    return mesh;
}

GameObject* Part(GameObject& parent, const char* name, Vector3 localPosition = Vector3::Zero()) {
    GameObject* child = GameObject::Create(name, parent.GetTransform());
    child->GetTransform()->SetLocalPosition(localPosition);
    return child;
}

// One material is enough for the Prism meshes, which have a single sub-mesh.
void Show(GameObject& object, const std::shared_ptr<engine::Mesh>& mesh, const MaterialRef& material) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    object.AddComponent<engine::MeshRenderer>()->SetSharedMaterials({material});
}

/// One shared colour material per key, so every copy of a template shares its materials.
const MaterialRef& Material(const std::string& key, Color color) {
    static std::map<std::string, MaterialRef> made;
    // The colour counts only on the first call for a key; later calls get the stored material
    // whatever colour they pass, so each colour needs its own key. Map entries do not move on
    // insertion, so a reference returned earlier stays valid while more materials are added.
    auto [it, added] = made.try_emplace(key);
    if (added) {
        it->second = MakeColorMaterial(color, "Standard", key);
    }
    return it->second;
}

void BuildHingePlatform(GameObject& root) {
    auto* part = root.AddComponent<HingePlatform>();
    const MaterialRef& steel = Material("HingeMount", {0.55f, 0.58f, 0.62f, 1.0f});
    const MaterialRef& nut = Material("HingeNut", {0.25f, 0.26f, 0.3f, 1.0f});
    part->mount = Part(root, "Mount");
    Show(*part->mount, MountMesh(), steel);
    part->mountCollider = Part(root, "Mount Collider");
    // The collider has an object of its own, so the obstacle layer is set on it and not on the
    // visible mount.
    part->mountCollider->AddComponent<engine::BoxCollider>();
    part->mountCollider->SetLayer(Layers::Obstacle());
    // The plank and both nuts are children of this object, so turning it carries all three along
    // while the mount stays put.
    part->platformParent = Part(root, "Platform Parent");
    // The plank's +y end faces the hinge, its broad faces are its local +-z.
    part->platform = Part(*part->platformParent, "Platform");
    part->platform->GetTransform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    part->platform->SetLayer(Layers::TerrainDynamic());
    Show(*part->platform, CubeMesh(), Material("HingePlank", {0.72f, 0.5f, 0.3f, 1.0f}));
    part->platform->AddComponent<engine::BoxCollider>();
    part->nut1 = Part(*part->platformParent, "Nut 1");
    part->nut2 = Part(*part->platformParent, "Nut 2");
    for (GameObject* n : {part->nut1, part->nut2}) {
        Show(*n, CubeMesh(), nut);
        n->GetTransform()->SetLocalScale({0.2f, 0.35f, 0.35f});
    }
}

// Apart from the main body, the parts are left at the root's origin, and no collider gets a size
// here.
void BuildConveyor(GameObject& root) {
    auto* part = root.AddComponent<Conveyor>();
    // Halfway down to the step profile's lowest point at -0.72.
    part->mainBody = Part(root, "Main Body", {0.0f, -0.36f, 0.0f});
    part->mainBody->AddComponent<engine::BoxCollider>();
    part->rigidBody = part->mainBody->AddComponent<engine::Rigidbody>();
    // Kinematic, so that forces and collisions do not push the body.
    part->rigidBody->SetKinematic(true);
    part->frontStep = Part(root, "Front Step Collider");
    part->frontStep->AddComponent<engine::BoxCollider>();
    part->backStep = Part(root, "Back Step Collider");
    part->backStep->AddComponent<engine::BoxCollider>();
    part->visualBelt = Part(root, "Conveyor Belt");
    Show(*part->visualBelt, BeltMesh(), Material("ConveyorBelt", {0.2f, 0.21f, 0.24f, 1.0f}));
    const MaterialRef& step = Material("ConveyorStep", {0.98f, 0.76f, 0.15f, 1.0f});
    part->visualStepFront = Part(root, "Conveyor Step Front");
    Show(*part->visualStepFront, StepMesh(), step);
    part->visualStepBack = Part(root, "Conveyor Step Back");
    Show(*part->visualStepBack, StepMesh(), step);
    const MaterialRef& lid = Material("ConveyorLid", {0.45f, 0.47f, 0.52f, 1.0f});
    part->visualLidFrontLeft = Part(root, "Conveyor Lid Front Left");
    part->visualLidFrontRight = Part(root, "Conveyor Lid Front Right");
    part->visualLidBackLeft = Part(root, "Conveyor Lid Back Left");
    part->visualLidBackRight = Part(root, "Conveyor Lid Back Right");
    for (GameObject* object :
         {part->visualLidFrontLeft, part->visualLidFrontRight, part->visualLidBackLeft, part->visualLidBackRight}) {
        Show(*object, LidMesh(), lid);
    }
}

// Adds no component to the root; a single child carries the mesh, the collider and the layer.
void BuildRoadblock(GameObject& root) {
    GameObject* body = Part(root, "Roadblock Mesh");
    Show(*body, RoadblockMesh(), Material("Roadblock", {0.9f, 0.22f, 0.18f, 1.0f}));
    body->AddComponent<engine::BoxCollider>();
    body->SetLayer(Layers::Obstacle());
}

} // namespace

void HammerTemplates::Register() {
    // The initialiser of a local static runs once, so repeated calls do not register the paths
    // again.
    static const bool registered = [] {
        PrefabLibrary::Register(HINGE_PLATFORM, BuildHingePlatform);
        PrefabLibrary::Register(CONVEYOR, BuildConveyor);
        PrefabLibrary::Register(ROADBLOCK, BuildRoadblock);
        return true;
    }();
    (void)registered;
}

GameObject* HammerTemplates::InstantiateLevelObject(const char* path, GameObject& item) {
    // Makes the paths known even if RegisterHammerItems has not run yet.
    Register();
    GameObject* copy = PrefabLibrary::Instantiate(path, item.GetTransform());
    // The caller has to handle null, which is passed on when the library returns no copy.
    if (!copy) {
        return nullptr;
    }
    copy->SetName("LevelObject");
    // Places the copy exactly on the item, whatever local position and rotation it came with; its
    // scale is left as it is.
    copy->GetTransform()->SetLocalPosition(Vector3::Zero());
    copy->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    return copy;
}

} // namespace Vexa
