#pragma once
// Extrudes a cross-section (ShapeFactory2D's terrain shapes) along a Backbone into an engine mesh, optionally
// narrowing the margins towards either end (a fade), closing either end with a lid and continuing the texture of a
// parent piece; also returns the cross-sections at both ends for the pieces hung on this one.
//
// A generator is its settings: GeneratorTerrain(settings).GenerateMesh(...) is a pure function of them and of the
// path and shape, so generations may run in any order. "Front" is the path's end (t = 1), "rear" its start.

#include "geometry/Backbone.h"
#include "geometry/Extrusion.h"
#include "geometry/EditableMesh.h"
#include "geometry/MeshTypes.h"
#include "geometry/Slice2D.h"
#include "geometry/Slice3D.h"

#include "core/utils/Utils.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Mesh;
}

namespace Vexa {

/// Terrain extrusion generator.
class GeneratorTerrain {
public:
    /// What one generation makes: the extrusion's settings and the path's alignment; the member initialisers are
    /// the defaults.
    struct Settings : extrusion::Settings {
        /// Where the path runs across the section: along the left wall, the middle or the right wall.
        DromelX::HorizontalAlign backboneAlign = DromelX::HorizontalAlign::Center;
    };

    /// A generator of the pieces the settings describe.
    explicit GeneratorTerrain(Settings settings) : settings(std::move(settings)) {}
    /// The settings it generates with.
    const Settings& GetSettings() const { return settings; }

    /// Fills the mesh from the path and the shape and returns its statistics; slice0 and slice1 receive the
    /// first and last row of every strip. A path with no nodes (invalid) gives an empty mesh and empty slices.
    MeshStats GenerateMesh(Backbone& backbone, const Slice2D& shape, engine::Mesh& mesh,
                           std::shared_ptr<Slice3D>& slice0, std::shared_ptr<Slice3D>& slice1) const;
    /// Strips of every edge, then the lids that the settings ask for.
    void Extrude(const Slice2D& shape, const std::vector<BackboneNode>& backboneNodes, EditableMesh& editMesh,
                 std::shared_ptr<Slice3D>& slice0, std::shared_ptr<Slice3D>& slice1) const;
    /// One row per node of the edge, faded and placed.
    Strip GenerateStrip(const Edge2D& edge2D, const std::vector<BackboneNode>& backboneNodes) const;
    /// A copy of the edge with narrow-track and end fades applied.
    Edge2D ApplyFade(const Edge2D& edge2D, const BackboneNode& backboneNode) const;
    /// The edge placed at the node.
    Edge3D GenerateEdge3D(const Edge2D& edge2D, const BackboneNode& backboneNode) const;
    /// The cross-section point in item space: x scaled by half the width and shifted by the alignment, y not
    /// scaled.
    engine::Vector3 TransformPoint2D(const Point2D& point2D, const BackboneNode& backboneNode) const;
    /// Closes the full block section at the first node (faces backwards), in sub-mesh 0.
    void CreateLidRear(const BackboneNode& backboneNode, const Slice3D& slice, EditableMesh& editMesh) const;
    /// Closes the full block section at the last node (faces forwards), in sub-mesh 0.
    void CreateLidFront(const BackboneNode& backboneNode, const Slice3D& slice, EditableMesh& editMesh) const;
    /// v0, segments - 1 points evenly between, v1.
    static std::vector<engine::Vector3> Split(engine::Vector3 v0, engine::Vector3 v1, int segments);

private:
    void CreateLid(const BackboneNode& node, const Slice3D& slice, EditableMesh& editMesh, bool front) const;

    Settings settings;
};

} // namespace Vexa
