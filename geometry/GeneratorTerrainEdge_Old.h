#pragma once
// The earlier form of the terrain end-cap generator (GeneratorTerrainEdge): the same outline (a quarter circle of
// cornerRadius on each side meeting in a flat front, a 1.2 m high slab, a 0.4 m margin band) drawn in the top view
// and built face by face, with its own sub-mesh order (top 0, margin 1, walls 2, bottom 3; the collider's top goes
// to 3 with the bottom). It knows nothing of a parent piece: no connect slice, no texture continuation across the
// joint, no end slices. Nothing in the game generates with it; it is kept beside the current generator.
//
// Frame as the current cap's: origin at the middle of the top edge of the open end, x to the right, y up, z
// forward; the cap spans z 0 to cornerRadius and the joint at z 0 stays open. A generator is its settings.
// Outline normals point away from the corner centres, unit length whatever the radius. The outline is consistent
// for a radius above the margin width 0.4 and a width of at least twice the radius.

#include "geometry/EditableMesh.h"
#include "geometry/MeshTypes.h"
#include "geometry/OutlineFaces.h"
#include "geometry/Slice2D.h"

#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Mesh;
}

namespace Vexa {

/// Older terrain end-cap generator.
class GeneratorTerrainEdge_Old {
public:
    /// Sub-meshes of both meshes.
    static constexpr int submeshCount = outlinefaces::SUBMESH_COUNT;

    /// What one generation makes; the member initialisers are the defaults.
    struct Settings {
        float width = 8.0f;        ///< Width at the open end, metres.
        float cornerRadius = 1.0f; ///< Radius of both corners and depth of the cap, metres.
        /// Steps per quarter circle, rounded to a whole number of at least 1.
        float cornerRezolution = 3.0f;
    };

    /// The outlines a generation draws in the top view.
    struct Shapes {
        std::vector<Point2D> outer;  ///< Left wall at the joint, round the front, to the right wall.
        std::vector<Point2D> inner;  ///< The outer outline 0.4 inside.
        engine::Vector3 leftCentre;  ///< Left corner centre on the joint line, metres.
        engine::Vector3 rightCentre; ///< Right corner centre on the joint line, metres.
    };

    /// A generator of the mesh the settings describe.
    explicit GeneratorTerrainEdge_Old(const Settings& settings) : settings(settings) {}
    /// The settings it generates with.
    const Settings& GetSettings() const { return settings; }

    /// Fills the mesh (submeshCount sub-meshes) and returns its statistics.
    MeshStats GenerateMesh(engine::Mesh& mesh, bool isCollider) const;
    /// The collider's top, walls and bottom, or the render mesh's top, margin, walls and bottom.
    void Generate(EditableMesh& editMesh, bool isCollider) const;
    /// The outer and inner outlines (2n + 2 points each) and the corner centres.
    Shapes BuildShapes() const;

    void GeometryForTopCollider(EditableMesh& editMesh, const std::vector<Point2D>& shapeOuter) const;
    void GeometryForTop(EditableMesh& editMesh, const std::vector<Point2D>& shapeOuter,
                        const std::vector<Point2D>& shapeInner, engine::Vector3 leftCentre,
                        engine::Vector3 rightCentre) const;
    void GeometryForTopMargin(EditableMesh& editMesh, const std::vector<Point2D>& shapeOuter,
                              const std::vector<Point2D>& shapeInner) const;
    void GeometryForSide(EditableMesh& editMesh, const std::vector<Point2D>& shapeOuter) const;
    void GeometryForBottom(EditableMesh& editMesh, const std::vector<Point2D>& shapeOuter) const;

    /// The top-view point at y 0: x = offset.x + relative.x * width / 2, z = relative.y + offset.y.
    engine::Vector3 TransformPoint2DPosition(const Point2D& point2D) const;
    /// The top-view normal (nx, 0, ny).
    static engine::Vector3 TransformPoint2DNormal(const Point2D& point2D) {
        return outlinefaces::TransformPoint2DNormal(point2D);
    }

private:
    outlinefaces::Outline Place(const std::vector<Point2D>& shape) const;

    Settings settings;
};

} // namespace Vexa
