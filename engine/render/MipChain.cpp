/*
 * Shrinks a picture by one mipmap level, reading two source rows for each result row; passing the
 * result back in with its own size gives the level after it.
 */
#include "engine/render/MipChain.h"

#include <algorithm>
#include <cstddef>

namespace engine {

std::vector<Color32> HalvePicture(const std::vector<Color32>& pixels, int width, int height) {
    const int halfWidth = std::max(1, width / 2);
    const int halfHeight = std::max(1, height / 2);
    // On an axis of one texel both taps read that texel.
    const int stepX = width > 1 ? 1 : 0;
    // With a single row, row1 equals row0 and each texel counts twice, which leaves the mean
    // unchanged: 10 and 13 give (10 + 13 + 10 + 13 + 2) / 4 = 12.
    const int stepY = height > 1 ? 1 : 0;
    std::vector<Color32> half(static_cast<std::size_t>(halfWidth) * static_cast<std::size_t>(halfHeight));
    for (int y = 0; y < halfHeight; ++y) {
        // Rows are reached by pointer without a bounds check, so pixels must hold width * height
        // texels.
        const Color32* row0 = pixels.data() + static_cast<std::size_t>(y * 2) * static_cast<std::size_t>(width);
        const Color32* row1 = row0 + static_cast<std::size_t>(stepY) * static_cast<std::size_t>(width);
        Color32* out = half.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(halfWidth);
        for (int x = 0; x < halfWidth; ++x) {
            const Color32& a = row0[x * 2];
            const Color32& b = row0[x * 2 + stepX];
            const Color32& c = row1[x * 2];
            const Color32& d = row1[x * 2 + stepX];
            // The sum is made in int, so four 8-bit values cannot overflow.
            out[x].r = static_cast<std::uint8_t>((a.r + b.r + c.r + d.r + 2) / 4);
            out[x].g = static_cast<std::uint8_t>((a.g + b.g + c.g + d.g + 2) / 4);
            out[x].b = static_cast<std::uint8_t>((a.b + b.b + c.b + d.b + 2) / 4);
            out[x].a = static_cast<std::uint8_t>((a.a + b.a + c.a + d.a + 2) / 4);
        }
    }
    return half;
}

} // namespace engine
