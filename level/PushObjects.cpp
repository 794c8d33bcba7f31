/*
 * Drives pushable bodies, trampolines and the roulette wheel with its sectors. A pushable notes
 * its start pose in Init, and that pose serves both ResetAll and the fall check; its dead flag
 * gates pausing, falling and exploding until a reset clears it. A trampoline trigger hands the
 * touching body to its trampoline, which replaces the speed along the pad's axis and plays a short
 * bob. Roulette sectors swap their own slot in the wheel's material list, which the wheel holds
 * for all of them.
 */
#include "level/PushObjects.h"

#include "level/LevelFieldKit.h"

#include "core/GameConfig.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "level/SoundEmitter.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Vexa {

using engine::Quaternion;
using engine::Vector3;

// --- PushObject ---------------------------------------------------------------------------------------------------

void PushObject::Init() {
    // These lookups replace whatever references were stored, with null where the component is
    // missing, so the rest of the class checks each one before use.
    renderer = GetComponentInChildren<engine::Renderer>(true);
    collider = GetComponent<engine::Collider>();
    rigidbody = GetComponent<engine::Rigidbody>();
    if (rigidbody) {
        rigidbody->SetDrag(drag);
        rigidbody->SetAngularDrag(angularDrag);
    }
    // Has to run while the object stands at its authored place: ResetAll returns here and
    // LateUpdate measures the fall from this height.
    initialPosition = GetTransform()->GetPosition();
    initialRotation = GetTransform()->GetRotation();
}

void PushObject::OnLevelEnablePhysics(bool state) {
    if (collider) {
        collider->SetEnabled(state);
    }
    if (rigidbody) {
        // The body goes kinematic for either state; just the collider follows the flag. ResetAll
        // or Unfreeze makes the body dynamic again.
        rigidbody->SetKinematic(true);
    }
}

void PushObject::ResetAll() {
    GetTransform()->SetPositionAndRotation(initialPosition, initialRotation);
    if (renderer) {
        renderer->SetEnabled(true);
    }
    if (collider) {
        collider->SetEnabled(true);
    }
    if (rigidbody) {
        // The body gets the pose as well as the transform, so physics does not carry on from the
        // old place. Kinematic mode ends before the velocities are cleared.
        rigidbody->SetPosition(initialPosition);
        rigidbody->SetRotation(initialRotation);
        rigidbody->SetKinematic(false);
        rigidbody->SetVelocity(Vector3::Zero());
        rigidbody->SetAngularVelocity(Vector3::Zero());
        rigidbody->SetDetectCollisions(true);
    }
    // Lets pausing, the fall check and explosions work again.
    dead = false;
}

void PushObject::OnLevelPause(bool state) {
    // A dead object is left out because Unfreeze would turn its hidden body dynamic and let it
    // fall.
    if (dead) {
        return;
    }
    if (state) {
        Freeze();
    } else {
        Unfreeze();
    }
}

void PushObject::Freeze() {
    if (!rigidbody) {
        return;
    }
    // Read before the lines below zero them. Freeze and Unfreeze must alternate: a second Freeze
    // in a row would store zeros over the saved motion.
    freezedVelocity = rigidbody->GetVelocity();
    freezedAngularVelocity = rigidbody->GetAngularVelocity();
    rigidbody->SetVelocity(Vector3::Zero());
    rigidbody->SetAngularVelocity(Vector3::Zero());
    rigidbody->SetKinematic(true);
}

void PushObject::Unfreeze() {
    if (!rigidbody) {
        return;
    }
    // Dynamic first, then the saved velocities, since a kinematic body is not driven by its
    // velocity.
    rigidbody->SetKinematic(false);
    rigidbody->SetVelocity(freezedVelocity);
    rigidbody->SetAngularVelocity(freezedAngularVelocity);
}

void PushObject::LateUpdate() {
    // Relative to the start height, not the world: starting at y = 2 with a fallDistance of 10,
    // the object dies below -8.
    if (!dead && GetTransform()->GetPosition().y < initialPosition.y - fallDistance) {
        Die();
    }
}

// Hides and stops the object without destroying it, so that ResetAll can bring it back.
void PushObject::Die() {
    dead = true;
    if (rigidbody) {
        rigidbody->SetVelocity(Vector3::Zero());
        rigidbody->SetAngularVelocity(Vector3::Zero());
        rigidbody->SetKinematic(true);
    }
    if (renderer) {
        renderer->SetEnabled(false);
    }
    if (collider) {
        collider->SetEnabled(false);
    }
}

