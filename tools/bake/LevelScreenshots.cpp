/*
 * Turns level templates into pictures: one level per PNG, or many as labelled tiles on one sheet.
 * Both entry points go through RenderLevel, which builds a small application of its own for each
 * call (offscreen context, renderer, physics, hand-driven clock, scene), runs the level for a few
 * frames, frames it with a camera and returns the captured screen. The render settings and display
 * size are set through static calls and so are shared between calls, which is why the settings are
 * reset before a level is drawn and again after it. The sheet copies each capture into its tile
 * and stamps the number on top, so a tile must be filled before it is labelled.
 */
#include "tools/bake/LevelScreenshots.h"

#include "level/Level.h"
#include "level/LevelTheme.h"
#include "level/ResourceHandler.h"

#include "engine/runtime/Application.h"
#include "engine/core/Clock.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <iostream>
#include <memory>

namespace Vexa {

using engine::Color;
using engine::Vector3;

namespace {

std::shared_ptr<engine::Texture2D> RenderLevel(const std::string& templateName, const int WIDTH, const int HEIGHT) {
    engine::RenderSettings::Reset();
    std::unique_ptr<engine::OffscreenContext> context = engine::OffscreenContext::Create(WIDTH, HEIGHT);
    if (!context) {
        std::cerr << "no offscreen OpenGL context for the pictures\n";
        return nullptr;
    }
    // The renderer keeps a raw pointer to the context, so the context is declared first and
    // destroyed last.
    engine::RenderSystem renderer(context.get());
    engine::Display::SetSize(WIDTH, HEIGHT);
    engine::ManualClock clock;
    engine::Application application(clock);
    engine::PhysicsWorld physics;
    application.AddSystem(&physics);
    application.AddSystem(&renderer);
    auto scene = std::make_unique<engine::Scene>("Screenshot");
    const auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // Time moves only here, a sixtieth of a second per frame, so a picture does not depend
            // on how fast the machine renders.
            clock.Advance(1.0f / 60.0f);
            application.RunFrame();
        }
    };

    std::shared_ptr<engine::Texture2D> picture;
    // A prefix test: "bonus_001_v01" is a bonus template, "001_v01" is not. The flag picks both
    // the level set and the theme.
    const bool bonus = templateName.rfind("bonus_", 0) == 0;
    Level* level = ResourceHandler::LoadLevel(ResourceHandler::ExtractLevelID(templateName), 1, bonus ? "bonus" : "");
    if (!level) {
        std::cerr << templateName << ": the level does not load\n";
    } else {
        // Show the coins as a career run does: group 0 holds coins.
        level->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
        level->Init(Vector3::Zero(), engine::Quaternion::Identity(), false);
        step(6);
        level->SetTheme(ResourceHandler::LoadLevelTheme(bonus ? 2 : 1));
        step(2);
        // Frame the drawn level: its bounds seen from behind the start and above.
        bool first = true;
        engine::Bounds bounds;
        for (engine::MeshRenderer* meshRenderer :
             level->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
            const engine::Bounds b = meshRenderer->GetBounds();
            if (first) {
                // The first box is copied, not merged, so the default-constructed bounds do not
                // count towards the frame.
                bounds = b;
                first = false;
            } else {
                bounds.Encapsulate(b);
            }
        }
        const Vector3 center = bounds.center;
        // Half the larger ground dimension, at least 10 so a tiny level is not viewed from too
        // close. A level 12 m wide and 80 m long gives 40, which puts the camera 22 m to the side,
        // 50 m up and 58 m back from the centre.
        const float extent = std::max({bounds.extents.x, bounds.extents.z, 10.0f});
        engine::GameObject* sun = engine::GameObject::Create("Sun");
        sun->AddComponent<engine::Light>()->SetColor(Color(1.0f, 0.97f, 0.9f));
        sun->GetTransform()->SetEulerAngles(Vector3(50, -30, 0));
        engine::RenderSettings::SetAmbientLight(Color(0.5f, 0.55f, 0.65f));
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform()->SetPosition(center + Vector3(-0.55f * extent, 1.25f * extent, -1.45f * extent));
        cameraObject->GetTransform()->LookAt(center, Vector3::Up());
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color(0.55f, 0.78f, 0.96f, 1.0f));
        camera->SetFieldOfView(50.0f);
        camera->SetFarClipPlane(extent * 6.0f);
        // The light and camera were added after the last frame, so one more is drawn before the
        // capture.
        step(1);
        picture = renderer.CaptureScreen();
    }
    // The scene goes while both systems are still registered; they are then removed before these
    // locals are destroyed.
    scene.reset();
    application.RemoveSystem(&renderer);
    application.RemoveSystem(&physics);
    engine::RenderSettings::Reset();
    return picture;
}

