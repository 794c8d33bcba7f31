/*
 * Answers identity requests from a process-wide cache, then from the data folder, and generates a
 * new identifier only when neither yields a valid one. Reset empties just the cache, so the next
 * request reads the file again. The advertising request shares none of this state.
 */
#include "sdk/DeviceIdentity.h"

#include "engine/core/Log.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/storage/Files.h"
#include "sdk/Dispatcher.h"

#include <algorithm>
#include <cctype>

namespace sdk {

namespace {

std::string& Cached() {
    static std::string cached;
    return cached;
}

// Upper-case digits fail, as does any length other than 32, so accepted text has the form the
// generator below writes.
bool IsIdentifier(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

} // namespace

std::string DeviceIdentity::DeviceUniqueIdentifier() {
    if (!Cached().empty()) {
        return Cached();
    }
    engine::Files data = engine::Files::PersistentData();
    if (auto stored = data.ReadText(FILE_NAME, MAX_FILE_BYTES)) {
        std::string text = *stored;
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
            text.pop_back();
        }
        if (IsIdentifier(text)) {
            Cached() = text;
            return Cached();
        }
        engine::Log::Warning("[DeviceIdentity] the stored identifier is unreadable; a new one is made");
    }
    static const char* const HEX = "0123456789abcdef";
    std::string id;
    // Each byte gives two digits, high half first: 0xA7 becomes "a7", so 16 bytes make the 32
    // characters IsIdentifier expects.
    for (std::uint8_t byte : engine::RandomBytes(16)) {
        id += HEX[byte >> 4];
        id += HEX[byte & 15];
    }
    if (!data.WriteText(FILE_NAME, id + "\n")) {
        engine::Log::Warning("[DeviceIdentity] cannot store the identifier; it lasts for this launch only");
    }
    // Cached even when the write failed, so that later calls in this launch return the same
    // identifier.
    Cached() = id;
    return id;
}

bool DeviceIdentity::RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) {
    Dispatcher::Post(0.0, [callback = std::move(callback)] {
        if (callback) {
            callback("", false, "");
        }
    });
    return true;
}

void DeviceIdentity::Reset() {
    Cached().clear();
}

} // namespace sdk
