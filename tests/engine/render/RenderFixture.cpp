/*
 * Builds and tears down the context, renderer and world that a render test draws with, and ties
 * golden comparisons to this suite's directories.
 */
#include "tests/engine/render/RenderFixture.h"

#include "engine/render/Display.h"
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace vexatest {

testing::AssertionResult MatchesGolden(const engine::Texture2D& actual, const std::string& name,
                                       ImageTolerance tolerance) {
    return MatchesGoldenImage(actual, VEXA_RENDER_GOLDEN_DIR, VEXA_RENDER_ACTUAL_DIR, name, tolerance);
}

void RenderFixture::SetUp() {
    engine::RenderSettings::Reset();
    context = engine::OffscreenContext::Create(WIDTH, HEIGHT);
    ASSERT_NE(context, nullptr) << "an EGL surfaceless OpenGL 3.3 context is required for the render tests";
    renderer = std::make_unique<engine::RenderSystem>(context.get());
    ASSERT_FALSE(renderer->IsNull());
    engine::Display::SetSize(WIDTH, HEIGHT);
    world = std::make_unique<HeadlessWorld>();
    world->AddSystem(renderer.get());
}

void RenderFixture::TearDown() {
    // TearDown also runs after a failed ASSERT in SetUp, when the world may not have been made
    // yet.
    if (world != nullptr) {
        world->RemoveSystem(renderer.get());
        world->DestroyScene();
    }
    // The reverse of SetUp: the renderer was built on a raw pointer to the context, so it has to
    // go before the context does.
    world.reset();
    renderer.reset();
    context.reset();
    engine::RenderSettings::Reset();
}

std::shared_ptr<engine::Texture2D> RenderFixture::RenderOnce() {
    world->Step();
    return renderer->CaptureScreen();
}

} // namespace vexatest
