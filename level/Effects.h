#pragma once
// Small pieces the level runtime and the game modes put together: particle effects that can be scaled as a
// whole, and two props that turn objects.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

#include <vector>

namespace Vexa {

/// Start size and lifetime multipliers of one particle system of an effect.
struct ParticleSystemScale {
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<ParticleSystemScale> Fields();
    float startSizeMultiplier = 1.0f;
    float startLifetimeMultiplier = 1.0f;
};

/// An effect made of particle systems, scaled as a whole. Every effect is a one-shot made where something
/// happens (a hit, a pickup, an explosion, the finish): at the end of the first frame in which none of the
/// particle systems on its object or below is playing or holds a live particle, its object is destroyed, so a
/// long session does not pile up spent effects. An effect without particle systems has played out after the
/// frame it was made in. Its systems must not loop.
class ParticleEffect : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<ParticleEffect> Fields();
    std::vector<ParticleSystemScale> particleSystems{ParticleSystemScale{}};
    /// Multiplies every system's start size and lifetime; calls accumulate.
    void SetScale(float value);
    /// True once no particle system of the effect plays or holds a live particle.
    bool PlayedOut() const;
    /// After the frame's simulation: destroys the effect's object once it has played out.
    void LateUpdate() override;
};

class ParticleHit : public ParticleEffect {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<ParticleHit> Fields();
};
class ParticlePuff : public ParticleEffect {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<ParticlePuff> Fields();
};
class ParticlePickup : public ParticleEffect {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<ParticlePickup> Fields();
};
class ParticleExplosion : public ParticleEffect {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<ParticleExplosion> Fields();
};
class ParticleConfetti : public ParticleEffect {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<ParticleConfetti> Fields();
};

/// Turns its object about its own axes.
class GameObjectRotator : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<GameObjectRotator> Fields();
    /// Degrees per second about the object's own x, y and z axes.
    engine::Vector3 speed;
    /// Keeps turning while the game is paused through the time scale.
    bool useUnscaledTime = false;
    void Update() override;
};

/// Points its object's forward axis straight up once (while playing), its up along the parent's flattened up.
class AlignForwardToWorldUp : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<AlignForwardToWorldUp> Fields();
    void Update() override;
};

} // namespace Vexa
