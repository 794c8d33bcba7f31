#include "level/Effects.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "level/LevelPart.h"

namespace Vexa {

void ParticleEffect::SetScale(float value) {
    for (ParticleSystemScale& system : particleSystems) {
        system.startSizeMultiplier *= value;
        system.startLifetimeMultiplier *= value;
    }
}

void GameObjectRotator::Update() {
    const float dt = useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    GetTransform()->Rotate(speed * dt, engine::Space::Self);
}

void AlignForwardToWorldUp::Update() {
    engine::Transform* parent = GetTransform()->GetParent();
    engine::Vector3 up = parent ? parent->Up() : engine::Vector3::Forward();
    up.y = 0.0f;
    GetTransform()->SetRotation(engine::Quaternion::LookRotation(engine::Vector3::Up(), up));
    if (LevelPart::isPlaying) {
        engine::Object::Destroy(this);
    }
}

} // namespace Vexa
