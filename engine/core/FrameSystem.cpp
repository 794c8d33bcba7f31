/*
 * Spares the loop a dangling pointer when a registered system dies.
 */
#include "engine/core/FrameSystem.h"

#include "engine/core/FrameLoop.h"

namespace engine {

FrameSystem::~FrameSystem() {
    if (registeredWith) {
        registeredWith->RemoveSystem(this);
    }
}

} // namespace engine
