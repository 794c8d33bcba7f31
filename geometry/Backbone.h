#pragma once
// The centre line of one piece of authored track (a terrain block, a pipe, one segment of a mover's path): a
// curve over t in [0, 1] whose x, y and z are Waves, with two more waves for the twist (roll about the path,
// degrees) and the width (metres). Callers never walk the curve themselves: they ask for BackboneNodes placed at
// equal arc length with GetNodes. Everything is in the owning item's local space (left-handed, y up, z forward).
//
// The length is cached: every setter that changes a value marks it dirty, IsValid (and so GetNodes) recomputes it,
// Split and GetNode read the cached value. Items call SetDirty before each validity check so that edits made to
// the stored fields directly are seen. Stored with the item that owns it; the stored keys carry a leading
// underscore ("_xWave"), as levels authored so far have them.

#include "geometry/BackboneNode.h"
#include "geometry/Wave.h"

#include "engine/serial/FieldListFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Vexa {

/// A parametric path sampled into equally spaced nodes.
class Backbone {
public:
    /// The default path: a straight line 4 m long along +z, 4 m wide, without twist.
    Backbone() = default;

    WaveType xWave() const { return _xWave; }
    void setXWave(WaveType value) { Set(_xWave, value); }
    WaveType yWave() const { return _yWave; }
    void setYWave(WaveType value) { Set(_yWave, value); }
    WaveType zWave() const { return _zWave; }
    void setZWave(WaveType value) { Set(_zWave, value); }
    WaveType twistWave() const { return _twistWave; }
    void setTwistWave(WaveType value) { Set(_twistWave, value); }
    WaveType widthWave() const { return _widthWave; }
    void setWidthWave(WaveType value) { Set(_widthWave, value); }

    float xScale() const { return _xScale; }
    void setXScale(float value) { Set(_xScale, value); }
    float yScale() const { return _yScale; }
    void setYScale(float value) { Set(_yScale, value); }
    float zScale() const { return _zScale; }
    void setZScale(float value) { Set(_zScale, value); }
    float twistScale() const { return _twistScale; }
    void setTwistScale(float value) { Set(_twistScale, value); }
    float widthScale() const { return _widthScale; }
    void setWidthScale(float value) { Set(_widthScale, value); }

    float xStart() const { return _xStart; }
    void setXStart(float value) { Set(_xStart, value); }
    float yStart() const { return _yStart; }
    void setYStart(float value) { Set(_yStart, value); }
    float zStart() const { return _zStart; }
    void setZStart(float value) { Set(_zStart, value); }
    float twistStart() const { return _twistStart; }
    void setTwistStart(float value) { Set(_twistStart, value); }
    float widthStart() const { return _widthStart; }
    void setWidthStart(float value) { Set(_widthStart, value); }

    float xFinish() const { return _xFinish; }
    void setXFinish(float value) { Set(_xFinish, value); }
    float yFinish() const { return _yFinish; }
    void setYFinish(float value) { Set(_yFinish, value); }
    float zFinish() const { return _zFinish; }
    void setZFinish(float value) { Set(_zFinish, value); }
    float twistFinish() const { return _twistFinish; }
    void setTwistFinish(float value) { Set(_twistFinish, value); }
    float widthFinish() const { return _widthFinish; }
    void setWidthFinish(float value) { Set(_widthFinish, value); }

    float twistInitial() const { return _twistInitial; }
    void setTwistInitial(float value) { Set(_twistInitial, value); }
    float widthInitial() const { return _widthInitial; }
    void setWidthInitial(float value) { Set(_widthInitial, value); }
    float arcDegrees() const { return _arcDegrees; }
    void setArcDegrees(float value) { Set(_arcDegrees, value); }
    bool upLock() const { return _upLock; }
    void setUpLock(bool value) { Set(_upLock, value); }

    /// The cached arc length, metres (valid after CalculateLength or IsValid).
    float length() const { return _length; }

    /// Marks the cached length for recomputation.
    void SetDirty() { lengthDirty = true; }
    /// True while the cached length must be recomputed.
    bool IsDirty() const { return lengthDirty; }
    /// False for unpaired circle or arc axes and for a length of about 0 (recomputed first when dirty).
    bool IsValid();
    /// Recomputes the arc length by sampling every 2^-13 of t and clears the dirty flag.
    void CalculateLength();

