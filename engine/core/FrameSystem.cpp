#include "engine/core/FrameSystem.h"

#include "engine/core/Application.h"

namespace engine {

FrameSystem::~FrameSystem() {
    if (registeredWith) {
        registeredWith->RemoveSystem(this);
    }
}

} // namespace engine
