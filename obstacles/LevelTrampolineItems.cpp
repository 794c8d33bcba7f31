/*
 * Two authoring items that instantiate a template and resize it instead of generating geometry.
 * Each finds its run-time part on the level object, and edits reach the template as transform
 * scales. At bake time the object is moved out of the item and its part bound to the level before
 * the item is destroyed. If the part is missing, the bake reports an error and still destroys the
 * item.
 */
#include "obstacles/LevelTrampolineItems.h"

#include "obstacles/ObstacleItem.h"
#include "obstacles/PushTemplates.h"

#include "geometry/LevelController.h"

#include "level/PushObjects.h"
#include "level/SoundEmitter.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

using engine::GameObject;
using engine::Quaternion;
using engine::Space;
using engine::Vector2;
using engine::Vector3;

namespace {

/// Height of the trampoline's body, metres, whatever its width.
constexpr float BODY_HEIGHT = 1.9f;
/// Width of the trigger over the pad, as a share of the trampoline's width.
constexpr float TRIGGER_SHARE = 0.63f;
/// The roulette template is modelled 8 m across and 0.5 m high.
constexpr float ROULLETE_MODEL_WIDTH = 8.0f;

} // namespace

// --- Trampoline -----------------------------------------------------------------------------------------------------

GameObject* LevelTrampoline::levelObject() {
    if (GameObject* found = FindLevelObject()) {
        return found;
    }
    _levelObject = PushTemplates::InstantiateLevelObject(PushTemplates::TRAMPOLINE, *GetGameObject());
    return _levelObject.Get();
}

Trampoline* LevelTrampoline::trampoline() {
    // Looked up on each call, with null covering both a missing object and a missing component.
    // Callers have to test the result.
    GameObject* object = levelObject();
    return object ? object->GetComponent<Trampoline>() : nullptr;
}

engine::Transform* LevelTrampoline::trampolineBody() {
    // A failed lookup leaves the cache empty, so the next call tries again instead of remembering
    // the failure.
    if (!_trampolineBody) {
        Trampoline* part = trampoline();
        if (part && part->trampoline) {
            _trampolineBody = part->trampoline->GetTransform()->GetParent();
        }
    }
    return _trampolineBody.Get();
}

engine::Transform* LevelTrampoline::trampolineTrigger() {
    if (!_trampolineTrigger) {
        Trampoline* part = trampoline();
        if (part && part->triggerCollider) {
            _trampolineTrigger = part->triggerCollider->GetTransform();
        }
    }
    return _trampolineTrigger.Get();
}

void LevelTrampoline::Init() {
    LevelItem::Init();
}

void LevelTrampoline::Refresh() {
    // Unlike the roulette, this does not go through LevelItem::Refresh; it runs just these two
    // steps.
    RefreshShape();
    RefreshLocation();
}

void LevelTrampoline::RefreshShape() {
    if (engine::Transform* body = trampolineBody()) {
        // The horizontal axes follow size while the height stays fixed. At size 3 the body scales
        // to (3, 1.9, 3) and the trigger to (1.89, 0.1, 1.89). A template without these pieces is
        // skipped silently here; the bake is what reports a missing part.
        body->SetLocalScale({size, BODY_HEIGHT, size});
    }
    if (engine::Transform* trigger = trampolineTrigger()) {
        trigger->SetLocalScale({size * TRIGGER_SHARE, 0.1f, size * TRIGGER_SHARE});
    }
}

void LevelTrampoline::PrepareForGame() {
    GameObject* object = levelObject();
    Trampoline* part = trampoline();
    // KeepObject has not run yet on this path, so the level object goes away with the item and no
    // half-configured trampoline stays in the level.
    if (!object || !part) {
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no Trampoline in its LevelObject");
        ObstacleItem::DestroyItem(*this);
        return;
    }
    // Moving the object out first is what lets it outlive the item. The part stays valid because
    // it is a component of the moved object.
    ObstacleItem::KeepObject(*this, *object, "Trampoline");
    SoundEmitter* emitter = ObstacleItem::AddSoundEmitter(*object, SoundEmitterType::Trampoline);
    ObstacleItem::BindToLevel(*part);
    part->soundEmitter = emitter;
    part->force = force;
    ObstacleItem::DestroyItem(*this);
}

OrientedPoint LevelTrampoline::GetSurfacePoint(int, Vector2, Space relativeTo) {
    return ObstacleItem::InSpace(*this, OrientedPoint::zero(), relativeTo);
}

engine::FieldList<LevelTrampoline> LevelTrampoline::Fields() {
    return engine::FieldList<LevelTrampoline>("LevelTrampoline")
        .Base<LevelItem>()
        .Add("size", &LevelTrampoline::size)
        .Add("force", &LevelTrampoline::force);
}

// --- Roulette -------------------------------------------------------------------------------------------------------

GameObject* LevelRoullete::levelObject() {
    if (GameObject* found = FindLevelObject()) {
        return found;
    }
    _levelObject = PushTemplates::InstantiateLevelObject(PushTemplates::ROULLETE, *GetGameObject());
    return _levelObject.Get();
}

void LevelRoullete::Init() {
    LevelItem::Init();
}

void LevelRoullete::Refresh() {
    LevelItem::Refresh();
    if (GameObject* object = levelObject()) {
        // Multiplying by 2 divides by the modelled height of 0.5, so the scale is 1 at the default
        // dimensions. Width 4 and height 1 give (0.5, 2, 0.5): half as wide, twice as high.
        const float across = width / ROULLETE_MODEL_WIDTH;
        object->GetTransform()->SetLocalScale({across, height * 2.0f, across});
    }
}

void LevelRoullete::PrepareForGame() {
    GameObject* object = levelObject();
    Roullete* part = object ? object->GetComponent<Roullete>() : nullptr;
    // A null object also yields a null part, so this one test makes it valid to dereference both
    // below.
    if (!part) {
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no Roullete in its LevelObject");
        ObstacleItem::DestroyItem(*this);
        return;
    }
    ObstacleItem::KeepObject(*this, *object, "Roullete");
    ObstacleItem::BindToLevel(*part);
    ObstacleItem::DestroyItem(*this);
}

OrientedPoint LevelRoullete::GetSurfacePoint(int surfaceIndex, Vector2, Space relativeTo) {
    OrientedPoint self;
    // Both poses sit at the wheel's top and face its centre. At width 8 and height 0.5 they are
    // (0, 0.5, -4) and (0, 0.5, 4). The valid indices match GetSurfacesCount, so adding a surface
    // means changing both.
    switch (surfaceIndex) {
    case 0:
        self = OrientedPoint({0.0f, height, -width / 2.0f}, Quaternion::Identity());
        break;
    case 1:
        self = OrientedPoint({0.0f, height, width / 2.0f}, Quaternion::LookRotation(Vector3::Back(), Vector3::Up()));
        break;
    default:
        return OrientedPoint::zero();
    }
    return ObstacleItem::InSpace(*this, self, relativeTo);
}

engine::FieldList<LevelRoullete> LevelRoullete::Fields() {
    return engine::FieldList<LevelRoullete>("LevelRoullete")
        .Base<LevelItem>()
        .Add("width", &LevelRoullete::width)
        .Add("height", &LevelRoullete::height);
}

} // namespace Vexa
