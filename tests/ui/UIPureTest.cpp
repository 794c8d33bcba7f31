// The pure helpers: colours from and to hex and integers, HSV, lighten and desaturate; the number text of
// counters; the sixteen sound events.

#include "engine/math/Color.h"
#include "ui/ColorUtils.h"
#include "ui/UI.h"
#include "ui/UIPublicEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vexa;
using engine::Color;
using engine::Color32;

namespace {

// Compares channel by channel with a tolerance of 1e-3. One step of an 8-bit channel is 1/255,
// about 0.0039, so float rounding passes while a byte that is off by one still fails. The label
// names the table row, because the rows of a table share the same failing lines.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-3f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-3f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-3f) << what;
}

// Rejected text is seen as a colour with all four channels at zero. Opaque black from six digits
// would have alpha 1, so the two cannot be confused.
TEST(ColorUtilsTest, FromHexParsesSixAndEightDigitsAndRejectsTheRest) {
    struct Case {
        const char* hex;
        Color expected;
    };
    // The digits are read in pairs, in either case: FA is 15 * 16 + 10 = 250, 46 is 70 and 10 is
    // 16. Six digits give alpha 1; with eight the last pair is alpha, so 80 gives 128 / 255. Five
    // or seven digits are refused outright, not padded or cut.
    const Case cases[] = {
        {"FA4610", {250 / 255.0f, 70 / 255.0f, 16 / 255.0f, 1.0f}},
        {"fa4610", {250 / 255.0f, 70 / 255.0f, 16 / 255.0f, 1.0f}},
        {"AAAAAAFF", {170 / 255.0f, 170 / 255.0f, 170 / 255.0f, 1.0f}},
        {"00000080", {0, 0, 0, 128 / 255.0f}},
        {"", {0, 0, 0, 0}},
        {"#FA4610", {0, 0, 0, 0}}, // the "#" is the function's, not the caller's
        {"FA461", {0, 0, 0, 0}},
        {"FA4610F", {0, 0, 0, 0}},
        {"GG4610", {0, 0, 0, 0}},
        {"red", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ExpectColor(ColorUtils::FromHex(c.hex), c.expected, c.hex);
    }
}

// Alpha is lost in both text and integer form, so a colour that went through either can't get its
// transparency back.
TEST(ColorUtilsTest, HexAndIntegerRoundTripsDropAlpha) {
    const Color32 c{250, 70, 16, 128};
    EXPECT_EQ(ColorUtils::ToHex(c), "FA4610");
    // Small channels keep their leading zero: 0, 1, 255 becomes 00, 01, FF. Without the padding
    // the text would be shorter than six digits and FromHex would reject it.
    EXPECT_EQ(ColorUtils::ToHex(Color32{0, 1, 255, 0}), "0001FF");
    // The source has alpha 128, yet the way back yields 255: the integer holds just red, green and
    // blue, and the result is made opaque.
    const Color32 back = ColorUtils::FromInt(ColorUtils::ToInt(c));
    EXPECT_EQ(back.r, 250);
    EXPECT_EQ(back.g, 70);
    EXPECT_EQ(back.b, 16);
    EXPECT_EQ(back.a, 255);
    // Red is worth 65536, green 256 and blue 1, so the expected number is 65536 + 512 + 3 = 66051.
    // The alpha of 4 adds nothing.
    EXPECT_EQ(ColorUtils::ToInt(Color32{1, 2, 3, 4}), 65536 + 2 * 256 + 3);
}

TEST(ColorUtilsTest, ColourFunctionsTable) {
    struct Case {
        const char* what;
        Color actual;
        Color expected;
    };
    // The type of the second SetAlpha argument picks the scale: a float is the alpha itself, an
    // int counts in 255ths, so 51 gives 51 / 255 = 0.2. Lighten by a half keeps alpha at 0.4, but
    // going past white gives white with alpha 1. Fully desaturated red becomes grey 0.3, red's
    // share of the brightness. Hue 30 lies halfway through the first 60 degrees, hence green 0.5.
    const Case cases[] = {
        {"SetAlpha float", ColorUtils::SetAlpha(Color(0.1f, 0.2f, 0.3f, 1.0f), 0.25f), {0.1f, 0.2f, 0.3f, 0.25f}},
        {"SetAlpha int", ColorUtils::SetAlpha(Color(0.1f, 0.2f, 0.3f, 1.0f), 51), {0.1f, 0.2f, 0.3f, 0.2f}},
        {"Lighten half", ColorUtils::Lighten({0.5f, 0.5f, 0.5f, 0.4f}, 0.5f), {0.75f, 0.75f, 0.75f, 0.4f}},
        {"Lighten past white", ColorUtils::Lighten({0.5f, 0.5f, 0.5f, 0.4f}, 2.0f), {1, 1, 1, 1}},
        {"Desaturate red", ColorUtils::Desaturate({1, 0, 0, 1}, 1.0f), {0.3f, 0.3f, 0.3f, 1}},
        {"Desaturate none", ColorUtils::Desaturate({1, 0, 0, 1}, 0.0f), {1, 0, 0, 1}},
        {"HSV grey", ColorUtils::FromHSV(200, 0, 0.4f, 0.5f), {0.4f, 0.4f, 0.4f, 0.5f}},
        {"HSV green", ColorUtils::FromHSV(120, 1, 1, 1), {0, 1, 0, 1}},
        {"HSV 360 last branch", ColorUtils::FromHSV(360, 1, 1, 1), {1, 0, 1, 1}},
        {"HSV 30", ColorUtils::FromHSV(30, 1, 1, 1), {1, 0.5f, 0, 1}},
    };
    for (const Case& c : cases) {
        ExpectColor(c.actual, c.expected, c.what);
    }
}

// Grouping starts at exactly 10000, and the negative rows stay plain however long they are. Groups
// after the first are padded to three digits, so 2000500 ends in 000 and 500. The first group
// takes whatever is left above the millions, which is why the largest int starts with 2147.
TEST(FormatHighAmountTest, PlainBelowTenThousandElseGroupsOfThreeWithThinSpaces) {
    // Kept as a string because U+2009 takes more than one byte in UTF-8 and would not fit a char.
    const std::string t = "\u2009";
    struct Case {
        int value;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {0, "0"},
        {9999, "9999"},
        {-250, "-250"},
        {-123456, "-123456"},
        {10000, "10" + t + "000"},
        {123456, "123" + t + "456"},
        {999999, "999" + t + "999"},
        {1000000, "1" + t + "000" + t + "000"},
        {1234567, "1" + t + "234" + t + "567"},
        {2000500, "2" + t + "000" + t + "500"},
        {2147483647, "2147" + t + "483" + t + "647"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UI::FormatHighAmount(c.value), c.expected) << c.value;
    }
}

// Fourteen events without arguments go through the table, and the two window events, which carry a
// WindowType, are tested by hand after it.
TEST(UIPublicEventsTest, EachFireReachesOnlyItsOwnSubscribersInOrder) {
    // The events are static and outlive a test, so subscribers left by an earlier one would be
    // called here too.
    UIPublicEvents::ClearAll();
    std::vector<std::string> heard;
    // Pairs an event with the function meant to raise it. A function that raised another row's
    // event would put that row's name into the list and fail the comparison.
    struct Entry {
        const char* name;
        engine::Event<>* event;
        void (*fire)();
    };
    const Entry entries[] = {
        {"ButtonClicked", &UIPublicEvents::OnUIButtonClicked, &UIPublicEvents::FireOnUIButtonClicked},
        {"WOFSpinClick", &UIPublicEvents::OnUIWOFSpinClick, &UIPublicEvents::FireOnUIWOFSpinClick},
        {"StarAppeared", &UIPublicEvents::OnUIStarAppeared, &UIPublicEvents::FireUIStarAppeared},
        {"UpgradeSphere", &UIPublicEvents::OnUIUpgradeSphere, &UIPublicEvents::FireUIUpgradeSphere},
        {"CoinsAdded", &UIPublicEvents::OnUICoinsAdded, &UIPublicEvents::FireUICoinsAdded},
        {"TicketsAdded", &UIPublicEvents::OnUITicketsAdded, &UIPublicEvents::FireUITicketsAdded},
        {"SphereUnlocked", &UIPublicEvents::OnUISphereUnlocked, &UIPublicEvents::FireUISphereUnlocked},
        {"StarCountNo", &UIPublicEvents::OnUIStarCountNo, &UIPublicEvents::FireUIStarCountNo},
        {"StarCountGo", &UIPublicEvents::OnUIStarCountGo, &UIPublicEvents::FireUIStarCountGo},
        {"ButtonHighlight", &UIPublicEvents::OnUIButtonHighlight, &UIPublicEvents::FireUIButtonHighlight},
        {"GiftOpenNormal", &UIPublicEvents::OnUIGiftOpenNormal, &UIPublicEvents::FireUIGiftOpenNormal},
        {"GiftOpenSpecial", &UIPublicEvents::OnUIGiftOpenSpecial, &UIPublicEvents::FireUIGiftOpenSpecial},
        {"CardsShuffle", &UIPublicEvents::OnUICardsShuffle, &UIPublicEvents::FireOnUICardsShuffle},
        {"CardDeal", &UIPublicEvents::OnUICardDeal, &UIPublicEvents::FireOnUICardDeal},
    };
    // Raising with no subscriber does nothing.
    for (const Entry& e : entries) {
        e.fire();
    }
    for (const Entry& e : entries) {
        // The name is captured by value, so each subscriber keeps its own copy after the loop
        // moves on; the list is captured by reference and shared by all of them.
        std::string name = e.name;
        e.event->Add([&heard, name] { heard.push_back(name + ":first"); });
        e.event->Add([&heard, name] { heard.push_back(name + ":second"); });
    }
    UIPublicEvents::OnUIWindowOpen.Add(
        [&heard](WindowType t) { heard.push_back(std::string("WindowOpen:") + WindowTypeName(t)); });
    UIPublicEvents::OnUIWindowClose.Add(
        [&heard](WindowType t) { heard.push_back(std::string("WindowClose:") + WindowTypeName(t)); });
    for (const Entry& e : entries) {
        // Emptied before each fire, so the comparison covers everything this one call reached:
        // exactly two entries, in the order they were added. A third entry would mean that a
        // foreign subscriber was called.
        heard.clear();
        e.fire();
        EXPECT_EQ(heard, (std::vector<std::string>{std::string(e.name) + ":first", std::string(e.name) + ":second"}));
    }
    heard.clear();
    UIPublicEvents::FireOnUIWindowOpen(WindowType::Screen);
    UIPublicEvents::FireOnUIWindowClose(WindowType::Bubble);
    EXPECT_EQ(heard, (std::vector<std::string>{"WindowOpen:Screen", "WindowClose:Bubble"}));
    // The subscribers hold a reference to the local list, so they must be gone before the test
    // returns.
    UIPublicEvents::ClearAll();
}

} // namespace
