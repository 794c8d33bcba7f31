/*
 * Deals two game mode cards and lets the player pick one, reshuffle or decline. DealCards stores
 * the pair, hides the details and triggers the shuffle clip, while a tween sequence times the
 * faces, the later buttons and the idle sway. The clip's events travel through CardsEvents back to
 * the window, which then reveals the title and play button of the card that landed. Clip and
 * sequence both count from the deal's start, so their constants have to fit together. Clicks hand
 * the chosen mode to the owner's callback and leave closing to it.
 */
#include "ui/screens/menu/ScreenPickGame.h"

#include "core/GameConfig.h"
#include "core/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/UIButton.h"
#include "ui/UIPublicEvents.h"
#include "ui/UIStyle.h"
#include "ui/UIKit.h"
#include "ui/screens/menu/MenuScreenKit.h"
#include "ui/screens/menu/MenuScreenUtil.h"

namespace Vexa {

namespace Kit = UIKit;
namespace MKit = MenuScreenKit;
using MenuScreenUtil::SetActive;
using MenuScreenUtil::SetText;

// --- card events ---

void CardsEvents::StartShuffle() {
    UIPublicEvents::FireOnUICardsShuffle();
}

// The window's callback runs before the public event, so the card's title and button are already
// being shown when listeners hear of the deal. With no callback set, the public event still goes
// out.
void CardsEvents::ArrivedCard1() {
    if (OnArrivedCard1) {
        OnArrivedCard1();
    }
    UIPublicEvents::FireOnUICardDeal();
}

void CardsEvents::ArrivedCard2() {
    if (OnArrivedCard2) {
        OnArrivedCard2();
    }
    UIPublicEvents::FireOnUICardDeal();
}

// Names are matched as text against the events listed in the shuffle clip, so a rename has to be
// made in both places. An unknown name is ignored.
void CardsEvents::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "StartShuffle") {
        StartShuffle();
    } else if (event.functionName == "ArrivedCard1") {
        ArrivedCard1();
    } else if (event.functionName == "ArrivedCard2") {
        ArrivedCard2();
    }
}

// The list is empty because the arrival callbacks are set in code by DealCards.
engine::FieldList<CardsEvents> CardsEvents::Fields() {
    return engine::FieldList<CardsEvents>("CardsEvents");
}

// --- window ---

namespace {

constexpr const char* CARD_BACK = "UI/Sprites/menu-card-back";
/// The card pictures' size (art 340 x 420) and the centre of the band at their foot that carries the title.
constexpr engine::Vector2 CARD_SIZE{340, 420};
// Measured from the card's centre: the foot of a 420 high card lies at -210, so the title's centre
// sits 94 above it.
constexpr float TITLE_Y = -116.0f;

// A play button under a card; the rewarded one carries the RV-ticket mark.
UIButton* PlayButton(engine::GameObject* root, const std::string& name, float x, bool rewarded, engine::Text** label) {
    UIButton* button =
        Kit::CaptionButton(root, name, {x, -205}, {320, 110}, rewarded ? "A046F0" : UIStyle::GREEN, "PLAY", label);
    if (rewarded) {
        // The icon hangs on the same moveTarget as the button's content, so it follows that object
        // when it moves.
        engine::GameObject* content = button->moveTarget->GetGameObject();
        engine::GameObject* icon = Kit::Rect(content, "Icon", {0.5f, 0.5f}, {-105, 0}, {70, 70});
        Kit::Image(icon, UIStyle::ICON_RVTICKET, engine::Color::White());
        // The caption shifts right by 30 to make room for the icon at -105. The label argument
        // itself must not be null for a rewarded button, though the text it points to may be.
        if (*label != nullptr) {
            engine::RectTransform::Of((*label)->GetGameObject())->SetAnchoredPosition({30, 0});
        }
    }
    return button;
}

} // namespace

