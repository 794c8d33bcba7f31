#pragma once
// CurrencyParticles: the counted-only sibling of the coin fly-to effect (see FlyToParticles). Its emission
// follows the game's scaled clock, so it waits while the game's time scale is 0.

#include "engine/serial/FieldListFwd.h"
#include "ui/FlyToParticles.h"

namespace Dromel {

/// Currency flying to a counter, counted form only.
class CurrencyParticles : public Vexa::FlyToParticles {
public:
    static engine::FieldList<CurrencyParticles> Fields();

protected:
    float CountedFrameDelta() const override;
};

} // namespace Dromel
