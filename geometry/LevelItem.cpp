/*
 * Places authoring items by anchoring and supplies their default bake behaviour. An item's pose is
 * kept as an offset in its parent frame, and GetParentFrame rebuilds that frame from the anchor
 * parent's surface whenever a world pose is needed. RefreshLocation reconciles the offset with the
 * remembered world pose, then UpdateSceneTransfom writes the engine transforms. The pose setters
 * change only the offset, so an edit shows after the next refresh. A parent has to be placed
 * before its children, because their frames are read from its surfaces.
 */
#include "geometry/LevelItem.h"

#include "geometry/LevelController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Vexa {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Flips x and z and keeps y: (1, 2, 3) becomes (-1, 2, -3). Applying it twice gives the starting
// orientation again.
Quaternion HalfTurnUp() {
    return Quaternion::AngleAxis(180.0f, Vector3::Up());
}

GameObject* LevelItem::levelObject() {
    return _levelObject.Get();
}

// Older names are tried in order and the first hit wins. Renaming the hit lets a later search
// succeed on the first lookup. When nothing matches, the cache stays empty and the result is null.
GameObject* LevelItem::FindLevelObject(const std::vector<std::string>& olderNames) {
    if (GameObject* cached = _levelObject.Get()) {
        return cached;
    }
    engine::Transform* found = transform()->Find("LevelObject");
    for (size_t i = 0; !found && i < olderNames.size(); ++i) {
        found = transform()->Find(olderNames[i]);
    }
    if (found) {
        found->GetGameObject()->SetName("LevelObject");
        _levelObject = found->GetGameObject();
    }
    return _levelObject.Get();
}

GameObject* LevelItem::DetachLevelObject(const std::string& runtimeName) {
    GameObject* object = levelObject();
    if (!object) {
        engine::Log::Error("[LevelItem] ", GetGameObject()->GetName(), " has no LevelObject to bake");
        return nullptr;
    }
    object->SetName(runtimeName);
    // Takes the object out of the item's hierarchy, so it no longer stands below the object that
    // the base PrepareForGame destroys. The cache is not cleared and still refers to the detached
    // object.
    object->GetTransform()->SetParent(transform()->GetParent(), true);
    return object;
}

GameObject* LevelItem::LevelObjectChild(const std::string& name) {
    GameObject* object = levelObject();
    engine::Transform* child = object ? object->GetTransform()->Find(name) : nullptr;
    return child ? child->GetGameObject() : nullptr;
}

void LevelItem::Awake() {
    if (AuthoringHost::editing) {
        WakeUp();
    }
}

// On an item without an identity this adopts the current one, so a newly made item is not taken
// for a copy. A differing identity that is not negative leaves the stored one unchanged.
void LevelItem::WakeUp() {
    const int currentId = GetInstanceID();
    if (instanceId == 0) {
        instanceId = currentId;
    }
    // A negative identity means the object was made while the scene was open: a copy of another item.
    if (instanceId != currentId && currentId < 0) {
        instanceId = currentId;
        // A tool-made clone skips OnDuplicated and so keeps its children list and position. The
        // flag is used up here, so a later copy of the clone is handled as an ordinary duplicate.
        if (cloned) {
            cloned = false;
        } else {
            OnDuplicated();
        }
    }
    AssureSceneParenting();
    Init();
}

void LevelItem::Update() {
    if (AuthoringHost::editing) {
        RefreshLocation();
    }
}

void LevelItem::OnDestroy() {
    // During a bake the parent's children list must stay as it is while items are destroyed one
    // after another.
    if (AuthoringHost::editing && !preparingForGame) {
        if (LevelItem* parent = anchorParent.Get()) {
            parent->RemoveAnchoredChild(this);
        }
    }
}

// levelItemInitialized is among the listed fields, so an item restored with it set keeps its
// stored pivot point instead of falling back to the surface default.
void LevelItem::Init() {
    if (levelItemInitialized) {
        return;
    }
    pivotSurfacePoint = GetSurfaceDefaultRelativePosition(pivotSurfaceIndex);
    levelItemInitialized = true;
}

