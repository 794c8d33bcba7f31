#pragma once
// Fall detector of the player's ball: once per frame it watches an airborne ball and reports a lost ball to
// Gameplay when it has fallen further than allowed (more for a fast ball) with no level geometry below it.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Vexa {

class VexaTarget;

/// Reports a death when the player's ball has fallen too far with nothing below.
class VexaFallDistanceReset : public engine::Behaviour {
public:
    static inline engine::Ref<VexaFallDistanceReset> instance;

    float allowedFallDistance = 17.0f;                  ///< Metres.
    float maxAllowedFallDistanceAdjust = 8.0f;          ///< Extra metres for a fast ball.
    float speedForMaxAllowedFallDistanceAdjust = 20.0f; ///< Horizontal speed that earns the full extra, m/s.
    engine::Ref<VexaTarget> vexaTarget;                 ///< The player's main target.
    float startFallY = 0.0f;                            ///< Height where the air time began, metres.
    float fallDistanceAdjust = 0.0f;                    ///< Metres.
    bool startFallYSet = false;
    float _allowedFallDistance = 0.0f; ///< The distance in force this frame, metres.
    float checkSphereRadius = 40.0f;   ///< Radius of the "anything below?" test, metres.

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};

} // namespace Vexa
