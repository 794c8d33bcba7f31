// The sphere-against-mesh algorithm must leave every contact exactly as the library's own convex-concave path
// makes it: two bare collision worlds, one with the library's dispatcher and one with the algorithm registered,
// run the same sphere over a mesh of faces, ridges, valleys, a wall and open boundaries, and their manifolds,
// the contact callbacks and the pair queries are compared bit for bit after every move.

#include "engine/physics/SphereMeshCollision.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::detail::SphereMeshAlgorithm;

/// What the contact callback saw: the triangle it was given, by index and by the shape in its wrapper.
struct Added {
    int index = -1;
    int shapeType = -1;
    btVector3 vertex{0, 0, 0};
    bool operator==(const Added& o) const { return index == o.index && shapeType == o.shapeType && vertex == o.vertex; }
};
std::vector<Added>* recording = nullptr;

bool RecordAdded(btManifoldPoint&, const btCollisionObjectWrapper* wrap0, int, int index0,
                 const btCollisionObjectWrapper* wrap1, int, int index1) {
    const bool meshIs1 = wrap1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper* mesh = meshIs1 ? wrap1 : wrap0;
    Added a;
    a.index = meshIs1 ? index1 : index0;
    a.shapeType = mesh->getCollisionShape()->getShapeType();
    if (a.shapeType == TRIANGLE_SHAPE_PROXYTYPE) {
        a.vertex = static_cast<const btTriangleShape*>(mesh->getCollisionShape())->m_vertices1[0];
    }
    recording->push_back(a);
    return true;
}

struct Point {
    btVector3 onA, onB, normal;
    btScalar distance;
    int index0, index1;
    bool operator==(const Point& o) const {
        return onA == o.onA && onB == o.onB && normal == o.normal && distance == o.distance && index0 == o.index0 &&
               index1 == o.index1;
    }
};

struct PairQuery : btCollisionWorld::ContactResultCallback {
    std::vector<Point> points;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int index0,
                             const btCollisionObjectWrapper*, int, int index1) override {
        points.push_back(
            {cp.m_positionWorldOnA, cp.m_positionWorldOnB, cp.m_normalWorldOnB, cp.getDistance(), index0, index1});
        return 0;
    }
};

float Height(float x, float z) {
    return 1.0f - 0.5f * std::abs(x - 2.0f) + 0.3f * std::abs(z - 4.0f);
}

/// A 7 x 7 m patch: a sharp ridge along x = 2, a valley along z = 4, a 2 m wall along x = 7 and open edges.
struct Mesh {
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    Mesh() {
        constexpr int N = 7;
        for (int j = 0; j <= N; ++j) {
            for (int i = 0; i <= N; ++i) {
                const float x = static_cast<float>(i), z = static_cast<float>(j);
                vertices.emplace_back(x, Height(x, z), z);
            }
        }
        for (int j = 0; j < N; ++j) {
            for (int i = 0; i < N; ++i) {
                const int a = j * (N + 1) + i;
                indices.insert(indices.end(), {a, a + N + 1, a + 1, a + 1, a + N + 1, a + N + 2});
            }
        }
        const int base = static_cast<int>(vertices.size());
        vertices.emplace_back(7.0f, Height(7, 0), 0.0f);
        vertices.emplace_back(7.0f, Height(7, 0) + 2.0f, 0.0f);
        vertices.emplace_back(7.0f, Height(7, 7), 7.0f);
        vertices.emplace_back(7.0f, Height(7, 7) + 2.0f, 7.0f);
        indices.insert(indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
};

/// Puts the recording contact callback in place for a scope.
struct CallbackGuard {
    ContactAddedCallback previous = gContactAddedCallback;
    CallbackGuard() { gContactAddedCallback = RecordAdded; }
    ~CallbackGuard() { gContactAddedCallback = previous; }
};

/// A bare collision world with one mesh and one sphere, on the library's dispatcher or with the algorithm.
struct World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    SphereMeshAlgorithm::CreateFunc sphereMesh{false}, meshSphere{true};
    btCollisionObject mesh, sphere;

    static btDefaultCollisionConstructionInfo Construction() {
        btDefaultCollisionConstructionInfo info;
        info.m_customCollisionAlgorithmMaxElementSize = static_cast<int>(sizeof(SphereMeshAlgorithm));
        return info;
    }

    World(bool custom, btCollisionShape* meshShape, btCollisionShape* sphereShape, const btTransform& meshFrame,
          bool sphereFirst)
        : configuration(Construction()) {
        if (custom) {
            dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE, &sphereMesh);
            dispatcher.registerCollisionCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &meshSphere);
            dispatcher.registerClosestPointsCreateFunc(SPHERE_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE,
                                                       &sphereMesh);
            dispatcher.registerClosestPointsCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                                       &meshSphere);
        }
        mesh.setCollisionShape(meshShape);
        mesh.setWorldTransform(meshFrame);
        mesh.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        sphere.setCollisionShape(sphereShape);
        sphere.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        // The pair's order in the pair cache decides which side of the manifold the mesh is on.
        if (sphereFirst) {
            world.addCollisionObject(&sphere);
            world.addCollisionObject(&mesh);
        } else {
            world.addCollisionObject(&mesh);
            world.addCollisionObject(&sphere);
        }
    }
    ~World() {
        world.removeCollisionObject(&sphere);
        world.removeCollisionObject(&mesh);
    }

    std::vector<Point> Step(const btTransform& sphereFrame) {
        sphere.setWorldTransform(sphereFrame);
        world.updateSingleAabb(&sphere);
        world.performDiscreteCollisionDetection();
        std::vector<Point> out;
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                const btManifoldPoint& cp = manifold->getContactPoint(p);
                out.push_back({cp.m_positionWorldOnA, cp.m_positionWorldOnB, cp.m_normalWorldOnB, cp.getDistance(),
                               cp.m_index0, cp.m_index1});
            }
        }
        return out;
    }

    std::vector<Point> Query(btCollisionObject& probe) {
        PairQuery query;
        world.contactPairTest(&probe, &mesh, query);
        return query.points;
    }
};

