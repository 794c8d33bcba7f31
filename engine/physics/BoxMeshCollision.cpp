/*
 * Makes the contacts between a box and a triangle mesh, replacing the library's per-triangle query
 * where the surface is smooth. For each triangle near the box, TriangleWalk either clips the box's
 * facing side against the triangle and collects candidates whose normal is the triangle's own, or
 * runs the library's algorithm, which writes to the manifold directly. When the walk is over,
 * SelectCandidates cuts the collected points down to four and processCollision adds them to the
 * same manifold. Pairs that do not fit go to the base class unchanged. Smoothness comes from edge
 * angles that must be in the info map before ClassifyTriangles stores its answers.
 */
#include "engine/physics/BoxMeshCollision.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace engine::detail {

namespace {

// The key the library's edge utility files a triangle under in the info map.
int TriangleHash(int partId, int triangleIndex) {
    // The part number fills the top bits and the index the rest, so for part 0 the key is simply
    // the triangle index.
    return (partId << (31 - MAX_NUM_PARTS_IN_BITS)) | triangleIndex;
}

bool EdgeIsSmooth(float angle, int flags, int convexBit) {
    if (angle == SIMD_2_PI) {
        return false; // no neighbour: a boundary edge
    }
    // An edge without its convex bit passes at any angle; a convex one must bend by less than the
    // limit.
    return !(flags & convexBit) || std::abs(angle) < BOX_MESH_SMOOTH_EDGE;
}

bool LookUpSmooth(const btTriangleInfoMap* map, int partId, int triangleIndex) {
    const btTriangleInfo* info = map->find(TriangleHash(partId, triangleIndex));
    // All three edges must pass, and a triangle without an entry in the map counts as not smooth.
    return info && EdgeIsSmooth(info->m_edgeV0V1Angle, info->m_flags, TRI_INFO_V0V1_CONVEX) &&
           EdgeIsSmooth(info->m_edgeV1V2Angle, info->m_flags, TRI_INFO_V1V2_CONVEX) &&
           EdgeIsSmooth(info->m_edgeV2V0Angle, info->m_flags, TRI_INFO_V2V0_CONVEX);
}

// Every mesh of the world carries a MeshEdgeInfo with the answer per triangle; the hash look-up serves others.
bool TriangleIsSmooth(const btTriangleInfoMap* map, const MeshEdgeInfo* edges, int partId, int triangleIndex) {
    // The stored answers cover part 0 only; any other part or an index out of range falls through
    // to the map, and without a map the triangle goes to the library.
    if (edges && partId == 0 && triangleIndex >= 0 && static_cast<size_t>(triangleIndex) < edges->smooth.size()) {
        return edges->smooth[static_cast<size_t>(triangleIndex)] != 0;
    }
    return map && LookUpSmooth(map, partId, triangleIndex);
}

// One possible contact found by FaceContacts, held back until the whole mesh has been walked. The
// points satisfy onBox = onMesh + normal * depth.
struct Candidate {
    btVector3 onMesh;   // point on the triangle's surface, world space
    btVector3 onBox;    // point on the box, world space
    btVector3 normal;   // from the mesh toward the box
    btScalar depth = 0; // metres, negative when penetrating
    int partId = 0, triangleIndex = 0;
};

// Shared by all triangles of one walk. A triangle adds at most seven points, so 13 of them (91
// points) are sure to fit; once the array is full, further points are dropped.
constexpr int MAX_CANDIDATES = 96;
// A rectangle has four corners and each of the three clips of a convex polygon adds at most one,
// so seven is the most that occurs.
constexpr int MAX_POLYGON = 8;

// Keeps the points of a polygon on the inner side of the plane through origin with the given normal.
int ClipPolygon(const btVector3* in, int count, const btVector3& origin, const btVector3& normal, btVector3* out) {
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const btVector3& a = in[i];
        const btVector3& b = in[(i + 1) % count];
        // Only signs and ratios of these distances are used, so the normal need not have unit
        // length.
        const btScalar da = normal.dot(a - origin);
        const btScalar db = normal.dot(b - origin);
        if (da >= 0) {
            out[written++] = a;
        }
        if ((da >= 0) != (db >= 0)) {
            // The edge crosses the plane here. With da = 3 and db = -1 the new point lies 3 / 4 of
            // the way from a to b; the signs differ, so the divisor cannot be zero.
            out[written++] = a + (b - a) * (da / (da - db));
        }
    }
    return written;
}

