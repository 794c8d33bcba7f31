/*
 * Checks how the player's record is built, saved, read back and repaired. A record travels as
 * compact JSON with a tag, and reading it ends in one of three ways: the values are taken,
 * defaults are used because the layout version differs, or defaults are used and the record is
 * marked as corrupted. A text that does not read must survive the next save under a separate key,
 * so several tests follow the stored string and not only the loaded object. Other tests feed
 * hand-written tagged texts to the reader to reach values and list lengths at and past the limits.
 */
#include "core/UserInventory.h"

#include "core/Crypto.h"
#include "core/UserPrefs.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace Vexa {
namespace {

// Each test starts with its own in-memory store and a clock fixed at noon, so neither real
// preferences nor the time of the run can change a result. The clock is process-wide, which is why
// TearDown gives it back to the real time.
class UserInventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::UseInMemoryStore();
        DromelX::TimeUtils::SetSimulatedNow(DromelX::TimeUtils::MakeUtc(2024, 5, 1, 12, 0, 0));
    }
    void TearDown() override { DromelX::TimeUtils::SetSimulatedNow(std::nullopt); }

    // A tagged text of the given layout version.
    static std::string Tagged(int version, int coins = 777) {
        // 777 coins differs from the default balance, so a test can tell from the coins alone
        // whether the text was taken or ignored.
        return Crypto::ConvertToSecuredText("{\"version\":" + std::to_string(version) +
                                            ",\"coins\":" + std::to_string(coins) + "}");
    }
};

TEST_F(UserInventoryTest, DefaultsComeFromTheResource) {
    auto record = UserInventory::CreateInstance();
    EXPECT_EQ(record->version, 666);
    EXPECT_EQ(record->wofPlayLevelID, 1);
    EXPECT_TRUE(record->HasSphere(record->GetSelectedSphere()));
    EXPECT_TRUE(record->HasEnvironment(record->GetSelectedEnvironment()));
    EXPECT_TRUE(record->IsEmpty());
    EXPECT_FALSE(record->corrupted);
}

TEST_F(UserInventoryTest, SavedRecordReloadsByteIdenticalWithLevelOrderKept) {
    auto record = UserInventory::CreateInstance();
    // A non-ASCII letter, quotes, a backslash and an emoji: the name survives only if escaping and
    // UTF-8 both round-trip.
    record->playerName = "Zoë \"Q\" \\ 🎱";
    record->AddCoins(1234);
    // The ids are out of order on purpose: a reload that sorted them would put 2 first instead of
    // 7.
    for (int id : {7, 2, 5}) {
        record->AddLevel(id, 3);
    }
    record->SetBestTime(2, 3, 41250, 2);
    // Neither 0.1 nor one third has an exact binary form, so the text must carry enough digits for
    // the same float to come back.
    record->AddRacesScore(0.1f);
    record->AddRacesScore(1.0f / 3.0f);
    record->racesLevelData.Put(UserRacesLevelData(4, 2));
    record->racesLevelData.Find(4)->AddResult(12.345678f);
    record->Save();
    const std::string stored = UserPrefs::GetString("UserInventory");
    EXPECT_EQ(stored.find('\n'), std::string::npos) << "compact JSON";
    // rfind with position 0 matches only at the very start, so this means "begins with". The JSON
    // therefore comes first in the stored text and the tag cannot be a prefix.
    EXPECT_EQ(stored.rfind("{\"version\":666,\"appVersion\":", 0), 0u) << "header keys first";

    auto reloaded = UserInventory::CreateInstance();
    EXPECT_FALSE(reloaded->corrupted);
    EXPECT_EQ(reloaded->playerName, record->playerName);
    ASSERT_EQ(reloaded->levelData.Count(), 3);
    EXPECT_EQ(reloaded->levelData.All()[0].levelID, 7);
    EXPECT_EQ(reloaded->levelData.All()[2].levelID, 5);
    EXPECT_EQ(reloaded->GetRacesAverageScore(2), record->GetRacesAverageScore(2));
    // Writing the reloaded record must give the same bytes, which also covers the fields that are
    // not compared one by one above.
    EXPECT_EQ(reloaded->ToSecuredJson(), stored);
}

