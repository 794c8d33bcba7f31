#pragma once
// The arena's big ball, which the ball's camera and respawn face while it exists. The arena mode sets and clears
// it; the ball bodies, the camera rig and Gameplay only read it. (The level objects the ball listens to raise their
// own class-wide events: TemporaryTerrain::OnTemporaryTerrainDisappeared and PushObject::OnExplosion.)

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Vexa {

/// The arena's big ball while one exists (the arena mode sets and clears it).
struct ArenaBall {
    static inline engine::Ref<engine::Transform> instance;

    /// True while the arena's big ball exists.
    static bool Exists() { return static_cast<bool>(instance); }
    /// Its world position, metres; zero when there is none.
    static engine::Vector3 Position() {
        engine::Transform* t = instance.Get();
        return t ? t->GetPosition() : engine::Vector3::Zero();
    }
};

} // namespace Vexa
