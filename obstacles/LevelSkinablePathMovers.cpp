/*
 * Turns authored path segments into sampled nodes, previews the moving part on them and bakes it
 * into a run-time mover. The sampled nodes are the shared state: RefreshPath fills them, and the
 * preview, the surface points and the bake read them, so a changed segment takes effect only after
 * a resample. The base class runs the whole sequence and reaches the slider or spike through
 * mover, CopySkin and Register. At bake the part is taken out of the item first, then filled in
 * and registered, and the item is destroyed last.
 */
#include "obstacles/LevelSkinablePathMovers.h"

#include "obstacles/PathMoverPath.h"

#include "geometry/LevelController.h"

#include "level/Level.h"
#include "level/LevelPart.h"
#include "level/Skins.h"
#include "level/SoundEmitter.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldList.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::GameObject;
using engine::Quaternion;
using engine::Space;
using engine::Vector2;
using engine::Vector3;

namespace {

bool Playing() {
    return LevelPart::isPlaying;
}

// Taken through the base class, the member pointer does not have T as its class; the cast makes it
// a pointer to member of T, matching the other fields added to T's list.
template <class T> bool T::*SkinLock() {
    return static_cast<bool T::*>(&LevelSkinableItem::skinLocked);
}

} // namespace

// --- Shared ---------------------------------------------------------------------------------------------------------

GameObject* LevelSkinablePathMover::platformObject() {
    return GeneratedChild(_platformObject, "PlatformObject");
}

void LevelSkinablePathMover::Init() {
    if (!AuthoringHost::editing || Playing() || levelItemInitialized) {
        return;
    }
    LevelItem::Init();
    // A first segment must exist before Refresh samples the path; segments the item already has
    // are kept.
    if (backbones.empty()) {
        AddPathSegment();
    }
    Refresh();
}

void LevelSkinablePathMover::AddPathSegment() {
    backbones.push_back(NewSegment());
}

void LevelSkinablePathMover::RemovePathSegment(int index) {
    // Changes only the segment list, as AddPathSegment does: allNodes keeps the old path until
    // RefreshPath runs.
    if (index >= 0 && index < static_cast<int>(backbones.size())) {
        backbones.erase(backbones.begin() + index);
    }
}

void LevelSkinablePathMover::Refresh() {
    ObstacleItem::RenameItem(*this, std::string(ItemName()) + " ");
    // The path is sampled before the platform is placed, because the platform's pose is read from
    // allNodes.
    RefreshPath();
    RefreshLocation();
    RefreshPlatform();
}

void LevelSkinablePathMover::RefreshPath() {
    // The result is the index of an invalid segment, or negative when there is none; the warning
    // below prints it counted from one.
    const int invalid = PathMoverPath::Sample(backbones, nodeRezolution(), allNodes, editorNodesBackbones);
    editorWarningInvalidBackbone = invalid >= 0;
    if (editorWarningInvalidBackbone) {
        // The tag is the part of the prefix before the arrow: "LevelSkinableSlider->RefreshPath: "
        // gives "[LevelSkinableSlider] ", followed by the full prefix. A prefix without an arrow
        // would be used whole.
        const std::string prefix = LogPrefix();
        engine::Log::Warning("[", prefix.substr(0, prefix.find("->")), "] ", prefix, "Backbone not valid for '",
                             GetGameObject()->GetName(), "' and path ", invalid + 1);
    }
}

BackboneNode LevelSkinablePathMover::GetBackboneNodeOnPath(float t) const {
    return PathMoverPath::NodeAt(allNodes, t);
}

OrientedPoint LevelSkinablePathMover::GetPointOnPath(float t) const {
    const BackboneNode node = GetBackboneNodeOnPath(t);
    return OrientedPoint(node.position, node.rotation);
}

void LevelSkinablePathMover::RefreshShape() {
    // Size reaches the part through the mover in CopySkin, so the transform goes back to one and
    // any scale set on it by hand is lost.
    platformObject()->GetTransform()->SetLocalScale(Vector3::One());
    CopySkin(false);
}

void LevelSkinablePathMover::RefreshPlatform() {
    RefreshShape();
    const OrientedPoint p = GetPointOnPath(ObstacleItem::PathPreviewT(startT, startDirection));
    engine::Transform* t = platformObject()->GetTransform();
    // startRotation is multiplied on the right, so it turns the part within the path's own frame.
    // Without followPathRotation only the position comes from the path.
    t->SetLocalPositionAndRotation(p.position, followPathRotation ? p.rotation * startRotation : startRotation);
}

void LevelSkinablePathMover::PrepareForGame() {
    GameObject* generated = levelObject();
    // The part gets its bake name here, yet platformObject still returns it from the cached
    // reference, so CopySkin, mover and Register below work on this same object.
    GameObject* part = ObstacleItem::KeepObject(*this, *platformObject(), BakeName());
    CopySkin(true);
    engine::Rigidbody* body = part->GetOrAddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    ObstacleItem::AddSoundEmitter(*part, SoundEmitterType::MovingPlatform);
    SkinablePathMover* c = mover();
    ObstacleItem::BindToLevel(*c);
    Register(ObstacleItem::BakeLevel());
    c->rigidbody = body;
    if (allNodes.empty()) {
        // Nothing to travel: the mover stays where the level places it, and the author is told.
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no valid path; it bakes standing still");
    }
    // World space at bake time, which is the level root's space: the root stands at the origin unturned.
    c->path = PathMoverPath::WorldPoses(allNodes, *generated->GetTransform(), followPathRotation, startRotation);
    CopyTimingTo(*c);
    // Last, because the poses above are computed from the generated object's transform and the
    // item's own fields.
    ObstacleItem::DestroyItem(*this);
}

