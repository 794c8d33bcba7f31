#pragma once
// Device identity on the desktop: a random identifier generated once and kept in the data folder (so it survives
// launches like a phone's device id), and an advertising-identifier request that answers asynchronously with
// tracking off, as a device whose user limited ad tracking. Neither identifier is ever written to the log.

#include <cstdint>
#include <functional>
#include <string>

namespace sdk {

/// Static device identity.
class DeviceIdentity {
public:
    /// Receives the advertising id (empty when tracking is off), the tracking flag and an error text.
    using AdvertisingIdCallback =
        std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;
    /// The device's identifier: 32 lower-case hex digits, created on first use.
    static std::string DeviceUniqueIdentifier();
    /// Asks for the advertising identifier; the answer comes from a later Dispatcher poll. False when the
    /// platform cannot answer (never on the desktop).
    static bool RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback);
    /// Forgets the cached identifier (tests that switch data folders).
    static void Reset();
    /// File of the identifier in the data folder.
    static constexpr const char* FILE_NAME = "device_id";
    /// Largest identifier file read, bytes (it holds 32 hex digits and a newline); a larger one is replaced.
    static constexpr std::uint64_t MAX_FILE_BYTES = 1024;
};

} // namespace sdk
