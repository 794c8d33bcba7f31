#include "races/backend/BackendConfig.h"

#include "core/JsonSettingsManager.h"
#include "engine/core/Log.h"
#include "services/gdpr/Config.h"

#include <nlohmann/json.hpp>

namespace Vexa {

namespace {

struct Settings {
    bool loaded = false;
    std::string live;
    std::string test;
    std::string overrideAddress;
    float timeoutSeconds = BackendConfig::DEFAULT_TIMEOUT_SECONDS;
    float overrideTimeout = 0.0f;
};

Settings& S() {
    static Settings settings;
    return settings;
}

void LoadSettings() {
    Settings& s = S();
    if (s.loaded) {
        return;
    }
    s.loaded = true;
    auto text = JsonSettingsManager::Load("BackendSettings");
    if (!text) {
        return;
    }
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("[BackendConfig] BackendSettings is not a JSON object");
        return;
    }
    auto read = [&json](const char* key, std::string& into) {
        if (json.contains(key) && json[key].is_string()) {
            into = json[key].get<std::string>();
        }
    };
    read("urlBaseLive", s.live);
    read("urlBaseTest", s.test);
    if (json.contains("timeoutSeconds") && json["timeoutSeconds"].is_number()) {
        const float seconds = json["timeoutSeconds"].get<float>();
        s.timeoutSeconds = seconds > 0.0f ? seconds : BackendConfig::DEFAULT_TIMEOUT_SECONDS;
    }
}

} // namespace

std::string BackendConfig::urlBaseLive() {
    LoadSettings();
    return S().live;
}

std::string BackendConfig::urlBaseTest() {
    LoadSettings();
    return S().test;
}

std::optional<std::string> BackendConfig::urlBase() {
    LoadSettings();
    std::string base = S().overrideAddress.empty() ? S().live : S().overrideAddress;
    if (base.empty()) {
        engine::Log::Error("[BackendConfig] no backend address is configured");
        return std::nullopt;
    }
    // The same rule as the consent service: https, or http only to this machine.
    if (!GDPR::Config::IsAcceptedBaseAddress(base)) {
        engine::Log::Error("[BackendConfig] the backend address must use https");
        return std::nullopt;
    }
    if (base.back() != '/') {
        base += '/';
    }
    return base;
}

std::optional<std::string> BackendConfig::Url(const std::string& path) {
    auto base = urlBase();
    if (!base) {
        return std::nullopt;
    }
    return *base + path;
}

void BackendConfig::SetBaseAddress(const std::string& address) {
    S().overrideAddress = address;
}

float BackendConfig::TimeoutSeconds() {
    LoadSettings();
    return S().overrideTimeout > 0.0f ? S().overrideTimeout : S().timeoutSeconds;
}

void BackendConfig::SetTimeoutSeconds(float seconds) {
    S().overrideTimeout = seconds;
}

} // namespace Vexa
