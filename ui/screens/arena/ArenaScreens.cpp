/*
 * Builds and drives three screens of a two-player match: the opponent search, the score bar and
 * the result. Each creates its own widgets in BuildContent only when the few it checks are all
 * missing, so the other methods test pointers before using them. The owner passes names and
 * numbers in through SetDetails and SetScore and hears of button presses through stored
 * std::function members. Delayed steps are tweens kept in members and killed on Hide or before a
 * replacement starts, so that a late callback cannot disturb a later showing.
 */
#include "ui/screens/arena/ArenaScreens.h"

#include "core/GameConfig.h"
#include "core/Localization.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/LoadingDots.h"
#include "ui/UIButton.h"
#include "ui/UIStyle.h"
#include "ui/UIKit.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

namespace Kit = UIKit;
using engine::Color;

namespace {

const Color WHITE{1, 1, 1, 1};
const Color GOLD{1.0f, 0.85f, 0.2f, 1.0f};

// Replaces the first {0} only and returns the text unchanged when there is none: "CLAIM x{0}" with
// "2" finds the mark at index 7 and gives "CLAIM x2".
std::string Replace(std::string text, const std::string& value) {
    const size_t at = text.find("{0}");
    return at == std::string::npos ? text : text.replace(at, 3, value);
}

/// Binds a button to a stored action, read when clicked, so later SetActions calls take effect.
void Bind(UIButton* button, std::function<void()>* action) {
    // The listener keeps the pointer, so the action must live as long as the button can be
    // clicked. The screens pass their own members.
    if (button == nullptr) {
        return;
    }
    button->EnsureInit();
    button->AddListener([action] {
        if (*action) {
            (*action)();
        }
    });
}

void SetLabel(engine::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

void SetActive(engine::Component* c, bool active) {
    if (c != nullptr) {
        c->GetGameObject()->SetActive(active);
    }
}

// A group has no graphic of its own; it lets Show and ShowMatchDetails switch everything under it
// with one call.
engine::RectTransform* Group(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = Kit::Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {860, 900});
    return go->GetComponent<engine::RectTransform>();
}

} // namespace

// --- matchmaking ---

void ScreenPVPStart::BuildContent() {
    engine::GameObject* root = GetGameObject();
    const Color ink = ColorUtils::FromHex(UIStyle::INK);
    player1Button = Kit::CaptionButton(root, "Player1Button", {0, 200}, {620, 100}, UIStyle::BLUE, "", &player1Label);
    {
        // The input has the same place and size as Player1Button and stays hidden until that
        // button is clicked.
        engine::GameObject* input = Kit::Rect(root, "Player1Input", {0.5f, 0.5f}, {0, 200}, {620, 100});
        Kit::Image(input, UIStyle::SPRITE_BUTTON, WHITE)->SetRaycastTarget(true);
        engine::Text* text = Kit::Label(input, "Text", "", 50, ink, {0, 0}, {580, 90});
        player1Input = input->AddComponent<engine::InputField>();
        player1Input->SetTextComponent(text);
        player1Input->SetCharacterLimit(64);
        input->SetActive(false);
    }
    Kit::Label(root, "Versus", "VS", 44, GOLD, {0, 100}, {300, 60});

    detailsLoading = Group(root, "DetailsLoading");
    engine::Text* finding =
        Kit::Label(detailsLoading->GetGameObject(), "LabelFindingOpponentLoading", "", 48, ink, {0, -170}, {800, 140});
    labelFindingOpponentLoading = finding->GetGameObject()->AddComponent<LoadingDotsText>();
    // The animated label says it already; a template may show this one instead.
    labelFindingOpponent = Kit::Label(detailsLoading->GetGameObject(), "LabelFindingOpponent", "FINDING OPPONENT", 40,
                                      ink, {0, -170}, {800, 60});
    labelFindingOpponent->GetGameObject()->SetActive(false);

    detailsMatch = Group(root, "DetailsMatch");
    labelOpponentReady = Kit::Label(detailsMatch->GetGameObject(), "LabelOpponentReady", "OPPONENT READY!", 48,
                                    ColorUtils::FromHex(UIStyle::GREEN), {0, -170}, {800, 80});
    detailsMatch->GetGameObject()->SetActive(false);

    player2Label = Kit::Label(root, "Player2Label", "", 52, ink, {0, 10}, {800, 80});
    // Sits on the same object as the opponent's name label, so it is enabled for the search and
    // disabled before the name is written.
    player2Loading = player2Label->GetGameObject()->AddComponent<LoadingDotsText>();

    notEnoughCoins =
        Kit::Rect(root, "NotEnoughCoins", {0.5f, 0.5f}, {0, -260}, {800, 60})->GetComponent<engine::RectTransform>();
    Kit::Label(notEnoughCoins->GetGameObject(), "Label", "NOT ENOUGH COINS", 36, ink, {0, 0}, {800, 60});
    notEnoughCoins->GetGameObject()->SetActive(false);

    buttonPlay = Kit::CaptionButton(root, "ButtonPlay", {0, -300}, {520, 140}, UIStyle::GREEN, "PLAY", nullptr);
    buttonQuit = Kit::CaptionButton(root, "ButtonQuit", {0, -460}, {420, 110}, UIStyle::ORANGE, "BACK", nullptr);
}

