// The level editor's panels drawn with software GL on a 1280x720 window: with a shipped level open and each kind
// of item selected, everything the hierarchy and the inspector draw ends inside the panel, so no label, button or
// text is cut at its edge.

#include "devtools/editor/LevelEditor.h"
#include "devtools/editor/LevelEditorApp.h"

#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Preferences.h"
#include "geometry/LevelItem.h"
#include "tests/support/PhysicsFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <memory>
#include <set>
#include <string>

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

class EditorPanelsTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::UseInMemoryStore();
        engine::Paths::SetPersistentDataPath(dataDir.Path().string()); // a fresh GUI settings file: default panels
        engine::Input::State().SetScreen({WIDTH, HEIGHT, WIDTH, HEIGHT, 0.0f});
        context = engine::OffscreenContext::Create(WIDTH, HEIGHT);
        ASSERT_NE(context, nullptr) << "an EGL surfaceless OpenGL 3.3 context is required";
        renderer = std::make_unique<engine::RenderSystem>(context.get());
        engine::Display::SetSize(WIDTH, HEIGHT);
        world.World().AddSystem(renderer.get());
        gui = std::make_unique<engine::GuiSystem>(renderer.get());
        world.World().AddSystem(gui.get());
    }
    void TearDown() override {
        app.reset();
        if (gui) {
            world.World().RemoveSystem(gui.get());
        }
        gui.reset();
        if (renderer) {
            world.World().RemoveSystem(renderer.get());
        }
        world.World().DestroyScene();
        renderer.reset();
        context.reset();
        engine::Input::State().Reset();
        engine::Paths::SetPersistentDataPath("");
    }

    /// How far the panel's drawn content reaches past its inner width, pixels (0 or less: nothing is cut).
    static float Overflow(const char* panel) {
        ImGuiWindow* window = ImGui::FindWindowByName(panel);
        EXPECT_NE(window, nullptr) << panel;
        return window != nullptr ? window->ContentSize.x - window->ContentRegionRect.GetWidth() : 0.0f;
    }

    vexatest::TempDir dataDir;
    vexatest::PhysicsFixture world;
    std::unique_ptr<engine::OffscreenContext> context;
    std::unique_ptr<engine::RenderSystem> renderer;
    std::unique_ptr<engine::GuiSystem> gui;
    std::unique_ptr<Vexa::LevelEditorApp> app;
};

TEST_F(EditorPanelsTest, HierarchyAndInspectorKeepTheirContentInsideThePanels) {
    // The first level's items, and the third's anchoring chain, nine pieces deep.
    for (const char* level : {"001_v01", "003_v01"}) {
        SCOPED_TRACE(level);
        app = std::make_unique<Vexa::LevelEditorApp>(gui.get(), level);
        ASSERT_FALSE(app->Editor().Items().empty());
        std::set<std::string> kinds;
        for (Vexa::LevelItem* item : app->Editor().Items()) {
            const std::string kind = item->GetName().substr(0, item->GetName().find_last_of(' '));
            if (!kinds.insert(kind).second) {
                continue; // one item of each kind
            }
            SCOPED_TRACE(item->GetName());
            app->Editor().Select(item);
            world.Step(3); // the panels' content sizes come from the frame before
            EXPECT_LE(Overflow("Inspector"), 0.5f);
            EXPECT_LE(Overflow("Hierarchy"), 0.5f);
        }
        app.reset();
        world.Step(1);
    }
}

} // namespace
