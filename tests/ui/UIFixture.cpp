/*
 * Builds and takes down a headless world for each UI test, and puts together the objects the tests
 * work on. Input state, public events and tweens are shared by the whole process, so they are
 * reset around each test to keep one from leaking into the next. The builders rest on one another:
 * windows and buttons start from MakeRect, which needs a parent with a rect, normally the canvas.
 * Nothing moves until a test steps the world, through Tap, StepSeconds or directly.
 */
#include "tests/ui/UIFixture.h"

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Display.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Overlay.h"
#include "ui/UIButton.h"
#include "ui/UIPublicEvents.h"
#include "ui/UIShowHideTransition.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowManager.h"

#include <cmath>

namespace vexatest {

using namespace engine;
using namespace Vexa;

void UIFixture::SetUp() {
    UIPublicEvents::ClearAll();
    Input::State().Reset();
    Input::State().SetScreen({SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_WIDTH, SCREEN_HEIGHT, 0.0f});
    Display::SetSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    world = std::make_unique<HeadlessWorld>();
    input = std::make_unique<InputSystem>();
    ui = std::make_unique<UiSystem>();
    // The world gets plain pointers while the fixture owns both systems, so TearDown must remove
    // them before they are freed.
    world->AddSystem(input.get());
    world->AddSystem(ui.get());
}

void UIFixture::TearDown() {
    // The scene goes first, while the systems its components may still use are registered and
    // alive.
    world->DestroyScene();
    world->RemoveSystem(ui.get());
    world->RemoveSystem(input.get());
    world.reset();
    ui.reset();
    input.reset();
    Input::State().Reset();
    UIPublicEvents::ClearAll();
    Tweens::Reset();
}

GameObject* UIFixture::MakeCanvas() {
    // One event system serves all canvases of a test. The pointer starts null each time, as each
    // test gets a fresh fixture object.
    if (events == nullptr) {
        events = world->CreateObject("EventSystem")->AddComponent<EventSystem>();
    }
    GameObject* o = world->CreateObject("Canvas");
    o->AddComponent<RectTransform>();
    o->AddComponent<Canvas>();
    // Brings the canvas up to date now, so rects built under it can be measured before the first
    // step.
    Canvas::ForceUpdateCanvases();
    return o;
}

GameObject* UIFixture::MakeRect(GameObject* parent, const std::string& name, Vector2 center, Vector2 size) {
    GameObject* o = world->CreateObject(name, parent->GetTransform());
    auto* rt = o->AddComponent<RectTransform>();
    // With both anchors on one point the size delta is the size itself, and positions count from
    // the parent's corner: {100, 50} is the middle of a 200 x 100 parent.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(center);
    return o;
}

UIButton* UIFixture::MakeButton(GameObject* parent, const std::string& name, Vector2 center, Vector2 size) {
    GameObject* o = MakeRect(parent, name, center, size);
    auto* image = o->AddComponent<Image>();
    o->AddComponent<Button>()->SetTargetGraphic(image);
    return o->AddComponent<UIButton>();
}

UIWindowManager* UIFixture::MakeWindowManager(GameObject* canvas) {
    GameObject* underlay = world->CreateObject("Underlay", canvas->GetTransform());
    underlay->AddComponent<RectTransform>()->StretchToParent();
    auto* layer = underlay->AddComponent<Image>();
    underlay->AddComponent<Button>()->SetTargetGraphic(layer);
    auto* overlay = underlay->AddComponent<Overlay>();
    // The underlay starts switched off, and the manager is handed its Overlay component
    // afterwards.
    underlay->SetActive(false);
    auto* manager = world->CreateObject("UIWindowManager")->AddComponent<UIWindowManager>();
    manager->underlay = overlay;
    return manager;
}

UIWindow* UIFixture::MakeWindow(GameObject* canvas, const std::string& name, WindowType type, bool withCloseButton,
                                bool clickOutside, bool noTransition) {
    GameObject* o = MakeRect(canvas, name, {540, 960}, {600, 600});
    o->AddComponent<Image>(); // the window's body catches its own touches
    if (!noTransition) {
        auto* t = o->AddComponent<UISHTScaleWithAlpha>();
        t->showDuration = 0.1f;
        t->hideDuration = 0.1f;
    }
    UIButton* close = withCloseButton ? MakeButton(o, "Close", {560, 560}, {60, 60}) : nullptr;
    // Fields first, then the wake-up, as a template copy does.
    o->SetActive(false);
    auto* window = o->AddComponent<UIWindow>();
    window->type = type;
    window->registeredWindow = true;
    window->closeWithClickOutside = clickOutside;
    window->closeButton = close;
    o->SetActive(true);
    // Hides without a transition, so the window is already hidden when the test gets it.
    window->Hide(true);
    return window;
}

void UIFixture::Tap(Vector2 at) {
    InputScript s;
    s.At(0).TouchDown(0, at).At(2).TouchUp(0, at);
    // Read before the script is moved away below. The touch lifts at frame 2, and the extra frames
    // let the release be handled.
    const int frames = s.LastFrame() + 2;
    Input::State().PlayScript(std::move(s));
    world->Step(frames);
}

void UIFixture::StepSeconds(float seconds) {
    // The small subtraction keeps a rounding error just above a whole number from adding a frame:
    // 0.25 s gives 14.999 and so 15 frames.
    world->Step(static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f)));
}

} // namespace vexatest