void ScreenPVPStart::Init() {
    UIWindow::Init();
    // Builds only if all three are missing. A template that has any one of them keeps its own
    // layout, and whatever else it lacks stays null.
    if (player1Label == nullptr && player2Label == nullptr && buttonPlay == nullptr) {
        BuildContent();
    }
    // Must follow BuildContent, which creates the buttons in the built case.
    Bind(buttonPlay, &OnPlay);
    Bind(buttonQuit, &OnQuit);
    if (player1Button != nullptr) {
        player1Button->EnsureInit();
        player1Button->AddListener(this, &ScreenPVPStart::Player1Button_OnClick);
    }
    if (player1Input != nullptr) {
        player1Input->onEndEdit.AddListener([this](const std::string& text) { Player1Input_OnEndEdit(text); });
    }
}

void ScreenPVPStart::SetActions(std::function<void()> onPlay, std::function<void()> onQuit,
                                std::function<void()> onNameChange,
                                std::function<void(const std::string&)> onNameChanged,
                                std::function<void()> onOpponentReady) {
    OnPlay = std::move(onPlay);
    OnQuit = std::move(onQuit);
    OnNameChange = std::move(onNameChange);
    OnNameChanged = std::move(onNameChanged);
    OnOpponentReady = std::move(onOpponentReady);
}

// Only stores the values. Show writes the first name and ShowMatchDetails the second, so call this
// before Show; a call while the screen is up does not change the first label by itself.
void ScreenPVPStart::SetDetails(const std::string& player1, const std::string& player2, int price, int rewardCoins,
                                bool playerHasCoins) {
    player1Name = player1;
    player2Name = player2;
    entryPrice = price;
    reward = rewardCoins;
    hasCoins = playerHasCoins;
}

void ScreenPVPStart::Show(bool instant) {
    EnsureInit();
    UIWindow::Show(instant);
    std::string finding = "FINDING OPPONENT";
    if (Localization* l = Localization::instance()) {
        finding = l->txtFindingOpponent;
        SetLabel(labelFindingOpponent, l->txtFindingOpponent);
        SetLabel(labelOpponentReady, l->txtOpponentReady);
    }
    if (labelFindingOpponentLoading != nullptr) {
        // The dots go on a line of their own, behind a blank.
        labelFindingOpponentLoading->prefix = finding + "\n ";
    }
    // Cleared before the input is hidden, because hiding it can report the end of an edit;
    // Player1Input_OnEndEdit then ignores that report and the name stays.
    editing = false;
    SetActive(player1Input, false);
    if (player1Button != nullptr) {
        player1Button->SetInteractable(true);
    }
    SetActive(player1Label, true);
    SetLabel(player1Label, player1Name);
    SetLabel(player2Label, "");
    if (player2Loading != nullptr) {
        player2Loading->SetEnabled(true);
    }
    SetActive(detailsLoading, true);
    SetActive(detailsMatch, false);
    // Both stay hidden through the search. ShowMatchDetails does not bring them back itself; it
    // calls OnOpponentReady, where the owner can react.
    for (UIButton* button : {buttonPlay, buttonQuit}) {
        if (button != nullptr) {
            button->Hide(true);
        }
    }
    SetActive(notEnoughCoins, false);
    // A second Show without a Hide would otherwise leave two searches running, and the opponent
    // would be reported twice.
    tweenDelayed.Kill();
    // The first showing of this instance waits a fixed time; later ones draw a random time between
    // the two limits. showCount is not reset by Hide.
    const float wait =
        showCount == 0 ? FIRST_SEARCH_SECONDS : engine::Random::Range(SEARCH_SECONDS_MIN, SEARCH_SECONDS_MAX);
    ++showCount;
    // Tested when the call fires, since the screen may be gone by then.
    engine::Ref<ScreenPVPStart> self(this);
    tweenDelayed = engine::Tweens::DelayedCall(
        wait,
        [self] {
            if (self) {
                self.Get()->ShowMatchDetails();
            }
        },
        true);
}

