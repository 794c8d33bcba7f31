#pragma once
// Two decorative effects of screen templates: CirclesAnimation, a one-shot burst of eight ring images that fill,
// turn, blink and fade along a fixed timeline scaled by `duration`; PlusParticle, a plus sign that, while enabled,
// rises repeatedly from its place with a sideways wobble, fading in and out and shrinking.

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace Vexa {

/// The rings burst.
class CirclesAnimation : public engine::Behaviour {
public:
    engine::Image* circleOutterSlim0 = nullptr;
    engine::Image* circleOutterBig = nullptr;
    engine::Image* circleOutterSlim1 = nullptr;
    engine::Image* circleInnerBig1 = nullptr;
    engine::Image* circleInnerBig2 = nullptr;
    engine::Image* circleInnerBig3 = nullptr;
    engine::Image* circleInnerBig4 = nullptr;
    engine::Image* circleInner = nullptr;
    /// Length of the whole burst, seconds.
    float duration = 1.0f;
    bool doPlay = false;

    /// Plays the burst from the start unless it is playing.
    void Play();
    /// True while the burst plays.
    bool IsPlaying() const { return tween.IsPlaying(); }

    void OuterSlim0Fill(float v);
    void OuterSlim0Alpha(float v);
    void OutterBigAlpha(float v);
    void InnerAlpha(float v);
    void InnerBig3Alpha(float v);
    void InnerBig4Alpha(float v);
    void OuterSlim1Rotation(float v);
    void InnerBig1Rotation(float v);
    void InnerBig2Rotation(float v);
    void InnerRotation(float v);
    void InnerBig1Fill(float v);
    void InnerBig3Fill(float v);
    void InnerBig4Fill(float v);

    void Awake() override;
    void OnDestroy() override;
    static engine::FieldList<CirclesAnimation> Fields();

private:
    void Build();
    engine::Sequence tween;
};

/// A rising plus sign.
class PlusParticle : public engine::Behaviour {
public:
    /// The rise, UI units.
    engine::Vector2 targetOffset{0.0f, 100.0f};
    float cycleDuration = 3.0f;
    float delay = 0.2f;
    /// Rise speed, UI units per second.
    float speed = 100.0f;

    void StartAnimation();
    void ResetAnimation();
    void StopAnimation();
    void SetPosition(float v);
    void SetScale(float v);
    void SetAlpha(float v);
    /// The cycle length the animation uses, seconds.
    float Cycle() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static engine::FieldList<PlusParticle> Fields();

private:
    engine::Image* image = nullptr;
    float rand = 0.0f;
    engine::Sequence sequence;
    bool initialized = false;
    engine::Vector2 posStart;
};

} // namespace Vexa
