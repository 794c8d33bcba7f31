// The physics step on a course of 200,000 triangles: nine rolling balls (the player and eight opponents), 300
// tumbling boxes, and building the course's collision mesh. Targets on the reference machine: under 0.2 ms per
// step for the balls, under 3 ms for the boxes, under 0.5 s for the build.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr float DT = 1.0f / 60.0f;

struct Course {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
};

// A 25 m wide, 2 km long strip of gentle hills and banks: 50 x 2000 cells, two triangles each.
Course MakeCourse() {
    constexpr int CELLS_X = 50, CELLS_Z = 2000;
    Course c;
    c.vertices.reserve((CELLS_X + 1) * (CELLS_Z + 1));
    for (int j = 0; j <= CELLS_Z; ++j) {
        for (int i = 0; i <= CELLS_X; ++i) {
            const float x = -12.5f + 0.5f * static_cast<float>(i);
            const float z = static_cast<float>(j);
            const float y = -0.05f * z + 1.5f * std::sin(z * 0.05f) + 0.02f * x * x;
            c.vertices.push_back({x, y, z});
        }
    }
    const auto index = [](int i, int j) { return static_cast<uint32_t>(j * (CELLS_X + 1) + i); };
    c.indices.reserve(CELLS_X * CELLS_Z * 6);
    for (int j = 0; j < CELLS_Z; ++j) {
        for (int i = 0; i < CELLS_X; ++i) {
            c.indices.insert(c.indices.end(), {index(i, j), index(i, j + 1), index(i + 1, j)});
            c.indices.insert(c.indices.end(), {index(i + 1, j), index(i, j + 1), index(i + 1, j + 1)});
        }
    }
    return c;
}

const Course& SharedCourse() {
    static const Course course = MakeCourse();
    return course;
}

float CourseHeight(float x, float z) {
    return -0.05f * z + 1.5f * std::sin(z * 0.05f) + 0.02f * x * x;
}

struct Scenario {
    Scene scene{"Bench"};
    PhysicsWorld world;
    std::vector<Rigidbody*> bodies;
    std::vector<Vector3> starts;

    Scenario() {
        GameObject* course = scene.CreateGameObject("Course");
        auto* mesh = course->AddComponent<MeshCollider>();
        mesh->SetMesh(SharedCourse().vertices, SharedCourse().indices);
    }

    void Reset() {
        for (size_t i = 0; i < bodies.size(); ++i) {
            bodies[i]->SetPosition(starts[i]);
            bodies[i]->SetRotation(Quaternion::Identity());
            bodies[i]->SetVelocity({0, 0, 8});
            bodies[i]->SetAngularVelocity({16, 0, 0});
        }
    }
};

// Balls as the game makes them: continuous detection on (Arg 1), and the same balls without it (Arg 0).
void BM_StepNineBallsOnCourse(benchmark::State& state) {
    const bool continuous = state.range(0) != 0;
    Scenario s;
    for (int i = 0; i < 9; ++i) {
        const float x = -8.0f + 2.0f * static_cast<float>(i);
        const float z = 20.0f + 3.0f * static_cast<float>(i % 3);
        GameObject* ball = s.scene.CreateGameObject("Ball");
        ball->GetTransform()->SetPosition({x, CourseHeight(x, z) + 0.6f, z});
        ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
        auto* body = ball->AddComponent<Rigidbody>();
        body->SetMass(5.0f);
        body->SetDrag(0.2f);
        body->SetAngularDrag(0.6f);
        body->SetMaxAngularVelocity(53.0f);
        body->SetCollisionDetectionMode(continuous ? CollisionDetectionMode::Continuous
                                                   : CollisionDetectionMode::Discrete);
        s.bodies.push_back(body);
        s.starts.push_back(ball->GetTransform()->GetPosition());
    }
    s.world.OnFixedStep(DT);
    s.Reset();
    int steps = 0;
    for (auto _ : state) {
        // The game's pattern per step: a ground test and a push for every ball, then the step.
        for (Rigidbody* body : s.bodies) {
            Collider* ground[8];
            const int n = Physics::OverlapSphereNonAlloc(body->GetPosition(), 0.525f, ground, 8);
            benchmark::DoNotOptimize(n);
            body->AddForce({0, 0, 40.0f});
        }
        s.world.OnFixedStep(DT);
        if (++steps % 600 == 0) {
            state.PauseTiming();
            s.Reset();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_StepNineBallsOnCourse)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// 300 boxes of 0.8 m dropped on the course in a 15 x 20 grid.
void AddBoxes(Scenario& s) {
    for (int i = 0; i < 300; ++i) {
        const float x = -10.0f + 1.5f * static_cast<float>(i % 15);
        const float z = 30.0f + 1.5f * static_cast<float>(i / 15);
        GameObject* box = s.scene.CreateGameObject("Box");
        box->GetTransform()->SetPosition({x, CourseHeight(x, z) + 1.0f + 0.3f * static_cast<float>(i % 4), z});
        box->AddComponent<BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
        auto* body = box->AddComponent<Rigidbody>();
        body->SetMass(1.5f);
        s.bodies.push_back(body);
        s.starts.push_back(box->GetTransform()->GetPosition());
    }
    s.world.OnFixedStep(DT);
    s.Reset();
}

// Thrown forward and spinning, then left to tumble and settle for 5 s before the next throw; boxes that come to
// rest fall asleep as in the game, so the mean covers flight, tumbling and rest.
void BM_StepThreeHundredBoxesOnCourse(benchmark::State& state) {
    Scenario s;
    AddBoxes(s);
    int steps = 0;
    long long awake = 0;
    for (auto _ : state) {
        s.world.OnFixedStep(DT);
        state.PauseTiming();
        for (Rigidbody* body : s.bodies) {
            awake += body->IsSleeping() ? 0 : 1;
        }
        if (++steps % 300 == 0) {
            s.Reset();
        }
        state.ResumeTiming();
    }
    state.counters["awake"] = static_cast<double>(awake) / static_cast<double>(std::max(steps, 1));
}
BENCHMARK(BM_StepThreeHundredBoxesOnCourse)->Unit(benchmark::kMillisecond);

// The worst case: all 300 boxes on the course and kept awake every step, so none is skipped by sleeping.
void BM_StepThreeHundredAwakeBoxesOnCourse(benchmark::State& state) {
    Scenario s;
    AddBoxes(s);
    for (int i = 0; i < 200; ++i) {
        s.world.OnFixedStep(DT); // landed and tumbling
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (Rigidbody* body : s.bodies) {
            body->WakeUp();
        }
        state.ResumeTiming();
        s.world.OnFixedStep(DT);
    }
}
BENCHMARK(BM_StepThreeHundredAwakeBoxesOnCourse)->Unit(benchmark::kMillisecond);

void BM_BuildCourseCollisionMesh(benchmark::State& state) {
    Scene scene("Bench");
    PhysicsWorld world;
    const Course& course = SharedCourse();
    for (auto _ : state) {
        GameObject* object = scene.CreateGameObject("Course");
        auto* mesh = object->AddComponent<MeshCollider>();
        mesh->SetMesh(course.vertices, course.indices);
        Physics::SyncTransforms(); // builds the triangle tree and the seam data
        state.PauseTiming();
        Object::DestroyImmediate(object);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildCourseCollisionMesh)->Unit(benchmark::kMillisecond);

} // namespace
