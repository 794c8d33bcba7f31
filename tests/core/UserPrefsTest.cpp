/*
 * Checks the typed preferences layer and its detection of a new install or version. Init compares
 * the application version with the one stored under "appVersion", sets static flags and stores the
 * current version, so the order of Init calls matters within a test. The typed getters fall back
 * to the caller's default when a stored text does not parse.
 */
#include "core/UserPrefs.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Vexa {
namespace {

class UserPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Preferences::UseInMemoryStore(); }
    // The version set for a test is static and would otherwise reach the next test.
    void TearDown() override { UserPrefs::SetApplicationVersionForTesting(""); }
};

TEST_F(UserPrefsTest, VersionDetection) {
    UserPrefs::SetApplicationVersionForTesting("1.2.0");
    engine::LogCapture capture;
    UserPrefs::Init();
    EXPECT_TRUE(UserPrefs::isNewInstall);
    EXPECT_FALSE(UserPrefs::isNewVersion);
    EXPECT_EQ(UserPrefs::previousAppVersion, "");
    EXPECT_EQ(UserPrefs::GetString("appVersion"), "1.2.0");
    EXPECT_TRUE(
        capture.Contains("Application.version: 1.2.0 isNewInstall: True isNewVersion: False previousAppVersion: "));

    UserPrefs::Init(); // the same launch again: neither flag
    EXPECT_FALSE(UserPrefs::isNewInstall);
    EXPECT_FALSE(UserPrefs::isNewVersion);
    EXPECT_EQ(UserPrefs::previousAppVersion, "1.2.0");

    // An older version in the store stands for an update: the next Init sees 1.1.8 against 1.2.0.
    UserPrefs::SetString("appVersion", "1.1.8");
    UserPrefs::Init();
    EXPECT_TRUE(UserPrefs::isNewVersion);
    EXPECT_EQ(UserPrefs::previousAppVersion, "1.1.8");
}

TEST_F(UserPrefsTest, TypedValuesAndDefaults) {
    UserPrefs::SetInt("seven", 7);
    // A bool can be read from a stored int, and a value other than 1 still counts as true.
    EXPECT_TRUE(UserPrefs::GetBool("seven"));
    EXPECT_TRUE(UserPrefs::GetBool("missing", true));
    UserPrefs::SetBool("flag", false);
    EXPECT_FALSE(UserPrefs::GetBool("flag", true));
    // Deleting a key that does not exist is allowed and does nothing.
    UserPrefs::DeleteKey("never-there");
    UserPrefs::DeleteKey("seven");
    EXPECT_FALSE(UserPrefs::HasKey("seven"));

    auto date = DromelX::TimeUtils::MakeUtc(2023, 4, 18, 6, 30, 0);
    UserPrefs::SetDate("date", date);
    EXPECT_EQ(UserPrefs::GetDate("date", {}), date);
    UserPrefs::SetString("bad-date", "not a date");
    EXPECT_EQ(UserPrefs::GetDate("bad-date", date), date);
}

TEST_F(UserPrefsTest, VectorsParseWholeOrNotAtAll) {
    const engine::Vector3 fallback(9, 9, 9);
    UserPrefs::SetVector3("v", engine::Vector3(1.5f, -2.0f, 0.1f));
    engine::Vector3 back = UserPrefs::GetVector3("v", fallback);
    EXPECT_EQ(back.x, 1.5f);
    EXPECT_EQ(back.y, -2.0f);
    EXPECT_EQ(back.z, 0.1f);
    // Too few parts, too many, a word, nan, an empty part and an empty text: each gives the whole
    // fallback, never a mix of parsed and default coordinates.
    for (const char* text : {"1|2", "1|2|3|4", "1|x|3", "1|nan|3", "1||3", ""}) {
        UserPrefs::SetString("v", text);
        engine::Vector3 v = UserPrefs::GetVector3("v", fallback);
        EXPECT_TRUE(v.x == 9 && v.y == 9 && v.z == 9) << text;
    }
    UserPrefs::SetString("v", "1|2|3");
    EXPECT_EQ(UserPrefs::GetVector3("v", fallback).z, 3.0f);
    UserPrefs::SetString("v", "inf|2|3");
    // Infinity is accepted, unlike nan.
    EXPECT_TRUE(std::isinf(UserPrefs::GetVector3("v", fallback).x));
}

} // namespace
} // namespace Vexa
