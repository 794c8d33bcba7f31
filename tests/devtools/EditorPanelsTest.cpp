// The level editor's panels drawn with software GL on a 1280x720 window: with a shipped level open and each kind
// of item selected, everything the hierarchy and the inspector draw ends inside the panel, so no label, button or
// text is cut at its edge. A scripted mouse and keyboard drag an offset handle in the view and type a value into
// the inspector, as a developer does.

#include "devtools/editor/LevelEditor.h"
#include "devtools/editor/LevelEditorApp.h"

#include "engine/gui/GuiSystem.h"
#include "devtools/editor/EditorCamera.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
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

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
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
        world.World().AddSystem(&input);
    }
    void TearDown() override {
        app.reset();
        world.World().RemoveSystem(&input);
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

    /// The editor on a copy of a shipped level in a project folder of the test's own (saves land there).
    void OpenCopy(const std::string& level) {
        const std::filesystem::path levels = project.Path() / "content" / "levels";
        std::filesystem::create_directories(levels);
        std::filesystem::copy_file(std::filesystem::path(VEXA_SOURCE_DIR) / "content" / "levels" / (level + ".json"),
                                   levels / (level + ".json"));
        app = std::make_unique<Vexa::LevelEditorApp>(gui.get(), level, project.Path().string());
        world.Step(3);
    }
    /// Plays the script and runs the frames it takes plus a few.
    void Play(engine::InputScript script, int frames) {
        engine::Input::State().PlayScript(std::move(script));
        world.Step(frames);
    }
    static engine::Vector2 ToEngine(ImVec2 p) { return {p.x, static_cast<float>(HEIGHT) - p.y}; }

    vexatest::TempDir dataDir;
    vexatest::TempDir project;
    engine::InputSystem input;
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

TEST_F(EditorPanelsTest, DraggingAHandleMovesTheItemByWhatThePointerMoved) {
    OpenCopy("001_v01");
    Vexa::LevelItem* item = app->Editor().Selected();
    ASSERT_NE(item, nullptr);
    const engine::Vector3 offset = item->offsetPosition;
    const engine::Vector3 start = item->GetPosition(Vexa::EditSpace::World);
    // Looking nearly along the item's z axis from 40 m: its z handle is a few pixels long on the screen, its y
    // handle stands upright.
    Vexa::EditorCamera* eye = app->Camera();
    eye->yaw = item->GetParentFrame().rotation.EulerAngles().y;
    eye->pitch = 3.0f;
    eye->Frame(start, 40.0f);
    world.Step(2);
    const engine::Camera* camera = eye->GetGameObject()->GetComponent<engine::Camera>();
    const struct {
        const char* handle;
        engine::Vector3 axis;
        float least, most; // of the move, as shares of the pointer's 80 px at the item's depth
    } cases[] = {
        // Dividing the drag by the handle's 3 px on the screen threw the item about 50 m.
        {"z, seen end-on", engine::Vector3::Forward(), 0.0f, 0.1f},
        {"y, seen side-on", engine::Vector3::Up(), 0.95f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handle);
        item->SetPosition(offset, Vexa::EditSpace::Parent);
        item->RefreshWithChildren();
        world.Step(1);
        const engine::Vector3 axis = item->GetParentFrame().rotation * c.axis;
        const engine::Vector3 end = camera->WorldToScreenPoint(start + axis * 2.0f);
        const engine::Vector3 pivot = camera->WorldToScreenPoint(start);
        // Down on the handle's end, 80 px up over eight frames, up.
        const engine::Vector2 from(end.x, end.y);
        engine::InputScript drag;
        drag.At(0).MouseMove(from).At(1).MouseDown(0);
        for (int step = 1; step <= 8; ++step) {
            drag.At(1 + step).MouseMove(from + engine::Vector2(0.0f, 10.0f * step));
        }
        drag.At(11).MouseUp(0);
        Play(std::move(drag), 14);

        const float pointer = engine::Vector3::Distance(camera->ScreenToWorldPoint({from.x, from.y, pivot.z}),
                                                        camera->ScreenToWorldPoint({from.x, from.y + 80.0f, pivot.z}));
        const float moved = engine::Vector3::Distance(item->GetPosition(Vexa::EditSpace::World), start);
        EXPECT_GE(moved, c.least * pointer) << "moved " << moved << " m for the pointer's " << pointer << " m";
        EXPECT_LE(moved, c.most * pointer) << "moved " << moved << " m for the pointer's " << pointer << " m";
        EXPECT_EQ(app->Editor().Selected(), item) << "the drag selected something else";
    }
}

TEST_F(EditorPanelsTest, AValueTypedIntoTheInspectorIsKeptThroughSaveAndOpen) {
    OpenCopy("001_v01");
    // A piece hung on another: the inspector's anchoring shows its parent point.
    Vexa::LevelItem* item = nullptr;
    for (Vexa::LevelItem* candidate : app->Editor().Items()) {
        if (item == nullptr && candidate->anchorParent.Get() != nullptr) {
            item = candidate;
        }
    }
    ASSERT_NE(item, nullptr);
    const std::string name = item->GetGameObject()->GetName();
    app->Editor().Select(item);
    world.Step(3);

    // The first field of "parent point", found under the pointer going down the inspector's widget column.
    ImGuiWindow* inspector = ImGui::FindWindowByName("Inspector");
    ASSERT_NE(inspector, nullptr);
    // Its identity, as the inspector's own frame forms it: the field's label (on the field's line, or above
    // it when the panel is narrow), then the first of its two parts.
    std::vector<ImGuiID> ids;
    const int probe = gui->AddWindow([&ids] {
        if (!ids.empty()) {
            return;
        }
        ImGui::Begin("Inspector");
        for (const char* label : {"parent point", "##parent point"}) {
            ImGui::PushID(label);
            ImGui::PushID(0);
            ids.push_back(ImGui::GetID(""));
            ImGui::PopID();
            ImGui::PopID();
        }
        ImGui::End();
    });
    world.Step(1);
    gui->RemoveWindow(probe);
    ASSERT_EQ(ids.size(), 2u);
    const float x = inspector->Pos.x + 40.0f;
    std::optional<ImVec2> field;
    for (float y = inspector->Pos.y + 30.0f; y < inspector->Pos.y + inspector->Size.y && !field; y += 6.0f) {
        engine::InputScript hover;
        hover.At(0).MouseMove(ToEngine({x, y}));
        Play(std::move(hover), 2);
        const ImGuiID hovered = ImGui::GetCurrentContext()->HoveredId;
        if (hovered != 0 && std::find(ids.begin(), ids.end(), hovered) != ids.end()) {
            field = ImVec2(x, y);
        }
    }
    ASSERT_TRUE(field.has_value()) << "no parent point field in the inspector";

    // Ctrl+click makes it a text field; 0.3 typed and Enter.
    engine::InputScript type;
    type.At(0).MouseMove(ToEngine(*field)).KeyDown(engine::KeyCode::LeftControl);
    type.At(1).MouseDown(0).At(2).MouseUp(0).KeyUp(engine::KeyCode::LeftControl);
    type.At(4).Text("0.3").At(6).KeyDown(engine::KeyCode::Return).At(7).KeyUp(engine::KeyCode::Return);
    Play(std::move(type), 10);
    EXPECT_FLOAT_EQ(item->anchorSurfacePoint.x, 0.3f) << "the typed value did not reach the item";

    ASSERT_TRUE(app->Editor().Save());
    ASSERT_TRUE(app->Editor().Open(app->Editor().LevelName()));
    Vexa::LevelItem* reopened = nullptr;
    for (Vexa::LevelItem* candidate : app->Editor().Items()) {
        if (candidate->GetGameObject()->GetName() == name) {
            reopened = candidate;
        }
    }
    ASSERT_NE(reopened, nullptr);
    EXPECT_FLOAT_EQ(reopened->anchorSurfacePoint.x, 0.3f) << "the typed value was not kept by save and open";
}

} // namespace