    /// Nodes no further apart than maxSegmentLength metres, plus the optional extra nodes at those distances from
    /// the ends (a value not above 0 asks for none); empty for an invalid path. A spacing of 0 or less makes every
    /// sample of t a node (8,193 nodes).
    std::vector<BackboneNode> GetNodes(float maxSegmentLength, float additionalStartNodeDistance,
                                       float additionalEndNodeDistance);
    /// Places segmentCount regular segments plus the extra nodes along the cached length.
    std::vector<BackboneNode> Split(int segmentCount, float additionalStartNodeDistance,
                                    float additionalEndNodeDistance);
    /// The curve point at t (Linear and circle axes extrapolate outside [0, 1], the others hold their ends).
    engine::Vector3 GetPosition(float t) const;
    /// The node at t and arc distance distanceTo0; updates the rotation carried along the path.
    BackboneNode GetNode(float t, float distanceTo0, engine::Quaternion& previousUntwistedRotation) const;
    /// Unit tangent at t; (0, 0, 1) with a log line where all three axis rates vanish.
    engine::Vector3 GetForward(float t) const;
    /// The first forward up to ten sampling steps away (backwards unless t is within the first ten) that is not
    /// straight up or down; the eleventh when all are vertical.
    engine::Vector3 GetNearestNonVerticalForward(float t) const;

    /// Exactly one position axis is ArcCos and exactly one ArcSin.
    bool arcValid() const;
    /// The numbers of ArcCos and ArcSin position axes differ.
    bool arcNotValid() const;
    /// Exactly one position axis is CircleCos and exactly one CircleSin.
    bool circleValid() const;
    /// The numbers of CircleCos and CircleSin position axes differ.
    bool circleNotValid() const;

    static engine::FieldList<Backbone> Fields();

private:
    template <class T> void Set(T& field, T value) {
        if (field != value) {
            lengthDirty = true;
        }
        field = value;
    }
    int CountAxes(WaveType waveType) const;

    WaveType _xWave = WaveType::Zero;
    WaveType _yWave = WaveType::Zero;
    WaveType _zWave = WaveType::Linear;
    WaveType _twistWave = WaveType::Zero;
    WaveType _widthWave = WaveType::Zero;
    float _xScale = 0.0f;     ///< Metres per unit of the x wave.
    float _yScale = 0.0f;     ///< Metres per unit of the y wave.
    float _zScale = 4.0f;     ///< Metres per unit of the z wave.
    float _twistScale = 0.0f; ///< Degrees per unit of the twist wave.
    float _widthScale = 0.0f; ///< Metres per unit of the width wave.
    float _xStart = 0.0f;
    float _yStart = 0.0f;
    float _zStart = 0.0f;
    float _twistStart = 0.0f;
    float _widthStart = 0.0f;
    float _xFinish = 0.5f;
    float _yFinish = 0.5f;
    float _zFinish = 0.5f;
    float _twistFinish = 0.5f;
    float _widthFinish = 0.5f;
    float _twistInitial = 0.0f; ///< Degrees added to the twist wave.
    float _widthInitial = 4.0f; ///< Metres added to the width wave.
    float _arcDegrees = 0.0f;   ///< Angle handed to every wave, degrees.
    bool _upLock = true;        ///< True: each node's up stays near world up; false: the up is carried along.
    bool lengthDirty = true;
    float _length = 0.0f; ///< Cached arc length, metres.
};

/// Three arc flags of an older path editor; nothing in the game uses them.
class ArcLocks {
public:
    bool arcX = false;
    bool arcY = false;
    bool arcZ = false;

    /// Number of flags set.
    int lockCount() const { return (arcX ? 1 : 0) + (arcY ? 1 : 0) + (arcZ ? 1 : 0); }
    /// Exactly one flag set.
    bool IsInvalidArc() const { return lockCount() == 1; }
    /// Exactly two flags set.
    bool IsValidArc() const { return lockCount() == 2; }
};

} // namespace Vexa