TEST_F(UserInventoryTest, TamperedRecordGivesDefaultsAndIsKeptAsideBeforeReplacement) {
    auto record = UserInventory::CreateInstance();
    record->AddCoins(5000);
    record->Save();
    std::string stored = UserPrefs::GetString("UserInventory");
    stored[stored.find("5010")] = '9'; // 9010 coins, tag unchanged
    UserPrefs::SetString("UserInventory", stored);

    auto loaded = UserInventory::CreateInstance();
    EXPECT_TRUE(loaded->corrupted);
    EXPECT_EQ(loaded->GetCoins(), loaded->defaultCoins);
    // The first save finds the unreadable text still in the store and copies it to slot 0 before
    // writing over it. The copy must equal the altered text, not a repaired form of it.
    loaded->Save();
    EXPECT_EQ(UserPrefs::GetString(UserInventory::KeptAsideKey("corrupted", 0)), stored);
    // Saving again does not keep the (now valid) record aside, nor the same text twice.
    loaded->Save();
    EXPECT_FALSE(UserPrefs::HasKey(UserInventory::KeptAsideKey("corrupted", 1)));
    EXPECT_FALSE(UserPrefs::HasKey(UserInventory::KeptAsideKey("replaced", 0)));
}

TEST_F(UserInventoryTest, TaggedRecordWithAFieldThatDoesNotReadIsKeptAsideBeforeReplacement) {
    // The tag is valid in all three, so the failure comes from the field: a string for a number, a
    // number beyond 32 bits, and an object where a list belongs.
    for (const char* field : {R"("coins":"lots")", R"("lives":99999999999)", R"("spheres":{"a":1})"}) {
        SCOPED_TRACE(field);
        // A new store for each field, so the kept text lands in slot 0 every time.
        engine::Preferences::UseInMemoryStore();
        const std::string stored =
            Crypto::ConvertToSecuredText(std::string(R"({"version":666,"playerName":"Kept",)") + field + "}");
        UserPrefs::SetString("UserInventory", stored);
        auto loaded = UserInventory::CreateInstance();
        EXPECT_TRUE(loaded->corrupted);
        // The name stands before the bad field in the text, so a reader that filled the record as
        // it went along would already have taken "Kept".
        EXPECT_EQ(loaded->playerName, UserInventory().playerName) << "nothing of the unread text is taken";
        loaded->Save();
        EXPECT_EQ(UserPrefs::GetString(UserInventory::KeptAsideKey("corrupted", 0)), stored);
        EXPECT_NE(UserPrefs::GetString("UserInventory"), stored);
    }
}

