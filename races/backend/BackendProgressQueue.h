#pragma once
// The counters of the upload queue: pending item files are numbered lastProcessedFile + 1 up to
// lastProcessedFile + filesCount. Stored under "ProgressQueue" as compact JSON {lastProcessedFile, filesCount}
// followed by its integrity tag, so an edited value is recognised.

#include "engine/serial/FieldList.h"

#include <cstdint>
#include <vector>

namespace Vexa {

/// Upload queue counters.
class BackendProgressQueue {
public:
    /// Preferences key of the stored counters.
    static constexpr const char* ppKey = "ProgressQueue";

    virtual ~BackendProgressQueue() = default;

    /// Number of the last file that was sent and deleted.
    std::int32_t lastProcessedFile = 0;
    /// Number of pending files.
    std::int32_t filesCount = 0;
    /// Whether the last Load found a valid tag; not stored.
    bool isValid = true;

    /// The number the next added item gets.
    int GetNextToEnqueue() const { return lastProcessedFile + filesCount + 1; }
    void EnqueueOne() { ++filesCount; }
    /// The number of the item at the head; -1 when the queue is empty.
    int GetNextToDequeue() const { return filesCount > 0 ? lastProcessedFile + 1 : -1; }
    /// Drops the head; nothing on an empty queue.
    void DequeueOne();
    bool IsEmpty() const { return filesCount <= 0; }
    int GetLength() const { return filesCount; }
    /// The pending numbers, ascending.
    std::vector<int> ToArray() const;
    /// Both counters 0.
    void Clear();

    /// Stores the counters (not flushed).
    virtual void Save();
    /// Reads the stored counters over the current ones when their tag is valid; isValid says whether it was.
    /// Without a stored value nothing changes.
    virtual void Load();

    static engine::FieldList<BackendProgressQueue> Fields() {
        return engine::FieldList<BackendProgressQueue>("BackendProgressQueue")
            .Add("lastProcessedFile", &BackendProgressQueue::lastProcessedFile)
            .Add("filesCount", &BackendProgressQueue::filesCount);
    }
};

} // namespace Vexa
