/*
 * Drives two tweened decorations: a one-shot animation of eight circle images and an endlessly
 * looping plus particle. CirclesAnimation builds a single sequence, in which callbacks switch and
 * reset the images and tweens feed the small setter methods, and then keeps it for replay by Play.
 * PlusParticle builds a new sequence each time it is enabled and kills it when disabled. The
 * closures in both sequences capture the component, so both OnDestroy methods kill their sequence.
 */
#include "ui/CirclesAnimation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/UITweenLink.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Vexa {

using engine::Ease;
using engine::Mathf;
using engine::Tweens;

namespace {
// Switches the image's whole object rather than just the image component. Like the helpers below
// it ignores a null image, so a circle that is not assigned is simply left out of the animation.
void SetShown(engine::Image* image, bool shown) {
    if (image != nullptr) {
        image->GetGameObject()->SetActive(shown);
    }
}
void SetAngle(engine::Image* image, float degrees) {
    if (image != nullptr) {
        image->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
    }
}
void SetFill(engine::Image* image, float v) {
    if (image != nullptr) {
        image->SetFillAmount(v);
    }
}
void SetImageAlpha(engine::Image* image, float v) {
    if (image != nullptr) {
        image->SetColor(ColorUtils::SetAlpha(image->GetColor(), v));
    }
}
void SetScaleY(engine::Image* image, float y) {
    if (image != nullptr) {
        engine::Vector3 s = image->GetTransform()->GetLocalScale();
        image->GetTransform()->SetLocalScale({s.x, y, s.z});
    }
}
} // namespace

void CirclesAnimation::OuterSlim0Fill(float v) {
    SetFill(circleOutterSlim0, v);
    if (circleOutterSlim0 != nullptr) {
        SetAngle(circleOutterSlim0, circleOutterSlim0->GetTransform()->GetLocalScale().y * v * 180.0f);
    }
}
void CirclesAnimation::OuterSlim0Alpha(float v) {
    SetImageAlpha(circleOutterSlim0, v);
}
void CirclesAnimation::OutterBigAlpha(float v) {
    SetImageAlpha(circleOutterBig, v);
}
void CirclesAnimation::InnerAlpha(float v) {
    SetImageAlpha(circleInner, v);
}
void CirclesAnimation::InnerBig3Alpha(float v) {
    SetImageAlpha(circleInnerBig3, v);
}
void CirclesAnimation::InnerBig4Alpha(float v) {
    SetImageAlpha(circleInnerBig4, v);
}
void CirclesAnimation::OuterSlim1Rotation(float v) {
    SetAngle(circleOutterSlim1, v);
}
void CirclesAnimation::InnerBig1Rotation(float v) {
    SetAngle(circleInnerBig1, v);
}
void CirclesAnimation::InnerBig2Rotation(float v) {
    SetAngle(circleInnerBig2, v);
}
void CirclesAnimation::InnerRotation(float v) {
    SetAngle(circleInner, v);
}
void CirclesAnimation::InnerBig1Fill(float v) {
    SetFill(circleInnerBig1, v);
}
void CirclesAnimation::InnerBig3Fill(float v) {
    SetFill(circleInnerBig3, v);
}
void CirclesAnimation::InnerBig4Fill(float v) {
    SetFill(circleInnerBig4, v);
}

// Hides the circles until Play; the callbacks at time 0 then set up each one's starting state.
void CirclesAnimation::Awake() {
    Build();
    for (engine::Image* i : {circleOutterSlim0, circleOutterBig, circleOutterSlim1, circleInnerBig1, circleInnerBig2,
                             circleInnerBig3, circleInnerBig4, circleInner}) {
        SetShown(i, false);
    }
}

void CirclesAnimation::OnDestroy() {
    tween.Kill();
}

