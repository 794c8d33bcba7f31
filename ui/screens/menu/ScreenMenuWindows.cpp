/*
 * Gives the menu's pop-up windows their behaviour, from the shop and settings to the race lobby,
 * offers and notices. They share one pattern: Init builds a default layout if the tested widgets
 * are all missing, binds the buttons and runs the base initialisation, and SetActions stores the
 * callbacks that the handlers call later. Show overrides reset what the last opening left behind
 * and refresh captions. Some windows hold a button back on a timer or animate their rows; they
 * keep that tween in a member, kill it in Hide and restart it on the next Show.
 */
#include "ui/screens/menu/ScreenMenuWindows.h"

#include "core/GameConfig.h"
#include "core/Localization.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/CoinsDisplay.h"
#include "ui/SphereSprites.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/MenuScreenUtil.h"
#include "ui/ColorUtils.h"
#include "ui/UIStyle.h"
#include "ui/UIKit.h"
#include "ui/screens/menu/MenuScreenKit.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace Vexa {

using MenuScreenUtil::SetActive;
using MenuScreenUtil::SetText;
using MenuScreenUtil::ShowItem;

namespace {

// Skips a missing button, so a template may leave out widgets. For the same reason a button that
// has not been built yet is passed over silently, which is why the Init methods call this after
// BuildContent.
template <typename W> void Bind(UIButton* button, W* window, void (W::*handler)()) {
    if (button != nullptr) {
        button->EnsureInit(); // a button still asleep has no control to listen to yet
        button->AddListener(window, handler);
    }
}

} // namespace

// --- shop ---

void ScreenShop::Init() {
    // All four references have to be missing before the default layout is built. One supplied
    // widget is enough to count as a template, and its missing parts are then not filled in.
    if (buttonExit == nullptr && buttonRewardedAdTicket == nullptr && buttonUseTicket == nullptr &&
        scrollRect == nullptr) {
        BuildContent();
    }
    Bind(buttonExit, this, &ScreenShop::ButtonExit_OnClick);
    Bind(buttonRewardedAdTicket, this, &ScreenShop::ButtonRewardedAdTicket_OnClick);
    Bind(buttonUseTicket, this, &ScreenShop::ButtonUseTicket_OnClick);
    UIWindow::Init();
}

// The three callbacks have the same type, so only their order tells them apart: exit, rewarded ad,
// use ticket.
void ScreenShop::SetActions(std::function<void()> onExit, std::function<void()> onRewardedAdTicket,
                            std::function<void()> onUseTicket) {
    OnExit = std::move(onExit);
    OnRewardedAdTicket = std::move(onRewardedAdTicket);
    OnUseTicket = std::move(onUseTicket);
}

// The sentence is put together here in English and not taken from Localization. Only the amount
// varies, shortened by UI::FormatHighAmount.
void ScreenShop::SetUseTicketCoinsDetails(int amount) {
    SetText(buttonUseTicketLabel, "Use a SKIP'IT for " + UI::FormatHighAmount(amount));
}

engine::FieldList<ScreenShop> ScreenShop::Fields() {
    return engine::FieldList<ScreenShop>("ScreenShop")
        .Base<UIWindow>()
        .Add("scrollRect", &ScreenShop::scrollRect)
        .Add("scrollRectContent", &ScreenShop::scrollRectContent)
        .Add("buttonExit", &ScreenShop::buttonExit)
        .Add("buttonRewardedAdTicket", &ScreenShop::buttonRewardedAdTicket)
        .Add("buttonUseTicket", &ScreenShop::buttonUseTicket)
        .Add("buttonUseTicketLabel", &ScreenShop::buttonUseTicketLabel);
}

// --- settings ---

