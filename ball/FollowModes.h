#pragma once
// Interchangeable ways to step a vector toward a desired one (the camera kit's follow modes).

#include "engine/math/Vector3.h"

namespace DromelX {

/// Steps a vector toward a desired one.
class IFollowMode {
public:
    virtual ~IFollowMode() = default;
    virtual engine::Vector3 GetIntermediateValue(engine::Vector3 current, engine::Vector3 desired) = 0;
};

/// Jumps to the desired value.
class FixedFollowMode : public IFollowMode {
public:
    engine::Vector3 GetIntermediateValue(engine::Vector3 current, engine::Vector3 desired) override { return desired; }
};

/// A fixed fraction of the gap per call, whatever the frame time.
class LerpFollowMode : public IFollowMode {
public:
    float easeFactor = 0.1f;
    engine::Vector3 GetIntermediateValue(engine::Vector3 current, engine::Vector3 desired) override;
};

/// At most speed x frame time per call.
class ConstantSpeedFollowMode : public IFollowMode {
public:
    float speed = 1.0f; ///< Metres per second.
    engine::Vector3 GetIntermediateValue(engine::Vector3 current, engine::Vector3 desired) override;
};

/// One critically damped step from zero velocity per call.
class SmoothDampFollowMode : public IFollowMode {
public:
    float smoothTime = 0.3f; ///< Seconds.
    float maxSpeed = 1e30f;  ///< Metres per second.
    engine::Vector3 GetIntermediateValue(engine::Vector3 current, engine::Vector3 desired) override;
};

} // namespace DromelX
