/*
 * Drives the check from a routine that shares one flag with the answer callback. Start prepares
 * the client, folder and header; CheckRoutine then sends a request whenever operationInProgress is
 * clear, and OnFastestRace compares the times and clears the flag. Results grow in two texts:
 * status at the front, drawn by OnGUI, and outputText at the back, passed whole to SaveFile after
 * each failed race.
 */
#include "races/backend/ValidateWorldRecords.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/storage/Paths.h"
#include "level/ResourceHandler.h"
#include "races/backend/Backend.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordsHandler.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace Vexa {

namespace {

// The largest float needs 39 digits before the point, so with sign, decimals and terminator the
// text fits in 48 characters.
std::string Fixed3(float value, bool plusSign) {
    char text[48];
    std::snprintf(text, sizeof(text), plusSign && value >= 0.0f ? "+%.3f" : "%.3f", static_cast<double>(value));
    return text;
}

// The comparison is strict, and a NaN difference also counts as not OK.
bool IsOk(float diff) {
    return std::fabs(diff) < ValidateWorldRecords::DIFF_OK;
}

} // namespace

// With a 0.02 s step, 500 positions and a sampling rate of 3, the recording lasts 0.02 x 500 x 3 =
// 30 s.
float ValidateWorldRecords::RecordingTime(const GameRecord& record) {
    return engine::Time::FixedDeltaTime() * static_cast<float>(record.positions.size()) *
           static_cast<float>(record.positionRezolution);
}

// A positive diff means that the race claims more time than its recording covers.
std::string ValidateWorldRecords::StatusLine(int track, int trackVersion, float gameTime, float recordingTime) {
    const float diff = gameTime - recordingTime;
    return "Level ID: " + std::to_string(track) + "  Version: " + std::to_string(trackVersion) +
           "\tGameTime: " + Fixed3(gameTime, false) + "\t\tRecordingTime: " + Fixed3(recordingTime, false) +
           "\tdiff: " + Fixed3(diff, true) + "\t[" + (IsOk(diff) ? "OK" : "NOT OK") + "]\n";
}

std::string ValidateWorldRecords::OutputLine(int track, int trackVersion, float gameTime, float recordingTime) {
    const float diff = gameTime - recordingTime;
    std::string line = std::to_string(track) + "\t" + std::to_string(trackVersion) + "\t" + Fixed3(gameTime, false) +
                       "\t" + Fixed3(recordingTime, false) + "\t" + Fixed3(diff, false) + "\t[" +
                       (IsOk(diff) ? "OK" : "NOT OK") + "]";
    // The marks add up: a diff of 0.5 gets none, 2.0 gets "!!!", and 3.5 gets both.
    if (std::fabs(diff) > DIFF_BAD) {
        line += "\t!!!";
    }
    if (std::fabs(diff) > DIFF_TERRIBLE) {
        line += "\tOMG";
    }
    return line + " \n";
}

std::string ValidateWorldRecords::OutputFilePath() const {
    return (std::filesystem::path(localPath) / OUTPUT_FILE_NAME).string();
}

void ValidateWorldRecords::Start() {
    status.clear();
    // A client assigned beforehand is kept. If loading gives none, Start still goes on and
    // CheckRoutine logs the warning and stops.
    if (!backend) {
        backend = Backend::Load();
    }
    if (backend) {
        backend->SetLoadingIndicator(nullptr);
        backend->SetPlayerName(DEBUG_PLAYER_NAME);
        backend->SetSegment(0);
    }
    localPath = (std::filesystem::path(engine::Paths::PersistentDataPath()) / "Temp").string();
    // The error_code overload reports a failure here instead of throwing; the check runs on either
    // way.
    std::error_code error;
    std::filesystem::create_directories(localPath, error);
    outputText += outputHeader;
    StartRoutine(CheckRoutine());
    engine::Time::SetTargetFrameRate(60);
}

void ValidateWorldRecords::OnEnable() {
    if (engine::GuiSystem* gui = engine::GuiSystem::Current()) {
        guiWindow = gui->AddWindow([this] { OnGUI(); });
    }
}

void ValidateWorldRecords::OnDisable() {
    // The GUI system may already be gone, and 0 means that no window was added. The window's
    // callback captures this, so it must not outlive the component.
    if (engine::GuiSystem* gui = engine::GuiSystem::Current(); gui != nullptr && guiWindow != 0) {
        gui->RemoveWindow(guiWindow);
    }
    guiWindow = 0;
}

engine::Routine ValidateWorldRecords::CheckRoutine() {
    co_await engine::NextFrame();
    int levelID = 1;
    int levelVersion = 1;
    while (levelID <= lastLevelID) {
        if (!backend) {
            engine::Log::Warning("[ValidateWorldRecords] No backend client; the check stops");
            co_return;
        }
        // An answer the client could not read never reaches the callback; its slot is idle again.
        if (operationInProgress && !backend->IsBusy()) {
            operationInProgress = false;
        }
        if (!operationInProgress) {
            // Set before the call, so an answer delivered during GetFastestRace itself would not
            // have its clearing of the flag overwritten.
            operationInProgress = true;
            backend->GetFastestRace(
                levelID, levelVersion, this, [this](const std::optional<ResponseContentGetFastestRaceData>& response) {
                    OnFastestRace(response ? std::optional<BackendRace>(response->Race) : std::nullopt);
                });
            // Advances once the request is sent, whatever the answer: 1/1, 1/2 up to 1/9, then
            // 2/1. The defaults give 39 x 9 = 351 requests.
            if (++levelVersion > lastLevelVersion) {
                levelVersion = 1;
                ++levelID;
            }
        }
        co_await engine::NextFrame();
    }
    // Reached a frame after the last request went out, so that answer can still arrive later and
    // be put above this message.
    status.insert(0, "\n\nSEE OUTPUT FILE: " + OutputFilePath() + "\n\n\n");
    finished = true;
}

void ValidateWorldRecords::OnFastestRace(const std::optional<BackendRace>& race) {
    // A missing race or an invalid record adds no line, but the flag is still cleared below so the
    // routine moves on.
    if (race) {
        loadedBackendRace = race;
        loadedGameRecord = std::make_shared<GameRecord>(race->RaceData);
        if (loadedGameRecord->isValid()) {
            const float gameTime = loadedGameRecord->gameTimeInSeconds;
            const float recordingTime = RecordingTime(*loadedGameRecord);
            status.insert(0, StatusLine(race->Track, race->TrackVersion, gameTime, recordingTime));
            if (!IsOk(gameTime - recordingTime)) {
                outputText += OutputLine(race->Track, race->TrackVersion, gameTime, recordingTime);
                // Saving at each failure keeps the results so far on disk if the check is
                // interrupted.
                GameRecordsHandler::SaveFile(localPath, OUTPUT_FILE_NAME, outputText);
            }
        }
    }
    operationInProgress = false;
}

// Reads the screen size on each call, so the label follows a resize, with a 1% margin on both
// sides.
void ValidateWorldRecords::OnGUI() {
    const auto width = static_cast<float>(engine::Input::ScreenWidth());
    const auto height = static_cast<float>(engine::Input::ScreenHeight());
    engine::Gui::Label(engine::Rect(width * 0.01f, 0.0f, width * 0.98f, height), status, static_cast<float>(fontSize));
}

} // namespace Vexa