// Builds the clips and the state machine in code. Rest is the starting state, a shuffle trigger
// leads to Shuffle, Shuffle falls back to Rest when it has played out, and playIdle leads from
// Rest to Idle. The track names "Card1" and "Card2" have to match the child objects made in
// BuildContent.
std::shared_ptr<engine::AnimatorController> ScreenPickGame::CardsController() {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    using engine::Keyframe;
    // Every clip keys every channel, so each state sets the whole pose (clips snap, nothing blends).
    const auto pose = [](engine::AnimationClip& clip, const std::string& card, AnimationCurve x, AnimationCurve y,
                         AnimationCurve tilt, AnimationCurve scale) {
        clip.tracks.push_back({card, AnimatedProperty::LocalPositionX, std::move(x)});
        clip.tracks.push_back({card, AnimatedProperty::LocalPositionY, y});
        clip.tracks.push_back({card, AnimatedProperty::LocalEulerZ, std::move(tilt)});
        // The curve is copied for x and moved for y, so this line has to stay ahead of the next
        // one.
        clip.tracks.push_back({card, AnimatedProperty::LocalScaleX, scale});
        clip.tracks.push_back({card, AnimatedProperty::LocalScaleY, std::move(scale)});
    };
    // A single key makes a constant curve, used for channels that don't move in a clip.
    const auto hold = [](float v) { return AnimationCurve{Keyframe(0.0f, v)}; };

    auto rest = std::make_shared<engine::AnimationClip>();
    rest->name = "CardsRest";
    rest->length = 0.1f;
    // The same places the deal ends in and the idle sways around, so changing state causes no
    // jump.
    pose(*rest, "Card1", hold(-CARD_X), hold(0), hold(0), hold(1));
    pose(*rest, "Card2", hold(CARD_X), hold(0), hold(0), hold(1));

    // The deal: both cards leave a small tilted stack in the middle and land in their places when they report
    // their arrival.
    auto shuffle = std::make_shared<engine::AnimationClip>();
    shuffle->name = "CardsShuffle";
    // The extra 0.15 s lets the clip run on past the second arrival, so its event falls well
    // inside the clip. Card 2 has to be the later one for this to hold.
    shuffle->length = CARD2_ARRIVAL + 0.15f;
    const auto deal = [&](const std::string& card, float side, float arrival) {
        // Each flight takes 0.45 s: an arrival at 1.0 s would leave the stack at 0.55 s. An
        // arrival has to be later than 0.45 s, or the start key would no longer follow the key at
        // time 0.
        const float start = arrival - 0.45f;
        // The side gives both direction and tilt. For card 1 it is -1, so the card starts tilted
        // by +8 and lands at -CARD_X; card 2 starts at -8 and lands at CARD_X.
        pose(*shuffle, card, AnimationCurve{Keyframe(start, 0.0f), Keyframe(arrival, side * CARD_X)},
             AnimationCurve{Keyframe(0.0f, -20.0f), Keyframe(start, -20.0f), Keyframe(arrival, 0.0f)},
             AnimationCurve{Keyframe(0.0f, -8.0f * side), Keyframe(start, -8.0f * side), Keyframe(arrival, 0.0f)},
             AnimationCurve{Keyframe(0.0f, 0.85f), Keyframe(start, 0.85f), Keyframe(arrival, 1.0f)});
    };
    deal("Card1", -1.0f, CARD1_ARRIVAL);
    deal("Card2", 1.0f, CARD2_ARRIVAL);
    // The arrival events share their constants with the position curves, so a card's details
    // appear just as it lands, even if the timing is changed.
    shuffle->events = {
        {0.0f, "StartShuffle", ""}, {CARD1_ARRIVAL, "ArrivedCard1", ""}, {CARD2_ARRIVAL, "ArrivedCard2", ""}};

    // The idle sway, a smooth loop through its quarter points.
    auto idle = std::make_shared<engine::AnimationClip>();
    idle->name = "CardsIdle";
    idle->length = IDLE_PERIOD;
    idle->loop = true;
    // Card 2 runs half a loop behind card 1: the same wave, mirrored.
    const auto wave = [](float amplitude, bool behind) {
        // With an amplitude of 4 the five keys are 0, 4, 0, -4, 0, and for the card behind 0, -4,
        // 0, 4, 0. Both start and end at 0, which closes the loop and meets the Rest pose.
        const float q = IDLE_PERIOD / 4.0f;
        const float a = behind ? -amplitude : amplitude;
        return AnimationCurve{Keyframe(0, 0), Keyframe(q, a), Keyframe(2 * q, 0), Keyframe(3 * q, -a),
                              Keyframe(4 * q, 0)};
    };
    // Only height and tilt sway; x and scale keep their Rest values, because a clip has to key
    // them all.
    pose(*idle, "Card1", hold(-CARD_X), wave(IDLE_LIFT, false), wave(IDLE_TILT, false), hold(1));
    pose(*idle, "Card2", hold(CARD_X), wave(IDLE_LIFT, true), wave(IDLE_TILT, true), hold(1));

    using Mode = engine::AnimatorCondition::Mode;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"playIdle", engine::AnimatorParameterType::Bool},
                              {"stopIdle", engine::AnimatorParameterType::Trigger},
                              {"shuffle", engine::AnimatorParameterType::Trigger}};
    controller->states = {{"Rest", rest}, {"Shuffle", shuffle}, {"Idle", idle}};
    controller->defaultState = "Rest";
    // Carries no condition: the exit time alone ends the deal, after the whole clip has played.
    engine::AnimatorTransition toRest{"Shuffle", "Rest", {}};
    toRest.hasExitTime = true;
    toRest.exitTime = 1.0f;
    controller->transitions = {
        {"", "Shuffle", {{"shuffle", Mode::Trigger}}},
        {"Shuffle", "Shuffle", {{"shuffle", Mode::Trigger}}}, // a new deal restarts a running one
        {"Idle", "Rest", {{"stopIdle", Mode::Trigger}}},
        toRest,
        {"Rest", "Idle", {{"playIdle", Mode::If}}},
    };
    return controller;
}

