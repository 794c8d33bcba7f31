#pragma once
// A developer scene's check of the backend's fastest races: for every level id 1 to 39 and version 1 to 9 it asks
// for the fastest race, replays its run record's length (fixed step x position samples x sampling rate) and
// compares it with the run time the race claims. Each answer is shown on screen, newest first; races whose two
// times differ by 0.3 s or more are also written to "Temp/world_records_test.txt" in the persistent data folder.
// One request is in flight at a time; a request whose answer the client dropped counts as answered.

#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "races/records/BackendRace.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Vexa {

class Backend;
class GameRecord;

/// Validator of the backend's fastest races.
class ValidateWorldRecords : public engine::Behaviour {
public:
    /// The player name the validator's requests carry.
    static constexpr const char* DEBUG_PLAYER_NAME = "WorldRecordsValidator";
    /// File of the races that failed the check, in the Temp folder.
    static constexpr const char* OUTPUT_FILE_NAME = "world_records_test.txt";
    /// Largest |diff| that passes, seconds.
    static constexpr float DIFF_OK = 0.3f;
    /// |diff| above which a failed line is marked "!!!", seconds.
    static constexpr float DIFF_BAD = 1.0f;
    /// |diff| above which a failed line is also marked "OMG", seconds.
    static constexpr float DIFF_TERRIBLE = 3.0f;

    engine::Ref<Backend> backend; ///< The client the validator made (or was given before it started).
    std::string localPath;        ///< Persistent data folder + "Temp".
    std::string outputHeader = "Level ID\tLevel Version\tGame Time\tRecording Time\tdiff\t[status]\n";
    std::string outputText; ///< Header and failed lines, as written to the output file.
    std::string status;     ///< The screen log, newest line first.
    int fontSize = 22;      ///< Pixel size of the screen log.
    bool operationInProgress = false;
    std::int64_t raceID = 0;
    std::optional<BackendRace> loadedBackendRace;
    std::shared_ptr<GameRecord> loadedGameRecord;
    /// The last level id and version asked for (1 to 39 and 1 to 9 in the scene).
    int lastLevelID = 39;
    int lastLevelVersion = 9;
    /// True once every level was asked for.
    bool finished = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The fastest-race answer: checks its record and logs the result.
    void OnFastestRace(const std::optional<BackendRace>& race);
    /// The full path of the output file.
    std::string OutputFilePath() const;

    /// The screen line of one checked race.
    static std::string StatusLine(int track, int trackVersion, float gameTime, float recordingTime);
    /// The output file line of one failed race, ending in " \n".
    static std::string OutputLine(int track, int trackVersion, float gameTime, float recordingTime);
    /// Fixed step length x position samples x sampling rate, seconds.
    static float RecordingTime(const GameRecord& record);

private:
    engine::Routine CheckRoutine();
    void OnGUI();
    int guiWindow = 0;
};

} // namespace Vexa