// Lays out the whole timeline in fractions of duration, which is read once here, so a later change
// to it has no effect until the next Build. Each circle has a callback at 0 that restores its
// visibility and a last one that hides it, which lets the same sequence be replayed.
void CirclesAnimation::Build() {
    const float d = duration;
    tween = Tweens::CreateSequence();
    // Gives the sequence its full length from the start; the tracks below are inserted at absolute
    // times inside it.
    tween.AppendInterval(d);
    auto at = [this, d](float t, std::function<void()> fn) { tween.InsertCallback(t * d, std::move(fn)); };
    // Start and length are both scaled by the duration: with a duration of 2, a tween at 0.5 of
    // length 0.35 starts after 1 second and runs for 0.7.
    auto tw = [this, d](float t, float length, float from, float to, void (CirclesAnimation::*set)(float), Ease ease) {
        tween.Insert(t * d,
                     Tweens::Value(from, to, length * d, [this, set](float v) { (this->*set)(v); }).SetEase(ease));
    };
    using C = CirclesAnimation;
    // Outer slim 0: mirrored unfill, then refill, fade.
    at(0.0f, [this] {
        SetShown(circleOutterSlim0, true);
        SetScaleY(circleOutterSlim0, -1.0f);
        OuterSlim0Alpha(1.0f);
    });
    tw(0.0f, 0.35f, 1.0f, 0.0f, &C::OuterSlim0Fill, Ease::Linear);
    // The fill has been 0 since 0.35, so the flip of the mirrored image is not seen. It stands
    // ahead of the refill because OuterSlim0Fill reads the scale for its angle.
    at(0.5f, [this] { SetScaleY(circleOutterSlim0, 1.0f); });
    tw(0.5f, 0.35f, 0.0f, 1.0f, &C::OuterSlim0Fill, Ease::Linear);
    tw(0.85f, 0.1f, 1.0f, 0.0f, &C::OuterSlim0Alpha, Ease::Linear);
    at(0.99f, [this] { SetShown(circleOutterSlim0, false); });
    // Outer big.
    at(0.0f, [this] {
        SetShown(circleOutterBig, true);
        OutterBigAlpha(0.0f);
    });
    tw(0.2f, 0.2f, 0.0f, 0.5f, &C::OutterBigAlpha, Ease::Linear);
    // Blinks the image by alpha alone: off at 0.45, on at 0.5, off at 0.55, before its object is
    // hidden at 0.6.
    at(0.45f, [this] { OutterBigAlpha(0.0f); });
    at(0.5f, [this] { OutterBigAlpha(0.5f); });
    at(0.55f, [this] { OutterBigAlpha(0.0f); });
    at(0.6f, [this] { SetShown(circleOutterBig, false); });
    // Outer slim 1: turns.
    at(0.0f, [this] { SetShown(circleOutterSlim1, false); });
    at(0.15f, [this] { SetShown(circleOutterSlim1, true); });
    // Each turn starts at the angle where the last one ended, so the ring rests in the gaps (0.35
    // to 0.5 and 0.7 to 0.8) without a jump. In all it turns 540 degrees.
    tw(0.15f, 0.2f, -270.0f, -540.0f, &C::OuterSlim1Rotation, Ease::Linear);
    tw(0.5f, 0.2f, -540.0f, -720.0f, &C::OuterSlim1Rotation, Ease::Linear);
    tw(0.8f, 0.2f, -720.0f, -810.0f, &C::OuterSlim1Rotation, Ease::Linear);
    at(0.99f, [this] { SetShown(circleOutterSlim1, false); });
    // Inner big 1: fills, blinks, turns back.
    at(0.0f, [this] {
        SetShown(circleInnerBig1, false);
        InnerBig1Rotation(90.0f);
    });
    at(0.05f, [this] { SetShown(circleInnerBig1, true); });
    tw(0.05f, 0.5f, 0.0f, 0.2f, &C::InnerBig1Fill, Ease::OutSine);
    for (int i = 0; i < 6; ++i) {
        // Odd steps show and even ones hide, so the blink from 0.1 to 0.2 ends with the circle
        // shown at i = 5. An odd number of steps would leave it hidden.
        const bool shown = i % 2 == 1;
        at(0.1f + 0.02f * static_cast<float>(i), [this, shown] { SetShown(circleInnerBig1, shown); });
    }
    tw(0.25f, 0.3f, 90.0f, 70.0f, &C::InnerBig1Rotation, Ease::OutSine);
    // Picks up the fill of 0.2 and the angle of 70 that the earlier tweens reach at 0.55.
    tw(0.55f, 0.3f, 0.2f, 0.0f, &C::InnerBig1Fill, Ease::InQuad);
    tw(0.55f, 0.3f, 70.0f, 40.0f, &C::InnerBig1Rotation, Ease::InQuad);
    at(0.85f, [this] { SetShown(circleInnerBig1, false); });
    // Inner big 2.
    at(0.0f, [this] {
        SetShown(circleInnerBig2, false);
        InnerBig2Rotation(0.0f);
    });
    at(0.25f, [this] { SetShown(circleInnerBig2, true); });
    tw(0.25f, 0.3f, 0.0f, -90.0f, &C::InnerBig2Rotation, Ease::OutQuad);
    at(0.55f, [this] { SetShown(circleInnerBig2, false); });
    // Inner big 3 and 4.
    at(0.0f, [this] {
        SetShown(circleInnerBig3, false);
        InnerBig3Fill(0.125f);
        SetShown(circleInnerBig4, false);
        InnerBig4Fill(0.125f);
    });
    at(0.55f, [this] {
        SetShown(circleInnerBig3, true);
        SetShown(circleInnerBig4, true);
    });
    tw(0.55f, 0.3f, 0.125f, 0.0f, &C::InnerBig3Fill, Ease::InSine);
    tw(0.55f, 0.3f, 0.125f, 0.0f, &C::InnerBig4Fill, Ease::InSine);
    at(0.85f, [this] {
        SetShown(circleInnerBig3, false);
        SetShown(circleInnerBig4, false);
    });
    // Inner ring.
    at(0.0f, [this] { SetShown(circleInner, false); });
    // Starts before the ring is shown, so it appears already turning: at 0.1 a sixth of the tween
    // has passed and the angle is 15 degrees.
    tw(0.05f, 0.3f, 0.0f, 90.0f, &C::InnerRotation, Ease::Linear);
    at(0.1f, [this] {
        SetShown(circleInner, true);
        InnerAlpha(0.4f);
    });
    for (int i = 0; i < 6; ++i) {
        const bool shown = i % 2 == 1;
        // The last step shows the ring at 0.5, just as its fade-out begins.
        at(0.35f + 0.03f * static_cast<float>(i), [this, shown] { SetShown(circleInner, shown); });
    }
    tw(0.5f, 0.4f, 90.0f, 270.0f, &C::InnerRotation, Ease::Linear);
    tw(0.5f, 0.4f, 0.4f, 0.0f, &C::InnerAlpha, Ease::InSine);
    at(0.9f, [this] { SetShown(circleInner, false); });
    // Keeps the finished sequence alive so that Play can restart it instead of building it again.
    tween.SetAutoKill(false);
    LinkTween(tween, this);
    tween.Rewind();
}

