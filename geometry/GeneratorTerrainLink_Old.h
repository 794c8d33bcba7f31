#pragma once
// The earlier form of the terrain width-link generator (GeneratorTerrainLink): the same outline (from widthIn a
// convex quarter circle on each side, a forward-facing step, a concave quarter circle into widthOut, 2 *
// cornerRadius long, a 1.2 m high slab with a 0.4 m margin band) drawn in the top view and built face by face, with
// its own sub-mesh order (top 0, margin 1, walls 2, bottom 3; the collider's top goes to 3 with the bottom). It
// knows nothing of a parent piece: no connect slice, no texture continuation, no end slices. Both ends stay open.
// Nothing in the game generates with it; it is kept beside the current generator.
//
// Frame as the current link's: origin at the middle of the top edge of the input end, x to the right, y up, z
// towards the output end at z = 2 * cornerRadius. A generator is its settings. Outline normals are unit length
// whatever the radius. The outline is consistent when widthIn - widthOut is at least 4 * cornerRadius, the radius
// is above the margin width 0.4 and widthOut is above twice the margin width.

#include "geometry/EditableMesh.h"
#include "geometry/MeshTypes.h"
#include "geometry/OutlineFaces.h"
#include "geometry/Slice2D.h"

#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace engine {
class Mesh;
}

namespace Vexa {

/// Older terrain width-link generator.
class GeneratorTerrainLink_Old {
public:
    /// Sub-meshes of both meshes.
    static constexpr int submeshCount = outlinefaces::SUBMESH_COUNT;

    /// What one generation makes; the member initialisers are the defaults.
    struct Settings {
        float widthIn = 8.0f;      ///< Width at the input end, metres.
        float widthOut = 5.0f;     ///< Width at the output end, metres.
        float cornerRadius = 1.0f; ///< Radius of the four corners, metres.
        /// Steps per quarter circle, rounded to a whole number of at least 1.
        float cornerRezolution = 3.0f;
    };

    /// The outlines a generation draws in the top view.
    struct Shapes {
        /// Left convex, left concave, right concave, right convex corner: n + 1 points each.
        std::vector<Point2D> outer;
        std::vector<Point2D> inner; ///< The outer outline 0.4 inside.
        /// Centres of the top's fan: the left convex corner's, the two points 0.4 inside the ends of the output
        /// width on the step's inner line (left, right), the right convex corner's.
        std::array<engine::Vector3, 4> centres;
    };

    /// A generator of the mesh the settings describe.
    explicit GeneratorTerrainLink_Old(const Settings& settings) : settings(settings) {}
    /// The settings it generates with.
    const Settings& GetSettings() const { return settings; }
    /// Nothing: a generator's settings are its own value.
    void ResetSettings() {}

    /// Fills the mesh (submeshCount sub-meshes) and returns its statistics.
    MeshStats GenerateMesh(engine::Mesh& mesh, bool isCollider) const;
    /// The collider's top, walls and bottom, or the render mesh's top, margin, walls and bottom.
    void Generate(EditableMesh& editMesh, bool isCollider) const;
    /// The outer and inner outlines (4n + 4 points each) and the top's fan centres.
    Shapes BuildShapes() const;
    /// Index of the end point of the outline segment across the output end, which stays open (2n + 2).
    int OpenSegment() const;

    void GeometryForTopCollider(EditableMesh& editMesh, const std::vector<Point2D>& shapeOuter) const;
    void GeometryForTop(EditableMesh& editMesh, const std::vector<Point2D>& shapeOuter,
                        const std::vector<Point2D>& shapeInner, const std::array<engine::Vector3, 4>& centres) const;
    void GeometryForTopMargin(EditableMesh& editMesh, const std::vector<Point2D>& shapeOuter,
                              const std::vector<Point2D>& shapeInner) const;
    void GeometryForSide(EditableMesh& editMesh, const std::vector<Point2D>& shapeOuter) const;
    void GeometryForBottom(EditableMesh& editMesh, const std::vector<Point2D>& shapeOuter) const;

    /// The top-view point at y 0: (offset.x, 0, offset.y).
    static engine::Vector3 TransformPoint2DPosition(const Point2D& point2D);
    /// The top-view normal (nx, 0, ny).
    static engine::Vector3 TransformPoint2DNormal(const Point2D& point2D) {
        return outlinefaces::TransformPoint2DNormal(point2D);
    }

private:
    outlinefaces::Outline Place(const std::vector<Point2D>& shape) const;

    Settings settings;
};

} // namespace Vexa
