/*
 * Takes one run from admission to the final callback. Create builds the object and calls Init,
 * which either ends the flow on the spot or notes the run in the static history and hands it to
 * UploadRecordingOnServer. From there the save-race callback or a watcher routine on the client
 * ends it, whichever comes first. Both hold weak pointers only, and these endings go through
 * DestroyMediator, so uploadedRaceID must be final before that call.
 */
#include "races/backend/MediatorUploadGameRecord.h"

#include "core/Economy.h"
#include "core/SharedData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "races/backend/Backend.h"
#include "races/backend/BackendUtils.h"
#include "races/records/GameRecord.h"

#include <stdexcept>

namespace Vexa {

namespace {

/// Ends the flow with -1 once the client's normal slot no longer runs the save-race operation without the
/// answer having reached the mediator: an unreadable answer, or another operation that took the slot.
engine::Routine WatchSaveRace(Backend* backend, engine::RoutineHandle operation, std::weak_ptr<BaseMediator> weak) {
    // Compares with this flow's own handle instead of testing for an idle slot, so a different
    // operation in the slot also ends the wait.
    co_await engine::WaitUntil([backend, operation] { return backend->currentOperation != operation; });
    // The mediator may be gone by now, or already ended by its answer; the destroyed test keeps
    // the flow from ending twice.
    if (auto self = weak.lock(); self && !self->destroyed) {
        self->DestroyMediator();
    }
}

// Returned by reference so that SetCheatingCheck can assign it; the local static is built on first
// use, whatever the start-up order.
std::function<bool()>& CheatingCheck() {
    static std::function<bool()> check;
    return check;
}
} // namespace

void MediatorUploadGameRecord::SetCheatingCheck(std::function<bool()> check) {
    CheatingCheck() = std::move(check);
}

// A time of 0 makes the interval test count from the clock's zero again, so an unfinished run
// passes it from 1.5 s on.
void MediatorUploadGameRecord::ResetUploadHistory() {
    lastUploadedTime = 0.0f;
    lastUploadedLevel = -1.0f;
    lastUploadedRunTime = 0;
}

std::shared_ptr<MediatorUploadGameRecord> MediatorUploadGameRecord::Create(SharedData& shared, GameRecord& gameRecord,
                                                                           int runTimeInMilliseconds, int deathCount,
                                                                           BackendRaceStatus raceStatus,
                                                                           UploadFinished OnUploadFinished) {
    // The caller's handle keeps a refused (already ended) mediator readable.
    auto mediator = std::make_shared<MediatorUploadGameRecord>();
    // Runs after make_shared because Init reaches weak_from_this and shared_from_this, which need
    // an owning shared_ptr and would not work from the constructor.
    mediator->Init(shared, gameRecord, runTimeInMilliseconds, deathCount, raceStatus, std::move(OnUploadFinished));
    return mediator;
}

void MediatorUploadGameRecord::Init(SharedData& sharedData, GameRecord& gameRecord, int runTimeInMilliseconds,
                                    int deathCount, BackendRaceStatus raceStatus, UploadFinished onUploadFinished) {
    // Thrown before the base Init, so a failed start leaves no callback stored.
    if (!sharedData.economy) {
        throw std::logic_error("MediatorUploadGameRecord needs the shared economy");
    }
    BaseMediator::Init(sharedData.mediatorManager.get());
    shared = &sharedData;
    // The callback and level id must be set before CanUpload: a refusal reports through the first,
    // and the repeat test compares the second.
    OnUploadFinished = std::move(onUploadFinished);
    levelID = shared->economy->GetSessionLevelID();
    if (!CanUpload(raceStatus, runTimeInMilliseconds)) {
        DestroyMediator();
        return;
    }
    // Recorded before anything is sent, so a second report arriving meanwhile is already a repeat.
    lastUploadedTime = engine::Time::RealtimeSinceStartup();
    lastUploadedRunTime = runTimeInMilliseconds;
    // Whole numbers up to 2^24 are exact in a float, so the equality test in CanUpload is reliable
    // for ids in that range.
    lastUploadedLevel = static_cast<float>(levelID);
    UploadRecordingOnServer(gameRecord, runTimeInMilliseconds, deathCount, raceStatus);
}

bool MediatorUploadGameRecord::CanUpload(BackendRaceStatus raceStatus, int runTimeInMilliseconds) const {
    if (CheatingCheck() && CheatingCheck()()) {
        engine::Log::Info("Game record will not be sent to server (CHEATING)");
        return false;
    }
    // Finished runs skip both the repeat and the interval test, so a finish reported right after
    // an aborted run still goes out. For other runs, with one accepted at 10.0 s, a different one
    // at 11.0 s is refused and one at 11.5 s passes.
    if (raceStatus != BackendRaceStatus::Finished) {
        if (runTimeInMilliseconds == lastUploadedRunTime && lastUploadedLevel == static_cast<float>(levelID)) {
            engine::Log::Info("Game record will not be sent to server (ALREADY SENT)");
            return false;
        }
        if (engine::Time::RealtimeSinceStartup() - lastUploadedTime < MIN_UPLOAD_INTERVAL) {
            engine::Log::Info("Game record will not be sent to server (FLOODING)");
            return false;
        }
    }
    // Applies to finished runs too; exactly 600000 ms is still accepted.
    if (runTimeInMilliseconds > MAX_RUN_TIME_MS) {
        engine::Log::Info("Game record will not be sent to server (TIME EXCEEDED)");
        return false;
    }
    return true;
}

void MediatorUploadGameRecord::UploadRecordingOnServer(GameRecord& gameRecord, int runTimeInMilliseconds,
                                                       int deathCount, BackendRaceStatus raceStatus) {
    // Built before the client is looked up, so the record receives its ball data and run time even
    // when nothing can be sent.
    uploadedRace =
        BackendUtils::CreateBackendRace(*shared->economy, gameRecord, runTimeInMilliseconds, deathCount, raceStatus);
    Backend* backend = shared->backend.Get();
    if (!backend) {
        // Nothing could ever answer: end now rather than stay registered for good.
        DestroyMediator();
        return;
    }
    std::weak_ptr<BaseMediator> weak = weak_from_this();
    // Must come before the watcher starts, because the watcher is given the client's
    // currentOperation as the handle to wait on.
    backend->SaveRace(*uploadedRace, shared_from_this(),
                      [weak](const std::optional<ResponseContentSaveRaceData>& response) {
                          if (auto self = weak.lock()) {
                              static_cast<MediatorUploadGameRecord*>(self.get())->Backend_OnSaveRaceResponse(response);
                          }
                      });
    // A read answer is handled in the same step that frees the slot, so the watcher only ends flows it lost.
    backend->StartRoutine(WatchSaveRace(backend, backend->currentOperation, weak));
}

// An empty response leaves uploadedRaceID at -1, which the caller then receives as failure.
void MediatorUploadGameRecord::Backend_OnSaveRaceResponse(const std::optional<ResponseContentSaveRaceData>& response) {
    if (response) {
        uploadedRaceID = response->RaceId;
    }
    DestroyMediator();
}

void MediatorUploadGameRecord::OnDestroyMediator() {
    if (OnUploadFinished) {
        OnUploadFinished(uploadedRaceID);
    }
}

} // namespace Vexa
