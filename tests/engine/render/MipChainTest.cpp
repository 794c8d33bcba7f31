/*
 * Feeds small hand-worked pictures to engine::HalvePicture and compares each texel of the result.
 * Grey levels pin the block mean, its rounding and what happens at odd or one-texel sizes, and a
 * second test gives alpha values that differ from the colours. Pictures are passed as one flat
 * list, row after row from the bottom, with width and height beside it.
 */
#include "engine/render/MipChain.h"

#include <gtest/gtest.h>

using engine::Color32;

namespace {

Color32 Grey(int v, int a = 255) {
    return Color32(static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
                   static_cast<std::uint8_t>(a));
}

} // namespace

TEST(MipChain, EachTexelIsTheRoundedMeanOfTheBlockItCovers) {
    const struct {
        const char* what;
        int width, height;
        std::vector<int> values; // grey levels, rows bottom to top
        int halfWidth, halfHeight;
        std::vector<int> expected;
    } cases[] = {
        {"even sizes", 4, 2, {0, 4, 10, 10, 8, 4, 20, 21}, 2, 1, {4, 15}}, // (0+4+8+4)/4, (10+10+20+21+2)/4
        {"an odd last column and row are dropped", 3, 3, {1, 3, 250, 5, 7, 250, 250, 250, 250}, 1, 1, {4}},
        {"a column one texel wide", 1, 4, {0, 1, 100, 200}, 1, 2, {1, 150}}, // (0+0+1+1+2)/4 rounds 0.5 up
        {"a row one texel high", 4, 1, {10, 20, 255, 255}, 2, 1, {15, 255}},
        {"one texel", 1, 1, {77}, 1, 1, {77}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Color32> pixels;
        for (int v : c.values) {
            pixels.push_back(Grey(v));
        }
        const std::vector<Color32> half = engine::HalvePicture(pixels, c.width, c.height);
        // Asserted, not expected, because the loop below indexes c.expected by the size of the
        // result.
        ASSERT_EQ(half.size(), static_cast<std::size_t>(c.halfWidth * c.halfHeight));
        for (std::size_t i = 0; i < half.size(); ++i) {
            EXPECT_EQ(half[i].r, c.expected[i]) << "texel " << i;
            EXPECT_EQ(half[i].b, c.expected[i]) << "texel " << i;
        }
    }
}

TEST(MipChain, AlphaIsAveragedLikeTheColours) {
    const std::vector<Color32> pixels = {Grey(200, 0), Grey(200, 255), Grey(0, 255), Grey(0, 0)};
    const std::vector<Color32> half = engine::HalvePicture(pixels, 2, 2);
    ASSERT_EQ(half.size(), 1u);
    EXPECT_EQ(half[0].a, 128); // (0+255+255+0+2)/4
    // (200+200+0+0+2)/4 is 100.5, which integer division cuts to 100.
    EXPECT_EQ(half[0].g, 100);
}