// A stored list reads up to the length the game writes; one entry more marks the record as damaged (it is kept
// aside by the next save like any record that does not read).
TEST_F(UserInventoryTest, StoredListsReadUpToTheirBoundAndOnePastIsDamaged) {
    // repeat(3, "0.5") gives [0.5,0.5,0.5].
    auto repeat = [](std::size_t count, const std::string& entry) {
        std::string list = "[";
        for (std::size_t i = 0; i < count; ++i) {
            list += (i ? "," : "") + entry;
        }
        return list + "]";
    };
    // Distinct model ids: a repeated one is owned once, and dropped on read.
    auto distinct = [](std::size_t count) {
        std::string list = "[";
        for (std::size_t i = 0; i < count; ++i) {
            list += (i ? "," : "") + std::to_string(i + 1);
        }
        return list + "]";
    };
    // Records of distinct level ids, so none replaces another.
    auto levels = [](std::size_t count, const char* extra) {
        // levels(2, "") gives [{"levelID":1},{"levelID":2}]; extra is put inside each object,
        // after the id.
        std::string list = "[";
        for (std::size_t i = 0; i < count; ++i) {
            list += (i ? ",{\"levelID\":" : "{\"levelID\":") + std::to_string(i + 1) + extra + "}";
        }
        return list + "]";
    };
    // The bound is the greatest length that still reads. The list is built on demand because each
    // case needs it at two lengths, the bound and one more.
    struct Case {
        const char* field;
        std::size_t bound;
        std::function<std::string(std::size_t)> list;
    };
    const Case cases[] = {
        {"lastRacesResults", UserInventory::lastRacesMaxCount, [&](std::size_t n) { return repeat(n, "0.5"); }},
        {"environments", UserInventory::MAX_OWNED_MODELS, distinct},
        {"spheres", UserInventory::MAX_OWNED_MODELS, distinct},
        {"serializedRacesLevelData", UserInventory::MAX_RACE_LEVEL_RECORDS,
         [&](std::size_t n) { return levels(n, ""); }},
        {"serializedRacesLevelData", UserRacesLevelData::lastResultsMaxCount,
         [&](std::size_t n) { return "[{\"levelID\":1,\"lastResults\":" + repeat(n, "12.5") + "}]"; }},
    };
    for (const Case& c : cases) {
        for (std::size_t count : {c.bound, c.bound + 1}) {
            SCOPED_TRACE(std::string(c.field) + " of " + std::to_string(count));
            const std::string text = Crypto::ConvertToSecuredText(std::string(R"({"version":666,"coins":55,")") +
                                                                  c.field + "\":" + c.list(count) + "}");
            engine::LogCapture log;
            auto record = UserInventory::CreateInstance(text, true);
            EXPECT_EQ(record->corrupted, count > c.bound);
            // The coins are read only when the whole record is accepted: one entry too many in a
            // list also costs the 55 coins, although they stand before the list.
            EXPECT_EQ(record->GetCoins() == 55, count <= c.bound);
            EXPECT_EQ(log.Contains("the game writes"), count > c.bound);
        }
    }
}

// A ball or world is owned once: repeats in a stored record are dropped in reading (first place kept), and adds
// stop at the bound, so the record written is one the next read accepts.
TEST_F(UserInventoryTest, RepeatedModelsAreDroppedAndAddsStopAtTheBound) {
    {
        auto record = UserInventory::CreateInstance(
            Crypto::ConvertToSecuredText(R"({"version":666,"spheres":[3,5,3,3,5,7],"environments":[2,2]})"), true);
        ASSERT_FALSE(record->corrupted);
        EXPECT_EQ(record->spheres, (std::vector<int>{3, 5, 7}));
        EXPECT_EQ(record->environments, (std::vector<int>{2}));
    }
    // The lists are filled exactly to the bound with ids from 1000 up, so 29 and 1 are not owned
    // yet and the adds below are refused for lack of room, not as repeats.
    std::string full;
    for (std::size_t i = 0; i < UserInventory::MAX_OWNED_MODELS; ++i) {
        full += (i ? "," : "") + std::to_string(1000 + i);
    }
    auto record =
        UserInventory::CreateInstance(Crypto::ConvertToSecuredText(R"({"version":666,"coins":777,"spheres":[)" + full +
                                                                   "],\"environments\":[" + full + "]}"),
                                      true);
    ASSERT_FALSE(record->corrupted);
    engine::LogCapture log;
    record->AddSphere(29);
    record->AddEnvironment(1);
    EXPECT_FALSE(record->HasSphere(29));
    // One message for the sphere and one for the environment.
    EXPECT_EQ(log.Count("as many as it can keep"), 2);
    auto reread = UserInventory::CreateInstance(record->ToSecuredJson(), true);
    EXPECT_FALSE(reread->corrupted);
    EXPECT_EQ(reread->GetCoins(), 777);
}

