#pragma once
// The card motion test scene's components: a card that moves and grows from a start pose to a finish pose while its
// animation state machine plays a reveal, and a row of six such cards revealed one after another. A developer sets
// the flags `goToStart`, `goToFinish` and `goToReveal` while the scene runs; the next frame acts on them in that
// order and clears all three.

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class Animator;
class AudioSource;
} // namespace engine

namespace Vexa {

/// One card.
class CardMotionTest : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator; ///< Takes "GoToStart", "GoToFinish", "Reveal" and "RevealSpeed".
    engine::Ref<engine::AudioSource> audioSource;
    float revealSpeed = 1.0f;
    float soundDelay = 0.25f;   ///< Seconds into the position sequence.
    float scaleDelay = 0.0f;    ///< Seconds.
    float scaleDuration = 0.0f; ///< Seconds.
    engine::Ease scaleEase = engine::Ease::Linear;
    float scaleFrom = 28.184f;
    float scaleTo = 53.15503f;
    float positionDelay = 0.0f;    ///< Seconds.
    float positionDuration = 0.0f; ///< Seconds.
    engine::Ease positionEase = engine::Ease::Linear;
    engine::Vector3 positionFrom{1, 1, 1}; ///< World position, metres.
    engine::Vector3 positionTo{1, 1, 1};   ///< World position, metres.
    bool goToFinish = false;
    bool goToStart = false;
    bool goToReveal = false;
    engine::Sequence sequenceScale;
    engine::Sequence sequencePosition;

    void Update() override;
    void OnDestroy() override { StopAnimations(); }

    void GoToStart();
    void GoToFinish();
    /// Plays the reveal: the animator's trigger and the two sequences from transition 0.
    void GoToReveal();
    void StopAnimations();
    /// Uniform scale between scaleFrom (0) and scaleTo (1); v is clamped to [0, 1].
    void SetScaleTransition(float value);
    /// World position between positionFrom (0) and positionTo (1); v is clamped to [0, 1].
    void SetPostionTransition(float value);
    /// Plays the reveal sound at a slightly random pitch.
    void PlaySound();

private:
    void SetOnlyTrigger(const char* trigger);
};

/// A row of cards revealed one after another.
class MultiCardMotionTest : public engine::Behaviour {
public:
    /// Cards driven by the row.
    static constexpr int CARD_COUNT = 6;

    std::vector<engine::Ref<CardMotionTest>> cards; ///< The first six are driven.
    engine::Sequence sequence;
    float interval = 1.0f; ///< Seconds between two reveals.
    bool goToFinish = false;
    bool goToStart = false;
    bool goToReveal = false;

    void Update() override;
    void OnDestroy() override { StopAnimations(); }

    void GoToStart();
    void GoToFinish();
    void GoToReveal();
    /// Reveals the card at that position at once.
    void GoToReveal(int index);
    void StopAnimations();

private:
    CardMotionTest* Card(int index) const;
};

} // namespace Vexa