void ScreenSettings::BuildContent() {
    namespace Kit = UIKit;
    namespace MKit = MenuScreenKit;
    engine::GameObject* root = GetGameObject();
    const engine::Color ink = ColorUtils::FromHex(UIStyle::INK);
    labelPlayerName = Kit::Label(root, "LabelPlayerName", "PLAYER NAME", 36, ink, {0, 265}, {700, 50});
    // The name button and the input field below share one position and size. They take turns: the
    // button shows the name, and a press on it brings up the field in its place.
    playerNameButton = MKit::Button(root, "PlayerNameButton", {0.5f, 0.5f}, {0, 195}, {620, 100}, "2F7BF5CC", "",
                                    &playerNameLabel, 50);
    {
        engine::GameObject* input = Kit::Rect(root, "PlayerNameInput", {0.5f, 0.5f}, {0, 195}, {620, 100});
        Kit::Image(input, UIStyle::SPRITE_BUTTON, engine::Color::White())->SetRaycastTarget(true);
        engine::Text* text = Kit::Label(input, "Text", "", 50, ink, {0, 0}, {580, 90});
        playerNameInput = input->AddComponent<engine::InputField>();
        playerNameInput->SetTextComponent(text);
        // A first limit only; PlayerNameButton_OnClick sets the limit again each time editing
        // begins.
        playerNameInput->SetCharacterLimit(64);
        // The field starts inactive, which matches the state LeaveEditing restores.
        input->SetActive(false);
    }
    // Builds one on/off tile. It captures the local root by reference, so it must not be kept
    // beyond this method. The label pointer is written without a check and has to be valid.
    const auto toggle = [&](const std::string& name, float x, const char* icon, const char* iconOff,
                            const std::string& caption, engine::Text** label) {
        engine::GameObject* go = Kit::Rect(root, name, {0.5f, 0.5f}, {x, 15}, {190, 190});
        engine::Image* face = Kit::Image(go, UIStyle::SPRITE_BUTTON, ColorUtils::FromHex(UIStyle::BLUE));
        face->SetRaycastTarget(true);
        auto* button = go->AddComponent<engine::Button>();
        button->SetTargetGraphic(face);
        engine::GameObject* content = Kit::Rect(go, "Content", {0.5f, 0.5f}, {0, 0}, {190, 190});
        engine::Image* image = MKit::Icon(content, "Icon", icon, {0, 15}, {100, 100}, engine::Color::White());
        // 27: "SOUND FX" keeps a margin inside the tile.
        *label = Kit::Label(content, "Label", caption, 27, engine::Color::White(), {0, -65}, {190, 40});
        auto* t = go->AddComponent<UIButtonToggle>();
        t->moveVertical = true;
        // Only the content moves on a press; the coloured face, which receives the touches, stays
        // still.
        t->moveTarget = engine::RectTransform::Of(content);
        t->moveOffset = 5.0f;
        t->image = image;
        // Each picture is loaded only if it exists, so a missing one leaves that sprite member as
        // it was instead of failing the build.
        if (engine::Resources::Exists(icon)) {
            t->spriteOn = engine::Resources::Load<engine::Sprite>(icon);
        }
        if (engine::Resources::Exists(iconOff)) {
            t->spriteOff = engine::Resources::Load<engine::Sprite>(iconOff);
        }
        // The fields above must be set before this call, and Init relies on it: the three toggles
        // get their listeners through plain AddListener, without the EnsureInit that Bind
        // performs.
        t->EnsureInit();
        return t;
    };
    // One picture per meaning, the same as in the pause window: a note for music, a speaker for sound effects.
    buttonMusic = toggle("ButtonMusic", -220, UIStyle::ICON_MUSIC_ON, UIStyle::ICON_MUSIC_OFF, "MUSIC", &labelMusic);
    buttonSound = toggle("ButtonSound", 0, UIStyle::ICON_SOUND_ON, UIStyle::ICON_SOUND_OFF, "SOUND FX", &labelSound);
    buttonHaptic = toggle("ButtonHaptic", 220, UIStyle::ICON_HAND, UIStyle::ICON_HAND_OFF, "HAPTICS", &labelHaptic);
    // 380 wide: the longer caption keeps a margin of at least 20 units inside the button's rounded ends.
    buttonPrivacyPolicy = MKit::Button(root, "ButtonPrivacyPolicy", {0.5f, 0.5f}, {-195, -170}, {370, 90},
                                       UIStyle::GREY, "PRIVACY POLICY", &labelPrivacyPolicy, 30);
    // With centres at -195 and 195 and a width of 370 each, the two privacy buttons leave a gap of
    // 20 units between them.
    buttonPrivacySettings = MKit::Button(root, "ButtonPrivacySettings", {0.5f, 0.5f}, {195, -170}, {370, 90},
                                         UIStyle::GREY, "PRIVACY SETTINGS", &labelPrivacySettings, 30);
    buttonDataSettings = MKit::Button(root, "ButtonDataSettings", {0.5f, 0.5f}, {0, -275}, {320, 80}, UIStyle::GREY,
                                      "DATA SETTINGS", &labelDataSettings, 28);
    buttonContinue = MKit::Button(root, "ButtonContinue", {0.5f, 0.5f}, {0, -380}, {460, 120}, UIStyle::GREEN,
                                  "CONTINUE", &labelContinue, 56);
    // Replaces the English captions right away, so a layout built outside Show is localized too.
    ApplyCaptions();
}

// Called at the end of the build and again on each Show. The data settings caption is not among
// the texts set here and keeps what the layout gave it. Without a Localization instance all
// captions stay as they are.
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
        // The listener captures this window, so the window has to live as long as the input field
        // can report an end of editing.
        playerNameInput->onEndEdit.AddListener([this](const std::string& value) { OnPlayerNameInputEndEdit(value); });
    }
    UIWindow::Init();
}

