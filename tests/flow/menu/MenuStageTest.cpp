// The scene behind the menu: which world is set up, how long a tried world lasts, and the world the environment
// portals lead to.

#include "core/EconomySettings.h"
#include "core/SharedData.h"
#include "flow/menu/MenuStage.h"
#include "tests/flow/menu/MenuFixture.h"

#include <gtest/gtest.h>

namespace menutest {
namespace {

using namespace Vexa;

TEST(MenuStageWorldsTest, PortalsLeadToTheWorldAfterTheEightLevelsUpToTheNextPortalLevel) {
    const std::vector<int>& order = EconomySettings::environments;
    ASSERT_GE(order.size(), 3u);
    struct Case {
        int level;
        size_t index;
    };
    // Levels 2 .. 9 lead to the second world, 10 .. 17 to the third; level 1's truncated quotient is 0 as well.
    const Case cases[] = {{1, 1}, {2, 1}, {9, 1}, {10, 2}, {17, 2}, {18, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(MenuStage::NextPortalWorld(c.level), order[c.index]) << "level " << c.level;
    }
    const int wrapLevel = 2 + 8 * (static_cast<int>(order.size()) - 1);
    EXPECT_EQ(MenuStage::NextPortalWorld(wrapLevel), order[0]) << "past the last world the order starts again";
}

TEST(MenuStageWorldsTest, ALevelsOwnWorldWinsOverTheSelectedOne) {
    EXPECT_EQ(MenuStage::WorldFor(4, 2), 4);
    EXPECT_EQ(MenuStage::WorldFor(0, 2), 2);
    EXPECT_EQ(MenuStage::WorldFor(-1, 2), 2);
}

class MenuStageTest : public MenuFixture {};

TEST_F(MenuStageTest, ATriedWorldLastsUntilAReturnFromAnythingButACollectionScreen) {
    MenuStage stage(shared);
    shared.tryEnvironmentID = 5;
    stage.SetUpWorld(true);
    EXPECT_EQ(shared.tryEnvironmentID, 5) << "back from the worlds or a ball screen";
    stage.SetUpWorld(false);
    EXPECT_EQ(shared.tryEnvironmentID, -1) << "back from a run";
    EXPECT_EQ(stage.CurrentLevel(), nullptr) << "no career levels in this world";
}

} // namespace
} // namespace menutest
