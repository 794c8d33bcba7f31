// The nine-ball step of PhysicsBench written against Bullet directly, as the yardstick for the engine's own step:
// the same course, balls, pushes and ground tests, one stepSimulation per tick, and no continuous detection (the
// floor any wrapper of Bullet starts from). BM_RawBulletNineBallsWithContinuous adds Bullet's swept spheres as
// the engine sets them for balls, and BM_RawBulletNineBallsRollingSmoothly adds those and Bullet's own seam
// correction (internal edge info), which balls need to roll across a mesh's triangles without bumps.

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Three benchmarks run the same NineBalls routine and differ only in its two flags. It sets up a
// new Bullet world per call, puts the balls at their starts, then times ticks made of one contact
// query and one push per ball followed by a single step. The course is built once and shared by
// all runs. The smooth run also hooks Bullet's process-wide contact callback, which is put back
// before the routine returns, so two runs must not overlap.
constexpr float DT = 1.0f / 60.0f;

// Gives both the mesh vertices and the ball starts, so the two agree. At x = -8, z = 20 it is -1 +
// 1.262 + 1.28 = 1.542, and the first ball's centre starts 0.6 above that, at 2.142.
float CourseHeight(float x, float z) {
    return -0.05f * z + 1.5f * std::sin(z * 0.05f) + 0.02f * x * x;
}

/// The 50 x 2000-cell course of PhysicsBench (200,000 triangles).
struct RawCourse {
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    RawCourse() {
        constexpr int CELLS_X = 50, CELLS_Z = 2000;
        for (int j = 0; j <= CELLS_Z; ++j) {
            for (int i = 0; i <= CELLS_X; ++i) {
                const float x = -12.5f + 0.5f * static_cast<float>(i), z = static_cast<float>(j);
                vertices.emplace_back(x, CourseHeight(x, z), z);
            }
        }
        // Each row holds 51 vertices, so the first cell becomes the triangles 0, 51, 1 and 1, 51,
        // 52. This winding makes the normals point up, towards the balls.
        const auto index = [](int i, int j) { return j * (CELLS_X + 1) + i; };
        for (int j = 0; j < CELLS_Z; ++j) {
            for (int i = 0; i < CELLS_X; ++i) {
                indices.insert(indices.end(), {index(i, j), index(i, j + 1), index(i + 1, j)});
                indices.insert(indices.end(), {index(i + 1, j), index(i, j + 1), index(i + 1, j + 1)});
            }
        }
    }
};

// Counts contact points, not objects: one body can add several. The count starts at zero, so each
// query needs a new instance.
struct CountContacts : btCollisionWorld::ContactResultCallback {
    int count = 0;
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        ++count;
        return 0;
    }
};

// Bullet's helper wants the triangle's wrapper first, so the pair is passed on swapped: the mesh
// is expected as the second object of the contact.
bool AdjustEdges(btManifoldPoint& cp, const btCollisionObjectWrapper* wrap0, int partId0, int index0,
                 const btCollisionObjectWrapper* wrap1, int partId1, int index1) {
    btAdjustInternalEdgeContacts(cp, wrap1, wrap0, partId1, index1);
    return true;
}

