// Local record files (numbering, the five-file limit, damaged files), built-in records and their summary, and
// enciphered backend race files, each in a fresh data folder.

#include "races/records/GameRecordsHandler.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "races/records/BackendRace.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordsSummary.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Vexa::GameRecord;
using Vexa::GameRecordsHandler;
using Vexa::GameRecordsSummary;

namespace {

// Parent folders are made first because an output stream does not create them. Binary mode keeps
// the bytes as given, and the temporary stream closes at the end of the statement, so the text is
// on disk before the next call reads it. An existing file is replaced.
void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Takes the raw bytes without going through the handler. A file that cannot be opened reads as an
// empty string, since the iterator then starts at its end.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Returns a set because directory iteration has no promised order. Subfolders are listed by name
// too but not entered, and a missing folder throws.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Fills the caller's record and hands the same object back, so it can be written inside a call.
// The lists are assigned rather than appended, so one record can be used again and again.
GameRecord& Sample(GameRecord& record, float gameTime) {
    record.gameTimeInSeconds = gameTime;
    record.positions = {{1.0f, 0.5f, 2.0f}, {1.5f, 0.5f, 2.5f}};
    record.angularVelocities = {{0.0f, 3.0f, 0.0f}};
    record.groundNormals = {{0.0f, 1.0f, 0.0f}};
    return record;
}

/// A fresh persistent data folder; the level 1 version 1 record folder is "GameRecordings/001_v01".
class RecordFiles : public ::testing::Test {
protected:
    void SetUp() override { engine::Paths::SetPersistentDataPath(data.Path().string()); }
    // The path outlives the fixture, so it is cleared here, before the temporary folder member is
    // destroyed.
    void TearDown() override { engine::Paths::SetPersistentDataPath(""); }
    fs::path LevelFolder() const { return data / "GameRecordings" / "001_v01"; }

