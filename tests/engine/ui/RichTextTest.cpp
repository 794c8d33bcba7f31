// The rich-text tags: what each well-formed or broken tag turns into.

#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

using namespace engine;

namespace vexatest {
namespace {

const Color BASE = Color::White();
const Color RED{1.0f, 0.0f, 0.0f, 1.0f};

// One row of the table: the markup fed to the parser and the exact runs it must yield, in order.
struct Case {
    const char* text;
    std::vector<TextRun> expected;
};

// Rows are parsed with a base of size 20 and white, and whole runs are compared: text, size,
// colour and bold flag. A run that no tag touches must therefore come back with 20, BASE and
// false.
TEST(RichTextTest, ParseTable) {
    // The hex alpha 80 is 128 of 255, slightly more than one half, so writing 0.5 here would not
    // be the same value.
    const Color halfBlue{0.0f, 0.0f, 1.0f, 128.0f / 255.0f};
    // A percentage applies to the size in force around the tag: 50% alone gives 10 from the base
    // 20, but inside size=40 it gives 20. Empty text yields no runs rather than one empty run.
    const Case cases[] = {
        {"plain", {{"plain", 20, BASE, false}}},
        {"a <b>bold</b> word", {{"a ", 20, BASE, false}, {"bold", 20, BASE, true}, {" word", 20, BASE, false}}},
        {"<size=30>big</size>", {{"big", 30, BASE, false}}},
        {"<size=50%>half</size>", {{"half", 10, BASE, false}}},
        {"<size=40><size=50%>n</size></size>", {{"n", 20, BASE, false}}},
        {"<color=#FF0000>red</color>", {{"red", 20, RED, false}}},
        {"<color=#0000FF80>x</color>", {{"x", 20, halfBlue, false}}},
        {"<b><color=#FF0000>both</color></b>", {{"both", 20, RED, true}}},
        {"unclosed <b>to the end", {{"unclosed ", 20, BASE, false}, {"to the end", 20, BASE, true}}},
        // Broken tags are shown as text.
        {"<size=abc>x", {{"<size=abc>x", 20, BASE, false}}},
        {"<color=#GG0000>x", {{"<color=#GG0000>x", 20, BASE, false}}},
        {"<color=red>x", {{"<color=red>x", 20, BASE, false}}},
        {"<i>x</i>", {{"<i>x</i>", 20, BASE, false}}},
        {"stray</b>", {{"stray</b>", 20, BASE, false}}},
        {"a < b > c", {{"a < b > c", 20, BASE, false}}},
        {"<size=-5>x", {{"<size=-5>x", 20, BASE, false}}},
        {"open <b", {{"open <b", 20, BASE, false}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichText::Parse(c.text, 20.0f, BASE), c.expected);
    }
}

// Passing false as the last argument turns tag parsing off, so the markup survives as a single
// run. StripTags drops the tags it knows and leaves an unknown one such as <x> in the text.
TEST(RichTextTest, PlainTextKeepsTagsAndStripRemovesThem) {
    const auto runs = RichText::Parse("<b>x</b>", 20.0f, BASE, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
    EXPECT_EQ(RichText::StripTags("<size=18>Consent</size> <color=#00FF00>ok</color> <x>"), "Consent ok <x>");
}

} // namespace
} // namespace vexatest