void LevelItem::Refresh() {
    RefreshLocation();
}

// Position and rotation are locked independently, and each lock decides which value leads. Locked:
// the remembered world value stands and the offset is recomputed. Unlocked: the offset stands and
// the world value is recorded. For an unrotated parent frame that moves 2 along x, a locked
// child's offset.x drops by 2, while an unlocked child's worldPosition.x grows by 2.
void LevelItem::RefreshLocation() {
    AssureSceneParenting();
    LevelItem* parent = anchorParent.Get();
    if (parent && parent->lockChildrenPosition) {
        SetPosition(worldPosition, EditSpace::World);
    } else {
        worldPosition = GetPosition(EditSpace::World);
    }
    if (parent && parent->lockChildrenRotation) {
        SetRotation(worldRotation, EditSpace::World);
    } else {
        worldRotation = GetRotation(EditSpace::World);
    }
    // Has to come last, since it places the item from the offsets settled above.
    UpdateSceneTransfom();
}

void LevelItem::PrepareForGame() {
    engine::Object::DestroyImmediate(GetGameObject());
}

Vector2 LevelItem::GetSurfaceDefaultRelativePosition(int) {
    return {0.5f, 0.5f};
}

// Placement reaches this through UpdateSceneTransfom, so a kind that is refreshed, or used as an
// anchor parent, must override it.
OrientedPoint LevelItem::GetSurfacePoint(int, Vector2, engine::Space) {
    throw std::logic_error("GetSurfacePoint not implemented for: " + GetGameObject()->GetName());
}

int LevelItem::GetSurfacesCount() {
    throw std::logic_error("GetAnchoringSurfacesCount not implemented for: " + GetGameObject()->GetName());
}

// Null means the surface has no cross-section, so callers must check the result.
std::shared_ptr<Slice3D> LevelItem::GetSurfaceSlice(int) {
    return nullptr;
}

OrientedPoint LevelItem::GetVisualAnchoringPoint(int surfaceIndex) {
    return GetSurfacePoint(surfaceIndex, {0.5f, 0.5f}, engine::Space::World);
}

bool LevelItem::HasChild(const LevelItem* item) const {
    for (const auto& child : anchoredChildren) {
        if (child.Get() == item) {
            return true;
        }
    }
    return false;
}

// Appends without looking for an existing entry. An item listed twice would be refreshed twice,
// and RemoveAnchoredChild would drop just one entry, so detach before attaching again.
void LevelItem::AddAnchoredChild(LevelItem* item) {
    anchoredChildren.emplace_back(item);
}

bool LevelItem::RemoveAnchoredChild(const LevelItem* item) {
    for (auto it = anchoredChildren.begin(); it != anchoredChildren.end(); ++it) {
        if (it->Get() == item) {
            anchoredChildren.erase(it);
            return true;
        }
    }
    return false;
}

bool LevelItem::ExistsInChildren(const LevelItem* item) const {
    // Walks the anchored descendants once each, so that a cycle elsewhere below this item ends the walk.
    std::vector<const LevelItem*> visited{this};
    std::vector<const LevelItem*> pending{this};
    while (!pending.empty()) {
        const LevelItem* current = pending.back();
        pending.pop_back();
        for (const auto& ref : current->anchoredChildren) {
            const LevelItem* child = ref.Get();
            if (!child) {
                continue;
            }
            // Tested before the visited check, so asking an item about itself returns true when a
            // cycle leads back to it.
            if (child == item) {
                return true;
            }
            if (std::find(visited.begin(), visited.end(), child) == visited.end()) {
                visited.push_back(child);
                pending.push_back(child);
            }
        }
    }
    return false;
}

// Refreshes the parent first because each child's frame is read from the parent's surface. The
// recursion keeps no visited list and needs an anchoring without cycles. The loop walks a copy, so
// a refresh may alter the real list.
void LevelItem::RefreshWithChildren() {
    Refresh();
    for (const auto& ref : GetAnchoredChildren()) {
        if (LevelItem* child = ref.Get()) {
            child->RefreshWithChildren();
        }
    }
}

