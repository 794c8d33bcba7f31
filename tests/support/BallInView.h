#pragma once
// What a player sees of a ball through a camera: whether its centre projects inside the picture (in front of the
// camera), and whether the straight line from the camera to it passes through any of a level's colliders (walls,
// goal boxes, blocks) before it gets there. Other balls in the way are not level geometry and do not count.

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

namespace vexatest {

struct BallSight {
    bool inPicture = false;
    /// Name of the first level collider on the line from the camera to the ball; empty when none.
    std::string hiddenBy;
    bool Seen() const { return inPicture && hiddenBy.empty(); }
};

/// Looks at the point ball (a ball's centre) through camera; levels are the roots of the level's objects (a
/// course chained from parts has one per part beside its own).
inline BallSight LookAt(const engine::Camera& camera, engine::Vector3 ball,
                        const std::vector<const engine::GameObject*>& levels) {
    BallSight sight;
    const engine::Vector3 v = camera.WorldToViewportPoint(ball);
    sight.inPicture = v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
    const engine::Vector3 eye = camera.GetTransform()->GetPosition();
    const engine::Vector3 toBall = ball - eye;
    const float distance = toBall.Magnitude();
    if (distance < 1e-4f) {
        return sight;
    }
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(eye, toBall / distance, distance)) {
        const engine::GameObject* object = hit.collider != nullptr ? hit.collider->GetGameObject() : nullptr;
        for (const engine::GameObject* level : levels) {
            if (object != nullptr && level != nullptr && object->GetTransform()->IsChildOf(level->GetTransform())) {
                sight.hiddenBy = object->GetName();
                return sight;
            }
        }
    }
    return sight;
}

} // namespace vexatest
