// Template names read and written, plain-name checks, and the sampled paths' queries.
#include "engine/core/Log.h"
#include "level/PointsPath.h"
#include "level/ResourceHandler.h"
#include "tests/level/LevelFixture.h"

#include <gtest/gtest.h>

using namespace Vexa;
using engine::Vector3;

// Both directions of the name format are checked here: the first table builds names from numbers,
// the second takes them apart again. A negative id or version means "none" in both.
TEST(TemplateNames, WrittenAndReadBack) {
    struct Case {
        int id, version;
        const char* prefix;
        const char* name;
    };
    // The id is padded to three digits and the version to two, so 1 and 1 give "001_v01", while
    // 1234 keeps all four digits. A value of -1 leaves its digits out but keeps the separators,
    // hence "__v01" and "005_v".
    for (const Case& c : {Case{1, 1, "", "001_v01"}, Case{2, 1, "bonus", "bonus_002_v01"}, Case{-1, 1, "", "__v01"},
                          Case{5, -1, "", "005_v"}, Case{1234, 3, "", "1234_v03"}}) {
        EXPECT_EQ(ResourceHandler::GetLevelResourceName(c.id, c.version, c.prefix), c.name);
    }
    struct Parse {
        const char* name;
        int id, version;
    };
    // A bare number such as "42" still yields an id, with version -1 for the absent part. A name
    // without numbers gives -1 for both.
    for (const Parse& p : {Parse{"001_v01", 1, 1}, Parse{"bonus_002_v01", 2, 1}, Parse{"42", 42, -1},
                           Parse{"abc", -1, -1}, Parse{"bonus_002_v10", 2, 10}}) {
        EXPECT_EQ(ResourceHandler::ExtractLevelID(p.name), p.id) << p.name;
        EXPECT_EQ(ResourceHandler::ExtractLevelVersion(p.name), p.version) << p.name;
    }
    EXPECT_FALSE(ResourceHandler::ExtractLevelPrefix("001_v01").has_value());
    EXPECT_EQ(ResourceHandler::ExtractLevelPrefix("bonus_002_v01").value(), "bonus");
}

TEST(TemplateNames, OnlyPlainNamesReachAResourcePath) {
    leveltest::LevelWorld world;
    // Each entry breaks the rule with a different character: dots, a slash, a space or a
    // backslash.
    for (const char* bad : {"../x", "a/b", "dif 01", "a\\b", "x.y"}) {
        EXPECT_FALSE(ResourceHandler::IsPlainName(bad)) << bad;
        // A fresh capture for each name, so that a message logged for an earlier one cannot
        // satisfy this check.
        engine::LogCapture log;
        EXPECT_EQ(ResourceHandler::LoadLevel(1, 1, bad), nullptr);
        EXPECT_TRUE(log.Contains("not a plain name")) << bad;
    }
    EXPECT_TRUE(ResourceHandler::IsPlainName("dif01_races"));
    engine::LogCapture log;
    EXPECT_EQ(ResourceHandler::LoadSkinableItemSkin("Wall/../Brickwall"), nullptr);
    // This name is well formed but has no prefab, so the load gets past the name check and fails
    // at the lookup, with a different message.
    EXPECT_EQ(ResourceHandler::LoadLevel(999, 1, ""), nullptr);
    EXPECT_TRUE(log.Contains("Level prefab '999_v01' not found for levelID:999 levelVersion:1 levelPrefix:"));
}

namespace {
// Builds a path along +z with n points and n - 1 gaps: 300 points at 0.5 end at z = 149.5, which
// is also the length.
PointsPath Straight(int n, float step = 0.5f) {
    PointsPath path;
    for (int i = 0; i < n; ++i) {
        path.points.push_back({0.0f, 0.0f, step * static_cast<float>(i)});
        path.isOnGround.push_back(true);
    }
    path.pointsStep = step;
    path.length = step * static_cast<float>(n - 1);
    return path;
}
} // namespace

TEST(PointsPath, ClosestPointSearch) {
    PointsPath path = Straight(300);
    // Only the end of the path is within the radius: the end test finds it.
    EXPECT_EQ(path.GetClosestPointIndex({0.0f, 0.0f, 149.5f + 40.0f}), 299);
    EXPECT_EQ(path.GetClosestPointIndex({0.0f, 0.0f, 149.5f + 60.0f}), -1);
    // 10.2 / 0.5 is 20.4, so index 20 (z = 10.0) is nearer than 21 (z = 10.5). The height of 3
    // adds equally to both.
    EXPECT_EQ(path.GetClosestPointIndex({0.0f, 3.0f, 10.2f}), 20);
    PointsPath twins;
    twins.points = {{-1, 0, 0}, {1, 0, 0}};
    twins.pointsStep = 2.0f;
    EXPECT_EQ(twins.GetClosestPointIndex(Vector3::Zero()), 0); // equal distances: the earlier index
    EXPECT_EQ(PointsPath().GetClosestPointIndex(Vector3::Zero()), -1);
}

TEST(PointsPath, DirectionsAtEndsAndInside) {
    PointsPath path;
    path.points = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {1, 0, 3}, {2, 0, 4}, {3, 0, 4}};
    EXPECT_EQ(path.GetDirection(0, Vector3::Zero()), Vector3(0, 0, 1));
    EXPECT_EQ(path.GetDirection(5, Vector3::Zero()), Vector3(1, 0, 0));
    // Equidistant from both neighbours: no blend, the normalised next segment.
    const Vector3 d = path.GetDirection(2, {-1.5f, 0.0f, 3.0f});
    // The position is 2.5 from point 1 and 2.5 from point 3. The segment from point 2 to point 3
    // is (1, 0, 1), which has to come back at unit length.
    EXPECT_LT(Vector3::Distance(d, Vector3(1, 0, 1).Normalized()), 1e-4f);
    PointsPath degenerate;
    degenerate.points = {{1, 1, 1}, {1, 1, 1}};
    // Coinciding points have no direction: the result is zero, not a division by a zero length.
    EXPECT_EQ(degenerate.GetDirection(0, Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(path.GetDirection(2, Vector3::Zero(), 10), Vector3(1, 0, 0)); // offset clamped to the last point
    PointsPath low;
    low.points = {{0, 2, 0}, {0, -1, 5}, {0, -1, 7}};
    // Points 1 and 2 share the lowest y, and the earlier index wins.
    EXPECT_EQ(low.GetLowestPointIndex(), 1);
    EXPECT_EQ(low.GetFurthestOnZPointIndex(), 2);
}
