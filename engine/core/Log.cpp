/*
 * Filters each line by level, then hands it to stderr, an optional file and the registered sinks,
 * in that order. All settings sit in one shared state object that the setters change and Write
 * reads. LogCapture joins the same path by registering a sink for as long as it lives.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>

namespace engine {

namespace {

struct LogState {
    LogLevel minimum = LogLevel::Info;
    bool console = true;
    std::unique_ptr<std::ofstream> file;
    std::map<int, Log::Sink> sinks;
    int nextSinkId = 1;
};

// Built on first use, so a line logged during static initialisation elsewhere still finds a
// constructed state.
LogState& State() {
    static LogState state;
    return state;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (level < state.minimum || level == LogLevel::Off) {
        return;
    }
    if (state.console) {
        // The explicit length is needed because a string_view need not end in a zero byte.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
    if (state.file) {
        *state.file << '[' << LevelName(level) << "] " << message << '\n';
        state.file->flush();
    }
    // Copy so that a sink may remove itself (or another) while lines are delivered.
    auto sinks = state.sinks;
    // The loop walks the copy, so a sink added during delivery first sees the next line.
    for (auto& [id, sink] : sinks) {
        sink(level, message);
    }
}

void Log::SetMinimumLevel(LogLevel level) {
    State().minimum = level;
}
LogLevel Log::MinimumLevel() {
    return State().minimum;
}
void Log::SetConsoleEnabled(bool enabled) {
    State().console = enabled;
}

bool Log::SetFile(const std::string& path) {
    LogState& state = State();
    // The old file closes before the new one opens, so a failed open leaves no file and the error
    // below reaches only stderr and the sinks.
    state.file.reset();
    if (path.empty()) {
        return true;
    }
    auto file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*file) {
        Write(LogLevel::Error, "[Log] Cannot open log file " + path);
        return false;
    }
    state.file = std::move(file);
    return true;
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    // Ids start at 1 and only go up, so a removed sink's id does not come to name a later one.
    int id = state.nextSinkId++;
    state.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Off:
        return "off";
    }
    return "?";
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the object must stay in place and unregister before
    // it dies.
    sinkId = Log::AddSink([this](LogLevel level, std::string_view text) {
        lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId);
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
    int count = 0;
    for (const Line& line : lines) {
        // A line counts once however often it holds the text; an empty text matches every captured
        // line.
        if (line.text.find(text) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

} // namespace engine
