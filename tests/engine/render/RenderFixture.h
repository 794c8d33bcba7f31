#pragma once
// GL test fixture: a software-GL offscreen context (EGL surfaceless), a render system drawing into it and a headless
// world. A machine where the context cannot be made fails these tests; it never skips them.
//
// Golden images live in tests/engine/render/golden/. Set VEXA_UPDATE_GOLDENS=1 to rewrite them from the current
// output; on a mismatch the actual image is written to <build>/tests/engine/render/golden-actual/.

#include "engine/math/Color.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace vexatest {

/// Compares against tests/engine/render/golden/<name>.png (or rewrites it when VEXA_UPDATE_GOLDENS is set).
testing::AssertionResult MatchesGolden(const engine::Texture2D& actual, const std::string& name,
                                       ImageTolerance tolerance = {});

class RenderFixture : public testing::Test {
protected:
    static constexpr int WIDTH = 160;
    static constexpr int HEIGHT = 120;

    void SetUp() override;
    void TearDown() override;

    /// Runs one frame (the render system draws) and reads the screen.
    std::shared_ptr<engine::Texture2D> RenderOnce();

    std::unique_ptr<engine::OffscreenContext> context;
    std::unique_ptr<engine::RenderSystem> renderer;
    std::unique_ptr<HeadlessWorld> world;
};

} // namespace vexatest
