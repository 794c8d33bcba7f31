#pragma once
// A headless world with physics in one line, with builders for the small scenes physics tests need:
//
//     vexatest::PhysicsFixture f;
//     f.CreateBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
//     engine::Rigidbody* ball = f.CreateBall("Ball", {0, 2, 0}, 0.5f);
//     f.Step(60);                     // one second: 60 frames of one fixed step each

#include "tests/support/HeadlessWorld.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class BoxCollider;
class GameObject;
class MeshCollider;
class PhysicsWorld;
class Rigidbody;
class SphereCollider;
} // namespace engine

namespace vexatest {

class PhysicsFixture {
public:
    /// A headless world with a registered PhysicsWorld and the full layer matrix.
    PhysicsFixture();
    /// Destroys the scene before the physics world.
    ~PhysicsFixture();

    /// Runs frames of 1/60 s: one fixed step each.
    void Step(int frames = 1) { world.Step(frames); }

    /// A static box (no rigid body) of full size, metres.
    engine::GameObject* CreateBox(std::string name, engine::Vector3 position, engine::Vector3 size,
                                  engine::Quaternion rotation = engine::Quaternion::Identity());
    /// A dynamic ball: sphere collider and rigid body of the given mass.
    engine::Rigidbody* CreateBall(std::string name, engine::Vector3 position, float radius, float mass = 1.0f);
    /// A dynamic box with a rigid body.
    engine::Rigidbody* CreateDynamicBox(std::string name, engine::Vector3 position, engine::Vector3 size,
                                        float mass = 1.0f);
    /// A static triangle-mesh collider at the origin.
    engine::MeshCollider* CreateMesh(std::string name, std::vector<engine::Vector3> vertices,
                                     std::vector<uint32_t> indices);

    HeadlessWorld& World() { return world; }
    engine::PhysicsWorld& Physics() { return *physics; }

private:
    HeadlessWorld world;
    std::unique_ptr<engine::PhysicsWorld> physics;
};

/// A grid of quads (two triangles each) over x in [x0, x1] and z in [z0, z1] with height(x, z), front faces up.
struct GridMesh {
    std::vector<engine::Vector3> vertices;
    std::vector<uint32_t> indices;
};
template <typename HeightFn>
GridMesh MakeGrid(float x0, float x1, float z0, float z1, int cellsX, int cellsZ, HeightFn height) {
    GridMesh mesh;
    for (int j = 0; j <= cellsZ; ++j) {
        for (int i = 0; i <= cellsX; ++i) {
            const float x = x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(cellsX);
            const float z = z0 + (z1 - z0) * static_cast<float>(j) / static_cast<float>(cellsZ);
            mesh.vertices.push_back({x, height(x, z), z});
        }
    }
    const auto index = [cellsX](int i, int j) { return static_cast<uint32_t>(j * (cellsX + 1) + i); };
    for (int j = 0; j < cellsZ; ++j) {
        for (int i = 0; i < cellsX; ++i) {
            // Clockwise seen from above in the left-handed frame: front faces point up.
            mesh.indices.insert(mesh.indices.end(), {index(i, j), index(i, j + 1), index(i + 1, j)});
            mesh.indices.insert(mesh.indices.end(), {index(i + 1, j), index(i, j + 1), index(i + 1, j + 1)});
        }
    }
    return mesh;
}

} // namespace vexatest