void PushObject::Explode() {
    // Dying first sets dead, so a collision reported during the blast cannot start a second
    // explosion.
    Die();
    const Vector3 p = GetTransform()->GetPosition();
    std::set<engine::Rigidbody*> pushed;
    for (engine::Collider* c : engine::Physics::OverlapSphere(p, explosionRadius)) {
        engine::Rigidbody* body = c ? c->GetAttachedRigidbody() : nullptr;
        // A body with several colliders turns up once for each; insert reports true the first
        // time, so it is pushed once. Colliders without a body are skipped.
        if (body && pushed.insert(body).second) {
            // Acceleration mode leaves mass out, so light and heavy bodies get the same push at
            // the same distance.
            body->AddExplosionForce(explosionPower, p, explosionRadius, explosionUpwardsModifier,
                                    engine::ForceMode::Acceleration);
        }
    }
    OnExplosion.Invoke(p, explosionRadius);
}

void PushObject::OnCollisionEnter(const engine::Collision& collision) {
    if (!isExplosive || dead || !collision.gameObject) {
        return;
    }
    // A plain comparison works here because both sides are layer indices, not masks.
    if (collision.gameObject->GetLayer() == Layers::VexaSphere()) {
        Explode();
    }
}

// --- Trampoline ---------------------------------------------------------------------------------------------------

void TrampolineTrigger::OnTriggerEnter(engine::Collider& other) {
    const int layer = other.GetGameObject()->GetLayer();
    if (target && (layer == Layers::VexaSphere() || layer == Layers::Obstacle())) {
        // The body may be null for a collider without one; OnTrigger returns early in that case.
        target->OnTrigger(other.GetAttachedRigidbody());
    }
}

void Trampoline::OnTrigger(engine::Rigidbody* actor) {
    if (!actor) {
        return;
    }
    const engine::Transform* pad = (trampoline ? trampoline : GetGameObject())->GetTransform();
    // The pad's forward axis is the launch direction. A degenerate axis gives zero, which leaves
    // the launch part out instead of dividing by a tiny length.
    Vector3 n = pad->Forward();
    n = n.Magnitude() > 0.00001f ? n.Normalized() : Vector3::Zero();
    Vector3 local = pad->InverseTransformDirection(actor->GetVelocity());
    // Drops the old speed along the launch axis, so the rebound does not depend on how hard the
    // body landed. With force 10, a local velocity of (3, 0, -8) becomes (3, 0, 10): sideways
    // motion stays.
    local.z = 0.0f;
    actor->SetVelocity(pad->TransformDirection(local) + n * force);
    if (soundEmitter) {
        soundEmitter->HandleTrigger();
    }
    DoAnimation();
}

void Trampoline::DoAnimation() {
    if (!trampoline) {
        return;
    }
    engine::Transform* t = trampoline->GetTransform();
    if (initAnimationData) {
        // The rest height is taken once, before the first bob moves the pad. Reading it on later
        // calls could catch the pad halfway up and make it creep higher with each hit.
        trampolineInitialY = t->GetLocalPosition().y;
        initAnimationData = false;
    }
    // Ends a bob still running, so two sequences never write the same height.
    animationSeq.Kill();
    // The tween can outlive the pad, so the callback holds a Ref and tests it before each write.
    engine::Ref<engine::GameObject> pad(trampoline);
    const auto setY = [pad](float y) {
        if (pad) {
            Vector3 p = pad->GetTransform()->GetLocalPosition();
            p.y = y;
            pad->GetTransform()->SetLocalPosition(p);
        }
    };
    animationSeq = engine::Tweens::CreateSequence();
    // Up 0.4 in 0.08 s and back in another 0.08 s, so a bob lasts 0.16 s and ends at the rest
    // height.
    animationSeq
        .Append(engine::Tweens::Value(trampolineInitialY, trampolineInitialY + 0.4f, 0.08f, setY)
                    .SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Value(trampolineInitialY + 0.4f, trampolineInitialY, 0.08f, setY)
                    .SetEase(engine::Ease::Linear));
}

void Trampoline::StopAnimation() {
    animationSeq.Kill();
}

// --- Roulette -----------------------------------------------------------------------------------------------------

void Roullete::EnsureMaterials() {
    // Takes the wheel's materials when the list is still empty; a list that is already filled is
    // kept as it is.
    if (sharedMaterials.empty() && wheelRenderer) {
        sharedMaterials = wheelRenderer->GetMaterials();
        wheelRenderer->SetMaterials(sharedMaterials);
    }
}

void Roullete::SetMaterial(int materialIndex, const MaterialRef& material) {
    EnsureMaterials();
    if (materialIndex < 0) {
        return;
    }
    if (materialIndex >= static_cast<int>(sharedMaterials.size())) {
        // Grows the list up to the index, leaving empty slots between: with 3 materials and index
        // 5 the size becomes 6, and slots 3 and 4 stay null.
        sharedMaterials.resize(static_cast<size_t>(materialIndex) + 1);
    }
    sharedMaterials[static_cast<size_t>(materialIndex)] = material;
    if (wheelRenderer) {
        // The renderer is given the whole list, so the other sectors' current materials go along
        // unchanged.
        wheelRenderer->SetMaterials(sharedMaterials);
    }
}

