/*
 * Pins the static rules and tables of the economy: which real level stands behind a level id,
 * prices and tiers, the skin and environment progressions, and the seeded number sequences. The
 * methods are called without an instance, so the tests need no fixture. The last test also guards
 * shared state, because building a sequence must not disturb the global random generator that
 * other code draws from.
 */
#include "core/EconomySettings.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace Vexa {
namespace {

TEST(EconomySettingsTest, ActualLevelIdsCycleOverTheLast48) {
    // Ids below 1 become 1, and ids up to 84 stand for themselves. After that the order repeats
    // every 48 ids: 133 is 85 + 48 and gives 37 again, and 136 gives 40 as 88 does.
    struct Case {
        int id;
        int actual;
    } cases[] = {{-5, 1},  {0, 1},   {1, 1},   {84, 84}, {85, 37},  {86, 53},  {87, 69}, {88, 40},
                 {89, 38}, {90, 54}, {91, 70}, {92, 44}, {132, 84}, {133, 37}, {136, 40}};
    for (const Case& c : cases) {
        EXPECT_EQ(EconomySettings::GetActualLevelID(c.id), c.actual) << c.id;
    }
    // A multiset keeps duplicates, so a level played twice in a round would show up. The 48 ids
    // from 85 to 132 must give each level from 37 to 84 exactly once.
    std::multiset<int> seen;
    for (int id = 85; id <= 132; ++id) {
        int actual = EconomySettings::GetActualLevelID(id);
        seen.insert(actual);
        // Bonus ids always play bonus levels.
        EXPECT_EQ(EconomySettings::IsBonusLevel(id), EconomySettings::IsBonusLevel(actual)) << id;
    }
    std::multiset<int> expected;
    for (int id = 37; id <= 84; ++id) {
        expected.insert(id);
    }
    EXPECT_EQ(seen, expected);
}

TEST(EconomySettingsTest, LevelRulesTiersAndBonusPortals) {
    EXPECT_TRUE(EconomySettings::IsBonusLevel(4));
    EXPECT_TRUE(EconomySettings::IsBonusLevel(88));
    // Id 0 counts as a bonus level as well, like the multiples of four above.
    EXPECT_TRUE(EconomySettings::IsBonusLevel(0));
    EXPECT_FALSE(EconomySettings::IsBonusLevel(85));
    EXPECT_EQ(EconomySettings::GetLevelCost(1), 0);
    EXPECT_EQ(EconomySettings::GetLevelCost(2), 100);
    EXPECT_EQ(EconomySettings::GetSphereTier(VexaSphereModels::Halloween), 0);
    EXPECT_EQ(EconomySettings::GetSphereTier(VexaSphereModels::Cop), 2);
    // A tier without spheres gives a null pointer, not an empty list, so callers have to test the
    // result.
    EXPECT_EQ(EconomySettings::GetSpheresForTier(3), nullptr);
    EXPECT_FALSE(EconomySettings::IsOddBonusPortal(10));
    EXPECT_TRUE(EconomySettings::IsOddBonusPortal(11));
    EXPECT_FALSE(EconomySettings::IsOddBonusPortal(12));
    EXPECT_EQ(EconomySettings::bonusPortalLevels.size(), 56u);

    // The collection holds every model 1..37 except ChristmasGlobe, once, with 36 prices.
    ASSERT_EQ(EconomySettings::spheresProgressionCollection.size(), 36u);
    ASSERT_EQ(EconomySettings::spheresPriceCollectionNew.size(), 36u);
    std::set<int> models;
    for (auto m : EconomySettings::spheresProgressionCollection) {
        models.insert(static_cast<int>(m));
    }
    // The set drops duplicates, so 36 distinct values are left. With the ends at 1 and 37 and 28
    // absent, no other number in between can be missing.
    EXPECT_EQ(models.size(), 36u);
    EXPECT_FALSE(models.count(28));
    EXPECT_EQ(*models.begin(), 1);
    EXPECT_EQ(*models.rbegin(), 37);
    EXPECT_EQ(EconomySettings::spheresProgressionAsc.size(), 29u);
    EXPECT_EQ(EconomySettings::wofProgression.size(), 56u);
    EXPECT_EQ(EconomySettings::wofProgression[1], WOFOption::Coins);
}

TEST(EconomySettingsTest, ProgressionsArePeriodicWithFixedPrefixes) {
    // The first entries are checked by value because they are a set opening; the loop below checks
    // only the period and the range.
    EXPECT_EQ(EconomySettings::GetSkinPropeller(0), SkinsPropeller::Sweeper);
    EXPECT_EQ(EconomySettings::GetSkinPropeller(1), SkinsPropeller::TreeLog);
    EXPECT_EQ(EconomySettings::GetSkinPropeller(2), SkinsPropeller::Sausage);
    EXPECT_EQ(EconomySettings::GetRealisticEnvironment(0), 20);
    EXPECT_EQ(EconomySettings::GetRealisticEnvironment(1), 12);
    EXPECT_EQ(EconomySettings::GetRealisticEnvironment(2), 11);
    for (int p = 0; p < 30; ++p) {
        // Boxes repeat after 11 steps and walls after 15. Starting positions up to 29 cover more
        // than one full round of either.
        EXPECT_EQ(EconomySettings::GetSkinBox(p), EconomySettings::GetSkinBox(p + 11));
        EXPECT_EQ(EconomySettings::GetSkinWall(p), EconomySettings::GetSkinWall(p + 15));
        int wall = static_cast<int>(EconomySettings::GetSkinWall(p));
        EXPECT_TRUE(wall >= 1 && wall <= 4);
        int world = EconomySettings::GetRealisticEnvironment(p);
        EXPECT_TRUE(world >= 11 && world <= 20);
        int theme = EconomySettings::GetRealisticLevelTheme(p);
        EXPECT_TRUE(theme >= 1 && theme <= 4);
    }
}

TEST(EconomySettingsTest, SequencesAreRotatedBlocksAndLeaveTheGlobalGeneratorAlone) {
    auto list = EconomySettings::GetUniqueNumberSequence(7, 10, 4, false);
    ASSERT_EQ(list.size(), 10u);
    // Ten numbers in blocks of four make blocks of 4, 4 and 2. Within a block the next number is
    // the last one modulo 4 plus 1, so 4 is followed by 1. Where a block starts is left open, so
    // indices 0, 4 and 8 are skipped.
    for (size_t i = 1; i < list.size(); ++i) {
        if (i % 4 != 0) {
            EXPECT_EQ(list[i], list[i - 1] % 4 + 1) << "blocks are cyclic runs of 1..4";
        }
    }
    // The same arguments must give the same list on each call.
    EXPECT_EQ(list, EconomySettings::GetUniqueNumberSequence(7, 10, 4, false));

    // Records two draws, then replays the same state with a sequence built between them. If the
    // sequence drew from the global generator or left it reseeded, the second draw would no longer
    // match.
    engine::Random::InitState(99);
    int first = engine::Random::Range(0, 1000000);
    int second = engine::Random::Range(0, 1000000);
    engine::Random::InitState(99);
    EXPECT_EQ(engine::Random::Range(0, 1000000), first);
    EconomySettings::GetUniqueNumberSequence(123, 50, 3, true);
    EXPECT_EQ(engine::Random::Range(0, 1000000), second);
}

} // namespace
} // namespace Vexa