TEST_F(UserInventoryTest, ARecordOfManyLevelsReadsEveryOneOnceInOrder) {
    // Every level read once and found by id; a repeated id keeps its first place and the later values.
    std::string list;
    // The ids run downwards, so the index of an id is LEVELS minus the id: 5000 is at 0 and 7 is
    // at 4993. An order made by sorting upwards would not pass.
    constexpr int LEVELS = 5000;
    for (int id = LEVELS; id >= 1; --id) {
        // Each entry ends with a comma because the repeated id 7 is added last and closes the
        // list.
        list += "{\"levelID\":" + std::to_string(id) + ",\"stars\":1},";
    }
    list += R"({"levelID":7,"stars":3})";
    auto record = UserInventory::CreateInstance(
        Crypto::ConvertToSecuredText(R"({"version":666,"serializedLevelData":[)" + list + "]}"), true);
    ASSERT_FALSE(record->corrupted);
    // 5001 entries were stored, but the second 7 updates the first one instead of adding a record.
    ASSERT_EQ(record->levelData.Count(), LEVELS);
    EXPECT_EQ(record->levelData.All().front().levelID, LEVELS);
    EXPECT_EQ(record->levelData.All()[LEVELS - 7].levelID, 7);
    EXPECT_EQ(record->levelData.Find(7)->stars, 3);
    EXPECT_EQ(record->levelData.Find(1)->stars, 1);
    EXPECT_EQ(record->levelData.Find(LEVELS + 1), nullptr);
}

TEST_F(UserInventoryTest, StoredValuesOutOfRangeAreBroughtIntoRangeOnLoad) {
    // A wrong value in a readable record is not damage: it is moved to the nearest allowed value
    // and the rest is kept. Lives of 9 become 5, for example, and lives of INT32_MIN become 0. The
    // last row is a value in range, which must pass through unchanged. The member pointer lets one
    // loop check a different field for each row.
    struct Case {
        const char* field;
        int stored;
        int loaded;
        int UserInventory::*member;
    } cases[] = {
        {"coins", -1, 0, &UserInventory::coins},
        {"lives", INT32_MIN, 0, &UserInventory::lives},
        {"lives", 9, 5, &UserInventory::lives},
        {"keys", -4, 0, &UserInventory::keys},
        {"keys", 7, 3, &UserInventory::keys},
        {"tickets", -3, 0, &UserInventory::tickets},
        {"rvTickets", -3, 0, &UserInventory::rvTickets},
        {"pvpDifficulty", 12, 4, &UserInventory::pvpDifficulty},
        {"giftProgressPercent", 250, 100, &UserInventory::giftProgressPercent},
        {"wofPlayLevelID", 0, 1, &UserInventory::wofPlayLevelID},
        {"wofPlayLevelID", 500, 84, &UserInventory::wofPlayLevelID},
        {"lastUnlockedLevel", INT32_MAX, UserInventory::MAX_UNLOCKED_LEVEL, &UserInventory::lastUnlockedLevel},
        {"lastUnlockedLevel", -2, 1, &UserInventory::lastUnlockedLevel},
        {"lastBananaLevel", -1, 0, &UserInventory::lastBananaLevel},
        {"coins", 123456, 123456, &UserInventory::coins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.stored));
        const std::string text = Crypto::ConvertToSecuredText(std::string(R"({"version":666,")") + c.field +
                                                              "\":" + std::to_string(c.stored) + "}");
        auto record = UserInventory::CreateInstance(text, true);
        EXPECT_FALSE(record->corrupted);
        EXPECT_EQ((*record).*(c.member), c.loaded);
    }
    // A pending spin stays pending only within the spins started.
    auto record = UserInventory::CreateInstance(
        Crypto::ConvertToSecuredText(R"({"version":666,"wofSpins":3,"wofSpinsCompleted":8})"), true);
    // Completed spins cannot exceed the spins started, so 8 is cut to 3 and no spin is left
    // pending.
    EXPECT_EQ(record->GetWOFSpinsCompleted(), 3);
}