// Receives the triangles from the mesh's tree. The public fields must be filled in before the
// walk; the bounds are in mesh space, while the candidates are in world space.
class TriangleWalk : public btTriangleCallback {
public:
    const btCollisionObjectWrapper* boxWrap = nullptr;
    const btCollisionObjectWrapper* meshWrap = nullptr;
    const btTriangleInfoMap* infoMap = nullptr;
    const MeshEdgeInfo* edges = nullptr;
    btDispatcher* dispatcher = nullptr;
    const btDispatcherInfo* dispatchInfo = nullptr;
    btPersistentManifold* manifold = nullptr;
    btManifoldResult* result = nullptr;
    btVector3 aabbMin, aabbMax;
    btScalar meshMargin = 0;
    btScalar threshold = 0;
    Candidate candidates[MAX_CANDIDATES];
    int candidateCount = 0;

    void processTriangle(btVector3* triangle, int partId, int triangleIndex) override {
        // The tree may report triangles that merely lie close, so each one's own bounds are tested
        // before the costlier work.
        if (!TestTriangleAgainstAabb2(triangle, aabbMin, aabbMax)) {
            return;
        }
        if (TriangleIsSmooth(infoMap, edges, partId, triangleIndex)) {
            FaceContacts(triangle, partId, triangleIndex);
        } else {
            LibraryContacts(triangle, partId, triangleIndex);
        }
    }

private:
    // The library's own per-triangle query, as its convex-concave algorithm runs it.
    void LibraryContacts(btVector3* triangle, int partId, int triangleIndex) {
        btTriangleShape shape(triangle[0], triangle[1], triangle[2]);
        shape.setMargin(meshMargin);
        // Presents the triangle as a child of the mesh, with the same collision object and
        // transform, so that the library sees a plain convex pair.
        btCollisionObjectWrapper triangleWrap(meshWrap, &shape, meshWrap->getCollisionObject(),
                                              meshWrap->getWorldTransform(), partId, triangleIndex);
        btCollisionAlgorithm* algorithm =
            dispatcher->findAlgorithm(boxWrap, &triangleWrap, manifold, BT_CONTACT_POINT_ALGORITHMS);
        // The result may list the mesh as either body, so its wrapper and the triangle's
        // identifiers must go to the matching side.
        const bool meshIs0 = result->getBody0Internal() == meshWrap->getCollisionObject();
        const btCollisionObjectWrapper* saved = meshIs0 ? result->getBody0Wrap() : result->getBody1Wrap();
        if (meshIs0) {
            result->setBody0Wrap(&triangleWrap);
            result->setShapeIdentifiersA(partId, triangleIndex);
        } else {
            result->setBody1Wrap(&triangleWrap);
            result->setShapeIdentifiersB(partId, triangleIndex);
        }
        algorithm->processCollision(boxWrap, &triangleWrap, *dispatchInfo, result);
        if (meshIs0) {
            // triangleWrap lives on this stack frame, so the result must get its old wrapper back
            // before the return.
            result->setBody0Wrap(saved);
        } else {
            result->setBody1Wrap(saved);
        }
        // The memory belongs to the dispatcher: the destructor is called by hand and the block
        // given back, not deleted.
        algorithm->~btCollisionAlgorithm();
        dispatcher->freeCollisionAlgorithm(algorithm);
    }