void Roullete::OnLevelReset() {
    isActive = false;
    if (wheel) {
        // Turns on from the present angle by a random amount of at least a quarter turn, so the
        // wheel rests differently after a reset.
        wheel->Rotate(Vector3::Up(), static_cast<float>(engine::Random::Range(90, 270)), engine::Space::Self);
    }
}

void Roullete::FixedUpdate() {
    if (isActive && wheel) {
        // Scaled by the fixed step, so rotateSpeed is in degrees per second: 90 at a step of 0.02
        // s turns 1.8 degrees.
        wheel->Rotate(Vector3::Up(), rotateSpeed * engine::Time::FixedDeltaTime(), engine::Space::Self);
    }
}

// Goes through hue, saturation and value, halving saturation and doubling value. (0.4, 0.2, 0.2)
// has s = 0.5 and v = 0.4, which become 0.25 and 0.8, giving (0.8, 0.6, 0.6). Channels are not
// clamped and may pass 1; black stays black and alpha is kept.
engine::Color HighlightColor(engine::Color c) {
    const float maxC = std::max({c.r, c.g, c.b});
    const float minC = std::min({c.r, c.g, c.b});
    const float v = maxC;
    const float s = maxC > 0.0f ? (maxC - minC) / maxC : 0.0f;
    float h = 0.0f;
    // Greys have no hue and would divide by zero, so h stays 0 for them.
    if (maxC > minC) {
        const float d = maxC - minC;
        if (maxC == c.r) {
            h = std::fmod((c.g - c.b) / d, 6.0f);
        } else if (maxC == c.g) {
            h = (c.b - c.r) / d + 2.0f;
        } else {
            h = (c.r - c.g) / d + 4.0f;
        }
        // Hue runs from 0 to 6. Red with more blue than green comes out negative: (0.5, 0.1, 0.3)
        // gives -0.5, which wraps to 5.5.
        if (h < 0.0f) {
            h += 6.0f;
        }
    }
    const float s2 = s * 0.5f;
    const float v2 = v * 2.0f;
    const float chroma = v2 * s2;
    const float x = chroma * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    // The remainder matters when a tiny negative hue plus 6 rounds to exactly 6; it then falls
    // into sector 0.
    switch (static_cast<int>(h) % 6) {
    case 0:
        r = chroma, g = x;
        break;
    case 1:
        r = x, g = chroma;
        break;
    case 2:
        g = chroma, b = x;
        break;
    case 3:
        g = x, b = chroma;
        break;
    case 4:
        r = x, b = chroma;
        break;
    default:
        r = chroma, b = x;
        break;
    }
    // Lifts all channels equally, so the largest ends at v2 and the smallest at v2 * (1 - s2).
    const float m = v2 - chroma;
    return engine::Color(r + m, g + m, b + m, c.a);
}

void RoulleteCollider::Awake() {
    if (!roullete) {
        // The search for the wheel starts at the grandparent and goes upward, inactive objects
        // included.
        engine::Transform* up = GetTransform()->GetParent();
        up = up ? up->GetParent() : nullptr;
        roullete = up ? up->GetComponentInParent<Roullete>(true) : nullptr;
    }
    if (!snapPoint && GetTransform()->ChildCount() > 0) {
        snapPoint = GetTransform()->GetChild(0);
    }
    if (label) {
        labelScale = label->GetLocalScale();
    }
    if (roullete && roullete->wheelRenderer) {
        const auto& materials = roullete->wheelRenderer->GetSharedMaterials();
        if (materialIndex >= 0 && materialIndex < static_cast<int>(materials.size()) && materials[materialIndex]) {
            materialOff = materials[static_cast<size_t>(materialIndex)];
            // A copy, so that brightening it leaves the off material's colour alone. An index
            // outside the list, or an empty slot, skips this and keeps the stored materials.
            materialOn = std::make_shared<engine::Material>(*materialOff);
            materialOn->SetName("on - " + materialOff->GetName());
            colorOff = materialOn->GetColor();
            colorOn = HighlightColor(colorOff);
            materialOn->SetColor(colorOn);
        }
    }
    SetOn(false);
}

void RoulleteCollider::SetOn(bool state) {
    // A sector lacking the wanted material leaves its slot as it is instead of blanking it.
    if (roullete && (state ? materialOn : materialOff)) {
        roullete->SetMaterial(materialIndex, state ? materialOn : materialOff);
    }
}

