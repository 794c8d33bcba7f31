/*
 * Checks that saved progress outlives a killed process and that records of older layouts are
 * recognised and converted. The kill test uses a store on disk shared by two processes, one after
 * the other. The layout tests write a record into an in-memory store, convert it in place and load
 * the result through the class of the newer layout. The store is static, so it is replaced around
 * each test that depends on it.
 */
#include "core/Crypto.h"
#include "core/Economy.h"
#include "core/UserDataHandler.h"
#include "core/UserInventory.h"
#include "core/UserPrefs.h"
#include "core/legacy/LegacyLayouts.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace Vexa {
namespace {

// A child process saves a run's result and flushes, reports through a pipe, and is killed at once.
TEST(PersistenceTest, RecordAndPreferencesSurviveAKillRightAfterASave) {
    vexatest::TempDir dir;
    const std::string file = (dir / "prefs.db").string();
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // The store is opened after the fork, separately in each process, so the parent reads what
    // reached the file and not state inherited in memory.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        engine::Preferences::SetStore(engine::PreferencesStore::Open(file));
        {
            vexatest::HeadlessWorld world;
            Economy economy;
            economy.Init();
            economy.AddCoins(321);
            economy.UnlockNextLevel();
            economy.Save();
            UserPrefs::SetInt("musicVolume", 7);
            bool saved = UserPrefs::Save();
            char done = saved ? 'y' : 'n';
            (void)!write(pipeFds[1], &done, 1);
            // Waiting inside the block keeps the world and the economy alive, so no destructor can
            // save anything more before the kill.
            pause(); // killed here, without any orderly exit
        }
        // If pause ever returned, the child must leave here and not carry on as a second copy of
        // the test runner.
        _exit(0);
    }
    // With the parent's write end closed, read returns 0 if the child dies before reporting. The
    // assertion then fails where the read would otherwise wait forever.
    close(pipeFds[1]);
    char done = 0;
    ASSERT_EQ(read(pipeFds[0], &done, 1), 1);
    close(pipeFds[0]);
    kill(child, SIGKILL);
    int status = 0;
    // The child must be gone before the file is opened again, so that the two processes never use
    // it at the same time.
    waitpid(child, &status, 0);
    ASSERT_EQ(done, 'y');

    engine::Preferences::SetStore(engine::PreferencesStore::Open(file));
    EXPECT_EQ(UserPrefs::GetInt("musicVolume"), 7);
    auto record = UserInventory::CreateInstance();
    EXPECT_FALSE(record->corrupted);
    // A new record starts with defaultCoins, so the 321 added coins are checked on top of them.
    // One unlock leads from level 1 to level 2.
    EXPECT_EQ(record->GetCoins(), record->defaultCoins + 321);
    EXPECT_EQ(record->GetLastUnlockedLevel(), 2);
    engine::Preferences::UseInMemoryStore();
}

class LegacyLayoutTest : public ::testing::Test {
protected:
    // A fresh store for each test, so no record written by another test can be picked up.
    void SetUp() override { engine::Preferences::UseInMemoryStore(); }
};

TEST_F(LegacyLayoutTest, ChainFromLayout1ToLayout4KeepsNameAndLevels) {
    // In layout 1 bestTime is a list of seconds; in the later layouts below it is one whole
    // number.
    UserPrefs::SetString("UserInventory", R"({"playerName": "Old Timer", "coins": 5,
        "serializedLevelData": [{"levelID": 1, "bestTime": [0, 12.5, 0.0005, 11.2, 0]}]})");
    UserDataHandler::ConvertUserInventory(UserDataHandler::InventoryVersion::v1);
    VexaV4::v4_UserInventory v4;
    v4.Load();
    EXPECT_FALSE(v4.corrupted);
    EXPECT_EQ(v4.playerName, "Old Timer");

    // Layout 2 to 4 carries levels and the ball fields.
    UserPrefs::SetString("UserInventory", R"({"playerName": "Mid", "lastUsedSphereIndex": 2, "spheresCount": 3,
        "serializedLevelData": [{"levelID": 4, "levelVersion": 2, "stars": 3, "bestTime": 40000}]})");
    // The conversion replaces the record under the same key, which is why the next Load finds the
    // new layout there.
    UserDataHandler::ConvertUserInventory(UserDataHandler::InventoryVersion::v2);
    VexaV4::v4_UserInventory converted;
    converted.Load();
    EXPECT_EQ(converted.playerName, "Mid");
    EXPECT_EQ(converted.spheresCount, 3);
    ASSERT_EQ(converted.serializedLevelData.size(), 1u);
    EXPECT_EQ(converted.serializedLevelData[0].bestTime, 40000);

    // Layout 3 (with race ids) to 4: the race id is dropped, the rest carried over.
    UserPrefs::SetString("UserInventory", R"({"playerName": "Racer", "lastUsedSphereIndex": 1, "spheresCount": 2,
        "serializedLevelData": [{"levelID": 7, "levelVersion": 1, "stars": 2, "bestTime": 51000, "raceID": 99}]})");
    UserDataHandler::ConvertUserInventory(UserDataHandler::InventoryVersion::v3);
    VexaV4::v4_UserInventory fromV3;
    fromV3.Load();
    EXPECT_EQ(fromV3.playerName, "Racer");
    EXPECT_EQ(fromV3.lastUsedSphereIndex, 1);
    ASSERT_EQ(fromV3.serializedLevelData.size(), 1u);
    EXPECT_EQ(fromV3.serializedLevelData[0].levelID, 7);
    EXPECT_EQ(fromV3.serializedLevelData[0].stars, 2);
    EXPECT_EQ(fromV3.serializedLevelData[0].bestTime, 51000);

    VexaV1::v1_UserLevelData level;
    // Zero and the tiny 0.0005 do not count as times. Of the remaining 12.5 and 11.2 the smaller
    // one wins.
    level.bestTime = {0, 12.5f, 0.0005f, 11.2f, 0};
    EXPECT_FLOAT_EQ(level.GetBestTime(), 11.2f);
}

