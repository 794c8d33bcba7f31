#pragma once
// Base of every authoring item of a level: terrain pieces, pipes, links and edges, the marker items and the
// obstacle items. An item stands directly under the level root "LEVEL" and owns one generated child object,
// "LevelObject", with its visible and physical geometry; the item itself only places that object.
//
// Items are placed by anchoring: an item names another item as its anchor parent and a point on one of the
// parent's surfaces; its own pivot surface is laid against that point (turned half round, so it faces out of the
// parent), with an offset in the parent frame. Moving a parent moves its children unless the parent locks their
// world position or rotation. Anchoring is an authoring relation only: every item's object is a direct child of
// the root whatever its anchor parent.
//
// Wake-up and per-frame work run only while the authoring host edits (AuthoringHost::editing); in the game the
// items never run and only the bake (PrepareForGame, driven by LevelController) reaches them.

#include "geometry/MeshTypes.h"
#include "geometry/Slice3D.h"

#include "core/CustomBehaviour.h"
#include "core/OrientedPoint.h"

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>
#include <cstdint>

namespace engine {
class GameObject;
}

namespace Vexa {

/// Whether the scene is open for authoring (the bake tool, the level editor, authoring tests) rather than playing.
struct AuthoringHost {
    /// True while authoring; items run their wake-up and per-frame work only then.
    static inline bool editing = false;
};

/// Kind of strip item; stored, never renumbered.
enum class ItemType : int32_t { undefined = 0, terrain = 1, pipe = 2 };

/// The spaces an item's pose is edited in; stored, never renumbered.
enum class EditSpace : int32_t { Pivot = 0, Parent = 1, World = 2 };

/// Base of the authoring items.
class LevelItem : public CustomBehaviour {
public:
    int32_t instanceId = 0;            ///< The identity the item last had; used for naming and duplicates.
    bool levelItemInitialized = false; ///< Set once by Init.
    ItemType type = ItemType::undefined;
    std::vector<engine::Ref<LevelItem>> anchoredChildren; ///< Items anchored to this one, in attach order.
    engine::Ref<LevelItem> anchorParent;                  ///< The item this one is anchored to.
    int32_t anchorSurfaceIndex = -1;                      ///< Parent's surface (-1: none).
    engine::Vector2 anchorSurfacePoint{0.5f, 0.5f};       ///< Relative position on that surface.
    bool terrainInversConnect = false;                    ///< The strip continues its parent's slice reversed.
    int32_t pivotSurfaceIndex = 0;                        ///< This item's surface laid against the anchor.
    engine::Vector2 pivotSurfacePoint{0.5f, 0.5f};        ///< Relative position on the pivot surface.
    /// Offset of the pivot point in the pivot surface's frame, metres (z taken negated).
    engine::Vector3 pivotSurfacePointOffset;
    engine::Vector3 offsetPosition;    ///< Position in the parent frame, metres.
    engine::Quaternion offsetRotation; ///< Rotation in the parent frame.
    bool lockChildrenPosition = false; ///< Children keep their world position when this item changes.
    bool lockChildrenRotation = false; ///< Children keep their world rotation when this item changes.
    engine::Vector3 worldPosition;     ///< Last world position, metres.
    engine::Quaternion worldRotation;  ///< Last world rotation.
    MeshStats meshStats;               ///< Counts of the generated render mesh.
    MeshStats colliderStats;           ///< Counts of the generated collider mesh.
    bool cloned = false;               ///< Set by authoring tools on a clone; cleared on wake-up.
    bool preparingForGame = false;     ///< While set, destroying the item does not detach it from its parent.

    /// The generated object (the base returns the cache; kinds find or make their "LevelObject" child).
    virtual engine::GameObject* levelObject();
    /// WakeUp while authoring.
    void Awake() override;
    /// Identity and duplicate handling, parenting under the root, then Init; the bake runs it on items it loads.
    void WakeUp();
    /// RefreshLocation (authoring only).
    void Update() override;
    /// Leaves the parent's children (authoring only, not while baking).
    void OnDestroy() override;

