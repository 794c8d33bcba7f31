#pragma once
// Scene queries and global settings of the physics world: the 32-layer collision matrix, ray, sphere casts and
// sphere overlaps. Queries look at the state of the last step (transforms moved since then are seen after the
// next step, or after SyncTransforms). Layer masks are bit masks of layers (bit n = layer n).
//
// The step (PhysicsWorld::OnFixedStep): transforms moved by code are read, kinematic moves are spread over the
// step, forces set during the fixed hooks act through the whole step, drag and the spin limit are applied, the
// transforms of moved bodies are written, then collision and trigger callbacks run.

#include "engine/physics/Collision.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider;

/// Global physics settings and queries.
class Physics {
public:
    /// Mask with every layer.
    static constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;
    /// Number of layers.
    static constexpr int LAYER_COUNT = 32;
    /// Objects closer than this count as touching in collision callbacks, metres.
    static constexpr float CONTACT_OFFSET = 0.01f;

    /// Gravity of the world, m/s^2 (0, -9.81, 0).
    static Vector3 Gravity();

    /// Stops (ignore true) or restores collisions between two layers (0..31); throws std::logic_error otherwise.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    /// Whether collisions between the two layers are ignored.
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// Restores the full matrix (every layer meets every layer).
    static void ResetLayerCollisions();

    /// The nearest hit along a ray (direction need not be unit; a zero direction hits nothing).
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = 1e30f,
                        uint32_t layerMask = ALL_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Whether anything is hit along the ray.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = 1e30f, uint32_t layerMask = ALL_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Every collider hit along the ray (one hit per collider, the nearest), nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = 1e30f,
                                              uint32_t layerMask = ALL_LAYERS,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// RaycastAll into a caller's buffer without allocating; returns the number written (at most capacity),
    /// nearest first among those kept.
    static int RaycastNonAlloc(Vector3 origin, Vector3 direction, RaycastHit* results, int capacity,
                               float maxDistance = 1e30f, uint32_t layerMask = ALL_LAYERS,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Sweeps a sphere of the given radius from origin along direction; the nearest collider it touches.
    /// Colliders the sphere already overlaps at the origin are not reported.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance = 1e30f,
                           uint32_t layerMask = ALL_LAYERS,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Colliders overlapping the sphere (each once, in the world's order).
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, uint32_t layerMask = ALL_LAYERS,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// OverlapSphere into a caller's buffer without allocating; returns the number written (at most capacity).
    static int OverlapSphereNonAlloc(Vector3 center, float radius, Collider** results, int capacity,
                                     uint32_t layerMask = ALL_LAYERS,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Whether any collider overlaps the sphere.
    static bool CheckSphere(Vector3 center, float radius, uint32_t layerMask = ALL_LAYERS,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Applies transforms moved by code to the physics world now instead of at the next step.
    static void SyncTransforms();
};

} // namespace engine
