#pragma once
// Keyframed float curves authored with tangents (speed-to-volume maps, distance-to-speed maps, custom eases).
// Between two keys the curve is a cubic Hermite spline using the left key's out-tangent and the right key's
// in-tangent (slopes in value per unit time); outside the keys it holds the first or last value. An infinite
// tangent on either side makes that segment stepped: it holds the left key's value until the right key.

#include <initializer_list>
#include <vector>

namespace engine {

/// One authored point of a curve: time, value and the slopes arriving (in) and leaving (out), value per time.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

/// A curve of keyframes sorted by time; an empty curve evaluates to 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// A curve from keys in any order; keys whose time is already present are dropped.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    /// A curve from keys in any order; keys whose time is already present are dropped.
    explicit AnimationCurve(const std::vector<Keyframe>& keys);

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// An S-shaped curve with flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// A flat curve over the time range.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// The curve's value at time (clamped to the first and last key).
    float Evaluate(float time) const;
    /// Inserts a key with flat tangents; returns its index, or -1 when a key with that time exists.
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    /// Inserts a key in time order; returns its index, or -1 when a key with that time exists or time is not finite.
    int AddKey(const Keyframe& key);
    /// Replaces the key at index (re-sorting); returns its new index. Throws std::logic_error on a bad index.
    int MoveKey(int index, const Keyframe& key);
    /// Removes the key at index; throws std::logic_error on a bad index.
    void RemoveKey(int index);
    /// The keys in time order.
    const std::vector<Keyframe>& Keys() const { return keys; }
    /// Replaces all keys (sorted here; duplicate times dropped).
    void SetKeys(const std::vector<Keyframe>& newKeys);
    /// Number of keys.
    int Length() const { return static_cast<int>(keys.size()); }
    /// The key at index; throws std::logic_error on a bad index.
    const Keyframe& operator[](int index) const;

private:
    std::vector<Keyframe> keys;
};

} // namespace engine
