// The run's HUD of the UI root over the demo scene, drawn with software GL at a phone-like portrait size and at a
// desktop size and compared with golden images. Pixel checks say what must show (the coin counter's gold icon at
// the top left, the green skip button at the bottom right), so a wrong golden cannot hide a fault. Set
// VEXA_UPDATE_GOLDENS=1 to rewrite the goldens; on a mismatch the actual image goes to <build>/tests/ui/golden-actual/.

#include "engine/input/Input.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/DemoScene.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/HeadlessWorld.h"
#include "ui/CoinsDisplay.h"
#include "ui/HudButtons.h"
#include "ui/InGameSpheres.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/LevelsGroupDisplay.h"
#include "ui/UIButtonStart.h"
#include "ui/StarsDisplay.h"
#include "ui/UI.h"
#include "ui/UIPublicEvents.h"
#include "devtools/scenes/UITestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>

using namespace engine;
using namespace Vexa;

namespace vexatest {
namespace {

testing::AssertionResult MatchesGolden(const Texture2D& actual, const std::string& name) {
    return MatchesGoldenImage(actual, VEXA_UI_GOLDEN_DIR, VEXA_UI_ACTUAL_DIR, name, {8, 0.002, false});
}

/// The pixel at a fraction of a rect (0, 0 its lower-left corner; 1, 1 its upper right).
Color32 PixelAt(const Texture2D& image, const RectTransform* rect, Vector2 at = {0.5f, 0.5f}) {
    const auto corners = rect->GetWorldCorners();
    const Vector3 p = corners[0] + (corners[3] - corners[0]) * at.x + (corners[1] - corners[0]) * at.y;
    return image.GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
}

class UIGoldenTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(UIGoldenTest, RunHudOverTheSceneMatchesGolden) {
    const auto [width, height] = GetParam();
    auto context = OffscreenContext::Create(width, height);
    ASSERT_NE(context, nullptr) << "an EGL surfaceless OpenGL 3.3 context is required";
    RenderSystem renderer(context.get());
    ASSERT_FALSE(renderer.IsNull());
    Display::SetSize(width, height);
    Input::State().SetScreen({width, height, width, height, 0.0f});
    UIPublicEvents::ClearAll();
    {
        HeadlessWorld world;
        UiSystem ui(&renderer);
        world.AddSystem(&ui);
        world.AddSystem(&renderer);
        BuildDemoScene(world.GetScene());
        UI* root = UI::FindOrCreate();
        ASSERT_NE(root, nullptr);
        root->Init();
        // The run's HUD as a career run shows it.
        for (UIItem* item :
             std::initializer_list<UIItem*>{root->buttonSkip, root->buttonGameSpheres, root->levelProgressDisplay}) {
            item->Show(true);
        }
        root->displayCoins->SetValue(12480);
        root->displayRVTickets->Hide(true);
        root->displayKeys->SetNumberOfStars(2);
        root->levelProgressDisplay->SetLabel("LEVEL 7", Color::White());
        root->levelProgressDisplay->progress = 0.62f;
        root->buttonGameSpheres->SetOccupiedSlots(3, 0.0f);
        root->buttonSkip->SetFree(true);
        root->buttonStart->GetGameObject()->SetActive(false);
        root->levelsGroupDisplay->GetGameObject()->SetActive(false);
        root->buttonRewardedCoins->GetGameObject()->SetActive(false);
        world.Step(120);   // pulses and the bar's easing settle
        Tweens::KillAll(); // the idle loops stand still for a stable image
        world.Step(1);
        auto image = renderer.CaptureScreen();
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(MatchesGolden(*image, "hud_" + std::to_string(width) + "x" + std::to_string(height)));

        const Color32 coin = PixelAt(*image, RectTransform::Of(root->displayCoins->GetGameObject()->GetChild(0)));
        EXPECT_GT(coin.r, 200) << "the coin icon is gold";
        EXPECT_GT(coin.g, 140);
        EXPECT_LT(coin.b, 120);
        const Color32 skip = PixelAt(*image, root->buttonSkip->rectTransform(), {0.15f, 0.5f});
        EXPECT_GT(skip.g, 150) << "the skip button is green";
        EXPECT_LT(skip.r, 120);
        world.RemoveSystem(&renderer);
        world.RemoveSystem(&ui);
        world.DestroyScene();
    }
    UIPublicEvents::ClearAll();
    Input::State().Reset();
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, UIGoldenTest,
                         testing::Values(std::make_pair(540, 960), std::make_pair(1280, 720)), [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

} // namespace
} // namespace vexatest

namespace vexatest {
namespace {

// The test scene with a dialog over the darkened interface and a bubble over it, at both sizes; the images go to
// <build>/tests/ui/golden-actual/ for the closing note. The underlay dims what lies behind the top window only.
TEST_P(UIGoldenTest, TestSceneStacksWindowsOverTheUnderlay) {
    const auto [width, height] = GetParam();
    auto context = OffscreenContext::Create(width, height);
    ASSERT_NE(context, nullptr);
    RenderSystem renderer(context.get());
    Display::SetSize(width, height);
    Input::State().SetScreen({width, height, width, height, 0.0f});
    UIPublicEvents::ClearAll();
    {
        HeadlessWorld world;
        UiSystem ui(&renderer);
        world.AddSystem(&ui);
        world.AddSystem(&renderer);
        BuildUITestScene(world.GetScene());
        UI* root = UI::FindOrCreate();
        auto* driver = root->GetComponent<UITestScene>();
        ASSERT_NE(driver, nullptr);
        world.Step(2);
        driver->OpenDialog();
        world.Step(30);
        driver->OpenBubble();
        world.Step(30);
        Tweens::KillAll();
        world.Step(1);
        auto image = renderer.CaptureScreen();
        ASSERT_NE(image, nullptr);
        const std::filesystem::path dir = std::filesystem::path(VEXA_UI_ACTUAL_DIR) / "golden-actual";
        std::filesystem::create_directories(dir);
        image->SavePNG((dir / ("ui_test_" + std::to_string(width) + "x" + std::to_string(height) + ".png")).string());
        // Under a click-outside bubble the underlay is invisible: the dialog behind keeps its light panel.
        const Color32 dialogEdge = PixelAt(*image,
                                           root->GetGameObject()
                                               ->GetTransform()
                                               ->Find("Screens")
                                               ->Find("DIALOG")
                                               ->GetGameObject()
                                               ->GetComponent<RectTransform>(),
                                           {0.08f, 0.15f});
        EXPECT_GT(dialogEdge.r + dialogEdge.g + dialogEdge.b, 600);
        world.RemoveSystem(&renderer);
        world.RemoveSystem(&ui);
        world.DestroyScene();
    }
    UIPublicEvents::ClearAll();
    Input::State().Reset();
}

} // namespace
} // namespace vexatest
