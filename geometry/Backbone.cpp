/*
 * Turns a path given by one wave per axis into nodes spaced by arc length. IsValid checks the wave
 * pairs and refreshes the cached length, GetNodes derives a segment count from it, and Split walks
 * the curve in small steps of t and asks GetNode for a node wherever a distance is reached. Split
 * and GetNode read the cached length as it stands, so IsValid has to run first, as GetNodes does.
 * The rotation is carried from node to node, so nodes must be made in order from the start.
 */
#include "geometry/Backbone.h"

#include "geometry/LevelEditorConfig.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/serial/FieldList.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Vexa {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float STEP = LevelEditorConfig::tPrecision;
/// Samples strictly inside (0, 1): t = k * 2^-13 for k = 1 .. 8191.
constexpr int INNER_SAMPLES = 8191;

/// Shortest text that reads back as the same float ("0.5", "1E-05" style is not needed in logs).
std::string FloatText(float value) {
    char buffer[32];
    // The shortest text of a float fits well within the buffer, so the error code is not looked
    // at. No terminator is written, hence the string is built from the two pointers.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

} // namespace

int Backbone::CountAxes(WaveType waveType) const {
    return (_xWave == waveType ? 1 : 0) + (_yWave == waveType ? 1 : 0) + (_zWave == waveType ? 1 : 0);
}

bool Backbone::arcValid() const {
    return CountAxes(WaveType::ArcCos) == 1 && CountAxes(WaveType::ArcSin) == 1;
}

// Not the opposite of arcValid: with no arc axis at all both are false, while one cosine without a
// sine makes this true.
bool Backbone::arcNotValid() const {
    return CountAxes(WaveType::ArcCos) != CountAxes(WaveType::ArcSin);
}

bool Backbone::circleValid() const {
    return CountAxes(WaveType::CircleCos) == 1 && CountAxes(WaveType::CircleSin) == 1;
}

bool Backbone::circleNotValid() const {
    return CountAxes(WaveType::CircleCos) != CountAxes(WaveType::CircleSin);
}

Vector3 Backbone::GetPosition(float t) const {
    return {_xScale * Wave::GetValue(t, _xWave, _xStart, _xFinish, _arcDegrees),
            _yScale * Wave::GetValue(t, _yWave, _yStart, _yFinish, _arcDegrees),
            _zScale * Wave::GetValue(t, _zWave, _zStart, _zFinish, _arcDegrees)};
}

void Backbone::CalculateLength() {
    // Cleared before the early return, so a path of no length also counts as measured and is not
    // sampled again on the next IsValid.
    lengthDirty = false;
    _length = 0.0f;
    // Compares with a point inside the path rather than its end, because a closed path has both
    // ends in one place and still has a length.
    if (Mathf::Approximately(Vector3::Distance(GetPosition(0.0f), GetPosition(0.33f)), 0.0f)) {
        engine::Log::Info("[Backbone] Backbone->CalculateLength: length = 0");
        return;
    }
    Vector3 previous = GetPosition(0.0f);
    float t = 0.0f;
    for (int k = 1; k <= INNER_SAMPLES; ++k) {
        // With a step of 2^-13 each sum up to 8191/8192 is exact in a float, so adding does not
        // drift, and Split visits the very same points.
        t += STEP;
        const Vector3 point = GetPosition(t);
        _length += Vector3::Distance(previous, point);
        previous = point;
    }
    _length += Vector3::Distance(previous, GetPosition(1.0f));
}

bool Backbone::IsValid() {
    // Equal counts pass, and that includes none of either kind, so a path without circles or arcs
    // is not rejected here.
    if (CountAxes(WaveType::CircleCos) != CountAxes(WaveType::CircleSin)) {
        return false;
    }
    if (CountAxes(WaveType::ArcCos) != CountAxes(WaveType::ArcSin)) {
        return false;
    }
    if (lengthDirty) {
        CalculateLength();
    }
    return !Mathf::Approximately(_length, 0.0f);
}

