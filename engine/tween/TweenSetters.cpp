// The tweens that drive values through setters: interpolated values (from a start or from a getter), rotations
// through Euler angles, and shakes.

#include "engine/tween/Tween.h"

#include "engine/tween/TweenCore.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace engine {

using namespace tweencore;

namespace {

// Component-wise rounding for snapping.
float Snap(float v) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return Mathf::RoundHalfToEven(v);
}
Vector2 Snap(Vector2 v) {
    return {Snap(v.x), Snap(v.y)};
}
Vector3 Snap(Vector3 v) {
    return {Snap(v.x), Snap(v.y), Snap(v.z)};
}
// Colours pass through unchanged, since rounding would flatten fractional channels to whole
// numbers; LerpPlugin<Color> still needs an overload to call.
Color Snap(Color c) {
    return c;
}

// Moves a value along a straight line. `end` stays as the caller gave it and `to` is derived from
// it in Capture, so a second capture does not build on the first one's result. An empty getter
// means `from` was fixed at creation.
template <typename T> struct LerpPlugin final : ValuePlugin {
    std::function<T()> getter;
    std::function<void(T)> setter;
    T from{};
    T end{};
    T to{};

    void Capture(bool relative) override {
        if (getter) {
            from = getter();
        }
        // Must follow the getter read, because a relative end counts from the captured start: from
        // 2 with end 5 gives 7, while an absolute end gives 5.
        to = relative ? from + end : end;
    }
    void Apply(float eased, int loopOffset, bool snapping) override {
        const T change = to - from;
        // loopOffset adds whole extra distances, so from 0 to 10 with eased 0.5 and offset 1 gives
        // 15. Nothing is clamped, so an ease that leaves 0..1 overshoots the ends.
        T value = from + change * (eased + static_cast<float>(loopOffset));
        setter(snapping ? Snap(value) : value);
    }
};

// Capture lays out a random path of offsets once and Apply only interpolates along it, so the same
// eased value gives the same position until the next capture.
struct ShakePlugin final : ValuePlugin {
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    float duration = 0.0f;
    Vector3 strength;
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
    bool planar = false;
    // Borrowed, not owned: the generator has to outlive the plugin, and each capture advances it.
    std::minstd_rand* random = nullptr;
    Vector3 origin;
    std::vector<Vector3> points;

    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(*random); }

    void Capture(bool) override {
        origin = getter();
        // Vibrato counts segments per second: 10 over 0.5 s gives 5. At least two are needed,
        // because the first and last points stay zero and a single segment would have no displaced
        // point between them.
        const int segments = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
        // One more point than segments. The loop below skips both ends, so the shake leaves from
        // the origin and returns to it.
        points.assign(static_cast<size_t>(segments) + 1, Vector3::Zero());
        const float spread = Mathf::Clamp(randomness, 0.0f, 180.0f);
        float angle = Uniform(0.0f, 360.0f);
        Vector3 direction = Quaternion::Euler(Uniform(-90.0f, 90.0f), angle, 0.0f) * Vector3::Forward();
        for (int i = 1; i < segments; ++i) {
            // Each change roughly reverses the last one, straying by up to the randomness.
            if (planar) {
                // The first displaced point uses the random start angle as it is. After that, an
                // angle of 30 with a randomness of 90 leads to one between 120 and 300.
                if (i > 1) {
                    angle += 180.0f + Uniform(-spread, spread);
                }
                direction = Vector3(std::cos(angle * Mathf::DEG2RAD), std::sin(angle * Mathf::DEG2RAD), 0.0f);
            } else if (i > 1) {
                Vector3 axis = Vector3::Cross(direction, Vector3(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)));
                // The cross product vanishes when the random vector is nearly parallel to the
                // direction or nearly zero, which leaves no usable axis. Up replaces the random
                // vector, or Right when the direction is itself close to vertical.
                if (axis.SqrMagnitude() < 1e-8f) {
                    axis = Vector3::Cross(direction, std::fabs(direction.y) < 0.9f ? Vector3::Up() : Vector3::Right());
                }
                // The axis is perpendicular to the direction, so the rotation angle is exactly how
                // far the new direction strays from a full reversal; a spread of 0 swings back and
                // forth on one line.
                direction = Quaternion::AngleAxis(Uniform(-spread, spread), axis) * -direction;
            }
            // With 5 segments the inner points fade through 0.8, 0.6, 0.4 and 0.2.
            const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
            points[static_cast<size_t>(i)] = Vector3::Scale(direction, strength) * fade;
        }
    }
    // The loop offset is unused, since a shake ends where it began and has no distance to carry
    // over. Clamping eased keeps the index inside the points.
    void Apply(float eased, int, bool snapping) override {
        const int segments = static_cast<int>(points.size()) - 1;
        const float u = Mathf::Clamp01(eased) * static_cast<float>(segments);
        // At eased 1 with 5 segments u is 5, one past the last segment; the limit picks segment 4
        // with a fraction of 1, which lands on the final zero point.
        const int segment = std::min(static_cast<int>(u), segments - 1);
        const Vector3 offset = Vector3::LerpUnclamped(points[static_cast<size_t>(segment)],
                                                      points[static_cast<size_t>(segment) + 1], u - segment);
        const Vector3 value = origin + offset;
        setter(snapping ? Snap(value) : value);
    }
};

