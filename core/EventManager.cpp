/*
 * Raises the two static events on a caller's behalf, each only after checking that it has a
 * handler.
 */
#include "core/EventManager.h"

namespace Vexa {

void EventManager::FireTest(const std::string& testValue1, const std::string& testValue2) {
    if (OnTest.HasHandlers()) {
        OnTest.Invoke(testValue1, testValue2);
    }
}

void EventManager::FireWorldUpdated() {
    if (OnWorldUpdated.HasHandlers()) {
        OnWorldUpdated.Invoke();
    }
}

} // namespace Vexa
