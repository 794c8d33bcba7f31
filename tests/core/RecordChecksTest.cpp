// The two checks the loading runs over the stored record's level entries against the level catalogue: entries of
// an older level version that hold a time are reset, and stars that the catalogue would not give for the best time
// are marked invalid; the record is saved only when an entry changed.

#include "core/EconomySettings.h"
#include "core/LevelCatalogue.h"
#include "core/UserDataHandler.h"
#include "core/UserInventory.h"
#include "core/UserPrefs.h"
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Vexa::UserInventory;
using Vexa::UserLevelData;

/// Levels 1 to 5; level 1 is at version 3, the rest at 1. Stars: 3 up to 45 s, 2 up to 60 s, 1 beyond.
class SmallCatalogue : public Vexa::ILevelCatalogue {
public:
    int GetLevelsCount() const override { return 5; }
    bool HasLevel(int id) const override { return id >= 1 && id <= 5; }
    int GetLevelVersion(int id) const override { return id == 1 ? 3 : (HasLevel(id) ? 1 : 0); }
    std::optional<int> GetStarsCountForTime(int, int bestTimeMs) const override {
        return bestTimeMs <= 45000 ? 3 : (bestTimeMs <= 60000 ? 2 : 1);
    }
    std::vector<int> GetLevelIDs() const override { return {1, 2, 3, 4, 5}; }
};

UserLevelData Entry(int id, int version, int bestTime, int stars) {
    UserLevelData entry(id, version);
    entry.bestTime = bestTime;
    entry.stars = stars;
    entry.score = 120;
    entry.maximumScore = 300;
    entry.lastLeaderboardPercent = 0.4f;
    return entry;
}

class RecordChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::UseInMemoryStore();
        Vexa::EconomySettings::SetLevelCatalogue(std::make_shared<SmallCatalogue>());
    }
    void TearDown() override {
        Vexa::EconomySettings::SetLevelCatalogue(nullptr);
        engine::Preferences::UseInMemoryStore();
    }
    /// Stores a record whose level entries are exactly these.
    static void Store(const std::vector<UserLevelData>& entries) {
        auto record = UserInventory::CreateInstance();
        record->levelData.Clear();
        for (const UserLevelData& entry : entries) {
            record->levelData.Put(entry);
        }
        record->Save();
    }
    static std::string Stored() { return Vexa::UserPrefs::GetString(UserInventory::STORAGE_KEY); }
    static UserLevelData Read(int id) {
        auto record = UserInventory::CreateInstance();
        const UserLevelData* entry = record->GetLevel(id);
        return entry != nullptr ? *entry : UserLevelData();
    }
};

TEST_F(RecordChecksTest, AnOlderLevelVersionWithATimeIsResetAndSaved) {
    Store({Entry(1, 2, 40000, 3), Entry(2, 1, 50000, 2), Entry(3, 5, 0, 0)});
    EXPECT_TRUE(Vexa::UserDataHandler::CheckLevelVersion());

    const UserLevelData reset = Read(1);
    EXPECT_EQ(reset.levelVersion, 0);
    EXPECT_EQ(reset.bestTime, 0);
    EXPECT_EQ(reset.stars, 0);
    EXPECT_EQ(reset.score, -1);
    EXPECT_EQ(reset.maximumScore, -1);
    EXPECT_EQ(reset.lastLeaderboardPercent, -1.0f);
    // The current version, and an older one with no time, are left as they were.
    EXPECT_EQ(Read(2).bestTime, 50000);
    EXPECT_EQ(Read(2).stars, 2);
    EXPECT_EQ(Read(3).levelVersion, 5);

    // Nothing left to reset: false, and the stored text stays as it is.
    const std::string before = Stored();
    EXPECT_FALSE(Vexa::UserDataHandler::CheckLevelVersion());
    EXPECT_EQ(Stored(), before);
}

TEST_F(RecordChecksTest, StarsTheCatalogueWouldNotGiveAreMarkedAndSaved) {
    Store({
        Entry(1, 3, 50000, 3),        // the catalogue gives 2 for 50 s
        Entry(2, 1, 40000, 3),        // 3 for 40 s: consistent
        Entry(3, 1, 70000, 1 - 1000), // already marked
        Entry(4, 0, 70000, 3),        // no version: not checked
        Entry(5, 1, 0, 3),            // no time: not checked
    });
    EXPECT_TRUE(Vexa::UserDataHandler::CheckStars());
    EXPECT_EQ(Read(1).stars, 3 - 1000);
    EXPECT_FALSE(Read(1).IsValidStars());
    EXPECT_EQ(Read(1).GetStars(), 3) << "the mark keeps the stars it had";
    EXPECT_EQ(Read(2).stars, 3);
    EXPECT_EQ(Read(3).stars, 1 - 1000);
    EXPECT_EQ(Read(4).stars, 3);
    EXPECT_EQ(Read(5).stars, 3);

    const std::string before = Stored();
    EXPECT_FALSE(Vexa::UserDataHandler::CheckStars());
    EXPECT_EQ(Stored(), before);
}

} // namespace
