#pragma once
// Desktop stand-in of the platform's sign-in: the local user is always signed in, with an id derived from the
// device identifier (so it stays the same across launches without revealing that identifier) and the display
// name of the settings (platform.userName).

#include <functional>
#include <string>

namespace sdk {

/// Static platform sign-in.
class PlatformSignIn {
public:
    /// Signs the local user in; the callback receives the success flag from a later Dispatcher poll.
    static void Authenticate(std::function<void(bool success)> callback);
    static bool IsAuthenticated();
    /// "L" followed by 16 hex digits; empty before Authenticate succeeded.
    static std::string LocalUserId();
    /// The display name; empty before Authenticate succeeded.
    static std::string LocalUserName();
    /// Signs out (tests).
    static void Reset();
};

} // namespace sdk
