#pragma once
// What the ball listens to from objects it does not own: the level's temporary terrain pieces that vanish under
// a ball without a contact-exit callback, explosive push objects, and the arena's big ball. The level runtime and
// the arena mode raise or set these; the ball bodies and Gameplay only listen.

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {
class Collider;
}

namespace Vexa {

/// Class-wide events of level objects that concern every ball.
struct BallLevelEvents {
    /// A temporary terrain piece vanished; its collider will send no exit. Ball bodies drop the contact.
    static inline engine::Event<engine::Collider*> OnTemporaryTerrainDisappeared;
    /// An explosive push object went off: position (metres) and radius (metres).
    static inline engine::Event<engine::Vector3, float> OnPushObjectExplosion;
};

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
