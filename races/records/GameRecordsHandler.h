#pragma once
// Where run records live. The player's own best runs are files under the persistent data folder:
// "GameRecordings/<level resource name>/<n>", each holding one record's text form, numbered from 1 upwards and
// never reused, at most five per level (the oldest goes when a sixth is saved). Built-in records ship as text
// resources "GameRecordings/<level resource name>/<n>" with a summary "0Summary" beside them. Backend race files
// are enciphered JSON of a BackendRace in the record folder. Every file and resource operation reports failure by
// its result only; a file that is not a record is skipped by the loaders.
//
// Folder and file names come from the game's own level names (id, version, plain prefix) and numbers: a prefix
// or file name that could leave its folder is refused.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vexa {

class GameRecord;
class GameRecordsSummary;
struct BackendRace;

/// Static storage of run records and backend race files.
class GameRecordsHandler {
public:
    /// Local records kept per level.
    static constexpr int MAX_LOCAL_RECORDS = 5;
    /// Largest file a loader reads, bytes; a ten-minute run's record is well below a megabyte.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 16u << 20;

    /// The record folder (created when missing).
    static std::string GetFilePath();
    /// The level record folder (created when missing); none (logged) when the prefix is not a plain name.
    static std::optional<std::string> GetFilePath(int levelID, int levelVersion, std::string_view levelPrefix);
    /// The record folder of older versions, "Temp/Recordings" (created when missing).
    static std::string GetFilePathOld();
    /// "UBT_" + the level id as three digits.
    static std::string GetFileNameForCachedUserBestTime(int levelID);
    /// "Fastest_" + the level id.
    static std::string GetFileNameForFastestRace(int levelID);

    /// Writes the whole text, replacing a file of that name; false on any error or an unsafe file name.
    static bool SaveFile(const std::string& filePath, const std::string& fileName, const std::string& content);
    /// The whole text; none when missing, too large, unreadable or the file name is unsafe.
    static std::optional<std::string> LoadFile(const std::string& filePath, const std::string& fileName);
    /// The whole text of the file at the path; none when missing, too large or unreadable.
    static std::optional<std::string> LoadFile(const std::string& fullFilePath);
    /// True when the file existed and was deleted.
    static bool DeleteFile(const std::string& filePath, const std::string& fileName);
    /// DeleteFile in the record folder.
    static bool DeleteFile(const std::string& fileName);

    /// Saves the record as the level's next numbered file, deleting the oldest when five or more are kept.
    static bool SaveGameRecordToLocal(int levelID, int levelVersion, std::string_view levelPrefix,
                                      const GameRecord& gameRecord);
    /// Every file of the level record folder that reads as a valid record, in directory order.
    static std::vector<std::shared_ptr<GameRecord>> LoadGameRecordsFromLocal(int levelID, int levelVersion,
                                                                             std::string_view levelPrefix);
    /// The record of the file; null when missing, unreadable or not a valid record.
    static std::shared_ptr<GameRecord> LoadGameRecordFromFile(const std::string& fullFilePath);
    static std::shared_ptr<GameRecord> LoadGameRecordFromFile(const std::string& filePath, const std::string& fileName);
    /// Writes the record's text into the record folder.
    static bool SaveGameRecordToFile(const std::string& fileName, const GameRecord& gameRecord);
    /// The built-in record "GameRecordings/<level>/<fileName>"; null (quietly when missing) otherwise.
    static std::shared_ptr<GameRecord> LoadGameRecordFromResources(int levelID, int levelVersion,
                                                                   std::string_view levelPrefix,
                                                                   const std::string& fileName);
    /// Built-in records cannot be written from the running game: always false.
    static bool SaveGameRecordToResources(const GameRecord& gameRecord, int customVersion);
    /// The built-in summary of the level, or null.
    static std::shared_ptr<GameRecordsSummary> LoadGameRecordsSummary(int levelID, int levelVersion,
                                                                      std::string_view levelPrefix);
    /// The race as indented JSON, enciphered, written into the record folder.
    static bool SaveBackendRaceToFile(const std::string& fileName, const BackendRace& race);
    /// The race of a file written by SaveBackendRaceToFile; none when missing or on any error.
    static std::optional<BackendRace> LoadBackendRaceFromFile(const std::string& fileName);

    /// The number a local record file is named by: the canonical decimal form of a number above 0; none otherwise.
    static std::optional<int> ParseRecordNumber(std::string_view fileName);
    /// A single path element that stays in its folder ("1", "Fastest_3", "world_records_test.txt").
    static bool IsSafeFileName(std::string_view fileName);
};

} // namespace Vexa
