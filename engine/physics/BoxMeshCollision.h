#pragma once
// Box against triangle mesh contacts, shared by the sources of engine/physics only (this header brings in Bullet).
// The library runs a GJK query per triangle under a box, which dominates a step full of boxes resting on a
// course. On triangles whose edges all join neighbours smoothly (the inside of a course), the box's face nearest
// the triangle is clipped to the triangle's prism instead: every point of it within the contact distance becomes
// a candidate along the face normal, and the four that span the widest area go into the manifold. Boundary
// triangles and sharp convex edges keep the library's GJK query, so boxes still catch on real edges and ledges.

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <cstdint>
#include <vector>

namespace engine::detail {

/// Largest edge angle, radians, between a triangle and its neighbour at which face contacts replace GJK.
constexpr float BOX_MESH_SMOOTH_EDGE = 0.35f;

/// Edge data of a triangle mesh plus, per triangle of part 0, whether box contacts may use its face.
struct MeshEdgeInfo : btTriangleInfoMap {
    std::vector<uint8_t> smooth;
    /// Fills smooth from the edge angles (call after btGenerateInternalEdgeInfo).
    void ClassifyTriangles(int triangleCount);
};

/// The collision algorithm the dispatcher uses for box shapes against triangle mesh shapes.
class BoxMeshAlgorithm : public btConvexConcaveCollisionAlgorithm {
public:
    BoxMeshAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                     const btCollisionObjectWrapper* body1, bool swapped);

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) override;

    /// Creates the algorithm for (box, mesh) pairs, or for (mesh, box) pairs when swapped.
    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        explicit CreateFunc(bool swapped) { m_swapped = swapped; }
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
    };

private:
    btPersistentManifold* manifold = nullptr;
    btDispatcher* dispatcher = nullptr;
    bool swapped = false;
};

} // namespace engine::detail
