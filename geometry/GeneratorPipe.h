#pragma once
// Extrudes the pipe's ring cross-section along a Backbone into the pipe's render and collider meshes. The same
// pipeline as GeneratorTerrain (nodes, strips, fades, texture continuation, end slices) with its own placement (the
// ring scaled by the path width, the pipe's diameter) and its own lids (a fan closing the ring). The margin fade
// flags exist and add the extra node near a faded end, but the pipe shapes have no margins to narrow.
//
// A generator is its settings: a generation is a pure function of them and of the path and shape.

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

/// Pipe extrusion generator.
class GeneratorPipe {
public:
    /// What one generation makes: the extrusion's settings and the path's alignment; the member initialisers are
    /// the defaults.
    struct Settings : extrusion::Settings {
        /// Where the path runs through the ring: along its top, its axis or its bottom.
        DromelX::VerticalAlign backboneAlign = DromelX::VerticalAlign::Center;
    };

    /// A generator of the pieces the settings describe.
    explicit GeneratorPipe(Settings settings) : settings(std::move(settings)) {}
    /// The settings it generates with.
    const Settings& GetSettings() const { return settings; }

    /// As GeneratorTerrain::GenerateMesh, with the pipe's placement and lids.
    MeshStats GenerateMesh(Backbone& backbone, const Slice2D& shape, engine::Mesh& mesh,
                           std::shared_ptr<Slice3D>& slice0, std::shared_ptr<Slice3D>& slice1) const;
    void Extrude(const Slice2D& shape, const std::vector<BackboneNode>& backboneNodes, EditableMesh& editMesh,
                 std::shared_ptr<Slice3D>& slice0, std::shared_ptr<Slice3D>& slice1) const;
    Strip GenerateStrip(const Edge2D& edge2D, const std::vector<BackboneNode>& backboneNodes) const;
    Edge2D ApplyFade(const Edge2D& edge2D, const BackboneNode& backboneNode) const;
    Edge3D GenerateEdge3D(const Edge2D& edge2D, const BackboneNode& backboneNode) const;
    /// Both ring coordinates scaled by the width; the lowest point, centre or highest point on the path.
    engine::Vector3 TransformPoint2D(const Point2D& point2D, const BackboneNode& backboneNode) const;
    /// A fan closing the ring at the first node, facing backwards; connectSlice is the pipe's own slice0.
    void CreateLidRear(const BackboneNode& backboneNode, const Slice2D& shape, const Slice3D& connectSlice,
                       EditableMesh& editMesh) const;
    /// A fan closing the ring at the last node, facing forwards; connectSlice is the pipe's own slice1.
    void CreateLidFront(const BackboneNode& backboneNode, const Slice2D& shape, const Slice3D& connectSlice,
                        EditableMesh& editMesh) const;
    static std::vector<engine::Vector3> Split(engine::Vector3 v0, engine::Vector3 v1, int segments);

private:
    void CreateLid(const BackboneNode& node, const Slice2D& shape, const Slice3D& slice, EditableMesh& editMesh,
                   bool front) const;

    Settings settings;
};

} // namespace Vexa