void CirclesAnimation::Play() {
    // A call during a run is ignored, so the animation is not cut short and started over.
    if (tween.IsPlaying()) {
        return;
    }
    // A killed sequence cannot be restarted, so it is built anew.
    if (!tween.IsActive()) {
        Build();
    }
    tween.Restart();
}

engine::FieldList<CirclesAnimation> CirclesAnimation::Fields() {
    return engine::FieldList<CirclesAnimation>("CirclesAnimation")
        .Add("circleOutterSlim0", &CirclesAnimation::circleOutterSlim0)
        .Add("circleOutterBig", &CirclesAnimation::circleOutterBig)
        .Add("circleOutterSlim1", &CirclesAnimation::circleOutterSlim1)
        .Add("circleInnerBig1", &CirclesAnimation::circleInnerBig1)
        .Add("circleInnerBig2", &CirclesAnimation::circleInnerBig2)
        .Add("circleInnerBig3", &CirclesAnimation::circleInnerBig3)
        .Add("circleInnerBig4", &CirclesAnimation::circleInnerBig4)
        .Add("circleInner", &CirclesAnimation::circleInner)
        .Add("duration", &CirclesAnimation::duration)
        .Add("doPlay", &CirclesAnimation::doPlay);
}

// --- plus particle ---

float PlusParticle::Cycle() const {
    // Seconds one rise takes. A positive speed sets it from the height, capped at cycleDuration: a
    // height of 100 at speed 50 takes 2 seconds, or 1.5 if that is the cap. Otherwise
    // cycleDuration applies and the division is avoided.
    return speed > 0.0f ? std::min(cycleDuration, targetOffset.y / speed) : cycleDuration;
}

