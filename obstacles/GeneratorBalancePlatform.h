#pragma once
// Render mesh of the balance platform's plank: width W along x, length L along z, flat top at y = mh / 2, and a
// bottom that slopes from thickness h at both ends to thickness mh along the middle row (z = 0), so the middle row
// sits symmetrically about y = 0, the plank's pivot height. The four vertical edges are cut from (+-W/2, +-(L/2 -
// c)) to (+-(W/2 - e), +-L/2). Top and bottom each hold four corner triangles, four margin strips along the long
// sides and two middle panels.
//
// Sub-meshes: 0 the atlas-mapped frame, 1 the four middle panels (the run-time platform fills them with the
// theme's sides and middle materials). The mesh always has 112 vertices and 52 triangles. Faces: 0 bottom, 1 top,
// 2 front (+z), 3 back (-z), 4 right (+x), 5 left (-x); every vertex carries its face's flat normal, also on the
// sloping bottom.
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

/// Generator of the balance platform's plank.
class GeneratorBalancePlatform {
public:
    /// What one generation makes; the member initialisers are the defaults.
    struct Settings {
        /// Width W (x), end thickness h (y) and length L (z), metres.
        engine::Vector3 size{1.0f, 1.0f, 1.0f};
        /// Thickness mh of the plank's middle row, metres.
        float middleHeight = 1.0f;
        /// Width e of the margin strips along the long sides and the cut's extent across the width, metres.
        float edgeSize = 0.6f;
        /// Length c of the corner pieces along the plank and the cut's extent along the length, metres.
        float cornerSize = 0.25f;
    };

    /// A generator of the mesh the settings describe.
    explicit GeneratorBalancePlatform(const Settings& settings) : settings(settings) {}
    /// The settings it generates with.
    const Settings& GetSettings() const { return settings; }

    /// Sub-meshes of the render mesh.
    static constexpr int SUBMESH_COUNT = 2;

    /// The render mesh (isCollider false) exported into mesh, which is cleared first; its statistics. There is no
    /// collider mesh (the plank collides through a box): isCollider true clears mesh and returns zero counts.
    MeshStats GenerateMesh(bool isCollider, engine::Mesh& mesh) const;
    /// Adds faces 0 and 1, then each side followed by its cut for faces 2 to 5.
    void GenerateRenderer(EditableMesh& editMesh) const;

    /// Outward normal of a face.
    static engine::Vector3 GetFaceNormal(int face);
    /// Centre of a face (raised by (mh - h) / 2).
    engine::Vector3 GetFaceCenter(int face) const;
    /// Face-local axes (x, y) of a face.
    static std::array<engine::Vector3, 2> GetFaceRotation(int face);
    /// The sixteen face-local points of the top or bottom face of a W x L plank.
    std::array<engine::Vector2, 16> GetFaceFrontLocalVertices(float w, float l) const;

private:
    void GenerateFace(EditableMesh& editMesh, int face) const;
    void GenerateFrontBackSide(EditableMesh& editMesh, int face) const;
    void GenerateLeftRightSide(EditableMesh& editMesh, int face) const;
    void GenerateCorner(EditableMesh& editMesh, int face) const;

    Settings settings;
};

} // namespace Vexa
