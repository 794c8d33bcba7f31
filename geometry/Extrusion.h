#pragma once
// The pipeline the terrain and pipe generators share: margin fades, placing cross-section edges at path nodes,
// building strips, texturing them and adding them to a builder. The two generators differ only in how a
// cross-section point is placed on a node and in their lids, so each passes its own placement and settings.
// Used by GeneratorTerrain and GeneratorPipe only; both extend the settings below with their path alignment.

#include "geometry/BackboneNode.h"
#include "geometry/EditableMesh.h"
#include "geometry/LevelEditorConfig.h"
#include "geometry/MeshTypes.h"
#include "geometry/Slice2D.h"
#include "geometry/Slice3D.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Mesh;
}

namespace Vexa {
class Backbone;
}

namespace Vexa::extrusion {

/// The settings of one extrusion; the member initialisers are the defaults. "Front" is the path's end (t = 1),
/// "rear" its start.
struct Settings {
    float widthRezolution = LevelEditorConfig::widthRezolution;   ///< Largest piece width across a strip, metres.
    float lengthRezolution = LevelEditorConfig::lengthRezolution; ///< Largest spacing of path nodes, metres.
    Triangulation triangulation = Triangulation::None;
    bool fadeFrontMarginLeft = false;
    bool fadeFrontMarginRight = false;
    bool fadeFrontBottom = false; ///< Close the path's end with a lid.
    bool fadeRearMarginLeft = false;
    bool fadeRearMarginRight = false;
    bool fadeRearBottom = false; ///< Close the path's start with a lid.
    /// End section of the parent piece whose surface and texture this mesh continues, or null.
    std::shared_ptr<const Slice3D> connectSlice;
    /// False when the piece hangs on its parent by its end: the texture then runs from the last node backwards.
    bool stripAdvanceForward = true;
    bool inverseConnect = false;      ///< The parent's texture direction is reversed.
    float connectDisplacement = 0.0f; ///< Sideways offset from the parent chain's path, metres.
};

/// Extrudes the generator's nodes of a path into the builder (strips and lids), filling both end slices.
using ExtrudeNodes = std::function<void(const std::vector<BackboneNode>&, EditableMesh&, std::shared_ptr<Slice3D>&,
                                        std::shared_ptr<Slice3D>&)>;

/// A generator's GenerateMesh: the path's nodes with the fades' extra distances, extruded into the mesh. A path with
/// no nodes logs a warning under the generator's name (owner) and gives an empty mesh and empty slices.
MeshStats GenerateMesh(Backbone& backbone, const Slice2D& shape, engine::Mesh& mesh, std::shared_ptr<Slice3D>& slice0,
                       std::shared_ptr<Slice3D>& slice1, const Settings& settings, const char* owner,
                       const ExtrudeNodes& extrude);

/// Places a cross-section point on a node, in item space.
using PlacePoint = std::function<engine::Vector3(const Point2D&, const BackboneNode&)>;

/// A copy of the edge with its margins narrowed for a narrow track and near faded ends.
Edge2D ApplyFade(const Edge2D& edge2D, const BackboneNode& backboneNode, const Settings& settings);
/// The edge placed at the node, with lengthwise and centrewise positions (the virtual centre point removed).
Edge3D GenerateEdge3D(const Edge2D& edge2D, const BackboneNode& backboneNode, const PlacePoint& place);
/// One row per node with its advancements.
Strip GenerateStrip(const Edge2D& edge2D, const std::vector<BackboneNode>& nodes, const Settings& settings,
                    const PlacePoint& place);
/// Strips of every shape edge, textured and added to the builder; fills both end slices. No lids.
void Extrude(const Slice2D& shape, const std::vector<BackboneNode>& nodes, EditableMesh& editMesh, Slice3D& slice0,
             Slice3D& slice1, const Settings& settings, const PlacePoint& place);
/// v0, segments - 1 points evenly between, v1 (only the two ends below 2 segments).
std::vector<engine::Vector3> Split(engine::Vector3 v0, engine::Vector3 v1, int segments);
/// The extra node distances of a generation: the fade length at an end with any fade, else -1.
void ExtraDistances(const Settings& settings, float& startDistance, float& endDistance);

} // namespace Vexa::extrusion
