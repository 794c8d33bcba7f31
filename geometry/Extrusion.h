#pragma once
// The pipeline the terrain and pipe generators share: margin fades, placing cross-section edges at path nodes,
// building strips, texturing them and adding them to a builder. The two generators differ only in how a
// cross-section point is placed on a node and in their lids, so each passes its own placement and settings.
// Used by GeneratorTerrain and GeneratorPipe only; the templates below read and reset their static settings, which
// both declare under the same names.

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

/// A snapshot of one generator's settings for one generation.
struct Settings {
    float widthRezolution = 1.0f;
    float lengthRezolution = 1.0f;
    Triangulation triangulation = Triangulation::None;
    bool fadeFrontMarginLeft = false;
    bool fadeFrontMarginRight = false;
    bool fadeFrontBottom = false;
    bool fadeRearMarginLeft = false;
    bool fadeRearMarginRight = false;
    bool fadeRearBottom = false;
    std::shared_ptr<const Slice3D> connectSlice;
    bool stripAdvanceForward = true;
    bool inverseConnect = false;
    float connectDisplacement = 0.0f;
};

/// The current static settings of generator G.
template <class G> Settings SnapshotOf() {
    Settings s;
    s.widthRezolution = G::widthRezolution;
    s.lengthRezolution = G::lengthRezolution;
    s.triangulation = G::triangulation;
    s.fadeFrontMarginLeft = G::fadeFrontMarginLeft;
    s.fadeFrontMarginRight = G::fadeFrontMarginRight;
    s.fadeFrontBottom = G::fadeFrontBottom;
    s.fadeRearMarginLeft = G::fadeRearMarginLeft;
    s.fadeRearMarginRight = G::fadeRearMarginRight;
    s.fadeRearBottom = G::fadeRearBottom;
    s.connectSlice = G::connectSlice;
    s.stripAdvanceForward = G::stripAdvanceForward;
    s.inverseConnect = G::inverseConnect;
    s.connectDisplacement = G::connectDisplacement;
    return s;
}

/// Restores generator G's defaults, all but its path alignment, which each generator resets itself.
template <class G> void ResetSharedSettings() {
    G::widthRezolution = LevelEditorConfig::widthRezolution;
    G::lengthRezolution = LevelEditorConfig::lengthRezolution;
    G::triangulation = Triangulation::None;
    G::fadeFrontMarginLeft = G::fadeFrontMarginRight = G::fadeFrontBottom = false;
    G::fadeRearMarginLeft = G::fadeRearMarginRight = G::fadeRearBottom = false;
    G::connectSlice.reset();
    G::stripAdvanceForward = true;
    G::inverseConnect = false;
    G::connectDisplacement = 0.0f;
}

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
