/*
 * Judges a rendered image against a stored PNG, counting pixels whose worst channel strays too far
 * and failing when their share is too large. The environment is looked at first: in update mode
 * the golden is overwritten and nothing is compared. Otherwise each failure path saves the actual
 * image and names its path in the message.
 */
#include "tests/support/GoldenImage.h"

#include <algorithm>
#include <cstdlib>

namespace vexatest {

namespace {

// The worst single channel decides, not the sum: (10, 20, 30) against (14, 20, 21) gives 9.
int RgbDistance(engine::Color32 a, engine::Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

} // namespace

int ColorDistance(engine::Color32 a, engine::Color32 b) {
    return std::max(RgbDistance(a, b), std::abs(a.a - b.a));
}

testing::AssertionResult MatchesGoldenImage(const engine::Texture2D& actual, const std::filesystem::path& goldenDir,
                                            const std::filesystem::path& actualRoot, const std::string& name,
                                            ImageTolerance tolerance) {
    const std::filesystem::path golden = goldenDir / (name + ".png");
    const std::filesystem::path actualDir = actualRoot / "golden-actual";
    // Only presence is tested, so any value turns rewriting on, even 0.
    if (std::getenv("VEXA_UPDATE_GOLDENS") != nullptr) {
        std::filesystem::create_directories(golden.parent_path());
        if (!actual.SavePNG(golden.string())) {
            return testing::AssertionFailure() << "cannot write golden " << golden;
        }
        return testing::AssertionSuccess() << "golden " << golden << " rewritten";
    }
    // Called only while a failure message is built, so a passing comparison leaves no file behind.
    auto writeActual = [&]() {
        std::filesystem::create_directories(actualDir);
        const auto path = actualDir / (name + ".png");
        actual.SavePNG(path.string());
        return path.string();
    };
    auto expected = engine::Texture2D::LoadFromFile(golden.string());
    if (expected == nullptr) {
        return testing::AssertionFailure() << "no golden image " << golden << " (actual written to " << writeActual()
                                           << "; set VEXA_UPDATE_GOLDENS=1 to create it)";
    }
    // Must come before the pixel loop, which indexes both images with the same i.
    if (expected->Width() != actual.Width() || expected->Height() != actual.Height()) {
        return testing::AssertionFailure()
               << "golden " << golden << " is " << expected->Width() << "x" << expected->Height() << ", actual "
               << actual.Width() << "x" << actual.Height() << " (written to " << writeActual() << ")";
    }
    const auto& a = actual.GetPixels32();
    const auto& e = expected->GetPixels32();
    size_t bad = 0;
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const int d = tolerance.compareAlpha ? ColorDistance(a[i], e[i]) : RgbDistance(a[i], e[i]);
        worst = std::max(worst, d);
        // A difference equal to the tolerance still passes: with 8 allowed, 8 is fine and 9
        // counts.
        bad += d > tolerance.perChannel ? 1 : 0;
    }
    const double fraction = static_cast<double>(bad) / static_cast<double>(a.size());
    // With the default 0.002, a 100x100 image may have 20 bad pixels; 21 fail.
    if (fraction > tolerance.maxFraction) {
        return testing::AssertionFailure()
               << name << ": " << bad << " pixels (" << fraction * 100.0 << "%) differ by more than "
               << tolerance.perChannel << " (worst " << worst << "); actual written to " << writeActual();
    }
    return testing::AssertionSuccess();
}

} // namespace vexatest
