#pragma once
// Mipmap levels made on the CPU. The software GL driver makes them with a blit whose shaders it compiles on first use
// (over 100 ms for each of the first few textures, on the start's critical path); a 2x2 box filter here costs about
// a millisecond for a full-screen picture and compiles nothing.

#include "engine/math/Color.h"

#include <vector>

namespace engine {

/// The next smaller mipmap level of a width x height picture (rows bottom to top, as uploaded): max(1, size / 2) on
/// each axis, each texel the rounded mean of the 2x2 block it covers (a last odd row or column is left out, as the
/// level's size drops it; an axis already 1 texel wide averages only along the other).
std::vector<Color32> HalvePicture(const std::vector<Color32>& pixels, int width, int height);

} // namespace engine
