#pragma once
// The early prototype's one spawn point: the object "SpawnPoint", found or created on first use. The controller
// puts it at the level start; the ball is reset onto it and the orbit camera frames it during a respawn.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Vexa::Prototype {

/// The spawn point component and its static access.
class SpawnPointOld : public engine::Behaviour {
public:
    /// Name of the spawn point's object.
    static constexpr const char* OBJECT_NAME = "SpawnPoint";

    /// The spawn point stands at the level start (set by every SetPosition).
    static inline bool isLevelStart = false;

    /// The spawn point component, found or created.
    static SpawnPointOld* GetInstance();
    /// The spawn point's object, found or created.
    static engine::GameObject* GetGameObject();
    /// Moves the spawn object; records whether this is the level start.
    static void SetPosition(engine::Vector3 pos, bool isAtLevelStart);
    /// Turns the spawn object.
    static void SetRotation(engine::Quaternion rot);

    /// Where a level start marker puts the spawn point: its local point (0, 0.5415, 0), or (0, 0.75, 0) for the
    /// older marker "Level Start Old", in world space.
    static engine::Vector3 PointAboveStartMarker(const engine::GameObject& marker);

private:
    static void Init();
    static inline engine::Ref<SpawnPointOld> instance;
    static inline engine::Ref<engine::GameObject> parentObject;
};

} // namespace Vexa::Prototype
