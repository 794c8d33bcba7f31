// The play-test's start grid of machine-learned agents behind the ball, and the scene names that pick a level.

#include "devtools/playtest/PlaytestScene.h"
#include "devtools/playtest/StateDebugGame.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaytestGrid, RowsOfFourAlternateAroundTheCentreAndStepBack) {
    struct Case {
        int pos;
        float spacing;
        int columns;
        float x, z;
    };
    const Case cases[] = {
        // The defaults: four a row 1.5 apart, alternately left and right of x = -0.75, rows 1.5 behind each other.
        {0, 1.5f, 4, -0.75f, -1.5f},
        {1, 1.5f, 4, 0.75f, -1.5f},
        {2, 1.5f, 4, -2.25f, -1.5f},
        {3, 1.5f, 4, 2.25f, -1.5f},
        {4, 1.5f, 4, -0.75f, -3.0f},
        {7, 1.5f, 4, 2.25f, -3.0f},
        // One column: the centre line, each one another spacing behind.
        {0, 1.5f, 1, 0.0f, -1.5f},
        {1, 1.5f, 1, 0.0f, -3.0f},
        {2, 1.5f, 1, 0.0f, -4.5f},
        // No column count stands for one column rather than dividing by zero.
        {1, 2.0f, 0, 0.0f, -4.0f},
    };
    for (const Case& c : cases) {
        const engine::Vector3 at = Vexa::StateDebugGame::GridOffset(c.pos, c.spacing, c.columns);
        EXPECT_FLOAT_EQ(at.x, c.x) << "pos " << c.pos << " columns " << c.columns;
        EXPECT_FLOAT_EQ(at.y, 0.0f);
        EXPECT_FLOAT_EQ(at.z, c.z) << "pos " << c.pos << " columns " << c.columns;
    }
}

TEST(PlaytestGrid, SceneNamesPickTheirCareerLevel) {
    const std::pair<const char*, int> cases[] = {
        {"playtest", 1},   {"playtest-7", 7},  {"playtest-replay", 1}, {"playtest-0", 0},
        {"playtest-x", 0}, {"playtest-3a", 0}, {"playtests", 0},       {"", 0}};
    for (const auto& [name, level] : cases) {
        EXPECT_EQ(Vexa::PlaytestSceneLevel(name), level) << name;
    }
}

} // namespace
