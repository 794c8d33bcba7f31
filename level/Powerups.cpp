/*
 * Runs the ball's timed effects, the carried bomb, the goal trigger and the pins' fall check. A
 * power-up goes through Init, Start (which calls OnActivate), a countdown in Update, then
 * OnDeactivate and its own destruction. The magnet works across two hooks: collision callbacks
 * gather ground points, and FixedUpdate turns them into forces and empties the list. Goals and
 * pins report through static events shared by all their instances, so listeners tell them apart by
 * the position or checkpoint passed along.
 */
#include "level/Powerups.h"

#include "level/LevelFieldKit.h"
#include "level/Spawnpoints.h"

#include "core/GameConfig.h"
#include "core/OrientedPoint.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <limits>
#include <stdexcept>

namespace Vexa {

using engine::Vector3;

void PowerupBehaviour::Init(float seconds) {
    duration = remainingTime = seconds;
    inited = true;
}

void PowerupBehaviour::Start() {
    if (!inited) {
        throw std::logic_error("Please call Init first");
    }
    OnActivate();
}

void PowerupBehaviour::Update() {
    remainingTime -= engine::Time::DeltaTime();
    // Strictly below zero, so a timer landing on exactly 0 runs one more frame. OnDeactivate comes
    // before Destroy, while the component can still undo its change.
    if (remainingTime < 0.0f) {
        OnDeactivate();
        engine::Object::Destroy(this);
    }
}

void BouncePowerup::OnActivate() {
    if (auto* collider = GetComponent<engine::Collider>()) {
        // The pointer is kept so that OnDeactivate writes to this same material; without a
        // collider it stays null and nothing is restored. The old value has to be read before it
        // is overwritten.
        physicsMaterial = &collider->GetMaterial();
        oldBounceValue = physicsMaterial->GetBounciness();
        physicsMaterial->SetBounciness(bounciness);
    }
}

void BouncePowerup::OnDeactivate() {
    if (physicsMaterial) {
        physicsMaterial->SetBounciness(oldBounceValue);
    }
}

void MagnetPowerup::Awake() {
    rigidBody = GetComponent<engine::Rigidbody>();
}

void MagnetPowerup::OnCollisionStay(const engine::Collision& collision) {
    // GetLayer gives an index while Ground() is a mask, hence the shift: layer 3 tests the bit of
    // value 8.
    if (!collision.gameObject || (Layers::Ground() & (1 << collision.gameObject->GetLayer())) == 0) {
        return;
    }
    for (const engine::ContactPoint& c : collision.contacts) {
        cachedContactPoints.push_back(c.point);
    }
}

void MagnetPowerup::FixedUpdate() {
    if (magnetForce <= 0.0f || !rigidBody) {
        // Emptied here too, or contacts would pile up while the pull is off.
        cachedContactPoints.clear();
        return;
    }
    const Vector3 v = rigidBody->GetVelocity();
    const float vv = v.SqrMagnitude();
    // Subtracts the share of x along the velocity: with v = (2, 0, 0) and x = (3, -4, 0), Dot is 6
    // and vv is 4, so 1.5 v goes and (0, -4, 0) is left. A near-zero vv returns x unchanged
    // instead of dividing by it.
    const auto projectOff = [&](Vector3 x) {
        return vv < std::numeric_limits<float>::min() ? x : x - v * (Vector3::Dot(x, v) / vv);
    };
    const Vector3 position = rigidBody->GetPosition();
    const auto unitTo = [&](Vector3 p) {
        const Vector3 d = p - position;
        return d.Magnitude() < 0.00001f ? Vector3::Zero() : d.Normalized();
    };
    if (!cachedContactPoints.empty()) {
        previousHitPoints = cachedContactPoints;
        for (const Vector3& p : cachedContactPoints) {
            const Vector3 f = unitTo(p) * magnetForce;
            // Up to speed 1 the whole pull applies; above it, just the part across the path.
            // Contacts add up, so two in the same direction at 100 give 200.
            rigidBody->AddForce(vv > 1.0f ? projectOff(f) : f);
        }
        cachedContactPoints.clear();
        return;
    }
    // Without a contact, rays go from the ball toward the last touched points, and ground within
    // raycastRange pulls against its normal. The points stay until a new contact replaces them.
    for (const Vector3& p : previousHitPoints) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(position, unitTo(p), hit, raycastRange, static_cast<uint32_t>(Layers::Ground()))) {
            rigidBody->AddForce(projectOff(-hit.normal * magnetForce));
        }
    }
}

void PowerBomb::SetCollectable() {
    state = State::Collectable;
    if (collider) {
        collider->SetEnabled(true);
    }
    // With no target Update stops placing the bomb, so it rests where it was last put.
    vexaTarget.Reset();
    GetTransform()->SetLocalScale(Vector3::One() * 0.8f);
}