void ScreenSettings::Show(bool instant) {
    // The window builds its content on its first initialisation, which may come with this very show.
    EnsureInit();
    ApplyCaptions();
    // An edit left open when the window was closed is dropped here: playerName changes only when
    // editing ends or SetPlayerName is called, so the label shows the last accepted name.
    LeaveEditing();
    UIWindow::Show(instant);
}

// Only the first callback takes an argument, the accepted name. The other seven share one type and
// depend on the right order.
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

// Takes the name as given, without running checkPlayerName and without calling OnNameChanged, so
// setting it from outside does not echo back. An edit in progress ends and its text is lost.
void ScreenSettings::SetPlayerName(const std::string& name) {
    playerName = name;
    LeaveEditing();
}

// The counterpart of PlayerNameButton_OnClick: it hides the field, makes the button pressable
// again and writes playerName to the label. Callers that change the name must store it first, or
// the label shows the old one.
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

// Swaps the label for the input field. The field is made active before it receives text and focus.
void ScreenSettings::PlayerNameButton_OnClick() {
    editing = true;
    if (playerNameInput != nullptr) {
        playerNameInput->GetGameObject()->SetActive(true);
        // Filling in the current name is not an edit by the player, so the change listeners are
        // not told.
        playerNameInput->SetTextWithoutNotify(playerName);
        // The field takes no more than a name may hold, so what the player sees typed is what is kept.
        playerNameInput->SetCharacterLimit(playerNameLimit > 0 ? playerNameLimit : 64);
        playerNameInput->ActivateInputField();
        // Editing goes on from the end of the current name, as the field was not pressed at a character.
        playerNameInput->SetCaretPosition(static_cast<int>(playerName.size()));
    }
    if (playerNameButton != nullptr) {
        // While the field is open the button is locked, so a press cannot start editing again and
        // overwrite the typed text with the old name.
        playerNameButton->SetInteractable(false);
    }
    if (playerNameLabel != nullptr) {
        playerNameLabel->GetGameObject()->SetActive(false);
    }
}

// The checked name is stored before LeaveEditing, which copies playerName to the label. Without a
// checkPlayerName function the typed text is taken unchanged. The callback receives the checked
// form, and it is called even when the name is the same as before.
void ScreenSettings::OnPlayerNameInputEndEdit(const std::string& value) {
    playerName = checkPlayerName ? checkPlayerName(value) : value;
    LeaveEditing();
    if (OnNameChanged) {
        OnNameChanged(playerName);
    }
}

void ScreenSettings::ButtonContinue_OnClick() {
    // Closing begins before the callback runs, so an action that opens another window finds this
    // one already on its way out.
    Hide(false);
    if (OnContinue) {
        OnContinue();
    }
}

// The check function, the length limit and the callbacks are not listed; they have to be supplied
// in code.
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

// --- races lobby ---

void ScreenStartRaces::Init() {
    if (buttonRace == nullptr && buttonBack == nullptr && opponentsList == nullptr && containerContent == nullptr) {
        BuildContent();
    }
    Bind(buttonRace, this, &ScreenStartRaces::ButtonRace_OnClick);
    Bind(buttonBack, this, &ScreenStartRaces::ButtonBack_OnClick);
    // The three lists are rebuilt from the scene, so they are emptied first; otherwise a second
    // Init would enter each row twice.
    oppsNames.clear();
    oppsBalls.clear();
    oppsNamesLabels.clear();
    if (opponentsList != nullptr) {
        engine::Transform* list = opponentsList->GetTransform();
        for (int i = 0; i < list->ChildCount(); ++i) {
            engine::Transform* row = list->GetChild(i);
            // A usable row has a name plate as child 0 and a ball as child 1. Others are skipped,
            // so a list index counts the usable rows and can differ from the child index.
            if (row->ChildCount() < 2) {
                continue;
            }
            engine::Transform* plate = row->GetChild(0);
            oppsNames.push_back(plate->GetComponent<engine::RectTransform>());
            // A plate without a text child still adds a null entry. That keeps the three lists
            // equally long, so one index means the same row in each of them.
            oppsNamesLabels.push_back(plate->ChildCount() > 0 ? plate->GetChild(0)->GetComponent<engine::Text>()
                                                              : nullptr);
            oppsBalls.push_back(row->GetChild(1)->GetComponent<engine::Image>());
        }
        // The resting x of the first row stands for all rows, so the rows have to share the same x
        // for names and for balls. It must be read while they are at rest, as Show moves them 1000
        // units aside.
        if (!oppsNames.empty() && oppsNames[0] != nullptr) {
            oppsNamesX = oppsNames[0]->GetAnchoredPosition().x;
        }
        if (!oppsBalls.empty() && oppsBalls[0] != nullptr) {
            oppsBallsX = engine::RectTransform::Of(oppsBalls[0]->GetGameObject())->GetAnchoredPosition().x;
        }
    }
    UIWindow::Init();
}

