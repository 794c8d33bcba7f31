#pragma once
// The global random generator: xoshiro128** (fast, 128-bit state, good statistical quality). Seeded runs repeat
// exactly; sequences that must not disturb the main stream save the state, seed, draw, and restore it.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {

/// Static access to the global generator; main thread only.
class Random {
public:
    /// The generator's whole state; save it with GetState and put it back with SetState.
    struct State {
        uint32_t s[4];
        bool operator==(const State&) const = default;
    };

    /// Seeds the generator; the same seed gives the same sequence.
    static void InitState(int seed);
    /// The current state.
    static State GetState();
    /// Restores a saved state; an all-zero state (which would repeat zeros) is replaced by the state of seed 0.
    static void SetState(const State& state);

    /// An integer in [minInclusive, maxExclusive), uniform; minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A float in [min, max], both ends included; the ends may be given in either order.
    static float Range(float min, float max);
    /// A float in [0, 1], both ends included.
    static float Value();
    /// A uniform point inside the unit sphere.
    static Vector3 InsideUnitSphere();
    /// A uniform point on the unit sphere.
    static Vector3 OnUnitSphere();
    /// A uniform point inside the unit circle.
    static Vector2 InsideUnitCircle();
    /// A uniformly distributed rotation.
    static Quaternion Rotation();
    /// The next raw 32-bit output.
    static uint32_t NextUInt();
};

} // namespace engine
