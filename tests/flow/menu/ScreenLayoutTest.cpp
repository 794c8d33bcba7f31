// Layout facts of the real game's windows at the screen sizes we ship for: a portrait phone (540x960), a
// landscape desktop window (1280x720) and a short portrait phone (405x700). Each element a player must see lies
// inside the canvas, elements that sit side by side do not overlap, and captions fit their buttons. With
// VEXA_LAYOUT_SCREENSHOTS set, each case also writes layout-<size>-<name>.png there to look at.

#include "tests/flow/career/CareerGame.h"
#include "tests/flow/career/OffscreenShots.h"

#include "ball/PhysicalSphere.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/CoinsDisplay.h"
#include "ui/ads/AdVideoScreen.h"
#include "ui/HudButtons.h"
#include "ui/UIButtonStart.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/LevelsGroupDisplay.h"
#include "ui/UIButton.h"
#include "ui/UIWindow.h"
#include "ui/screens/menu/ScreenCollections.h"
#include "level/Environment.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "ui/screens/career/ScreenNoSpheres.h"
#include "ui/screens/career/ScreenPause.h"
#include "ui/screens/menu/ScreenHome.h"
#include "ui/screens/menu/ScreenSettings.h"
#include "ui/screens/menu/ScreenWOF.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace Vexa {
namespace {

using engine::Rect;
using engine::RectTransform;

// Starts the real game at each of three screen sizes, brings up one window after another and
// checks where its elements end up. The fixture attaches the offscreen target before the game is
// set up, and each test shows or clicks its way to a window, lets time pass so that it settles,
// and only then measures. Positions are compared as rects in screen pixels, while caption widths
// are compared in UI units, so the two must not be mixed without a scale. Pictures are optional
// except in the winter world test, which reads its colours from a drawn frame.
struct ScreenSize {
    int width;
    int height;
};

// Serves for picture names, failure messages and the names of the test instances, so it has to
// stay within letters and digits, which GoogleTest accepts in a parameter name.
std::string SizeName(const ScreenSize& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

/// Screen-pixel rect of a UI object (overlay canvases are laid out in screen pixels).
Rect ScreenRect(const RectTransform* rect) {
    const auto corners = rect->GetWorldCorners();
    // Starting from the first corner instead of zero keeps the origin out of the result. The
    // outcome is the upright box around all the corners, so a tilted element is measured larger
    // than it is drawn.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// For messages only: the casts drop the fraction, so an edge at 540.8 is printed as 540 and a
// failing rect can look as if it just fits.
std::string Describe(const Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ") " +
           std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height));
}

// The comparisons are strict, so rects that merely share an edge are apart: with a spanning 0 to
// 100 and b starting at x = 100, 100 < 100 is false and there is no overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class ScreenLayout : public careertest::CareerGame, public testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        // The target takes its size from the test parameter and must be attached before
        // CareerGame::SetUp, so that the game starts at that size. TearDown goes the other way
        // round and detaches last.
        ASSERT_TRUE(shots.Attach(physics.World().GetApplication(), GetParam().width, GetParam().height));
        CareerGame::SetUp();
        StepSeconds(2.0f); // the pop-up chain has nothing to offer a new player; the home screen settles
    }
    void TearDown() override {
        CareerGame::TearDown();
        shots.Detach();
    }
    /// Writes the next frame to layout-<size>-<name>.png when pictures are asked for.
    void Picture(const std::string& name) {
        if (std::getenv("VEXA_LAYOUT_SCREENSHOTS") != nullptr) {
            shots.Shoot("VEXA_LAYOUT_SCREENSHOTS", "layout-" + SizeName(GetParam()) + "-" + name + ".png",
                        [this] { Step(2); });
        }
    }
    // Two overloads, one for components and one for game objects; both end in ScreenRect, so all
    // rects in the checks share the same pixel space.
    template <class C> static Rect Of(const C* c) { return ScreenRect(RectTransform::Of(c->GetGameObject())); }
    static Rect Of(const engine::GameObject* o) { return ScreenRect(RectTransform::Of(o)); }
    Rect Screen() const {
        return Rect(0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
    }
    /// The element lies wholly on the screen.
    void ExpectOnScreen(const char* what, const Rect& r) {
        // Half a pixel of tolerance on each side absorbs rounding in the layout: on a 540 wide
        // screen a right edge at 540.5 passes and one at 541 fails.
        const Rect s = Screen();
        EXPECT_TRUE(r.x >= s.x - 0.5f && r.y >= s.y - 0.5f && r.x + r.width <= s.width + 0.5f &&
                    r.y + r.height <= s.height + 0.5f)
            << what << " at " << Describe(r) << " leaves the " << SizeName(GetParam()) << " screen";
    }
    void ExpectApart(const char* a, const Rect& ra, const char* b, const Rect& rb) {
        EXPECT_FALSE(Overlap(ra, rb)) << a << " at " << Describe(ra) << " overlaps " << b << " at " << Describe(rb);
    }
    /// The caption's text is narrower than its box by a margin on each side, UI units.
    static void ExpectFits(const char* what, engine::Text* text, float box, float margin) {
        ASSERT_NE(text, nullptr) << what;
        // The margin counts twice, once per side: a box of 200 with a margin of 20 leaves 160 for
        // the text.
        EXPECT_LE(text->GetPreferredWidth() + 2.0f * margin, box)
            << what << " \"" << text->GetText() << "\" is " << text->GetPreferredWidth() << " wide in " << box;
    }

    // Attached in SetUp and detached in TearDown, so it can be used anywhere in a test body.
    careertest::OffscreenShots shots;
};

