#include "engine/physics/SphereMeshCollision.h"

#include <BulletCollision/CollisionDispatch/SphereTriangleDetector.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace engine::detail {

namespace {

class SphereTriangleWalk : public btTriangleCallback {
public:
    const btCollisionObjectWrapper* sphereWrap = nullptr;
    const btCollisionObjectWrapper* meshWrap = nullptr;
    btSphereShape* sphere = nullptr;
    btManifoldResult* result = nullptr;
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    btVector3 aabbMin, aabbMax;
    btVector3 centre;    // the sphere's centre in the mesh's frame
    btScalar reach2 = 0; // squared distance from the centre beyond which no triangle gets a contact
    btScalar meshMargin = 0;
    btScalar threshold = 0; // the library's contact distance for the pair, metres
    bool meshIs0 = false;

    void processTriangle(btVector3* triangle, int partId, int triangleIndex) override {
        if (!TestTriangleAgainstAabb2(triangle, aabbMin, aabbMax)) {
            return;
        }
        // The nearest point of the triangle's bounds: when even that is beyond the contact distance, the
        // library's test finds no contact either.
        btVector3 lo = triangle[0], hi = triangle[0];
        lo.setMin(triangle[1]);
        lo.setMin(triangle[2]);
        hi.setMax(triangle[1]);
        hi.setMax(triangle[2]);
        btVector3 nearest = centre;
        nearest.setMax(lo);
        nearest.setMin(hi);
        if ((nearest - centre).length2() > reach2) {
            return;
        }
        // The rest as the library's convex-concave algorithm runs its sphere-triangle algorithm.
        btTriangleShape shape(triangle[0], triangle[1], triangle[2]);
        shape.setMargin(meshMargin);
        btCollisionObjectWrapper triangleWrap(meshWrap, &shape, meshWrap->getCollisionObject(),
                                              meshWrap->getWorldTransform(), partId, triangleIndex);
        const btCollisionObjectWrapper* saved = meshIs0 ? result->getBody0Wrap() : result->getBody1Wrap();
        if (meshIs0) {
            result->setBody0Wrap(&triangleWrap);
            result->setShapeIdentifiersA(partId, triangleIndex);
        } else {
            result->setBody1Wrap(&triangleWrap);
            result->setShapeIdentifiersB(partId, triangleIndex);
        }
        SphereTriangleDetector detector(sphere, &shape, threshold);
        detector.getClosestPoints(input, *result, nullptr, false);
        if (meshIs0) {
            result->setBody0Wrap(saved);
        } else {
            result->setBody1Wrap(saved);
        }
    }
};

} // namespace

SphereMeshAlgorithm::SphereMeshAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                         const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                         bool swapped)
    : btConvexConcaveCollisionAlgorithm(ci, body0, body1, swapped), swapped(swapped) {
    // Queries make one of these per call: read the manifold without touching the heap.
    btPersistentManifold* buffer[2];
    btManifoldArray manifolds;
    manifolds.initializeFromBuffer(buffer, 0, 2);
    btConvexConcaveCollisionAlgorithm::getAllContactManifolds(manifolds);
    manifold = manifolds.size() > 0 ? manifolds[0] : nullptr;
}

void SphereMeshAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                           const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) {
    const btCollisionObjectWrapper* sphereWrap = swapped ? body1 : body0;
    const btCollisionObjectWrapper* meshWrap = swapped ? body0 : body1;
    // Queries with a distance of their own make the library build a manifold per triangle: leave those to it.
    if (!manifold || resultOut->m_closestPointDistanceThreshold > 0 ||
        sphereWrap->getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE ||
        meshWrap->getCollisionShape()->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) {
        btConvexConcaveCollisionAlgorithm::processCollision(body0, body1, dispatchInfo, resultOut);
        return;
    }
    const auto* mesh = static_cast<const btBvhTriangleMeshShape*>(meshWrap->getCollisionShape());
    resultOut->setPersistentManifold(manifold);
    manifold->setBodies(sphereWrap->getCollisionObject(), meshWrap->getCollisionObject());

    SphereTriangleWalk walk;
    walk.sphereWrap = sphereWrap;
    walk.meshWrap = meshWrap;
    walk.sphere = const_cast<btSphereShape*>(static_cast<const btSphereShape*>(sphereWrap->getCollisionShape()));
    walk.result = resultOut;
    walk.meshIs0 = resultOut->getBody0Internal() == meshWrap->getCollisionObject();
    walk.meshMargin = mesh->getMargin();
    walk.threshold = manifold->getContactBreakingThreshold();
    walk.input.m_maximumDistanceSquared = btScalar(BT_LARGE_FLOAT);
    walk.input.m_transformA = sphereWrap->getWorldTransform();
    walk.input.m_transformB = meshWrap->getWorldTransform();
    const btTransform sphereInMesh = meshWrap->getWorldTransform().inverse() * sphereWrap->getWorldTransform();
    sphereWrap->getCollisionShape()->getAabb(sphereInMesh, walk.aabbMin, walk.aabbMax);
    const btVector3 extra(walk.meshMargin, walk.meshMargin, walk.meshMargin);
    walk.aabbMin -= extra;
    walk.aabbMax += extra;
    // The centre as the library's test computes it. The slack on the contact distance is far above the
    // rounding of either computation at the centre's coordinates, so only triangles plainly out of reach drop.
    walk.centre = walk.input.m_transformB.inverseTimes(walk.input.m_transformA).getOrigin();
    const btScalar magnitude =
        std::max({std::abs(walk.centre.x()), std::abs(walk.centre.y()), std::abs(walk.centre.z()), btScalar(1)});
    const btScalar contactDistance = walk.sphere->getRadius() + walk.threshold;
    const btScalar reach = contactDistance * btScalar(1.001) + magnitude * btScalar(1e-5);
    walk.reach2 = reach * reach;
    mesh->processAllTriangles(&walk, walk.aabbMin, walk.aabbMax);
    resultOut->refreshContactPoints();
}

btCollisionAlgorithm*
SphereMeshAlgorithm::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                          const btCollisionObjectWrapper* body0,
                                                          const btCollisionObjectWrapper* body1) {
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereMeshAlgorithm));
    return new (memory) SphereMeshAlgorithm(ci, body0, body1, m_swapped);
}

} // namespace engine::detail
