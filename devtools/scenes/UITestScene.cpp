/*
 * Sets up a playground for the interface: the demo world, the UI root, two test windows and a
 * panel of eight buttons, each bound to one method of the driver. BuildUITestScene initialises the
 * root and hands it to the driver before Build runs, because Build fills the root's own displays
 * with sample values. After that everything is driven by button presses. The presses share the
 * running coin total and a single countdown sequence, which is killed when the driver is
 * destroyed.
 */
#include "devtools/scenes/UITestScene.h"

#include "engine/render/DemoScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/CoinParticles.h"
#include "ui/CoinsDisplay.h"
#include "ui/ColorUtils.h"
#include "ui/GameStartCountdown.h"
#include "ui/HudButtons.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/UIButtonStart.h"
#include "ui/UIKit.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/InGameSpheres.h"
#include "ui/LevelsGroupDisplay.h"
#include "ui/StarsDisplay.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/UIShowHideTransition.h"
#include "ui/UIStyle.h"
#include "ui/UIWindow.h"
#include "ui/VignetteNotification.h"
#include "ui/screens/menu/ScreenShop.h"

namespace Vexa {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

/// A caption that fills the middle of its parent and keeps to its 400 x 80 box.
engine::Text* Caption(GameObject* parent, const std::string& text, int size, engine::Color color) {
    return UIKit::Label(parent, "Label", text, size, color, {0, 0}, {400, 80},
                        {.vertical = engine::VerticalWrapMode::Truncate});
}

// Builds a button from the outside in: a rectangle, its image, the engine button that tints or
// reacts through that image, the caption, and last the UIButton that callers attach listeners to.
// The color is a hex string without a leading sign, such as "E8344E".
UIButton* MakeButton(GameObject* parent, const std::string& text, Vector2 anchor, Vector2 position, const char* color) {
    GameObject* go = UIKit::Rect(parent, "Button" + text, anchor, position, {240, 110});
    engine::Image* image = UIKit::Image(go, UIStyle::SPRITE_BUTTON, UIKit::Hex(color));
    image->SetRaycastTarget(true);
    go->AddComponent<engine::Button>()->SetTargetGraphic(image);
    Caption(go, text, 36, engine::Color::White());
    return go->AddComponent<UIButton>();
}

// Assembles a window that starts hidden. The object is switched off before UIWindow is added, and
// the window's settings are filled in while it is still inactive, so they are in place by its
// first Show.
UIWindow* MakeWindow(GameObject* parent, const std::string& title, WindowType type, bool close, bool outside,
                     Vector2 size) {
    GameObject* go = UIKit::Rect(parent, title, {0.5f, 0.5f}, {0, 60}, size);
    go->AddComponent<engine::CanvasGroup>();
    auto* t = go->AddComponent<UISHTScaleWithAlpha>();
    t->showDuration = 0.2f;
    t->showEase = engine::Ease::OutBack;
    t->hideDuration = 0.15f;
    UIKit::Image(go, UIStyle::SPRITE_PANEL, UIKit::Hex(UIStyle::PANEL))->SetRaycastTarget(true);
    Caption(go, title, 54, ColorUtils::FromHex(UIStyle::INK));
    UIButton* closeButton = nullptr;
    if (close) {
        closeButton = MakeButton(go, "X", {1.0f, 1.0f}, {-70, -60}, "E8344E");
        // MakeButton gives every button 240 x 110; the close button is cut to a 100 x 100 square
        // to fit the window's corner.
        RectTransform::Of(closeButton->GetGameObject())->SetSizeDelta({100, 100});
    }
    go->SetActive(false);
    auto* window = go->AddComponent<UIWindow>();
    window->type = type;
    window->registeredWindow = true;
    window->closeWithClickOutside = outside;
    window->closeButton = closeButton;
    // The stored transition value, isVisible and the inactive object must agree on "hidden", so
    // that the first Show starts from that state.
    t->SetTransitionValueStored(0.0f);
    window->isVisible = false;
    return window;
}

} // namespace

void BuildUITestScene(engine::Scene& scene) {
    engine::BuildDemoScene(scene);
    UI* root = UI::FindOrCreate();
    if (root == nullptr) {
        return;
    }
    // Init comes before Build, which looks up the "Screens" child and uses the root's displays and
    // buttons without checking them.
    root->Init();
    auto* driver = root->GetGameObject()->AddComponent<UITestScene>();
    // Build reads root at once, so it has to be assigned first.
    driver->root = root;
    driver->Build();
}

