/*
 * Emits particles at the source and steers them onto the target. Show goes through BeginShow,
 * which activates the object, runs Init and places the emitter, then restarts the routine
 * UpdateParticles. Once per frame that routine checks for the end, emits in the counted form,
 * steers, and lets the timed form stop its emission. The stored-value buffers hold each particle
 * slot's start position and remaining life for the steered half.
 */
#include "ui/FlyToParticles.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Vexa {

using engine::Vector3;

void FlyToParticles::Awake() {
    Init();
}

void FlyToParticles::Init() {
    if (initialized) {
        return;
    }
    particleSystem = GetComponent<engine::ParticleSystem>();
    // Without a particle system initialized stays false, so a later call looks for it again.
    if (particleSystem == nullptr) {
        return;
    }
    initialized = true;
    const size_t count = static_cast<size_t>(std::max(0, particleSystem->maxParticles));
    particles.reserve(count);
    particlesStoredValue1.assign(count, Vector3::Zero());
    particlesStoredValue2.assign(count, 0.0f);
}

Vector3 FlyToParticles::GetWorldPos(const engine::RectTransform& rect) {
    return rect.GetWorldCenter();
}

void FlyToParticles::PlaceEmitter() {
    engine::Transform* t = GetTransform();
    t->SetPosition(GetWorldPos(*source));
    const Vector3 to = GetWorldPos(*target);
    // When source and target coincide there is no direction to look in, so the rotation is kept.
    if ((to - t->GetPosition()).SqrMagnitude() > 1e-12f) {
        t->LookAt(to, Vector3::Up());
    }
}

bool FlyToParticles::BeginShow() {
    if (source == nullptr || target == nullptr) {
        return false;
    }
    GetGameObject()->SetActive(true);
    Init();
    if (particleSystem == nullptr) {
        return false;
    }
    PlaceEmitter();
    return true;
}

void FlyToParticles::RestartRoutine(bool timed) {
    // Two running routines would both emit and steer, so the old one is stopped first.
    if (routine) {
        StopRoutine(routine);
    }
    routine = StartRoutine(UpdateParticles(timed));
}

void FlyToParticles::Show(int number, bool) {
    if (!BeginShow()) {
        return;
    }
    // One particle leaves now and number - 2 follow: Show(5) emits 1 + 3 = 4. For a number of 2 or
    // less just the first one appears.
    particlesLeftToShow = number - 2;
    particleDelay = 0.0f;
    particleSystem->Emit(1);
    particleSystemActive = true;
    RestartRoutine(false);
}

void FlyToParticles::Hide(bool instant) {
    if (particleSystem != nullptr) {
        particleSystem->Stop(instant);
    }
    particleSystemActive = false;
    if (instant) {
        GetGameObject()->SetActive(false);
    }
}

void FlyToParticles::SteerParticles() {
    const int count = particleSystem->GetParticles(particles);
    const Vector3 targetPos = GetWorldPos(*target);
    for (int i = 0; i < count && i < static_cast<int>(particlesStoredValue2.size()); ++i) {
        engine::Particle& p = particles[static_cast<size_t>(i)];
        float& startLife = particlesStoredValue2[static_cast<size_t>(i)];
        Vector3& startPos = particlesStoredValue1[static_cast<size_t>(i)];
        // A particle in its first half clears its slot, so values left by an earlier particle
        // there are not reused.
        if (p.remainingLifetime >= p.startLifetime / 2.0f) {
            startPos = Vector3::Zero();
            startLife = 0.0f;
            continue;
        }
        // Zero marks a slot not yet filled; the first steered frame records where the straight
        // line begins and how much life is left.
        if (startLife == 0.0f) {
            startPos = p.position;
            startLife = p.remainingLifetime;
        }
        // With 0.8 s left at the start of steering, t is 0.5 at 0.4 s left; from about 0.04 s left
        // it reaches 0.95 and snaps to the target.
        float t = startLife > 0.0f ? (startLife - p.remainingLifetime) / startLife : 1.0f;
        if (t >= 0.95f) {
            t = 1.0f;
        }
        t = engine::Mathf::Clamp01(t);
        p.position = startPos + (targetPos - startPos) * t;
        // Leftover velocity would carry the particle off the line before the next frame.
        p.velocity = Vector3::Zero();
    }
    particleSystem->SetParticles(particles, count);
}

engine::Routine FlyToParticles::UpdateParticles(bool timed) {
    bool first = true;
    while (true) {
        if (first) {
            first = false;
            if (source != nullptr && target != nullptr) {
                PlaceEmitter();
            }
        }
        // Requiring both no particles and a stopped system keeps the object active while the last
        // ones fly or more may be emitted.
        if (target == nullptr || (particleSystem->ParticleCount() == 0 && !particleSystem->IsPlaying())) {
            particleSystemActive = false;
            routine = {};
            GetGameObject()->SetActive(false);
            co_return;
        }
        if (!timed && particleSystemActive) {
            // At 60 frames per second the delay reads 0, 0.017, 0.033, so a particle leaves every
            // second frame. The excess is dropped, and at most one is emitted per frame.
            if (particlesLeftToShow > 0 && particleDelay > 0.02f) {
                particleSystem->Emit(1);
                --particlesLeftToShow;
                particleDelay = 0.0f;
            }
            particleDelay += CountedFrameDelta();
        }
        SteerParticles();
        if (timed) {
            StopEmissionWhenDue();
        }
        co_await engine::NextFrame();
    }
}

} // namespace Vexa
