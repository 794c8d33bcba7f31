/*
 * Forwards the moments of a run to two scene singletons, the recorder and the ghost player, and
 * files the finished recording. The class holds no state of its own: each call looks the
 * singletons up again and tests them separately, so one works without the other. LoadGhost has to
 * come before Start for a ghost to replay with the run, and Reset stops replays without unloading
 * them, so the same ghosts serve a restart.
 */
#include "modes/GhostRun.h"

#include "engine/core/Log.h"
#include "level/Level.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecorder.h"
#include "races/records/GameRecordsHandler.h"

namespace Vexa {

void GhostRun::StampRecord(GameRecord& record, int gameTimeMilliseconds) {
    record.sphereHandling = 0.0f;
    record.sphereTopSpeed = 0.0f;
    record.sphereModel = RECORD_SPHERE_MODEL;
    // The division is done in float, so the fraction survives: 83456 milliseconds become 83.456
    // seconds.
    record.gameTimeInSeconds = static_cast<float>(gameTimeMilliseconds) / 1000.0f;
}

void GhostRun::Reset() {
    if (GameRecordPlayer* player = GameRecordPlayer::instance.Get()) {
        player->StopPlaying();
    }
    if (GameRecorder* recorder = GameRecorder::instance.Get()) {
        recorder->ResetRecording();
    }
}

void GhostRun::Start() {
    // A recorder with no ball to sample is left idle, while the replays below start regardless.
    if (GameRecorder* recorder = GameRecorder::instance.Get(); recorder != nullptr && recorder->vexaTarget) {
        recorder->StartRecording();
    }
    if (GameRecordPlayer* player = GameRecordPlayer::instance.Get()) {
        player->StartPlaying();
    }
}

void GhostRun::Pause(bool state) {
    GameRecordPlayer* player = GameRecordPlayer::instance.Get();
    GameRecorder* recorder = GameRecorder::instance.Get();
    if (player != nullptr) {
        if (state) {
            player->PausePlaying();
        } else {
            player->ContinuePlaying();
        }
    }
    if (recorder != nullptr) {
        if (state) {
            recorder->PauseRecording();
        } else {
            recorder->ContinueRecording();
        }
    }
}

bool GhostRun::FinishCurrentGameRecording(const Level* level, int gameTimeMilliseconds, const char* logName) {
    GameRecorder* recorder = GameRecorder::instance.Get();
    // A missing recorder, level or record returns false with no warning; the warning below is for
    // a failed save.
    if (recorder == nullptr || level == nullptr || recorder->GetGameRecord() == nullptr) {
        return false;
    }
    // Sampling is paused before the record is stamped and saved, so it does not grow in between.
    // The recording is not emptied here; that is left to Reset or Exit.
    recorder->PauseRecording();
    GameRecord& record = *recorder->GetGameRecord();
    StampRecord(record, gameTimeMilliseconds);
    // The level's own id, version and prefix are the filing key, so they must already be set on
    // the level object.
    const bool saved = GameRecordsHandler::SaveGameRecordToLocal(level->id, level->version, level->prefix, record);
    if (!saved) {
        engine::Log::Warning("[", logName, "] The finished run could not be stored as a record");
    }
    return saved;
}

VexaTarget* GhostRun::LoadGhost(std::shared_ptr<GameRecord> record, bool finishReached, bool isPhysical,
                                const std::optional<std::string>& playerName, bool inRace) {
    GameRecordPlayer* player = GameRecordPlayer::instance.Get();
    if (player == nullptr || record == nullptr) {
        return nullptr;
    }
    // The random model is passed beside the record, so the ball model stamped into the record does
    // not decide how the ghost looks.
    return player->LoadGameRecord(std::move(record), finishReached, VexaSphereDetails::GetRandomModel(), isPhysical,
                                  playerName, inRace);
}

void GhostRun::UnloadGhosts() {
    if (GameRecordPlayer* player = GameRecordPlayer::instance.Get()) {
        player->UnloadGameRecords();
    }
}

void GhostRun::Exit() {
    if (GameRecorder* recorder = GameRecorder::instance.Get()) {
        recorder->ResetRecording();
    }
    UnloadGhosts();
}

} // namespace Vexa
