#pragma once
// Comparison of a rendered image with a committed golden PNG. Set VEXA_UPDATE_GOLDENS=1 to rewrite the goldens from
// the current output; on a mismatch the actual image is written to <actualRoot>/golden-actual/<name>.png.

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vexatest {

/// How far an image may stray from its golden.
struct ImageTolerance {
    int perChannel = 8;         ///< Largest allowed difference of one channel, 0..255.
    double maxFraction = 0.002; ///< Fraction of pixels allowed beyond perChannel.
    bool compareAlpha = true;   ///< False compares the colour channels only.
};

/// Largest channel difference between two colours (alpha included), 0..255.
int ColorDistance(engine::Color32 a, engine::Color32 b);

/// Compares against <goldenDir>/<name>.png (or rewrites it when VEXA_UPDATE_GOLDENS is set).
testing::AssertionResult MatchesGoldenImage(const engine::Texture2D& actual, const std::filesystem::path& goldenDir,
                                            const std::filesystem::path& actualRoot, const std::string& name,
                                            ImageTolerance tolerance = {});

} // namespace vexatest
