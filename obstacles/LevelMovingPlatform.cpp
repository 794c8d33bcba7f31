/*
 * Rebuilds an editable platform from its path segments and slab settings, then turns the result
 * into a run-time mover. Refresh works in a fixed order: RefreshPath fills allNodes first, because
 * the preview pose and the surface points are looked up in that list. The object accessors find or
 * make their target on first use and cache it, so callers need no setup step. PrepareForGame does
 * not resample: it bakes allNodes as the last sampling left it.
 */
#include "obstacles/LevelMovingPlatform.h"

#include "obstacles/GeneratorMovingPlatform.h"
#include "obstacles/PathMoverPath.h"

#include "core/GameConfig.h"
#include "level/LevelPart.h"
#include "level/Movers.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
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

// --- Objects --------------------------------------------------------------------------------------------------------

GameObject* LevelMovingPlatform::levelObject() {
    if (GameObject* found = FindLevelObject()) {
        return found;
    }
    // The moving platform's level object alone stays on the default layer.
    _levelObject = ObstacleItem::CreateLevelObject(*this, false);
    return _levelObject.Get();
}

GameObject* LevelMovingPlatform::platformObject() {
    if (GameObject* cached = _platformObject.Get()) {
        return cached;
    }
    _platformObject = ObstacleItem::FindOrCreateChild(levelObject(), "PlatformObject", Layers::TerrainDynamic());
    return _platformObject.Get();
}

engine::MeshFilter* LevelMovingPlatform::meshFilter() {
    return ObstacleItem::Fetch(_meshFilter, platformObject());
}

engine::MeshRenderer* LevelMovingPlatform::meshRenderer() {
    return ObstacleItem::Fetch(_meshRenderer, platformObject());
}

engine::BoxCollider* LevelMovingPlatform::platformCollider() {
    return ObstacleItem::Fetch(_collider, platformObject());
}

// --- Edit-time life -------------------------------------------------------------------------------------------------

void LevelMovingPlatform::Init() {
    if (!AuthoringHost::editing || LevelPart::isPlaying) {
        return;
    }
    // Runs on each edit-time Init, also for an item initialised earlier; the first-time work
    // begins after the check below.
    ObstacleItem::EnsureSelectParent(*levelObject());
    if (levelItemInitialized) {
        return;
    }
    LevelItem::Init();
    if (backbones.empty()) {
        AddPathSegment();
    }
    Refresh();
}

void LevelMovingPlatform::Refresh() {
    // Only the platform object may stay under the level object: stray children are removed from both ends.
    GameObject* platform = platformObject();
    engine::Transform* holder = levelObject()->GetTransform();
    // With two or more children at most one end can be the platform, so each pass removes at least
    // one stray and the loop ends. For children A, platform, B one pass removes B and then A. The
    // count is tested again before the second removal because the first may have left a single
    // child.
    while (holder->ChildCount() > 1) {
        GameObject* last = holder->GetChild(holder->ChildCount() - 1)->GetGameObject();
        if (last != platform) {
            engine::Object::DestroyImmediate(last);
        }
        GameObject* first = holder->GetChild(0)->GetGameObject();
        if (holder->ChildCount() > 1 && first != platform) {
            engine::Object::DestroyImmediate(first);
        }
    }
    ObstacleItem::RenameItem(*this, "Moving Platform ");
    RefreshPath();
    RefreshLocation();
    RefreshPlatform();
}

// Like RemovePathSegment, this edits the segment list alone; allNodes and the preview keep the old
// path until RefreshPath and RefreshPlatform run.
void LevelMovingPlatform::AddPathSegment() {
    backbones.emplace_back();
}

void LevelMovingPlatform::RemovePathSegment(int index) {
    if (index >= 0 && index < static_cast<int>(backbones.size())) {
        backbones.erase(backbones.begin() + index);
    }
}

