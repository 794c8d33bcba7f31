#pragma once
// Render mesh of a box with bevelled edges and corners, used by the push box item and by the object spawner's
// falling box. Sub-mesh 0 holds every face's frame (four corner squares, four margin strips, two bevel strips)
// and the eight corner triangles, textured from fixed areas of one atlas; sub-mesh 1 holds the six middle panels,
// textured at a fixed density centred on each panel. No vertex is shared between pieces, so every piece keeps its
// own flat normal.
//
// The settings are process-wide: callers call ResetSettings, assign all three fields, then GenerateMesh. Not
// reentrant. Nothing is clamped: when 2 * (edgeSize + cornerSize) exceeds a face side, that face's margins and
// middle come out inverted. cornerSize must be positive (it divides the texture scales).

#include "geometry/EditableMesh.h"
#include "geometry/MeshTypes.h"

#include "core/OrientedPoint.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>

namespace engine {
class Mesh;
}

namespace Vexa {

/// Static generator of the bevelled push box mesh.
class GeneratorPushBox {
public:
    /// Outer extent of the box along x, y, z, metres; the box is centred on the origin.
    static inline engine::Vector3 size{1.0f, 1.0f, 1.0f};
    /// Inset of each bevel from the box's edges, metres.
    static inline float edgeSize = 0.1f;
    /// Side of the square in each corner of a face's flat area, metres; also sets the texture scale.
    static inline float cornerSize = 0.2f;

    /// Number of sub-meshes of the generated mesh (frame, middle panels).
    static constexpr int SUBMESH_COUNT = 2;

    /// Restores the defaults of the three settings.
    static void ResetSettings();
    /// Builds the mesh into the engine mesh (cleared first) and returns its statistics.
    static MeshStats GenerateMesh(engine::Mesh& mesh);
    /// Adds the six faces (0 to 5) and then the eight corner triangles.
    static void Generate(EditableMesh& editMesh);

    /// Outward normal of face f (0 to 5).
    static engine::Vector3 GetFaceNormal(int faceIndex);
    /// Centre of face f on the box surface: the normal times half the box extent along it.
    static engine::Vector3 GetFacePosition(int faceIndex);
    /// Frame of face f: local z points into the box.
    static engine::Quaternion GetFaceRotation(int faceIndex);
    /// Centre and frame of face f.
    static OrientedPoint GetFaceCenter(int faceIndex);
    /// Extent (w, h) of face f along its local x and y, metres.
    static engine::Vector2 GetFaceSize(int faceIndex);
    /// The sixteen points of a face's flat area, four per corner, in face-local (x, y).
    static std::array<engine::Vector2, 16> GetFaceFrontLocalVertices(engine::Vector2 faceSize);

private:
    static void GenerateFace(EditableMesh& editMesh, int faceIndex);
    static void GenerateCorners(EditableMesh& editMesh);
};

} // namespace Vexa
