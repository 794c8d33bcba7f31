/*
 * Checks small helpers for directory listings, version numbers, digits, random picks, rounding and
 * time. Most tests call a static function with fixed input and compare the exact result, so the
 * values chosen at the edges carry the rules. The directory test works on real files in a
 * temporary folder, and the date test replaces the process-wide clock for a few checks.
 */
#include "core/utils/TimeUtils.h"
#include "core/utils/Utils.h"

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>

namespace {

using DromelX::FloatExtensions;
using DromelX::TimeUtils;
using DromelX::Utils;

// The stream is a temporary, so it is flushed and closed at the end of the statement and the full
// size is on disk before the folder is listed.
void WriteBytes(const std::filesystem::path& path, size_t count) {
    std::ofstream(path, std::ios::binary) << std::string(count, 'x');
}

TEST(DebugUtilsTest, ListingShowsDepthSizesAndSubfoldersBeforeFiles) {
    vexatest::TempDir temp;
    const auto root = temp / "saves";
    std::filesystem::create_directories(root / "old");
    // Sizes are in millions of bytes with four decimals: 12345 bytes show as 0.0123. A folder
    // counts only the files directly in it, so saves has 1500000 + 250 = 1500250 bytes, shown as
    // 1.5003, without v1.json. b.json is written first but listed after a.json.
    WriteBytes(root / "b.json", 1500000);
    WriteBytes(root / "a.json", 250);
    WriteBytes(root / "old" / "v1.json", 12345);
    const std::string expected = "\tsaves : files size = 1.5003 MB\n"
                                 "\t\told : files size = 0.0123 MB\n"
                                 "\t\t\tv1.json : size = 0.0123 MB\n"
                                 "\t\ta.json : size = 0.0003 MB\n"
                                 "\t\tb.json : size = 1.5000 MB\n";
    EXPECT_EQ(DromelX::DebugUtils::ListDirectory(root.string()), expected);
    EXPECT_EQ(DromelX::DebugUtils::ListDirectory(root.string() + "/"), expected) << "a trailing slash names the folder";
    EXPECT_EQ(DromelX::DebugUtils::outputListDir, expected);
    // A missing folder gives the error text alone, and replaces the previous listing.
    const std::string missing = DromelX::DebugUtils::ListDirectory((temp / "none").string());
    EXPECT_NE(missing.find("No such file or directory"), std::string::npos) << missing;
    EXPECT_EQ(missing.find("files size"), std::string::npos);
}

TEST(UtilsTest, LuckPattern) {
    // The last digit does not decide the result: 2 is lucky and 22 is not, while 1 is not and 21
    // is.
    struct Case {
        int tries;
        bool lucky;
    } cases[] = {{0, true},   {1, false}, {2, true},  {5, true},  {8, false}, {9, true},
                 {10, false}, {12, true}, {17, true}, {21, true}, {22, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::IsLucky(c.tries), c.lucky) << c.tries;
    }
}

TEST(UtilsTest, VersionNumbers) {
    // Each part gets three decimal digits: 1 * 1000000 + 1 * 1000 + 8 = 1001008. A missing third
    // part counts as 0.
    EXPECT_EQ(Utils::ConvertVersionToInt("1.1.8"), 1001008);
    EXPECT_EQ(Utils::ConvertVersionToInt("1.2"), 1002000);
    EXPECT_EQ(Utils::ConvertVersionToInt("2.10.3"), 2010003);
    engine::LogCapture capture;
    EXPECT_EQ(Utils::ConvertVersionToInt("1"), 0);
    EXPECT_EQ(Utils::ConvertVersionToInt("1.2.3.4"), 0);
    EXPECT_EQ(capture.Count("to int failed: splits length not supported"), 2);
    EXPECT_EQ(Utils::ConvertVersionToInt("1.x.3"), 0);
    EXPECT_TRUE(capture.Contains("Converting version '1.x.3' to int failed: "));
    EXPECT_EQ(Utils::ConvertVersionToInt(""), 0);
}

TEST(UtilsTest, DigitsOrdinalsLayersAndRandomPicks) {
    EXPECT_EQ(Utils::DigitsCount(0), 1);
    // The minus sign is counted too, so INT_MIN has 10 digits plus the sign.
    EXPECT_EQ(Utils::DigitsCount(-5), 2);
    EXPECT_EQ(Utils::DigitsCount(INT_MAX), 10);
    EXPECT_EQ(Utils::DigitsCount(INT_MIN), 11);
    EXPECT_EQ(Utils::FormatNumeral(2), "2nd");
    EXPECT_EQ(Utils::FormatNumeral(21), "21th");
    EXPECT_TRUE(Utils::IsInLayerMask(3, 1 << 3));
    EXPECT_TRUE(Utils::IsInLayerMask(35, 1 << 3)); // layer taken mod 32
    EXPECT_FALSE(Utils::IsInLayerMask(31, static_cast<int32_t>(0x80000000u)));
    std::vector<int> options = {1, 2, 3};
    // With every option excluded there is nothing to pick and the result is 0. Below, only 2 is
    // left, so the random pick has a known answer.
    EXPECT_EQ(Utils::RandomFromArray(options, &options), 0);
    std::vector<int> except = {1, 3};
    EXPECT_EQ(Utils::RandomFromArray(options, &except), 2);
}

TEST(UtilsTest, RoundingIsHalfToEven) {
    EXPECT_FLOAT_EQ(FloatExtensions::Round_(12.3456f, 3), 12.346f);
    EXPECT_FLOAT_EQ(FloatExtensions::Round_(0.5f, 0), 0.0f);
    EXPECT_FLOAT_EQ(FloatExtensions::Round_(1.5f, 0), 2.0f);
    // 2.5 is the telling case: rounding halves up would give 3.
    EXPECT_FLOAT_EQ(FloatExtensions::Round_(2.5f, 0), 2.0f);
    EXPECT_FLOAT_EQ(FloatExtensions::Round_(-0.5f, 0), 0.0f);
}

TEST(TimeUtilsTest, SplitAndFormat) {
    int m = 0, s = 0, h = 0;
    // The third output holds hundredths, not hours. Rounding to hundredths happens before the
    // split, so 59.999 carries over to a full minute. The float 1.15 lies slightly below 1.15, and
    // cutting it off instead of rounding would give 14.
    TimeUtils::SplitSeconds(59.999f, m, s, h);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(h, 0);
    TimeUtils::SplitSeconds(1.15f, m, s, h);
    EXPECT_EQ(h, 15);
    EXPECT_EQ(TimeUtils::GetTimeString(65.5f, false, false, false), "1:05");
    EXPECT_EQ(TimeUtils::GetTimeString(65.5f, false, true, false), "1:05.50");
    EXPECT_EQ(TimeUtils::GetTimeString(3725.0f, true, false, true), "1:02:05");
    EXPECT_EQ(TimeUtils::GetHundreds(3.07f), "07");
}

TEST(TimeUtilsTest, DatesRoundTripInTextAndBinary) {
    // The uneven part below a second makes the round trips fail if text or binary form drops the
    // finest digits.
    auto date = TimeUtils::MakeUtc(2024, 12, 20, 13, 5, 9) + DromelX::DateTime::duration(1234567);
    EXPECT_EQ(TimeUtils::ParseDate(TimeUtils::FormatDate(date)), date);
    EXPECT_FALSE(TimeUtils::ParseDate("2024-13-01T00:00:00.0000000Z").has_value());
    EXPECT_FALSE(TimeUtils::ParseDate("yesterday").has_value());
    EXPECT_EQ(TimeUtils::FromBinary(TimeUtils::ToBinary(date)), date);
    EXPECT_EQ(TimeUtils::ToTicks(TimeUtils::MakeUtc(1970, 1, 1)), TimeUtils::UNIX_EPOCH_TICKS);

    TimeUtils::SetSimulatedNow(date);
    EXPECT_NEAR(TimeUtils::GetRemainingTimeInSeconds(TimeUtils::ToBinary(date + std::chrono::seconds(90))), 90.0f,
                1e-3f);
    EXPECT_NEAR(TimeUtils::GetPassedTimeInSeconds(TimeUtils::ToBinary(date - std::chrono::seconds(30))), 30.0f, 1e-3f);
    // Gives the clock back, since there is no fixture here to do it for the tests that follow.
    TimeUtils::SetSimulatedNow(std::nullopt);
}

} // namespace
