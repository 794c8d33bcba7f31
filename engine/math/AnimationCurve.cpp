/*
 * Stores keyframes sorted by time and interpolates between neighbours. The constructors and
 * factories all fill the curve through SetKeys, which inserts through AddKey, where times that are
 * not finite or already taken are refused. Evaluate depends on that strict order for its binary
 * search and for a segment length above zero.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> initial) {
    SetKeys(std::vector<Keyframe>(initial));
}

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& initial) {
    SetKeys(initial);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero in the slope below.
    if (timeStart == timeEnd) {
        return AnimationCurve{Keyframe(timeStart, valueStart)};
    }
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // Only the inner tangents carry the slope; the outer ones are never read, because Evaluate
    // clamps beyond the end keys. From (0, 0) to (2, 10) the slope is 5.
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve{Keyframe(timeStart, valueStart)};
    }
    // With both tangents zero only the value weights remain: from 0 to 10, a quarter of the way
    // gives 1.5625 and halfway gives 5.
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    // NaN must be caught here: it compares false with every key, so the search below would return
    // end().
    if (std::isnan(time) || time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // First key strictly after time; the segment is [right - 1, right].
    const auto right =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& k0 = *(right - 1);
    const Keyframe& k1 = *right;
    // An infinite tangent would turn the weighted sum into infinity or NaN, so it is handled
    // before the arithmetic.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) {
        return k0.value;
    }
    const float span = k1.time - k0.time;
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights for s from 0 to 1. The tangents are slopes per unit of time, so they are
    // scaled by span in the sum.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time)) {
        return -1;
    }
    const auto at =
        std::lower_bound(keys.begin(), keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    // Only an exactly equal time counts as a duplicate, and the key already present stays.
    if (at != keys.end() && at->time == key.time) {
        return -1;
    }
    return static_cast<int>(keys.insert(at, key) - keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    // Taking the old key out first lets it keep its own time without clashing with itself; a bad
    // index throws before anything changes.
    RemoveKey(index);
    const int added = AddKey(key);
    // A key already at the new time is replaced rather than silently losing the moved one.
    if (added >= 0) {
        return added;
    }
    const auto at =
        std::lower_bound(keys.begin(), keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    *at = key;
    return static_cast<int>(at - keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) {
        throw std::logic_error("AnimationCurve key index out of range");
    }
    keys.erase(keys.begin() + index);
}

void AnimationCurve::SetKeys(const std::vector<Keyframe>& newKeys) {
    keys.clear();
    for (const Keyframe& key : newKeys) {
        // The first key at a given time wins: times 2, 0, 2 leave two keys, at 0 and 2.
        AddKey(key);
    }
}

const Keyframe& AnimationCurve::operator[](int index) const {
    if (index < 0 || index >= Length()) {
        throw std::logic_error("AnimationCurve key index out of range");
    }
    return keys[index];
}

} // namespace engine
