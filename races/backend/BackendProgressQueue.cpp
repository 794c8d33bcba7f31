/*
 * Moves the counters of the upload queue and carries them to and from the preferences as tagged
 * JSON; the item files themselves are not touched here.
 */
#include "races/backend/BackendProgressQueue.h"

#include "core/Crypto.h"
#include "core/UserPrefs.h"
#include "engine/core/Log.h"
#include "engine/serial/Serial.h"

namespace Vexa {

void BackendProgressQueue::DequeueOne() {
    if (filesCount > 0) {
        // Both counters move together, so the next number to enqueue stays the same: 4 + 3 + 1
        // before, 5 + 2 + 1 after.
        ++lastProcessedFile;
        --filesCount;
    }
}

std::vector<int> BackendProgressQueue::ToArray() const {
    std::vector<int> numbers;
    // With lastProcessedFile 4 and filesCount 3 this gives 5, 6, 7.
    for (int i = 1; i <= filesCount; ++i) {
        numbers.push_back(lastProcessedFile + i);
    }
    return numbers;
}

void BackendProgressQueue::Clear() {
    lastProcessedFile = 0;
    filesCount = 0;
}

void BackendProgressQueue::Save() {
    UserPrefs::SetString(ppKey, Crypto::ConvertToSecuredText(engine::Serial::ToJson(*this)));
}

void BackendProgressQueue::Load() {
    if (!UserPrefs::HasKey(ppKey)) {
        return;
    }
    std::string json;
    isValid = Crypto::ConvertFromSecuredText(UserPrefs::GetString(ppKey), json);
    if (!isValid) {
        return;
    }
    // Parsed into a copy, so a failed read leaves the current counters untouched.
    BackendProgressQueue read = *this;
    if (!engine::Serial::FromJson(json, read) || read.lastProcessedFile < 0 || read.filesCount < 0) {
        // A tagged value that does not read as counters (or holds negative ones) is as bad as a failed tag.
        engine::Log::Error("[BackendProgressQueue] stored counters are unreadable");
        isValid = false;
        return;
    }
    lastProcessedFile = read.lastProcessedFile;
    filesCount = read.filesCount;
}

} // namespace Vexa
