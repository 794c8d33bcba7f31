/*
 * Switches a level's respawn markers and checkpoints between reached and unreached, and works out
 * where a ball is put back. Init finds renderers, materials or rest poses on the child objects,
 * SetActivated then changes the look from them, and a level reset goes back through
 * SetActivated(false). Spawnpoint takes its LED material in OnLevelInit, while both checkpoint
 * kinds run Init on the first SetActivated if it has not run yet. Triggers are switched by the
 * level's physics calls as well as, for Spawnpoint and CheckpointV2, by activation. The Fields
 * lists name the members that are stored; run-time state such as isActivated stays out of them.
 */
#include "level/Spawnpoints.h"

#include "level/Level.h"
#include "level/LevelFieldKit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "level/LevelTheme.h"
#include "level/Powerups.h"

namespace Vexa {

// Each channel is one byte scaled to 0..1, red in the highest of the three. SPAWNPOINT_LED_ON,
// 0x00F7FF, gives red 0, green 247/255 = 0.97 and blue 1. Bits above the lower 24 are masked away,
// so they cannot act as an alpha.
engine::Color HexColor(uint32_t rgb) {
    return engine::Color(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f);
}

namespace {
// Accepts null, so callers can pass optional effect objects without testing them.
void Show(engine::GameObject* object, bool state) {
    if (object) {
        object->SetActive(state);
    }
}
} // namespace

// --- Spawnpoint ---------------------------------------------------------------------------------------------------

void Spawnpoint::Init() {
    if (!body) {
        return;
    }
    if (auto* renderer = body->GetComponent<engine::Renderer>()) {
        const auto& materials = renderer->GetMaterials();
        // Slot 1 is the LED in the [main, LED] order that SetMaterials writes. A body with a
        // single material leaves ledMaterial as it was, and SetActivated then skips the colour.
        if (materials.size() > 1) {
            ledMaterial = materials[1];
        }
    }
}

// The trigger is the inverse of the state: a reached marker cannot report the ball again until a
// reset turns it back on.
void Spawnpoint::SetActivated(bool state) {
    isActivated = state;
    if (triggerCollider) {
        triggerCollider->SetEnabled(!state);
    }
    if (ledMaterial) {
        ledMaterial->SetColor(HexColor(state ? SPAWNPOINT_LED_ON : SPAWNPOINT_LED_OFF));
    }
    Show(particlesOnRay, state);
    Show(particlesOnSparkle, state);
    Show(particlesOffSparkle, !state);
}

// Writes the same collider flag as SetActivated, so whichever of the two ran last decides whether
// the trigger is on.
void Spawnpoint::EnablePhysics(bool state) {
    if (triggerCollider) {
        triggerCollider->SetEnabled(state);
    }
}

void Spawnpoint::SetMaterials(const MaterialsSpawnpoint& set) {
    // The order matters: Init looks for the LED in slot 1.
    SetMaterials(std::vector<MaterialRef>{set.main, set.led});
}

void Spawnpoint::SetMaterials(std::vector<MaterialRef> materials) {
    if (body) {
        if (auto* renderer = body->GetComponent<engine::Renderer>()) {
            renderer->SetSharedMaterials(std::move(materials));
        }
    }
}

void Spawnpoint::OnLevelReset() {
    SetActivated(false);
    // Gives the object its numbered name again, so number 3 becomes "Spawnpoint 3" after each
    // reset.
    GetGameObject()->SetName("Spawnpoint " + std::to_string(spawnpointNumber));
}

void Spawnpoint::OnLevelThemeChanged(LevelTheme* theme) {
    if (theme) {
        SetMaterials(theme->spawnpoint);
    }
}

// Running in LateUpdate lets the marker read the spawnpoint's and camera's poses after the frame's
// Update calls have moved them. Without a spawnpoint it keeps its last pose; without a camera it
// still follows but does not turn.
void SpawnpointNoNet::LateUpdate() {
    Spawnpoint* target = spawnpoint.Get();
    if (!target) {
        return;
    }
    GetTransform()->SetLocalPosition(target->GetTransform()->TransformPoint(spawnpointPositionOffset));
    if (engine::Camera* camera = theCamera.Get()) {
        // The direction runs from the camera to the marker, so the marker's forward axis points
        // away from the viewer. When both are at the same place there is no direction to look
        // along, and the old rotation stays.
        const engine::Vector3 direction = GetTransform()->GetPosition() - camera->GetTransform()->GetPosition();
        if (direction.SqrMagnitude() > 0.0f) {
            GetTransform()->SetLocalRotation(engine::Quaternion::LookRotation(direction));
        }
    }
}

// --- Checkpoint ---------------------------------------------------------------------------------------------------

void Checkpoint::Init() {
    if (body) {
        // This is the rest pose SetActivated(false) returns the body to, so Init has to run before
        // anything moves the body. Calling it again later would record the moved pose as the rest
        // pose.
        bodyInitialPosition = body->GetTransform()->GetLocalPosition();
        bodyInitialRotation = body->GetTransform()->GetLocalRotation();
        // Replaces the stored bowlingPin with whatever the body carries, null included, and gives
        // the pin its link back to this checkpoint.
        bowlingPin = body->GetComponent<BowlingPin>();
        if (bowlingPin) {
            bowlingPin->checkpoint = this;
        }
    }
    initilized = true;
}

// Activating only records the flag. Deactivating does the work: it puts the body back in its rest
// pose and resets the pin.
void Checkpoint::SetActivated(bool state) {
    // Without this, a reset arriving before Init would move the body to a pose that was never
    // recorded.
    if (!initilized) {
        Init();
    }
    isActivated = state;
    if (state) {
        return;
    }
    if (body) {
        body->GetTransform()->SetLocalPositionAndRotation(bodyInitialPosition, bodyInitialRotation);
    }
    if (bowlingPin) {
        bowlingPin->ResetRigidbody();
        bowlingPin->isActivated = false;
    }
}

// Slides the body from its current local position to (0, 0, 10) in 0.2 seconds, starting slowly
// and speeding up, then hides the key, frame and shine.
void Checkpoint::StartCollectAnimation() {
    if (!body) {
        return;
    }
    // Ends a slide still in progress, so two tweens never write the body's position at once.
    tweenCollect.Kill();
    // Both callbacks test this Ref before touching members, so they do nothing once it no longer
    // resolves.
    engine::Ref<Checkpoint> self(this);
    engine::Transform* t = body->GetTransform();
    tweenCollect = engine::Tweens::Value(t->GetLocalPosition(), engine::Vector3(0.0f, 0.0f, 10.0f), 0.2f,
                                         [self, t](engine::Vector3 p) {
                                             if (self) {
                                                 t->SetLocalPosition(p);
                                             }
                                         })
                       .SetEase(engine::Ease::InSine)
                       .OnComplete([self] {
                           if (self) {
                               Show(self->partKey, false);
                               Show(self->partFrame, false);
                               Show(self->partShine, false);
                           }
                       });
}

void Checkpoint::StopCollectAnimation() {
    tweenCollect.Kill();
}

void Checkpoint::OnLevelReset() {
    SetActivated(false);
}

void Checkpoint::OnLevelEnablePhysics(bool state) {
    if (triggerCollider) {
        triggerCollider->SetEnabled(state);
    }
}

// --- CheckpointV2 -------------------------------------------------------------------------------------------------

void CheckpointV2::Init() {
    // A missing object yields a null renderer, which also overwrites a stored one; SetActivated
    // tests for null before using them.
    const auto rendererOf = [](engine::GameObject* o) { return o ? o->GetComponent<engine::Renderer>() : nullptr; };
    bobyMiddleRenderer = rendererOf(bobyMiddle);
    bobyEndLeftRenderer = rendererOf(bobyEndLeft);
    bobyEndRightRenderer = rendererOf(bobyEndRight);
    bobySpawnpointRenderer = rendererOf(bobySpawnpoint);
    initilized = true;
}

void CheckpointV2::SetActivated(bool state) {
    if (!initilized) {
        Init();
    }
    isActivated = state;
    if (triggerCollider) {
        triggerCollider->SetEnabled(!state);
    }
    const MaterialRef& led = state ? materialLedActivated : materialLedNotActivated;
    const MaterialRef& bodyMaterial = state ? materialBodyActivated : materialBodyNotActivated;
    if (bobyMiddleRenderer) {
        auto materials = bobyMiddleRenderer->GetSharedMaterials();
        // Grows the list to at least two slots but never cuts it: one material becomes two, four
        // stay four and the last two are kept.
        materials.resize(std::max<size_t>(materials.size(), 2));
        materials[0] = led;
        materials[1] = bodyMaterial;
        // The end pieces receive the middle's whole list, extra slots included. Their own lists
        // are not read, and without a middle renderer they are left unchanged.
        for (engine::Renderer* r : {bobyMiddleRenderer, bobyEndLeftRenderer, bobyEndRightRenderer}) {
            if (r) {
                r->SetSharedMaterials(materials);
            }
        }
    }
    if (bobySpawnpointRenderer) {
        auto materials = bobySpawnpointRenderer->GetSharedMaterials();
        // The respawn piece uses another layout: LED in slot 0 and body in slot 2. Slot 1 is left
        // alone, so three slots must exist before writing.
        materials.resize(std::max<size_t>(materials.size(), 3));
        materials[0] = led;
        materials[2] = bodyMaterial;
        bobySpawnpointRenderer->SetSharedMaterials(materials);
    }
}

void CheckpointV2::OnLevelEnablePhysics(bool state) {
    if (triggerCollider) {
        triggerCollider->SetEnabled(state);
    }
}

// --- Stored fields ---

engine::FieldList<Spawnpoint> Spawnpoint::Fields() {
    auto list = engine::FieldList<Spawnpoint>("Spawnpoint")
                    .Base<LevelPart>()
                    .Add("spawnpointNumber", &Spawnpoint::spawnpointNumber)
                    .Add("spawnPoint", &Spawnpoint::spawnPoint)
                    .Add("triggerCollider", &Spawnpoint::triggerCollider)
                    .Add("particlesOnRay", &Spawnpoint::particlesOnRay)
                    .Add("particlesOnSparkle", &Spawnpoint::particlesOnSparkle)
                    .Add("particlesOffSparkle", &Spawnpoint::particlesOffSparkle)
                    .Add("body", &Spawnpoint::body);
    // Material references go through AddAsset, which extends the same list, instead of the Add
    // used for plain members and object links.
    levelfields::AddAsset(list, "ledMaterial", &Spawnpoint::ledMaterial);
    return list;
}

// Multiplies each part's local pose by the inverse of MarkerTurn. The root's rotation is track *
// turn, so turn * inverse(turn) cancels and the part stands as if the root had the plain track
// pose. Call it once per marker: a second call would turn the parts again. The root and trigger
// are not touched.
void Spawnpoint::StandVisiblePartsUpright() {
    const engine::Quaternion back = engine::Quaternion::Inverse(MarkerTurn());
    for (engine::GameObject* part : {body, particlesOnRay, particlesOnSparkle, particlesOffSparkle}) {
        // Limited to direct children, because a part nested under another one already moves with
        // its parent and would be turned twice.
        if (part != nullptr && part->GetTransform()->GetParent() == GetTransform()) {
            engine::Transform* t = part->GetTransform();
            t->SetLocalPositionAndRotation(back * t->GetLocalPosition(), back * t->GetLocalRotation());
        }
    }
}

// Removes the marker turn from the world rotation, lifts the point by BALL_HEIGHT and converts the
// result to level space. For a level marker at (0, 2, 0) and a root at the origin, the ball's
// centre comes out at (0, 2.7, 0).
OrientedPoint Spawnpoint::UprightBallPose() const {
    // Without a level the pose is taken relative to OrientedPoint::zero().
    const OrientedPoint root = level != nullptr ? level->RootPose() : OrientedPoint::zero();
    const engine::Transform* t = GetTransform();
    const OrientedPoint upright(t->GetPosition(), t->GetRotation() * engine::Quaternion::Inverse(MarkerTurn()));
    // The lift follows the upright frame's own up axis, so on a banked track the ball is raised
    // away from the surface, not straight up in the world.
    const engine::Vector3 over = upright.TransformPoint({0.0f, BALL_HEIGHT, 0.0f});
    return root.InverseTransformOrientedPoint(OrientedPoint(over, upright.rotation));
}

// Only the offset is stored. The spawnpoint and camera references are not listed and have to be
// set at run time.
engine::FieldList<SpawnpointNoNet> SpawnpointNoNet::Fields() {
    return engine::FieldList<SpawnpointNoNet>("SpawnpointNoNet")
        .Add("spawnpointPositionOffset", &SpawnpointNoNet::spawnpointPositionOffset);
}

// The rest pose and initilized are not listed, so they come from Init and not from stored data.
engine::FieldList<Checkpoint> Checkpoint::Fields() {
    return engine::FieldList<Checkpoint>("Checkpoint")
        .Base<LevelPart>()
        .Add("checkpointNumber", &Checkpoint::checkpointNumber)
        .Add("triggerCollider", &Checkpoint::triggerCollider)
        .Add("body", &Checkpoint::body)
        .Add("partKey", &Checkpoint::partKey)
        .Add("partFrame", &Checkpoint::partFrame)
        .Add("partShineContainer", &Checkpoint::partShineContainer)
        .Add("partShine", &Checkpoint::partShine)
        .Add("aniSpeedRotateKey", &Checkpoint::aniSpeedRotateKey)
        .Add("aniSpeedRotateFrame", &Checkpoint::aniSpeedRotateFrame)
        .Add("aniSpeedRotateShine", &Checkpoint::aniSpeedRotateShine)
        .Add("bowlingPin", &Checkpoint::bowlingPin);
}

// The renderers are listed, yet Init looks them up again from the four objects, so the object
// links decide which renderers are used.
engine::FieldList<CheckpointV2> CheckpointV2::Fields() {
    auto list = engine::FieldList<CheckpointV2>("CheckpointV2")
                    .Base<LevelPart>()
                    .Add("checkpointNumber", &CheckpointV2::checkpointNumber)
                    .Add("isSpawnpoint", &CheckpointV2::isSpawnpoint)
                    .Add("spawnpoint", &CheckpointV2::spawnpoint)
                    .Add("triggerCollider", &CheckpointV2::triggerCollider)
                    .Add("bobyMiddle", &CheckpointV2::bobyMiddle)
                    .Add("bobyEndLeft", &CheckpointV2::bobyEndLeft)
                    .Add("bobyEndRight", &CheckpointV2::bobyEndRight)
                    .Add("bobySpawnpoint", &CheckpointV2::bobySpawnpoint)
                    .Add("bobyMiddleRenderer", &CheckpointV2::bobyMiddleRenderer)
                    .Add("bobyEndLeftRenderer", &CheckpointV2::bobyEndLeftRenderer)
                    .Add("bobyEndRightRenderer", &CheckpointV2::bobyEndRightRenderer)
                    .Add("bobySpawnpointRenderer", &CheckpointV2::bobySpawnpointRenderer);
    levelfields::AddAsset(list, "materialLedActivated", &CheckpointV2::materialLedActivated);
    levelfields::AddAsset(list, "materialLedNotActivated", &CheckpointV2::materialLedNotActivated);
    levelfields::AddAsset(list, "materialBodyActivated", &CheckpointV2::materialBodyActivated);
    levelfields::AddAsset(list, "materialBodyNotActivated", &CheckpointV2::materialBodyNotActivated);
    return list;
}

} // namespace Vexa
