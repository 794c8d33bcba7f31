#include "sdk/EventLog.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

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

bool EventLog::Append(std::string_view fileName, std::string_view service, std::string_view type, std::string_view name,
                      const EventParameters& parameters) {
    const auto path = engine::Files::PersistentData().Resolve(fileName);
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
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(*path).parent_path(), error);
    std::ofstream out(*path, std::ios::app | std::ios::binary);
    // Invalid UTF-8 in a name is replaced rather than failing the whole line.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) {
        engine::Log::Warning("[EventLog] cannot append to ", fileName);
        return false;
    }
    return true;
}

} // namespace sdk
