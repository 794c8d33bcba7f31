#include "sdk/Browser.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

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
