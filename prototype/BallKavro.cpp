/*
 * Poses a two-level shell from the ball's public state: the outer object faces the rolling axis,
 * and the inner part spins about its own forward axis. Update copies the position each frame,
 * while FixedUpdate handles the turning from the velocities and heading the ball has stored. Both
 * stand still while the shell is frozen, inactive or without a ball. The recorded-value setters
 * skip those checks and write the pose directly. Both paths share lookVelocity, which keeps the
 * last facing axis between calls.
 */
#include "prototype/BallKavro.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "prototype/BallBehaviour.h"

#include <cmath>

namespace Vexa::Prototype {

using engine::Quaternion;
using engine::Vector3;

// A failed lookup is not remembered: the next call searches and warns again.
BallKavro* BallKavro::GetInstance() {
    if (!instance) {
        engine::GameObject* object = engine::GameObject::Find(OBJECT_NAME);
        parentObject = object;
        instance = object ? object->GetComponent<BallKavro>() : nullptr;
        if (!instance) {
            engine::Log::Warning("WTF : no instance found for BallKavro");
        }
    }
    return instance.Get();
}

void BallKavro::Start() {
    ball = BallBehaviour::GetInstance();
}

void BallKavro::Hide() {
    if (engine::GameObject* inner = rotationParent.Get()) {
        inner->SetActive(false);
    }
}

void BallKavro::Show() {
    if (engine::GameObject* inner = rotationParent.Get()) {
        inner->SetActive(true);
    }
}

// Returns at once without waiting; the caller has to time the delay. The inner part is recentred
// one frame later by the routine.
float BallKavro::Appear() {
    Show();
    StartRoutine(AppearRoutine());
    return APPEAR_SECONDS;
}

engine::Routine BallKavro::AppearRoutine() {
    co_await engine::NextFrame();
    if (engine::GameObject* inner = rotationParent.Get()) {
        inner->GetTransform()->SetLocalPosition(Vector3::Zero());
    }
}

void BallKavro::Update() {
    if (const BallBehaviour* b = ball.Get(); b && !freezed && isActive) {
        GetTransform()->SetPosition(b->GetTransform()->GetPosition());
    }
}

void BallKavro::FixedUpdate() {
    UpdateKavro();
}

void BallKavro::Spin(float degrees) {
    if (engine::GameObject* inner = rotationParent.Get()) {
        engine::Transform* t = inner->GetTransform();
        // Multiplying on the right turns about the part's own forward axis, so the spin follows
        // wherever the outer object faces.
        t->SetRotation(t->GetRotation() * Quaternion::AngleAxis(degrees, Vector3::Forward()));
    }
}

void BallKavro::UpdateKavro() {
    const BallBehaviour* b = ball.Get();
    if (freezed || !isActive || !b) {
        return;
    }
    const Vector3 heading = b->heading;
    // A horizontal heading gives 90 degrees; a zero heading leaves 0 and so counts as a slope
    // below.
    float a = 0.0f;
    if (heading.Magnitude() > 0.0f) {
        a = Vector3::Angle(Vector3::Up(), heading);
    }
    if (b->angularVelocity.SqrMagnitude() >= 1e-10f) {
        lookVelocity = b->angularVelocity;
    }
    // At rest the axis comes from the heading: (0, 0, 1) gives (1, 0, 0), the axis a ball rolling
    // that way turns about, so the shell need not swing round when it sets off.
    if (b->velocityMagnitude < 0.001f) {
        // The horizontal axis across the heading (a cross product with down has no vertical part).
        const Vector3 across = Vector3::Cross(heading, Vector3::Down());
        lookVelocity = Vector3(across.x, 0.0f, across.z);
    } else {
        lookVelocity.y = 0.0f;
    }
    // A zero vector has no direction to face, as with a vertical heading at rest; the old rotation
    // then stays.
    if (lookVelocity.SqrMagnitude() > 0.0f) {
        // A horizontal heading turns a quarter of the way each step; a slope turns slower at low speed.
        const float floor = std::fabs(a - 90.0f) <= 1.0f ? 0.25f : 0.0f;
        // On a slope 0.3 m/s gives 0.09, and from 0.5 m/s on the full 0.25. On the level both
        // bounds are 0.25, so speed does not matter.
        const float t = engine::Mathf::Clamp(b->velocityMagnitude * b->velocityMagnitude, floor, 0.25f);
        GetTransform()->SetRotation(
            Quaternion::Lerp(GetTransform()->GetRotation(), Quaternion::LookRotation(lookVelocity), t).Normalized());
    }
    // The length in rad/s is taken as degrees per step: 10 rad/s turns the part by 10 degrees.
    // Turning about the vertical is left out, as it is not rolling.
    Spin(Vector3(b->angularVelocity.x, 0.0f, b->angularVelocity.z).Magnitude());
    // Until the first move the shell snaps to the heading without blending. This must follow the
    // blend above, whose result it replaces.
    if (b->initState) {
        lookVelocity = Vector3::Cross(heading, Vector3::Down());
        if (lookVelocity.SqrMagnitude() > 0.0f) {
            GetTransform()->SetRotation(Quaternion::LookRotation(lookVelocity));
        }
    }
}

void BallKavro::SetPosition(Vector3 pos) {
    GetTransform()->SetPosition(pos);
}

void BallKavro::SetAspect(Vector3 velocity, Vector3 angularVelocity) {
    // Without both spin and motion the last axis is kept. Unlike UpdateKavro, this keeps the
    // vertical part of the axis and blends by a fixed quarter per call.
    if (angularVelocity.SqrMagnitude() > 0.0f && velocity.Magnitude() > 0.01f) {
        lookVelocity = angularVelocity;
    }
    if (lookVelocity.SqrMagnitude() > 0.0f) {
        GetTransform()->SetRotation(
            Quaternion::Lerp(GetTransform()->GetRotation(), Quaternion::LookRotation(lookVelocity), 0.25f)
                .Normalized());
    }
    Spin(angularVelocity.Magnitude());
}

void BallKavro::SetRotation(Vector3 angularVelocity) {
    Spin(angularVelocity.Magnitude());
}

} // namespace Vexa::Prototype
