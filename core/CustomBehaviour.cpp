/*
 * Logs a warning that names the object instead of pausing; execution carries on.
 */
#include "core/CustomBehaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Vexa {

void CustomBehaviour::DebugBreak() {
    engine::Log::Warning("[CustomBehaviour] Debug break requested by ", GetGameObject()->GetName());
}

} // namespace Vexa
