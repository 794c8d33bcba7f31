#pragma once
// How the run feels its physical events: a collision of the ball (its sound, a camera shake and hit particles that
// grow with its intensity, and a puff where the contact faces the ball's ground), a push object blowing up, and a
// coin flying off to the counter. A mode sets the feel in its policy; the response to an intensity is a plain
// value so that the ranges can be checked without a scene.

#include "engine/math/Vector3.h"

#include <optional>

namespace engine {
class Camera;
class Collision;
class Rigidbody;
} // namespace engine

namespace Vexa {

class CameraOperator;
class Gameplay;
class SoundController;
class VexaTarget;

/// How hard the ball's collisions feel in a mode: the intensity below which nothing happens, and the ranges of camera
/// shake (seconds, metres) and hit particle scale that the intensity above it spans.
struct CollisionFeel {
    float threshold = 0.02f;
    float shakeDurationMin = 0.0f, shakeDurationMax = 0.1f;
    float shakeMagnitudeMin = 0.0f, shakeMagnitudeMax = 0.05f;
    float particleScaleMin = 0.0f, particleScaleMax = 0.75f;

    /// What one collision of intensity does.
    struct Response {
        bool felt = false;
        float shakeDuration = 0.0f;  ///< Seconds.
        float shakeMagnitude = 0.0f; ///< Metres.
        float particleScale = 0.0f;
    };
    /// Nothing at or below the threshold (or for NaN); above it the shake reaches its maximum two intensity units
    /// past the threshold and the particles one unit past it.
    Response For(float intensity) const;
};

/// The particles and feedback of the run's physical events.
class RunEffects {
public:
    /// A collision of the ball with the mode's feel; sound, camera and ball may each be absent.
    static void PlayCollision(const engine::Collision& collision, const engine::Rigidbody* rigidBody,
                              const CollisionFeel& feel, SoundController* sound, CameraOperator* camera,
                              const VexaTarget* ball);
    /// The explosion particle of a push object, a fifth of its radius in scale.
    static void PlayExplosion(engine::Vector3 position, float radius);
    /// The world's snow drawn again around the ball and its camera (the world changed under the run).
    static void RefreshSnow(Gameplay* gameplay);
    /// The pickup particle of a coin at position, carried by the game camera (when there is one) so that it flies
    /// towards the counter.
    static void PlayPickup(engine::Camera* camera, std::optional<engine::Vector3> position);
};

} // namespace Vexa
