/*
 * Runs the timed burst: Show stores the start time and duration before starting the base routine,
 * which calls StopEmissionWhenDue every frame, while CountedFrameDelta paces the base's counted
 * form on unscaled time.
 */
#include "ui/CoinParticles.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

void CoinParticles::Show(float duration, bool) {
    if (!BeginShow()) {
        return;
    }
    particleSystem->Emit(1);
    particleSystem->Play();
    particleSystemActive = true;
    particlesStartTime = engine::Time::RealtimeSinceStartup();
    particlesDuration = duration;
    RestartRoutine(true);
}

float CoinParticles::CountedFrameDelta() const {
    return engine::Time::UnscaledDeltaTime();
}

void CoinParticles::StopEmissionWhenDue() {
    // Started at 10 s with a duration of 2, emission ends on the first frame at 12 s or later;
    // coins already flying finish their way.
    if (particlesDuration <= engine::Time::RealtimeSinceStartup() - particlesStartTime && particleSystem->IsPlaying()) {
        particleSystem->Stop(false);
        particleSystemActive = false;
    }
}

engine::FieldList<CoinParticles> CoinParticles::Fields() {
    return engine::FieldList<CoinParticles>("CoinParticles")
        .Add<engine::RectTransform*>("source", &CoinParticles::source)
        .Add<engine::RectTransform*>("target", &CoinParticles::target);
}

} // namespace Vexa