// With A holding B and C, B holding D and C holding E, the call on A appends B, C, D, E. The list
// is not cleared first, and a cyclic anchoring would never end.
void LevelItem::GetAnchoredChildrenRecursive(std::vector<LevelItem*>& list) const {
    std::vector<LevelItem*> direct;
    for (const auto& ref : anchoredChildren) {
        if (LevelItem* child = ref.Get()) {
            direct.push_back(child);
        }
    }
    list.insert(list.end(), direct.begin(), direct.end());
    for (LevelItem* child : direct) {
        child->GetAnchoredChildrenRecursive(list);
    }
}

void LevelItem::OnDuplicated() {
    // The copied list names the original's children, which are still anchored to the original.
    anchoredChildren.clear();
    if (LevelItem* parent = anchorParent.Get()) {
        // The copy brought along its anchorParent, but the parent's list does not hold the copy
        // yet.
        parent->AddAnchoredChild(this);
    }
    SetPosition(GetPosition(EditSpace::World) + Vector3(1.0f, 1.0f, 1.0f), EditSpace::World);
}

// Without a parent the pose is already turned half round, so the second half turn in
// GetParentFrame cancels it. The parent frame is then the world frame, and offsets are plain world
// coordinates.
OrientedPoint LevelItem::GetParentAnchoringPoint() {
    LevelItem* parent = anchorParent.Get();
    if (!parent) {
        return OrientedPoint(Vector3::Zero(), HalfTurnUp());
    }
    return parent->GetSurfacePoint(anchorSurfaceIndex, anchorSurfacePoint, engine::Space::World);
}

OrientedPoint LevelItem::GetParentFrame() {
    const OrientedPoint a = GetParentAnchoringPoint();
    return OrientedPoint(a.position, a.rotation * HalfTurnUp());
}

// Pivot space expresses the offset along the item's own rotated axes. SetPosition with Pivot is
// the exact inverse: it turns the value by offsetRotation before storing it.
Vector3 LevelItem::GetPosition(EditSpace space) {
    switch (space) {
    case EditSpace::World:
        return GetParentFrame().TransformPoint(offsetPosition);
    case EditSpace::Parent:
        return offsetPosition;
    case EditSpace::Pivot:
        return Quaternion::Inverse(offsetRotation) * offsetPosition;
    }
    return Vector3::Zero();
}

void LevelItem::SetPosition(Vector3 position, EditSpace space) {
    switch (space) {
    case EditSpace::World:
        offsetPosition = GetParentFrame().InverseTransformPoint(position);
        break;
    case EditSpace::Parent:
        offsetPosition = position;
        break;
    case EditSpace::Pivot: {
        const OrientedPoint f = GetParentFrame();
        const OrientedPoint g(f.position, f.rotation * offsetRotation);
        SetPosition(g.TransformPoint(position), EditSpace::World);
        break;
    }
    }
}

// Pivot space has no rotation of its own: reading it gives identity, and SetRotation ignores it.
Quaternion LevelItem::GetRotation(EditSpace space) {
    switch (space) {
    case EditSpace::World:
        return GetParentFrame().rotation * offsetRotation;
    case EditSpace::Parent:
        return offsetRotation;
    case EditSpace::Pivot:
        break;
    }
    return Quaternion::Identity();
}

void LevelItem::SetRotation(Quaternion rotation, EditSpace space) {
    if (space == EditSpace::World) {
        offsetRotation = Quaternion::Inverse(GetParentFrame().rotation) * rotation;
    } else if (space == EditSpace::Parent) {
        offsetRotation = rotation;
    }
}

void LevelItem::AssureSceneParenting() {
    GameObject* root = LevelController::parentLevelObject();
    // RefreshLocation comes here on each editing update, so the comparison avoids needless
    // re-parenting. The world pose is kept when the parent does change.
    if (root && transform()->GetParent() != root->GetTransform()) {
        transform()->SetParent(root->GetTransform(), true);
    }
}