std::vector<BackboneNode> Backbone::GetNodes(float maxSegmentLength, float additionalStartNodeDistance,
                                             float additionalEndNodeDistance) {
    if (!IsValid()) {
        return {};
    }
    // A quotient that does not fit an int (a spacing of 0 gives infinity, NaN included) becomes the smallest int,
    // as the levels were authored with; a negative segment count then makes every sample a node.
    const double quotient = std::ceil(static_cast<double>(_length / maxSegmentLength));
    int segmentCount = std::numeric_limits<int>::min();
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined.
    if (std::isfinite(quotient) && quotient >= static_cast<double>(std::numeric_limits<int>::min()) &&
        quotient <= static_cast<double>(std::numeric_limits<int>::max())) {
        segmentCount = static_cast<int>(quotient);
    }
    return Split(segmentCount, additionalStartNodeDistance, additionalEndNodeDistance);
}

std::vector<BackboneNode> Backbone::Split(int segmentCount, float additionalStartNodeDistance,
                                          float additionalEndNodeDistance) {
    const float total = _length;
    // A length of 10 with a maximum spacing of 3 gives ceil(3.33) = 4 segments of 2.5 each.
    const float segment = total / static_cast<float>(segmentCount);
    float extraStart = additionalStartNodeDistance;
    float extraEnd = additionalEndNodeDistance;
    const float larger = std::max(extraStart, extraEnd);
    // On a short path both extra nodes move to the middle. With a total of 6, a start distance of
    // 4 and an end distance of 1, 6 < 8 holds and both become 3. A distance of zero or less stays
    // switched off.
    if (larger > 0.0f && total < 2.0f * larger) {
        if (extraStart > 0.0f) {
            extraStart = total / 2.0f;
        }
        if (extraEnd > 0.0f) {
            extraEnd = total / 2.0f;
        }
    }

    std::vector<BackboneNode> nodes;
    if (segmentCount > 0 && segmentCount < INNER_SAMPLES) {
        // Room for both ends, the inner nodes and two extras: 4 segments need 2 + 3 + 2 = 7. The
        // other branch allows for a node at every sample plus the ends.
        nodes.reserve(static_cast<size_t>(segmentCount) + 3);
    } else {
        nodes.reserve(INNER_SAMPLES + 2);
    }
    Quaternion carried = Quaternion::Identity();
    nodes.push_back(GetNode(0.0f, 0.0f, carried));

    Vector3 previous = GetPosition(0.0f);
    float running = 0.0f;
    float remainder = 0.0f;
    float t = 0.0f;
    for (int k = 1; k <= INNER_SAMPLES; ++k) {
        t += STEP;
        const Vector3 point = GetPosition(t);
        const float r = Vector3::Distance(previous, point);
        previous = point;
        const bool regularDue = remainder + r >= segment;
        // The overshoot is carried into the next segment instead of being dropped, so spacing
        // errors do not add up. For a segment of 2.5, a remainder of 2.49 and a step of 0.02 make
        // a node and leave 0.01.
        remainder = regularDue ? remainder + r - segment : remainder + r;
        const bool startDue = extraStart > 0.0f && remainder >= extraStart;
        if (startDue) {
            // A negative distance marks the extra node as placed, so it comes once.
            extraStart = -1.0f;
        }
        running += r;
        // Measured from the far end, so this holds at the first sample that lies within extraEnd
        // of it.
        const bool endDue = extraEnd > 0.0f && total - running <= extraEnd;
        if (endDue) {
            extraEnd = -1.0f;
        }
        // One node serves all the reasons that fall on the same sample, which avoids two nodes in
        // one place.
        if (regularDue || startDue || endDue) {
            nodes.push_back(GetNode(t, running, carried));
        }
    }
    // Uses the exact end and the full length instead of the running sum, so the last node's
    // distance to the end is exactly 0.
    nodes.push_back(GetNode(1.0f, total, carried));
    return nodes;
}

