#pragma once
// Scripted flights of a ball's target (the view and the chase camera follow the target): the settle-and-hover at
// a finish, the rewind dive into a previous spawn point and the skip dive into the next one.

#include "core/OrientedPoint.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace Vexa {

class VexaTarget;
class VisualSphereGameController;

/// Common play state of the animators.
class SphereAnimatorBase : public engine::Behaviour {
public:
    bool playing = false; ///< Set by Play, cleared only by Stop.
    bool IsPlaying() const { return playing; }
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

/// Moves the ball onto the finish point in 0.4 s, then hovers it 0.05 up and down.
class FinishAnimator : public SphereAnimatorBase {
public:
    engine::Ref<VexaTarget> vexaTarget;
    OrientedPoint finishPoint;
    engine::Vector3 initialPosition;
    engine::Tween tweenMove;
    engine::Tween tweenLevitate;

    void Play() override;
    void Stop() override;
    void OnDestroy() override { Stop(); }
};

/// Brings the ball in from 30 ahead of the destination, dipping 3 below, in 0.5 s.
class RewindAnimator : public SphereAnimatorBase {
public:
    engine::Ref<VexaTarget> vexaTarget;
    OrientedPoint destination;
    engine::Ref<VisualSphereGameController> visualSphereGameController;
    engine::Tween tweenMove;

    /// Where the ball is at progress v (0..1).
    engine::Vector3 PositionAt(float v) const;
    void Play() override;
    void Stop() override;
    void OnDestroy() override { Stop(); }
};

/// Brings the ball in from 50 behind the destination, dipping 10 below, in 0.75 s.
class SkipAnimator : public SphereAnimatorBase {
public:
    engine::Ref<VexaTarget> vexaTarget;
    OrientedPoint destination;
    engine::Vector3 initialPosition;
    engine::Ref<VisualSphereGameController> visualSphereGameController;
    engine::Tween tweenMove;

    engine::Vector3 PositionAt(float v) const;
    void Play() override;
    void Stop() override;
    void OnDestroy() override { Stop(); }
};

} // namespace Vexa