void RoulleteCollider::ShowHighlight() {
    highlightSeq.Kill();
    engine::Ref<RoulleteCollider> self(this);
    highlightSeq = engine::Tweens::CreateSequence();
    // Even steps switch on and odd ones off, 0.15 s apart: on at 0, 0.3 and 0.6, off at 0.15, 0.45
    // and 0.75. The last step is an off, so the blinking ends unlit after 0.9 s.
    for (int i = 0; i < 6; ++i) {
        const bool on = i % 2 == 0;
        highlightSeq.AppendCallback([self, on] {
            if (self) {
                self->SetOn(on);
            }
        });
        highlightSeq.AppendInterval(0.15f);
    }
    // Inserted at 0, so the label grows alongside the blinking and not after it. It ends at 1.5
    // times its noted scale.
    highlightSeq.Insert(0.0f, engine::Tweens::Value(1.0f, 1.5f, 0.45f, [self](float v) {
                                  if (self) {
                                      self->SetLabelScale(v);
                                  }
                              }).SetEase(engine::Ease::OutBounce));
}

void RoulleteCollider::StopHighlight() {
    highlightSeq.Kill();
}

void RoulleteCollider::SetLabelScale(float scale) {
    if (label) {
        // Multiplies the scale noted in Awake, not the current one, so repeated calls do not build
        // up.
        label->SetLocalScale(labelScale * scale);
    }
}

// --- Stored fields ---

engine::FieldList<PushObject> PushObject::Fields() {
    // The start pose, the saved velocities and dead are not listed: they are run-time state that
    // Init, Freeze and Die fill in.
    return engine::FieldList<PushObject>("PushObject")
        .Base<LevelPart>()
        .Add("rigidbody", &PushObject::rigidbody)
        .Add("renderer", &PushObject::renderer)
        .Add("collider", &PushObject::collider)
        .Add("drag", &PushObject::drag)
        .Add("angularDrag", &PushObject::angularDrag)
        .Add("isExplosive", &PushObject::isExplosive)
        .Add("explosionPower", &PushObject::explosionPower)
        .Add("explosionRadius", &PushObject::explosionRadius)
        .Add("explosionUpwardsModifier", &PushObject::explosionUpwardsModifier);
}

engine::FieldList<PushBall> PushBall::Fields() {
    return engine::FieldList<PushBall>("PushBall").Base<PushObject>().Add("theRenderer", &PushBall::theRenderer);
}

engine::FieldList<PushBox> PushBox::Fields() {
    return engine::FieldList<PushBox>("PushBox").Base<PushObject>().Add("theRenderer", &PushBox::theRenderer);
}

engine::FieldList<PushSmallBox> PushSmallBox::Fields() {
    return engine::FieldList<PushSmallBox>("PushSmallBox")
        .Base<PushObject>()
        .Add("theRenderer", &PushSmallBox::theRenderer);
}

engine::FieldList<TrampolineTrigger> TrampolineTrigger::Fields() {
    return engine::FieldList<TrampolineTrigger>("TrampolineTrigger").Add("target", &TrampolineTrigger::target);
}

engine::FieldList<Trampoline> Trampoline::Fields() {
    return engine::FieldList<Trampoline>("Trampoline")
        .Base<LevelPart>()
        .Add("triggerCollider", &Trampoline::triggerCollider)
        .Add("trampoline", &Trampoline::trampoline)
        .Add("soundEmitter", &Trampoline::soundEmitter)
        .Add("renderer1", &Trampoline::renderer1)
        .Add("renderer2", &Trampoline::renderer2)
        .Add("force", &Trampoline::force);
}

engine::FieldList<Roullete> Roullete::Fields() {
    auto list = engine::FieldList<Roullete>("Roullete")
                    .Base<LevelPart>()
                    .Add("wheel", &Roullete::wheel)
                    .Add("wheelRenderer", &Roullete::wheelRenderer)
                    .Add("rotateSpeed", &Roullete::rotateSpeed);
    // Materials are asset references and go through AddAsset, so the list is kept in a variable
    // and returned after this call.
    levelfields::AddAsset(list, "sharedMaterials", &Roullete::sharedMaterials);
    return list;
}

engine::FieldList<RoulleteCollider> RoulleteCollider::Fields() {
    auto list = engine::FieldList<RoulleteCollider>("RoulleteCollider")
                    .Add("value", &RoulleteCollider::value)
                    .Add("snapPoint", &RoulleteCollider::snapPoint)
                    .Add("roullete", &RoulleteCollider::roullete)
                    .Add("label", &RoulleteCollider::label)
                    .Add("materialIndex", &RoulleteCollider::materialIndex)
                    .Add("colorOff", &RoulleteCollider::colorOff)
                    .Add("colorOn", &RoulleteCollider::colorOn);
    levelfields::AddAsset(list, "materialOff", &RoulleteCollider::materialOff);
    levelfields::AddAsset(list, "materialOn", &RoulleteCollider::materialOn);
    return list;
}

} // namespace Vexa
