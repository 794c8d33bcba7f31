/*
 * Measures each fall from the height recorded on the first airborne frame, and starts over when
 * the ball is grounded or a loss is reported. The allowance has a fixed part, shorter while an
 * ArenaBall exists, and a part set by the horizontal speed at that first frame.
 */
#include "ball/VexaFallDistanceReset.h"

#include "ball/BallLevelHooks.h"
#include "ball/Gameplay.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Singleton.h"

#include <cmath>

namespace Vexa {

void VexaFallDistanceReset::Awake() {
    if (instance && instance.Get() != this) {
        engine::Log::Error("duplicate instance of VexaFallDistanceReset");
        return;
    }
    instance = this;
}

void VexaFallDistanceReset::OnDestroy() {
    // A duplicate never became the instance, so destroying it must not clear the registered one.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void VexaFallDistanceReset::Update() {
    if (!vexaTarget) {
        vexaTarget = GetComponent<VexaTarget>();
    }
    VexaTarget* target = vexaTarget.Get();
    if (!target) {
        return;
    }
    _allowedFallDistance = ArenaBall::Exists() ? 5.0f : allowedFallDistance;
    if (target->stateAir == VexaTarget::StatesAir::GROUND) {
        startFallYSet = false;
        return;
    }
    if (!startFallYSet) {
        startFallYSet = true;
        startFallY = target->position.y;
        const float horizontal =
            std::sqrt(target->velocity.x * target->velocity.x + target->velocity.z * target->velocity.z);
        // Leaving the ground at 10 m/s earns half of the 8 metres, so the ball may fall 17 + 4 =
        // 21 metres. Above 20 m/s the extra stays at 8.
        fallDistanceAdjust =
            maxAllowedFallDistanceAdjust * engine::Mathf::Clamp01(horizontal / speedForMaxAllowedFallDistanceAdjust);
        return;
    }
    const engine::Vector3 position = GetTransform()->GetPosition();
    if (startFallY - position.y > _allowedFallDistance + fallDistanceAdjust && engine::Time::FrameCount() % 10 == 0) {
        // Centred one radius down, the sphere reaches from the ball to 80 metres below it.
        const engine::Vector3 below = position + engine::Vector3::Down() * checkSphereRadius;
        if (!engine::Physics::CheckSphere(below, checkSphereRadius, static_cast<uint32_t>(Layers::Level()))) {
            // Without this the report would repeat every tenth frame while the ball keeps falling.
            startFallYSet = false;
            if (Gameplay* gameplay = engine::Singleton<Gameplay>::Instance()) {
                gameplay->SphereIsFallingForQuiteSomeTime();
            }
        }
    }
}

} // namespace Vexa
