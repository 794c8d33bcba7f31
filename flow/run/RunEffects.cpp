/*
 * Turns physical events into sound, camera shake and particles. PlayCollision measures the
 * intensity of a contact, lets CollisionFeel::For scale it into a plain response and then plays
 * whatever parts have a target. The other operations place a single particle or redraw the snow.
 * Nothing is kept between calls.
 */
#include "flow/run/RunEffects.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/VexaTarget.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/GameCommon.h"
#include "level/Environment.h"
#include "level/ResourceHandler.h"

namespace Vexa {

CollisionFeel::Response CollisionFeel::For(float intensity) const {
    Response r;
    // Written as a negated comparison so that NaN, which compares false with everything, also
    // returns the unfelt response; intensity <= threshold would let it through.
    if (!(intensity > threshold)) {
        return r;
    }
    r.felt = true;
    // With the default ranges, an intensity of 1.02 lies 1.0 above the threshold: shake is 0.5,
    // giving 0.05 s and 0.025 m, while the particles already reach their full scale of 0.75.
    const float shake = engine::Mathf::Clamp01((intensity - threshold) * 0.5f);
    r.shakeDuration = shakeDurationMin + (shakeDurationMax - shakeDurationMin) * shake;
    r.shakeMagnitude = shakeMagnitudeMin + (shakeMagnitudeMax - shakeMagnitudeMin) * shake;
    r.particleScale =
        particleScaleMin + (particleScaleMax - particleScaleMin) * engine::Mathf::Clamp01(intensity - threshold);
    return r;
}

void RunEffects::PlayCollision(const engine::Collision& collision, const engine::Rigidbody* rigidBody,
                               const CollisionFeel& feel, SoundController* sound, CameraOperator* camera,
                               const VexaTarget* ball) {
    const float i = GameCommon::CalculateSphereCollisionIntensity(collision, rigidBody);
    const CollisionFeel::Response r = feel.For(i);
    if (!r.felt) {
        return;
    }
    if (sound != nullptr) {
        sound->OnSphereCollision(collision, i);
    }
    if (camera != nullptr) {
        camera->Shake(r.shakeDuration, r.shakeMagnitude);
    }
    // GetContact(0) below needs at least one contact. Sound and shake do not, so they have already
    // been played.
    if (collision.ContactCount() == 0) {
        return;
    }
    const float s = r.particleScale;
    const engine::ContactPoint& contact = collision.GetContact(0);
    if (engine::GameObject* hit = ResourceHandler::LoadParticleHit()) {
        hit->GetTransform()->SetPosition(contact.point);
        hit->GetTransform()->SetLocalScale({s, s, s});
    }
    // For unit normals a dot product above 0.9 means the two lie within about 26 degrees, so
    // landing on the ground raises a puff and scraping a wall does not.
    if (ball != nullptr && engine::Vector3::Dot(contact.normal, ball->groundNormal) > 0.9f) {
        if (engine::GameObject* puff = ResourceHandler::LoadParticlePuff()) {
            puff->GetTransform()->SetPosition(contact.point);
            puff->GetTransform()->SetLocalScale({s, s, s});
        }
    }
}

void RunEffects::PlayExplosion(engine::Vector3 position, float radius) {
    if (engine::GameObject* particle = ResourceHandler::LoadParticleExplosion()) {
        particle->GetTransform()->SetPosition(position);
        // The particle keeps its own size at a radius of 5; a radius of 10 doubles it.
        const float s = radius / 5.0f;
        particle->GetTransform()->SetLocalScale({s, s, s});
    }
}

void RunEffects::RefreshSnow(Gameplay* gameplay) {
    EnvironmentSetter* setter = EnvironmentSetter::instance();
    if (gameplay == nullptr || setter == nullptr) {
        return;
    }
    VexaTarget* target = gameplay->GetVexaTarget();
    CameraOperator* camera = gameplay->GetCameraOperator();
    // The snow is refreshed even when the ball or its camera is absent; the setter then gets null
    // for that one.
    setter->RefreshSnow(target != nullptr ? target->GetTransform() : nullptr,
                        camera != nullptr ? camera->theCamera.Get() : nullptr);
}

void RunEffects::PlayPickup(engine::Camera* camera, std::optional<engine::Vector3> position) {
    if (engine::GameObject* particle = ResourceHandler::LoadParticlePickup()) {
        if (camera != nullptr) {
            particle->GetTransform()->SetParent(camera->GetTransform());
        }
        if (position) {
            // Set after parenting, so the particle starts at the coin's place whatever attaching
            // it to the camera did to its position.
            particle->GetTransform()->SetPosition(*position);
        }
        particle->GetTransform()->SetLocalScale({1.25f, 1.25f, 1.25f});
    }
}

} // namespace Vexa
