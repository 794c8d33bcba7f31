#include "races/ml/MLCourse.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/Level.h"
#include "level/PointsPath.h"
#include "races/ml/MLEnvironmentControllerVXAbstract.h"

#include <algorithm>

namespace Vexa {

OrientedPoint MLCourse::NarrowStartSlot(const OrientedPoint& start, int index) {
    const float x = index % 2 == 0 ? -SLOT_HALF_GAP : SLOT_HALF_GAP;
    return start.TransformOrientedPoint(OrientedPoint(
        engine::Vector3(x, 0.0f, SLOT_ROW * static_cast<float>(index / 2)), engine::Quaternion::Identity()));
}

engine::GameObject* MLCourse::AddFinishTrigger(Level& level) {
    const OrientedPoint finish = level.GetPointFinish(engine::Space::World);
    engine::GameObject* object = engine::GameObject::Create("ML Finish");
    object->SetTag("Finish");
    object->GetTransform()->SetParent(level.GetTransform());
    object->GetTransform()->SetPositionAndRotation(finish.position + finish.up() * (FINISH_HEIGHT * 0.5f),
                                                   finish.rotation);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize({FINISH_WIDTH, FINISH_HEIGHT, FINISH_DEPTH});
    box->SetTrigger(true);
    return object;
}

void MLCourse::MeasurePaths(MLEnvironmentControllerVXAbstract& environment,
                            const std::vector<std::shared_ptr<PointsPath>>& paths) {
    float lowest = 3.4028235e38f;
    float furthest = -3.4028235e38f;
    for (const auto& path : paths) {
        if (!path) {
            continue;
        }
        if (const int low = path->GetLowestPointIndex(); low >= 0) {
            lowest = std::min(lowest, path->points[static_cast<size_t>(low)].y);
        }
        if (const int far = path->GetFurthestOnZPointIndex(); far >= 0) {
            furthest = std::max(furthest, path->points[static_cast<size_t>(far)].z);
        }
    }
    environment.SetLowestYInLevel(lowest);
    environment.SetLervelZLength(furthest);
}

} // namespace Vexa
