#pragma once
// Sphere against triangle mesh contacts, shared by the sources of engine/physics only (this header brings in
// Bullet). The library's convex-concave algorithm finds, builds and frees a sphere-triangle algorithm for every
// triangle under a sphere's bounds, and most of those triangles lie beyond the contact distance: for rolling balls
// on a course that bookkeeping costs more than the contacts. This algorithm walks the same triangles in the same
// order, drops the ones whose bounds stay beyond the contact distance from the sphere's centre, and runs the
// library's own sphere-triangle test on the rest, so the contacts (and the callbacks on them) stay the library's.

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>

namespace engine::detail {

/// The collision algorithm the dispatcher uses for sphere shapes against triangle mesh shapes, for contacts and
/// for closest-point queries alike.
class SphereMeshAlgorithm : public btConvexConcaveCollisionAlgorithm {
public:
    SphereMeshAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, bool swapped);

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) override;

    /// Creates the algorithm for (sphere, mesh) pairs, or for (mesh, sphere) pairs when swapped.
    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        explicit CreateFunc(bool swapped) { m_swapped = swapped; }
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
    };

private:
    btPersistentManifold* manifold = nullptr;
    bool swapped = false;
};

} // namespace engine::detail
