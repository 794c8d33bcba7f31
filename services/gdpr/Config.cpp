/*
 * Supplies the service address and the time-out of a consent call from two layers: values read
 * once from the settings and overrides set at run time. Both getters load the settings on demand
 * and prefer an override when one is present. The address is checked each time it is asked for, so
 * an override has to pass the same test as the configured one.
 */
#include "services/gdpr/Config.h"

#include "core/JsonSettingsManager.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace GDPR {

namespace {

// Overrides have their own fields, so clearing one brings back the loaded value without reading
// the file again. An empty address or a time-out of 0 means no override.
struct Settings {
    bool loaded = false;
    std::string baseAddress;
    float timeoutSeconds = Config::DEFAULT_TIMEOUT_SECONDS;
    std::string overrideAddress;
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
    // Set before reading, so a missing or malformed file is tried once and the defaults stay.
    s.loaded = true;
    auto text = Vexa::JsonSettingsManager::Load("ConsentSettings");
    if (!text) {
        return;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in the same error as an array would.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("[GDPR.Config] ConsentSettings is not a JSON object");
        return;
    }
    if (json.contains("baseAddress") && json["baseAddress"].is_string()) {
        s.baseAddress = json["baseAddress"].get<std::string>();
    }
    if (json.contains("timeoutSeconds") && json["timeoutSeconds"].is_number()) {
        const float seconds = json["timeoutSeconds"].get<float>();
        s.timeoutSeconds = seconds > 0.0f ? seconds : Config::DEFAULT_TIMEOUT_SECONDS;
    }
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

bool Config::IsAcceptedBaseAddress(const std::string& address) {
    const std::string lower = Lower(address);
    // Spaces, control characters and DEL are refused anywhere in the address, not only in the
    // host.
    if (std::any_of(lower.begin(), lower.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; })) {
        return false;
    }
    const bool secure = lower.rfind("https://", 0) == 0;
    if (!secure && lower.rfind("http://", 0) != 0) {
        return false;
    }
    // The authority runs to the first "/", "?" or "#". A user part ("name@") is refused outright: a reader of the
    // address would take the part before "@" for the host, and the call would go to the host after it.
    const std::string rest = lower.substr(secure ? 8 : 7);
    const std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty() || authority.find('@') != std::string::npos) {
        return false;
    }
    // The host, without the port: "[::1]:8080" -> "[::1]", "localhost:9" -> "localhost".
    std::string host = authority;
    std::string port;
    // An IPv6 host contains colons itself, so its port is looked for only after the closing
    // bracket.
    if (host.front() == '[') {
        const std::size_t close = host.find(']');
        if (close == std::string::npos) {
            return false;
        }
        port = host.substr(close + 1);
        host = host.substr(0, close + 1);
    } else if (const std::size_t colon = host.find(':'); colon != std::string::npos) {
        port = host.substr(colon);
        host = host.substr(0, colon);
    }
    // The port still has its colon, so 6 characters means at most five digits. "[::1]x" leaves "x"
    // here and is refused.
    if (!port.empty() &&
        (port.front() != ':' || port.size() > 6 ||
         !std::all_of(port.begin() + 1, port.end(), [](unsigned char c) { return std::isdigit(c); }))) {
        return false;
    }
    if (host.empty()) {
        return false;
    }
    if (secure) {
        return true;
    }
    // The whole host is compared, so "localhost2" does not pass as loopback.
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::optional<std::string> Config::GetBackendURL() {
    LoadSettings();
    std::string base = S().overrideAddress.empty() ? S().baseAddress : S().overrideAddress;
    if (base.empty()) {
        engine::Log::Error("[GDPR.Config] no consent service address is configured");
        return std::nullopt;
    }
    if (!IsAcceptedBaseAddress(base)) {
        engine::Log::Error("[GDPR.Config] the consent service address must use https");
        return std::nullopt;
    }
    // LOG_CONSENT_PATH has no leading slash, so one is added unless the base already ends in it.
    if (base.back() != '/') {
        base += '/';
    }
    return base + LOG_CONSENT_PATH;
}

float Config::TimeoutSeconds() {
    LoadSettings();
    return S().overrideTimeout > 0.0f ? S().overrideTimeout : S().timeoutSeconds;
}

void Config::SetBaseAddress(const std::string& address) {
    S().overrideAddress = address;
}

void Config::SetTimeoutSeconds(float seconds) {
    S().overrideTimeout = seconds;
}

} // namespace GDPR
