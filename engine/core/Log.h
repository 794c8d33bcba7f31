#pragma once
// The engine log: plain-English lines with a level, written to stderr and optionally to a file.
// Tests capture lines to assert on messages the game must print.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Severity of a log line; lines below the current minimum are dropped.
enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

/// Process-wide log with static entry points; every call runs on the main thread.
class Log {
public:
    /// Receives every line that passes the minimum level.
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// Writes one line at the given level.
    static void Write(LogLevel level, std::string_view message);

    /// Streams the arguments into one line: Log::Info("[Level] loaded ", name).
    template <typename... Args> static void Debug(const Args&... args) { Emit(LogLevel::Debug, args...); }
    /// Streams the arguments into one informational line.
    template <typename... Args> static void Info(const Args&... args) { Emit(LogLevel::Info, args...); }
    /// Streams the arguments into one warning line.
    template <typename... Args> static void Warning(const Args&... args) { Emit(LogLevel::Warning, args...); }
    /// Streams the arguments into one error line.
    template <typename... Args> static void Error(const Args&... args) { Emit(LogLevel::Error, args...); }

    /// Lines below this level are dropped (default Info).
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    /// Whether lines go to stderr (default true; tests may silence it).
    static void SetConsoleEnabled(bool enabled);
    /// Appends every line to the file; an empty path closes it. Returns false when the file cannot be opened.
    static bool SetFile(const std::string& path);
    /// Adds a sink and returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    /// Name of a level as written in front of each line ("info", "warning" ...).
    static const char* LevelName(LogLevel level);

private:
    template <typename... Args> static void Emit(LogLevel level, const Args&... args) {
        if (level < MinimumLevel()) {
            return;
        }
        std::ostringstream stream;
        (stream << ... << args);
        Write(level, stream.str());
    }
};

/// Collects log lines while it lives; for tests that assert on what the game printed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines; }
    /// True when some captured line contains the text.
    bool Contains(std::string_view text) const;
    /// How many captured lines contain the text.
    int Count(std::string_view text) const;
    void Clear() { lines.clear(); }

private:
    std::vector<Line> lines;
    int sinkId = -1;
};

} // namespace engine
