#pragma once
// The steering source an opponent ball consumes once per physics step. The races and arena modes implement it
// with their AI input processors; the ball only needs these two operations.

#include "engine/math/Vector3.h"

namespace Vexa {

/// Steering of an opponent ball, as a horizontal world vector accumulated between physics steps.
class OpponentInputSource {
public:
    virtual ~OpponentInputSource() = default;
    /// The accumulated steering, cleared.
    virtual engine::Vector3 ConsumeVexaInput() = 0;
    /// Back to the source's start state (a respawn).
    virtual void Reset() = 0;
};

} // namespace Vexa
