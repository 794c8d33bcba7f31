/*
 * Builds and wires a pause window of two caption buttons and two round toggles. Init makes the
 * widgets if none are set and ties each button to one stored action; SetActions fills those
 * actions and decides whether the quit button is visible, and Show refreshes the two button
 * captions. The click handlers only forward to the owner, so resuming, quitting and switching the
 * sound all happen there.
 */
#include "ui/screens/career/ScreenPause.h"

#include "core/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/ColorUtils.h"
#include "ui/UIButton.h"
#include "ui/UIStyle.h"
#include "ui/UIKit.h"
#include "ui/screens/career/CareerWindowMotion.h"

namespace Vexa {

namespace Kit = UIKit;

namespace {
/// A round toggle whose icon shows iconOn or iconOff; it starts showing on until its owner sets it.
UIButtonToggle* Toggle(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                       const std::string& caption, const char* iconOn, const char* iconOff) {
    // The face sits on the root object while icon and caption go under Content, so both can move
    // together as the toggle's moveTarget without the face.
    engine::GameObject* go = Kit::Rect(parent, name, {0.5f, 0.5f}, position, {180, 180});
    engine::Image* face = Kit::Image(go, UIStyle::SPRITE_ROUND, ColorUtils::FromHex(UIStyle::BLUE));
    face->SetRaycastTarget(true);
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    engine::GameObject* content = Kit::Rect(go, "Content", {0.5f, 0.5f}, {0, 0}, {180, 180});
    // The caption sits where the disc is still wide enough for it: its lower edge 62 units under the centre,
    // where the 90-unit radius leaves a chord of 130 units.
    engine::GameObject* icon = Kit::Rect(content, "Icon", {0.5f, 0.5f}, {0, 18}, {88, 88});
    engine::Image* image = Kit::Image(icon, iconOn, engine::Color::White());
    image->SetType(engine::Image::Type::Simple); // icons are whole pictures, not nine-slice art
    Kit::Label(content, "Label", caption, 26, engine::Color::White(), {0, -48}, {130, 28});
    auto* toggle = go->AddComponent<UIButtonToggle>();
    toggle->moveTarget = engine::RectTransform::Of(content);
    toggle->image = image;
    // Taken from the image just made, so the on state has exactly the picture already showing.
    toggle->spriteOn = image->GetSprite();
    // If the off icon is missing, both states use the on picture: the toggle still works but looks
    // the same either way.
    toggle->spriteOff =
        engine::Resources::Exists(iconOff) ? engine::Resources::Load<engine::Sprite>(iconOff) : toggle->spriteOn;
    // Runs last, once the target, image and both sprites are in place for the toggle's own Init.
    toggle->EnsureInit();
    return toggle;
}
} // namespace

void ScreenPause::Init() {
    if (buttonResume == nullptr) {
        BuildContent();
    }
    // Captures the address of the member and not a copy of the action, so a click runs whatever
    // SetActions stored last. The addresses stay valid as long as this window does. A missing
    // button is passed over, and an empty action makes the click do nothing.
    const auto bind = [](UIButton* button, std::function<void()>* action) {
        if (button != nullptr) {
            button->EnsureInit();
            button->AddListener([action] {
                if (*action) {
                    (*action)();
                }
            });
        }
    };
    bind(buttonResume, &OnResume);
    bind(buttonQuit, &OnQuit);
    bind(buttonMusic, &OnMusic);
    bind(buttonSound, &OnSound);
    UIWindow::Init();
}

// Positions are centres, so the column can be checked by halves: resume spans 195 to 45, quit 20
// to -100 and the toggles -150 to -330. Side by side the toggles start 30 units from the middle,
// 60 apart.
void ScreenPause::BuildContent() {
    engine::GameObject* root = GetGameObject();
    buttonResume =
        Kit::CaptionButton(root, "ButtonResume", {0, 120}, {560, 150}, UIStyle::GREEN, "CONTINUE", &buttonResumeLabel);
    buttonQuit =
        Kit::CaptionButton(root, "ButtonQuit", {0, -40}, {560, 120}, UIStyle::ORANGE, "BACK TO MENU", &buttonQuitLabel);
    // The toggle captions are not kept in a field, so Show leaves them as written here.
    buttonMusic = Toggle(root, "ButtonMusic", {-120, -240}, "MUSIC", UIStyle::ICON_MUSIC_ON, UIStyle::ICON_MUSIC_OFF);
    buttonSound = Toggle(root, "ButtonSound", {120, -240}, "SOUND", UIStyle::ICON_SOUND_ON, UIStyle::ICON_SOUND_OFF);
}

void ScreenPause::SetActions(std::function<void()> onResume, std::function<void()> onQuit,
                             std::function<void()> onMusic, std::function<void()> onSound) {
    // Creates the buttons if needed; without it buttonQuit could still be null below and the
    // choice to hide it would be lost.
    EnsureInit();
    OnResume = std::move(onResume);
    OnQuit = std::move(onQuit);
    OnMusic = std::move(onMusic);
    OnSound = std::move(onSound);
    if (buttonQuit != nullptr) {
        // Tests the member, since the parameter has been moved from. With no quit action the
        // button is hidden at once.
        buttonQuit->Show(static_cast<bool>(OnQuit), true);
    }
}

void ScreenPause::Show(bool instant) {
    EnsureInit();
    UIWindow::Show(instant);
    CareerWindowMotion::TransitionsInRealTime(GetGameObject());
    // Captions are set on each show, so a language changed since the last one is picked up; with
    // no Localization the built-in words remain.
    if (Localization* l = Localization::instance()) {
        if (buttonResumeLabel != nullptr) {
            buttonResumeLabel->SetText(l->txtContinue);
        }
        if (buttonQuitLabel != nullptr) {
            buttonQuitLabel->SetText(l->txtBackToMenu);
        }
    }
}

engine::FieldList<ScreenPause> ScreenPause::Fields() {
    // Lists the widget pointers after the base window's fields; the four actions are left out and
    // have to come from SetActions.
    return engine::FieldList<ScreenPause>("ScreenPause")
        .Base<UIWindow>()
        .Add("buttonResume", &ScreenPause::buttonResume)
        .Add("buttonResumeLabel", &ScreenPause::buttonResumeLabel)
        .Add("buttonQuit", &ScreenPause::buttonQuit)
        .Add("buttonQuitLabel", &ScreenPause::buttonQuitLabel)
        .Add("buttonMusic", &ScreenPause::buttonMusic)
        .Add("buttonSound", &ScreenPause::buttonSound);
}

} // namespace Vexa