// Plays a search for opponents: the loading view stays for a random 1 to 3 seconds, then the rows
// slide in and at last the buttons appear. With a search of 2.0 s, row 0 moves from 2.0 to 2.3,
// row 1 from 2.1 to 2.4, and the buttons come at 3.3.
void ScreenStartRaces::Show(bool instant) {
    UIWindow::Show(instant);
    if (Localization* loc = Localization::instance()) {
        SetText(buttonBackLabel, loc->txtBack);
    }
    // A sequence left from an earlier opening could reveal the content or the buttons too soon, so
    // it goes before the state is reset.
    showSequence.Kill();
    SetActive(containerLoading, true);
    SetActive(containerContent, false);
    ShowItem(buttonRace, false, true);
    ShowItem(buttonBack, false, true);
    // Changes x only and keeps each row's own y.
    auto placeX = [](engine::RectTransform* rect, float x) {
        if (rect != nullptr) {
            rect->SetAnchoredPosition({x, rect->GetAnchoredPosition().y});
        }
    };
    auto ballRect = [this](size_t i) {
        return oppsBalls[i] != nullptr ? engine::RectTransform::Of(oppsBalls[i]->GetGameObject()) : nullptr;
    };
    // Names wait on the left and balls on the right, so the rows are already out of place when the
    // content becomes visible.
    for (size_t i = 0; i < oppsNames.size(); ++i) {
        placeX(oppsNames[i], -1000.0f);
        placeX(ballRect(i), 1000.0f);
    }
    const float searching = engine::Random::Range(1.0f, 3.0f);
    showSequence = engine::Tweens::CreateSequence();
    showSequence.InsertCallback(searching, [this] {
        SetActive(containerLoading, false);
        SetActive(containerContent, true);
    });
    // The slide of row i ends 0.3 + 0.1 * i seconds after the search, so up to eleven rows have
    // arrived by the time the buttons show.
    showSequence.InsertCallback(searching + 1.3f, [this] {
        ShowItem(buttonRace, true, false);
        ShowItem(buttonBack, true, false);
    });
    for (size_t i = 0; i < oppsNames.size(); ++i) {
        engine::RectTransform* name = oppsNames[i];
        engine::RectTransform* ball = ballRect(i);
        const float nameX = oppsNamesX, ballX = oppsBallsX;
        // The tween outlives this method, so the lambda copies everything it needs, placeX
        // included. The copied rect pointers must stay valid until the sequence ends or is killed.
        showSequence.Insert(searching + 0.1f * static_cast<float>(i),
                            engine::Tweens::Value(0.0f, 1.0f, 0.3f, [=](float v) {
                                // The clamp keeps the rows between start and rest. For a nameX of
                                // -100, t = 0.5 gives -1000 + 0.5 * 900 = -550, and t = 1 gives
                                // exactly -100.
                                const float t = std::clamp(v, 0.0f, 1.0f);
                                placeX(name, -1000.0f + t * (nameX + 1000.0f));
                                placeX(ball, 1000.0f + t * (ballX - 1000.0f));
                            }).SetEase(engine::Ease::OutSine));
    }
}

// Stops the pending steps, so the content and buttons do not turn up on a window that is closing.
// The next Show starts the search over.
void ScreenStartRaces::Hide(bool instant) {
    showSequence.Kill();
    UIWindow::Hide(instant);
}

void ScreenStartRaces::SetActions(std::function<void()> onRace, std::function<void()> onBack) {
    OnRace = std::move(onRace);
    OnBack = std::move(onBack);
}

// Init has to come first, since it collects the rows; before that there is nothing to fill. The
// shorter side decides: surplus names or models are ignored, and rows without an entry keep their
// present text or ball.
void ScreenStartRaces::SetDetails(const std::vector<std::string>& names, const std::vector<VexaSphereModels>& spheres) {
    for (size_t i = 0; i < oppsNamesLabels.size(); ++i) {
        if (i < names.size()) {
            SetText(oppsNamesLabels[i], names[i]);
        }
        if (i < spheres.size() && i < oppsBalls.size() && oppsBalls[i] != nullptr) {
            // Without a picture for the model the row keeps the ball it was built with, not an empty square.
            if (auto sprite = SphereSprites::GetSprite(spheres[i])) {
                oppsBalls[i]->SetSprite(std::move(sprite));
            }
        }
    }
}

