#pragma once
// Render mesh of the moving platform: a slab over x in [-W/2, W/2], y in [-H, 0] (top face at the origin) and
// z in [-L/2, L/2] whose four vertical edges are chamfered at 45 degrees. Top and bottom are each cut into four
// corner pieces, four margin strips and a middle panel; each side is one rectangle between its chamfers.
//
// Sub-meshes: 0 the atlas-mapped frame (corners, margins, sides, chamfers), 1 the bottom middle panel, 2 the top
// middle panel (the run-time platform fills them with the theme's details, bottom and top materials). The mesh
// always has 144 vertices and 60 triangles. Faces: 0 bottom, 1 top, 2 front (+z), 3 back (-z), 4 right (+x),
// 5 left (-x).
//
// A generator is its settings: GenerateMesh is a pure function of them, so generations may run in any order.

#include "geometry/EditableMesh.h"
#include "geometry/MeshTypes.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>

namespace engine {
class Mesh;
}

namespace Vexa {

/// Generator of the moving platform's slab.
class GeneratorMovingPlatform {
public:
    /// What one generation makes; the member initialisers are the defaults.
    struct Settings {
        /// Extent along x (width), y (height) and z (length), metres.
        engine::Vector3 size{1.0f, 1.0f, 1.0f};
        /// Chamfer inset from each vertical edge on both faces it cuts, metres.
        float edgeSize = 0.25f;
        /// Side of the corner pieces and width of the margin strips, metres; also sets the texture scale.
        float cornerSize = 0.6f;
    };

    /// A generator of the mesh the settings describe.
    explicit GeneratorMovingPlatform(const Settings& settings) : settings(settings) {}
    /// The settings it generates with.
    const Settings& GetSettings() const { return settings; }

    /// Sub-meshes of the render mesh.
    static constexpr int SUBMESH_COUNT = 3;

    /// The render mesh (isCollider false) exported into mesh, which is cleared first; its statistics. There is no
    /// collider mesh (the platform collides through a box): isCollider true clears mesh and returns zero counts.
    MeshStats GenerateMesh(bool isCollider, engine::Mesh& mesh) const;
    /// Adds faces 0 and 1, then each side followed by its chamfer for faces 2 to 5.
    void GenerateRenderer(EditableMesh& editMesh) const;

    /// Outward normal of a face.
    static engine::Vector3 GetFaceNormal(int face);
    /// Centre of a face.
    engine::Vector3 GetFaceCenter(int face) const;
    /// Face-local axes (x, y) of a face.
    static std::array<engine::Vector3, 2> GetFaceRotation(int face);
    /// Width and height of the top (1) or bottom (0) face in its own axes.
    std::array<float, 2> GetFaceSize(int face) const;
    /// The twenty face-local corner points of a w x h face, five per corner.
    std::array<engine::Vector2, 20> GetFaceFrontLocalVertices(float w, float h) const;

private:
    void GenerateFace(EditableMesh& editMesh, int face) const;
    void GenerateSide(EditableMesh& editMesh, int face) const;
    void GenerateCorner(EditableMesh& editMesh, int face) const;

    Settings settings;
};

} // namespace Vexa
