/*
 * Paces the counted emission of the base class on scaled frame time, so at half time scale the
 * gaps between particles last about twice as long in real time.
 */
#include "ui/CurrencyParticles.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"

namespace Dromel {

float CurrencyParticles::CountedFrameDelta() const {
    return engine::Time::DeltaTime();
}

engine::FieldList<CurrencyParticles> CurrencyParticles::Fields() {
    return engine::FieldList<CurrencyParticles>("CurrencyParticles")
        .Add<engine::RectTransform*>("source", &CurrencyParticles::source)
        .Add<engine::RectTransform*>("target", &CurrencyParticles::target);
}

} // namespace Dromel
