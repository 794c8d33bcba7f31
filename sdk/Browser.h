#pragma once
// Opens web pages in the system's browser without a shell. Only absolute http and https addresses with a host
// are opened; anything else (other schemes, spaces, control characters) is refused with a log line, so an
// address from a settings file or a remote value can never start a program or open a local file.

#include <functional>
#include <string>

namespace sdk {

/// Static browser opener.
class Browser {
public:
    /// True for an absolute http or https address with a host and no white space or control characters.
    static bool IsAllowedUrl(const std::string& url);
    /// Opens the address; false when it is refused or the platform cannot open it.
    static bool OpenUrl(const std::string& url);
    /// Replaces the platform's opener (tests); empty restores SDL_OpenURL.
    static void SetOpenerForTesting(std::function<bool(const std::string&)> opener);
};

} // namespace sdk
