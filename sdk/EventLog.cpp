#include "sdk/EventLog.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace sdk {

namespace {

std::string UtcNowText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

} // namespace

bool EventLog::IsAcceptedFileName(std::string_view fileName) {
    // Only an event log may be appended to: never the store, the settings or a save that share the folder.
    const std::string_view extension = ".jsonl";
    const std::size_t slash = fileName.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    return name.size() > extension.size() && name.substr(name.size() - extension.size()) == extension;
}

bool EventLog::Append(std::string_view fileName, std::string_view service, std::string_view type, std::string_view name,
                      const EventParameters& parameters) {
    if (!IsAcceptedFileName(fileName)) {
        engine::Log::Warning("[EventLog] refused to append to \"", fileName, "\": an event log ends in .jsonl");
        return false;
    }
    const auto path = engine::Files(engine::Paths::StatePath()).Resolve(fileName);
    if (!path) {
        return false;
    }
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        std::visit([&values, &key](const auto& v) { values[key] = v; }, value);
    }
    nlohmann::ordered_json line = {{"time", UtcNowText()},
                                   {"service", std::string(service)},
                                   {"type", std::string(type)},
                                   {"name", std::string(name)},
                                   {"parameters", std::move(values)}};
    // Invalid UTF-8 in a name is replaced rather than failing the whole line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    engine::Files::CreatePrivateFolder(std::filesystem::path(*path).parent_path().string());
    // No link is followed at the last step (a link made after the check above cannot redirect the append), a
    // new log is the player's own, and the open never waits: a named pipe there would hold the game until
    // something reads it. Only a regular file is appended to.
    int descriptor = ::open(path->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    struct stat info {};
    // A named pipe with no reader refuses a non-blocking open (ENXIO); one with a reader opens, and is refused here.
    const bool special = descriptor < 0 ? errno == ENXIO : ::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode);
    if (special) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        // Told once per file: every event would say it again.
        static std::mutex toldMutex;
        static std::set<std::string> told;
        std::lock_guard<std::mutex> guard(toldMutex);
        if (told.insert(*path).second) {
            engine::Log::Warning("[EventLog] cannot append to ", fileName, ": it is not a regular file");
        }
        return false;
    }
    if (descriptor >= 0) {
        ::fcntl(descriptor, F_SETFL, O_APPEND); // writes to a regular file never wait; back to plain errors
    }
    bool ok = descriptor >= 0;
    if (ok) {
        const char* data = text.data();
        std::size_t left = text.size();
        while (ok && left > 0) {
            const ssize_t written = ::write(descriptor, data, left);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            ok = written > 0;
            if (ok) {
                data += written;
                left -= static_cast<std::size_t>(written);
            }
        }
        ok = (::close(descriptor) == 0) && ok;
    }
    if (!ok) {
        engine::Log::Warning("[EventLog] cannot append to ", fileName, ": ", std::strerror(errno));
        return false;
    }
    return true;
}

} // namespace sdk
