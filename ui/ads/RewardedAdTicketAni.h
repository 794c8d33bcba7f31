#pragma once
// The flight played when an RV ticket is spent: the ticket leaves the RV-ticket counter, flies to the upper middle
// of the screen (half the width, 85 % of the height) while turning a full turn and growing, its stub snaps off,
// and it fades out. The whole flight takes 1.5 s of real time, so it plays at any time scale; a second Show
// restarts it from the start pose. The UI root sets the start point (the counter's icon) just before Show.
// The ticket is drawn on the interface's canvas: points are screen pixels, positions local to the parent rect.

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine

namespace Vexa {

/// The spent ticket's flight.
class RewardedAdTicketAni : public engine::Behaviour {
public:
    /// Length of the flight, seconds of real time.
    static constexpr float FLIGHT_SECONDS = 1.5f;
    /// Moment the stub snaps off, seconds into the flight.
    static constexpr float SNAP_AT = 0.6f;
    /// Fade-out of the last part of the flight, seconds.
    static constexpr float FADE_AT = 0.9f;
    static constexpr float FADE_SECONDS = 0.3f;
    /// Scales of the ticket at the start and the end of its flight.
    static constexpr float START_SCALE = 0.4f;
    static constexpr float FINAL_SCALE = 1.5f;

    /// The moved, turned and scaled ticket.
    engine::RectTransform* ticket = nullptr;
    /// The ticket's body and its stub (the stub drops away on the snap).
    engine::Image* ticketImage = nullptr;
    engine::Image* snapImage = nullptr;
    /// Screen point where the flight starts, pixels (z 0).
    engine::Vector3 fromScreenPosition;

    engine::Vector3 startPosition, startEulerAngles, startScale;
    engine::Vector3 finalPosition, finalEulerAngles, finalScale;

    /// Stores the start point.
    void SetFromScreenPosition(engine::Vector3 screenPosition);
    /// Plays the flight from the start.
    void Show();
    /// The local point of the ticket's parent drawn at the screen point; the origin when the point cannot be mapped.
    engine::Vector3 ConvertOnScreenPosition(engine::Vector3 screenPosition) const;
    /// Shows or hides the ticket.
    void SetActive(bool state);
    /// Snaps the stub off (true) or puts it back (false).
    void SetSnap(bool state);
    /// Alpha of the body and the stub.
    void SetAlpha(float value);
    /// Interpolation parameters from the start to the final pose, each clamped to 0..1.
    void SetPosition(float value);
    void SetEulerAngles(float value);
    void SetScale(float value);
    /// True while the flight plays.
    bool IsPlaying() const { return tweenShow.IsActive(); }
    bool IsSnapped() const { return snapped; }

    void Awake() override;
    void OnDestroy() override;

    static engine::FieldList<RewardedAdTicketAni> Fields();

    /// Builds the ticket under the parent rect (hidden): its fields point at the new objects.
    static RewardedAdTicketAni* Build(engine::GameObject* parent);

private:
    engine::Sequence tweenShow;
    engine::Tween snapTween;
    bool snapped = false;
};

} // namespace Vexa
