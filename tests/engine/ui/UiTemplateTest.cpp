// UI stored as a JSON template: the UI components load by name with their fields, and a copy lays out and routes
// clicks like a screen built in code.

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/input/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace vexatest {
namespace {

class UiTemplateTest : public UiFixture {};

// Follows one stored screen through loading, instantiation, layout, saving and a click, so a break
// in an early stage also fails the later checks.
TEST_F(UiTemplateTest, StoredScreenLoadsLaysOutAndClicks) {
    // The ids are local to the template: the button's targetGraphic names its sibling Image
    // through $ref 6. The label stretches over its parent with a zero sizeDelta and has
    // raycastTarget off, leaving the button's own image to receive the tap.
    const char* json = R"({"template":1,"root":{"id":1,"name":"Screen","components":[
        {"id":2,"type":"RectTransform","fields":{}},
        {"id":3,"type":"Canvas","fields":{"sortingOrder":3}}],
      "children":[{"id":4,"name":"Play","position":{"x":0,"y":0,"z":0},"components":[
          {"id":5,"type":"RectTransform","fields":{"anchorMin":{"x":1,"y":0},"anchorMax":{"x":1,"y":0},"anchoredPosition":{"x":-10,"y":20},
                                                   "pivot":{"x":1,"y":0},"sizeDelta":{"x":120,"y":60}}},
          {"id":6,"type":"Image","fields":{"color":{"r":1,"g":0,"b":0,"a":1},"type":1}},
          {"id":7,"type":"Button","fields":{"interactable":true,"targetGraphic":{"$ref":6}}}],
        "children":[{"id":8,"name":"Label","components":[
          {"id":9,"type":"RectTransform","fields":{"anchorMin":{"x":0,"y":0},"anchorMax":{"x":1,"y":1},
                                                   "sizeDelta":{"x":0,"y":0}}},
          {"id":10,"type":"Text","fields":{"text":"<b>Play</b>","fontSize":30,"alignment":4,"raycastTarget":false}}]}]}]}})";
    auto stored = Template::FromJson(json, "test screen");
    ASSERT_NE(stored, nullptr);
    GameObject* screen = Instantiate(stored);
    ASSERT_NE(screen, nullptr);
    // One frame lets the UI system lay the copy out before its corners are read.
    world->Step(1);
    EXPECT_EQ(screen->GetComponent<Canvas>()->GetSortingOrder(), 3);
    Transform* play = screen->GetTransform()->Find("Play");
    ASSERT_NE(play, nullptr);
    auto* button = play->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    // The reference must resolve to the Image on this copy's own Play object.
    EXPECT_EQ(button->GetTargetGraphic(), play->GetComponent<Image>());
    EXPECT_EQ(play->GetComponent<Image>()->GetType(), Image::Type::Sliced);
    // Anchored 10 in from the right and 20 up from the bottom of the 400 x 300 screen.
    const auto corners = play->GetComponent<RectTransform>()->GetWorldCorners();
    // The pivot is the bottom-right corner, placed at x = 400 - 10 = 390 and y = 20. The height of
    // 60 puts the top-right corner at (390, 80), and the width of 120 puts the left edge at 270.
    EXPECT_EQ(corners[2], Vector3(390, 80, 0));
    EXPECT_EQ(play->Find("Label")->GetComponent<Text>()->GetRectTransform()->GetRect().Size(), Vector2(120, 60));

    // Stored again, the button keeps its anchored position (not its position in this screen's pixels).
    const std::string again = Template::ToJson(*screen);
    // Checks only that the field is written, not its numbers.
    EXPECT_NE(again.find("\"anchoredPosition\""), std::string::npos);

    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    InputScript tap;
    // The button covers x 270 to 390 and y 20 to 80, so (330, 50) is its centre. Press and release
    // hit the same point two frames apart, which must count as exactly one click.
    tap.At(0).TouchDown(0, {330, 50}).At(2).TouchUp(0, {330, 50});
    Play(std::move(tap));
    EXPECT_EQ(clicks, 1);
}

// The first activation must not put the template's stored (0, 0) back over a position set while
// the object was still inactive.
TEST_F(UiTemplateTest, PositionSetOnAnInactiveCopyBeforeItWakesIsKept) {
    const char* json = R"({"template":1,"root":{"id":1,"name":"Screen","components":[
        {"id":2,"type":"RectTransform","fields":{}},
        {"id":3,"type":"Canvas","fields":{}}],
      "children":[{"id":4,"name":"Window","active":false,"components":[
          {"id":5,"type":"RectTransform","fields":{"anchoredPosition":{"x":0,"y":0},"sizeDelta":{"x":100,"y":50}}}]}]}})";
    auto stored = Template::FromJson(json, "test window");
    ASSERT_NE(stored, nullptr);
    GameObject* screen = Instantiate(stored);
    ASSERT_NE(screen, nullptr);
    // The screen runs a frame with the window still inactive, so the window is first activated
    // later than its parent.
    world->Step(1);
    // Find has to return the child even though it is inactive.
    GameObject* window = screen->GetTransform()->Find("Window")->GetGameObject();
    ASSERT_FALSE(window->ActiveSelf());
    auto* rect = window->GetComponent<RectTransform>();
    rect->SetAnchoredPosition({25, 90}); // an owner lays the window out before its first showing
    window->SetActive(true);
    // The position is checked after a full frame, so both activation and the layout that follows
    // have had their chance to overwrite it.
    world->Step(1);
    EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(25, 90));
}

} // namespace
} // namespace vexatest