// With active false both counters are hidden and their old values remain in them. The numbers are
// written only while the counters are in use.
void ScreenStartRaces::SetTickets(bool active, int current, int max, int cost) {
    if (ticketsDisplayTitle != nullptr) {
        ticketsDisplayTitle->GetGameObject()->SetActive(active);
    }
    if (buttonRaceTickets != nullptr) {
        buttonRaceTickets->GetGameObject()->SetActive(active);
    }
    if (active) {
        if (ticketsDisplayTitle != nullptr) {
            ticketsDisplayTitle->SetValue(current, max);
        }
        if (buttonRaceTickets != nullptr) {
            buttonRaceTickets->SetValue(cost, 0);
        }
    }
    if (buttonRaceLabel != nullptr) {
        // The caption moves 55 units left to make room for the ticket cost and returns to the
        // centre when no tickets are asked for.
        engine::RectTransform::Of(buttonRaceLabel->GetGameObject())
            ->SetAnchoredPosition(active ? engine::Vector2{-55.0f, 0.0f} : engine::Vector2{0.0f, 0.0f});
    }
}

// The row lists and their resting positions are not listed, because Init derives them from
// opponentsList.
engine::FieldList<ScreenStartRaces> ScreenStartRaces::Fields() {
    return engine::FieldList<ScreenStartRaces>("ScreenStartRaces")
        .Base<UIWindow>()
        .Add("containerLoading", &ScreenStartRaces::containerLoading)
        .Add("containerContent", &ScreenStartRaces::containerContent)
        .Add("ticketsDisplayTitle", &ScreenStartRaces::ticketsDisplayTitle)
        .Add("labelTitle", &ScreenStartRaces::labelTitle)
        .Add("opponentsList", &ScreenStartRaces::opponentsList)
        .Add("buttonRace", &ScreenStartRaces::buttonRace)
        .Add("buttonBack", &ScreenStartRaces::buttonBack)
        .Add("buttonRaceLabel", &ScreenStartRaces::buttonRaceLabel)
        .Add("buttonBackLabel", &ScreenStartRaces::buttonBackLabel)
        .Add("buttonRaceTickets", &ScreenStartRaces::buttonRaceTickets);
}

void ScreenNoTickets::Init() {
    if (buttonRace == nullptr && buttonBack == nullptr && ticketsDisplay == nullptr && noTicketsLabel == nullptr) {
        BuildContent();
    }
    Bind(buttonRace, this, &ScreenNoTickets::ButtonRace_OnClick);
    Bind(buttonBack, this, &ScreenNoTickets::ButtonBack_OnClick);
    UIWindow::Init();
}

// The way back is withheld for NOTHANKSDELAY. Showing the window again kills the running timer, so
// the full wait starts anew.
void ScreenNoTickets::Show(bool instant) {
    UIWindow::Show(instant);
    ShowItem(buttonBack, false, true);
    tweenShowBack.Kill();
    tweenShowBack = engine::Tweens::DelayedCall(
        GameConfig::NOTHANKSDELAY, [this] { ShowButtonBack(); }, true);
}

void ScreenNoTickets::Hide(bool instant) {
    // The timer captures this window and would otherwise bring the button up after the window was
    // closed.
    tweenShowBack.Kill();
    UIWindow::Hide(instant);
}

void ScreenNoTickets::SetActions(std::function<void()> onRace, std::function<void()> onBack) {
    OnRace = std::move(onRace);
    OnBack = std::move(onBack);
}

void ScreenNoTickets::ShowButtonBack() {
    ShowItem(buttonBack, true, false);
}

engine::FieldList<ScreenNoTickets> ScreenNoTickets::Fields() {
    return engine::FieldList<ScreenNoTickets>("ScreenNoTickets")
        .Base<UIWindow>()
        .Add("noTicketsLabel", &ScreenNoTickets::noTicketsLabel)
        .Add("ticketsDisplay", &ScreenNoTickets::ticketsDisplay)
        .Add("buttonRace", &ScreenNoTickets::buttonRace)
        .Add("buttonBack", &ScreenNoTickets::buttonBack)
        .Add("buttonRaceLabel", &ScreenNoTickets::buttonRaceLabel)
        .Add("buttonBackLabel", &ScreenNoTickets::buttonBackLabel);
}

// --- rate us ---

void ScreenRateUs::Init() {
    if (buttonSubmit == nullptr && buttonClose == nullptr && buttonStars.empty()) {
        BuildContent();
    }
    Bind(buttonSubmit, this, &ScreenRateUs::Submit);
    // Closing counts as submitting: it reports the stars chosen so far, which is 0 if none was
    // tapped. The receiver of OnSubmit has to expect that value.
    Bind(buttonClose, this, &ScreenRateUs::Submit);
    for (size_t i = 0; i < buttonStars.size(); ++i) {
        if (buttonStars[i] != nullptr) {
            // Stars are numbered from 1 while the list starts at 0. The number is captured by
            // value, so each listener keeps its own.
            const int star = static_cast<int>(i) + 1;
            // These listeners are lambdas and do not go through Bind, so the initialisation that
            // Bind performs is repeated here.
            buttonStars[i]->EnsureInit();
            buttonStars[i]->AddListener([this, star] { OnButtonStar(star); });
        }
    }
    UIWindow::Init();
}