void NineBalls(benchmark::State& state, bool continuous, bool smooth = false) {
    static const RawCourse course;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity({0, -9.81f, 0});

    // Bullet reads these buffers in place, so the course must outlive the shape and must not be
    // resized. The vertex stride is that of btVector3, which has a fourth, padding component.
    btTriangleIndexVertexArray mesh(
        static_cast<int>(course.indices.size() / 3), const_cast<int*>(course.indices.data()), 3 * sizeof(int),
        static_cast<int>(course.vertices.size()), const_cast<btScalar*>(&course.vertices[0][0]), sizeof(btVector3));
    btBvhTriangleMeshShape courseShape(&mesh, true);
    btTriangleInfoMap edges;
    const ContactAddedCallback previous = gContactAddedCallback;
    btCollisionObject ground;
    ground.setCollisionShape(&courseShape);
    // Bullet calls the global callback only for contacts where an object carries this flag. The
    // edge info has to exist before the first step, because the adjustment looks it up through the
    // shape.
    if (smooth) {
        btGenerateInternalEdgeInfo(&courseShape, &edges);
        ground.setCollisionFlags(ground.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        gContactAddedCallback = AdjustEdges;
    }
    world.addCollisionObject(&ground);

    btSphereShape ballShape(0.5f);
    btVector3 inertia;
    // For a solid sphere this is 0.4 x 5 x 0.5 x 0.5 = 0.5 about each axis.
    ballShape.calculateLocalInertia(5.0f, inertia);
    std::vector<std::unique_ptr<btRigidBody>> balls;
    std::vector<btVector3> starts;
    for (int i = 0; i < 9; ++i) {
        const float x = -8.0f + 2.0f * static_cast<float>(i);
        const float z = 20.0f + 3.0f * static_cast<float>(i % 3);
        starts.emplace_back(x, CourseHeight(x, z) + 0.6f, z);
        btRigidBody::btRigidBodyConstructionInfo info(5.0f, nullptr, &ballShape, inertia);
        info.m_linearDamping = 0.2f;
        info.m_angularDamping = 0.6f;
        balls.push_back(std::make_unique<btRigidBody>(info));
        if (continuous) {
            // The sweep starts only when a ball moves more than 0.25 m in a step, which is 15 m/s
            // at 60 steps per second. At the reset speed of 8 m/s it moves 0.133 m and is not
            // swept.
            balls.back()->setCcdMotionThreshold(0.25f);
            balls.back()->setCcdSweptSphereRadius(0.4f);
        }
        world.addRigidBody(balls.back().get());
    }
    // Spin and speed match: 16 rad/s x 0.5 m = 8 m/s, so the balls start out rolling without slip.
    // Activation wakes any that fell asleep.
    const auto reset = [&] {
        for (size_t i = 0; i < balls.size(); ++i) {
            btTransform t;
            t.setIdentity();
            t.setOrigin(starts[i]);
            balls[i]->setWorldTransform(t);
            balls[i]->setLinearVelocity({0, 0, 8});
            balls[i]->setAngularVelocity({16, 0, 0});
            balls[i]->activate(true);
        }
    };
    // The bodies were added without a start transform and all sit at the origin, so this must come
    // before the first step.
    reset();
    // Reaches 0.025 m beyond the ball's surface, to find ground just below it. The probe is never
    // added to the world, so it pushes nothing.
    btSphereShape probeShape(0.525f);
    btCollisionObject probe;
    probe.setCollisionShape(&probeShape);
    int steps = 0;
    for (auto _ : state) {
        for (auto& ball : balls) {
            btTransform t;
            t.setIdentity();
            t.setOrigin(ball->getWorldTransform().getOrigin());
            probe.setWorldTransform(t);
            CountContacts contacts;
            world.contactTest(&probe, contacts);
            benchmark::DoNotOptimize(contacts.count);
            ball->applyCentralForce({0, 0, 40.0f});
        }
        // Elapsed time and fixed step are equal, so each call advances exactly one tick. It also
        // clears the applied forces, which is why the push is repeated every tick.
        world.stepSimulation(DT, 1, DT);
        if (++steps % 600 == 0) {
            state.PauseTiming();
            reset();
            state.ResumeTiming();
        }
    }
    // The balls are destroyed before the world, so they must leave it first or its destructor
    // would reach freed bodies.
    for (auto& ball : balls) {
        world.removeRigidBody(ball.get());
    }
    world.removeCollisionObject(&ground);
    gContactAddedCallback = previous;
}

void BM_RawBulletNineBallsOnCourse(benchmark::State& state) {
    NineBalls(state, false);
}
BENCHMARK(BM_RawBulletNineBallsOnCourse)->Unit(benchmark::kMicrosecond);

void BM_RawBulletNineBallsWithContinuous(benchmark::State& state) {
    NineBalls(state, true);
}
BENCHMARK(BM_RawBulletNineBallsWithContinuous)->Unit(benchmark::kMicrosecond);

// Edge info is generated before the timed loop, so only the adjustment of contacts adds to the
// measured step.
void BM_RawBulletNineBallsRollingSmoothly(benchmark::State& state) {
    NineBalls(state, true, true);
}
BENCHMARK(BM_RawBulletNineBallsRollingSmoothly)->Unit(benchmark::kMicrosecond);

} // namespace