// Five finished levels give 1350 coins, tier 2 and six level entries; none gives 330 coins, tier 1
// and one entry. The converted record thus holds one level more than the old one, and as many
// balls as the selected tier.
TEST_F(LegacyLayoutTest, Layout4ConvertsToLayout5CoinsAndTiers) {
    struct Case {
        int levels;
        int coins;
        int selectedTier;
        size_t levelCount;
    } cases[] = {{5, 1350, 2, 6}, {0, 330, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        VexaV4::v4_UserInventory v4;
        for (int id = 1; id <= c.levels; ++id) {
            v4.serializedLevelData.push_back({id, 1, 2, 30000});
        }
        v4.Save();
        VexaV5::v5_UserInventory v5;
        v5.Load();
        EXPECT_EQ(v5.coins, c.coins);
        EXPECT_EQ(v5.selectedSphere, c.selectedTier);
        EXPECT_EQ(v5.spheres.size(), static_cast<size_t>(c.selectedTier));
        EXPECT_EQ(v5.serializedLevelData.size(), c.levelCount);
    }
    UserPrefs::SetString("UserInventory", "{\"version\":6}");
    VexaV5::v5_UserInventory newer;
    // A record whose version is above the reader's own is flagged as nonconvertible.
    newer.Load(Crypto::ConvertToSecuredText("{\"version\":6}"), true);
    EXPECT_TRUE(newer.nonconvertible);
}

TEST_F(LegacyLayoutTest, RecordOfAnOlderLayoutIsKeptAsideWhenReplaced) {
    VexaV4::v4_UserInventory v4;
    v4.playerName = "Keeper";
    v4.Save();
    // The exact stored text is taken before the conversion, to be compared with the copy set
    // aside.
    const std::string stored = UserPrefs::GetString("UserInventory");
    EXPECT_EQ(UserDataHandler::GetInventoryVersion(), 4);
    EXPECT_TRUE(UserDataHandler::ConvertUserInventory(4));
    EXPECT_EQ(UserPrefs::GetString(UserInventory::KeptAsideKey("older", 0)), stored);
    // After the conversion the query reports 666, and converting from 666 is refused, so a second
    // pass does nothing.
    EXPECT_EQ(UserDataHandler::GetInventoryVersion(), 666);
    EXPECT_FALSE(UserDataHandler::ConvertUserInventory(666));
}

TEST_F(LegacyLayoutTest, LayoutQueriesByAppVersion) {
    using V = UserDataHandler::InventoryVersion;
    EXPECT_EQ(UserDataHandler::GetInvetoryVersion_iOS("1.0.6"), V::v2);
    EXPECT_EQ(UserDataHandler::GetInvetoryVersion_iOS("1.0.5"), V::v1);
    EXPECT_EQ(UserDataHandler::GetInvetoryVersion_iOS("1.0.7"), V::v3);
    // The parts of the version are compared as numbers: as plain text, 1.0.20 would sort before
    // 1.0.5 and be taken for layout 1.
    EXPECT_EQ(UserDataHandler::GetInvetoryVersion_iOS("1.0.20"), V::v4orHigher);
    EXPECT_EQ(UserDataHandler::GetInvetoryVersion_iOS(""), V::v4orHigher);
    EXPECT_EQ(UserDataHandler::GetInvetoryVersion_Android("1.0.1"), V::v4orHigher);
}

} // namespace
} // namespace Vexa