    // The box face turned most toward the triangle, clipped to the triangle's prism.
    void FaceContacts(const btVector3* triangle, int partId, int triangleIndex) {
        const btTransform& meshFrame = meshWrap->getWorldTransform();
        const btVector3 v[3] = {meshFrame * triangle[0], meshFrame * triangle[1], meshFrame * triangle[2]};
        const btVector3 windingNormal = (v[1] - v[0]).cross(v[2] - v[0]);
        const btScalar length2 = windingNormal.length2();
        // The cross product is twice the triangle's area long, so this drops slivers below about
        // 5e-7 square metres, whose normal could not be divided out reliably.
        if (length2 < btScalar(1e-12)) {
            return;
        }
        const btVector3 faceNormal = windingNormal / std::sqrt(length2);
        const btTransform& boxFrame = boxWrap->getWorldTransform();
        const btVector3& centre = boxFrame.getOrigin();
        const btMatrix3x3& basis = boxFrame.getBasis();
        // Double-sided, like the library's triangles: the normal faces the box's centre.
        const btScalar centreHeight = faceNormal.dot(centre - v[0]);
        const btVector3 normal = centreHeight >= 0 ? faceNormal : -faceNormal;
        const btVector3 half = static_cast<const btBoxShape*>(boxWrap->getCollisionShape())->getHalfExtentsWithMargin();
        btVector3 axes[3];
        btScalar along[3];
        btScalar reach = 0;
        int incident = 0;
        for (int i = 0; i < 3; ++i) {
            axes[i] = basis.getColumn(i);
            along[i] = normal.dot(axes[i]);
            // Sums to the box's half-width along the normal. A unit cube lying flat gives 0.5;
            // turned by 45 degrees about a horizontal edge it gives about 0.707.
            reach += half[i] * std::abs(along[i]);
            if (std::abs(along[i]) > std::abs(along[incident])) {
                incident = i;
            }
        }
        // With the centre 0.52 above the plane, a reach of 0.5 and a margin of 0.04, the gap is
        // -0.02: touching.
        if (std::abs(centreHeight) - reach - meshMargin > threshold) {
            return; // the whole box is beyond the contact distance from the triangle's plane
        }
        const int j = (incident + 1) % 3;
        const int k = (incident + 2) % 3;
        // An axis that points along the normal leads away from the triangle, so the face on its
        // negative side is taken, and the other way round.
        const btVector3 faceCentre = centre - axes[incident] * (along[incident] > 0 ? half[incident] : -half[incident]);
        const btVector3 u = axes[j] * half[j];
        const btVector3 w = axes[k] * half[k];
        // The corners go round the rectangle in order, because ClipPolygon treats neighbours in
        // the array as joined by an edge.
        btVector3 polygonA[MAX_POLYGON] = {faceCentre + u + w, faceCentre - u + w, faceCentre - u - w,
                                           faceCentre + u - w};
        btVector3 polygonB[MAX_POLYGON];
        int count = 4;
        btVector3* in = polygonA;
        btVector3* out = polygonB;
        for (int e = 0; e < 3 && count > 0; ++e) {
            const btVector3& a = v[e];
            const btVector3& b = v[(e + 1) % 3];
            // Uses windingNormal and not normal, which may have been flipped toward the box and
            // would then turn the planes outward. For (0,0,0), (1,0,0), (0,1,0) the first edge
            // gives (0,1,0), toward the third corner.
            const btVector3 inward = windingNormal.cross(b - a); // points into the triangle for its own winding
            count = ClipPolygon(in, count, a, inward, out);
            // ClipPolygon cannot work in place, so the two buffers trade roles; after the loop, in
            // points to the latest polygon.
            std::swap(in, out);
        }
        for (int p = 0; p < count && candidateCount < MAX_CANDIDATES; ++p) {
            // Height above the triangle's plane less the mesh margin. A corner 0.01 above the
            // plane with a margin of 0.04 has depth -0.03, and its onMesh point lies 0.04 above
            // the plane.
            const btScalar depth = normal.dot(in[p] - v[0]) - meshMargin;
            if (depth > threshold) {
                continue;
            }
            Candidate& c = candidates[candidateCount++];
            c.onBox = in[p];
            c.onMesh = in[p] - normal * depth;
            c.normal = normal;
            c.depth = depth;
            c.partId = partId;
            c.triangleIndex = triangleIndex;
        }
    }
};

