/*
 * Hands out the build's VEXA_VERSION value as a C string.
 */
#include "engine/Version.h"

namespace engine {

const char* EngineVersion() { return VEXA_VERSION; }

} // namespace engine
