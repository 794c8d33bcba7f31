#pragma once
// The consent module's switchable log: lines "[type] method >> message" go to the engine log only while
// enableLogging is set, and are also broadcast to LogEvent (the consent test scene's console) while
// broadcastLogs is set too.

#include "engine/core/Event.h"

#include <string>

namespace GDPR {

/// Static switchable logger.
class Logger {
public:
    static inline bool enableLogging = false;
    static inline bool broadcastLogs = false;
    static engine::Event<std::string> LogEvent;

    /// Logs "[type] method >> message" when enabled.
    static void Log(const std::string& type, const std::string& method, const std::string& message);
};

} // namespace GDPR