void ScreenRateUs::Show(bool instant) {
    UIWindow::Show(instant);
    if (Localization* loc = Localization::instance()) {
        SetText(labelTitle, loc->txtHavingFunAsk);
        SetText(labelDescription, loc->txtTapStarToRateUs);
        SetText(labelThankYou, loc->txtThankYou);
        SetText(labelContinue, loc->txtRate);
    }
    // Each opening starts without a rating: no star lit, submit locked and the thanks hidden until
    // OnButtonStar runs.
    SetRatedStars(0);
    if (buttonSubmit != nullptr) {
        buttonSubmit->SetInteractable(false);
    }
    if (labelThankYou != nullptr) {
        labelThankYou->GetGameObject()->SetActive(false);
    }
}

// Lights the first count stars and puts out the rest. With five stars, a count of 3 lights indices
// 0 to 2; 0 clears them all.
void ScreenRateUs::SetRatedStars(int count) {
    ratedStars = count;
    for (size_t i = 0; i < buttonStars.size(); ++i) {
        if (buttonStars[i] != nullptr) {
            buttonStars[i]->SetToggle(static_cast<int>(i) < count);
        }
    }
}

// A later tap replaces the rating, so it can be lowered as well as raised until it is submitted.
void ScreenRateUs::OnButtonStar(int star) {
    SetRatedStars(star);
    if (buttonSubmit != nullptr) {
        buttonSubmit->SetInteractable(true);
    }
    if (labelThankYou != nullptr) {
        labelThankYou->GetGameObject()->SetActive(true);
    }
}

void ScreenRateUs::Submit() {
    // Hiding comes first, so the rating is handled with the window already closing. ratedStars is
    // not changed by it and is still valid for the callback.
    Hide(false);
    if (OnSubmit) {
        OnSubmit(ratedStars);
    }
}

engine::FieldList<ScreenRateUs> ScreenRateUs::Fields() {
    return engine::FieldList<ScreenRateUs>("ScreenRateUs")
        .Base<UIWindow>()
        .Add("buttonClose", &ScreenRateUs::buttonClose)
        .Add("buttonSubmit", &ScreenRateUs::buttonSubmit)
        .Add("buttonStars", &ScreenRateUs::buttonStars)
        .Add("labelTitle", &ScreenRateUs::labelTitle)
        .Add("labelDescription", &ScreenRateUs::labelDescription)
        .Add("labelThankYou", &ScreenRateUs::labelThankYou)
        .Add("labelContinue", &ScreenRateUs::labelContinue)
        .Add("ratedStars", &ScreenRateUs::ratedStars);
}

// --- world try ---

void ScreenEnvironmentTry::Init() {
    if (buttonTry == nullptr && buttonExit == nullptr && preview == nullptr) {
        BuildContent();
    }
    Bind(buttonExit, this, &ScreenEnvironmentTry::ButtonExit_OnClick);
    Bind(buttonTry, this, &ScreenEnvironmentTry::ButtonTry_OnClick);
    UIWindow::Init();
}

void ScreenEnvironmentTry::Show(bool instant) {
    UIWindow::Show(instant);
    if (Localization* loc = Localization::instance()) {
        SetText(title, loc->txtNewWorld);
        SetText(buttonTryLabel, loc->txtTryIt);
        SetText(buttonExitLabel, loc->txtNoThanks);
    }
}

// A picture is swapped in only if one is found, while the number is stored either way.
void ScreenEnvironmentTry::SetEnvironment(int world) {
    environment = world;
    if (preview != nullptr) {
        // Without a picture for the world the preview keeps its default picture.
        if (auto sprite = EnvironmentSprites::GetSprite(world)) {
            preview->SetSprite(std::move(sprite));
        }
    }
}

void ScreenEnvironmentTry::SetActions(std::function<void()> onExit, std::function<void()> onTry) {
    OnExit = std::move(onExit);
    OnTry = std::move(onTry);
}

engine::FieldList<ScreenEnvironmentTry> ScreenEnvironmentTry::Fields() {
    return engine::FieldList<ScreenEnvironmentTry>("ScreenEnvironmentTry")
        .Base<UIWindow>()
        .Add("title", &ScreenEnvironmentTry::title)
        .Add("buttonTryLabel", &ScreenEnvironmentTry::buttonTryLabel)
        .Add("buttonExitLabel", &ScreenEnvironmentTry::buttonExitLabel)
        .Add("buttonTry", &ScreenEnvironmentTry::buttonTry)
        .Add("buttonExit", &ScreenEnvironmentTry::buttonExit)
        .Add("environment", &ScreenEnvironmentTry::environment)
        .Add("preview", &ScreenEnvironmentTry::preview);
}

// --- RV ticket offer ---

