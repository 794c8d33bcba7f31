/*
 * Small scene helpers: effects that destroy themselves once their particles are gone, a steady
 * spin, and a turn that points an object's forward straight up. They share no state, and each
 * works from its own per-frame call.
 */
#include "level/Effects.h"

#include "level/LevelFieldKit.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "level/LevelPart.h"

namespace Vexa {

// Multiplies what is already there, so calls add up: 2 and then 0.5 end at the starting size.
void ParticleEffect::SetScale(float value) {
    for (ParticleSystemScale& system : particleSystems) {
        system.startSizeMultiplier *= value;
        system.startLifetimeMultiplier *= value;
    }
}

// Both tests are needed: a stopped system can still have particles in the air, and a playing one
// may not have emitted yet. With no systems below it, the effect counts as played out.
bool ParticleEffect::PlayedOut() const {
    for (const engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>()) {
        if (system->IsPlaying() || system->ParticleCount() > 0) {
            return false;
        }
    }
    return true;
}

// A system must be playing by the first LateUpdate, or the object goes at once; one that keeps
// playing keeps it alive.
void ParticleEffect::LateUpdate() {
    if (PlayedOut()) {
        engine::Object::Destroy(GetGameObject());
    }
}

void GameObjectRotator::Update() {
    // Scaling by dt keeps the spin independent of frame rate: a speed of 90 at 0.02 s turns 1.8.
    const float dt = useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    GetTransform()->Rotate(speed * dt, engine::Space::Self);
}

void AlignForwardToWorldUp::Update() {
    engine::Transform* parent = GetTransform()->GetParent();
    engine::Vector3 up = parent ? parent->Up() : engine::Vector3::Forward();
    // Flattening leaves the parent's horizontal lean as the up direction: (0.6, 0.8, 0) becomes
    // (0.6, 0, 0).
    up.y = 0.0f;
    GetTransform()->SetRotation(engine::Quaternion::LookRotation(engine::Vector3::Up(), up));
    // In play one alignment is enough, so the component removes itself and the object stays.
    if (LevelPart::isPlaying) {
        engine::Object::Destroy(this);
    }
}

// --- Stored fields ---

engine::FieldList<ParticleSystemScale> ParticleSystemScale::Fields() {
    return engine::FieldList<ParticleSystemScale>("ParticleSystemScale")
        .Add("startSizeMultiplier", &ParticleSystemScale::startSizeMultiplier)
        .Add("startLifetimeMultiplier", &ParticleSystemScale::startLifetimeMultiplier);
}

engine::FieldList<ParticleEffect> ParticleEffect::Fields() {
    return engine::FieldList<ParticleEffect>("ParticleEffect").Add("particleSystems", &ParticleEffect::particleSystems);
}

engine::FieldList<ParticleHit> ParticleHit::Fields() {
    return engine::FieldList<ParticleHit>("ParticleHit").Base<ParticleEffect>();
}

engine::FieldList<ParticlePuff> ParticlePuff::Fields() {
    return engine::FieldList<ParticlePuff>("ParticlePuff").Base<ParticleEffect>();
}

engine::FieldList<ParticlePickup> ParticlePickup::Fields() {
    return engine::FieldList<ParticlePickup>("ParticlePickup").Base<ParticleEffect>();
}

engine::FieldList<ParticleExplosion> ParticleExplosion::Fields() {
    return engine::FieldList<ParticleExplosion>("ParticleExplosion").Base<ParticleEffect>();
}

engine::FieldList<ParticleConfetti> ParticleConfetti::Fields() {
    return engine::FieldList<ParticleConfetti>("ParticleConfetti").Base<ParticleEffect>();
}

engine::FieldList<GameObjectRotator> GameObjectRotator::Fields() {
    return engine::FieldList<GameObjectRotator>("GameObjectRotator")
        .Add("speed", &GameObjectRotator::speed)
        .Add("useUnscaledTime", &GameObjectRotator::useUnscaledTime);
}

engine::FieldList<AlignForwardToWorldUp> AlignForwardToWorldUp::Fields() {
    return engine::FieldList<AlignForwardToWorldUp>("AlignForwardToWorldUp");
}

} // namespace Vexa
