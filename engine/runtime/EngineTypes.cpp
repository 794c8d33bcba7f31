/*
 * Runs the registration functions of five engine modules in a fixed order, at most once per
 * process.
 */
#include "engine/runtime/EngineTypes.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioRegistry.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/render/RenderRegistry.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

void RegisterEngineTypes() {
    static bool done = false;
    if (done) {
        return;
    }
    // Set before registering, so a nested call returns at once.
    done = true;
    Resources::RegisterBuiltins();
    RegisterRenderTypes();
    RegisterPhysicsTypes();
    RegisterAudioTypes();
    RegisterUiComponents();
}

} // namespace engine
