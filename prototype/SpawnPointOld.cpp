/*
 * Keeps one spawn object behind static functions. The getters and setters all run Init first,
 * which caches the object and its component in static references, so callers need no set-up order.
 * With the editor flag on, that first lookup also places the point, from a debug marker or else a
 * level start marker. Without it, the object stays where it is until SetPosition or SetRotation is
 * called.
 */
#include "prototype/SpawnPointOld.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "prototype/UtilsOld.h"

namespace Vexa::Prototype {

using engine::GameObject;

void SpawnPointOld::Init() {
    // While the cached component is there, the placement below is skipped, so a later call cannot
    // undo a position given to SetPosition.
    if (instance) {
        return;
    }
    GameObject* object = GameObject::Find(OBJECT_NAME);
    SpawnPointOld* component = object ? object->GetComponent<SpawnPointOld>() : nullptr;
    if (!object) {
        object = GameObject::Create(OBJECT_NAME);
    }
    if (!component) {
        component = object->AddComponent<SpawnPointOld>();
    }
    instance = component;
    parentObject = object;
    if (!UtilsOld::isEditor) {
        return;
    }
    // A developer's debug marker wins over the level start while editing.
    if (GameObject* debug = GameObject::Find("DEBUG Spawn")) {
        object->GetTransform()->SetPositionAndRotation(debug->GetTransform()->GetPosition(),
                                                       debug->GetTransform()->GetRotation());
        return;
    }
    GameObject* start = GameObject::Find("Level Start");
    if (!start) {
        start = GameObject::Find("Level Start Old");
    }
    if (start) {
        engine::Log::Info("init spawn point to Level Start");
        isLevelStart = true;
        object->GetTransform()->SetPositionAndRotation(PointAboveStartMarker(*start),
                                                       start->GetTransform()->GetRotation());
    }
}

SpawnPointOld* SpawnPointOld::GetInstance() {
    Init();
    return instance.Get();
}

GameObject* SpawnPointOld::GetGameObject() {
    Init();
    return parentObject.Get();
}

void SpawnPointOld::SetPosition(engine::Vector3 pos, bool isAtLevelStart) {
    Init();
    if (GameObject* object = parentObject.Get()) {
        object->GetTransform()->SetPosition(pos);
    }
    isLevelStart = isAtLevelStart;
}

void SpawnPointOld::SetRotation(engine::Quaternion rot) {
    Init();
    if (GameObject* object = parentObject.Get()) {
        object->GetTransform()->SetRotation(rot);
    }
}

engine::Vector3 SpawnPointOld::PointAboveStartMarker(const GameObject& marker) {
    // The offset is in the marker's local space, so a tilted marker shifts the point along its own
    // up axis.
    const float up = marker.GetName() == "Level Start Old" ? 0.75f : 0.5415f;
    return marker.GetTransform()->TransformPoint(engine::Vector3(0.0f, up, 0.0f));
}

} // namespace Vexa::Prototype
