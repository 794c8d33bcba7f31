// The way out of a run without an interface (the transition is then skipped): a mode on the career's own level
// just goes on, one with a level of its own destroys it first and rebuilds the career window only when there is
// one, and always goes on last.

#include "flow/run/RunWayBack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vexa {
namespace {

TEST(RunWayBackTest, AModeWithALevelOfItsOwnDestroysItBeforeGoingOn) {
    struct Case {
        const char* what;
        bool ownLevel;
        std::vector<std::string> steps;
    };
    for (const Case& c : {Case{"the career's level", false, {"then"}},
                          Case{"a level of its own, no career window", true, {"destroy", "find", "then"}}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> steps;
        RunWayBack::Leave(
            nullptr, c.ownLevel, [&] { steps.push_back("destroy"); },
            [&]() -> LevelManager* {
                steps.push_back("find");
                return nullptr;
            },
            [&] { steps.push_back("then"); });
        EXPECT_EQ(steps, c.steps);
    }
}

TEST(RunWayBackTest, NoCareerLevelMeansNoDifficultyToSet) {
    EXPECT_FALSE(RunWayBack::SetCareerDifficulty(nullptr, 3));
}

} // namespace
} // namespace Vexa
