#pragma once
// CoinParticles: the coin fly-to effect. A burst of particles leaves the source rectangle (the reward's icon)
// as the particle system's own settings make them; during the first half of each particle's life it flies
// freely, during the second half it is drawn in a straight line onto the centre of the target rectangle (read
// every frame, so a moving target is followed), arriving when 95 % of that half has passed. The timed form
// emits for a duration of real time; the effect deactivates itself once its last particle has died. The particle
// system must simulate in world space.

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldList.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace Vexa {

/// Coins flying to a counter.
class CoinParticles : public engine::Behaviour {
public:
    /// The rectangle the burst starts from; set by the caller.
    engine::RectTransform* source = nullptr;
    /// The rectangle the particles fly to; set in the template.
    engine::RectTransform* target = nullptr;

    /// Takes the particle system and allocates the per-particle buffers once.
    void Init();
    /// Emits one particle at once and the system's own emission for duration seconds of real time.
    void Show(float duration, bool instant);
    /// Emits number - 1 particles, one about every 0.02 s of real time.
    void Show(int number, bool instant);
    /// Stops emitting; when instant also clears the particles and deactivates the object.
    void Hide(bool instant);
    /// World position of the rectangle's centre.
    static engine::Vector3 GetWorldPos(const engine::RectTransform& rect);
    /// True while the effect emits.
    bool IsActive() const { return particleSystemActive; }

    void Awake() override;

    static engine::FieldList<CoinParticles> Fields();

private:
    void PlaceEmitter();
    void SteerParticles();
    engine::Routine UpdateParticles(bool timed);

    engine::ParticleSystem* particleSystem = nullptr;
    std::vector<engine::Particle> particles;
    std::vector<engine::Vector3> particlesStoredValue1;
    std::vector<float> particlesStoredValue2;
    float particlesStartTime = 0.0f;
    float particlesDuration = 0.0f;
    int particlesLeftToShow = 0;
    float particleDelay = 0.0f;
    bool particleSystemActive = false;
    engine::RoutineHandle routine;
    bool initialized = false;
};

} // namespace Vexa