// The order follows the numeric values of GameMode starting at 1, so a change to the enum has to
// be repeated here.
const std::array<const char*, 6> ScreenPickGame::gameModesCardMaterials = {
    "UI/Sprites/menu-card-superbonus", "UI/Sprites/menu-card-challenge", "UI/Sprites/menu-card-race",
    "UI/Sprites/menu-card-banana",     "UI/Sprites/menu-card-portal",    "UI/Sprites/menu-card-goalball"};

const char* ScreenPickGame::GetGameModeMaterial(GameMode mode) {
    // Value 3 gives index 2, the race picture. Values 0 and 7 give -1 and 6, both outside the
    // table, and get the card back.
    const int index = static_cast<int>(mode) - 1;
    return index >= 0 && index < static_cast<int>(gameModesCardMaterials.size())
               ? gameModesCardMaterials[static_cast<size_t>(index)]
               : CARD_BACK;
}

// Creates everything the window shows and fills the fields the other methods use. The cards come
// before the animator that moves them, and CardsEvents sits on the animator's own object to
// receive its clip events.
void ScreenPickGame::BuildContent() {
    engine::GameObject* root = GetGameObject();
    cardsRender = Kit::Rect(root, "Cards", {0.5f, 0.5f}, {0, 70}, {800, 440});
    cardsEvents = cardsRender->AddComponent<CardsEvents>();
    const auto card = [&](const std::string& name, float x, engine::Text** title) {
        engine::GameObject* go = Kit::Rect(cardsRender, name, {0.5f, 0.5f}, {x, 0}, CARD_SIZE);
        engine::Image* face = Kit::Image(go, CARD_BACK, engine::Color::White());
        face->SetType(engine::Image::Type::Simple);
        *title = MKit::Title(go, "Title", "", 40, {0.5f, 0.5f}, {0, TITLE_Y}, {320, 108});
        return face;
    };
    card1 = card("Card1", -CARD_X, &textOption1);
    card2 = card("Card2", CARD_X, &textOption2);
    cardsAnimator = cardsRender->AddComponent<engine::Animator>();
    cardsAnimator->SetController(CardsController());
    // The cards run on unscaled time, so a slowed or paused game clock doesn't hold up the deal.
    cardsAnimator->unscaledTime = true;
    // Each card has a plain and a rewarded button at the same spot. DealCards hides all four and
    // ShowCardDetails brings back one for each card, so the two never overlap.
    buttonSelectOption1 = PlayButton(root, "ButtonSelectOption1", -190, false, &buttonSelectOption1Label);
    buttonSelectOption2 = PlayButton(root, "ButtonSelectOption2", 190, false, &buttonSelectOption2Label);
    buttonSelectOption1Rewarded =
        PlayButton(root, "ButtonSelectOption1Rewarded", -190, true, &buttonSelectOption1RewardedLabel);
    buttonSelectOption2Rewarded =
        PlayButton(root, "ButtonSelectOption2Rewarded", 190, true, &buttonSelectOption2RewardedLabel);
    buttonRefresh =
        Kit::CaptionButton(root, "ButtonRefresh", {0, -325}, {420, 100}, UIStyle::BLUE, "SHUFFLE", &buttonRefreshLabel);
    {
        engine::GameObject* icon =
            Kit::Rect(buttonRefresh->moveTarget->GetGameObject(), "Icon", {0.5f, 0.5f}, {-150, 0}, {64, 64});
        Kit::Image(icon, UIStyle::ICON_RVTICKET, engine::Color::White());
        // Moved aside for the ticket icon at -150, as PlayButton does for its own icon.
        engine::RectTransform::Of(buttonRefreshLabel->GetGameObject())->SetAnchoredPosition({34, 0});
        buttonRefreshLabel->SetFontSize(46);
    }
    buttonContinue =
        Kit::CaptionButton(root, "ButtonContinue", {0, -418}, {320, 70}, "00000000", "NO THANKS", &buttonContinueLabel);
    if (buttonContinueLabel != nullptr) {
        buttonContinueLabel->SetFontSize(38);
        buttonContinueLabel->SetColor(ColorUtils::FromHex(UIStyle::INK));
    }
    // Going on without a pick is offered only after the deal, through the owner: no close button.
    if (closeButton != nullptr) {
        closeButton->GetGameObject()->SetActive(false);
        // Cleared so that later code treats the window as having no close button.
        closeButton = nullptr;
    }
    // Face down before the first deal: the plain play buttons stand under the cards.
    buttonSelectOption1Rewarded->Hide(true);
    buttonSelectOption2Rewarded->Hide(true);
}

