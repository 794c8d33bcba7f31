#pragma once
// Static registry of two game-wide events: a test event with two texts (developer screens) and the
// world-updated event raised when the selected world changed.

#include "engine/core/Event.h"

#include <string>

namespace Vexa {

/// Game-wide static events.
class EventManager {
public:
    /// Raised by FireTest with its two texts.
    static inline engine::Event<const std::string&, const std::string&> OnTest;
    /// Raised by FireWorldUpdated.
    static inline engine::Event<> OnWorldUpdated;

    /// Raises OnTest with both values (nothing without listeners).
    static void FireTest(const std::string& testValue1, const std::string& testValue2);
    /// Raises OnWorldUpdated (nothing without listeners).
    static void FireWorldUpdated();
};

} // namespace Vexa
