/*
 * Adds a physics world to the headless world and builds simple bodies in it. The physics world is
 * owned here but stepped by the application, which holds only the plain pointer passed to
 * AddSystem, so the order of teardown matters. Layer collisions are global and are reset at both
 * ends.
 */
#include "tests/support/PhysicsFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

namespace vexatest {

PhysicsFixture::PhysicsFixture() : physics(std::make_unique<engine::PhysicsWorld>()) {
    engine::Physics::ResetLayerCollisions();
    world.AddSystem(physics.get());
}

PhysicsFixture::~PhysicsFixture() {
    // Order matters: colliders and bodies go while their physics world lives, then the application
    // forgets the system, and only then is it freed. The headless world, a member, is destroyed
    // after this body and finds its scene already gone.
    world.DestroyScene();
    world.RemoveSystem(physics.get());
    physics.reset();
    engine::Physics::ResetLayerCollisions();
}

engine::GameObject* PhysicsFixture::CreateBox(std::string name, engine::Vector3 position, engine::Vector3 size,
                                              engine::Quaternion rotation) {
    engine::GameObject* object = world.CreateObject(std::move(name));
    object->GetTransform()->SetPositionAndRotation(position, rotation);
    // With no Rigidbody added, the box stays static; CreateDynamicBox builds on this and adds one.
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
    return object;
}

engine::Rigidbody* PhysicsFixture::CreateBall(std::string name, engine::Vector3 position, float radius, float mass) {
    engine::GameObject* object = world.CreateObject(std::move(name));
    object->GetTransform()->SetPosition(position);
    object->AddComponent<engine::SphereCollider>()->SetRadius(radius);
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    return body;
}

engine::Rigidbody* PhysicsFixture::CreateDynamicBox(std::string name, engine::Vector3 position, engine::Vector3 size,
                                                    float mass) {
    engine::GameObject* object = CreateBox(std::move(name), position, size);
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    return body;
}

engine::MeshCollider* PhysicsFixture::CreateMesh(std::string name, std::vector<engine::Vector3> vertices,
                                                 std::vector<uint32_t> indices) {
    engine::GameObject* object = world.CreateObject(std::move(name));
    auto* mesh = object->AddComponent<engine::MeshCollider>();
    // Vertices keep the values given, since the object's transform is left untouched.
    mesh->SetMesh(std::move(vertices), std::move(indices));
    return mesh;
}

} // namespace vexatest