void ScreenPVPStart::Hide(bool instant) {
    UIWindow::Hide(instant);
    // A search cut short by closing the screen must not report an opponent afterwards.
    tweenDelayed.Kill();
}

void ScreenPVPStart::ShowMatchDetails() {
    // Disabled before the label is set, as both work on the same text object.
    if (player2Loading != nullptr) {
        player2Loading->SetEnabled(false);
    }
    SetLabel(player2Label, player2Name);
    SetActive(detailsLoading, false);
    SetActive(detailsMatch, true);
    // Called last, so the owner finds the match details already showing and can change them.
    if (OnOpponentReady) {
        OnOpponentReady();
    }
}

void ScreenPVPStart::Player1Button_OnClick() {
    // Opens the edit: Player1Input_OnEndEdit accepts a result only while this is set. The search
    // timer is not stopped here.
    editing = true;
    if (player1Input != nullptr) {
        // The object is switched on before the field is filled and activated.
        player1Input->GetGameObject()->SetActive(true);
        player1Input->SetTextWithoutNotify(player1Name);
        // A limit of 12 is used as it is; zero or a negative one falls back to 64.
        player1Input->SetCharacterLimit(playerNameLimit > 0 ? playerNameLimit : 64);
        player1Input->ActivateInputField();
        player1Input->SelectAll();
    }
    if (player1Button != nullptr) {
        player1Button->SetInteractable(false);
    }
    SetActive(player1Label, false);
    if (OnNameChange) {
        OnNameChange();
    }
}

void ScreenPVPStart::Player1Input_OnEndEdit(const std::string& value) {
    if (!editing) {
        return; // the field reports the end of an edit also when it is hidden without one
    }
    // Cleared before the field is hidden below, so an end-of-edit report caused by the hiding is
    // ignored and OnNameChanged runs once per edit.
    editing = false;
    // The stored name is what checkPlayerName returns, and the label and OnNameChanged get that
    // same name rather than the typed text.
    player1Name = checkPlayerName ? checkPlayerName(value) : value;
    SetActive(player1Input, false);
    if (player1Button != nullptr) {
        player1Button->SetInteractable(true);
    }
    SetActive(player1Label, true);
    SetLabel(player1Label, player1Name);
    if (OnNameChanged) {
        OnNameChanged(player1Name);
    }
}

// Lists the five values that SetDetails stores on top of UIWindow's fields; widgets and callbacks
// are not listed.
engine::FieldList<ScreenPVPStart> ScreenPVPStart::Fields() {
    return engine::FieldList<ScreenPVPStart>("ScreenPVPStart")
        .Base<UIWindow>()
        .Add("player1Name", &ScreenPVPStart::player1Name)
        .Add("player2Name", &ScreenPVPStart::player2Name)
        .Add("entryPrice", &ScreenPVPStart::entryPrice)
        .Add("reward", &ScreenPVPStart::reward)
        .Add("hasCoins", &ScreenPVPStart::hasCoins);
}

// --- score bar ---

void ScreenPVPIngame::BuildContent() {
    engine::GameObject* root = GetGameObject();
    // Hung from the top edge, so the bar stays on screen whatever the window's shape: it sits below the HUD's coin
    // and ticket counters (the top 240 units), and the scorer's message below the bar.
    engine::GameObject* bar = Kit::Rect(root, "Bar", {0.5f, 1.0f}, {0, -280}, {1000, 200});
    // The names run outwards from the scores, clear of the pause button at the screen's left edge.
    player1Label = Kit::Label(bar, "Player1Label", "", 40, WHITE, {-260, 0}, {260, 60},
                              {.align = engine::TextAnchor::MiddleRight});
    // The two sides mirror each other around the bar's centre, with scores at -70 and 70 and names
    // at -260 and 260, so move them in pairs.
    player1Score = Kit::Label(bar, "Player1Score", "0", 64, GOLD, {-70, 0}, {100, 80});
    player2Score = Kit::Label(bar, "Player2Score", "0", 64, GOLD, {70, 0}, {100, 80});
    player2Label =
        Kit::Label(bar, "Player2Label", "", 40, WHITE, {260, 0}, {260, 60}, {.align = engine::TextAnchor::MiddleLeft});
    player1Win = Kit::Label(bar, "Player1Win", "WIN!", 36, GOLD, {-260, -60}, {260, 50});
    player2Win = Kit::Label(bar, "Player2Win", "WIN!", 36, GOLD, {260, -60}, {260, 50});
    engine::GameObject* message = Kit::Rect(root, "Message", {0.5f, 1.0f}, {0, -480}, {1000, 100});
    infoLabel = Kit::Label(message, "InfoLabel", "", 72, GOLD, {0, 0}, {1000, 100});
    for (engine::Text* t : {player1Label, player2Label, infoLabel}) {
        Kit::AddOutline(t); // read over sky, turf and the pale walls alike
    }
    // These appear on events only: the WIN labels through SetScore and the message through
    // ShowScored.
    for (engine::Text* t : {player1Win, player2Win, infoLabel}) {
        SetActive(t, false);
    }
}