void PowerBomb::SetCollected(engine::Transform* ball) {
    state = State::Collected;
    if (collider) {
        collider->SetEnabled(false);
    }
    vexaTarget = ball;
    GetTransform()->SetLocalScale(Vector3::One() * 0.5f);
}

void PowerBomb::SetKilled(engine::Transform* ball) {
    state = State::Kill;
    if (collider) {
        collider->SetEnabled(false);
    }
    vexaTarget = ball;
    GetTransform()->SetLocalScale(Vector3::One());
}

void PowerBomb::Update() {
    if (bomb) {
        bomb->GetTransform()->Rotate(Vector3::Forward(), 90.0f * engine::Time::DeltaTime());
    }
    engine::Transform* holder = vexaTarget.Get();
    if (holder && state == State::Collected) {
        GetTransform()->SetPosition(holder->GetPosition() + Vector3(0.0f, 0.75f, 0.0f));
    } else if (holder && state == State::Kill) {
        GetTransform()->SetPosition(holder->GetPosition());
    }
}

void GoalCollider::Start() {
    engine::Log::Info("[GoalCollider] Start GoalCollider ", VectorText(GetTransform()->GetPosition()));
}

void GoalCollider::OnTriggerEnter(engine::Collider& other) {
    engine::Log::Info("[GoalCollider] OnTriggerEnter GoalCollider ", VectorText(GetTransform()->GetPosition()),
                      " with object: ", other.GetGameObject()->GetTag());
    if (other.GetGameObject()->CompareTag("PVPBall")) {
        // Sends the goal's own position, not the ball's.
        OnGoal.Invoke(GetTransform()->GetPosition());
    }
}

engine::Rigidbody* BowlingPin::theRigidbody() {
    // A null result is looked up again on the next call, so a body added later is still found.
    if (!_theRigidbody) {
        _theRigidbody = GetComponent<engine::Rigidbody>();
    }
    return _theRigidbody;
}

void BowlingPin::ResetRigidbody() {
    if (engine::Rigidbody* body = theRigidbody()) {
        body->SetKinematic(false);
        body->SetVelocity(Vector3::Zero());
        body->SetAngularVelocity(Vector3::Zero());
        body->SetPosition(GetTransform()->GetPosition());
        body->SetRotation(GetTransform()->GetRotation());
    }
    // The present pose becomes the one FixedUpdate measures from. isActivated is not touched here.
    initialPosition = GetTransform()->GetLocalPosition();
    initialRotation = GetTransform()->GetLocalRotation();
}

void BowlingPin::Awake() {
    initialPosition = GetTransform()->GetLocalPosition();
    initialRotation = GetTransform()->GetLocalRotation();
}

void BowlingPin::FixedUpdate() {
    engine::Rigidbody* body = theRigidbody();
    // Stops a pin from falling endlessly. This stands before the isActivated return because pins
    // already knocked over need it too.
    if (body && !body->IsKinematic() && body->GetPosition().y < -1000.0f) {
        body->SetKinematic(true);
    }
    if (isActivated) {
        return;
    }
    engine::Transform* t = GetTransform();
    // Local pose, so a moving parent does not count as a fall. The distance is squared: an offset
    // of (0.8, 0, 0.7) gives 1.13 and reports.
    if ((t->GetLocalPosition() - initialPosition).SqrMagnitude() > 1.0f ||
        engine::Quaternion::Angle(t->GetLocalRotation(), initialRotation) > 20.0f) {
        // Set before the event, so a listener that leads back here cannot cause a second report.
        isActivated = true;
        OnActivated.Invoke(checkpoint);
    }
}

// --- Stored fields ---

engine::FieldList<PowerupBehaviour> PowerupBehaviour::Fields() {
    return engine::FieldList<PowerupBehaviour>("PowerupBehaviour").Add("duration", &PowerupBehaviour::duration);
}

engine::FieldList<BouncePowerup> BouncePowerup::Fields() {
    return engine::FieldList<BouncePowerup>("BouncePowerup")
        .Base<PowerupBehaviour>()
        .Add("bounciness", &BouncePowerup::bounciness);
}

engine::FieldList<MagnetPowerup> MagnetPowerup::Fields() {
    return engine::FieldList<MagnetPowerup>("MagnetPowerup")
        .Base<PowerupBehaviour>()
        .Add("magnetForce", &MagnetPowerup::magnetForce)
        .Add("raycastRange", &MagnetPowerup::raycastRange);
}

engine::FieldList<PowerBomb> PowerBomb::Fields() {
    return engine::FieldList<PowerBomb>("PowerBomb")
        .Add("bomb", &PowerBomb::bomb)
        .Add("collider", &PowerBomb::collider);
}

engine::FieldList<GoalCollider> GoalCollider::Fields() {
    return engine::FieldList<GoalCollider>("GoalCollider");
}

engine::FieldList<BowlingPin> BowlingPin::Fields() {
    return engine::FieldList<BowlingPin>("BowlingPin").Add("checkpoint", &BowlingPin::checkpoint);
}

} // namespace Vexa