void LevelMovingPlatform::RefreshPath() {
    // Sample fills both node lists and returns the index of an invalid segment, or a negative
    // number when there is none. The log counts from one, so index 0 is reported as path 1.
    const int invalid = PathMoverPath::Sample(backbones, nodeRezolution, allNodes, editorNodesBackbones);
    editorWarningInvalidBackbone = invalid >= 0;
    if (editorWarningInvalidBackbone) {
        engine::Log::Warning("[LevelMovingPlatform] MovingPlatform->RefreshPath: Backbone not valid for '",
                             GetGameObject()->GetName(), "' and path ", invalid + 1);
    }
}

BackboneNode LevelMovingPlatform::GetBackboneNodeOnPath(float t) const {
    return PathMoverPath::NodeAt(allNodes, t);
}

OrientedPoint LevelMovingPlatform::GetPointOnPath(float t) const {
    const BackboneNode node = GetBackboneNodeOnPath(t);
    return OrientedPoint(node.position, node.rotation);
}

void LevelMovingPlatform::RefreshPlatform() {
    RefreshShape();
    const OrientedPoint q = GetPointOnPath(ObstacleItem::PathPreviewT(startT, startDirection));
    // The product applies startRotation first, in the platform's own frame, and then turns it with
    // the path. Without following, startRotation alone sets the rotation and the path supplies
    // just the position.
    platformObject()->GetTransform()->SetLocalPositionAndRotation(
        q.position, followPathRotation ? q.rotation * startRotation : startRotation);
}

void LevelMovingPlatform::RefreshShape() {
    // The dimensions are built into the mesh and the box collider, so any other scale would apply
    // on top of them.
    platformObject()->GetTransform()->SetLocalScale(Vector3::One());
    RefreshRendererMesh();
    RefreshCollider();
}

void LevelMovingPlatform::RefreshRendererMesh() {
    // The mesh object is made once and refilled on later refreshes; its name comes from the item's
    // name at that first call.
    if (!meshForRenderer) {
        meshForRenderer = std::make_shared<engine::Mesh>(GetGameObject()->GetName() + "_renderer");
    }
    GeneratorMovingPlatform::Settings settings;
    settings.size = size();
    settings.edgeSize = edgeSize;
    settings.cornerSize = cornerSize;
    meshStats = GeneratorMovingPlatform(settings).GenerateMesh(false, *meshForRenderer);
    meshFilter()->SetSharedMesh(meshForRenderer);
    ObstacleItem::SetupRenderer(*meshRenderer(), GetRendererMaterials(), true, true);
}

void LevelMovingPlatform::RefreshCollider() {
    engine::BoxCollider* box = platformCollider();
    // The slab hangs below its origin: a centre at -0.6 with a height of 1.2 puts the box top at y
    // = 0. Padding comes off both sides, so a width of 4 with 0.03 padding leaves 3.94.
    box->SetCenter({0.0f, -PLATFORM_HEIGHT * 0.5f, 0.0f});
    box->SetSize({platformWidth - 2.0f * colliderPadding, PLATFORM_HEIGHT, platformLength - 2.0f * colliderPadding});
    box->SetSharedMaterial(GetPhysicsMaterial());
}

std::vector<std::shared_ptr<engine::Material>> LevelMovingPlatform::GetRendererMaterials() {
    return std::vector<std::shared_ptr<engine::Material>>(3);
}

std::shared_ptr<engine::PhysicsMaterial> LevelMovingPlatform::GetPhysicsMaterial() {
    return ObstacleItem::LoadPhysicsMaterial("PhysicsMaterials/MovingPlatform");
}

// --- Surfaces -------------------------------------------------------------------------------------------------------

Vector2 LevelMovingPlatform::GetSurfaceDefaultRelativePosition(int surfaceIndex) {
    // The second coordinate is a phase along the path, so surface 0 defaults to the path's start,
    // surface 1 to its end and the others to its middle.
    switch (surfaceIndex) {
    case 0:
        return {0.5f, 0.0f};
    case 1:
        return {0.5f, 1.0f};
    default:
        return {0.5f, 0.5f};
    }
}