/// A child of the window by path, as a rect on the screen.
Rect ChildRect(const engine::Component* window, const char* path) {
    engine::Transform* t = window->GetTransform()->Find(path);
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and cannot
    // be used in a function that returns a Rect. A missing path therefore fails the test here and
    // the caller goes on with a default Rect.
    EXPECT_NE(t, nullptr) << path;
    return t != nullptr ? ScreenRect(RectTransform::Of(t->GetGameObject())) : Rect();
}

TEST_P(ScreenLayout, HomeScreenKeepsTheBallTheChestAndTheTitleClear) {
    UI& ui = Root();
    ButtonTimedChest* chest = ui.screenHome->buttonTimedChest;
    // The test activates and shows the chest itself, so its place is checked whether or not the
    // home screen would offer it at this moment.
    chest->GetGameObject()->SetActive(true);
    chest->Show(false);
    StepSeconds(1.0f);
    Picture("home");

    // The ball's outline on the screen, from its centre and radius through the menu camera.
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const engine::Transform* ball = Ball().physicalSphere->GetTransform();
    const engine::Vector3 centre = camera->WorldToScreenPoint(ball->GetPosition());
    const auto* collider = ball->GetGameObject()->GetComponentInChildren<engine::SphereCollider>(true);
    ASSERT_NE(collider, nullptr);
    // The collider's radius is in local units; the scale's x turns it into world units, which
    // relies on the ball being scaled evenly on its axes.
    const float worldRadius = collider->GetRadius() * ball->GetLossyScale().x;
    const engine::Vector3 rim =
        camera->WorldToScreenPoint(ball->GetPosition() + camera->GetTransform()->Up() * worldRadius);
    // The rim point lies along the camera's own up direction, so on the screen it differs from the
    // centre in height, and that difference is the radius in pixels whatever the camera's tilt.
    const float radius = std::abs(rim.y - centre.y);
    // The square around the ball stands in for its circle, so an element that only reaches into a
    // corner of the square already counts as overlapping.
    const Rect ballRect(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
    ExpectApart("PLAY", Of(ui.buttonStart), "the ball", ballRect);
    ExpectApart("the call to action", Of(ui.screenHome->callToActionContainer), "the ball", ballRect);
    ExpectOnScreen("PLAY", Of(ui.buttonStart));

    ExpectApart("the chest", Of(chest), "the level title", Of(ui.levelsGroupDisplay->label));
    ExpectApart("the chest", Of(chest), "the level dots", Of(ui.levelsGroupDisplay));
    ExpectOnScreen("the chest", Of(chest));
}

TEST_P(ScreenLayout, MenuWindowsFitTheScreenAndTheirCaptions) {
    UI& ui = Root();
    ui.screenWOF->Show(false);
    StepSeconds(2.5f);
    Picture("wheel");
    ExpectOnScreen("the wheel's title", ChildRect(ui.screenWOF, "Header"));
    ExpectOnScreen("the wheel's BACK", Of(ui.screenWOF->buttonExit));
    ExpectOnScreen("the wheel window", Of(ui.screenWOF));
    // The wheel is hidden, and given time to go, before the settings open, so the two windows do
    // not stand over each other in the next picture.
    ui.screenWOF->Hide(true);
    StepSeconds(0.3f);

    ScreenSettings* settings = ui.screenSettings;
    settings->Show(false);
    StepSeconds(2.5f);
    Picture("settings");
    EXPECT_EQ(settings->labelSound->GetText(), "SOUND FX"); // already on the first opening
    // These captions are measured against the width of their own label rect, unlike the no-balls
    // captions further down, which are measured against the whole button.
    for (engine::Text* caption : {settings->labelPrivacyPolicy, settings->labelPrivacySettings}) {
        ExpectFits("a privacy button's caption", caption, RectTransform::Of(caption->GetGameObject())->Width(), 20.0f);
    }
    for (engine::Text* caption : {settings->labelMusic, settings->labelSound, settings->labelHaptic}) {
        ExpectFits("a toggle's caption", caption, RectTransform::Of(caption->GetGameObject())->Width(), 12.0f);
    }
    ExpectOnScreen("the settings window", Of(settings));
    settings->Hide(true);

    // The stand-in's rewarded video, as it stands over the game while playing.
    auto* video = engine::Scene::Current()->FindObjectOfType<AdVideoScreen>(true);
    ASSERT_NE(video, nullptr);
    // The canvas is switched on directly, without playing a video. No frame runs before the
    // measuring, so the layout has to be updated by hand on the next line or the rects could be
    // out of date.
    video->canvas->SetEnabled(true);
    engine::UiSystem::UpdateCanvasesAndLayout();
    Picture("ad-video");
    for (const char* part : {"Title", "Play", "Hint", "Countdown", "Progress"}) {
        ExpectOnScreen(part, ChildRect(video, part));
    }
    // Switched off again so that the video does not stay over the game for the rest of the test.
    video->canvas->SetEnabled(false);
}

TEST_P(ScreenLayout, BallsScreenShowsItsPreviewAndCounters) {
    UI& ui = Root();
    // Opened through the home screen's button rather than with Show, so the preview ball and the
    // counters are measured as the player's own path leaves them.
    Click(ui.screenHome->buttonBalls);
    StepSeconds(1.5f);
    Picture("balls");
    ScreenBallsCollection* balls = ui.screenBallsProgression;
    ExpectApart("the left arrow", Of(balls->buttonPrev), "the skip'it counter", Of(ui.displayRVTickets));
    ExpectApart("the left arrow", Of(balls->buttonPrev), "the coins counter", Of(ui.displayCoins));
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 centre = camera->WorldToScreenPoint(Ball().physicalSphere->GetTransform()->GetPosition());
    const Rect panel = ChildRect(balls, "Collection");
    // Only the ball's centre has to be clear of the panel; its edge may reach behind it. The
    // centre comes from the camera and the panel from the UI, and they can be compared directly
    // because both are in screen pixels.
    EXPECT_FALSE(centre.x > panel.x && centre.x < panel.x + panel.width && centre.y > panel.y &&
                 centre.y < panel.y + panel.height)
        << "the collection panel at " << Describe(panel) << " covers the preview's centre (" << centre.x << ", "
        << centre.y << ")";
    for (UIButton* b : {balls->buttonPrev, balls->buttonNext, balls->buttonExit, balls->buttonSelect}) {
        ExpectOnScreen("a balls screen button", Of(b));
    }
    ExpectOnScreen("the collection panel", panel);
}

TEST_P(ScreenLayout, WorldsScreenKeepsItsArrowsOffTheCounters) {
    UI& ui = Root();
    Click(ui.screenHome->buttonEnvironments);
    StepSeconds(1.5f);
    Picture("worlds");
    ScreenWorlds* worlds = ui.screenWorlds;
    // Without this check a click that opened nothing would still leave rects to measure, and the
    // test could pass on a hidden window.
    ASSERT_TRUE(worlds->isVisible);
    // Each arrow is held against both counters and the world's name, since it must stay clear of
    // all three at every size.
    for (UIButton* arrow : {worlds->buttonPrev, worlds->buttonNext}) {
        ExpectApart("an arrow", Of(arrow), "the skip'it counter", Of(ui.displayRVTickets));
        ExpectApart("an arrow", Of(arrow), "the coins counter", Of(ui.displayCoins));
        ExpectApart("an arrow", Of(arrow), "the world's name", ChildRect(worlds, "TitleBar"));
        ExpectOnScreen("an arrow", Of(arrow));
    }
    for (UIButton* b : {worlds->buttonExit, worlds->buttonSelect}) {
        ExpectOnScreen("a worlds screen button", Of(b));
    }
}

TEST_P(ScreenLayout, NoBallsWindowFitsItsCaptions) {
    UI& ui = Root();
    ScreenNoSpheres* window = ui.screenNoSpheres;
    window->Show(false);
    StepSeconds(1.0f); // RESTART LEVEL comes after its delay
    Picture("no-balls");
    ExpectOnScreen("the no-balls window", Of(window));
    // Pairs each button with its label, because the text is measured on the label and the room for
    // it on the button.
    const std::pair<UIButton*, engine::Text*> buttons[] = {{window->buttonRefill, window->buttonRefillLabel},
                                                           {window->buttonRestart, window->buttonRestartLabel}};
    for (const auto& [button, label] : buttons) {
        // RESTART LEVEL has to be up as well, so the wait above must stay longer than its delay.
        ASSERT_TRUE(button->isVisible);
        ExpectFits("a no-balls button's caption", label, RectTransform::Of(button->GetGameObject())->Width(), 30.0f);
    }
}

/// Relative luminance of a colour (sRGB, 0..1).
float Luminance(engine::Color32 c) {
    const auto channel = [](std::uint8_t v) {
        const float s = static_cast<float>(v) / 255.0f;
        // Undoes the sRGB curve, with a straight line near black and a power curve above it. A
        // channel value of 128 is 0.502 of full scale but only about 0.216 in linear light.
        return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
    };
    // The three weights add up to 1, so white gives 1 and black 0.
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

/// Contrast ratio of two colours, 1 (none) to 21.
float Contrast(engine::Color32 a, engine::Color32 b) {
    const float la = Luminance(a), lb = Luminance(b);
    // Taking the larger value on top makes the order of the arguments irrelevant, and the 0.05
    // keeps the divisor above zero for black. White on black gives 1.05 / 0.05 = 21, and two equal
    // colours give 1.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST_P(ScreenLayout, MenuLevelDotsStandOutFromTheWinterWorld) {
    UI& ui = Root();
    ASSERT_EQ(Eco().GetLastUnlockedLevel(), 1); // level 1 current, levels 2 and 3 still to come
    EnvironmentSetter::instance()->SetUpEnvironment(667);
    StepSeconds(0.5f);
    // The contrast is read off a drawn frame: this one is drawn whether or not pictures are asked for.
    ASSERT_TRUE(shots.Shoot("VEXA_LAYOUT_SCREENSHOTS", "layout-" + SizeName(GetParam()) + "-winter-menu.png",
                            [this] { Step(2); }));
    const auto image = shots.Capture();
    ASSERT_NE(image, nullptr);
    const auto pixel = [&](const Rect& r, float fx, float fy) {
        // Turns fractions of a rect into one pixel of the picture: 0.2 and 0.5 mean a fifth of the
        // way across at half height. It relies on the picture and the UI rects counting pixels
        // from the same origin.
        return image->GetPixel32(static_cast<int>(r.x + fx * r.width), static_cast<int>(r.y + fy * r.height));
    };
    const LevelsGroupDisplay* dots = ui.levelsGroupDisplay;
    // Slots count from zero, so these are the second and third dots, the ones that show the disc
    // of a level still to come. The first dot shows bgCurrent instead.
    for (int slot : {1, 2}) {
        SCOPED_TRACE("dot " + std::to_string(slot + 1));
        const LevelsGroupLevel* level = dots->levels[static_cast<size_t>(slot)];
        ASSERT_TRUE(level->bgNext->GetGameObject()->ActiveInHierarchy());
        const Rect disc = Of(level->bgNext);
        const engine::Color32 inside = pixel(disc, 0.2f, 0.5f); // beside the number, within the disc
        // The world on either side of the disc, in the gaps between the dots.
        const float gap = (Of(dots->levels[1]->bgNext).x - (Of(dots->levels[0]->bgCurrent).x + disc.width)) / 2.0f;
        for (float side : {-1.0f, 1.0f}) {
            // Samples the middle of the space on either side. With discs 40 wide at x = 40 and x =
            // 100, the space runs from 80 to 100, the gap is 10, and the samples for the second
            // disc fall at 90 and 150. This relies on the dots being equally wide and evenly
            // spaced.
            const float x = side < 0.0f ? disc.x - gap : disc.x + disc.width + gap;
            const engine::Color32 world =
                image->GetPixel32(static_cast<int>(x), static_cast<int>(disc.y + disc.height / 2));
            // Both sides must pass, because the world behind the dots is not one flat colour. As
            // an example, a disc of grey 128 on white gives 1.05 / 0.266, about 3.9, and passes.
            EXPECT_GE(Contrast(inside, world), 3.0f)
                << "dot (" << int(inside.r) << ", " << int(inside.g) << ", " << int(inside.b) << ") on world ("
                << int(world.r) << ", " << int(world.g) << ", " << int(world.b) << ")";
        }
    }
}

TEST_P(ScreenLayout, RunMessagesStayOnScreenAndUnderTheTitle) {
    UI& ui = Root();
    StartRun();
    StepSeconds(0.5f);
    // The title and the bar are measured once, before any message is shown, and serve as fixed
    // marks for both messages.
    const Rect title = Of(ui.levelProgressDisplay->text);
    const Rect bar = Of(ui.levelProgressDisplay);
    for (const char* message : {"+10", "1 TICKET"}) {
        SCOPED_TRACE(message);
        ui.inGameNotificationLabel->SetLabel(message, engine::Color::White());
        ui.inGameNotificationLabel->Show(false);
        StepSeconds(0.78f); // near the top of its rise, at full size
        Picture(message[0] == '+' ? "coin" : "ticket");
        engine::Text* text = ui.inGameNotificationLabel->label;
        const Rect box = Of(text);
        // The glyphs' own extent: the text's width and one line of its font about the box's centre.
        const float scale = ui.inGameNotificationLabel->GetTransform()->GetLossyScale().x;
        // Preferred width and font size are in UI units; the label's overall scale turns them into
        // the screen pixels that the other rects use.
        const float w = text->GetPreferredWidth() * scale, h = text->GetFontSize() * scale;
        // Centres the glyphs in the box: a box 400 wide at x = 70 with text 100 wide puts the
        // glyph rect at 70 + 150 = 220. This holds as long as the label's text is centred.
        const Rect glyphs(box.x + 0.5f * (box.width - w), box.y + 0.5f * (box.height - h), w, h);
        ExpectOnScreen("the message", glyphs);
        ExpectApart("the message", glyphs, "the level title", title);
        ExpectApart("the message", glyphs, "the level bar", bar);
    }

    ui.screenSkipForwardHelp->Show(false);
    StepSeconds(0.8f);
    Picture("skip-help");
    ExpectOnScreen("the skip-forward bubble", Of(ui.screenSkipForwardHelp));

    ScreenPause* pause = ui.screenPause;
    pause->Show(false);
    StepSeconds(1.0f);
    Picture("pause");
    // Round toggles: the caption's lower corners stay inside the disc with a margin.
    for (UIButtonToggle* toggle : {pause->buttonMusic, pause->buttonSound}) {
        engine::Transform* label = toggle->GetTransform()->Find("Content/Label");
        ASSERT_NE(label, nullptr);
        auto* text = label->GetGameObject()->GetComponent<engine::Text>();
        const float radius = 0.5f * RectTransform::Of(toggle->GetGameObject())->Width();
        // How far the caption's lower edge lies below the disc's centre. The anchored y is
        // negative below the centre, hence the minus sign, and half a line of text is added: y =
        // -20 with a font size of 20 gives 20 + 10 = 30.
        const float low = -RectTransform::Of(label->GetGameObject())->GetAnchoredPosition().y +
                          0.5f * static_cast<float>(text->GetFontSize());
        // The width of the disc at that depth: radius 50 and depth 30 give 2 x sqrt(2500 - 900) =
        // 80, which leaves 64 for the text after the margins. A caption edge below the disc would
        // make the root negative; the max turns that into a width of 0, so the fit check fails
        // instead of comparing with NaN.
        const float chord = 2.0f * std::sqrt(std::max(0.0f, radius * radius - low * low));
        ExpectFits("a pause toggle's caption", text, chord, 8.0f);
    }
}

// Runs every ScreenLayout test once per size and names each run after it, such as 540x960, so a
// failure shows its screen at once. A further size only needs another entry here.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayout,
                         testing::Values(ScreenSize{540, 960}, ScreenSize{1280, 720}, ScreenSize{405, 700}),
                         [](const auto& info) { return SizeName(info.param); });

} // namespace
} // namespace Vexa
