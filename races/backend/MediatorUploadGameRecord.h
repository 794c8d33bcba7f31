#pragma once
// The short-lived flow that turns a finished run into a backend race. It first decides whether the run may be
// sent at all: runs played with the developer respawner, repeated reports of the same run, reports closer than
// 1.5 s of real time to the last accepted one and runs over ten minutes are refused (the last two only for runs
// that did not end at the finish). An accepted run becomes a BackendRace and is saved with the shared backend
// client; the flow ends on the save-race answer, when the answer is lost (unreadable, or the operation abandoned
// for another in the client's slot), or at once when there is no client to send it. On ending the caller learns
// the race number the backend gave the run, or -1.

#include "core/MediatorManager.h"
#include "races/backend/BackendOperations.h"
#include "races/records/BackendRace.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Vexa {

class GameRecord;
class SharedData;

/// Admits a finished run for upload and sends it as a race.
class MediatorUploadGameRecord : public BaseMediator {
public:
    /// Longest run accepted, milliseconds (ten minutes).
    static constexpr int MAX_RUN_TIME_MS = 600000;
    /// Shortest real time between two accepted reports of unfinished runs, seconds.
    static constexpr float MIN_UPLOAD_INTERVAL = 1.5f;

    using UploadFinished = std::function<void(std::int64_t raceID)>;

    /// Makes the mediator and runs Init; a refused run has already told the callback -1 when this returns.
    static std::shared_ptr<MediatorUploadGameRecord> Create(SharedData& shared, GameRecord& gameRecord,
                                                            int runTimeInMilliseconds, int deathCount,
                                                            BackendRaceStatus raceStatus,
                                                            UploadFinished OnUploadFinished);

    SharedData* shared = nullptr;
    /// The level of the economy's current session, taken at start.
    int levelID = 0;
    /// Real time since start of the last accepted upload, seconds; shared by all instances.
    static inline float lastUploadedTime = 0.0f;
    /// Level id of the last accepted upload.
    static inline float lastUploadedLevel = -1.0f;
    /// Run time of the last accepted upload, milliseconds.
    static inline int lastUploadedRunTime = 0;
    /// The race built for the upload.
    std::optional<BackendRace> uploadedRace;
    /// The race number the backend answered, or -1.
    std::int64_t uploadedRaceID = -1;
    /// Told the race number (or -1) when the flow ends; may be empty.
    UploadFinished OnUploadFinished;

    void Init(SharedData& shared, GameRecord& gameRecord, int runTimeInMilliseconds, int deathCount,
              BackendRaceStatus raceStatus, UploadFinished OnUploadFinished);
    /// The admission test; each refusal logs its reason.
    bool CanUpload(BackendRaceStatus raceStatus, int runTimeInMilliseconds) const;
    /// Builds the race (writing the ball and run time onto the record) and saves it when a client exists.
    void UploadRecordingOnServer(GameRecord& gameRecord, int runTimeInMilliseconds, int deathCount,
                                 BackendRaceStatus raceStatus);
    /// The save-race answer: keeps its race number and ends the flow.
    void Backend_OnSaveRaceResponse(const std::optional<ResponseContentSaveRaceData>& response);
    void OnDestroyMediator() override;

    /// The check that the developer respawner was used on the current level; none means it never was.
    static void SetCheatingCheck(std::function<bool()> check);
    /// Forgets the last accepted upload (tests).
    static void ResetUploadHistory();
};

} // namespace Vexa