OrientedPoint LevelSkinablePathMover::GetSurfacePoint(int, Vector2 relativePosition, Space relativeTo) {
    // Only y matters: 1.4 is clamped to 1, the end of the path, and x has no effect. SurfaceTurn
    // is then applied in the node's own frame.
    const BackboneNode node = GetBackboneNodeOnPath(engine::Mathf::Clamp01(relativePosition.y));
    const OrientedPoint self(node.position, node.rotation * SurfaceTurn());
    return ObstacleItem::InSpace(*this, self, relativeTo);
}

OrientedPoint LevelSkinablePathMover::GetVisualAnchoringPoint(int surfaceIndex) {
    return GetSurfacePoint(surfaceIndex, Vector2(0.5f, startT), Space::World);
}

// --- Slider -------------------------------------------------------------------------------------------------------

Quaternion LevelSkinableSlider::SurfaceTurn() const {
    return Quaternion::Euler(-90.0f, 0.0f, 90.0f);
}

SkinablePathMover* LevelSkinableSlider::mover() {
    return ObstacleItem::Fetch(_skinable, platformObject());
}

void LevelSkinableSlider::CopySkin(bool bake) {
    // The cast holds because this class's mover returns the component cached in _skinable, which
    // is a SkinableSlider.
    auto* c = static_cast<SkinableSlider*>(mover());
    c->skin = skin;
    c->size = size;
    if (bake) {
        // The lock reaches the mover only at bake; the preview branch below leaves it alone and
        // updates the skin instead.
        c->skinLocked = skinLocked;
        c->skinable(*c)->DestroySkin(!Playing());
    } else {
        c->UpdateSkin();
    }
}

void LevelSkinableSlider::Register(Level& level) {
    // The list and the level skin must both belong to the slider; the spike registers with its own
    // pair.
    level.skinableSliders.push_back(static_cast<SkinableSlider*>(mover()));
    AdoptLevelSkin(level.skinSliders, skin);
}

// --- Spike --------------------------------------------------------------------------------------------------------

Vector2 LevelSkinableSpike::GetSurfaceDefaultRelativePosition(int) {
    return {0.5f, 0.0f};
}

Backbone LevelSkinableSpike::NewSegment() const {
    Backbone segment;
    // At the spike's 0.15 m sampling step a 1 m segment needs at least 7 intervals, as 6 would
    // leave nodes about 0.167 m apart.
    segment.setZScale(1.0f);
    return segment;
}

SkinablePathMover* LevelSkinableSpike::mover() {
    return ObstacleItem::Fetch(_skinable, platformObject());
}

void LevelSkinableSpike::CopySkin(bool bake) {
    auto* c = static_cast<SkinableSpike*>(mover());
    c->skin = skin;
    c->size = size;
    if (bake) {
        // As with the slider, the lock is written only when baking, after skin and size.
        c->skinLocked = skinLocked;
        c->skinable(*c)->DestroySkin(!Playing());
    } else {
        c->UpdateSkin();
    }
}

void LevelSkinableSpike::Register(Level& level) {
    level.skinableSpikes.push_back(static_cast<SkinableSpike*>(mover()));
    AdoptLevelSkin(level.skinSpikes, skin);
}

// --- Stored fields ------------------------------------------------------------------------------------------------

engine::FieldList<LevelSkinablePathMover> LevelSkinablePathMover::Fields() {
    using C = LevelSkinablePathMover;
    // The sampled nodes are listed along with the segments, and PrepareForGame bakes them as they
    // stand without sampling again.
    return engine::FieldList<C>("LevelSkinablePathMover")
        .Base<LevelSkinableItem>()
        .Add("skinLocked", SkinLock<C>())
        .Add("size", &C::size)
        .Add("editorNodesBackbones", &C::editorNodesBackbones)
        .Add("editorWarningInvalidBackbone", &C::editorWarningInvalidBackbone)
        .Add("backbones", &C::backbones)
        .Add("allNodes", &C::allNodes)
        .Add("startRotation", &C::startRotation)
        .Add("followPathRotation", &C::followPathRotation)
        .Base<PathMoverTiming>();
}

engine::FieldList<LevelSkinableSlider> LevelSkinableSlider::Fields() {
    // The skin is listed by the slider and the spike themselves, since each has its own skin enum.
    return engine::FieldList<LevelSkinableSlider>("LevelSkinableSlider")
        .Base<LevelSkinablePathMover>()
        .Add("skin", &LevelSkinableSlider::skin);
}

engine::FieldList<LevelSkinableSpike> LevelSkinableSpike::Fields() {
    return engine::FieldList<LevelSkinableSpike>("LevelSkinableSpike")
        .Base<LevelSkinablePathMover>()
        .Add("skin", &LevelSkinableSpike::skin);
}

} // namespace Vexa
