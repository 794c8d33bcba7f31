/*
 * Keeps run records as text files under the persistent data folder and reads built-in ones from
 * resources. Level calls first turn id, version and prefix into one resource name, which serves
 * both as the folder on disk and as part of the resource path; a refused prefix stops them there.
 * Saving sends an encoded record through SaveFile, and loading sends the text through ParseRecord,
 * which turns an invalid record into null. Backend races take the same file route with a JSON and
 * a cipher step added. No state is held between calls: a save works out the next record number
 * from the folder's contents.
 */
#include "races/records/GameRecordsHandler.h"

#include "core/Crypto.h"
#include "core/FileHandler.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/serial/Serial.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "level/ResourceHandler.h"
#include "races/records/BackendRace.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordsSummary.h"

#include <cstdio>
#include <filesystem>

namespace Vexa {

namespace fs = std::filesystem;

namespace {

// Roots both the player's files on disk and the built-in resource paths, so changing it moves the
// two together.
constexpr const char* RECORD_FOLDER = "GameRecordings";
constexpr const char* SUMMARY_NAME = "0Summary";

/// The folder under the persistent data folder, created for the owner only when missing (a failure shows later
/// as a failed write).
std::string EnsureFolder(const fs::path& folder) {
    engine::Files::CreatePrivateFolder(folder.string());
    return folder.string();
}

// Shared gate of the disk and the resource paths. An empty prefix is legitimate and skips the
// check; a refused one ends here, before a folder is created or a resource is looked up.
std::optional<std::string> LevelResourceName(int levelID, int levelVersion, std::string_view levelPrefix) {
    if (!levelPrefix.empty() && !ResourceHandler::IsPlainName(levelPrefix)) {
        engine::Log::Warning("[GameRecordsHandler] Level prefix is not a plain name, no record folder for it");
        return std::nullopt;
    }
    return ResourceHandler::GetLevelResourceName(levelID, levelVersion, levelPrefix);
}

std::shared_ptr<GameRecord> ParseRecord(const std::string& text) {
    // An invalid text is reported by the record's own parse.
    auto record = std::make_shared<GameRecord>(text);
    return record->isValid() ? record : nullptr;
}

} // namespace

// Both separators are refused on every platform, and so is a NUL, which would cut the name short
// in C file calls. Dots inside a name are fine: "1.txt" passes, ".." does not.
bool GameRecordsHandler::IsSafeFileName(std::string_view fileName) {
    if (fileName.empty() || fileName == "." || fileName == "..") {
        return false;
    }
    for (char c : fileName) {
        if (c == '/' || c == '\\' || c == '\0') {
            return false;
        }
    }
    return true;
}

std::optional<int> GameRecordsHandler::ParseRecordNumber(std::string_view fileName) {
    // Only the form SaveGameRecordToLocal writes counts, so a counted file can always be deleted by its number;
    // "05", "+5", "5.txt" and leftovers of an interrupted write ("5.tmp") are other files.
    if (fileName.empty() || fileName.size() > 9 || fileName.front() == '0') {
        return std::nullopt;
    }
    // At most nine digits get this far, so the largest result is 999999999 and a 32-bit int cannot
    // overflow. "42" gives 4, then 4 * 10 + 2 = 42.
    int number = 0;
    for (char c : fileName) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

std::string GameRecordsHandler::GetFilePath() {
    return EnsureFolder(fs::path(engine::Paths::PersistentDataPath()) / RECORD_FOLDER);
}

std::optional<std::string> GameRecordsHandler::GetFilePath(int levelID, int levelVersion,
                                                           std::string_view levelPrefix) {
    auto name = LevelResourceName(levelID, levelVersion, levelPrefix);
    if (!name) {
        return std::nullopt;
    }
    // The inner GetFilePath() creates the record folder before the level folder is asked for.
    // Loading comes through here too, so a level without any records normally gets an empty folder
    // to list.
    return EnsureFolder(fs::path(GetFilePath()) / *name);
}

std::string GameRecordsHandler::GetFilePathOld() {
    return EnsureFolder(fs::path(engine::Paths::PersistentDataPath()) / "Temp" / "Recordings");
}

std::string GameRecordsHandler::GetFileNameForCachedUserBestTime(int levelID) {
    char text[32];
    // Three digits is a minimum width: 7 gives "UBT_007" and 1234 gives "UBT_1234". Even the
    // longest 32-bit id fits the buffer.
    std::snprintf(text, sizeof(text), "UBT_%03d", levelID);
    return text;
}

std::string GameRecordsHandler::GetFileNameForFastestRace(int levelID) {
    return "Fastest_" + std::to_string(levelID);
}

bool GameRecordsHandler::SaveFile(const std::string& filePath, const std::string& fileName,
                                  const std::string& content) {
    // An empty folder is refused because the name would then resolve against the working
    // directory.
    if (filePath.empty() || !IsSafeFileName(fileName)) {
        return false;
    }
    return FileHandler::SaveFile(filePath, fileName, content);
}

std::optional<std::string> GameRecordsHandler::LoadFile(const std::string& filePath, const std::string& fileName) {
    if (filePath.empty() || !IsSafeFileName(fileName)) {
        return std::nullopt;
    }
    // The name is checked before it is joined to the folder, as the full-path overload takes its
    // path as given.
    return LoadFile((fs::path(filePath) / fileName).string());
}

std::optional<std::string> GameRecordsHandler::LoadFile(const std::string& fullFilePath) {
    const fs::path file(fullFilePath);
    // Files works on a folder and a name, so the path is split again. The size limit applies to
    // the stored text, which for a backend race is the enciphered form.
    return engine::Files(file.parent_path().string()).ReadText(file.filename().string(), MAX_FILE_BYTES);
}

bool GameRecordsHandler::DeleteFile(const std::string& filePath, const std::string& fileName) {
    if (filePath.empty() || !IsSafeFileName(fileName)) {
        return false;
    }
    return FileHandler::DeleteFile(filePath, fileName);
}

bool GameRecordsHandler::DeleteFile(const std::string& fileName) {
    return DeleteFile(GetFilePath(), fileName);
}

// One pass over the level folder finds how many numbered files there are and their lowest and
// highest number. The new file goes one above the highest, so gaps are not filled and a higher
// number means a later save.
bool GameRecordsHandler::SaveGameRecordToLocal(int levelID, int levelVersion, std::string_view levelPrefix,
                                               const GameRecord& gameRecord) {
    const auto folder = GetFilePath(levelID, levelVersion, levelPrefix);
    if (!folder) {
        return false;
    }
    int counted = 0;
    int highest = 0;
    int lowest = 0;
    // Listing a folder can throw. The save then gives up before deleting or writing, since a next
    // number taken from half a listing could hit an existing file.
    try {
        for (const auto& entry : fs::directory_iterator(*folder)) {
            const std::string name = entry.path().filename().string();
            engine::Log::Debug("[GameRecordsHandler] ", name, " ", entry.path().string());
            const auto number = ParseRecordNumber(name);
            if (!number) {
                continue;
            }
            if (counted == 0 || *number > highest) {
                highest = *number;
            }
            // The first counted file has to seed lowest: its starting 0 is below any record number
            // and would otherwise stay.
            if (counted == 0 || *number < lowest) {
                lowest = *number;
            }
            ++counted;
        }
    } catch (...) {
        return false;
    }
    // With files 3 to 7 the count is 5, so 3 is deleted, 8 is written and 4 to 8 remain. An empty
    // folder starts at 1. One file goes per save, so a folder holding more than the limit does not
    // shrink back to it.
    const int next = counted == 0 ? 1 : highest + 1;
    if (counted >= MAX_LOCAL_RECORDS) {
        DeleteFile(*folder, std::to_string(lowest));
    }
    return SaveFile(*folder, std::to_string(next), gameRecord.Encode());
}

std::vector<std::shared_ptr<GameRecord>> GameRecordsHandler::LoadGameRecordsFromLocal(int levelID, int levelVersion,
                                                                                      std::string_view levelPrefix) {
    std::vector<std::shared_ptr<GameRecord>> records;
    const auto folder = GetFilePath(levelID, levelVersion, levelPrefix);
    if (!folder) {
        return records;
    }
    // Paths are collected before any file is read. If the listing fails midway the result is an
    // empty list, not a partial one.
    std::vector<fs::path> files;
    try {
        for (const auto& entry : fs::directory_iterator(*folder)) {
            files.push_back(entry.path());
        }
    } catch (...) {
        return records;
    }
    // Files are tried whatever their name, unlike in the numbering above; those that do not parse
    // are left out. Directory order is unspecified, so a caller that needs the newest first has to
    // sort.
    for (const auto& file : files) {
        if (auto record = LoadGameRecordFromFile(file.string())) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

std::shared_ptr<GameRecord> GameRecordsHandler::LoadGameRecordFromFile(const std::string& fullFilePath) {
    const auto text = LoadFile(fullFilePath);
    return text ? ParseRecord(*text) : nullptr;
}

std::shared_ptr<GameRecord> GameRecordsHandler::LoadGameRecordFromFile(const std::string& filePath,
                                                                       const std::string& fileName) {
    const auto text = LoadFile(filePath, fileName);
    return text ? ParseRecord(*text) : nullptr;
}

bool GameRecordsHandler::SaveGameRecordToFile(const std::string& fileName, const GameRecord& gameRecord) {
    return SaveFile(GetFilePath(), fileName, gameRecord.Encode());
}

std::shared_ptr<GameRecord> GameRecordsHandler::LoadGameRecordFromResources(int levelID, int levelVersion,
                                                                            std::string_view levelPrefix,
                                                                            const std::string& fileName) {
    const auto name = LevelResourceName(levelID, levelVersion, levelPrefix);
    if (!name || !IsSafeFileName(fileName)) {
        return nullptr;
    }
    // Joined with "/" by hand, because fs::path would insert the platform's own separator into a
    // resource name.
    const std::string path = std::string(RECORD_FOLDER) + "/" + *name + "/" + fileName;
    if (!engine::Resources::Exists(path)) {
        return nullptr; // levels without built-in records are the rule, not an error
    }
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset || asset->GetText().empty()) {
        return nullptr;
    }
    return ParseRecord(asset->GetText());
}

bool GameRecordsHandler::SaveGameRecordToResources(const GameRecord&, int) {
    return false;
}

std::shared_ptr<GameRecordsSummary> GameRecordsHandler::LoadGameRecordsSummary(int levelID, int levelVersion,
                                                                               std::string_view levelPrefix) {
    const auto name = LevelResourceName(levelID, levelVersion, levelPrefix);
    if (!name) {
        return nullptr;
    }
    const std::string path = std::string(RECORD_FOLDER) + "/" + *name + "/" + SUMMARY_NAME;
    if (!engine::Resources::Exists(path)) {
        return nullptr;
    }
    auto summary = engine::Resources::Load<GameRecordsSummary>(path);
    // Lookups find an index in recordsNumbers and use it in the other lists, so unequal lengths
    // are stopped here, before a caller can get hold of the summary.
    if (summary && !summary->IsConsistent()) {
        engine::Log::Warning("[GameRecordsHandler] Skipped the record summary of ", *name,
                             ": its lists differ in length");
        return nullptr;
    }
    return summary;
}

bool GameRecordsHandler::SaveBackendRaceToFile(const std::string& fileName, const BackendRace& race) {
    const std::string json = engine::Serial::ToJson(race, engine::JsonStyle::Indented);
    return SaveFile(GetFilePath(), fileName, Crypto::Encrypt(json));
}

std::optional<BackendRace> GameRecordsHandler::LoadBackendRaceFromFile(const std::string& fileName) {
    const auto content = LoadFile(GetFilePath(), fileName);
    if (!content) {
        return std::nullopt;
    }
    // Undoes SaveBackendRaceToFile in reverse order: read, decipher, parse. A failure at any of
    // the three steps gives no race.
    const auto json = Crypto::Decrypt(*content);
    if (!json) {
        return std::nullopt;
    }
    return engine::Serial::Parse<BackendRace>(*json);
}

} // namespace Vexa
