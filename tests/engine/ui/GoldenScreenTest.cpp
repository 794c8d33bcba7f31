// The test screen drawn with software GL and compared with golden images at two window sizes: sliced and radial
// filled images, rich text with an outline, a grid, a scroll view, a canvas group at half alpha and corner badges.
// Pixel checks say what the screen must show, so a wrong golden cannot hide a fault. Set VEXA_UPDATE_GOLDENS=1 to
// rewrite the goldens; on a mismatch the actual image goes to <build>/tests/engine/ui/golden-actual/.

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

using namespace engine;

namespace vexatest {
namespace {

testing::AssertionResult MatchesGolden(const Texture2D& actual, const std::string& name) {
    return MatchesGoldenImage(actual, VEXA_UI_GOLDEN_DIR, VEXA_UI_ACTUAL_DIR, name, {8, 0.002, false});
}

int Brightness(Color32 c) {
    return c.r + c.g + c.b;
}

/// A window of software GL with the interface drawn into it: the context, the renderer, a headless world with the
/// interface system and a camera clearing to black. Empty (a failure added) where no context can be made.
struct DrawnScreen {
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<RenderSystem> renderer;
    std::unique_ptr<HeadlessWorld> world;
    std::unique_ptr<UiSystem> ui;

    DrawnScreen(int width, int height) : context(OffscreenContext::Create(width, height)) {
        if (context == nullptr) {
            ADD_FAILURE() << "an EGL surfaceless OpenGL 3.3 context is required";
            return;
        }
        renderer = std::make_unique<RenderSystem>(context.get());
        EXPECT_FALSE(renderer->IsNull());
        Display::SetSize(width, height);
        Input::State().SetScreen({width, height, width, height, 0.0f});
        world = std::make_unique<HeadlessWorld>();
        ui = std::make_unique<UiSystem>(renderer.get());
        world->AddSystem(ui.get());
        world->AddSystem(renderer.get());
        auto* camera = world->CreateObject("Camera")->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color::Black());
    }
    ~DrawnScreen() {
        if (world) {
            world->RemoveSystem(renderer.get());
            world->RemoveSystem(ui.get());
            world->DestroyScene();
        }
        ui.reset();
        world.reset();
        Input::State().Reset();
    }
    bool Ready() const { return world != nullptr; }
};

/// Builds the test screen on a 720 x 1280 reference canvas.
struct TestScreen {
    Image* badges[4] = {};
    Image* radial = nullptr;
    Image* sliced = nullptr;
    Image* faded = nullptr;

