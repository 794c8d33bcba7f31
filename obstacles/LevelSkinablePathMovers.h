#pragma once
// The two skinable props that travel an authored path: the slider (a disc or blade gliding along the track) and
// the spike (a pillar or cone rising along a short path). The path is a chain of Backbone segments, each starting
// at the end pose of the one before, sampled into nodes in the generated object's space. While editing, the
// moving part "PlatformObject" stands at the path pose of its start phase; the bake hands the run-time mover one
// pose per node and destroys the item. The twins differ only in sampling step, new-segment length, surface
// rotation, default anchoring point and names.

#include "obstacles/LevelSkinableProps.h"

#include "geometry/Backbone.h"
#include "geometry/BackboneNode.h"

#include "core/SkinTypes.h"

#include <string>
#include <vector>

namespace Vexa {

class SkinablePathMover;
class SkinableSlider;
class SkinableSpike;

/// Shared part of the slider and spike items: the path, its sampling, the preview and the bake.
class LevelSkinablePathMover : public LevelSkinableItem, public PathMoverTiming {
public:
    float size = 1.0f;                         ///< Skin size, metres.
    std::vector<int32_t> editorNodesBackbones; ///< For each sampled node, the index of its segment.
    bool editorWarningInvalidBackbone = false; ///< Set while a segment is invalid.
    std::vector<Backbone> backbones;           ///< Path segments, chained end to start.
    std::vector<BackboneNode> allNodes;        ///< The sampled path, in the generated object's space.
    engine::Quaternion startRotation;          ///< Extra rotation of the moving part.
    bool followPathRotation = true;            ///< The moving part turns with the path.

    /// Longest distance between two sampled nodes, metres.
    virtual float nodeRezolution() const = 0;

    /// Once while editing: base Init, a first segment when there is none, then Refresh.
    void Init() override;
    /// Renames the item, resamples the path, places the item and the moving part.
    void Refresh() override;
    /// Names the moving part, hands the run-time mover its world-space poses and timing, destroys the item.
    void PrepareForGame() override;
    /// The path pose at the relative position's y (clamped to 0..1); any index.
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    /// The surface point at (0.5, startT), world space.
    OrientedPoint GetVisualAnchoringPoint(int surfaceIndex) override;

    /// Appends a new segment (the twin's default).
    void AddPathSegment();
    /// Removes the segment at index; an index out of range changes nothing.
    void RemovePathSegment(int index);
    /// Resamples allNodes from the segments; an invalid segment leaves the nodes as they were and is logged.
    void RefreshPath();
    /// RefreshShape, then places the moving part at its start pose.
    void RefreshPlatform();
    /// The moving part at unit scale with the item's skin and size.
    void RefreshShape();
    /// The node at phase t (clamped to 0..1); the zero node when the path has no nodes.
    BackboneNode GetBackboneNodeOnPath(float t) const;
    /// GetBackboneNodeOnPath as a pose.
    OrientedPoint GetPointOnPath(float t) const;
    /// The moving part "PlatformObject" below the generated object (found or made).
    engine::GameObject* platformObject();

    static engine::FieldList<LevelSkinablePathMover> Fields();

protected:
    virtual Backbone NewSegment() const { return Backbone(); }
    /// Rotation applied to node rotations for surface points.
    virtual engine::Quaternion SurfaceTurn() const { return engine::Quaternion::Identity(); }
    virtual const char* LogPrefix() const = 0;
    /// Item name prefix ("Skinable Slider ") and bake name of the moving part.
    virtual const char* ItemName() const = 0;
    virtual const char* BakeName() const = 0;
    /// The run-time mover on the moving part (fetched or added).
    virtual SkinablePathMover* mover() = 0;
    /// Copies skin and size (and the lock when baking) into the mover and updates or removes its skin.
    virtual void CopySkin(bool bake) = 0;
    /// Appends the mover to the level's list of its kind.
    virtual void Register(Level& level) = 0;

    engine::Ref<engine::GameObject> _platformObject;
};

/// A skinable disc or blade sliding along a path.
class LevelSkinableSlider : public LevelSkinablePathMover {
public:
    SkinsSlider skin = SkinsSlider::PlaceHolder;
    float nodeRezolution() const override { return 0.5f; }
    static engine::FieldList<LevelSkinableSlider> Fields();

protected:
    /// Local +z onto the node's +y, +x onto -z, +y onto -x.
    engine::Quaternion SurfaceTurn() const override;
    const char* LogPrefix() const override { return "LevelSkinableSlider->RefreshPath: "; }
    const char* ItemName() const override { return "Skinable Slider"; }
    const char* BakeName() const override { return "Skinable Slider"; }
    SkinablePathMover* mover() override;
    void CopySkin(bool bake) override;
    void Register(Level& level) override;

private:
    engine::Ref<SkinableSlider> _skinable;
};

/// A skinable spike moving along a short path.
class LevelSkinableSpike : public LevelSkinablePathMover {
public:
    SkinsSpike skin = SkinsSpike::PlaceHolder;
    float nodeRezolution() const override { return 0.15f; }
    /// (0.5, 0): the start of the path.
    engine::Vector2 GetSurfaceDefaultRelativePosition(int surfaceIndex) override;
    static engine::FieldList<LevelSkinableSpike> Fields();

protected:
    /// A straight segment 1 m long.
    Backbone NewSegment() const override;
    const char* LogPrefix() const override { return "LevelSkinableSpike->RefreshPath: "; }
    const char* ItemName() const override { return "Skinable Spike"; }
    const char* BakeName() const override { return "Skinable Spike"; }
    SkinablePathMover* mover() override;
    void CopySkin(bool bake) override;
    void Register(Level& level) override;

private:
    engine::Ref<SkinableSpike> _skinable;
};

} // namespace Vexa
