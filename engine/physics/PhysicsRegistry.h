#pragma once
// Registers the physics components with the component registry, so templates name them ("Rigidbody",
// "SphereCollider", "BoxCollider", "CapsuleCollider", "MeshCollider", "HingeJoint"), and physics materials with
// Resources ("PhysicsMaterials/Terrain" from assets/PhysicsMaterials/Terrain.json). The template and resource
// loaders call it before their first use; more calls do nothing.

namespace engine {

/// Registers every engine/physics component type and the physics-material loader.
void RegisterPhysicsTypes();

} // namespace engine