void ScreenRVTicketOffer::Init() {
    if (buttonClaim == nullptr && buttonExit == nullptr) {
        BuildContent();
    }
    Bind(buttonExit, this, &ScreenRVTicketOffer::ButtonExit_OnClick);
    Bind(buttonClaim, this, &ScreenRVTicketOffer::ButtonClaim_OnClick);
    UIWindow::Init();
}

// Here exit comes before claim, whereas ScreenRaceLevelOffer takes claim first. The types are
// equal, so the compiler does not notice a swap.
void ScreenRVTicketOffer::SetActions(std::function<void()> onExit, std::function<void()> onClaim) {
    OnExit = std::move(onExit);
    OnClaim = std::move(onClaim);
}

engine::FieldList<ScreenRVTicketOffer> ScreenRVTicketOffer::Fields() {
    return engine::FieldList<ScreenRVTicketOffer>("ScreenRVTicketOffer")
        .Base<UIWindow>()
        .Add("title", &ScreenRVTicketOffer::title)
        .Add("buttonClaimLabel", &ScreenRVTicketOffer::buttonClaimLabel)
        .Add("buttonExitLabel", &ScreenRVTicketOffer::buttonExitLabel)
        .Add("buttonClaim", &ScreenRVTicketOffer::buttonClaim)
        .Add("buttonExit", &ScreenRVTicketOffer::buttonExit);
}

// --- garage help ---

void ScreenGarageHelp::Init() {
    if (helpScreens.empty() && labelLetsChangeTheBall == nullptr) {
        BuildContent();
    }
    UIWindow::Init();
}

void ScreenGarageHelp::Show(bool instant) {
    UIWindow::Show(instant);
    if (Localization* loc = Localization::instance()) {
        SetText(labelLetsChangeTheBall, loc->txtLetsChangeTheBall);
    }
}

void ScreenGarageHelp::ShowScreen(int index) {
    // The loop visits every page instead of only the old and the new one, so the result does not
    // depend on which pages were active before.
    for (size_t i = 0; i < helpScreens.size(); ++i) {
        SetActive(helpScreens[i], static_cast<int>(i) == index);
    }
}

engine::FieldList<ScreenGarageHelp> ScreenGarageHelp::Fields() {
    return engine::FieldList<ScreenGarageHelp>("ScreenGarageHelp")
        .Base<UIWindow>()
        .Add("helpScreens", &ScreenGarageHelp::helpScreens)
        .Add("labelLetsChangeTheBall", &ScreenGarageHelp::labelLetsChangeTheBall);
}

// --- race level offer ---

void ScreenRaceLevelOffer::Init() {
    if (buttonClaim == nullptr && buttonContinue == nullptr) {
        BuildContent();
    }
    Bind(buttonClaim, this, &ScreenRaceLevelOffer::ButtonClaim_OnClick);
    Bind(buttonContinue, this, &ScreenRaceLevelOffer::ButtonContinue_OnClick);
    UIWindow::Init();
}

void ScreenRaceLevelOffer::Show(bool instant) {
    UIWindow::Show(instant);
    // The timer is killed before the branch, so an earlier delayed opening cannot interfere with
    // one that shows the button at once.
    tweenShowContinue.Kill();
    // The flag is read only here; a change while the window is open takes effect at the next Show.
    if (!showContinueDelayed) {
        ShowItem(buttonContinue, true, true);
        return;
    }
    ShowItem(buttonContinue, false, true);
    tweenShowContinue = engine::Tweens::DelayedCall(
        GameConfig::NOTHANKSDELAY, [this] { ShowItem(buttonContinue, true, false); }, true);
}

void ScreenRaceLevelOffer::Hide(bool instant) {
    // Without this the delayed call could still bring up the continue button on the closed window.
    tweenShowContinue.Kill();
    UIWindow::Hide(instant);
}

void ScreenRaceLevelOffer::SetActions(std::function<void()> onClaim, std::function<void()> onContinue) {
    OnClaim = std::move(onClaim);
    OnContinue = std::move(onContinue);
}

engine::FieldList<ScreenRaceLevelOffer> ScreenRaceLevelOffer::Fields() {
    return engine::FieldList<ScreenRaceLevelOffer>("ScreenRaceLevelOffer")
        .Base<UIWindow>()
        .Add("buttonClaim", &ScreenRaceLevelOffer::buttonClaim)
        .Add("buttonContinue", &ScreenRaceLevelOffer::buttonContinue)
        .Add("showContinueDelayed", &ScreenRaceLevelOffer::showContinueDelayed);
}

// --- offline earnings ---

void ScreenOEConsent::Init() {
    if (buttonContinue == nullptr && labelTitle == nullptr) {
        BuildContent();
    }
    UIWindow::Init();
    // Bind passes over a null button, so it has to follow the build above; it also initialises the
    // button before it adds the listener.
    Bind(buttonContinue, this, &ScreenOEConsent::ButtonContinue_OnClick);
}

