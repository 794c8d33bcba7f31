/*
 * Hands out the version macro, whose value is fixed at compile time.
 */
#include "engine/core/Version.h"

namespace engine {

const char* EngineVersion() {
    return VEXA_VERSION;
}

} // namespace engine