TEST_F(UserInventoryTest, OtherLayoutsKeepDefaults) {
    // An older version, 665 or 5, sets neither flag, while a newer one is nonconvertible.
    // Corrupted covers the rest: a text whose first character is cut off, so its tag no longer
    // fits, tagged text that is not JSON, a version given as a string, and a text that is too
    // short.
    struct Case {
        std::string text;
        bool corrupted;
        bool nonconvertible;
    } cases[] = {
        {Tagged(665), false, false},
        {Tagged(5), false, false},
        {Tagged(667), false, true},
        {Tagged(666).substr(1), true, false},
        {Crypto::ConvertToSecuredText("not json"), true, false},
        {Crypto::ConvertToSecuredText("{\"version\":\"666\"}"), true, false},
        {"short", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto record = UserInventory::CreateInstance(c.text, true);
        EXPECT_EQ(record->corrupted, c.corrupted);
        EXPECT_EQ(record->nonconvertible, c.nonconvertible);
        EXPECT_EQ(record->GetCoins(), record->defaultCoins);
    }
    // The same text with version 666 is taken, so the defaults above come from the version and not
    // from the way the text is built.
    EXPECT_EQ(UserInventory::CreateInstance(Tagged(666, 777), true)->GetCoins(), 777);
}

TEST_F(UserInventoryTest, BalancesCountersAndLevelRecords) {
    UserInventory record;
    // Zero is treated differently by the two: spending no coins succeeds, consuming no keys does
    // not.
    EXPECT_TRUE(record.SpendCoins(0));
    EXPECT_FALSE(record.ConsumeKeys(0));
    int coins = record.GetCoins();
    record.AddCoins(-5);
    EXPECT_EQ(record.GetCoins(), coins);
    record.SetGiftProgressPercent(150);
    EXPECT_EQ(record.GetGiftProgressPercent(), 100);
    record.SetGiftProgressPercent(-3);
    EXPECT_EQ(record.GetGiftProgressPercent(), 0);

    // Adds 0.0, 0.1 and so on up to 1.0. The total counts all 11, but the list keeps 10, so the
    // oldest score is dropped. The average of the last three is (0.8 + 0.9 + 1.0) / 3 = 0.9, and a
    // record without races answers 0.5.
    for (int i = 0; i < 11; ++i) {
        record.AddRacesScore(static_cast<float>(i) / 10.0f);
    }
    EXPECT_EQ(record.GetTotalRacesPlayed(), 11);
    EXPECT_EQ(record.lastRacesResults.size(), 10u);
    EXPECT_NEAR(record.GetRacesAverageScore(3), 0.9f, 1e-6f);
    EXPECT_EQ(UserInventory().GetRacesAverageScore(3), 0.5f);

    ASSERT_TRUE(record.AddLevel(9, 1));
    EXPECT_FALSE(record.AddLevel(9, 2));
    EXPECT_TRUE(record.SetBestTime(9, 1, 50000, 2));
    EXPECT_TRUE(record.SetBestTime(9, 1, 50000, 2));  // equal time is written
    EXPECT_FALSE(record.SetBestTime(9, 1, 60000, 3)); // slower on the same version
    EXPECT_TRUE(record.SetBestTime(9, 2, 60000, 1));  // slower on a new version
    // Level 10 was never added, and setting a time does not create it.
    EXPECT_FALSE(record.SetBestTime(10, 1, 1, 1));
    record.UpdateStars(9, 2);
    record.MarkStarsAsInvalid(9);
    record.MarkStarsAsInvalid(9);
    // Invalid stars are stored as the count minus 1000: 2 becomes -998, and GetStars still gives
    // 2. The second marking must not subtract again, or the value would be -1998.
    EXPECT_EQ(record.GetLevel(9)->stars, -998);
    EXPECT_EQ(record.GetLevel(9)->GetStars(), 2);
    EXPECT_EQ(record.GetLevel(9)->GetWeight(), 27);
    record.ResetLevelVersion(9);
    EXPECT_EQ(record.GetLevel(9)->bestTime, 0);
    EXPECT_EQ(record.GetLevel(9)->score, -1);
}

} // namespace
} // namespace Vexa
