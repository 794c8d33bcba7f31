// The ground test and the other per-step queries run every physics step: in steady state they must not touch
// the heap. This file counts the executable's heap allocations while a flag is raised.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "tests/support/PhysicsFixture.h"

#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void Count() {
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
}
} // namespace

// The operator new forms are wrapped at link time (-Wl,--wrap, see CMakeLists.txt): each wrapper counts and hands
// the request to the real operator, so every block still comes from and goes back to the one allocator (the
// sanitizer's in the asan build) and operator delete is left alone.
extern "C" {
void* __real__Znwm(std::size_t size);
void* __real__Znam(std::size_t size);
void* __real__ZnwmRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag) noexcept;
void* __real__ZnamRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag) noexcept;
void* __real__ZnwmSt11align_val_t(std::size_t size, std::align_val_t align);
void* __real__ZnamSt11align_val_t(std::size_t size, std::align_val_t align);

void* __wrap__Znwm(std::size_t size) {
    Count();
    return __real__Znwm(size);
}
void* __wrap__Znam(std::size_t size) {
    Count();
    return __real__Znam(size);
}
void* __wrap__ZnwmRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag) noexcept {
    Count();
    return __real__ZnwmRKSt9nothrow_t(size, tag);
}
void* __wrap__ZnamRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag) noexcept {
    Count();
    return __real__ZnamRKSt9nothrow_t(size, tag);
}
void* __wrap__ZnwmSt11align_val_t(std::size_t size, std::align_val_t align) {
    Count();
    return __real__ZnwmSt11align_val_t(size, align);
}
void* __wrap__ZnamSt11align_val_t(std::size_t size, std::align_val_t align) {
    Count();
    return __real__ZnamSt11align_val_t(size, align);
}
}

// The physics library allocates through its own hook, not through operator new.
void* CountingMalloc(size_t size) {
    Count();
    return std::malloc(size);
}
void PlainFree(void* p) {
    std::free(p);
}

using namespace engine;

TEST(QueryAllocationTest, QueriesAllocateNothingInSteadyState) {
    btAlignedAllocSetCustom(CountingMalloc, PlainFree);
    vexatest::PhysicsFixture f;
    const auto grid =
        vexatest::MakeGrid(-20, 20, -20, 20, 40, 40, [](float x, float z) { return 0.1f * x + 0.05f * z; });
    f.CreateMesh("Course", grid.vertices, grid.indices);
    GameObject* zone = f.CreateBox("Zone", {0, 1, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->SetTrigger(true);
    f.CreateBall("Ball", {0, 1, 0}, 0.5f);
    f.Step(10);
    Collider* found[16];
    RaycastHit hits[16];
    const auto queries = [&] {
        int total = 0;
        for (int i = 0; i < 50; ++i) {
            const Vector3 p{static_cast<float>(i % 7) - 3.0f, 1.0f, static_cast<float>(i % 5) - 2.0f};
            total += Physics::OverlapSphereNonAlloc(p, 0.525f, found, 16);
            total += Physics::CheckSphere(p + Vector3(0, -40, 0), 40.0f) ? 1 : 0;
            RaycastHit hit;
            total += Physics::Raycast(p + Vector3(0, 5, 0), {0, -1, 0}, hit, 20.0f) ? 1 : 0;
            total += Physics::RaycastNonAlloc(p + Vector3(0, 5, 0), {0, -1, 0}, hits, 16, 20.0f);
            total += Physics::SphereCast(p + Vector3(0, 5, 0), 1.0f, {0, -1, 0}, hit, 20.0f) ? 1 : 0;
        }
        return total;
    };
    const int warm = queries(); // fills the pools
    counting = true;
    const int measured = queries();
    counting = false;
    EXPECT_EQ(measured, warm);
    EXPECT_GT(measured, 0);
    EXPECT_EQ(allocations.load(), 0);
    btAlignedAllocSetCustom(nullptr, nullptr);
}
