#include "sdk/Browser.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace sdk {

namespace {

std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

#if defined(__linux__)
/// SDL opens pages through xdg-open and reports success even when there is none to start (the launch happens
/// in a grandchild process it does not wait for), so the desktop's opener is looked up on PATH first.
bool HasDesktopOpener() {
    const char* path = std::getenv("PATH");
    std::string_view rest = path != nullptr ? path : "";
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        if (!dir.empty() && access((std::string(dir) + "/xdg-open").c_str(), X_OK) == 0) {
            return true;
        }
        if (colon == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(colon + 1);
    }
}
#endif

} // namespace

bool Browser::IsAllowedUrl(const std::string& url) {
    std::size_t schemeLength = 0;
    if (StartsWithNoCase(url, "https://")) {
        schemeLength = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        schemeLength = 7;
    } else {
        return false;
    }
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
    // A host must follow the scheme: "https:///etc/passwd" and "http://" are refused.
    const bool hasHost =
        url.size() > schemeLength && url[schemeLength] != '/' && url[schemeLength] != '?' && url[schemeLength] != '#';
    return clean && hasHost;
}

bool Browser::OpenUrl(const std::string& url) {
    if (!IsAllowedUrl(url)) {
        engine::Log::Warning("[Browser] refused to open an address that is not http or https");
        return false;
    }
    if (Opener()) {
        return Opener()(url);
    }
#if defined(__linux__)
    if (!HasDesktopOpener()) {
        engine::Log::Warning("[Browser] no browser can be started: xdg-open is not installed");
        return false;
    }
#endif
    // SDL starts the desktop's opener (xdg-open) directly, without a shell.
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning("[Browser] the platform could not open the page: ", SDL_GetError());
        return false;
    }
    return true;
}

void Browser::SetOpenerForTesting(std::function<bool(const std::string&)> opener) {
    Opener() = std::move(opener);
}

} // namespace sdk
