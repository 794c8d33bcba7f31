#pragma once
// The upload queue: finished runs that still have to reach the backend, one numbered file each in the folder
// "Progress" of the persistent data folder (tagged JSON of a BackendProgress), with the counters of
// BackendProgressQueue. After every tenth frame the head item is sent with the save-progress operation (progress
// slot, so normal operations are not abandoned); the file is deleted only when the backend confirms it, and an
// unconfirmed item is sent again after 30 s. A login conflict stops sending until an answer clears it. The
// files and counters outlive the process; no state of the shipped game creates this component.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "races/backend/BackendOperations.h"
#include "races/backend/BackendProgressQueue.h"

#include <memory>
#include <optional>
#include <string>

namespace Vexa {

class Backend;

/// Sends queued runs to the backend.
class BackendProgressManager : public engine::Behaviour {
public:
    /// The queue is looked at on every tenth frame.
    static constexpr int frameRate = 10;
    /// Unscaled seconds before an unconfirmed item is sent again.
    static constexpr float retryInterval = 30.0f;

    /// The item folder: "Progress" under the persistent data folder.
    static std::string filePath();

    /// Holds the client that sends and loads the stored counters; sending stays off until switched on.
    void Init(Backend* backend);
    bool IsInitialized() const { return initialized; }
    /// Switches sending on or off (only once initialised).
    void SetQueueProcessingEnabled(bool state);
    /// filesCount once initialised, else 0.
    int GetProgressQueueLength() const;
    /// Writes the item as the next numbered file and counts it; false (counters unchanged) when not initialised
    /// or the file could not be written.
    bool AddProgress(const BackendProgress& progress);
    /// Sends the player record, but only when initialised, the queue is empty and there is no login conflict, so
    /// a pending run always reaches the backend before a bare player record.
    void SaveInventory(const std::string& inventoryAsJson);
    /// The save-progress answer: a confirmed item is deleted and dequeued.
    void OnSaveProgressResponse(const std::optional<ResponseContentSaveProgressData>& response);
    /// Deletes the stored counters and every file of the item folder; works without initialisation.
    static void ClearProgressQueue();
    /// Whether the stored counters and every pending file carry a valid tag.
    static bool IsValidProgression();
    /// Makes the start-up check of the player data also check the upload queue.
    static void InstallProgressionCheck();

    void LateUpdate() override;

    bool initialized = false;
    bool isQueueProcessingEnabled = false;
    /// An item was sent and its confirmation has not arrived.
    bool processingQueueItem = false;
    /// Unscaled time when the current item was sent, seconds.
    float processingStartedAt = 0.0f;
    /// Frame in which the last item was added; nothing is sent in it.
    int skipFrame = -1;
    engine::Ref<Backend> backend;
    std::unique_ptr<BackendProgressQueue> progressQueue;

private:
    void SendNextItem();
};

} // namespace Vexa
