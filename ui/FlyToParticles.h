#pragma once
// FlyToParticles: what the currency fly-to effects share. A burst of particles leaves the source rectangle (the
// reward's icon) as the particle system's own settings make them; during the first half of each particle's life
// it flies freely, during the second half it is drawn in a straight line onto the centre of the target rectangle
// (read every frame, so a moving target is followed), arriving when 95 % of that half has passed. The effect
// deactivates itself once its last particle has died. The particle system must simulate in world space.
//
// The counted form, Show(number), emits number - 1 particles: one at once, then one each time more than 0.02 s
// of the frame clock the subclass chooses (CountedFrameDelta) has passed.

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace Vexa {

/// Particles flying from a source rectangle to a target rectangle.
class FlyToParticles : public engine::Behaviour {
public:
    /// The rectangle the burst starts from; set by the caller.
    engine::RectTransform* source = nullptr;
    /// The rectangle the particles fly to; set in the template.
    engine::RectTransform* target = nullptr;

    /// Takes the particle system and allocates the per-particle buffers once.
    void Init();
    /// Emits number - 1 particles, one about every 0.02 s.
    void Show(int number, bool instant);
    /// Stops emitting; when instant also clears the particles and deactivates the object.
    void Hide(bool instant);
    /// World position of the rectangle's centre.
    static engine::Vector3 GetWorldPos(const engine::RectTransform& rect);
    /// True while the effect emits.
    bool IsActive() const { return particleSystemActive; }

    void Awake() override;

protected:
    /// Seconds the counted form adds to its delay each frame.
    virtual float CountedFrameDelta() const = 0;
    /// The timed form's end of emission, checked each frame after steering; the counted form has none.
    virtual void StopEmissionWhenDue() {}

    /// Activates the object, initialises and places the emitter; false when the effect cannot show.
    bool BeginShow();
    void RestartRoutine(bool timed);

    engine::ParticleSystem* particleSystem = nullptr;
    bool particleSystemActive = false;

private:
    void PlaceEmitter();
    void SteerParticles();
    engine::Routine UpdateParticles(bool timed);

    std::vector<engine::Particle> particles;
    std::vector<engine::Vector3> particlesStoredValue1;
    std::vector<float> particlesStoredValue2;
    int particlesLeftToShow = 0;
    float particleDelay = 0.0f;
    engine::RoutineHandle routine;
    bool initialized = false;
};

} // namespace Vexa