void ScreenPVPIngame::Init() {
    UIItem::Init();
    // As on the search screen, one supplied widget out of the three is enough to keep the
    // template's layout.
    if (player1Label == nullptr && player1Score == nullptr && infoLabel == nullptr) {
        BuildContent();
    }
}

void ScreenPVPIngame::Show(bool instant) {
    EnsureInit();
    UIItem::Show(instant);
    // Without a Localization instance the labels keep the texts they already have.
    if (Localization* l = Localization::instance()) {
        SetLabel(player1Win, l->txtWin);
        SetLabel(player2Win, l->txtWin);
    }
    // Hides the WIN labels whatever the score is, so SetScore has to come after Show to bring one
    // up. The score numbers are not reset here.
    for (engine::Text* t : {infoLabel, player1Win, player2Win}) {
        SetActive(t, false);
    }
}

void ScreenPVPIngame::Hide(bool instant) {
    UIItem::Hide(instant);
    // Killing the sequence also drops its closing callback, so the message is hidden by hand on
    // the next line.
    tweenScored.Kill();
    SetActive(infoLabel, false);
}

void ScreenPVPIngame::SetDetails(const std::string& player1, const std::string& player2) {
    // Lets the owner fill the bar before its first Show.
    EnsureInit();
    SetLabel(player1Label, player1);
    SetLabel(player2Label, player2);
}

void ScreenPVPIngame::SetScore(int score1, int score2) {
    EnsureInit();
    SetLabel(player1Score, std::to_string(score1));
    SetLabel(player2Score, std::to_string(score2));
    // Shown at exactly WIN_SCORE; a later call with another score, such as 0 for a new match,
    // hides the label again.
    SetActive(player1Win, score1 == WIN_SCORE);
    SetActive(player2Win, score2 == WIN_SCORE);
}

// At v = 0.25 the scale is halfway between SCORED_START_SCALE and 1, and from v = 0.5 on it is 1.
// Under the InSine ease in ShowScored, v reaches 0.5 after two thirds of the growing time.
float ScreenPVPIngame::ScoredScale(float v) {
    // Full size is reached at half the growth; the rest of it holds.
    return SCORED_START_SCALE + (1.0f - SCORED_START_SCALE) * std::clamp(2.0f * v, 0.0f, 1.0f);
}

void ScreenPVPIngame::ShowScored(const std::string& playerName) {
    EnsureInit();
    if (infoLabel == nullptr) {
        return;
    }
    // When two goals come close together, the first sequence would otherwise hide the second
    // message at its own end.
    tweenScored.Kill();
    const Localization* l = Localization::instance();
    SetLabel(infoLabel, l != nullptr ? Replace(l->txtScored, playerName) : playerName + " SCORED!");
    engine::GameObject* label = infoLabel->GetGameObject();
    label->SetActive(true);
    // The tween callbacks hold this reference instead of the screen and test it on each use, so
    // they do nothing once the label is gone.
    engine::Ref<engine::Transform> ref(label->GetTransform());
    const auto scale = [ref](float s) {
        if (ref) {
            ref.Get()->SetLocalScale({s, s, s});
        }
    };
    // Applied at once, so the message does not show at the size left by the one before.
    scale(SCORED_START_SCALE);
    auto sequence = engine::Tweens::CreateSequence();
    sequence.Append(engine::Tweens::Value(0.0f, 1.0f, SCORED_GROW_SECONDS, [scale](float v) {
                        scale(ScoredScale(v));
                    }).SetEase(engine::Ease::InSine));
    sequence.AppendInterval(SCORED_HOLD_SECONDS);
    // After growing and holding, the message hides itself; the owner needs no call to end it.
    sequence.AppendCallback([ref] {
        if (ref) {
            ref.Get()->GetGameObject()->SetActive(false);
        }
    });
    tweenScored = sequence;
}