void ScreenPickGame::Init() {
    // Dealt between some career levels: the cards and their buttons go while it is shut.
    BuildDefaultLayout(buttonSelectOption1 == nullptr && buttonContinue == nullptr, true, [this] { BuildContent(); });
    const auto bind = [](UIButton* button, std::function<void()> action) {
        if (button != nullptr) {
            // The button may not have been initialised yet at this point, so that is done before a
            // listener is added.
            button->EnsureInit();
            button->AddListener(std::move(action));
        }
    };
    // The options are read at the click, not at binding time, so the same listeners serve every
    // later deal. Without an owner callback a click does nothing.
    const auto select = [this](bool first) {
        if (OnSelect) {
            OnSelect(first ? options.first : options.second);
        }
    };
    // The plain and rewarded buttons report the same choice; the owner receives only the mode and
    // has to work out for itself whether it is a rewarded one.
    bind(buttonSelectOption1, [select] { select(true); });
    bind(buttonSelectOption1Rewarded, [select] { select(true); });
    bind(buttonSelectOption2, [select] { select(false); });
    bind(buttonSelectOption2Rewarded, [select] { select(false); });
    bind(buttonContinue, [this] { MenuScreenUtil::Invoke(OnContinue); });
    bind(buttonRefresh, [this] { MenuScreenUtil::Invoke(OnRefresh); });
    UIWindow::Init();
}

void ScreenPickGame::Show(bool instant) {
    // Init has to have run before the fields below are used, whichever public method is called
    // first.
    EnsureInit();
    UIWindow::Show(instant);
    // Undoes the switch-off in Hide. Show doesn't start a deal; that takes a separate call to
    // DealCards.
    SetActive(cardsRender, true);
    if (Localization* loc = Localization::instance()) {
        SetText(buttonContinueLabel, loc->txtNoThanks);
        SetText(buttonRefreshLabel, loc->txtShuffle);
        SetText(buttonSelectOption1Label, loc->txtPlay);
        SetText(buttonSelectOption2Label, loc->txtPlay);
        SetText(buttonSelectOption1RewardedLabel, loc->txtPlay);
        SetText(buttonSelectOption2RewardedLabel, loc->txtPlay);
    }
}

void ScreenPickGame::Hide(bool instant) {
    // Otherwise the pending steps would go on showing buttons on a closed window.
    tweenDealCards.Kill();
    UIWindow::Hide(instant);
    SetActive(cardsRender, false);
}

void ScreenPickGame::ForgetLayout() {
    // The sequence has to stop before the pointers go: its callbacks use these fields, and the
    // last one keeps its own copy of the animator pointer, which clearing the field doesn't reach.
    tweenDealCards.Kill();
    textOption1 = textOption2 = nullptr;
    buttonSelectOption1 = buttonSelectOption2 = nullptr;
    buttonSelectOption1Rewarded = buttonSelectOption2Rewarded = nullptr;
    buttonSelectOption1Label = buttonSelectOption2Label = nullptr;
    buttonSelectOption1RewardedLabel = buttonSelectOption2RewardedLabel = nullptr;
    buttonContinue = buttonRefresh = nullptr;
    buttonContinueLabel = buttonRefreshLabel = nullptr;
    cardsRender = nullptr;
    cardsAnimator = nullptr;
    cardsEvents = nullptr;
    card1 = card2 = nullptr;
}

