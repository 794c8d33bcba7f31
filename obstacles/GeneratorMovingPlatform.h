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
// The settings are process-wide: callers call ResetSettings, assign them, then GenerateMesh. Not reentrant.

#include "geometry/EditableMesh.h"
#include "geometry/MeshTypes.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>

namespace engine {
class Mesh;
}

namespace Vexa {

/// Static generator of the moving platform's slab.
class GeneratorMovingPlatform {
public:
    /// Extent along x (width), y (height) and z (length), metres.
    static inline engine::Vector3 size{1.0f, 1.0f, 1.0f};
    /// Chamfer inset from each vertical edge on both faces it cuts, metres.
    static inline float edgeSize = 0.25f;
    /// Side of the corner pieces and width of the margin strips, metres; also sets the texture scale.
    static inline float cornerSize = 0.6f;

    /// Sub-meshes of the render mesh.
    static constexpr int SUBMESH_COUNT = 3;

    /// Restores size, edgeSize and cornerSize.
    static void ResetSettings();
    /// The render mesh (isCollider false) exported into mesh, which is cleared first; its statistics. There is no
    /// collider mesh (the platform collides through a box): isCollider true clears mesh and returns zero counts.
    static MeshStats GenerateMesh(bool isCollider, engine::Mesh& mesh);
    /// Adds faces 0 and 1, then each side followed by its chamfer for faces 2 to 5.
    static void GenerateRenderer(EditableMesh& editMesh);

    /// Outward normal of a face.
    static engine::Vector3 GetFaceNormal(int face);
    /// Centre of a face.
    static engine::Vector3 GetFaceCenter(int face);
    /// Face-local axes (x, y) of a face.
    static std::array<engine::Vector3, 2> GetFaceRotation(int face);
    /// Width and height of the top (1) or bottom (0) face in its own axes.
    static std::array<float, 2> GetFaceSize(int face);
    /// The twenty face-local corner points of a w x h face, five per corner.
    static std::array<engine::Vector2, 20> GetFaceFrontLocalVertices(float w, float h);

private:
    static void GenerateFace(EditableMesh& editMesh, int face);
    static void GenerateSide(EditableMesh& editMesh, int face);
    static void GenerateCorner(EditableMesh& editMesh, int face);
};

} // namespace Vexa
