/*
 * Borrows ball views from the pool for the spawnpoints and keeps their controllers by number, so
 * that Clear can hand the same views back before the next set is made.
 */
#include "flow/run/SpawnpointBalls.h"

#include "ball/SphereManager.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "engine/scene/GameObject.h"
#include "level/Spawnpoints.h"

namespace Vexa {

void SpawnpointBalls::Clear(SphereManager* spheres) {
    for (auto& [number, controller] : spawnpointSpheres) {
        if (spheres != nullptr && controller != nullptr && controller->view) {
            spheres->ReleaseSphereView(controller->view.Get());
        }
    }
    spawnpointSpheres.clear();
}

void SpawnpointBalls::Reset(SphereManager* spheres, const std::vector<Spawnpoint*>& spawnpoints,
                            VexaSphereModels model) {
    // Runs before the pool is tested, so the old entries are forgotten even when no new balls can
    // be made.
    Clear(spheres);
    if (spheres == nullptr) {
        return;
    }
    for (Spawnpoint* spawnpoint : spawnpoints) {
        if (spawnpoint == nullptr) {
            continue;
        }
        // When the pool gives no view, the spawnpoint gets no map entry, so readers must expect
        // missing numbers.
        if (VisualSphereView* view = spheres->GetSphereView(model)) {
            spawnpointSpheres[spawnpoint->spawnpointNumber] =
                SphereManager::PrepareForSpawnpoint(view, spawnpoint->GetTransform());
            view->GetGameObject()->SetActive(true);
        }
    }
}

} // namespace Vexa