// Picks at most four candidates: the deepest, the one farthest from it, and then the two that widen the
// contact area most, so that a box resting on several triangles stands on its corners.
int SelectCandidates(const Candidate* all, int count, int* chosen) {
    // Four or fewer are kept as they are, even when points coincide.
    if (count <= 4) {
        for (int i = 0; i < count; ++i) {
            chosen[i] = i;
        }
        return count;
    }
    int n = 0;
    int best = 0;
    for (int i = 1; i < count; ++i) {
        // The most negative depth is the deepest; among equals the first one stays.
        if (all[i].depth < all[best].depth) {
            best = i;
        }
    }
    chosen[n++] = best;
    const btScalar minimum = btScalar(1e-6);
    // Adds the point with the highest score and reports whether one beat the minimum. Points
    // already chosen score about zero in each round, as do copies of them from neighbouring
    // triangles, so they are not taken twice.
    const auto pick = [&](auto&& score) {
        int pickIndex = -1;
        btScalar pickScore = minimum;
        for (int i = 0; i < count; ++i) {
            const btScalar s = score(all[i].onBox);
            if (s > pickScore) {
                pickScore = s;
                pickIndex = i;
            }
        }
        if (pickIndex >= 0) {
            chosen[n++] = pickIndex;
        }
        return pickIndex >= 0;
    };
    const btVector3 p0 = all[chosen[0]].onBox;
    // The score is a squared distance, so a second point must be more than 1 mm away from the
    // first.
    if (!pick([&](const btVector3& q) { return (q - p0).length2(); })) {
        return n;
    }
    const btVector3 p1 = all[chosen[1]].onBox;
    // The squared cross product grows with the distance from the line p0-p1. If all points lie on
    // that line, two contacts are enough and the search stops.
    if (!pick([&](const btVector3& q) { return (q - p0).cross(p1 - p0).length2(); })) {
        return n;
    }
    const btVector3 p2 = all[chosen[2]].onBox;
    const btScalar base = (p1 - p0).cross(p2 - p0).length();
    pick([&](const btVector3& q) {
        // Adds up twice the areas of the three triangles that q forms with the sides of the chosen
        // one. For p0 (0,0), p1 (1,1), p2 (1,0) and q (0,1) the sum is 3 and base is 1, so q
        // scores 2.
        const btScalar spread =
            (q - p0).cross(q - p1).length() + (q - p1).cross(q - p2).length() + (q - p2).cross(q - p0).length();
        return spread - base; // zero for points inside the triangle already chosen
    });
    return n;
}

} // namespace

void MeshEdgeInfo::ClassifyTriangles(int triangleCount) {
    // A count of zero or less leaves the table empty. The answers are copies, so this must run
    // again when the edge angles in the map change.
    smooth.assign(static_cast<size_t>(std::max(triangleCount, 0)), 0);
    for (int i = 0; i < triangleCount; ++i) {
        smooth[static_cast<size_t>(i)] = LookUpSmooth(this, 0, i) ? 1 : 0;
    }
}

BoxMeshAlgorithm::BoxMeshAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                   const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                   bool swapped)
    : btConvexConcaveCollisionAlgorithm(ci, body0, body1, swapped), dispatcher(ci.m_dispatcher1), swapped(swapped) {
    btManifoldArray manifolds;
    // The manifold is borrowed from the base class, which is constructed first; if it has none,
    // the pointer stays null and processCollision leaves the pair to the base.
    btConvexConcaveCollisionAlgorithm::getAllContactManifolds(manifolds);
    manifold = manifolds.size() > 0 ? manifolds[0] : nullptr;
}

void BoxMeshAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                        const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) {
    const btCollisionObjectWrapper* boxWrap = swapped ? body1 : body0;
    const btCollisionObjectWrapper* meshWrap = swapped ? body0 : body1;
    // Closest-point queries with a distance limit and shapes other than a plain box against an
    // unscaled triangle mesh take the library's path. The type checks also make the static casts
    // to box and mesh valid.
    if (!manifold || resultOut->m_closestPointDistanceThreshold > 0 ||
        boxWrap->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE ||
        meshWrap->getCollisionShape()->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) {
        btConvexConcaveCollisionAlgorithm::processCollision(body0, body1, dispatchInfo, resultOut);
        return;
    }
    const auto* mesh = static_cast<const btBvhTriangleMeshShape*>(meshWrap->getCollisionShape());
    resultOut->setPersistentManifold(manifold);
    // The box comes first to match the candidates' normals, which point from the mesh toward the
    // box.
    manifold->setBodies(boxWrap->getCollisionObject(), meshWrap->getCollisionObject());

    TriangleWalk walk;
    walk.boxWrap = boxWrap;
    walk.meshWrap = meshWrap;
    walk.infoMap = mesh->getTriangleInfoMap();
    // Gives null for a null or ordinary info map, and TriangleIsSmooth then uses the slower
    // look-up.
    walk.edges = dynamic_cast<const MeshEdgeInfo*>(walk.infoMap);
    walk.dispatcher = dispatcher;
    walk.dispatchInfo = &dispatchInfo;
    walk.manifold = manifold;
    walk.result = resultOut;
    walk.meshMargin = mesh->getMargin();
    walk.threshold = manifold->getContactBreakingThreshold();
    // The tree stores its triangles in mesh space, so the box is brought there. With the box at x
    // = 12, the mesh at x = 10, no rotation, a half-size of 0.5 and a margin of 0.04, the walk
    // covers x from 1.46 to 2.54.
    const btTransform boxInMesh = meshWrap->getWorldTransform().inverse() * boxWrap->getWorldTransform();
    boxWrap->getCollisionShape()->getAabb(boxInMesh, walk.aabbMin, walk.aabbMax);
    const btVector3 extra(walk.meshMargin, walk.meshMargin, walk.meshMargin);
    walk.aabbMin -= extra;
    walk.aabbMax += extra;
    mesh->processAllTriangles(&walk, walk.aabbMin, walk.aabbMax);

    int chosen[4];
    // Only face contacts are reduced here; the library's contacts went into the manifold during
    // the walk.
    const int n = SelectCandidates(walk.candidates, walk.candidateCount, chosen);
    const bool meshIs0 = resultOut->getBody0Internal() == meshWrap->getCollisionObject();
    for (int i = 0; i < n; ++i) {
        const Candidate& c = walk.candidates[chosen[i]];
        if (meshIs0) {
            // Set before each point, since addContactPoint stores the identifiers the result holds
            // at that moment.
            resultOut->setShapeIdentifiersA(c.partId, c.triangleIndex);
        } else {
            resultOut->setShapeIdentifiersB(c.partId, c.triangleIndex);
        }
        resultOut->addContactPoint(c.normal, c.onMesh, c.depth);
    }
    // Measures the stored points again at the current transforms and drops those that have drifted
    // apart, including ones kept from earlier steps.
    resultOut->refreshContactPoints();
}

btCollisionAlgorithm* BoxMeshAlgorithm::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                                             const btCollisionObjectWrapper* body0,
                                                                             const btCollisionObjectWrapper* body1) {
    // Built in the dispatcher's memory because the library later destroys the algorithm by hand
    // and returns the block there. m_swapped tells it that the mesh is the first body.
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BoxMeshAlgorithm));
    return new (memory) BoxMeshAlgorithm(ci, body0, body1, m_swapped);
}

} // namespace engine::detail
