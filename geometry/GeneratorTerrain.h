#pragma once
// Extrudes a cross-section (ShapeFactory2D's terrain shapes) along a Backbone into an engine mesh, optionally
// narrowing the margins towards either end (a fade), closing either end with a lid and continuing the texture of a
// parent piece; also returns the cross-sections at both ends for the pieces hung on this one.
//
// No instances: one static set of settings for the whole program. Callers run ResetSettings(), set what they need,
// then GenerateMesh, every time, on the main thread, one call at a time. "Front" is the path's end (t = 1),
// "rear" its start.

#include "geometry/Backbone.h"
#include "geometry/EditableMesh.h"
#include "geometry/MeshTypes.h"
#include "geometry/Slice2D.h"
#include "geometry/Slice3D.h"

#include "core/utils/Utils.h"

#include <memory>
#include <vector>

namespace engine {
class Mesh;
}

namespace Vexa {

/// Terrain extrusion generator.
class GeneratorTerrain {
public:
    static inline float widthRezolution = 1.0f;  ///< Largest piece width across a strip, metres.
    static inline float lengthRezolution = 1.0f; ///< Largest spacing of path nodes, metres.
    static inline Triangulation triangulation = Triangulation::None;
    /// Where the path runs across the section: along the left wall, the middle or the right wall.
    static inline DromelX::HorizontalAlign backboneAlign = DromelX::HorizontalAlign::Center;
    static inline bool fadeFrontMarginLeft = false;
    static inline bool fadeFrontMarginRight = false;
    static inline bool fadeFrontBottom = false; ///< Close the path's end with a lid.
    static inline bool fadeRearMarginLeft = false;
    static inline bool fadeRearMarginRight = false;
    static inline bool fadeRearBottom = false; ///< Close the path's start with a lid.
    /// End section of the parent piece whose surface and texture this mesh continues, or null.
    static inline std::shared_ptr<const Slice3D> connectSlice;
    /// False when the piece hangs on its parent by its end: the texture then runs from the last node backwards.
    static inline bool stripAdvanceForward = true;
    static inline bool inverseConnect = false;      ///< The parent's texture direction is reversed.
    static inline float connectDisplacement = 0.0f; ///< Sideways offset from the parent chain's path, metres.

    /// Restores the defaults above.
    static void ResetSettings();
    /// Fills the mesh from the path and the shape and returns its statistics; slice0 and slice1 receive the
    /// first and last row of every strip. A path with no nodes (invalid) gives an empty mesh and empty slices.
    static MeshStats GenerateMesh(Backbone& backbone, const Slice2D& shape, engine::Mesh& mesh,
                                  std::shared_ptr<Slice3D>& slice0, std::shared_ptr<Slice3D>& slice1);
    /// Strips of every edge, then the lids that the settings ask for.
    static void Extrude(const Slice2D& shape, const std::vector<BackboneNode>& backboneNodes, EditableMesh& editMesh,
                        std::shared_ptr<Slice3D>& slice0, std::shared_ptr<Slice3D>& slice1);
    /// One row per node of the edge, faded and placed.
    static Strip GenerateStrip(const Edge2D& edge2D, const std::vector<BackboneNode>& backboneNodes);
    /// A copy of the edge with narrow-track and end fades applied.
    static Edge2D ApplyFade(const Edge2D& edge2D, const BackboneNode& backboneNode);
    /// The edge placed at the node.
    static Edge3D GenerateEdge3D(const Edge2D& edge2D, const BackboneNode& backboneNode);
    /// The cross-section point in item space: x scaled by half the width and shifted by the alignment, y not
    /// scaled.
    static engine::Vector3 TransformPoint2D(const Point2D& point2D, const BackboneNode& backboneNode);
    /// Closes the full block section at the first node (faces backwards), in sub-mesh 0.
    static void CreateLidRear(const BackboneNode& backboneNode, const Slice3D& slice, EditableMesh& editMesh);
    /// Closes the full block section at the last node (faces forwards), in sub-mesh 0.
    static void CreateLidFront(const BackboneNode& backboneNode, const Slice3D& slice, EditableMesh& editMesh);
    /// v0, segments - 1 points evenly between, v1.
    static std::vector<engine::Vector3> Split(engine::Vector3 v0, engine::Vector3 v1, int segments);

private:
    static void CreateLid(const BackboneNode& node, const Slice3D& slice, EditableMesh& editMesh, bool front);
};

} // namespace Vexa