    /// Once: creates the children list, puts the pivot point at its surface's default, sets levelItemInitialized.
    virtual void Init();
    /// Regenerates (in kinds) and places the item.
    virtual void Refresh();
    /// Places the item on its anchor.
    virtual void RefreshLocation();
    /// Turns the item into run-time parts; the base destroys the item's own object at once.
    virtual void PrepareForGame();
    /// (0.5, 0.5) for every surface.
    virtual engine::Vector2 GetSurfaceDefaultRelativePosition(int surfaceIndex);
    /// A point of a surface, in the generated object's space (Self) or in world space; throws in the base.
    virtual OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition, engine::Space relativeTo);
    /// Number of anchoring surfaces; throws in the base.
    virtual int GetSurfacesCount();
    /// The cross-section at a surface, or null.
    virtual std::shared_ptr<Slice3D> GetSurfaceSlice(int surfaceIndex);
    /// The surface's centre in world space.
    virtual OrientedPoint GetVisualAnchoringPoint(int surfaceIndex);

    bool HasChild(const LevelItem* item) const;
    void AddAnchoredChild(LevelItem* item);
    /// A copy of the children list (safe to walk while the list changes).
    std::vector<engine::Ref<LevelItem>> GetAnchoredChildren() const { return anchoredChildren; }
    /// Removes the first occurrence; false when it was not listed.
    bool RemoveAnchoredChild(const LevelItem* item);
    /// True when the item is among the anchored descendants at any depth.
    bool ExistsInChildren(const LevelItem* item) const;
    /// Refresh of this item, then of each child's subtree in list order.
    void RefreshWithChildren();
    /// Appends every descendant: the direct children first, then each child's own descendants.
    void GetAnchoredChildrenRecursive(std::vector<LevelItem*>& list) const;
    /// A copy made while editing: no children, registered with the parent, moved by (1, 1, 1).
    void OnDuplicated();

    engine::Vector3 GetPosition(EditSpace space);
    void SetPosition(engine::Vector3 position, EditSpace space);
    engine::Quaternion GetRotation(EditSpace space);
    void SetRotation(engine::Quaternion rotation, EditSpace space);

    /// Re-parents the item under the level root when it stands anywhere else.
    void AssureSceneParenting();
    /// Places the generated object under the item and the item in the parent frame.
    void UpdateSceneTransfom();
    /// Stores the current world pose in worldPosition and worldRotation.
    void UpdateWorldLocation();
    /// Lays another surface of the item against the anchor; lockWorld keeps the geometry in place, lockParent
    /// keeps the offsets, neither resets them.
    void SetPivot(int newPivotSurfaceIndex, engine::Vector2 newPivotSurfacePoint, bool lockWorld, bool lockParent);
    /// Anchors the item to a parent's surface point (null: no parent); locks as for SetPivot.
    void SetParentAchoringPoint(LevelItem* anchoringParent, int anchoringSurfaceIndex,
                                engine::Vector2 anchoringSurfacePoint, bool lockWorld, bool lockParent);
    /// The parent's surface point in world space; without a parent the origin turned half round.
    OrientedPoint GetParentAnchoringPoint();
    /// The parent frame: the anchoring point turned half round about its up axis.
    OrientedPoint GetParentFrame();
    /// A point of the generated object's space in world space (scale ignored).
    engine::Vector3 TransformPoint(engine::Vector3 point);
    /// A pose of the generated object's space in world space.
    OrientedPoint TransformOrientedPoint(const OrientedPoint& orientedPoint);
    engine::Quaternion GetLevelObjectRotation();
    engine::Quaternion GetLevelObjectLocalRotation();
    /// Where this item's pivot centre lies seen from the parent's anchor centre facing out; zero without parent.
    engine::Vector3 GetConnectDisplacement();
    /// Sideways displacements summed along a chain of strip items that meet; zero where the chain breaks.
    engine::Vector3 GetCumulatedConnectDisplacement();

    static engine::FieldList<LevelItem> Fields();

protected:
    /// The direct child named name (or, when empty, none), cached as the generated object and renamed
    /// "LevelObject"; olderNames are accepted in order when "LevelObject" is missing.
    engine::GameObject* FindLevelObject(const std::vector<std::string>& olderNames = {});
    /// The generated object moved under the item's parent (keeping its world pose) and renamed; null when none.
    engine::GameObject* DetachLevelObject(const std::string& runtimeName);
    /// The direct child of the generated object with the name, or null.
    engine::GameObject* LevelObjectChild(const std::string& name);

    engine::Ref<engine::GameObject> _levelObject;
};

/// The half turn about the up axis that turns a surface's inward normal outwards.
engine::Quaternion HalfTurnUp();

} // namespace Vexa