void ScreenPickGame::OnDestroy() {
    tweenDealCards.Kill();
    if (cardsEvents != nullptr) {
        // Both callbacks capture this window, so they are removed before it goes, in case the
        // component outlives it.
        cardsEvents->OnArrivedCard1 = nullptr;
        cardsEvents->OnArrivedCard2 = nullptr;
    }
    UIWindow::OnDestroy();
}

void ScreenPickGame::SetActions(std::function<void(GameMode)> onSelect, std::function<void()> onContinue,
                                std::function<void()> onRefresh) {
    EnsureInit();
    OnSelect = std::move(onSelect);
    OnContinue = std::move(onContinue);
    OnRefresh = std::move(onRefresh);
}

void ScreenPickGame::SetOptions(std::pair<GameMode, GameMode> value) {
    // Stored before anything else, because the clicks, the faces and the arrival callbacks all
    // read the pair from here. Only the titles change now; the pictures wait for SetFaces.
    options = value;
    SetText(textOption1, GetGameModeTitle(options.first));
    SetText(textOption2, GetGameModeTitle(options.second));
}

// Takes the localized title, or built-in English when there is no Localization. The spaces after a
// line break push the second word to the right. A mode without a case gets an empty title.
std::string ScreenPickGame::GetGameModeTitle(GameMode mode) {
    Localization* loc = Localization::instance();
    switch (mode) {
    case GameMode::SuperBonus:
        return loc != nullptr ? loc->txtSuperBonus : "SUPER\n    BONUS";
    case GameMode::Challenge:
        return loc != nullptr ? loc->txtChallenge : "CHALLENGE";
    case GameMode::Race:
        return loc != nullptr ? loc->txtRace : "RACE\n ";
    case GameMode::BananaFrenzy:
        return loc != nullptr ? loc->txtBananaFrenzy : "BANANA\n     FRENZY";
    case GameMode::PortalRun:
        return loc != nullptr ? loc->txtPortalRun : "PORTAL\n      RUN";
    case GameMode::Football:
        return loc != nullptr ? loc->txtGoalBall : "GOAL\n     BALL";
    default:
        return "";
    }
}

void ScreenPickGame::SetFaces(bool dealt) {
    const auto face = [dealt](engine::Image* card, GameMode mode) {
        // GameMode::none stands for a card lying face down, which GetGameModeMaterial turns into
        // the card back.
        const char* sprite = GetGameModeMaterial(dealt ? mode : GameMode::none);
        // If the picture is missing, the card keeps the one it has instead of losing its sprite.
        if (card != nullptr && engine::Resources::Exists(sprite)) {
            card->SetSprite(engine::Resources::Load<engine::Sprite>(sprite));
        }
    };
    face(card1, options.first);
    face(card2, options.second);
}

// Runs when a card lands. Card 1 maps to the first option and any other number to the second.
void ScreenPickGame::ShowCardDetails(int card) {
    const GameMode mode = card == 1 ? options.first : options.second;
    SetActive(card == 1 ? (textOption1 != nullptr ? textOption1->GetGameObject() : nullptr)
                        : (textOption2 != nullptr ? textOption2->GetGameObject() : nullptr),
              true);
    UIButton* plain = card == 1 ? buttonSelectOption1 : buttonSelectOption2;
    UIButton* rewarded = card == 1 ? buttonSelectOption1Rewarded : buttonSelectOption2Rewarded;
    // Only the fitting button is shown; its twin was already hidden at the start of the deal.
    MenuScreenUtil::ShowItem(IsGameModeRewarded(mode) ? rewarded : plain, true, false);
}

