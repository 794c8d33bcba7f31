/*
 * Connects the single-level frame's steps to two shared objects: the recorder that captures the
 * player's ball and the record player that moves the ghosts. Start requests the run, OnRunStarted
 * sets both going, and PauseContinue halts or resumes them together. Reset and OnExit empty the
 * recorder, so a finished run must be stored before either of them. Both objects may be absent, so
 * each use tests for null.
 */
#include "modes/StateGameGhostLevel.h"

#include "ball/SoundController.h"
#include "core/Economy.h"
#include "engine/core/Log.h"
#include "level/Level.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecorder.h"
#include "races/records/GameRecordsHandler.h"

namespace Vexa {

void StateGameGhostLevel::NameLevel(Level& level) {
    level.id = currentLevelID;
}

void StateGameGhostLevel::Reset() {
    StateGameSingleLevel::Reset();
    if (GameRecordPlayer* player = GameRecordPlayer::instance.Get()) {
        player->StopPlaying();
    }
    if (GameRecorder* recorder = GameRecorder::instance.Get()) {
        // Emptying the recording keeps an abandoned attempt out of the next attempt's record.
        recorder->ResetRecording();
    }
}

void StateGameGhostLevel::Start() {
    StateGameSingleLevel::Start();
    if (SoundController* sound = soundController()) {
        sound->OnSphereStartMoving();
    }
    // The run may already be going or have been requested by this point; a second request would
    // start it twice.
    if (gameState == GameState::runInProgress || runStartPending) {
        return;
    }
    runStartPending = true; // the first touch must not ask a second time
    StartRun();
}

void StateGameGhostLevel::OnRunStarted() {
    // Recording needs a ball to follow. Without a target it is skipped, but the ghosts below still
    // play.
    if (GameRecorder* recorder = GameRecorder::instance.Get(); recorder != nullptr && recorder->vexaTarget) {
        recorder->StartRecording();
    }
    if (GameRecordPlayer* player = GameRecordPlayer::instance.Get()) {
        player->StartPlaying();
    }
}

void StateGameGhostLevel::PauseContinue(bool state) {
    StateGameSingleLevel::PauseContinue(state);
    GameRecordPlayer* player = GameRecordPlayer::instance.Get();
    GameRecorder* recorder = GameRecorder::instance.Get();
    if (state) {
        if (player != nullptr) {
            player->PausePlaying();
        }
        if (recorder != nullptr) {
            recorder->PauseRecording();
        }
    } else {
        if (player != nullptr) {
            player->ContinuePlaying();
        }
        if (recorder != nullptr) {
            recorder->ContinueRecording();
        }
    }
}

bool StateGameGhostLevel::FinishCurrentGameRecording() {
    GameRecorder* recorder = GameRecorder::instance.Get();
    Level* level = currentLevel.Get();
    if (recorder == nullptr || level == nullptr || recorder->GetGameRecord() == nullptr) {
        return false;
    }
    // Recording stops first, so no more of the ball's movement is added while the record is
    // stamped and saved.
    recorder->PauseRecording();
    // This refers to the recorder's own record, so the fields are stamped in place. The time goes
    // from milliseconds to seconds: 83456 is stored as 83.456, and 0 is stored when there is no
    // economy.
    GameRecord& record = *recorder->GetGameRecord();
    record.sphereHandling = 0.0f;
    record.sphereTopSpeed = 0.0f;
    record.sphereModel = RECORD_SPHERE_MODEL;
    // The run timer's whole milliseconds, as seconds.
    record.gameTimeInSeconds = economy() != nullptr ? static_cast<float>(economy()->GetGameTime()) / 1000.0f : 0.0f;
    const bool saved = GameRecordsHandler::SaveGameRecordToLocal(level->id, level->version, level->prefix, record);
    if (!saved) {
        engine::Log::Warning("[", LogName(), "] The finished run could not be stored as a record");
    }
    return saved;
}

VexaTarget* StateGameGhostLevel::LoadGhost(std::shared_ptr<GameRecord> record, bool finishReached, bool isPhysical,
                                           const std::optional<std::string>& playerName, bool inRace) {
    GameRecordPlayer* player = GameRecordPlayer::instance.Get();
    if (player == nullptr || record == nullptr) {
        return nullptr;
    }
    // The ghost's ball model is drawn at random on each load; the sphereModel stored in the record
    // is not used here.
    return player->LoadGameRecord(std::move(record), finishReached, VexaSphereDetails::GetRandomModel(), isPhysical,
                                  playerName, inRace);
}

void StateGameGhostLevel::UnloadOpponents() {
    if (GameRecordPlayer* player = GameRecordPlayer::instance.Get()) {
        player->UnloadGameRecords();
    }
}

void StateGameGhostLevel::OnExit() {
    StateGameSingleLevel::OnExit();
    if (GameRecorder* recorder = GameRecorder::instance.Get()) {
        recorder->ResetRecording();
    }
    // The call is virtual, so a derived mode's own clean-up of its opponents also runs on exit.
    UnloadOpponents();
}

} // namespace Vexa