void PlusParticle::SetPosition(float v) {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        // A sideways sway of up to 10 units on the game clock, with rand shifting the phase so
        // that particles do not sway in step. It is added to the fixed start position on every
        // call, so it never accumulates.
        const float wobble = 10.0f * std::sin(3.0f * (engine::Time::TimeSinceStart() + rand * Mathf::PI));
        rect->SetAnchoredPosition(posStart + targetOffset * Mathf::Clamp01(v) + engine::Vector2(wobble, 0.0f));
    }
}

void PlusParticle::SetScale(float v) {
    GetTransform()->SetLocalScale({v, v, v});
}

void PlusParticle::SetAlpha(float v) {
    if (image != nullptr) {
        image->SetColor(ColorUtils::SetAlpha(image->GetColor(), v));
    }
}

void PlusParticle::ResetAnimation() {
    SetPosition(0.0f);
    SetScale(0.0f);
    SetAlpha(0.0f);
    // The particle's own generator: decorations never disturb the game's seeded sequence.
    static std::uint32_t state = 0x9E3779B9u;
    // The static state is shared by all particles, so each reset draws the next number of one
    // sequence. Unsigned overflow wraps by definition, and the top 24 bits over 2^24 give a float
    // from 0 up to but not including 1.
    state = state * 1664525u + 1013904223u;
    rand = static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

void PlusParticle::StartAnimation() {
    ResetAnimation();
    const float cycle = Cycle();
    // Spreads the starts by up to 0.2 seconds around delay, never before 0: a delay of 0.1 with
    // rand 0 gives -0.1, clamped to 0. It is worked out once, so every loop repeats the same wait.
    const float start = Mathf::Clamp(delay + (rand - 0.5f) * 0.4f, 0.0f, cycle);
    // Removes a sequence that is still running, since two would write the same position, scale and
    // alpha.
    sequence.Kill();
    sequence = Tweens::CreateSequence();
    // One loop lasts start + cycle. With a start of 0.1 and a cycle of 2, the particle fades in
    // from 0.1 to 0.3 and out from 1.9 to 2.1. The closing reset hides it for the next wait and
    // draws a new sway phase.
    sequence.AppendInterval(start)
        .Append(Tweens::Value(0.0f, 1.0f, cycle, [this](float v) { SetPosition(v); }).SetEase(Ease::Linear))
        .Insert(start, Tweens::Value(0.0f, 1.0f, 0.2f, [this](float v) { SetAlpha(v); }).SetEase(Ease::InSine))
        .Insert(start + cycle - 0.2f,
                Tweens::Value(1.0f, 0.0f, 0.2f, [this](float v) { SetAlpha(v); }).SetEase(Ease::OutSine))
        .Insert(start, Tweens::Value(0.8f, 1.0f, 0.3f, [this](float v) { SetScale(v); }).SetEase(Ease::Linear))
        .Insert(start + 0.2f,
                Tweens::Value(1.0f, 0.5f, cycle - 0.2f, [this](float v) { SetScale(v); }).SetEase(Ease::Linear))
        .AppendCallback([this] { ResetAnimation(); });
    sequence.SetLoops(-1);
    LinkTween(sequence, this);
}

void PlusParticle::StopAnimation() {
    // Does not reset, so the particle stays at the position, size and alpha it had.
    sequence.Kill();
}

void PlusParticle::OnEnable() {
    // The start position is read only on the first enable. Later the rect may hold an animated
    // position, and reading that would shift the path each time the object is switched on.
    if (!initialized) {
        initialized = true;
        image = GetComponent<engine::Image>();
        if (auto* rect = GetComponent<engine::RectTransform>()) {
            posStart = rect->GetAnchoredPosition();
        }
    }
    StartAnimation();
}

void PlusParticle::OnDisable() {
    sequence.Kill();
}

void PlusParticle::OnDestroy() {
    sequence.Kill();
}

engine::FieldList<PlusParticle> PlusParticle::Fields() {
    return engine::FieldList<PlusParticle>("PlusParticle")
        .Add("targetOffset", &PlusParticle::targetOffset)
        .Add("cycleDuration", &PlusParticle::cycleDuration)
        .Add("delay", &PlusParticle::delay)
        .Add("speed", &PlusParticle::speed);
}

} // namespace Vexa
