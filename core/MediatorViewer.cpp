/*
 * Copies the manager's mediator names on request; while the manager is gone, refresh stays set, so
 * the rebuild waits for a frame that has one.
 */
#include "core/MediatorViewer.h"

#include "core/MediatorManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vexa {

void MediatorViewer::Start() {
    mediators.clear();
    GetTransform()->SetAsFirstSibling();
}

void MediatorViewer::LateUpdate() {
    std::shared_ptr<MediatorManager> manager = mediatorManager.lock();
    if (!manager || !refresh) {
        return;
    }
    refresh = false;
    mediators.clear();
    for (const auto& mediator : manager->DebugGetMediators()) {
        mediators.push_back(mediator->GetName());
    }
}

} // namespace Vexa