void ScreenPVPIngame::OnDestroy() {
    tweenScored.Kill();
    UIItem::OnDestroy();
}

// Adds nothing to UIItem's fields: names and scores are kept only as label text, and the owner
// sets them again.
engine::FieldList<ScreenPVPIngame> ScreenPVPIngame::Fields() {
    return engine::FieldList<ScreenPVPIngame>("ScreenPVPIngame").Base<UIItem>();
}

// --- result ---

void ScreenFinishPVP::BuildContent() {
    engine::GameObject* root = GetGameObject();
    // The window's header carries the win title; the lose title takes its place on a loss.
    engine::GameObject* header = nullptr;
    if (engine::Transform* h = root->GetTransform()->Find("Header")) {
        header = h->GetGameObject();
    }
    // Without a Header child the titles go on the window itself, 360 units above its centre
    // instead of 4 units up in the header.
    engine::GameObject* titleParent = header != nullptr ? header : root;
    const engine::Vector2 titleAt = header != nullptr ? engine::Vector2{0, 4} : engine::Vector2{0, 360};
    if (header != nullptr) {
        // The header's own title would show through the two created below.
        if (engine::Transform* t = header->GetTransform()->Find("Title")) {
            t->GetGameObject()->SetActive(false);
        }
    }
    // Both titles share one place, and SetDetails shows exactly one of them.
    titleWinLabel = Kit::Label(titleParent, "TitleWin", "YOU WIN !", 64, WHITE, titleAt, {740, 120});
    titleLoseLabel = Kit::Label(titleParent, "TitleLose", "YOU LOSE !", 64, WHITE, titleAt, {740, 120});
    titleWin = titleWinLabel->GetGameObject();
    titleLose = titleLoseLabel->GetGameObject();

    reward = Kit::Rect(root, "Reward", {0.5f, 0.5f}, {0, 140}, {800, 240});
    rewardDescriptionLabel =
        Kit::Label(reward, "RewardDescription", "REWARD", 44, ColorUtils::FromHex(UIStyle::INK), {0, 70}, {800, 60});
    rewardCoin = Kit::Rect(reward, "RewardCoin", {0.5f, 0.5f}, {-140, -40}, {110, 110});
    Kit::Image(rewardCoin, UIStyle::SPRITE_ROUND, GOLD);
    rewardLabel = Kit::Label(reward, "RewardLabel", "", 72, GOLD, {60, -40}, {400, 100});

    // The claim button and the big continue button share a place as well: a win shows the first, a
    // loss the second.
    buttonClaim =
        Kit::CaptionButton(root, "ButtonClaim", {0, -80}, {560, 150}, UIStyle::GREEN, "CLAIM x2", &buttonClaimLabel);
    buttonContinueBig = Kit::CaptionButton(root, "ButtonContinueBig", {0, -80}, {560, 150}, UIStyle::GREEN, "CONTINUE",
                                           &labelContinueBig);
    buttonContinueSmall = Kit::CaptionButton(root, "ButtonContinueSmall", {0, -260}, {380, 100}, UIStyle::ORANGE,
                                             "NO THANKS", &labelContinueSmall);
}

void ScreenFinishPVP::Init() {
    UIWindow::Init();
    if (buttonClaim == nullptr && buttonContinueBig == nullptr && rewardLabel == nullptr) {
        BuildContent();
    }
    Bind(buttonClaim, &OnClaim);
    // Both continue buttons run the same action, so the owner is not told which one was pressed.
    Bind(buttonContinueBig, &OnContinue);
    Bind(buttonContinueSmall, &OnContinue);
}

void ScreenFinishPVP::SetActions(std::function<void()> onClaim, std::function<void()> onContinue) {
    OnClaim = std::move(onClaim);
    OnContinue = std::move(onContinue);
}

