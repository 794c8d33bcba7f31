#pragma once
// The RV-ticket badge on a rewarded button: it pops in (scale 0 to 2 to 1 with a quick fade-in, 0.4 s), waits a
// second, then wiggles forever (a 2.1 s cycle: small rotations and a scale pulse). Hidden, its image object is off.
// Times are those of the game's clock; RewardedAdButton switches it.

#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace Vexa {

/// Ticket badge of a rewarded button.
class RewardedAdTicket : public engine::Behaviour {
public:
    /// Length of the pop-in before the idle loop starts, seconds.
    static constexpr float SHOW_SECONDS = 1.4f;
    /// One idle cycle, seconds.
    static constexpr float IDLE_CYCLE_SECONDS = 2.1f;

    engine::Image* ticketImage = nullptr;

    /// True: the pop-in after showDelay seconds; false: hidden at once.
    void SetActive(bool state, float showDelay);
    void StartShowAnimation(float delay);
    void StartIdle();
    void StopIdle();
    void StopShowAnimation();
    /// Above 0.01 the image shows with this alpha; at or below it the image object is off.
    void SetTicketAlpha(float value);
    /// Uniform local scale.
    void SetScale(float value);
    /// Local angle about the screen axis, degrees.
    void SetRotation(float value);
    /// The running sequences (for tests and owners that wait on them).
    engine::Sequence ShowSequence() const { return tweenShow; }
    engine::Sequence IdleSequence() const { return tweenIdle; }

    void OnDestroy() override;

    static engine::FieldList<RewardedAdTicket> Fields();

private:
    engine::RectTransform* Rect();

    engine::Sequence tweenShow;
    engine::Sequence tweenIdle;
    engine::RectTransform* rect = nullptr;
};

} // namespace Vexa