std::string Describe(const std::vector<Point>& points) {
    std::ostringstream os;
    for (const Point& p : points) {
        os << "[d " << p.distance << " n " << p.normal.x() << "," << p.normal.y() << "," << p.normal.z() << " i "
           << p.index0 << "/" << p.index1 << "] ";
    }
    return os.str();
}

struct Placement {
    const char* name;
    btVector3 origin;
    float yawDegrees;
    btVector3 meshScale;
    bool sphereFirst;
};

void PrintTo(const Placement& p, std::ostream* os) {
    *os << p.name;
}

class SphereMeshCollision : public ::testing::TestWithParam<Placement> {};

TEST_P(SphereMeshCollision, ContactsAndQueriesMatchTheLibrarysOwnPath) {
    const Placement& placement = GetParam();
    Mesh source;
    btTriangleIndexVertexArray array(static_cast<int>(source.indices.size() / 3), source.indices.data(),
                                     3 * sizeof(int), static_cast<int>(source.vertices.size()), &source.vertices[0][0],
                                     sizeof(btVector3));
    btBvhTriangleMeshShape meshShape(&array, true);
    meshShape.setLocalScaling(placement.meshScale);
    btSphereShape sphereShape(0.5f);
    btTransform meshFrame(btQuaternion(btVector3(0, 1, 0), placement.yawDegrees * SIMD_RADS_PER_DEG), placement.origin);

    const CallbackGuard guard;
    std::vector<Added> addedLibrary, addedCustom;
    {
        World library(false, &meshShape, &sphereShape, meshFrame, placement.sphereFirst);
        World custom(true, &meshShape, &sphereShape, meshFrame, placement.sphereFirst);
        btSphereShape probeShape(0.525f);
        btCollisionObject probe;
        probe.setCollisionShape(&probeShape);

        // A sweep over the patch and past its edges, at heights from sunk in to just beyond the contact distance
        // (surface height + radius + up to 3 cm), rolling on so that the manifolds carry points over.
        int touching = 0;
        const btVector3 scale = placement.meshScale;
        for (float z = -0.8f; z < 7.8f; z += 0.43f) {
            for (float x = -0.8f; x < 7.9f; x += 0.29f) {
                const float surface = Height(x, z);
                for (const float above : {-0.1f, 0.0f, 0.004f, 0.012f, 0.02f, 0.03f}) {
                    const btVector3 local(x * scale.x(), surface * scale.y() + 0.5f + above, z * scale.z());
                    const btTransform frame(btQuaternion(0.3f, 0.1f, 0.2f), meshFrame * local);
                    recording = &addedLibrary;
                    const std::vector<Point> expected = library.Step(frame);
                    recording = &addedCustom;
                    const std::vector<Point> actual = custom.Step(frame);
                    touching += expected.empty() ? 0 : 1;
                    ASSERT_EQ(actual, expected)
                        << "at local (" << local.x() << ", " << local.y() << ", " << local.z()
                        << ")\n  library: " << Describe(expected) << "\n  custom:  " << Describe(actual);
                    ASSERT_EQ(addedCustom, addedLibrary) << "contact callbacks differ at x " << x << " z " << z;
                    probe.setWorldTransform(frame);
                    recording = &addedLibrary;
                    const std::vector<Point> expectedQuery = library.Query(probe);
                    recording = &addedCustom;
                    ASSERT_EQ(custom.Query(probe), expectedQuery) << "pair query differs at x " << x << " z " << z;
                }
            }
        }
        // The sweep must really have touched the mesh, on faces, edges and the wall.
        EXPECT_GT(touching, 500);
        EXPECT_GT(addedLibrary.size(), 1000u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Placements, SphereMeshCollision,
    ::testing::Values(Placement{"AtTheOrigin", {0, 0, 0}, 0.0f, {1, 1, 1}, true},
                      Placement{"MeshFirstInThePair", {0, 0, 0}, 0.0f, {1, 1, 1}, false},
                      Placement{"FarOutTurnedAndScaled", {3000.0f, -40.0f, 1800.0f}, 33.0f, {1.5f, 0.8f, 1.2f}, true}),
    [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

} // namespace
