/*
 * Builds and drives the three arena panels in code. Setting details or scores, announcing a goal
 * or starting a search builds the layout on demand, so the owner can set actions and details in
 * either order. Clicks go through callbacks stored in the panel. The matchmaking search counts
 * down in Update and ends by calling OnOpponentReady, while the other two panels animate with
 * tweens that are killed before being replaced and when the component is destroyed. Tween
 * callbacks reach scene objects through engine::Ref and test it first, because the object may be
 * gone by then.
 */
#include "races/arena/ArenaScreens.h"

#include "core/GameConfig.h"
#include "core/Localization.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "flow/GameCommon.h"
#include "ui/UIButton.h"
#include "ui/UIStyle.h"
#include "ui/screens/career/CareerScreenKit.h"

#include <cmath>

namespace Vexa {

namespace Kit = CareerScreenKit;
using engine::Color;

namespace {

const Color WHITE{1, 1, 1, 1};
const Color GOLD{1.0f, 0.85f, 0.2f, 1.0f};

// Takes a pointer to a string member, so one helper serves any text. The fallback is used only
// when there is no Localization instance; an empty entry is returned as it is.
std::string Localised(const std::string Localization::*field, const char* fallback) {
    Localization* l = Localization::instance();
    return l != nullptr ? l->*field : std::string(fallback);
}

// Fills in the first "{0}" only, whose length is the 3 below: "{0} SCORED!" with "Ann" becomes
// "Ann SCORED!". Text without the marker comes back unchanged.
std::string Replace(std::string text, const std::string& value) {
    const size_t at = text.find("{0}");
    return at == std::string::npos ? text : text.replace(at, 3, value);
}

/// Binds a button to a stored action, read when clicked, so later SetActions calls take effect.
void Bind(UIButton* button, std::function<void()>* action) {
    if (button == nullptr) {
        return;
    }
    button->EnsureInit();
    // The lambda keeps the address of the panel's member, so the panel must live as long as the
    // button can be clicked. An empty function, as left by SetActions with nulls, makes the click
    // do nothing.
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

} // namespace

// --- matchmaking ---

void PVPStartPanel::EnsureBuilt() {
    // The layout may be made only once: a second pass would add a second set of objects under the
    // same root and lose the pointers to the first.
    if (built) {
        return;
    }
    built = true;
    engine::GameObject* root = GetGameObject();
    title = Kit::Label(root, "Title", Localised(&Localization::txtFindingOpponent, "FINDING OPPONENT"), 64, WHITE,
                       {0, 300}, {900, 90});
    labelPlayer1 = Kit::Label(root, "Player1", "", 52, WHITE, {0, 140}, {900, 70});
    Kit::Label(root, "Versus", "VS", 44, GOLD, {0, 50}, {300, 60});
    labelPlayer2 = Kit::Label(root, "Player2", "", 52, WHITE, {0, -40}, {900, 70});
    labelReward = Kit::Label(root, "Reward", "", 44, GOLD, {0, -150}, {900, 60});
    buttonPlay = Kit::Button(root, "ButtonPlay", {0, -300}, {520, 140}, UIStyle::GREEN, "PLAY", nullptr);
    buttonQuit = Kit::Button(root, "ButtonQuit", {0, -460}, {420, 110}, UIStyle::ORANGE, "BACK", nullptr);
    Bind(buttonPlay, &OnPlay);
    Bind(buttonQuit, &OnQuit);
}

// Replaces all five callbacks together and does not need the layout. Passing nulls disconnects the
// owner; the places that call these functions test them for emptiness first.
void PVPStartPanel::SetActions(std::function<void()> onPlay, std::function<void()> onQuit,
                               std::function<void()> onNameChange,
                               std::function<void(const std::string&)> onNameChanged,
                               std::function<void()> onOpponentReady) {
    OnPlay = std::move(onPlay);
    OnQuit = std::move(onQuit);
    OnNameChange = std::move(onNameChange);
    OnNameChanged = std::move(onNameChanged);
    OnOpponentReady = std::move(onOpponentReady);
}

// The opponent's name is only stored here. Its label is filled in by Update when the search ends,
// so the name is not given away early.
void PVPStartPanel::SetDetails(const std::string& player1, const std::string& player2, int price, int rewardCoins,
                               bool playerHasCoins) {
    EnsureBuilt();
    player1Name = player1;
    player2Name = player2;
    entryPrice = price;
    reward = rewardCoins;
    hasCoins = playerHasCoins;
    SetLabel(labelPlayer1, player1Name);
    SetLabel(labelReward, "WIN " + std::to_string(reward));
}

void PVPStartPanel::StartSearch() {
    EnsureBuilt();
    searching = true;
    // searchedOnce is static, so a panel created later in the same launch also gets the random
    // time instead of the fixed first one.
    searchLeft = searchedOnce ? engine::Random::Range(SEARCH_SECONDS_MIN, SEARCH_SECONDS_MAX) : FIRST_SEARCH_SECONDS;
    searchedOnce = true;
    SetLabel(title, Localised(&Localization::txtFindingOpponent, "FINDING OPPONENT"));
    SetLabel(labelPlayer2, "...");
    // With both buttons hidden, the flow continues through OnOpponentReady and not through a
    // click.
    for (UIButton* button : {buttonPlay, buttonQuit}) {
        if (button != nullptr) {
            button->Hide(true);
        }
    }
}

// The label, the stored name and the callback all get the checked name, which may differ from what
// was typed.
void PVPStartPanel::ConfirmName(const std::string& typed) {
    const std::string name = GameCommon::CheckPlayerName(typed);
    player1Name = name;
    SetLabel(labelPlayer1, name);
    if (OnNameChanged) {
        OnNameChanged(name);
    }
}

void PVPStartPanel::Update() {
    if (!searching) {
        return;
    }
    // Real time: the search runs on while the game's time scale is anything.
    searchLeft -= engine::Time::UnscaledDeltaTime();
    // The search ends on the first frame that reaches zero or passes it: with 0.010 s left, a
    // 0.016 s frame gives -0.006 and finishes now.
    if (searchLeft > 0.0f) {
        return;
    }
    // Cleared before the callback runs, so the opponent is announced once per search and a
    // StartSearch made from inside the callback is not cancelled here.
    searching = false;
    SetLabel(title, "OPPONENT FOUND");
    SetLabel(labelPlayer2, player2Name);
    if (OnOpponentReady) {
        OnOpponentReady();
    }
}

// --- score bar ---

void PVPIngamePanel::EnsureBuilt() {
    if (built) {
        return;
    }
    built = true;
    engine::GameObject* root = GetGameObject();
    labelPlayer1 = Kit::Label(root, "Player1", "", 40, WHITE, {-260, 0}, {420, 60});
    labelScore = Kit::Label(root, "Score", "0 - 0", 56, GOLD, {0, 0}, {200, 70});
    labelPlayer2 = Kit::Label(root, "Player2", "", 40, WHITE, {260, 0}, {420, 60});
    labelScored = Kit::Label(root, "Scored", "", 72, GOLD, {0, -400}, {1000, 100});
    labelScored->GetGameObject()->SetActive(false);
}

void PVPIngamePanel::SetDetails(const std::string& player1, const std::string& player2) {
    EnsureBuilt();
    SetLabel(labelPlayer1, player1);
    SetLabel(labelPlayer2, player2);
}

void PVPIngamePanel::SetScore(int score1, int score2) {
    EnsureBuilt();
    // Scores of 3 and 1 read "3 * - 1"; a score above WIN_SCORE keeps the mark.
    const auto mark = [](int score) { return score >= WIN_SCORE ? std::string(" *") : std::string(); };
    SetLabel(labelScore, std::to_string(score1) + mark(score1) + " - " + std::to_string(score2) + mark(score2));
}

void PVPIngamePanel::ShowScored(const std::string& playerName) {
    EnsureBuilt();
    // An earlier announcement must stop first, or its closing callback would hide the new text too
    // soon.
    scoredTween.Kill();
    SetLabel(labelScored, Replace(Localised(&Localization::txtScored, "{0} SCORED!"), playerName));
    engine::GameObject* label = labelScored->GetGameObject();
    label->SetActive(true);
    engine::Transform* t = label->GetTransform();
    engine::Ref<engine::Transform> ref(t);
    auto sequence = engine::Tweens::CreateSequence();
    // OutBack carries the scale slightly past 1 before it settles, which gives the pop.
    sequence.Append(engine::Tweens::Value(0.2f, 1.0f, 0.5f, [ref](float s) {
                        if (ref) {
                            ref.Get()->SetLocalScale({s, s, s});
                        }
                    }).SetEase(engine::Ease::OutBack));
    sequence.AppendInterval(1.0f);
    sequence.AppendCallback([ref] {
        if (ref) {
            ref.Get()->GetGameObject()->SetActive(false);
        }
    });
    // Runs on real time, so the announcement keeps its 1.5 s whatever the game's time scale is.
    sequence.SetUpdate(engine::UpdateType::Unscaled);
    scoredTween = sequence;
}

void PVPIngamePanel::OnDestroy() {
    scoredTween.Kill();
}

// --- result ---

void PVPFinishPanel::EnsureBuilt() {
    if (built) {
        return;
    }
    built = true;
    engine::GameObject* root = GetGameObject();
    title = Kit::Label(root, "Title", "", 80, WHITE, {0, 320}, {900, 110});
    rewardCoin = Kit::Rect(root, "RewardCoin", {0.5f, 0.5f}, {-140, 120}, {110, 110});
    Kit::Image(rewardCoin, UIStyle::SPRITE_ROUND, GOLD);
    labelReward = Kit::Label(root, "Reward", "", 72, GOLD, {60, 120}, {400, 100});
    // The last argument receives the button's own label, which SetDetails later rewrites with the
    // multiplier.
    buttonClaim = Kit::Button(root, "ButtonClaim", {0, -80}, {560, 150}, UIStyle::GREEN, "CLAIM", &labelClaim);
    // Takes the same place as the claim button; SetDetails shows one or the other depending on the
    // result.
    buttonContinueBig =
        Kit::Button(root, "ButtonContinueBig", {0, -80}, {560, 150}, UIStyle::GREEN, "CONTINUE", nullptr);
    buttonContinueSmall =
        Kit::Button(root, "ButtonContinueSmall", {0, -260}, {380, 100}, UIStyle::ORANGE, "NO THANKS", nullptr);
    Bind(buttonClaim, &OnClaim);
    Bind(buttonContinueBig, &OnContinue);
    Bind(buttonContinueSmall, &OnContinue);
}

void PVPFinishPanel::SetActions(std::function<void()> onClaim, std::function<void()> onContinue) {
    OnClaim = std::move(onClaim);
    OnContinue = std::move(onContinue);
}

void PVPFinishPanel::SetDetails(bool playerWon, int rewardCoins, int rewardMultiplier) {
    EnsureBuilt();
    win = playerWon;
    coins = rewardCoins;
    multiplier = rewardMultiplier;
    // A delay left from an earlier win would otherwise bring up the small continue button on a
    // later loss.
    smallContinueDelay.Kill();
    SetLabel(title, win ? "YOU WIN!" : "YOU LOSE");
    SetLabel(labelReward, std::to_string(coins));
    labelReward->GetGameObject()->SetActive(win);
    rewardCoin->SetActive(win);
    buttonClaim->Show(win, true);
    buttonContinueBig->Show(!win, true);
    buttonContinueSmall->Hide(true);
    SetLabel(labelClaim, "CLAIM x" + std::to_string(multiplier));
    if (win) {
        // The delay can outlast the button, so it holds a Ref and not the raw pointer.
        engine::Ref<UIButton> ref(buttonContinueSmall);
        smallContinueDelay = engine::Tweens::DelayedCall(
            GameConfig::NOTHANKSDELAY,
            [ref] {
                if (ref) {
                    ref.Get()->Show(false);
                }
            },
            true);
    }
}

void PVPFinishPanel::ShowRewardIncrease(int newAmount, float duration) {
    EnsureBuilt();
    rewardTween.Kill();
    // coins takes the new amount at once while the label is still counting, so a further call
    // starts from the previous target. From 50 to 100 over 2 s, the label shows 75 after 1 s.
    const int from = coins;
    coins = newAmount;
    engine::Ref<engine::Text> ref(labelReward);
    rewardTween = engine::Tweens::Value(static_cast<float>(from), static_cast<float>(newAmount), duration,
                                        [ref](float v) {
                                            if (ref) {
                                                // Rounding to the nearest whole number, not cutting
                                                // off, lets the label end on newAmount even if the
                                                // float lands a hair below it.
                                                ref.Get()->SetText(std::to_string(static_cast<int>(std::lround(v))));
                                            }
                                        })
                      .SetEase(engine::Ease::Linear)
                      .SetUpdate(engine::UpdateType::Unscaled);
}

void PVPFinishPanel::OnDestroy() {
    smallContinueDelay.Kill();
    rewardTween.Kill();
}

} // namespace Vexa
