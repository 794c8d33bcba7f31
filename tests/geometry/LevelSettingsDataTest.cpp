// The level catalogue: loading and conversion, star counts at their edges, bad files, and the shipped catalogue.

#include "geometry/LevelSettingsData.h"

#include "core/EconomySettings.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using Vexa::LevelSettings;
using Vexa::LevelSettingsData;

TEST(LevelSettingsData, StarTimesBecomeMillisecondsAndCountStarsAtTheirEdges) {
    LevelSettingsData data;
    // The two entries cover both paths: level 12 is complete and has an unknown key that must be
    // tolerated, while level 5 leaves out its version and has one star time too many, yet still
    // loads.
    ASSERT_TRUE(data.LoadFromText(R"({"levels":[{"levelPrefix":"","levelID":12,"levelVersion":3,
        "starTime":[30,45,60],"levelName":"ignored","extra":1},{"levelID":5,"starTime":[1,2,3,4]}]})"));
    const LevelSettings* entry = data.GetLevelSettings(12);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->starTime, (std::vector<int32_t>{30000, 45000, 60000}));
    // The name in the text is not used; the entry gets its own, which includes the level ID.
    EXPECT_EQ(entry->levelName, "Level 12");
    EXPECT_EQ(entry->levelVersion, 3);
    struct Case {
        int ms;
        int stars;
    };
    // Limits are inclusive: 30000 still earns three stars and 30001 drops to two. Zero and
    // negative times earn none instead of counting as very fast runs.
    for (const Case& c :
         {Case{29999, 3}, Case{30000, 3}, Case{30001, 2}, Case{60000, 1}, Case{60001, 0}, Case{0, 0}, Case{-5, 0}}) {
        EXPECT_EQ(entry->GetStarsCountForTime(c.ms), c.stars) << c.ms;
    }
    // Star counts outside 1 to 3 fall back to the nearest limit: 5 gives the three-star time, 0
    // the one-star time.
    EXPECT_EQ(entry->GetTimeForStars(5), 30000);
    EXPECT_EQ(entry->GetTimeForStars(0), 60000);
    // Four star times: no stars at all, and the foundation's view cannot tell.
    EXPECT_EQ(data.GetLevelSettings(5)->GetStarsCountForTime(1), 0);
    // The empty optional keeps "cannot be rated" apart from a real result of zero stars.
    EXPECT_FALSE(data.GetStarsCountForTime(5, 1).has_value());
}

TEST(LevelSettingsData, BadFilesAreReportedAndDuplicateIdsKeepTheFirst) {
    engine::LogCapture log;
    LevelSettingsData data;
    EXPECT_FALSE(data.LoadFromText("[1, 2]"));
    EXPECT_FALSE(data.LoadFromText("{\"levels\": 7}"));
    EXPECT_EQ(data.GetLevelsCount(), 0);
    // One bad entry does not fail the load. Of three entries only the first stays: the second
    // repeats its ID and the third has ID 0.
    ASSERT_TRUE(data.LoadFromText(R"({"levels":[{"levelID":1,"levelVersion":1},{"levelID":1,"levelVersion":2},
        {"levelID":0}]})"));
    EXPECT_EQ(data.GetLevelsCount(), 1);
    EXPECT_EQ(data.GetLevelVersion(1), 1);
    EXPECT_TRUE(log.Contains("listed twice"));
    LevelSettingsData missing;
    missing.filename = "NoSuchCatalogue";
    EXPECT_FALSE(missing.Load());
}

TEST(LevelSettingsData, ShippedCatalogueCoversTheCareerWithBonusEveryFourthLevel) {
    auto first = LevelSettingsData::CreateInstance(LevelSettingsData::default_filename);
    auto second = LevelSettingsData::CreateInstance(LevelSettingsData::default_filename);
    ASSERT_EQ(first->GetLevelsCount(), 84);
    // Exactly 84 entries, with every ID from 1 to 84 found, leaves no room for gaps or stray IDs.
    for (int id = 1; id <= 84; ++id) {
        const LevelSettings* entry = first->GetLevelSettings(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->levelPrefix, Vexa::EconomySettings::IsBonusLevel(id) ? "bonus" : "") << id;
        // Needed before the indexing below. The limits must rise strictly: if the first two were
        // equal, no time could earn two stars.
        ASSERT_EQ(entry->starTime.size(), 3u) << id;
        EXPECT_LT(entry->starTime[0], entry->starTime[1]) << id;
        EXPECT_LT(entry->starTime[1], entry->starTime[2]) << id;
    }
    // Two loads convert independently: each holds milliseconds once.
    EXPECT_EQ(first->GetLevelSettings(1)->starTime, second->GetLevelSettings(1)->starTime);
}

} // namespace
