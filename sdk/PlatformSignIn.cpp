/*
 * Signing in flips one process-wide flag, and the user id and name read as empty until it is set.
 * The flag is set from a call posted to the Dispatcher, so code right after a first Authenticate
 * still sees a signed-out user.
 */
#include "sdk/PlatformSignIn.h"

#include "engine/crypto/Md5.h"
#include "sdk/DeviceIdentity.h"
#include "sdk/Dispatcher.h"
#include "sdk/SdkSettings.h"

namespace sdk {

namespace {

bool& Authenticated() {
    static bool authenticated = false;
    return authenticated;
}

} // namespace

void PlatformSignIn::Authenticate(std::function<void(bool)> callback) {
    Dispatcher::Post(0.0, [callback = std::move(callback)] {
        Authenticated() = true;
        if (callback) {
            callback(true);
        }
    });
}

bool PlatformSignIn::IsAuthenticated() {
    return Authenticated();
}

std::string PlatformSignIn::LocalUserId() {
    if (!Authenticated()) {
        return "";
    }
    // The first 16 hex digits of the hash follow the L, so the id has 17 characters.
    return "L" + engine::Md5Hex("local-user:" + DeviceIdentity::DeviceUniqueIdentifier()).substr(0, 16);
}

std::string PlatformSignIn::LocalUserName() {
    return Authenticated() ? SdkSettings::Get().platform.userName : "";
}

void PlatformSignIn::Reset() {
    Authenticated() = false;
}

} // namespace sdk