// Works in two steps: the generated object is shifted under the item until the pivot point sits on
// the item's origin, then the item is put into the parent frame. With an unrotated pivot surface
// at (0, 0, 5) and no pivot offset, the object's local position becomes (0, 0, -5). The item's
// local scale is always reset to one.
void LevelItem::UpdateSceneTransfom() {
    const OrientedPoint s = GetSurfacePoint(pivotSurfaceIndex, pivotSurfacePoint, engine::Space::Self);
    const Vector3 p =
        s.TransformPoint(Vector3(pivotSurfacePointOffset.x, pivotSurfacePointOffset.y, -pivotSurfacePointOffset.z));
    if (GameObject* object = levelObject()) {
        const Quaternion inverse = Quaternion::Inverse(s.rotation);
        // This is the inverse of the pivot pose, so the pivot surface's axes also line up with the
        // item's axes.
        object->GetTransform()->SetLocalPositionAndRotation(inverse * (-p), inverse);
    }
    const OrientedPoint f = GetParentFrame();
    transform()->SetPositionAndRotation(f.TransformPoint(offsetPosition), f.rotation * offsetRotation);
    transform()->SetLocalScale(Vector3::One());
}

// Under a locking parent RefreshLocation restores the remembered pose, so a changed offset lasts
// there only if this is called before the next refresh.
void LevelItem::UpdateWorldLocation() {
    worldPosition = GetPosition(EditSpace::World);
    worldRotation = GetRotation(EditSpace::World);
}

void LevelItem::SetPivot(int newPivotSurfaceIndex, Vector2 newPivotSurfacePoint, bool lockWorld, bool lockParent) {
    // Moves the offset by the step from the old pivot point to the new one, measured in the parent
    // frame. If the new point lies 3 further along z with the same rotation, offsetPosition.z
    // grows by 3 and offsetRotation stays. Both points are read before the pivot fields change,
    // because the old point depends on them.
    if (lockWorld) {
        const OrientedPoint o = GetSurfacePoint(pivotSurfaceIndex, pivotSurfacePoint, engine::Space::World);
        const OrientedPoint n = GetSurfacePoint(newPivotSurfaceIndex, newPivotSurfacePoint, engine::Space::World);
        const OrientedPoint f = GetParentFrame();
        offsetPosition = offsetPosition + f.InverseTransformPoint(n.position) - f.InverseTransformPoint(o.position);
        offsetRotation = offsetRotation * Quaternion::Inverse(o.rotation) * n.rotation;
    } else if (!lockParent) {
        offsetPosition = Vector3::Zero();
        offsetRotation = Quaternion::Identity();
    }
    pivotSurfaceIndex = newPivotSurfaceIndex;
    pivotSurfacePoint = newPivotSurfacePoint;
}

void LevelItem::SetParentAchoringPoint(LevelItem* anchoringParent, int anchoringSurfaceIndex,
                                       Vector2 anchoringSurfacePoint, bool lockWorld, bool lockParent) {
    // Reads the pose from the transform before the anchor changes, since the parent frame is
    // different afterwards. The transform must therefore be up to date when lockWorld is used.
    const Vector3 itemPosition = transform()->GetPosition();
    const Quaternion itemRotation = transform()->GetRotation();
    if (LevelItem* old = anchorParent.Get()) {
        // Detaching first also covers re-anchoring to the same parent: the item is not listed
        // twice, but it moves to the end of the children list.
        old->RemoveAnchoredChild(this);
    }
    anchorParent = anchoringParent;
    anchorSurfaceIndex = anchoringSurfaceIndex;
    anchorSurfacePoint = anchoringSurfacePoint;
    if (anchoringParent) {
        anchoringParent->AddAnchoredChild(this);
    }
    if (lockWorld) {
        const OrientedPoint f = GetParentFrame();
        offsetPosition = f.InverseTransformPoint(itemPosition);
        offsetRotation = Quaternion::Inverse(f.rotation) * itemRotation;
    } else if (!lockParent) {
        offsetPosition = Vector3::Zero();
        offsetRotation = Quaternion::Identity();
    }
}

