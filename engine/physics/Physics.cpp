/*
 * Entry points for physics queries and the table of layers that ignore each other. Queries check
 * their arguments and forward to the current world; without one they report no hit. The layer
 * table belongs to the process rather than to a world, so it can be set before a world exists, and
 * changes to it make a current world refresh its proxies. The calls returning vectors collect into
 * static buffers first and copy the result out.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorldImpl.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Bit b of row a set: layers a and b ignore each other.
uint32_t ignoreMatrix[Physics::LAYER_COUNT] = {};

// Guards both the array index and the shift by the layer number, which is undefined in C++ for 32
// or more on a 32-bit value.
void CheckLayer(int layer) {
    if (layer < 0 || layer >= Physics::LAYER_COUNT) {
        throw std::logic_error("[Physics] layer must be in 0..31");
    }
}

// Separates bad input from an empty query: non-finite vectors or a NaN distance throw, while a
// zero direction or a distance of 0 or less returns false, which callers treat as no hit. An
// infinite distance passes.
bool CheckQuery(Vector3 origin, Vector3 direction, float distance) {
    if (!origin.IsFinite() || !direction.IsFinite() || std::isnan(distance)) {
        throw std::logic_error("[Physics] query arguments must be finite");
    }
    return direction.SqrMagnitude() > 0.0f && distance > 0.0f;
}

std::vector<RaycastHit>& AllHitsBuffer() {
    static std::vector<RaycastHit> buffer(256);
    return buffer;
}

// The buffer outlives the call and keeps any size it has grown to, so later queries start from
// there. Its contents last only until the next use.
std::vector<Collider*>& OverlapBuffer() {
    static std::vector<Collider*> buffer(256);
    return buffer;
}

} // namespace

Vector3 Physics::Gravity() {
    return {0.0f, -9.81f, 0.0f};
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    const uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
    // The old state has to be read before the rows change, since it decides below whether the
    // world needs a refresh.
    const bool before = GetIgnoreLayerCollision(layerA, layerB);
    if (ignore) {
        // Both rows are written so that the order of the layers does not matter: for layers 3 and
        // 5, row 3 gets bit 5 and row 5 gets bit 3. Equal layers simply set the same bit twice.
        ignoreMatrix[layerA] |= bitB;
        ignoreMatrix[layerB] |= bitA;
    } else {
        ignoreMatrix[layerA] &= ~bitB;
        ignoreMatrix[layerB] &= ~bitA;
    }
    if (before != ignore) {
        if (auto* w = detail::PhysicsWorldImpl::CurrentImpl()) {
            w->RefreshAllProxies();
        }
    }
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    // Reading one row is enough because IgnoreLayerCollision keeps the table symmetric.
    return (ignoreMatrix[layerA] >> layerB) & 1u;
}

void Physics::ResetLayerCollisions() {
    for (uint32_t& row : ignoreMatrix) {
        row = 0;
    }
    if (auto* w = detail::PhysicsWorldImpl::CurrentImpl()) {
        w->RefreshAllProxies();
    }
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    auto* w = detail::PhysicsWorldImpl::CurrentImpl();
    // The world is tested first, so without one the arguments are not examined and the call
    // returns false.
    if (!w || !CheckQuery(origin, direction, maxDistance)) {
        return false;
    }
    return w->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    auto& buffer = AllHitsBuffer();
    const int count = RaycastNonAlloc(origin, direction, buffer.data(), static_cast<int>(buffer.size()), maxDistance,
                                      layerMask, triggers);
    // Copies out only the entries filled by this call; those beyond count may be left from earlier
    // queries.
    return {buffer.begin(), buffer.begin() + count};
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, RaycastHit* results, int capacity, float maxDistance,
                             uint32_t layerMask, QueryTriggerInteraction triggers) {
    auto* w = detail::PhysicsWorldImpl::CurrentImpl();
    if (!w || !results || capacity <= 0 || !CheckQuery(origin, direction, maxDistance)) {
        return 0;
    }
    return w->RaycastAll(origin, direction, results, capacity, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         uint32_t layerMask, QueryTriggerInteraction triggers) {
    auto* w = detail::PhysicsWorldImpl::CurrentImpl();
    // The radius is checked ahead of the world test, so a bad radius throws even when there is no
    // world.
    if (!std::isfinite(radius) || radius <= 0.0f) {
        throw std::logic_error("[Physics] sphere cast radius must be finite and positive");
    }
    if (!w || !CheckQuery(origin, direction, maxDistance)) {
        return false;
    }
    return w->SphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    auto& buffer = OverlapBuffer();
    for (;;) {
        const int count =
            OverlapSphereNonAlloc(center, radius, buffer.data(), static_cast<int>(buffer.size()), layerMask, triggers);
        // A full buffer may have cut the list short, so only a count below the capacity counts as
        // complete. With room for 256, a result of 255 is returned at once, while 256 doubles the
        // buffer to 512 and repeats the query.
        if (count < static_cast<int>(buffer.size())) {
            return {buffer.begin(), buffer.begin() + count};
        }
        buffer.resize(buffer.size() * 2);
    }
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, Collider** results, int capacity, uint32_t layerMask,
                                   QueryTriggerInteraction triggers) {
    if (!center.IsFinite() || !std::isfinite(radius)) {
        throw std::logic_error("[Physics] overlap arguments must be finite");
    }
    auto* w = detail::PhysicsWorldImpl::CurrentImpl();
    // A radius of zero or less finds nothing rather than throwing; only non-finite arguments are
    // errors.
    if (!w || !results || capacity <= 0 || radius <= 0.0f) {
        return 0;
    }
    return w->OverlapSphere(center, radius, results, capacity, layerMask, triggers);
}

bool Physics::CheckSphere(Vector3 center, float radius, uint32_t layerMask, QueryTriggerInteraction triggers) {
    // Room for one result is enough, since only the presence of an overlap matters and not which
    // collider it is.
    Collider* one = nullptr;
    return OverlapSphereNonAlloc(center, radius, &one, 1, layerMask, triggers) > 0;
}

void Physics::SyncTransforms() {
    if (auto* w = detail::PhysicsWorldImpl::CurrentImpl()) {
        w->Sync();
    }
}

} // namespace engine
