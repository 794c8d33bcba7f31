#pragma once
// CoinParticles: the coin fly-to effect (see FlyToParticles). Besides the counted form it has the timed form,
// which emits for a duration of real time, so it ends on time while the game's clock is stopped; its counted
// form also runs on the real (unscaled) frame clock.

#include "engine/serial/FieldListFwd.h"
#include "ui/FlyToParticles.h"

namespace Vexa {

/// Coins flying to a counter.
class CoinParticles : public FlyToParticles {
public:
    using FlyToParticles::Show;
    /// Emits one particle at once and the system's own emission for duration seconds of real time.
    void Show(float duration, bool instant);

    static engine::FieldList<CoinParticles> Fields();

protected:
    float CountedFrameDelta() const override;
    void StopEmissionWhenDue() override;

private:
    float particlesStartTime = 0.0f;
    float particlesDuration = 0.0f;
};

} // namespace Vexa
