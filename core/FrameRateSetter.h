#pragma once
// Placed in the game scene: asks for 60 frames per second with vertical sync off, then removes itself.
// The window opens without vertical sync, so only the target rate needs setting here.

#include "engine/scene/Behaviour.h"

namespace Vexa {

/// Sets the target frame rate once.
class FrameRateSetter : public engine::Behaviour {
public:
    /// Frames per second the game asks for.
    static constexpr int TARGET_FRAME_RATE = 60;
    void Awake() override;
};

} // namespace Vexa