void UITestScene::Build() {
    GameObject* screens = root->GetGameObject()->GetTransform()->Find("Screens")->GetGameObject();
    dialog = MakeWindow(screens, "DIALOG", WindowType::Dialog, true, false, {760, 620});
    bubble = MakeWindow(screens, "BUBBLE", WindowType::Bubble, false, true, {480, 280});
    // Replaces the position MakeWindow gave, so the bubble does not sit centered over the dialog
    // when both are open.
    RectTransform::Of(bubble->GetGameObject())->SetAnchoredPosition({150, -150});
    bubble->GetComponent<engine::Image>()->SetColor(ColorUtils::FromHex("D6F0FF"));
    GameObject* panel = UIKit::Rect(root->GetGameObject(), "TestButtons", {0.5f, 0.0f}, {0, 420}, {1000, 260});
    panel->GetTransform()->SetSiblingIndex(3); // above the HUD and menu, below the windows
    // Captions and actions are matched by index: an entry added or moved in one array needs the
    // same change in the other, and in the loop's count.
    const char* names[8] = {"DIALOG", "BUBBLE", "SCREEN", "COUNT", "COINS", "3-2-1", "FADE", "+100"};
    void (UITestScene::*actions[8])() = {&UITestScene::OpenDialog, &UITestScene::OpenBubble, &UITestScene::OpenScreen,
                                         &UITestScene::CountUp,    &UITestScene::FlyCoins,   &UITestScene::Countdown,
                                         &UITestScene::Fade,       &UITestScene::Notify};
    for (int i = 0; i < 8; ++i) {
        // Four columns 250 apart, centered on the panel, in two rows. Index 0 lands at (-375, 60)
        // and index 5 at (-125, -70). Buttons of 240 x 110 leave gaps of 10 across and 20 down.
        const Vector2 at{-375.0f + 250.0f * static_cast<float>(i % 4), i < 4 ? 60.0f : -70.0f};
        // The first three, which open a window or screen, are blue; the rest are orange.
        UIButton* b = MakeButton(panel, names[i], {0.5f, 0.5f}, at, i < 3 ? UIStyle::BLUE : UIStyle::ORANGE);
        b->AddListener(this, actions[i]);
    }
    root->buttonStart->GetGameObject()->SetActive(false);
    // Shows the starting total directly; CountUp and FlyCoins later raise the same member and
    // animate the display towards it.
    root->displayCoins->SetValue(coins);
    root->displayRVTickets->SetValue(3);
    root->levelProgressDisplay->SetLabel("LEVEL 7", engine::Color::White());
    root->levelProgressDisplay->progress = 0.6f;
    root->buttonGameSpheres->SetOccupiedSlots(3, 0.0f);
    root->displayKeys->SetNumberOfStars(2);
    root->levelsGroupDisplay->SetCurrentLevel(7, false, false, true);
}

void UITestScene::OpenDialog() {
    dialog->Show(false);
}

void UITestScene::OpenBubble() {
    bubble->Show(false);
}

void UITestScene::OpenScreen() {
    root->screenShop->Show(false);
}

void UITestScene::CountUp() {
    // The total rises at once and only the display is animated: 12480 becomes 12730, and another
    // press during the animation aims at 12980.
    coins += 250;
    root->displayCoins->SetValueAnimated(coins, 0.0f);
}

void UITestScene::FlyCoins() {
    CoinParticles* fx = root->coinParticlesBig;
    // The source is set before Show, so the coins leave from the skip button.
    fx->source = RectTransform::Of(root->buttonSkip->GetGameObject());
    fx->Show(1.0f, false);
    coins += 100;
    root->displayCoins->SetValueAnimated(coins, 0.6f);
}

void UITestScene::Countdown() {
    GameStartCountdown* c = root->gameStartCountdown;
    c->GetGameObject()->SetActive(true);
    // A second press during a countdown ends the old sequence first; otherwise two sequences would
    // write to the same label and the older one would hide it early.
    countdown.Kill();
    countdown = engine::Tweens::CreateSequence();
    const char* steps[4] = {"3", "2", "1", "GO!"};
    for (const char* s : steps) {
        // Captures the pointer s by value. It points at a string literal, which outlives the
        // sequence, while the local array steps is gone once this method returns.
        countdown.AppendCallback([c, s] { c->SetText(s); });
        // Each caption runs its transition from 0 to 1 in 0.8 s, so the four take 3.2 s before the
        // label is hidden.
        countdown.Append(engine::Tweens::Value(0.0f, 1.0f, 0.8f, [c](float v) {
                             c->SetTransition(v);
                         }).SetEase(engine::Ease::InSine));
    }
    countdown.AppendCallback([c] { c->GetGameObject()->SetActive(false); });
}

void UITestScene::Fade() {
    UI* ui = root;
    // The fade back is started from the callback, so the two halves need no timer here. The lambda
    // holds the UI pointer rather than this driver.
    ui->ShowTransitionScreen(
        0.5f, [ui] { ui->HideTransitionScreen(0.5f, nullptr); }, true);
}

void UITestScene::Notify() {
    root->inGameNotificationLabel->SetLabel("+100", ColorUtils::FromHex(UIStyle::YELLOW));
    root->inGameNotificationLabel->Show(false);
    root->vignetteNotification->ShowOnce();
}

void UITestScene::OnDestroy() {
    // The sequence's callbacks hold a raw pointer to the countdown label, so they must not go on
    // running after the scene is taken down.
    countdown.Kill();
}

} // namespace Vexa
