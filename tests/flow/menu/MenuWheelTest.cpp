// The wheel of fortune's choices on plain values: the levels a level outcome may draw, the screen's
// configuration after a spin, and the mode each outcome starts.

#include "core/EconomySettings.h"
#include "flow/menu/MenuWheel.h"

#include <gtest/gtest.h>

#include <vector>

namespace menutest {
namespace {

using namespace Vexa;

// Checks the wheel's static decisions with tables of plain values, without a scene or an economy.
// The candidates for a level outcome are compared with a list built independently here, the levels
// from 1 up to but not including the bound, less the multiples of four. The other tests cover what
// the screen offers after a spin and which state an outcome starts.
std::vector<int> NoMultiplesOfFourBelow(int bound) {
    std::vector<int> levels;
    for (int level = 1; level < bound; ++level) {
        if (level % 4 != 0) {
            levels.push_back(level);
        }
    }
    return levels;
}

TEST(MenuWheelTest, LevelOutcomesDrawBelowTheBoundAndNeverABonusLevel) {
    struct Case {
        int lastUnlocked;
        int bound;
    };
    // The bound is the last unlocked level plus 4, kept between 5 and 84: 0 gives 5 and not 4, 10
    // gives 14, and 200 gives 84 and not 204.
    const Case cases[] = {{1, 5}, {0, 5}, {2, 6}, {10, 14}, {80, 84}, {84, 84}, {200, 84}};
    for (const Case& c : cases) {
        EXPECT_EQ(MenuWheel::LevelCandidates(c.lastUnlocked), NoMultiplesOfFourBelow(c.bound))
            << "last unlocked " << c.lastUnlocked;
    }
    EXPECT_EQ(MenuWheel::LevelCandidates(1), (std::vector<int>{1, 2, 3}));
    // If the career's length changes, the rows that end at 84 have to change with it.
    EXPECT_EQ(EconomySettings::actualLevelsCount, 84) << "the bound above assumes the career's length";
}

TEST(MenuWheelTest, AfterASpinTheScreenOffersASpinOrThePendingOutcome) {
    struct Case {
        bool available;
        WOFOption pending;
        int playLevel;
        bool spin, spinAgainAndPlay;
        const char* title;
    };
    // While a spin is available the pending option is ignored, as the second row shows with a
    // race. The play level matters only for the level title.
    const Case cases[] = {
        {true, WOFOption::Coins, 1, true, false, "SPIN THE WHEEL!"},
        {true, WOFOption::Race, 1, true, false, "SPIN THE WHEEL!"},
        {false, WOFOption::Level, 7, false, true, "LEVEL 7"},
        {false, WOFOption::Bonus, 1, false, true, "SUPER BONUS LEVEL"},
        {false, WOFOption::Challenge, 1, false, true, "CHALLENGE LEVEL"},
        {false, WOFOption::Race, 1, false, true, "EPIC RACE LEVEL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const MenuWheel::View view = MenuWheel::ViewAfterSpin(c.available, c.pending, c.playLevel);
        EXPECT_EQ(view.spin, c.spin);
        EXPECT_EQ(view.spinAgainAndPlay, c.spinAgainAndPlay);
        EXPECT_EQ(view.title, c.title);
    }
}

TEST(MenuWheelTest, EachSideModeOutcomeStartsItsModeAndCoinsStartNothing) {
    EXPECT_EQ(MenuWheel::ModeOf(WOFOption::Level), StateId::GameSL);
    EXPECT_EQ(MenuWheel::ModeOf(WOFOption::Bonus), StateId::GameSBL);
    EXPECT_EQ(MenuWheel::ModeOf(WOFOption::Challenge), StateId::GameCL);
    EXPECT_EQ(MenuWheel::ModeOf(WOFOption::Race), StateId::GameRL);
    // Coins are paid in the menu itself, so callers get an empty optional and must check it before
    // changing state.
    EXPECT_FALSE(MenuWheel::ModeOf(WOFOption::Coins).has_value());
}

} // namespace
} // namespace menutest
