/*
 * Drives a target's position with tweens that run from 0 to 1, each update writing straight to the
 * target. Play kills any earlier tween of the same animator before starting its own, so two never
 * write at once, and Stop kills the running one and leaves the target where the last update put
 * it. The rewind and skip flights compute each position from progress and destination alone, while
 * the finish flight starts from wherever the target was and chains a hover onto the end of its
 * move.
 */
#include "ball/SphereAnimators.h"

#include "ball/VexaTarget.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"

namespace Vexa {

using engine::Ease;
using engine::EvaluateEase;
using engine::Vector3;

namespace {

// The ease bends only the progress f; a and b stay the exact end values, so neighbouring curve
// pieces that share an end value join without a jump.
float Eased(float a, float b, float f, Ease ease) {
    return a + (b - a) * EvaluateEase(ease, f);
}

} // namespace

void FinishAnimator::Play() {
    playing = true;
    // Recorded once because each update blends from this fixed start; blending from the live
    // position would compound the movement already made.
    initialPosition = vexaTarget ? vexaTarget->position : Vector3::Zero();
    tweenMove.Kill();
    tweenLevitate.Kill();
    // Callbacks hold a Ref rather than a bare this and look it up on each call, so a tween that
    // outlives the animator does nothing.
    engine::Ref<FinishAnimator> self(this);
    tweenMove = engine::Tweens::Value(0.0f, 1.0f, 0.4f,
                                      [self](float v) {
                                          FinishAnimator* a = self.Get();
                                          if (a && a->vexaTarget) {
                                              a->vexaTarget->position =
                                                  Vector3::Lerp(a->initialPosition, a->finishPoint.position, v);
                                          }
                                      })
                    .SetEase(Ease::OutCubic)
                    .OnComplete([self]() {
                        FinishAnimator* a = self.Get();
                        if (!a) {
                            return;
                        }
                        // Both hover ends are fixed when the move completes, so later changes to
                        // finishPoint don't shift the hover, though the move itself reads the
                        // point on each update.
                        const Vector3 base = a->finishPoint.position;
                        const Vector3 high = a->finishPoint.TransformPoint(Vector3(0.0f, 0.05f, 0.0f));
                        a->tweenLevitate = engine::Tweens::Value(0.0f, 1.0f, 2.0f,
                                                                 [self, base, high](float v) {
                                                                     FinishAnimator* b = self.Get();
                                                                     if (b && b->vexaTarget) {
                                                                         b->vexaTarget->position =
                                                                             base + (high - base) * v;
                                                                     }
                                                                 })
                                               .SetEase(Ease::InOutQuad)
                                               .SetLoops(-1, engine::LoopType::Yoyo);
                    });
}

void FinishAnimator::Stop() {
    if (!playing) {
        return;
    }
    playing = false;
    tweenMove.Kill();
    tweenLevitate.Kill();
}

// Depth and height are eased separately in the destination's own axes. At v = 0.25, z is about
// 27.7 and y about -2.4; the two height halves meet at -3 when v = 0.5, and v = 1 lands exactly on
// the destination.
Vector3 RewindAnimator::PositionAt(float v) const {
    const float z = Eased(30.0f, 0.0f, v, Ease::InSine);
    const float y =
        v < 0.5f ? Eased(-1.0f, -3.0f, 2.0f * v, Ease::OutSine) : Eased(-3.0f, 0.0f, 2.0f * (v - 0.5f), Ease::InSine);
    return destination.position + destination.TransformDirection(Vector3(0.0f, y, z));
}

void RewindAnimator::Play() {
    playing = true;
    tweenMove.Kill();
    engine::Ref<RewindAnimator> self(this);
    tweenMove = engine::Tweens::Value(0.0f, 1.0f, 0.5f, [self](float v) {
                    RewindAnimator* a = self.Get();
                    if (a && a->vexaTarget) {
                        a->vexaTarget->position = a->PositionAt(v);
                    }
                }).SetEase(Ease::Linear);
}

void RewindAnimator::Stop() {
    if (!playing) {
        return;
    }
    playing = false;
    tweenMove.Kill();
}

Vector3 SkipAnimator::PositionAt(float v) const {
    const float z = Eased(-50.0f, 0.0f, v, Ease::InSine);
    const float y =
        v < 0.5f ? Eased(0.0f, -10.0f, 2.0f * v, Ease::OutSine) : Eased(-10.0f, 0.0f, 2.0f * (v - 0.5f), Ease::InSine);
    return destination.position + destination.TransformDirection(Vector3(0.0f, y, z));
}

void SkipAnimator::Play() {
    playing = true;
    initialPosition = vexaTarget ? vexaTarget->position : Vector3::Zero();
    tweenMove.Kill();
    engine::Ref<SkipAnimator> self(this);
    tweenMove = engine::Tweens::Value(0.0f, 1.0f, 0.75f, [self](float v) {
                    SkipAnimator* a = self.Get();
                    if (a && a->vexaTarget) {
                        a->vexaTarget->position = a->PositionAt(v);
                    }
                }).SetEase(Ease::Linear);
}

void SkipAnimator::Stop() {
    if (!playing) {
        return;
    }
    playing = false;
    tweenMove.Kill();
}

} // namespace Vexa
