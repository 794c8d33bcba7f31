/*
 * Gives TriggerRelay an empty field list, as its callbacks are not stored.
 */
#include "level/TriggerRelay.h"

#include "level/LevelFieldKit.h"

namespace Vexa {

// --- Stored fields ---

engine::FieldList<TriggerRelay> TriggerRelay::Fields() {
    return engine::FieldList<TriggerRelay>("TriggerRelay");
}

} // namespace Vexa