    vexatest::TempDir data;
};

// A new file gets the highest counted number plus one: 3, 4 and 8 lead to 9, not 5. With 2 to 6
// present the new file is 7, and 2 is deleted to stay at five. Each case compares the whole
// folder, so a wrongly deleted or leftover file shows up as well.
TEST_F(RecordFiles, SaveNumbersFilesUpwardsAndKeepsAtMostFive) {
    struct Case {
        const char* what;
        std::vector<std::string> existing;
        std::set<std::string> after;
    };
    const std::vector<Case> cases = {
        {"empty folder", {}, {"1"}},
        {"gaps are not filled", {"3", "4", "8"}, {"3", "4", "8", "9"}},
        {"the lowest of five goes", {"2", "3", "4", "5", "6"}, {"3", "4", "5", "6", "7"}},
        {"other files stay and are not counted", {"7", "notes"}, {"7", "8", "notes"}},
        {"a file named 0 does not count", {"0"}, {"0", "1"}},
        // Only names the save itself writes count, so a counted file can always be deleted by its number: an
        // interrupted write's leftover or a padded name would otherwise stop the oldest from ever going.
        {"leftovers and padded names are other files",
         {"1.tmp", "05", "2", "3", "4", "5", "6"},
         {"1.tmp", "05", "3", "4", "5", "6", "7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left. In the case without existing files the level folder
        // is then absent altogether, and the save has to create it.
        fs::remove_all(data / "GameRecordings");
        for (const std::string& name : c.existing) {
            // The content is not a valid record, which shows that numbering and deletion go by
            // file name alone.
            WriteText(LevelFolder() / name, "old");
        }
        GameRecord record;
        ASSERT_TRUE(GameRecordsHandler::SaveGameRecordToLocal(1, 1, "", Sample(record, 4.0f)));
        EXPECT_EQ(Names(LevelFolder()), c.after);
    }
    // This reads the folder of the last case, where 2 to 6 were present and the save wrote 7. The
    // time of 4.0 shows that 7 holds the saved record and not the "old" text.
    const auto newest = GameRecordsHandler::LoadGameRecordFromFile(LevelFolder().string(), "7");
    ASSERT_NE(newest, nullptr);
    EXPECT_FLOAT_EQ(newest->gameTimeInSeconds, 4.0f);
}

// The two saves become files 1 and 2, and the entries added beside them must neither be returned
// nor stop the load. Names 3, 4 and 5 are valid record numbers, so their content or kind is what
// rules them out.
TEST_F(RecordFiles, LoaderKeepsOnlyWhatReadsAsARecord) {
    GameRecord a;
    GameRecord b;
    ASSERT_TRUE(GameRecordsHandler::SaveGameRecordToLocal(1, 1, "", Sample(a, 3.0f)));
    ASSERT_TRUE(GameRecordsHandler::SaveGameRecordToLocal(1, 1, "", Sample(b, 5.0f)));
    WriteText(LevelFolder() / "notes", "not a record");
    WriteText(LevelFolder() / "3", "1#1#x#");                                                 // truncated
    // One byte over the limit. The log check at the end shows that the size was the stated reason
    // for refusing it.
    WriteText(LevelFolder() / "4", std::string(GameRecordsHandler::MAX_FILE_BYTES + 1, '1')); // oversized
    fs::create_directories(LevelFolder() / "5");                                              // a folder, not a file

    engine::LogCapture log;
    const auto records = GameRecordsHandler::LoadGameRecordsFromLocal(1, 1, "");
    std::vector<float> times;
    for (const auto& record : records) {
        times.push_back(record->gameTimeInSeconds);
    }
    // Sorted so that the test does not depend on the order in which the folder is read.
    std::sort(times.begin(), times.end());
    EXPECT_EQ(times, (std::vector<float>{3.0f, 5.0f}));
    EXPECT_TRUE(log.Contains("too large"));
}

// Loading a level that has no folder yet gives an empty list and creates the folder. Level 12,
// version 3 with prefix "dif01" becomes "dif01_012_v03": three digits for the level, two for the
// version.
TEST_F(RecordFiles, FoldersAreMadeOnDemandAndOnlyFromPlainLevelNames) {
    EXPECT_TRUE(GameRecordsHandler::LoadGameRecordsFromLocal(12, 3, "dif01").empty());
    EXPECT_TRUE(fs::is_directory(data / "GameRecordings" / "dif01_012_v03"));

    GameRecord record;
    // A refused prefix makes the path lookup return no value and the save return false. A space is
    // refused as well, although it could not lead out of the folder.
    for (const char* prefix : {"../x", "a/b", "..", "dif 01"}) {
        SCOPED_TRACE(prefix);
        EXPECT_FALSE(GameRecordsHandler::GetFilePath(1, 1, prefix).has_value());
        EXPECT_FALSE(GameRecordsHandler::SaveGameRecordToLocal(1, 1, prefix, Sample(record, 1.0f)));
    }
    // File names are checked separately from prefixes: empty, dot names and names with a separator
    // are turned down before anything is written.
    for (const char* name : {"", ".", "..", "../escape", "a/b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(GameRecordsHandler::SaveFile(GameRecordsHandler::GetFilePath(), name, "x"));
    }
    // "../escape" taken from the records folder would land here. The next check covers the
    // prefixes too, because "../x" would have left a second entry in the data folder.
    EXPECT_FALSE(fs::exists(data / "escape"));
    EXPECT_EQ(Names(data.Path()), (std::set<std::string>{"GameRecordings"}));
}

// Each operation reports a missing file in its own way: no value from LoadFile, false from
// DeleteFile and a null pointer from the record loader.
TEST_F(RecordFiles, FileOperationsReportMissingFiles) {
    const std::string folder = GameRecordsHandler::GetFilePath();
    EXPECT_FALSE(GameRecordsHandler::LoadFile(folder, "missing").has_value());
    EXPECT_FALSE(GameRecordsHandler::DeleteFile("missing"));
    EXPECT_EQ(GameRecordsHandler::LoadGameRecordFromFile(folder, "missing"), nullptr);

    GameRecord record;
    ASSERT_TRUE(GameRecordsHandler::SaveGameRecordToFile("mine", Sample(record, 2.0f)));
    // The stored bytes are exactly the encoded record, with nothing added around them.
    // SaveGameRecordToFile and DeleteFile take only a name and work in the same top folder that
    // LoadFile is given here.
    EXPECT_EQ(GameRecordsHandler::LoadFile(folder, "mine"), record.Encode());
    EXPECT_TRUE(GameRecordsHandler::DeleteFile("mine"));
    // The second deletion finds nothing and says so, which shows that the first one really removed
    // the file.
    EXPECT_FALSE(GameRecordsHandler::DeleteFile("mine"));
    EXPECT_FALSE(GameRecordsHandler::SaveGameRecordToResources(record, 1));
}

TEST_F(RecordFiles, BackendRaceFilesRoundTripEncipheredAndRefuseTampering) {
    Vexa::BackendRace race;
    race.Id = 4411;
    race.UserName = "Ana";
    race.Track = 7;
    race.TrackVersion = 2;
    race.Time = 61250;
    race.RaceData = "1#1#1.00000#10.00000#61.250#5#3#0,0,0#20#3##20#3#";
    ASSERT_TRUE(GameRecordsHandler::SaveBackendRaceToFile("race", race));
    // Read straight from disk, because the handler would decipher the content and hide how it is
    // stored.
    const std::string stored = ReadText(data / "GameRecordings" / "race");
    EXPECT_EQ(stored.find("Ana"), std::string::npos); // enciphered as a whole

    const auto back = GameRecordsHandler::LoadBackendRaceFromFile("race");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Id, race.Id);
    EXPECT_EQ(back->UserName, "Ana");
    EXPECT_EQ(back->Time, 61250);
    EXPECT_EQ(back->RaceData, race.RaceData);

    engine::LogCapture log;
    // Half of the stored bytes stands for a file that was cut short, and "plain text" below for
    // one that was never enciphered. Both give no value, just as a missing file does, so a caller
    // handles one kind of failure.
    WriteText(data / "GameRecordings" / "race", stored.substr(0, stored.size() / 2));
    EXPECT_FALSE(GameRecordsHandler::LoadBackendRaceFromFile("race").has_value());
    WriteText(data / "GameRecordings" / "race", "plain text");
    EXPECT_FALSE(GameRecordsHandler::LoadBackendRaceFromFile("race").has_value());
    EXPECT_FALSE(GameRecordsHandler::LoadBackendRaceFromFile("missing").has_value());
}

// The cached best time name pads the track to three digits, the fastest race name does not.
// ParseRecordNumber takes only plain decimal numbers from 1 up, without sign, leading zero, space
// or suffix. The ten-digit text is refused although its value would fit a 32-bit int.
TEST(RecordFileNames, NamesAndNumbers) {
    EXPECT_EQ(GameRecordsHandler::GetFileNameForCachedUserBestTime(7), "UBT_007");
    EXPECT_EQ(GameRecordsHandler::GetFileNameForFastestRace(7), "Fastest_7");
    for (const char* name : {"0", "05", "+5", "-1", "5.tmp", "5 ", "1234567890", ""}) {
        EXPECT_FALSE(GameRecordsHandler::ParseRecordNumber(name).has_value()) << name;
    }
    EXPECT_EQ(GameRecordsHandler::ParseRecordNumber("1"), 1);
    EXPECT_EQ(GameRecordsHandler::ParseRecordNumber("120"), 120);
}

/// Built-in resources from a folder of the test's own.
class BuiltInRecords : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::SetRoot(assets.Path()); }
    void TearDown() override { engine::Resources::SetRoot({}); }
    // The root was set before the file existed, so the resources are refreshed after each write
    // for the new file to be found.
    void Put(const std::string& path, const std::string& text) {
        WriteText(assets / path, text);
        engine::Resources::Refresh();
    }

    vexatest::TempDir assets;
};

// Records are asked for without the ".txt" ending, and level 2, version 1 with prefix "bonus" maps
// to "bonus_002_v01". Empty content, unreadable content and a name that climbs out of the folder
// all give a null pointer.
TEST_F(BuiltInRecords, RecordsAreFoundByLevelNameAndNumber) {
    GameRecord record;
    Put("GameRecordings/bonus_002_v01/1.txt", Sample(record, 8.5f).Encode());
    Put("GameRecordings/bonus_002_v01/2.txt", "");
    Put("GameRecordings/bonus_002_v01/3.txt", "garbage");

    const auto found = GameRecordsHandler::LoadGameRecordFromResources(2, 1, "bonus", "1");
    ASSERT_NE(found, nullptr);
    EXPECT_FLOAT_EQ(found->gameTimeInSeconds, 8.5f);
    EXPECT_EQ(GameRecordsHandler::LoadGameRecordFromResources(2, 1, "bonus", "2"), nullptr);
    EXPECT_EQ(GameRecordsHandler::LoadGameRecordFromResources(2, 1, "bonus", "3"), nullptr);
    EXPECT_EQ(GameRecordsHandler::LoadGameRecordFromResources(2, 1, "bonus", "../../x"), nullptr);

    // Capturing starts only after the damaged records, so whatever they log does not count. An
    // absent record or summary is an ordinary answer and must leave no line.
    engine::LogCapture log;
    EXPECT_EQ(GameRecordsHandler::LoadGameRecordFromResources(2, 1, "bonus", "4"), nullptr);
    EXPECT_EQ(GameRecordsHandler::LoadGameRecordsSummary(9, 1, ""), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

// The three lists are parallel: record 9 stands at index 2, so its time is 33.25 and its score 5.
// An unknown number gives index -1, while the score lookup throws instead of returning a made-up
// score.
TEST_F(BuiltInRecords, SummaryLoadsAndAnswersItsQueries) {
    Put("GameRecordings/001_v01/0Summary.json",
        R"({"recordsNumbers":[4,2,9],"recordsGameTime":[30.5,31.0,33.25],"recordsScore":[9,7,5],)"
        R"("gameTimeMin":30.5,"gameTimeMax":33.25})");
    const auto summary = GameRecordsHandler::LoadGameRecordsSummary(1, 1, "");
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->Count(), 3);
    EXPECT_EQ(summary->GetRecordIndex(9), 2);
    EXPECT_EQ(summary->GetRecordIndex(5), -1);
    EXPECT_FLOAT_EQ(summary->GetScoreForRecordNumber(2), 7.0f);
    EXPECT_FLOAT_EQ(summary->GetGameTimeForRecordNumber(9), 33.25f);
    EXPECT_THROW(summary->GetScoreForRecordNumber(5), std::out_of_range);
    // Score 6 lies equally far from 7 and 5, and the earlier index 1 wins. Score 10 is above the
    // whole list and falls to index 0.
    for (auto [score, index] : std::vector<std::pair<float, int>>{{6.0f, 1}, {5.0f, 2}, {10.0f, 0}, {9.0f, 0}}) {
        EXPECT_EQ(summary->GetIndexForClosestScore(score), index) << score;
    }
}

// The first summary is valid JSON but has two numbers and only one time, so indexes would not line
// up. The second has text where a list is expected. Both give a null pointer.
TEST_F(BuiltInRecords, DamagedSummariesAreSkippedWithOneLine) {
    Put("GameRecordings/001_v01/0Summary.json",
        R"({"recordsNumbers":[1,2],"recordsGameTime":[3.0],"recordsScore":[1,2]})");
    Put("GameRecordings/002_v01/0Summary.json", R"({"recordsNumbers":"oops"})");
    engine::LogCapture log;
    EXPECT_EQ(GameRecordsHandler::LoadGameRecordsSummary(1, 1, ""), nullptr);
    EXPECT_EQ(GameRecordsHandler::LoadGameRecordsSummary(2, 1, ""), nullptr);
    EXPECT_GE(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("differ in length"));
}

// The results are indexes, not record numbers. From index 1 with amount 4 the walk takes 1 and 0,
// reaches the bottom and goes on upwards with 2 and 3. An amount of 10 stops at the six entries
// there are, and an index one past the end gives an empty list.
TEST(RecordSummary, NeighboursStartAtTheIndexThenGoDownThenUp) {
    GameRecordsSummary summary;
    summary.recordsNumbers = {1, 2, 3, 4, 5, 6};
    struct Case {
        int index;
        int amount;
        std::vector<int> expected;
    };
    for (const Case& c : std::vector<Case>{{3, 3, {3, 2, 1}},
                                           {1, 4, {1, 0, 2, 3}},
                                           {0, 3, {0, 1, 2}},
                                           {5, 10, {5, 4, 3, 2, 1, 0}},
                                           {6, 2, {}},
                                           {2, 0, {}}}) {
        EXPECT_EQ(summary.GetNeighboursHigherFirst(c.index, c.amount), c.expected) << c.index << "/" << c.amount;
    }
}

} // namespace
