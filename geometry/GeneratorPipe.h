#pragma once
// Extrudes the pipe's ring cross-section along a Backbone into the pipe's render and collider meshes. The same
// pipeline as GeneratorTerrain (nodes, strips, fades, texture continuation, end slices) with its own placement (the
// ring scaled by the path width, the pipe's diameter) and its own lids (a fan closing the ring). The margin fade
// flags exist and add the extra node near a faded end, but the pipe shapes have no margins to narrow.
//
// Static settings, reset and set before every generation, main thread only.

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

/// Pipe extrusion generator.
class GeneratorPipe {
public:
    static inline float widthRezolution = 1.0f;  ///< Largest piece width across a strip, metres.
    static inline float lengthRezolution = 1.0f; ///< Largest spacing of path nodes, metres.
    static inline Triangulation triangulation = Triangulation::None;
    /// Where the path runs through the ring: along its top, its axis or its bottom.
    static inline DromelX::VerticalAlign backboneAlign = DromelX::VerticalAlign::Center;
    static inline bool fadeFrontMarginLeft = false;
    static inline bool fadeFrontMarginRight = false;
    static inline bool fadeFrontBottom = false; ///< Close the path's end with a lid.
    static inline bool fadeRearMarginLeft = false;
    static inline bool fadeRearMarginRight = false;
    static inline bool fadeRearBottom = false; ///< Close the path's start with a lid.
    static inline std::shared_ptr<const Slice3D> connectSlice;
    static inline bool stripAdvanceForward = true;
    static inline bool inverseConnect = false;
    static inline float connectDisplacement = 0.0f; ///< Metres.

    /// Restores the defaults.
    static void ResetSettings();
    /// As GeneratorTerrain::GenerateMesh, with the pipe's placement and lids.
    static MeshStats GenerateMesh(Backbone& backbone, const Slice2D& shape, engine::Mesh& mesh,
                                  std::shared_ptr<Slice3D>& slice0, std::shared_ptr<Slice3D>& slice1);
    static void Extrude(const Slice2D& shape, const std::vector<BackboneNode>& backboneNodes, EditableMesh& editMesh,
                        std::shared_ptr<Slice3D>& slice0, std::shared_ptr<Slice3D>& slice1);
    static Strip GenerateStrip(const Edge2D& edge2D, const std::vector<BackboneNode>& backboneNodes);
    static Edge2D ApplyFade(const Edge2D& edge2D, const BackboneNode& backboneNode);
    static Edge3D GenerateEdge3D(const Edge2D& edge2D, const BackboneNode& backboneNode);
    /// Both ring coordinates scaled by the width; the lowest point, centre or highest point on the path.
    static engine::Vector3 TransformPoint2D(const Point2D& point2D, const BackboneNode& backboneNode);
    /// A fan closing the ring at the first node, facing backwards; connectSlice is the pipe's own slice0.
    static void CreateLidRear(const BackboneNode& backboneNode, const Slice2D& shape, const Slice3D& connectSlice,
                              EditableMesh& editMesh);
    /// A fan closing the ring at the last node, facing forwards; connectSlice is the pipe's own slice1.
    static void CreateLidFront(const BackboneNode& backboneNode, const Slice2D& shape, const Slice3D& connectSlice,
                               EditableMesh& editMesh);
    static std::vector<engine::Vector3> Split(engine::Vector3 v0, engine::Vector3 v1, int segments);

private:
    static void CreateLid(const BackboneNode& node, const Slice2D& shape, const Slice3D& slice, EditableMesh& editMesh,
                          bool front);
};

} // namespace Vexa
