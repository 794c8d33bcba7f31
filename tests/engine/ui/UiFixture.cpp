/*
 * Builds and tears down the small UI world that each test runs in, and supplies the canvas, button
 * and scripted input that tests start from. Input state is shared through a static accessor, so it
 * is reset on both sides of a test. MakeCanvas comes first, since MakeButton needs a parent, and
 * Play then steps the world through a script.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vexatest {

using namespace engine;

void UiFixture::SetUp() {
    Input::State().Reset();
    Input::State().SetScreen({SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_WIDTH, SCREEN_HEIGHT, 0.0f});
    Display::SetSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    world = std::make_unique<HeadlessWorld>();
    input = std::make_unique<InputSystem>();
    ui = std::make_unique<UiSystem>();
    world->AddSystem(input.get());
    world->AddSystem(ui.get());
    events = world->CreateObject("EventSystem")->AddComponent<EventSystem>();
}

// The scene goes first, while both systems are still registered. The world was given raw pointers
// to the systems, so they are removed from it before their owners free them.
void UiFixture::TearDown() {
    world->DestroyScene();
    world->RemoveSystem(ui.get());
    world->RemoveSystem(input.get());
    world.reset();
    ui.reset();
    input.reset();
    Input::State().Reset();
}

GameObject* UiFixture::MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* o = world->CreateObject(name);
    o->AddComponent<RectTransform>();
    auto* canvas = o->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    // Lays the canvas out at once, so a test can read rects without stepping a frame.
    Canvas::ForceUpdateCanvases();
    return o;
}

Button* UiFixture::MakeButton(GameObject* parent, const std::string& name, Vector2 center, Vector2 size) {
    GameObject* o = world->CreateObject(name, parent->GetTransform());
    auto* rt = o->AddComponent<RectTransform>();
    // Both anchors sit on the parent's bottom-left corner, so on a full-screen canvas the anchored
    // position equals screen pixels.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(center);
    o->AddComponent<Image>();
    return o->AddComponent<Button>();
}

void UiFixture::Play(InputScript script) {
    // Frames count from 0, so a script ending on frame 2 takes 4 steps: 0, 1, 2 and one more. This
    // is read before the script is moved away.
    const int frames = script.LastFrame() + 2;
    Input::State().PlayScript(std::move(script));
    world->Step(frames);
}

} // namespace vexatest
