#pragma once
// The marker items of a level: start and finish ends, spawnpoints and checkpoints, collectable places and keys,
// portal places, tutorial targets and camera paths. Each is a handle around a generated child "LevelObject"
// holding the run-time part it bakes into; the bake records poses in the Level and registers the parts there.
// Poses are taken in world space, which is the level's own space while the root stands at the origin unturned.
//
// A marker whose generated object is missing makes it (the run-time part with its trigger and an "Arrow" child
// for the spawn pose where the kind has one), so that authored sources need to store only the items' fields.

#include "geometry/LevelItem.h"

#include "core/CollectableTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Mesh;
}

namespace Vexa {

/// Shared behaviour of the one-surface markers: the surface is the generated object's origin with its axes.
class LevelMarkerItem : public LevelItem {
public:
    engine::GameObject* levelObject() override;
    int GetSurfacesCount() override { return 1; }
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;

    static engine::FieldList<LevelMarkerItem> Fields();

protected:
    /// Older child names accepted as the generated object.
    virtual std::vector<std::string> OlderLevelObjectNames() const { return {}; }
    /// Fills a new generated object when the item has none.
    virtual void BuildLevelObject(engine::GameObject& object);
    /// The world pose of the generated object's "Arrow" child, destroyed afterwards; false when there is none.
    bool TakeArrowPose(OrientedPoint& pose);
};

/// The start platform and the start spawn pose.
class LevelStart : public LevelMarkerItem {
public:
    void PrepareForGame() override;
    static engine::FieldList<LevelStart> Fields();

protected:
    std::vector<std::string> OlderLevelObjectNames() const override { return {"StartPlatform"}; }
    void BuildLevelObject(engine::GameObject& object) override;
};

/// A numbered respawn point.
class LevelSpawnpoint : public LevelMarkerItem {
public:
    int32_t spawnpointNumber = 0;

    void SetSpawnpointNumber(int number);
    /// "SP {n}".
    void UpdateName();
    void Refresh() override;
    void PrepareForGame() override;
    static engine::FieldList<LevelSpawnpoint> Fields();

protected:
    void BuildLevelObject(engine::GameObject& object) override;
};

/// A numbered checkpoint of the first design.
class LevelCheckpoint : public LevelMarkerItem {
public:
    int32_t checkpointNumber = 0;

    void SetCheckpointNumber(int number);
    /// "CP {n}".
    void UpdateName();
    void Refresh() override;
    void PrepareForGame() override;
    static engine::FieldList<LevelCheckpoint> Fields();

protected:
    std::vector<std::string> OlderLevelObjectNames() const override { return {"Checkpoint"}; }
    void BuildLevelObject(engine::GameObject& object) override;
};

/// A numbered checkpoint line of authored width, optionally a respawn point.
class LevelCheckpointV2 : public LevelMarkerItem {
public:
    /// Width of each end piece, metres.
    static constexpr float endsSize = 0.41f;
    int32_t checkpointNumber = 0;
    bool isSpawnpoint = true;
    float size = 5.0f; ///< Width of the line, metres.
    /// Template meshes the pieces are stretched from (the middle slab and an end piece whose sub-mesh 1 is
    /// textured across); made with the generated object when the item has none.
    std::shared_ptr<engine::Mesh> originalMeshMiddle;
    std::shared_ptr<engine::Mesh> originalMeshSide;
    std::shared_ptr<engine::Mesh> meshForMiddle; ///< Generated, not stored.
    std::shared_ptr<engine::Mesh> meshForLeft;
    std::shared_ptr<engine::Mesh> meshForRight;

    void SetCheckpointNumber(int number);
    /// "CP {n} V2".
    void UpdateName();
    void Init() override;
    void Refresh() override;
    /// Trigger width, end pieces at +-(size / 2 - endsSize), spawn marker and arrow shown when isSpawnpoint.
    void RefreshShape();
    /// The middle stretched to the line's width (texture repeating every half metre) and both ends textured on
    /// from their inner edge; without both template meshes the generated object is removed (logged).
    bool RefreshMeshes();
    void PrepareForGame() override;
    static engine::FieldList<LevelCheckpointV2> Fields();

protected:
    std::vector<std::string> OlderLevelObjectNames() const override { return {"CheckpointV2"}; }
    void BuildLevelObject(engine::GameObject& object) override;
};

/// The developer spawn pose used by the play-test tools.
class LevelDebugSpawn : public LevelMarkerItem {
public:
    /// The bottom face of a unit marker, its inward normal pointing up.
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    void PrepareForGame() override;
    static engine::FieldList<LevelDebugSpawn> Fields();

protected:
    std::vector<std::string> OlderLevelObjectNames() const override { return {"SpawnPoint", "DebugSpawnPoint"}; }
};

/// The finish platform of the first design (fixed width).
class LevelFinish : public LevelMarkerItem {
public:
    static constexpr float size = 4.3f;               ///< Width of the platform, metres.
    static constexpr float endsSize = 0.74f;          ///< Width of each end piece, metres.
    std::shared_ptr<engine::Mesh> originalMeshMiddle; ///< Template meshes, as for the checkpoint line.
    std::shared_ptr<engine::Mesh> originalMeshSide;
    std::shared_ptr<engine::Mesh> meshForMiddle; ///< Generated, not stored.
    std::shared_ptr<engine::Mesh> meshForLeft;
    std::shared_ptr<engine::Mesh> meshForRight;

