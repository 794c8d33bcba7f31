/*
 * Moves test cards between a start pose, a finish pose and a timed reveal, on request through
 * flags that Update polls and clears. A single card combines animator triggers with one tween
 * sequence for scale and one for position, both expressed as 0 to 1 transitions. The multi-card
 * class sends the same commands to its cards from a sequence of its own. Each command first kills
 * its object's running sequences, so that an old one cannot keep working against the new.
 */
#include "devtools/scenes/CardMotionTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Vexa {

namespace {

constexpr const char* TRIGGERS[] = {"GoToStart", "GoToFinish", "Reveal"};
constexpr float PITCH_SPREAD = 0.05f; ///< The reveal sound's pitch varies by this much either way.

// The handle is replaced by an empty one even when the sequence had already finished, so no stale
// sequence stays behind it.
void KillSequence(engine::Sequence& sequence) {
    if (sequence.IsActive()) {
        sequence.Kill();
    }
    sequence = engine::Sequence();
}

} // namespace

void CardMotionTest::Update() {
    // If several flags are set in one frame they run in this order and the last one wins, since
    // each command stops what the one before it began.
    if (goToStart) {
        GoToStart();
    }
    if (goToFinish) {
        GoToFinish();
    }
    if (goToReveal) {
        GoToReveal();
    }
    goToStart = goToFinish = goToReveal = false;
}

void CardMotionTest::SetOnlyTrigger(const char* trigger) {
    if (engine::Animator* a = animator.Get()) {
        for (const char* name : TRIGGERS) {
            // A trigger stays set until a transition consumes it, so one left from an earlier
            // command could fire after this one.
            a->ResetTrigger(name);
        }
        a->SetTrigger(trigger);
    }
}

void CardMotionTest::GoToStart() {
    StopAnimations();
    SetOnlyTrigger("GoToStart");
    SetScaleTransition(0.0f);
    SetPostionTransition(0.0f);
}

void CardMotionTest::GoToFinish() {
    StopAnimations();
    SetOnlyTrigger("GoToFinish");
    SetScaleTransition(1.0f);
    SetPostionTransition(1.0f);
}

void CardMotionTest::GoToReveal() {
    StopAnimations();
    if (engine::Animator* a = animator.Get()) {
        a->SetFloat("RevealSpeed", revealSpeed);
    }
    SetOnlyTrigger("Reveal");
    // Applied at once because the tweens begin only after their delays; without this the card
    // would wait in its previous pose.
    SetScaleTransition(0.0f);
    SetPostionTransition(0.0f);

    // The tween callbacks hold a bare this, so both sequences are linked to a check that the card
    // still exists.
    engine::Ref<CardMotionTest> self(this);
    auto alive = [self] { return self.Get() != nullptr; };
    sequenceScale = engine::Tweens::CreateSequence();
    sequenceScale.AppendInterval(scaleDelay);
    sequenceScale.Append(engine::Tweens::Value(0.0f, 1.0f, scaleDuration, [this](float v) {
                             SetScaleTransition(v);
                         }).SetEase(scaleEase));
    sequenceScale.SetLink(alive);
    sequencePosition = engine::Tweens::CreateSequence();
    sequencePosition.AppendInterval(positionDelay);
    sequencePosition.Append(engine::Tweens::Value(0.0f, 1.0f, positionDuration, [this](float v) {
                                SetPostionTransition(v);
                            }).SetEase(positionEase));
    // Timed from the start of the sequence, not from the end of the move: with a soundDelay of 0.2
    // and a positionDelay of 0.5 the sound comes before the card moves.
    sequencePosition.InsertCallback(soundDelay, [this] { PlaySound(); });
    sequencePosition.SetLink(alive);
}

void CardMotionTest::StopAnimations() {
    KillSequence(sequenceScale);
    KillSequence(sequencePosition);
}

void CardMotionTest::SetScaleTransition(float value) {
    // Clamping cuts off any ease that overshoots, so the scale stays between its two ends. From 1
    // to 2, a value of 0.5 gives 1.5.
    const float v = std::clamp(value, 0.0f, 1.0f);
    const float s = scaleFrom + v * (scaleTo - scaleFrom);
    GetTransform()->SetLocalScale({s, s, s});
}

void CardMotionTest::SetPostionTransition(float value) {
    const float v = std::clamp(value, 0.0f, 1.0f);
    GetTransform()->SetPosition(positionFrom + (positionTo - positionFrom) * v);
}

void CardMotionTest::PlaySound() {
    if (engine::AudioSource* source = audioSource.Get()) {
        // Each play picks a new pitch between 0.95 and 1.05.
        source->pitch = engine::Random::Range(1.0f - PITCH_SPREAD, 1.0f + PITCH_SPREAD);
        source->Play();
    }
}

void MultiCardMotionTest::Update() {
    if (goToStart) {
        GoToStart();
    }
    if (goToFinish) {
        GoToFinish();
    }
    if (goToReveal) {
        GoToReveal();
    }
    goToStart = goToFinish = goToReveal = false;
}

CardMotionTest* MultiCardMotionTest::Card(int index) const {
    // Gives null for an index beyond the list, so a list shorter than CARD_COUNT just leaves those
    // turns without a card.
    return index >= 0 && index < static_cast<int>(cards.size()) ? cards[index].Get() : nullptr;
}

void MultiCardMotionTest::GoToStart() {
    StopAnimations();
    sequence = engine::Tweens::CreateSequence();
    for (int i = 0; i < CARD_COUNT; ++i) {
        // All callbacks sit at time 0, so the cards change together.
        sequence.InsertCallback(0.0f, [this, i] {
            if (CardMotionTest* card = Card(i)) {
                card->GoToStart();
            }
        });
    }
}

void MultiCardMotionTest::GoToFinish() {
    StopAnimations();
    sequence = engine::Tweens::CreateSequence();
    for (int i = 0; i < CARD_COUNT; ++i) {
        sequence.InsertCallback(0.0f, [this, i] {
            if (CardMotionTest* card = Card(i)) {
                card->GoToFinish();
            }
        });
    }
}

void MultiCardMotionTest::GoToReveal() {
    StopAnimations();
    sequence = engine::Tweens::CreateSequence();
    for (int i = 0; i < CARD_COUNT; ++i) {
        if (i > 0) {
            // Card i starts at i times interval: 0, 0.2, 0.4 for an interval of 0.2. Cards whose
            // turn has not come keep the pose they had.
            sequence.AppendInterval(interval);
        }
        sequence.AppendCallback([this, i] { GoToReveal(i); });
    }
    // Keeps the sequence running one more interval after the last card's turn.
    sequence.AppendInterval(interval);
}

void MultiCardMotionTest::GoToReveal(int index) {
    if (CardMotionTest* card = Card(index)) {
        card->GoToReveal();
    }
}

void MultiCardMotionTest::StopAnimations() {
    // Stops only the hand-out of commands; a card already revealing carries on until it gets a
    // command of its own.
    KillSequence(sequence);
}

} // namespace Vexa