// Shared by the value, getter and rotation tweens. An empty getter is accepted here and means
// `from` is the real start. The checks come before NewCore, so a rejected call creates no core;
// `generation` is passed on to NewCore and then pairs with the slot in the returned handle.
template <typename T>
Core& LerpCore(std::function<T()> getter, std::function<void(T)> setter, T from, T end, float duration,
               std::uint32_t& generation) {
    CheckDuration(duration);
    if (!setter) {
        throw std::logic_error("Tween needs a setter");
    }
    auto plugin = std::make_unique<LerpPlugin<T>>();
    plugin->getter = std::move(getter);
    plugin->setter = std::move(setter);
    plugin->from = from;
    plugin->end = end;
    Core& c = NewCore(Kind::Tweener, generation);
    c.duration = duration;
    c.plugin = std::move(plugin);
    return c;
}

// LerpCore takes an empty getter as a fixed start, so without this check a missing one would
// quietly animate from the placeholder zero.
template <typename T> std::function<T()> CheckedGetter(std::function<T()> getter) {
    if (!getter) {
        throw std::logic_error("Tween needs a getter");
    }
    return getter;
}

// Validates before creating the core, as LerpCore does, and copies the settings into the plugin
// because the path is only computed in Capture.
Core& ShakeCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, Vector3 strength,
                int vibrato, float randomness, bool snapping, bool fadeOut, bool planar, std::uint32_t& generation) {
    CheckDuration(duration);
    if (!getter || !setter) {
        throw std::logic_error("A shake needs a getter and a setter");
    }
    auto plugin = std::make_unique<ShakePlugin>();
    plugin->getter = std::move(getter);
    plugin->setter = std::move(setter);
    plugin->duration = duration;
    plugin->strength = strength;
    plugin->vibrato = std::max(vibrato, 1);
    plugin->randomness = randomness;
    plugin->fadeOut = fadeOut;
    plugin->planar = planar;
    plugin->random = &M().random;
    Core& c = NewCore(Kind::Tweener, generation);
    c.duration = duration;
    // Linear easing spaces the points evenly in time; another curve would bunch the swings
    // together.
    c.ease = Ease::Linear;
    c.snapping = snapping;
    c.plugin = std::move(plugin);
    return c;
}

} // namespace

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> setter) {
    std::uint32_t g = 0;
    Core& c = LerpCore<float>(nullptr, std::move(setter), from, to, duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> setter) {
    std::uint32_t g = 0;
    Core& c = LerpCore<Vector2>(nullptr, std::move(setter), from, to, duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> setter) {
    std::uint32_t g = 0;
    Core& c = LerpCore<Vector3>(nullptr, std::move(setter), from, to, duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::Value(Color from, Color to, float duration, std::function<void(Color)> setter) {
    std::uint32_t g = 0;
    Core& c = LerpCore<Color>(nullptr, std::move(setter), from, to, duration, g);
    return Tween(c.slot, g);
}

// The 0.0f passed as the start is a placeholder that Capture overwrites with the getter's value.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    std::uint32_t g = 0;
    Core& c = LerpCore<float>(CheckedGetter(std::move(getter)), std::move(setter), 0.0f, endValue, duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                 float duration) {
    std::uint32_t g = 0;
    Core& c = LerpCore<Vector2>(CheckedGetter(std::move(getter)), std::move(setter), {}, endValue, duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                 float duration) {
    std::uint32_t g = 0;
    Core& c = LerpCore<Vector3>(CheckedGetter(std::move(getter)), std::move(setter), {}, endValue, duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
    std::uint32_t g = 0;
    Core& c = LerpCore<Color>(CheckedGetter(std::move(getter)), std::move(setter), {}, endValue, duration, g);
    return Tween(c.slot, g);
}

// Each Euler angle is interpolated on its own, not along the shortest arc: 0 to 360 makes a full
// turn. Snapping therefore rounds degrees, before the conversion to a quaternion.
Tween Tweens::Rotate(Vector3 fromEuler, Vector3 toEuler, float duration, std::function<void(Quaternion)> setter) {
    // Has to be tested before wrapping: the lambda is never empty, so LerpCore's own check would
    // pass and the failure would only show on the first apply.
    if (!setter) {
        throw std::logic_error("Tween needs a setter");
    }
    std::uint32_t g = 0;
    Core& c = LerpCore<Vector3>(
        nullptr, [setter = std::move(setter)](Vector3 euler) { setter(Quaternion::Euler(euler)); }, fromEuler, toEuler,
        duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::RotateTo(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                       float duration) {
    if (!getter || !setter) {
        throw std::logic_error("A rotation tween needs a getter and a setter");
    }
    std::uint32_t g = 0;
    // The start is the Euler triple read at capture, and the path to endEuler depends on which
    // equivalent angles EulerAngles() returns.
    Core& c = LerpCore<Vector3>([getter = std::move(getter)] { return getter().EulerAngles(); },
                                [setter = std::move(setter)](Vector3 euler) { setter(Quaternion::Euler(euler)); }, {},
                                endEuler, duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                    Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    std::uint32_t g = 0;
    Core& c = ShakeCore(std::move(getter), std::move(setter), duration, strength, vibrato, randomness, snapping,
                        fadeOut, false, g);
    return Tween(c.slot, g);
}

// Runs the Vector3 shake in planar mode, which keeps the directions in the XY plane, so dropping z
// in the setter loses no motion.
Tween Tweens::Shake(std::function<Vector2()> getter, std::function<void(Vector2)> setter, float duration,
                    Vector2 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    if (!getter || !setter) {
        throw std::logic_error("A shake needs a getter and a setter");
    }
    std::uint32_t g = 0;
    Core& c = ShakeCore([getter = std::move(getter)] { return Vector3(getter()); },
                        [setter = std::move(setter)](Vector3 v) { setter(static_cast<Vector2>(v)); }, duration,
                        Vector3(strength), vibrato, randomness, snapping, fadeOut, true, g);
    return Tween(c.slot, g);
}

} // namespace engine
