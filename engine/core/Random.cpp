/*
 * Draws integers, floats, points and rotations from one shared 128-bit state. Drawing advances
 * that state only in NextUInt, which the other draws reach directly or through Value, so the
 * number and order of calls decide every later result. Some draws reject and retry, so they use up
 * a varying number of outputs. InitState and SetState replace the whole state at once.
 */
#include "engine/core/Random.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

// Steps x in place and scrambles the new value. The scrambling is one-to-one, so two successive
// calls never return the same number and a seeded state cannot be all zero.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Random::State SeededState(int seed) {
    // Going through uint32_t keeps a negative seed from sign-extending: -1 becomes 4294967295.
    uint64_t x = static_cast<uint32_t>(seed);
    Random::State state{};
    const uint64_t a = SplitMix64(x);
    const uint64_t b = SplitMix64(x);
    state.s[0] = static_cast<uint32_t>(a);
    state.s[1] = static_cast<uint32_t>(a >> 32);
    state.s[2] = static_cast<uint32_t>(b);
    state.s[3] = static_cast<uint32_t>(b >> 32);
    return state;
}

Random::State& Current() {
    // Draws made before any InitState follow the sequence of seed 0.
    static Random::State state = SeededState(0);
    return state;
}

// k must stay within 1 to 31, since shifting a 32-bit value by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

} // namespace

void Random::InitState(int seed) {
    Current() = SeededState(seed);
}
Random::State Random::GetState() {
    return Current();
}

void Random::SetState(const State& state) {
    const bool allZero = std::all_of(std::begin(state.s), std::end(state.s), [](uint32_t v) { return v == 0; });
    Current() = allZero ? SeededState(0) : state;
}

uint32_t Random::NextUInt() {
    uint32_t* s = Current().s;
    // The result and t both need s[1] as it was before the update. The order of the xor lines
    // matters too, because the later ones read words the earlier ones wrote.
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Subtracting in 64 bits avoids int overflow: the full int range gives 4294967295, which still
    // fits in uint32_t.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-and-reject: uniform without modulo bias.
    uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span, the number of surplus draws to reject. For span 6 it is 4, so a
        // low half of 0 to 3 is drawn again. The threshold is always below span, so the outer test
        // skips the division for most small spans.
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    // The high half lies in 0 to span - 1. For Range(10, 16), a draw of 0xC0000000 times 6 has
    // high half 4 and gives 14.
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(m >> 32));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps: both 0 and 1 are reachable and every value is exact in a float.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    const float v = min + (max - min) * Value();
    // Rounding can land just past an end, and std::clamp needs ordered bounds, so Range(5, 2) must
    // swap them here.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

Vector3 Random::InsideUnitSphere() {
    // Draws from the enclosing cube until a point falls in the ball, which keeps the density even.
    // About 52% of tries pass, at three outputs each.
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        Vector3 p = InsideUnitSphere();
        const float sq = p.SqrMagnitude();
        // Points within about 0.001 of the centre are drawn again, because dividing by a length
        // near zero would give a poor or undefined direction.
        if (sq > 1e-6f) {
            return p / std::sqrt(sq);
        }
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) {
            return p;
        }
    }
}

Quaternion Random::Rotation() {
    // Shoemake's uniform rotation from three uniform numbers.
    const float u1 = Value();
    const float u2 = Value() * 2.0f * Mathf::PI;
    const float u3 = Value() * 2.0f * Mathf::PI;
    // Value stays within 0 to 1, so neither root sees a negative number. The squares of a and b
    // add up to 1, which leaves Normalize only rounding error to remove.
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion::Normalize(Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)));
}

} // namespace engine