// Falls back to the item's own transform when there is no generated object, whereas
// GetLevelObjectRotation gives identity in that case.
Vector3 LevelItem::TransformPoint(Vector3 point) {
    GameObject* object = levelObject();
    engine::Transform* t = object ? object->GetTransform() : transform();
    return t->GetPosition() + t->GetRotation() * point;
}

OrientedPoint LevelItem::TransformOrientedPoint(const OrientedPoint& orientedPoint) {
    GameObject* object = levelObject();
    engine::Transform* t = object ? object->GetTransform() : transform();
    return OrientedPoint(TransformPoint(orientedPoint.position), t->GetRotation() * orientedPoint.rotation);
}

Quaternion LevelItem::GetLevelObjectRotation() {
    GameObject* object = levelObject();
    return object ? object->GetTransform()->GetRotation() : Quaternion::Identity();
}

Quaternion LevelItem::GetLevelObjectLocalRotation() {
    GameObject* object = levelObject();
    return object ? object->GetTransform()->GetLocalRotation() : Quaternion::Identity();
}

// Uses both surface centres instead of the stored anchor and pivot points, so shifting an item
// along the parent's surface shows up in the result. Centres that coincide give zero.
Vector3 LevelItem::GetConnectDisplacement() {
    LevelItem* parent = anchorParent.Get();
    if (!parent) {
        return Vector3::Zero();
    }
    OrientedPoint a = parent->GetSurfacePoint(anchorSurfaceIndex, {0.5f, 0.5f}, engine::Space::World);
    a.rotation = a.rotation * HalfTurnUp();
    const OrientedPoint b = GetSurfacePoint(pivotSurfaceIndex, {0.5f, 0.5f}, engine::Space::World);
    return a.InverseTransformPoint(b.position);
}

Vector3 LevelItem::GetCumulatedConnectDisplacement() {
    LevelItem* parent = anchorParent.Get();
    if (!parent || parent->type == ItemType::undefined) {
        return Vector3::Zero();
    }
    const Vector3 d = GetConnectDisplacement();
    // Only height and depth decide whether two strips meet; x may be of any size. With d = (0.5,
    // 0, 0) and a parent sum of (0.25, 0, 0) the result is (0.75, 0, 0). With d.y = 0.2 the result
    // is zero, and the links further up are not consulted.
    if (std::fabs(d.y) < 0.1f && std::fabs(d.z) < 0.1f) {
        return d + parent->GetCumulatedConnectDisplacement();
    }
    return Vector3::Zero();
}

// The world pose is listed beside the offsets because a locked child takes its place from it at
// the first refresh. preparingForGame and the cached generated object are working state and are
// left out.
engine::FieldList<LevelItem> LevelItem::Fields() {
    using I = LevelItem;
    return engine::FieldList<I>("LevelItem")
        .Add("instanceId", &I::instanceId)
        .Add("levelItemInitialized", &I::levelItemInitialized)
        .Add("type", &I::type)
        .Add("anchoredChildren", &I::anchoredChildren)
        .Add("anchorParent", &I::anchorParent)
        .Add("anchorSurfaceIndex", &I::anchorSurfaceIndex)
        .Add("anchorSurfacePoint", &I::anchorSurfacePoint)
        .Add("terrainInversConnect", &I::terrainInversConnect)
        .Add("pivotSurfaceIndex", &I::pivotSurfaceIndex)
        .Add("pivotSurfacePoint", &I::pivotSurfacePoint)
        .Add("pivotSurfacePointOffset", &I::pivotSurfacePointOffset)
        .Add("offsetPosition", &I::offsetPosition)
        .Add("offsetRotation", &I::offsetRotation)
        .Add("lockChildrenPosition", &I::lockChildrenPosition)
        .Add("lockChildrenRotation", &I::lockChildrenRotation)
        .Add("worldPosition", &I::worldPosition)
        .Add("worldRotation", &I::worldRotation)
        .Add("meshStats", &I::meshStats)
        .Add("colliderStats", &I::colliderStats)
        .Add("cloned", &I::cloned);
}

} // namespace Vexa