// Starts a fresh deal, also in the middle of a running one: everything the last deal revealed is
// hidden again and its pending steps are dropped. The owner can call it once more from OnRefresh
// with a new pair.
void ScreenPickGame::DealCards(std::pair<GameMode, GameMode> value) {
    EnsureInit();
    SetOptions(value);
    // Steps left over from an earlier deal would turn the faces up or show the buttons too early
    // in this one.
    tweenDealCards.Kill();
    for (UIButton* b : {buttonContinue, buttonRefresh, buttonSelectOption1, buttonSelectOption2,
                        buttonSelectOption1Rewarded, buttonSelectOption2Rewarded}) {
        MenuScreenUtil::ShowItem(b, false, true);
    }
    SetActive(textOption1 != nullptr ? textOption1->GetGameObject() : nullptr, false);
    SetActive(textOption2 != nullptr ? textOption2->GetGameObject() : nullptr, false);
    SetFaces(false); // the cards are shuffled face down
    if (cardsAnimator != nullptr) {
        // Cleared first, because with playIdle still set the cards would go from Rest into Idle
        // right after landing, ahead of the time set below.
        cardsAnimator->SetBool("playIdle", false);
        cardsAnimator->SetTrigger("stopIdle");
        cardsAnimator->SetTrigger("shuffle");
    }
    if (cardsEvents != nullptr) {
        // Set again for each deal, since a rebuilt layout comes with a new CardsEvents that has no
        // callbacks.
        cardsEvents->OnArrivedCard1 = [this] { ShowCardDetails(1); };
        cardsEvents->OnArrivedCard2 = [this] { ShowCardDetails(2); };
    }
    // The shuffle clip reports the shuffle and the arrivals through CardsEvents; the sequence times the rest
    // from the deal's start.
    engine::Animator* animator = cardsAnimator;
    // The times add up. With faces at 1.0 s, a refresh delay of 0.5 s and a NOTHANKSDELAY of 0.3
    // s, SHUFFLE would appear at 1.5 s and NO THANKS at 1.8 s.
    const float refreshAt = FACES_TIME + REFRESH_DELAY;
    const float continueAt = refreshAt + GameConfig::NOTHANKSDELAY;
    tweenDealCards = engine::Tweens::CreateSequence();
    // The faces are swapped on both cards at once, separately from the arrivals that reveal the
    // titles.
    tweenDealCards.InsertCallback(FACES_TIME, [this] { SetFaces(true); });
    tweenDealCards.InsertCallback(refreshAt, [this] { MenuScreenUtil::ShowItem(buttonRefresh, true, false); });
    tweenDealCards.InsertCallback(continueAt, [this] { MenuScreenUtil::ShowItem(buttonContinue, true, false); });
    // The sway begins last, once all the buttons are out. The null check covers a layout that has
    // no animator.
    tweenDealCards.InsertCallback(continueAt + IDLE_DELAY, [animator] {
        if (animator != nullptr) {
            animator->SetBool("playIdle", true);
        }
    });
    tweenDealCards.SetUpdate(true);
}

// Lists the layout pointers by name. The current options, the owner's callbacks and the tween are
// left out, as they are set while the window is in use.
engine::FieldList<ScreenPickGame> ScreenPickGame::Fields() {
    return engine::FieldList<ScreenPickGame>("ScreenPickGame")
        .Base<UIWindow>()
        .Add("textOption1", &ScreenPickGame::textOption1)
        .Add("textOption2", &ScreenPickGame::textOption2)
        .Add("buttonSelectOption1", &ScreenPickGame::buttonSelectOption1)
        .Add("buttonSelectOption2", &ScreenPickGame::buttonSelectOption2)
        .Add("buttonSelectOption1Rewarded", &ScreenPickGame::buttonSelectOption1Rewarded)
        .Add("buttonSelectOption2Rewarded", &ScreenPickGame::buttonSelectOption2Rewarded)
        .Add("buttonSelectOption1Label", &ScreenPickGame::buttonSelectOption1Label)
        .Add("buttonSelectOption2Label", &ScreenPickGame::buttonSelectOption2Label)
        .Add("buttonSelectOption1RewardedLabel", &ScreenPickGame::buttonSelectOption1RewardedLabel)
        .Add("buttonSelectOption2RewardedLabel", &ScreenPickGame::buttonSelectOption2RewardedLabel)
        .Add("buttonContinue", &ScreenPickGame::buttonContinue)
        .Add("buttonRefresh", &ScreenPickGame::buttonRefresh)
        .Add("buttonContinueLabel", &ScreenPickGame::buttonContinueLabel)
        .Add("buttonRefreshLabel", &ScreenPickGame::buttonRefreshLabel)
        .Add("cardsRender", &ScreenPickGame::cardsRender)
        .Add("cardsAnimator", &ScreenPickGame::cardsAnimator)
        .Add("cardsEvents", &ScreenPickGame::cardsEvents)
        .Add("card1", &ScreenPickGame::card1)
        .Add("card2", &ScreenPickGame::card2);
}

} // namespace Vexa
