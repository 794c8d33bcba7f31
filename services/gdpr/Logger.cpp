/*
 * With logging off it returns before building the text, so broadcastLogs alone sends nothing;
 * listeners get a line after the engine log.
 */
#include "services/gdpr/Logger.h"

#include "engine/core/Log.h"

namespace GDPR {

engine::Event<std::string> Logger::LogEvent;

void Logger::Log(const std::string& type, const std::string& method, const std::string& message) {
    if (!enableLogging) {
        return;
    }
    const std::string text = "[" + type + "] " + method + " >> " + message;
    engine::Log::Info(text);
    if (broadcastLogs) {
        LogEvent.Invoke(text);
    }
}

} // namespace GDPR
