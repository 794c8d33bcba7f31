/*
 * Keeps finished runs on disk until the backend has confirmed them. AddProgress writes a file and
 * then counts it; LateUpdate decides when to act and SendNextItem reads, checks and sends the
 * head; OnSaveProgressResponse removes it and so frees the way for the next. The files and the
 * stored counters must agree, so each change to the counters is saved at once. Only one item is
 * under way at a time, marked by processingQueueItem.
 */
#include "races/backend/BackendProgressManager.h"

#include "core/Crypto.h"
#include "core/FileHandler.h"
#include "core/UserDataHandler.h"
#include "core/UserPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serial/Serial.h"
#include "engine/storage/Paths.h"
#include "races/backend/Backend.h"

#include <filesystem>

namespace Vexa {

std::string BackendProgressManager::filePath() {
    // Computed on each use: tests and developer tools move the persistent data folder.
    return (std::filesystem::path(engine::Paths::PersistentDataPath()) / "Progress").string();
}

void BackendProgressManager::Init(Backend* client) {
    backend = client;
    progressQueue = std::make_unique<BackendProgressQueue>();
    progressQueue->Load();
    // Set last, because the other methods take this flag as proof that progressQueue exists.
    initialized = true;
}

void BackendProgressManager::SetQueueProcessingEnabled(bool state) {
    if (initialized) {
        isQueueProcessingEnabled = state;
    }
}

int BackendProgressManager::GetProgressQueueLength() const {
    return initialized ? progressQueue->GetLength() : 0;
}

bool BackendProgressManager::AddProgress(const BackendProgress& progress) {
    if (!initialized) {
        return false;
    }
    const std::string text = Crypto::ConvertToSecuredText(engine::Serial::ToJson(progress));
    // The file comes before the counter, so a failed write never leaves a counted item without a
    // file. With lastProcessedFile 4 and filesCount 2, files 5 and 6 are pending and this one
    // becomes 7.
    if (!FileHandler::SaveFile(filePath(), std::to_string(progressQueue->GetNextToEnqueue()), text)) {
        engine::Log::Error("[BackendProgressManager] could not write upload file ", progressQueue->GetNextToEnqueue());
        return false;
    }
    progressQueue->EnqueueOne();
    progressQueue->Save();
    skipFrame = engine::Time::FrameCount();
    return true;
}

void BackendProgressManager::SaveInventory(const std::string& inventoryAsJson) {
    // A skipped record is not kept for later; the caller has to offer it again.
    if (!initialized || !progressQueue->IsEmpty()) {
        return;
    }
    Backend* client = backend.Get();
    if (!client || client->HaveUserConflict()) {
        return;
    }
    client->SaveInventory(inventoryAsJson);
}

void BackendProgressManager::LateUpdate() {
    if (!initialized || !isQueueProcessingEnabled || progressQueue->IsEmpty()) {
        return;
    }
    const int frame = engine::Time::FrameCount();
    // An item added in frame 120 is not sent in that frame; the next chance is frame 130.
    if (frame % frameRate != 0 || frame == skipFrame) {
        return;
    }
    // An item sent at second 100 is still waited for at 130.0 and sent again only after that.
    // Unscaled time keeps the wait independent of the game's time scale.
    if (processingQueueItem && engine::Time::UnscaledTime() - processingStartedAt <= retryInterval) {
        return;
    }
    SendNextItem();
}

void BackendProgressManager::SendNextItem() {
    Backend* client = backend.Get();
    if (!client || client->HaveUserConflict() || progressQueue->IsEmpty()) {
        return;
    }
    // A missing or tampered head file holds the queue: it is tried again on the next tenth frame.
    auto content = FileHandler::LoadFile(filePath(), std::to_string(progressQueue->lastProcessedFile + 1));
    if (!content) {
        return;
    }
    std::string json;
    if (!Crypto::ConvertFromSecuredText(*content, json)) {
        return;
    }
    auto progress = engine::Serial::Parse<BackendProgress>(json);
    if (!progress) {
        return;
    }
    // Marked before the call: if the answer arrived inside SaveProgress, setting the flag
    // afterwards would undo the handler's reset.
    processingQueueItem = true;
    processingStartedAt = engine::Time::UnscaledTime();
    client->SaveProgress(*progress, this, [this](const std::optional<ResponseContentSaveProgressData>& response) {
        OnSaveProgressResponse(response);
    });
}

void BackendProgressManager::OnSaveProgressResponse(const std::optional<ResponseContentSaveProgressData>& response) {
    Backend* client = backend.Get();
    if (!response || !response->Success || !client || client->HaveUserConflict() || !initialized) {
        return; // stays out: sent again once the retry interval has passed
    }
    // The number must be read before DequeueOne, which moves the head on to the next file.
    FileHandler::DeleteFile(filePath(), std::to_string(progressQueue->GetNextToDequeue()));
    progressQueue->DequeueOne();
    progressQueue->Save();
    processingQueueItem = false;
}

// Works on stored data only; the counters a live component holds in memory stay as they are.
void BackendProgressManager::ClearProgressQueue() {
    UserPrefs::DeleteKey(BackendProgressQueue::ppKey);
    FileHandler::ClearFolder(filePath());
}

bool BackendProgressManager::IsValidProgression() {
    // A fresh queue reads what is stored, not what a running component holds. Without stored
    // counters it stays valid and empty, so the result is true.
    BackendProgressQueue queue;
    queue.Load();
    if (!queue.isValid) {
        return false;
    }
    for (int number : queue.ToArray()) {
        auto content = FileHandler::LoadFile(filePath(), std::to_string(number));
        std::string json;
        if (!content || !Crypto::ConvertFromSecuredText(*content, json)) {
            return false;
        }
    }
    return true;
}

void BackendProgressManager::InstallProgressionCheck() {
    UserDataHandler::SetProgressionCheck(&BackendProgressManager::IsValidProgression);
}

} // namespace Vexa
