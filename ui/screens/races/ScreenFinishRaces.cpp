/*
 * Shows the result of a race and animates the player's row. Init builds the default layout when no
 * template has supplied one, then CollectRows turns the leaderboard's child order into lists of
 * cells that share an index. SetDetails writes names, places, balls and rewards through those
 * lists and moves the marker into the player's row, where a looping tween swings its arrows. Show
 * and HideButtons share one delayed call that brings in the continue button, so each path that
 * hides the window or its buttons cancels it first. Button presses go to the two callbacks given
 * by SetActions.
 */
#include "ui/screens/races/ScreenFinishRaces.h"

#include "core/GameConfig.h"
#include "core/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ColorUtils.h"
#include "ui/SphereSprites.h"
#include "ui/UIButton.h"
#include "ui/UIKit.h"
#include "ui/UIStyle.h"

#include <algorithm>

namespace Vexa {

namespace Kit = UIKit;
using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {

const Color WHITE{1, 1, 1, 1};
const Color GOLD{1.0f, 0.85f, 0.2f, 1.0f};

/// Height of a band row and of a player row in the default layout, units.
constexpr float BAND_ROW_HEIGHT = 56.0f;
constexpr float PLAYER_ROW_HEIGHT = 66.0f;
constexpr float ROW_WIDTH = 760.0f;
// Three groups of four: one band row, then its three player rows. The band number i / 4 therefore
// runs from 0 to 2 and also indexes the three band titles, so more rows need more titles.
constexpr int ROWS = 12;

const char* BAND_TITLES[] = {"1ST - 3RD", "4TH - 6TH", "7TH - 9TH"};

// Accepts null because CollectRows stores null for a cell that a template lacks.
void SetText(engine::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

// Switches the whole object that carries the component, so other components and children on it go
// with it.
void SetActive(engine::Component* c, bool active) {
    if (c != nullptr) {
        c->GetGameObject()->SetActive(active);
    }
}

// Gives null for a missing parent or an index outside its children, so lookups can be chained
// without a test at each step.
template <class T> T* ComponentAt(Transform* parent, int index) {
    if (parent == nullptr || index < 0 || index >= parent->ChildCount()) {
        return nullptr;
    }
    return parent->GetChild(index)->GetComponent<T>();
}

Transform* ChildAt(Transform* parent, int index) {
    return parent != nullptr && index >= 0 && index < parent->ChildCount() ? parent->GetChild(index) : nullptr;
}

// Rebuilds the layout of the component's parent at once, so neighbours follow a changed text or a
// hidden cell without waiting for a later layout pass. Does nothing without a parent that has a
// RectTransform.
void Relayout(engine::Component* c) {
    if (c == nullptr) {
        return;
    }
    if (Transform* parent = c->GetTransform()->GetParent()) {
        if (auto* rect = parent->GetComponent<engine::RectTransform>()) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
}

} // namespace

// Creates the default layout. The order in which children are created is part of the contract:
// CollectRows finds cells by child index and not by name, so a new element must go after the
// indexed ones or the indexes there must change too.
void ScreenFinishRaces::BuildContent() {
    GameObject* root = GetGameObject();
    if (auto* rect = engine::RectTransform::Of(root)) {
        rect->SetSizeDelta({880, 1460}); // taller than the shell: nine rows, three bands and the reward
    }
    const Color ink = ColorUtils::FromHex(UIStyle::INK);
    GameObject* list = Kit::Rect(root, "Leaderboard", {0.5f, 1.0f}, {0, -160}, {ROW_WIDTH, 840}, {0.5f, 1.0f});
    leaderboardList = engine::RectTransform::Of(list);
    // Runs down from the list's top edge, and each row is centred half its height below it. The
    // first band sits at -28, the first player row at -56 - 33 = -89, the second at -155; all
    // twelve take 3 x 56 + 9 x 66 = 762 of the 840 units.
    float y = 0.0f;
    for (int i = 0; i < ROWS; ++i) {
        const bool band = i % 4 == 0;
        const float h = band ? BAND_ROW_HEIGHT : PLAYER_ROW_HEIGHT;
        // A player row is named by its child index and not by its place: the fourth racer's row is
        // i = 5 and so is called Player5, under Band2.
        GameObject* row = Kit::Rect(list, band ? "Band" + std::to_string(i / 4 + 1) : "Player" + std::to_string(i),
                                    {0.5f, 1.0f}, {0, y - h * 0.5f}, {ROW_WIDTH, h - 6.0f});
        y -= h;
        if (band) {
            GameObject* content = Kit::Rect(row, "Content", {0.5f, 0.5f}, {0, 0}, {ROW_WIDTH, h - 6.0f});
            Kit::Image(content, UIStyle::SPRITE_PILL, Kit::Hex("2F7BF533"));
            Kit::Label(content, "Title", BAND_TITLES[i / 4], 34, ink, {-220, 0}, {300, 50},
                       {.align = engine::TextAnchor::MiddleLeft});
            Kit::Image(Kit::Rect(content, "CoinIcon", {0.5f, 0.5f}, {20, 0}, {40, 40}), UIStyle::ICON_COIN, WHITE,
                       Kit::WHOLE);
            Kit::Label(content, "Coins", "", 34, ink, {110, 0}, {130, 50}, {.align = engine::TextAnchor::MiddleLeft});
            Kit::Label(content, "Plus", "+", 34, ink, {195, 0}, {30, 50});
            // Draws nothing but holds child index 4. Without it the tickets and their icon would
            // slide to 4 and 5, and CollectRows would look for them at 5 and 6.
            Kit::Rect(content, "Spacer", {0.5f, 0.5f}, {215, 0}, {10, 10});
            Kit::Label(content, "Tickets", "", 34, ink, {265, 0}, {70, 50}, {.align = engine::TextAnchor::MiddleRight});
            Kit::Image(Kit::Rect(content, "TicketIcon", {0.5f, 0.5f}, {330, 0}, {48, 40}), UIStyle::ICON_RACETICKET,
                       WHITE, Kit::WHOLE);
        } else {
            // The plate has to be the row's first child and the ball its second; inside the plate
            // the name comes before the number.
            GameObject* plate = Kit::Rect(row, "Plate", {0.5f, 0.5f}, {-30, 0}, {660, h - 10.0f});
            Kit::Image(plate, UIStyle::SPRITE_PILL, Kit::Hex("E3ECFB"));
            Kit::Label(plate, "Name", "", 36, ink, {50, 2}, {480, 56}, {.align = engine::TextAnchor::MiddleLeft});
            GameObject* number = Kit::Rect(plate, "Number", {0.0f, 0.5f}, {40, 0}, {54, 54});
            Kit::Image(number, UIStyle::SPRITE_ROUND, Kit::Hex(UIStyle::BLUE), Kit::WHOLE);
            Kit::Label(number, "Label", "", 32, WHITE, {0, 2}, {54, 54});
            GameObject* ball = Kit::Rect(row, "Ball", {0.5f, 0.5f}, {340, 0}, {58, 58});
            Kit::Image(ball, UIStyle::ICON_BALL, WHITE, Kit::WHOLE);
        }
    }
    // The highlight behind the player's row and its two arrows pointing in at the row's ends.
    GameObject* marker = Kit::Rect(list, "PlayerMarker", {0.5f, 0.5f}, {0, 0}, {ROW_WIDTH, PLAYER_ROW_HEIGHT});
    playerMarker = engine::RectTransform::Of(marker);
    Kit::Image(marker, UIStyle::SPRITE_PILL, Kit::Hex(UIStyle::YELLOW));
    GameObject* left = Kit::Rect(marker, "ArrowL", {0.5f, 0.5f}, {-ARROW_REST_X - 160.0f, 0}, {56, 56});
    playerMarkerArrowL = Kit::Image(left, UIStyle::ICON_ARROW, Kit::Hex(UIStyle::ORANGE), Kit::WHOLE);
    GameObject* right = Kit::Rect(marker, "ArrowR", {0.5f, 0.5f}, {ARROW_REST_X + 160.0f, 0}, {56, 56});
    // Half a turn makes the same picture point the opposite way, so the arrows face each other.
    right->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    playerMarkerArrowR = Kit::Image(right, UIStyle::ICON_ARROW, Kit::Hex(UIStyle::ORANGE), Kit::WHOLE);
    // Stays hidden until SetDetails finds a row for the player.
    marker->SetActive(false);

    // What this place earned.
    GameObject* reward = Kit::Rect(root, "Reward", {0.5f, 0.0f}, {0, 420}, {760, 90});
    Kit::Image(reward, UIStyle::SPRITE_PILL, Kit::Hex(UIStyle::PILL));
    GameObject* coinIcon = Kit::Rect(reward, "RewardCoinsIcon", {0.5f, 0.5f}, {-250, 0}, {64, 64});
    rewardCoinsIcon = Kit::Image(coinIcon, UIStyle::ICON_COIN, WHITE, Kit::WHOLE);
    rewardCoins = Kit::Label(reward, "RewardCoins", "", 52, GOLD, {-110, 2}, {200, 80},
                             {.align = engine::TextAnchor::MiddleLeft, .outline = true});
    GameObject* ticketIcon = Kit::Rect(reward, "RewardTicketsIcon", {0.5f, 0.5f}, {110, 0}, {76, 64});
    rewardTicketsIcon = Kit::Image(ticketIcon, UIStyle::ICON_RACETICKET, WHITE, Kit::WHOLE);
    rewardTickets = Kit::Label(reward, "RewardTickets", "", 52, WHITE, {240, 2}, {160, 80},
                               {.align = engine::TextAnchor::MiddleLeft, .outline = true});

    // A small holder at the window's bottom centre, so the two buttons' heights, 270 and 110, are
    // measured up from the bottom edge.
    GameObject* claimParent = Kit::Rect(root, "Buttons", {0.5f, 0.0f}, {0, 0}, {10, 10});
    buttonClaim =
        Kit::CaptionButton(claimParent, "ButtonClaim", {0, 270}, {560, 150}, UIStyle::GREEN, "0", &buttonClaimLabel);
    buttonContinue = Kit::CaptionButton(claimParent, "ButtonContinue", {0, 110}, {380, 100}, UIStyle::ORANGE,
                                        "CONTINUE", &buttonContinueLabel);
}

// Prepares the window once its base is ready. The steps depend on each other: content first, then
// the listeners on the buttons it made, then the row lists read from the finished children.
void ScreenFinishRaces::Init() {
    UIWindow::Init();
    // All three must be null for the default layout to be built. A template that sets even one of
    // them is taken as the full layout, and whatever it left null is skipped by the null tests in
    // the other methods.
    if (leaderboardList == nullptr && buttonClaim == nullptr && rewardCoins == nullptr) {
        BuildContent();
    }
    // Pairs each button with the address of its callback member and not with a copy, so the
    // listener reads the callback at the moment of the press. SetActions can therefore be called
    // after Init, or again later, and still take effect. The address points into this window,
    // which must outlive the listeners.
    for (auto [button, action] : {std::pair{buttonClaim, &OnClaim}, std::pair{buttonContinue, &OnContinue}}) {
        if (button == nullptr) {
            continue;
        }
        button->EnsureInit();
        button->AddListener([action] {
            // Calling an empty std::function throws, so a press before SetActions does nothing.
            if (*action) {
                (*action)();
            }
        });
    }
    CollectRows();
}

// Sorts the list's children into cells. Player lists advance together and so do band lists: child
// 5 is the first player row of the second group, so it becomes player index 3, which is place 4.
// Needs the marker outside the rows, because SetDetails inserts it as a row's first child and that
// shifts the plate and the ball by one.
void ScreenFinishRaces::CollectRows() {
    // Emptied first so that a repeated call replaces the entries instead of adding a second set
    // behind them.
    listLabelsNames.clear();
    listLabelsNumbers.clear();
    listImagesBalls.clear();
    listLabelsRewards.clear();
    listLabelsRewardsCoins.clear();
    listLabelsRewardsTickets.clear();
    listLabelsRewardsTicketsIcons.clear();
    Transform* list = leaderboardList != nullptr ? leaderboardList->GetTransform() : nullptr;
    if (list == nullptr) {
        return;
    }
    for (int i = 0; i < list->ChildCount(); ++i) {
        Transform* row = list->GetChild(i);
        if (playerMarker != nullptr && row == playerMarker->GetTransform()) {
            continue; // the marker is no row, wherever it stands
        }
        Transform* content = ChildAt(row, 0);
        if (i % 4 == 0) {
            // A missing cell is still pushed, as null. Skipping it would move the later bands to
            // the wrong index in this list alone.
            listLabelsRewards.push_back(ComponentAt<engine::Text>(content, 0));
            listLabelsRewardsCoins.push_back(ComponentAt<engine::Text>(content, 2));
            listLabelsRewardsTickets.push_back(ComponentAt<engine::Text>(content, 5));
            listLabelsRewardsTicketsIcons.push_back(ComponentAt<engine::Image>(content, 6));
        } else {
            listLabelsNames.push_back(ComponentAt<engine::Text>(content, 0));
            // The number label lies one level deeper than the name, inside the round badge that is
            // the plate's second child.
            listLabelsNumbers.push_back(ComponentAt<engine::Text>(ChildAt(content, 1), 0));
            listImagesBalls.push_back(ComponentAt<engine::Image>(row, 1));
        }
    }
}

// Replaces both callbacks together; an empty function switches its button's action off.
void ScreenFinishRaces::SetActions(std::function<void()> onClaim, std::function<void()> onContinue) {
    OnClaim = std::move(onClaim);
    OnContinue = std::move(onContinue);
}

void ScreenFinishRaces::Show(bool instant) {
    // Show may be the first call on the window, and the labels and buttons used below are set up
    // in Init.
    EnsureInit();
    UIWindow::Show(instant);
    // Without a Localization instance the caption keeps the text it was built with.
    if (Localization* l = Localization::instance()) {
        SetText(buttonContinueLabel, l->txtContinue);
    }
    // Drops a delay left from an earlier Show, which would otherwise bring the continue button in
    // too early.
    tweenShowContinue.Kill();
    if (buttonClaim != nullptr) {
        buttonClaim->Show(true);
    }
    if (buttonContinue != nullptr) {
        buttonContinue->Hide(true);
        // The delay can end after the button has been destroyed, so the callback holds a Ref and
        // tests it instead of keeping the raw pointer.
        engine::Ref<UIButton> later(buttonContinue);
        tweenShowContinue = engine::Tweens::DelayedCall(
            GameConfig::NOTHANKSDELAY,
            [later] {
                if (later) {
                    later.Get()->Show(false);
                }
            },
            true);
    }
}

void ScreenFinishRaces::Hide(bool instant) {
    tweenShowContinue.Kill();
    // Puts the arrows back at rest. Show alone does not start them again; SetDetails does.
    StopMarkerSwing();
    UIWindow::Hide(instant);
}

void ScreenFinishRaces::HideButtons() {
    // A pending delay would otherwise show the continue button again after it was hidden here.
    tweenShowContinue.Kill();
    if (buttonClaim != nullptr) {
        buttonClaim->Hide(false);
    }
    if (buttonContinue != nullptr) {
        buttonContinue->Hide(false);
    }
}

// Each loop stops at the shorter of the data and the collected cells, so short input or a sparse
// template is never read past its end. Rows beyond the given names keep their earlier text, so
// pass an entry for each row to refresh the whole board.
void ScreenFinishRaces::SetDetails(const std::vector<std::string>& playersNames,
                                   const std::vector<VexaSphereModels>& playersSpheres, int playerIndex,
                                   int earnedCoins, int earnedTickets, int earnedMultiplier,
                                   const std::vector<int>& racesRewardsCoins,
                                   const std::vector<int>& racesRewardsTickets) {
    EnsureInit();
    const size_t players = std::min(playersNames.size(), listLabelsNames.size());
    for (size_t i = 0; i < players; ++i) {
        if (i < listLabelsNumbers.size()) {
            SetText(listLabelsNumbers[i], std::to_string(i + 1));
        }
        SetText(listLabelsNames[i], playersNames[i]);
        if (i < listImagesBalls.size() && listImagesBalls[i] != nullptr && i < playersSpheres.size()) {
            // When there is no sprite for the sphere, the ball keeps the picture it has.
            if (auto sprite = SphereSprites::GetSprite(playersSpheres[i])) {
                listImagesBalls[i]->SetSprite(sprite);
            }
        }
    }
    // One flag governs the tickets everywhere: if this place earned none, the ticket cells of all
    // bands are hidden too, even where a band's own ticket reward is above zero.
    const bool tickets = earnedTickets > 0;
    for (size_t j = 0; j < racesRewardsCoins.size() && j < listLabelsRewardsCoins.size(); ++j) {
        SetText(listLabelsRewardsCoins[j], std::to_string(racesRewardsCoins[j]));
        if (j < racesRewardsTickets.size() && j < listLabelsRewardsTickets.size()) {
            SetText(listLabelsRewardsTickets[j], std::to_string(racesRewardsTickets[j]));
            SetActive(listLabelsRewardsTickets[j], tickets);
            // Comes after both the text and the active state have changed, since either can alter
            // the space the row needs.
            Relayout(listLabelsRewardsTickets[j]);
        }
        if (j < listLabelsRewardsTicketsIcons.size()) {
            SetActive(listLabelsRewardsTicketsIcons[j], tickets);
        }
    }
    SetText(rewardCoins, std::to_string(earnedCoins));
    SetText(rewardTickets, std::to_string(earnedTickets));
    SetActive(rewardTickets, tickets);
    SetActive(rewardTicketsIcon, tickets);
    Relayout(rewardTickets);
    // Shows the product, while the reward line above keeps the plain amount: 250 coins with a
    // multiplier of 2 read 250 there and 500 on the button.
    SetText(buttonClaimLabel, std::to_string(earnedCoins * earnedMultiplier));
    Relayout(buttonClaimLabel);

    // Cleared before the early returns, so MarkedRow gives -1 when playerIndex is out of range or
    // its row has no ball.
    markedRow = -1;
    if (playerMarker == nullptr || playerIndex < 0 || playerIndex >= static_cast<int>(listImagesBalls.size()) ||
        listImagesBalls[static_cast<size_t>(playerIndex)] == nullptr) {
        return;
    }
    // The ball is a direct child of its row, so its parent is the row itself. With playerIndex 4
    // that is the list's child 6, because two band rows stand before it.
    Transform* row = listImagesBalls[static_cast<size_t>(playerIndex)]->GetTransform()->GetParent();
    if (row == nullptr) {
        return;
    }
    playerMarker->GetGameObject()->SetActive(true);
    playerMarker->GetTransform()->SetParent(row, false);
    playerMarker->GetTransform()->SetAsFirstSibling(); // behind the row's plate and ball
    // Anchors at the corners with zero offsets make the marker cover its row exactly, whatever row
    // size a template uses; in the default layout that is 760 by 60.
    playerMarker->SetAnchorMin({0, 0});
    playerMarker->SetAnchorMax({1, 1});
    playerMarker->SetOffsetMin({0, 0});
    playerMarker->SetOffsetMax({0, 0});
    markedRow = playerIndex;
    StartMarkerSwing();
}

// Drives both arrows from one value, mirrored in sign: x runs from 250 to 240, so each arrow moves
// 10 units inwards and back.
void ScreenFinishRaces::StartMarkerSwing() {
    // Ends a swing that is still running, so two sequences never move the same arrows, and both
    // start from rest.
    StopMarkerSwing();
    auto* left =
        playerMarkerArrowL != nullptr ? engine::RectTransform::Of(playerMarkerArrowL->GetGameObject()) : nullptr;
    auto* right =
        playerMarkerArrowR != nullptr ? engine::RectTransform::Of(playerMarkerArrowR->GetGameObject()) : nullptr;
    if (left == nullptr || right == nullptr) {
        return;
    }
    // The sequence outlasts this call and may outlast the arrows, so each step checks both
    // references.
    engine::Ref<engine::RectTransform> l(left), r(right);
    tweenPlayerMarker = engine::Tweens::CreateSequence();
    tweenPlayerMarker.Append(engine::Tweens::Value(ARROW_REST_X, ARROW_SWUNG_X, ARROW_SWING_SECONDS, [l, r](float x) {
                                 if (l && r) {
                                     l.Get()->SetAnchoredPosition({-x, 0});
                                     r.Get()->SetAnchoredPosition({x, 0});
                                 }
                             }).SetEase(engine::Ease::InCubic));
    // Repeats without end, 0.4 seconds in and 0.4 back, so something has to kill it: Hide, the
    // next start or OnDestroy.
    tweenPlayerMarker.SetLoops(-1, engine::LoopType::Yoyo);
}

void ScreenFinishRaces::StopMarkerSwing() {
    // Killed before the positions are reset, or a further step could move the arrows off their
    // rest places.
    tweenPlayerMarker.Kill();
    for (auto [arrow, x] :
         {std::pair{playerMarkerArrowL, -ARROW_REST_X}, std::pair{playerMarkerArrowR, ARROW_REST_X}}) {
        if (arrow != nullptr) {
            if (auto* rect = engine::RectTransform::Of(arrow->GetGameObject())) {
                rect->SetAnchoredPosition({x, 0});
            }
        }
    }
}

// Kills the tweens directly instead of calling StopMarkerSwing, which would reach for arrow
// objects that need not exist any more during teardown.
void ScreenFinishRaces::OnDestroy() {
    tweenShowContinue.Kill();
    tweenPlayerMarker.Kill();
    UIWindow::OnDestroy();
}

// Lists the base window's fields and adds none, so the pointers and callbacks of this class are
// not described by it.
engine::FieldList<ScreenFinishRaces> ScreenFinishRaces::Fields() {
    return engine::FieldList<ScreenFinishRaces>("ScreenFinishRaces").Base<UIWindow>();
}

} // namespace Vexa