// Digits and a "b" as 3 by 5 pixel glyphs, one row of three bits per entry, top row first.
constexpr unsigned char GLYPHS[11][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {4, 4, 7, 5, 7},
};

// Writes the label ("13", "b5") into the picture's top-left corner, white on a dark plate.
void Label(engine::Texture2D& sheet, int left, int top, const std::string& text) {
    constexpr int SCALE = 3;
    // Each character takes four cells, three of glyph and one of gap, plus one cell of left
    // margin: "13" gives a plate 27 pixels wide and 21 high.
    const int plateWidth = static_cast<int>(text.size()) * 4 * SCALE + SCALE;
    for (int y = 0; y < 7 * SCALE; ++y) {
        for (int x = 0; x < plateWidth; ++x) {
            sheet.SetPixel(left + x, top - y, Color(0.1f, 0.1f, 0.15f, 1.0f));
        }
    }
    for (size_t i = 0; i < text.size(); ++i) {
        // The text may hold only digits and "b", since the result indexes the glyph table
        // directly.
        const int glyph = text[i] == 'b' ? 10 : text[i] - '0';
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                // The highest of the three bits is the left column: a row of 6 (binary 110) lights
                // the left and middle cells.
                if ((GLYPHS[glyph][row] >> (2 - column) & 1) == 0) {
                    continue;
                }
                for (int dy = 0; dy < SCALE; ++dy) {
                    for (int dx = 0; dx < SCALE; ++dx) {
                        sheet.SetPixel(left + SCALE + (static_cast<int>(i) * 4 + column) * SCALE + dx,
                                       top - SCALE - row * SCALE - dy, Color(1.0f, 1.0f, 1.0f, 1.0f));
                    }
                }
            }
        }
    }
}

} // namespace

bool RenderLevelScreenshot(const std::string& templateName, const std::string& pngPath) {
    const std::shared_ptr<engine::Texture2D> picture = RenderLevel(templateName, 1280, 720);
    return picture && picture->SavePNG(pngPath);
}

bool RenderContactSheet(const std::vector<std::string>& templateNames, const std::string& pngPath) {
    constexpr int TILE_WIDTH = 256;
    constexpr int TILE_HEIGHT = 144;
    constexpr int COLUMNS = 10;
    const int count = static_cast<int>(templateNames.size());
    if (count == 0) {
        return false;
    }
    // Rounds up, so 23 names take 3 rows.
    const int rows = (count + COLUMNS - 1) / COLUMNS;
    engine::Texture2D sheet(TILE_WIDTH * COLUMNS, TILE_HEIGHT * rows);
    bool complete = true;
    for (int i = 0; i < count; ++i) {
        const std::string& name = templateNames[static_cast<size_t>(i)];
        const int left = (i % COLUMNS) * TILE_WIDTH;
        // Pixel rows count upwards from the bottom, so the first tiles get the highest rows. With
        // 23 names the sheet is 432 high, and index 12 lands at left 512, top 287, covering rows
        // 144 to 287.
        const int top = sheet.Height() - 1 - (i / COLUMNS) * TILE_HEIGHT;
        const std::shared_ptr<engine::Texture2D> picture = RenderLevel(name, TILE_WIDTH, TILE_HEIGHT);
        if (!picture) {
            // The failed level keeps its place as an unpainted, unlabelled tile, so the others do
            // not shift.
            complete = false;
            continue;
        }
        for (int y = 0; y < TILE_HEIGHT; ++y) {
            for (int x = 0; x < TILE_WIDTH; ++x) {
                sheet.SetPixel32(left + x, top - (TILE_HEIGHT - 1) + y, picture->GetPixel32(x, y));
            }
        }
        const bool bonus = name.rfind("bonus_", 0) == 0;
        Label(sheet, left + 4, top - 4, (bonus ? "b" : "") + std::to_string(ResourceHandler::ExtractLevelID(name)));
    }
    // Saving comes first in the condition; the other way round, one failed level would
    // short-circuit it and no sheet would be written.
    return sheet.SavePNG(pngPath) && complete;
}

} // namespace Vexa
