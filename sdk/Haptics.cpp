/*
 * Counts and logs an impact using the style's value as the index, so NAMES must keep the order of
 * ImpactStyle.
 */
#include "sdk/Haptics.h"

#include "engine/core/Log.h"

namespace sdk {

void Haptics::Impact(ImpactStyle style) {
    if (!enabled) {
        return;
    }
    static const char* const NAMES[] = {"light", "medium", "heavy"};
    ++played[static_cast<int>(style)];
    engine::Log::Debug("[Haptics] impact ", NAMES[static_cast<int>(style)]);
}

} // namespace sdk