    explicit TestScreen(const std::string& name) {
        GameObject* canvas = UiBuilder::CreateCanvas(name, {720, 1280}, 0.5f);
        // Background.
        UiBuilder::CreateImage(canvas, "Background", Anchor::Stretch, {0, 0}, {0, 0}, Color(0.16f, 0.56f, 0.95f, 1));
        // Corner badges, 20 units in from each corner.
        const Anchor corners[4] = {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomLeft, Anchor::BottomRight};
        const Vector2 offsets[4] = {{20, -20}, {-20, -20}, {20, 20}, {-20, 20}};
        const Color colors[4] = {Color(1, 0.85f, 0.1f, 1), Color(0.2f, 0.9f, 0.3f, 1), Color(1, 0.3f, 0.5f, 1),
                                 Color(0.6f, 0.3f, 1, 1)};
        for (int i = 0; i < 4; ++i) {
            badges[i] = UiBuilder::CreateImage(canvas, "Badge", corners[i], offsets[i], {90, 90}, colors[i],
                                               UiBuilder::CircleSprite(), Image::Type::Simple);
        }
        // A sliced window with a title in rich text and an outline.
        sliced = UiBuilder::CreateImage(canvas, "Window", Anchor::Top, {0, -140}, {600, 380}, Color::White(),
                                        UiBuilder::RoundedSprite(40));
        Text* title = UiBuilder::CreateText(sliced->GetGameObject(), "Title", Anchor::StretchTop, {20, -20}, {20, 110},
                                            "<b>Level</b> <color=#FA4610>12</color> <size=60%>of 40</size>", 64,
                                            Color(0.15f, 0.2f, 0.35f, 1));
        auto* outline = title->GetGameObject()->AddComponent<Outline>();
        outline->SetEffectColor(Color(1, 0.85f, 0.1f, 1));
        outline->SetEffectDistance({3, -3});
        // Radial progress ring and a horizontal bar inside the window.
        radial = UiBuilder::CreateImage(sliced->GetGameObject(), "Ring", Anchor::BottomLeft, {40, 40}, {160, 160},
                                        Color(0.98f, 0.27f, 0.06f, 1), UiBuilder::CircleSprite(), Image::Type::Filled);
        radial->SetFillMethod(Image::FillMethod::Radial360);
        radial->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
        radial->SetFillAmount(0.625f);
        Image* bar = UiBuilder::CreateImage(sliced->GetGameObject(), "Bar", Anchor::BottomRight, {-40, 90}, {320, 50},
                                            Color(0, 0.78f, 0.1f, 1), nullptr, Image::Type::Filled);
        bar->SetFillMethod(Image::FillMethod::Horizontal);
        bar->SetFillAmount(0.7f);
        // A grid of tiles in a scroll view.
        // Stretched between the window and the bottom panel: taller screens show more rows.
        ScrollRect* scroll = UiBuilder::CreateScrollView(canvas, "Scroll", Anchor::Stretch, {60, 300}, {60, 540});
        GameObject* content = scroll->GetContent()->GetGameObject();
        Object::DestroyImmediate(content->GetComponent<LayoutGroup>());
        auto* grid = content->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({130, 130});
        grid->SetSpacing({16, 16});
        grid->SetPadding({14, 14, 14, 14});
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(4);
        for (int i = 0; i < 12; ++i) {
            Image* tile = UiBuilder::CreateImage(content, "Tile", Anchor::Center, {0, 0}, {1, 1},
                                                 Color::HSVToRGB(i / 12.0f, 0.55f, 1.0f), UiBuilder::RoundedSprite(20));
            UiBuilder::CreateText(tile->GetGameObject(), "Number", Anchor::Stretch, {0, 0}, {0, 0},
                                  std::to_string(i + 1), 48, Color::White());
        }
        // A panel at half alpha through a canvas group.
        faded = UiBuilder::CreateImage(canvas, "Faded", Anchor::Bottom, {0, 130}, {600, 140}, Color::White(),
                                       UiBuilder::RoundedSprite(30));
        faded->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
        UiBuilder::CreateText(faded->GetGameObject(), "Label", Anchor::Stretch, {0, 0}, {0, 0}, "Half alpha", 56,
                              Color(0.1f, 0.1f, 0.1f, 1));
    }
};

class GoldenScreenTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(GoldenScreenTest, TestScreenMatchesGoldenAndKeepsItsCorners) {
    const auto [width, height] = GetParam();
    DrawnScreen drawn(width, height);
    ASSERT_TRUE(drawn.Ready());
    {
        HeadlessWorld& world = *drawn.world;
        RenderSystem& renderer = *drawn.renderer;
        UiSystem& ui = *drawn.ui;
        TestScreen screen("Screen");
        world.Step(2);
        auto image = renderer.CaptureScreen();
        ASSERT_NE(image, nullptr);
        EXPECT_GT(ui.Stats().drawCalls, 0);
        EXPECT_TRUE(MatchesGolden(*image, "test_screen_" + std::to_string(width) + "x" + std::to_string(height)));
        // Drawn, the glyph atlas keeps no RGBA copy on the CPU (the font keeps its one-byte coverage).
        const std::shared_ptr<Texture2D>& atlas = Font::Default()->Atlas();
        EXPECT_TRUE(atlas->IsDeferred());
        EXPECT_EQ(atlas->HeldBytes(), 0u);

        // The badges hug the corners at this size: their centres are 20 + 45 units in, in screen pixels.
        const float scale = std::exp2(0.5f * std::log2(width / 720.0f) + 0.5f * std::log2(height / 1280.0f));
        const float in = 65.0f * scale;
        const Vector2 centers[4] = {{in, height - in}, {width - in, height - in}, {in, in}, {width - in, in}};
        for (int i = 0; i < 4; ++i) {
            const Color32 expected(screen.badges[i]->GetColor());
            const Color32 got = image->GetPixel32(static_cast<int>(centers[i].x), static_cast<int>(centers[i].y));
            EXPECT_LE(std::abs(got.r - expected.r) + std::abs(got.g - expected.g) + std::abs(got.b - expected.b), 12)
                << "badge " << i;
        }
        // The radial fill covers 62.5% clockwise from the top (to 7:30): the right half and the bottom are filled, the
        // upper left is not.
        const Vector3 ring = screen.radial->GetRectTransform()->GetWorldCenter();
        const float r = 50.0f * scale;
        const Color32 right = image->GetPixel32(static_cast<int>(ring.x + r), static_cast<int>(ring.y));
        const Color32 upperLeft =
            image->GetPixel32(static_cast<int>(ring.x - r * 0.7f), static_cast<int>(ring.y + r * 0.7f));
        const Color32 lowerLeft =
            image->GetPixel32(static_cast<int>(ring.x - r * 0.4f), static_cast<int>(ring.y - r * 0.85f));
        EXPECT_GT(right.r, 200);
        EXPECT_LT(right.g, 120);
        EXPECT_GT(Brightness(upperLeft), 600); // the white window shows through
        EXPECT_GT(lowerLeft.r, 200);
        EXPECT_LT(lowerLeft.g, 120);
        // The half-alpha panel mixes white with the blue background.
        const Vector3 fadedCenter = screen.faded->GetRectTransform()->GetWorldCenter();
        const Color32 mixed =
            image->GetPixel32(static_cast<int>(fadedCenter.x - 250 * scale), static_cast<int>(fadedCenter.y));
        EXPECT_NEAR(mixed.r, (255 + 41) / 2, 12);
        EXPECT_NEAR(mixed.b, (255 + 242) / 2, 12);
    }
}

INSTANTIATE_TEST_SUITE_P(TwoWindowSizes, GoldenScreenTest,
                         testing::Values(std::make_pair(360, 640), std::make_pair(480, 640)), [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

} // namespace
} // namespace vexatest

namespace vexatest {
namespace {

/// Rasterises filler glyphs into the font's atlas, one after another (the same sequence every time).
void AddFillers(Font& font, int count) {
    for (int i = 0; i < count; ++i) {
        (void)font.GetGlyph(static_cast<uint32_t>('a' + i % 26), 36 + i / 26);
    }
}

constexpr const char* DIGITS = "0123456789";
constexpr int DIGITS_SIZE = 60; // taller than any filler (36 to 51), and each digit a glyph of its own

/// How many glyphs of the digits a font's atlas takes before it grows (10 when it does not grow).
int DigitsBeforeTheAtlasGrows(Font& font) {
    const int height = font.Atlas()->Height();
    for (int i = 0; DIGITS[i] != 0; ++i) {
        (void)font.GetGlyph(static_cast<uint32_t>(DIGITS[i]), DIGITS_SIZE);
        if (font.Atlas()->Height() != height) {
            return i;
        }
    }
    return 10;
}

/// A number of fillers after which the digits' layout makes a fresh font's atlas grow after its second glyph or
/// later: a text whose earlier glyphs were placed in the smaller atlas.
int FillersForGrowthMidDigits() {
    for (int fillers = 400; fillers > 0; --fillers) {
        const auto font = Font::FromFile((Resources::Root() / "Fonts/Comfortaa-Bold.ttf").string());
        AddFillers(*font, fillers);
        if (font->Atlas()->Height() != Font::ATLAS_START_HEIGHT) {
            continue;
        }
        const int placed = DigitsBeforeTheAtlasGrows(*font);
        if (placed >= 2 && placed < 10) {
            return fillers;
        }
    }
    ADD_FAILURE() << "no filling makes the atlas grow in the middle of the digits";
    return 0;
}

/// The pixels of a text drawn in a 320 x 240 window with a fresh font. With `growMidText` the atlas is filled so
/// that it grows while the text lays out its glyphs; otherwise it has grown before the text is made.
std::vector<Color32> TextPixels(bool growMidText) {
    constexpr int width = 320, height = 240;
    DrawnScreen drawn(width, height);
    if (!drawn.Ready()) {
        return {};
    }
    const auto font = Font::FromFile((Resources::Root() / "Fonts/Comfortaa-Bold.ttf").string());
    EXPECT_NE(font, nullptr);
    const int fillers = FillersForGrowthMidDigits();
    AddFillers(*font, fillers);
    if (!growMidText) {
        AddFillers(*font, fillers + 60); // grown before the digits are laid out
    }
    EXPECT_EQ(font->Atlas()->Height() > Font::ATLAS_START_HEIGHT, !growMidText);
    GameObject* canvas = UiBuilder::CreateCanvas("Canvas", {width, height}, 0.5f);
    UiBuilder::CreateText(canvas, "Digits", Anchor::Center, {0, 0}, {300, 160}, DIGITS, DIGITS_SIZE)->SetFont(font);
    drawn.world->Step(1);
    EXPECT_GT(font->Atlas()->Height(), Font::ATLAS_START_HEIGHT);
    drawn.world->Step(1); // a text that was drawn with stale glyph places would be drawn so again
    const auto image = drawn.renderer->CaptureScreen();
    std::vector<Color32> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(image->GetPixel32(x, y));
        }
    }
    return pixels;
}

TEST(TextAtlasGrowth, ATextWhoseGlyphsMakeTheAtlasGrowShowsThemAsWhenItHadGrownBefore) {
    const std::vector<Color32> grownBefore = TextPixels(false);
    ASSERT_FALSE(grownBefore.empty());
    ASSERT_GT(std::count_if(grownBefore.begin(), grownBefore.end(), [](Color32 c) { return Brightness(c) > 600; }), 300)
        << "the digits show";
    EXPECT_TRUE(TextPixels(true) == grownBefore);
}

} // namespace
} // namespace vexatest