OrientedPoint LevelMovingPlatform::GetSurfacePoint(int surfaceIndex, Vector2 relativePosition, Space relativeTo) {
    if (surfaceIndex < 0 || surfaceIndex >= GetSurfacesCount()) {
        return OrientedPoint::zero();
    }
    // y picks the place along the path, not a height on the slab, while x runs across the chosen
    // side. x is not clamped, so values outside 0 to 1 land beyond the slab's corners.
    const BackboneNode node = GetBackboneNodeOnPath(engine::Mathf::Clamp01(relativePosition.y));
    const float x = relativePosition.x - 0.5f;
    const float w = platformWidth, l = platformLength;
    OrientedPoint self;
    // Each side's rotation points local forward at the slab's middle, and the sign of x follows
    // the rotated right axis. On a 4 by 4 slab a relative x of 0.75 makes x 0.25, so in the node's
    // frame surface 0 gives (1, 0, -2), surface 1 gives (-1, 0, 2) and surface 2 gives (-2, 0,
    // -1).
    switch (surfaceIndex) {
    case 0:
        self = {node.TransformPoint({x * w, 0.0f, -l * 0.5f}), node.rotation};
        break;
    case 1:
        self = {node.TransformPoint({-x * w, 0.0f, l * 0.5f}),
                node.rotation * Quaternion::AngleAxis(180.0f, Vector3::Up())};
        break;
    case 2:
        self = {node.TransformPoint({-w * 0.5f, 0.0f, -x * l}),
                node.rotation * Quaternion::AngleAxis(90.0f, Vector3::Up())};
        break;
    case 3:
        self = {node.TransformPoint({w * 0.5f, 0.0f, x * l}),
                node.rotation * Quaternion::AngleAxis(-90.0f, Vector3::Up())};
        break;
    default:
        // The top ignores x and uses the node itself; the quarter turn about the right axis makes
        // forward point down into the slab.
        self = {node.position, node.rotation * Quaternion::AngleAxis(90.0f, Vector3::Right())};
        break;
    }
    return ObstacleItem::InSpace(*this, self, relativeTo);
}

OrientedPoint LevelMovingPlatform::GetVisualAnchoringPoint(int surfaceIndex) {
    return GetSurfacePoint(surfaceIndex, Vector2(0.5f, startT), Space::World);
}

// --- Bake -----------------------------------------------------------------------------------------------------------

void LevelMovingPlatform::PrepareForGame() {
    // Held before KeepObject takes over the platform, because the path poses below still need this
    // transform.
    GameObject* frame = levelObject();
    GameObject* platform = ObstacleItem::KeepObject(*this, *platformObject(), "Moving Platform");
    engine::Rigidbody* body = platform->GetOrAddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    ObstacleItem::AddSoundEmitter(*platform, SoundEmitterType::MovingPlatform);
    MovingPlatform* mover = platform->GetOrAddComponent<MovingPlatform>();
    ObstacleItem::BindToLevel(*mover);
    mover->rigidbody = body;
    mover->theRenderer = meshRenderer();
    // World space as the level object stood at the bake, which is the level root's space: the root stands at the
    // origin unturned while it is baked.
    mover->path = PathMoverPath::WorldPoses(allNodes, *frame->GetTransform(), followPathRotation, startRotation);
    CopyTimingTo(*mover);
    // Comes last: the path, rotation and timing above are read from this item's members.
    ObstacleItem::DestroyItem(*this);
}

engine::FieldList<LevelMovingPlatform> LevelMovingPlatform::Fields() {
    using C = LevelMovingPlatform;
    // allNodes is listed along with the segments, so a loaded item can be baked without sampling
    // again. The mesh and the component references are left out and have to be made or found anew.
    return engine::FieldList<C>("LevelMovingPlatform")
        .Base<LevelItem>()
        .Add("editorNodesBackbones", &C::editorNodesBackbones)
        .Add("editorWarningInvalidBackbone", &C::editorWarningInvalidBackbone)
        .Add("backbones", &C::backbones)
        .Add("allNodes", &C::allNodes)
        .Add("platformWidth", &C::platformWidth)
        .Add("platformLength", &C::platformLength)
        .Add("edgeSize", &C::edgeSize)
        .Add("cornerSize", &C::cornerSize)
        .Add("colliderPadding", &C::colliderPadding)
        .Add("startRotation", &C::startRotation)
        .Add("followPathRotation", &C::followPathRotation)
        .Base<PathMoverTiming>();
}

} // namespace Vexa