void ScreenFinishPVP::Show(bool instant) {
    EnsureInit();
    UIWindow::Show(instant);
    // Sets only the fixed texts. The claim label carries a number and is written by SetDetails, so
    // it is not touched here.
    if (Localization* l = Localization::instance()) {
        SetLabel(rewardDescriptionLabel, l->txtReward);
        SetLabel(titleWinLabel, l->txtYouWin);
        SetLabel(titleLoseLabel, l->txtYouLose);
        SetLabel(labelContinueBig, l->txtContinue);
        SetLabel(labelContinueSmall, l->txtNoThanks);
    }
}

void ScreenFinishPVP::Hide(bool instant) {
    // A pending call would show the small continue button, or go on counting, on a window that is
    // being hidden.
    tweenShowContinue.Kill();
    tweenRewardIncrease.Kill();
    UIWindow::Hide(instant);
}

void ScreenFinishPVP::SetDetails(bool playerWon, int coins, int rewardMultiplier) {
    // The widgets must exist before they are switched below, and this may be called before the
    // first Show.
    EnsureInit();
    win = playerWon;
    rewardCoins = coins;
    multiplier = rewardMultiplier;
    // Done before the loss branch returns: the pending call of an earlier win would bring up the
    // small continue button on a loss.
    tweenShowContinue.Kill();
    if (titleWin != nullptr) {
        titleWin->SetActive(win);
    }
    if (titleLose != nullptr) {
        titleLose->SetActive(!win);
    }
    if (buttonContinueSmall != nullptr) {
        buttonContinueSmall->Hide(true);
    }
    // A loss offers only the big continue button. The reward and claim texts keep their old
    // values, as both widgets are hidden.
    if (!win) {
        if (buttonContinueBig != nullptr) {
            buttonContinueBig->Show(true);
        }
        if (buttonClaim != nullptr) {
            buttonClaim->Hide(true);
        }
        if (reward != nullptr) {
            reward->SetActive(false);
        }
        return;
    }
    if (buttonContinueBig != nullptr) {
        buttonContinueBig->Hide(true);
    }
    if (buttonClaim != nullptr) {
        buttonClaim->Show(true);
    }
    // Also covers a template without this button: the reference is then empty and the call does
    // nothing.
    engine::Ref<UIButton> small(buttonContinueSmall);
    // On a win the way out without claiming appears only after this delay, which counts from
    // SetDetails and not from Show.
    tweenShowContinue = engine::Tweens::DelayedCall(
        GameConfig::NOTHANKSDELAY,
        [small] {
            if (small) {
                small.Get()->Show(false);
            }
        },
        true);
    if (reward != nullptr) {
        reward->SetActive(true);
    }
    SetLabel(rewardLabel, std::to_string(coins));
    const Localization* l = Localization::instance();
    // A multiplier of 3 gives "CLAIM x3" with the built-in text.
    SetLabel(buttonClaimLabel,
             Replace(l != nullptr ? l->txtClaimXNo : std::string("CLAIM x{0}"), std::to_string(multiplier)));
}

void ScreenFinishPVP::ShowRewardIncrease(int newAmount, float duration) {
    EnsureInit();
    tweenRewardIncrease.Kill();
    // The target is stored at once, so a second call starts from the first one's target and not
    // from the number on screen. Going 50 to 100 and then to 150, the second count starts at 100.
    const int from = rewardCoins;
    rewardCoins = newAmount;
    engine::Ref<engine::Text> ref(rewardLabel);
    tweenRewardIncrease =
        engine::Tweens::Value(static_cast<float>(from), static_cast<float>(newAmount), duration,
                              [ref](float v) {
                                  if (ref) {
                                      // Rounded to the nearest coin: halfway from 50 to 101 the
                                      // value is 75.5 and the label shows 76. The last step shows
                                      // newAmount itself.
                                      ref.Get()->SetText(std::to_string(static_cast<int>(std::lround(v))));
                                  }
                              })
            .SetEase(engine::Ease::Linear)
            .SetUpdate(engine::UpdateType::Unscaled);
}

// Stops both tweens before the base class tears the window down.
void ScreenFinishPVP::OnDestroy() {
    tweenShowContinue.Kill();
    tweenRewardIncrease.Kill();
    UIWindow::OnDestroy();
}

// Only the coin amount is listed on top of UIWindow's fields; win and multiplier come from the
// next SetDetails.
engine::FieldList<ScreenFinishPVP> ScreenFinishPVP::Fields() {
    return engine::FieldList<ScreenFinishPVP>("ScreenFinishPVP")
        .Base<UIWindow>()
        .Add("rewardCoins", &ScreenFinishPVP::rewardCoins);
}

} // namespace Vexa