BackboneNode Backbone::GetNode(float t, float distanceTo0, Quaternion& previousUntwistedRotation) const {
    const Vector3 position = GetPosition(t);
    const Vector3 forward = GetForward(t);
    // Twist and width follow the arc length; a path of no length has no fraction (0, not NaN).
    const float u = _length > 0.0f ? distanceTo0 / _length : 0.0f;
    const float twist =
        _twistInitial + _twistScale * Wave::GetValue(u, _twistWave, _twistStart, _twistFinish, _arcDegrees);
    const float width =
        _widthInitial + _widthScale * Wave::GetValue(u, _widthWave, _widthStart, _widthFinish, _arcDegrees);
    Quaternion rotation;
    if (_upLock) {
        // Near a vertical stretch the forward direction gives no usable up, so up is taken from a
        // neighbouring sample that is not vertical.
        const Vector3 up = Quaternion::LookRotation(GetNearestNonVerticalForward(t)) * Vector3::Up();
        rotation = BackboneNode::CalculateRotation(forward, twist, up);
        previousUntwistedRotation = Quaternion::LookRotation(forward);
    } else {
        const Vector3 up = previousUntwistedRotation * Vector3::Up();
        rotation = BackboneNode::CalculateRotation(forward, twist, up);
        // Stored without the twist, so the next node's up follows the bends of the path alone and
        // twist does not pile up from node to node.
        previousUntwistedRotation = Quaternion::LookRotation(forward, up);
    }
    return BackboneNode(t, distanceTo0, _length - distanceTo0, position, rotation, width);
}

Vector3 Backbone::GetForward(float t) const {
    const Vector3 rate(_xScale * Wave::GetDerivative(t, _xWave, _xStart, _xFinish, _arcDegrees),
                       _yScale * Wave::GetDerivative(t, _yWave, _yStart, _yFinish, _arcDegrees),
                       _zScale * Wave::GetDerivative(t, _zWave, _zStart, _zFinish, _arcDegrees));
    const float magnitude = rate.Magnitude();
    // A rate this small has no reliable direction, and dividing by it could give huge or NaN
    // components.
    if (magnitude > 0.00001f) {
        return rate / magnitude;
    }
    engine::Log::Info("[Backbone] Backbone: No forward found for t=", FloatText(t), ". Will return Vector3.forward");
    return Vector3::Forward();
}

Vector3 Backbone::GetNearestNonVerticalForward(float t) const {
    // Looks back from later points and ahead from those near the start, so the samples stay within
    // 0 to 1: from t = 1 it goes down, from t = 0 up.
    const float direction = t > 10.0f * STEP ? -1.0f : 1.0f;
    Vector3 forward;
    for (int k = 0; k <= 10; ++k) {
        forward = GetForward(t + static_cast<float>(k) * direction * STEP);
        if (forward != Vector3::Up() && forward != Vector3::Down()) {
            return forward;
        }
    }
    // Reached when all eleven samples are vertical; the caller then gets the last of them.
    return forward;
}

// The length is listed together with its dirty flag, so a backbone restored with the flag clear
// uses the stored length without sampling the curve again.
engine::FieldList<Backbone> Backbone::Fields() {
    return engine::FieldList<Backbone>("Backbone")
        .Add("_xWave", &Backbone::_xWave)
        .Add("_yWave", &Backbone::_yWave)
        .Add("_zWave", &Backbone::_zWave)
        .Add("_twistWave", &Backbone::_twistWave)
        .Add("_widthWave", &Backbone::_widthWave)
        .Add("_xScale", &Backbone::_xScale)
        .Add("_yScale", &Backbone::_yScale)
        .Add("_zScale", &Backbone::_zScale)
        .Add("_twistScale", &Backbone::_twistScale)
        .Add("_widthScale", &Backbone::_widthScale)
        .Add("_xStart", &Backbone::_xStart)
        .Add("_yStart", &Backbone::_yStart)
        .Add("_zStart", &Backbone::_zStart)
        .Add("_twistStart", &Backbone::_twistStart)
        .Add("_widthStart", &Backbone::_widthStart)
        .Add("_xFinish", &Backbone::_xFinish)
        .Add("_yFinish", &Backbone::_yFinish)
        .Add("_zFinish", &Backbone::_zFinish)
        .Add("_twistFinish", &Backbone::_twistFinish)
        .Add("_widthFinish", &Backbone::_widthFinish)
        .Add("_twistInitial", &Backbone::_twistInitial)
        .Add("_widthInitial", &Backbone::_widthInitial)
        .Add("_arcDegrees", &Backbone::_arcDegrees)
        .Add("_upLock", &Backbone::_upLock)
        .Add("lengthDirty", &Backbone::lengthDirty)
        .Add("length", &Backbone::_length);
}

} // namespace Vexa