    void Init() override;
    void Refresh() override;
    void RefreshShape();
    /// The finish pieces from the template meshes (end textures run the other way round from the line's).
    bool RefreshMeshes();
    void PrepareForGame() override;
    static engine::FieldList<LevelFinish> Fields();

protected:
    std::vector<std::string> OlderLevelObjectNames() const override { return {"FinishPlatform"}; }
    void BuildLevelObject(engine::GameObject& object) override;
};

/// Shared part of the light end markers: a normal or a races platform and a box trigger.
class LevelDummyEnd : public LevelMarkerItem {
public:
    bool racesMode = false;

    /// The active platform's length along z, metres.
    float PlatformLength();
    /// Shows the active platform, hides the other.
    void ShowPlatforms();
    static engine::FieldList<LevelDummyEnd> Fields();

protected:
    void BuildLevelObject(engine::GameObject& object) override;
};

/// The finish point of a level.
class LevelDummyFinish : public LevelDummyEnd {
public:
    void Refresh() override;
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    void PrepareForGame() override;
    static engine::FieldList<LevelDummyFinish> Fields();
};

/// The start point and start spawn pose of a level.
class LevelDummyStart : public LevelDummyEnd {
public:
    void Refresh() override;
    int GetSurfacesCount() override { return 2; }
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    void PrepareForGame() override;
    static engine::FieldList<LevelDummyStart> Fields();

protected:
    void BuildLevelObject(engine::GameObject& object) override;
};

/// A place for one collectable of a group; the kind comes from the controller's group settings.
class LevelCollectable : public LevelMarkerItem {
public:
    bool expandTabOwn = true;
    CollectableGroups collectableGroup = CollectableGroups::Group0;
    CollectableTypes collectablePlaceholderType = CollectableTypes::coin;

    CollectableTypes GetCollectableType() const;
    bool GetCollectableVisibility() const;
    /// Reloads the placeholder when the kind changed or it is gone; shows it as the group's visibility says.
    void RefreshCollectablePlaceholder();
    void Refresh() override;
    void PrepareForGame() override;
    static engine::FieldList<LevelCollectable> Fields();

protected:
    void BuildLevelObject(engine::GameObject& object) override;
};

/// A key of a difficulty.
class LevelCollectableKey : public LevelMarkerItem {
public:
    bool expandTabOwn = true;
    int32_t difficulty = 0;

    void PrepareForGame() override;
    static engine::FieldList<LevelCollectableKey> Fields();

protected:
    std::vector<std::string> OlderLevelObjectNames() const override { return {"CollectableKey"}; }
    void BuildLevelObject(engine::GameObject& object) override;
};

/// The place of the level's environment portal.
class LevelPortalLocation : public LevelMarkerItem {
public:
    bool showPortal = true;

    void Refresh() override;
    void PrepareForGame() override;
    static engine::FieldList<LevelPortalLocation> Fields();
};

/// The place of one of the level's three bonus portals; values as the run-time portal's type.
class LevelBonusLevelPortal : public LevelMarkerItem {
public:
    int32_t portalType = 0; ///< 0 portal, 1 portal gate, 2 hardcore portal.

    void PrepareForGame() override;
    static engine::FieldList<LevelBonusLevelPortal> Fields();
};

/// A hidden target a tutorial points to.
class LevelTutorialTarget : public LevelMarkerItem {
public:
    int32_t index = 0;
    int32_t group = 0;
    /// Shared switch: targets show their renderer while editing.
    static inline bool visible = true;

    /// "Tutorial {group} Target {index}".
    void UpdateName();
    void Refresh() override;
    void PrepareForGame() override;
    static engine::FieldList<LevelTutorialTarget> Fields();

protected:
    void BuildLevelObject(engine::GameObject& object) override;
};

/// An authored camera path: control points through which a curve runs, sampled into the level at the bake.
class LevelCameraPath : public LevelMarkerItem {
public:
    static constexpr int curveResolution = 100;
    static constexpr int lengthResolution = 100;
    static constexpr float pointsStep = 1.0f;         ///< Metres.
    static constexpr float calculationRadius = 50.0f; ///< Metres.
    /// Control points in the item's space, metres; the curve passes through each.
    std::vector<engine::Vector3> controlPoints;

    void Init() override;
    void RefreshLocation() override;
    void Refresh() override;
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    void PrepareForGame() override;
    static engine::FieldList<LevelCameraPath> Fields();
};

/// Registers the marker items' component types with the template registry.
void RegisterMarkerItems();

} // namespace Vexa