void ScreenOEConsent::Show(bool instant) {
    UIWindow::Show(instant);
    if (Localization* loc = Localization::instance()) {
        SetText(labelTitle, loc->txtEarnCoinsWhenYoureNotPlaying);
        SetText(labelContinue, loc->txtStartEarning);
    }
}

engine::FieldList<ScreenOEConsent> ScreenOEConsent::Fields() {
    return engine::FieldList<ScreenOEConsent>("ScreenOEConsent")
        .Base<UIWindow>()
        .Add("buttonContinue", &ScreenOEConsent::buttonContinue)
        .Add("labelTitle", &ScreenOEConsent::labelTitle)
        .Add("labelContinue", &ScreenOEConsent::labelContinue);
}

// The default layout is built only if both buttons and the reward label are missing; either button
// may be absent from a template, and Bind then skips it.
void ScreenOEReward::Init() {
    if (buttonClaim == nullptr && buttonContinue == nullptr && rewardLabel == nullptr) {
        BuildContent();
    }
    UIWindow::Init();
    Bind(buttonClaim, this, &ScreenOEReward::ButtonClaim_OnClick);
    Bind(buttonContinue, this, &ScreenOEReward::ButtonContinue_OnClick);
}

void ScreenOEReward::Show(bool instant) {
    UIWindow::Show(instant);
    if (Localization* loc = Localization::instance()) {
        SetText(labelTitle, loc->txtYouEarnedCoinsWhileYouWereOffline);
        // The "2" only fills the placeholder in the caption. The amount actually paid is up to the
        // OnClaim callback, so the two have to be changed together.
        SetText(labelClaim, MenuScreenUtil::Format(loc->txtClaimXNo, "2"));
        SetText(labelContinue, loc->txtNoThanks);
    }
    // The decline button is hidden at once on each opening and returns after NOTHANKSDELAY, which
    // leaves the claim button alone at first.
    ShowItem(buttonContinue, false, true);
    tweenShowContinue.Kill();
    tweenShowContinue = engine::Tweens::DelayedCall(
        GameConfig::NOTHANKSDELAY, [this] { ShowButtonContinue(); }, true);
}

void ScreenOEReward::Hide(bool instant) {
    // Ends the wait for the decline button, so that it does not appear during or after closing.
    tweenShowContinue.Kill();
    UIWindow::Hide(instant);
}

// The full number is written without shortening or grouping: 1500 becomes "+1500". The plus sign
// is fixed, so the amount is expected not to be negative.
void ScreenOEReward::SetDetails(int coinsAmount) {
    SetText(rewardLabel, "+" + std::to_string(coinsAmount));
}

void ScreenOEReward::SetActions(std::function<void()> onClaim, std::function<void()> onContinue) {
    OnClaim = std::move(onClaim);
    OnContinue = std::move(onContinue);
}

// Called by the timer from Show; it uses the animated form, while the hiding in Show is instant.
void ScreenOEReward::ShowButtonContinue() {
    ShowItem(buttonContinue, true, false);
}

engine::FieldList<ScreenOEReward> ScreenOEReward::Fields() {
    return engine::FieldList<ScreenOEReward>("ScreenOEReward")
        .Base<UIWindow>()
        .Add("rewardLabel", &ScreenOEReward::rewardLabel)
        .Add("rewardCoin", &ScreenOEReward::rewardCoin)
        .Add("buttonClaim", &ScreenOEReward::buttonClaim)
        .Add("buttonContinue", &ScreenOEReward::buttonContinue)
        .Add("labelTitle", &ScreenOEReward::labelTitle)
        .Add("labelClaim", &ScreenOEReward::labelClaim)
        .Add("labelContinue", &ScreenOEReward::labelContinue);
}

// --- no internet ---

void ScreenNoInternet::Init() {
    // The button is the only widget the code refers to, so it alone decides whether a layout is
    // present.
    if (buttonContinue == nullptr) {
        BuildContent();
    }
    Bind(buttonContinue, this, &ScreenNoInternet::ButtonContinue_OnClick);
    UIWindow::Init();
}

// The window closes itself and then reports. If the connection is still missing, the callback's
// side has to show the notice again.
void ScreenNoInternet::ButtonContinue_OnClick() {
    Hide(false);
    if (OnContinue) {
        OnContinue();
    }
}

engine::FieldList<ScreenNoInternet> ScreenNoInternet::Fields() {
    return engine::FieldList<ScreenNoInternet>("ScreenNoInternet")
        .Base<UIWindow>()
        .Add("buttonContinue", &ScreenNoInternet::buttonContinue);
}

// This window adds no fields of its own to those of UIWindow.
engine::FieldList<ScreenNoInternetLock> ScreenNoInternetLock::Fields() {
    return engine::FieldList<ScreenNoInternetLock>("ScreenNoInternetLock").Base<UIWindow>();
}

} // namespace Vexa
