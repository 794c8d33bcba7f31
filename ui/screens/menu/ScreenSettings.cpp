/*
 * Shows the settings window: a player name that can be edited in place, three toggles for music,
 * sound and haptics, and buttons for privacy, data and continue. Init builds the default layout if
 * needed and connects the widgets, whose clicks lead to the callbacks stored by SetActions. The
 * name is kept in playerName and shown either as the caption of a button or in an input field;
 * PlayerNameButton_OnClick switches to the field and LeaveEditing switches back. Show refreshes
 * the captions and leaves editing before the window appears.
 */
#include "ui/screens/menu/ScreenSettings.h"

#include "core/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/ColorUtils.h"
#include "ui/UIButton.h"
#include "ui/UIKit.h"
#include "ui/UIStyle.h"
#include "ui/screens/menu/MenuScreenKit.h"
#include "ui/screens/menu/MenuScreenUtil.h"

#include <string>

namespace Vexa {

namespace {
namespace MKit = MenuScreenKit;
} // namespace

using MenuScreenUtil::SetText;

void ScreenSettings::BuildContent() {
    namespace Kit = UIKit;
    namespace MKit = MenuScreenKit;
    engine::GameObject* root = GetGameObject();
    const engine::Color ink = ColorUtils::FromHex(UIStyle::INK);
    labelPlayerName = Kit::Label(root, "LabelPlayerName", "PLAYER NAME", 36, ink, {0, 265}, {700, 50});
    playerNameButton = MKit::Button(root, "PlayerNameButton", {0.5f, 0.5f}, {0, 195}, {620, 100}, "2F7BF5CC", "",
                                    &playerNameLabel, 50);
    {
        // The input field has the same place and size as the name button, and starts inactive:
        // only one of the two is meant to be in use at a time. The limit of 64 set here is
        // replaced whenever editing starts.
        engine::GameObject* input = Kit::Rect(root, "PlayerNameInput", {0.5f, 0.5f}, {0, 195}, {620, 100});
        Kit::Image(input, UIStyle::SPRITE_BUTTON, engine::Color::White())->SetRaycastTarget(true);
        engine::Text* text = Kit::Label(input, "Text", "", 50, ink, {0, 0}, {580, 90});
        playerNameInput = input->AddComponent<engine::InputField>();
        playerNameInput->SetTextComponent(text);
        playerNameInput->SetCharacterLimit(64);
        input->SetActive(false);
    }
    // Builds one tile and returns its toggle; the caption's text goes out through label, so that
    // ApplyCaptions can reach it later. The listeners are added in Init, not here.
    const auto toggle = [&](const std::string& name, float x, const char* icon, const char* iconOff,
                            const std::string& caption, engine::Text** label) {
        engine::GameObject* go = Kit::Rect(root, name, {0.5f, 0.5f}, {x, 15}, {190, 190});
        engine::Image* face = Kit::Image(go, UIStyle::SPRITE_BUTTON, ColorUtils::FromHex(UIStyle::BLUE));
        face->SetRaycastTarget(true);
        auto* button = go->AddComponent<engine::Button>();
        button->SetTargetGraphic(face);
        // Icon and caption sit in a child of their own, which is the toggle's moveTarget. The
        // toggle can thus shift them by 5 units while the tile's face, which takes the presses,
        // stays in place.
        engine::GameObject* content = Kit::Rect(go, "Content", {0.5f, 0.5f}, {0, 0}, {190, 190});
        engine::Image* image = MKit::Icon(content, "Icon", icon, {0, 15}, {100, 100}, engine::Color::White());
        // 27: "SOUND FX" keeps a margin inside the tile.
        *label = Kit::Label(content, "Label", caption, 27, engine::Color::White(), {0, -65}, {190, 40});
        auto* t = go->AddComponent<UIButtonToggle>();
        t->moveVertical = true;
        t->moveTarget = engine::RectTransform::Of(content);
        t->moveOffset = 5.0f;
        t->image = image;
        // A sprite is loaded only if its file exists; otherwise the toggle keeps its own default
        // for that state.
        if (engine::Resources::Exists(icon)) {
            t->spriteOn = engine::Resources::Load<engine::Sprite>(icon);
        }
        if (engine::Resources::Exists(iconOff)) {
            t->spriteOff = engine::Resources::Load<engine::Sprite>(iconOff);
        }
        t->EnsureInit();
        return t;
    };
    // One picture per meaning, the same as in the pause window: a note for music, a speaker for sound effects.
    buttonMusic = toggle("ButtonMusic", -220, UIStyle::ICON_MUSIC_ON, UIStyle::ICON_MUSIC_OFF, "MUSIC", &labelMusic);
    // The tiles are 190 wide with centres at -220, 0 and 220, which leaves 30 units between
    // neighbours.
    buttonSound = toggle("ButtonSound", 0, UIStyle::ICON_SOUND_ON, UIStyle::ICON_SOUND_OFF, "SOUND FX", &labelSound);
    buttonHaptic = toggle("ButtonHaptic", 220, UIStyle::ICON_HAND, UIStyle::ICON_HAND_OFF, "HAPTICS", &labelHaptic);
    // 380 wide: the longer caption keeps a margin of at least 20 units inside the button's rounded ends.
    buttonPrivacyPolicy = MKit::Button(root, "ButtonPrivacyPolicy", {0.5f, 0.5f}, {-195, -170}, {370, 90},
                                       UIStyle::GREY, "PRIVACY POLICY", &labelPrivacyPolicy, 30);
    // With centres at -195 and 195 and a width of 370, the two privacy buttons span -380 to -10
    // and 10 to 380, a gap of 20 units.
    buttonPrivacySettings = MKit::Button(root, "ButtonPrivacySettings", {0.5f, 0.5f}, {195, -170}, {370, 90},
                                         UIStyle::GREY, "PRIVACY SETTINGS", &labelPrivacySettings, 30);
    buttonDataSettings = MKit::Button(root, "ButtonDataSettings", {0.5f, 0.5f}, {0, -275}, {320, 80}, UIStyle::GREY,
                                      "DATA SETTINGS", &labelDataSettings, 28);
    buttonContinue = MKit::Button(root, "ButtonContinue", {0.5f, 0.5f}, {0, -380}, {460, 120}, UIStyle::GREEN,
                                  "CONTINUE", &labelContinue, 56);
    // Replaces the English captions given above at once if a localisation exists; without one they
    // stay as built.
    ApplyCaptions();
}

// Called from BuildContent and again from Show, so texts that have changed in Localization since
// the layout was built are picked up at the next show.
void ScreenSettings::ApplyCaptions() {
    if (Localization* loc = Localization::instance()) {
        SetText(labelTitle, loc->txtSettings);
        SetText(labelPlayerName, loc->txtPlayerName);
        SetText(labelMusic, loc->txtMusic);
        SetText(labelSound, loc->txtSoundFX);
        SetText(labelHaptic, loc->txtHaptics);
        SetText(labelPrivacyPolicy, loc->txtPrivacyPolicy);
        SetText(labelPrivacySettings, loc->txtPrivacySettings);
        SetText(labelContinue, loc->txtContinue);
    }
}

// The default layout is built only if both buttonMusic and buttonContinue are missing. A template
// that gives either one is taken as it is and may lack other widgets, hence the null checks on the
// toggles and the input field.
void ScreenSettings::Init() {
    if (buttonMusic == nullptr && buttonContinue == nullptr) {
        BuildContent();
    }
    if (buttonMusic != nullptr) {
        buttonMusic->AddListener(this, &ScreenSettings::ButtonMusic_OnClick);
    }
    if (buttonSound != nullptr) {
        buttonSound->AddListener(this, &ScreenSettings::ButtonSound_OnClick);
    }
    if (buttonHaptic != nullptr) {
        buttonHaptic->AddListener(this, &ScreenSettings::ButtonHaptic_OnClick);
    }
    Bind(buttonDataSettings, this, &ScreenSettings::ButtonDataSettings_OnClick);
    Bind(buttonPrivacySettings, this, &ScreenSettings::ButtonPrivacySettings_OnClick);
    Bind(buttonPrivacyPolicy, this, &ScreenSettings::ButtonPrivacyPolicy_OnClick);
    Bind(buttonContinue, this, &ScreenSettings::ButtonContinue_OnClick);
    Bind(playerNameButton, this, &ScreenSettings::PlayerNameButton_OnClick);
    if (playerNameInput != nullptr) {
        playerNameInput->onEndEdit.AddListener([this](const std::string& value) { OnPlayerNameInputEndEdit(value); });
    }
    UIWindow::Init();
}

void ScreenSettings::Show(bool instant) {
    // The window builds its content on its first initialisation, which may come with this very show.
    EnsureInit();
    // Both calls need the widgets, so they follow EnsureInit. They come before the base show, so
    // that the window opens with current captions and the name as a plain caption, even if it was
    // closed in the middle of an edit.
    ApplyCaptions();
    LeaveEditing();
    UIWindow::Show(instant);
}

// Seven of the eight callbacks share one type, so a wrong order compiles without complaint. Note
// that data settings comes before privacy settings, and privacy settings before privacy policy.
void ScreenSettings::SetActions(std::function<void(const std::string&)> onNameChanged, std::function<void()> onMusic,
                                std::function<void()> onSound, std::function<void()> onHaptic,
                                std::function<void()> onDataSettings, std::function<void()> onPrivacySettings,
                                std::function<void()> onPrivacyPolicy, std::function<void()> onContinue) {
    OnNameChanged = std::move(onNameChanged);
    OnMusic = std::move(onMusic);
    OnSound = std::move(onSound);
    OnHaptic = std::move(onHaptic);
    OnDataSettings = std::move(onDataSettings);
    OnPrivacySettings = std::move(onPrivacySettings);
    OnPrivacyPolicy = std::move(onPrivacyPolicy);
    OnContinue = std::move(onContinue);
}

// May be called during an edit: the field is closed and the button shows the new name. It makes no
// call to OnNameChanged itself.
void ScreenSettings::SetPlayerName(const std::string& name) {
    playerName = name;
    LeaveEditing();
}

// Puts the name button back in place of the field and writes playerName to its caption. Callers
// that change the name must therefore set playerName first, as SetPlayerName and
// OnPlayerNameInputEndEdit do.
void ScreenSettings::LeaveEditing() {
    editing = false;
    if (playerNameInput != nullptr) {
        playerNameInput->GetGameObject()->SetActive(false);
    }
    if (playerNameButton != nullptr) {
        playerNameButton->SetInteractable(true);
    }
    if (playerNameLabel != nullptr) {
        playerNameLabel->GetGameObject()->SetActive(true);
        playerNameLabel->SetText(playerName);
    }
}

// Swaps the name button for the input field, filled with the current name. The field's object is
// made active before it is asked to take input. A playerNameLimit of zero or less falls back to
// 64.
void ScreenSettings::PlayerNameButton_OnClick() {
    editing = true;
    if (playerNameInput != nullptr) {
        playerNameInput->GetGameObject()->SetActive(true);
        playerNameInput->SetTextWithoutNotify(playerName);
        // The field takes no more than a name may hold, so what the player sees typed is what is kept.
        playerNameInput->SetCharacterLimit(playerNameLimit > 0 ? playerNameLimit : 64);
        playerNameInput->ActivateInputField();
        // Editing goes on from the end of the current name, as the field was not pressed at a character.
        playerNameInput->SetCaretPosition(static_cast<int>(playerName.size()));
    }
    // The button lies at the same place as the field, so it is locked and its caption hidden while
    // the field is open; LeaveEditing undoes both.
    if (playerNameButton != nullptr) {
        playerNameButton->SetInteractable(false);
    }
    if (playerNameLabel != nullptr) {
        playerNameLabel->GetGameObject()->SetActive(false);
    }
}

// checkPlayerName, if set, has the last word on what is kept. If it turned " Ann " into "Ann", the
// caption and OnNameChanged would both get "Ann", as playerName is stored before either is served.
// The callback runs after every finished edit, even if the name is the same as before.
void ScreenSettings::OnPlayerNameInputEndEdit(const std::string& value) {
    playerName = checkPlayerName ? checkPlayerName(value) : value;
    LeaveEditing();
    if (OnNameChanged) {
        OnNameChanged(playerName);
    }
}

// The window starts to hide before the callback runs, so whatever the callback opens comes after
// this window's Hide call.
void ScreenSettings::ButtonContinue_OnClick() {
    Hide(false);
    Invoke(OnContinue);
}

// The callbacks, checkPlayerName and playerNameLimit are not in this list, so they have to be set
// from code; playerName is listed along with the widgets.
engine::FieldList<ScreenSettings> ScreenSettings::Fields() {
    return engine::FieldList<ScreenSettings>("ScreenSettings")
        .Base<UIWindow>()
        .Add("buttonMusic", &ScreenSettings::buttonMusic)
        .Add("buttonSound", &ScreenSettings::buttonSound)
        .Add("buttonHaptic", &ScreenSettings::buttonHaptic)
        .Add("buttonPrivacyPolicy", &ScreenSettings::buttonPrivacyPolicy)
        .Add("buttonPrivacySettings", &ScreenSettings::buttonPrivacySettings)
        .Add("buttonDataSettings", &ScreenSettings::buttonDataSettings)
        .Add("buttonContinue", &ScreenSettings::buttonContinue)
        .Add("labelTitle", &ScreenSettings::labelTitle)
        .Add("labelPlayerName", &ScreenSettings::labelPlayerName)
        .Add("labelMusic", &ScreenSettings::labelMusic)
        .Add("labelSound", &ScreenSettings::labelSound)
        .Add("labelHaptic", &ScreenSettings::labelHaptic)
        .Add("labelPrivacyPolicy", &ScreenSettings::labelPrivacyPolicy)
        .Add("labelPrivacySettings", &ScreenSettings::labelPrivacySettings)
        .Add("labelDataSettings", &ScreenSettings::labelDataSettings)
        .Add("labelContinue", &ScreenSettings::labelContinue)
        .Add("playerName", &ScreenSettings::playerName)
        .Add("playerNameLabel", &ScreenSettings::playerNameLabel)
        .Add("playerNameInput", &ScreenSettings::playerNameInput)
        .Add("playerNameButton", &ScreenSettings::playerNameButton);
}

} // namespace Vexa
