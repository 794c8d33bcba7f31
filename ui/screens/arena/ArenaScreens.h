#pragma once
// The arena's three windows, driven by the arena's game state: the matchmaking window (the player's editable name,
// a simulated search with animated dots, then the opponent's name), the in-game score bar with its scorer message
// and the result window with its claim and continue buttons. Each builds its default layout at initialisation
// when its template carries no content of its own.

#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"
#include "ui/UIItem.h"
#include "ui/UIWindow.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class InputField;
class RectTransform;
class Text;
} // namespace engine

namespace Vexa {

class LoadingDotsText;
class UIButton;

/// Matchmaking: the player's name (tap to edit), "finding opponent" with animated dots, then the opponent.
class ScreenPVPStart : public UIWindow {
public:
    /// Search time of the first show in a launch, seconds of real time.
    static constexpr float FIRST_SEARCH_SECONDS = 2.0f;
    /// Range of the search time of later shows, seconds of real time.
    static constexpr float SEARCH_SECONDS_MIN = 1.0f;
    static constexpr float SEARCH_SECONDS_MAX = 3.0f;
    /// Shows so far in this launch; only the first waits exactly FIRST_SEARCH_SECONDS.
    static inline int showCount = 0;
    /// The name rule applied to an edited name; the arena installs the game's rule.
    static inline std::function<std::string(const std::string&)> checkPlayerName;
    /// Longest name the player may type, characters; the arena sets the game's limit (0: no limit).
    static inline int playerNameLimit = 0;

    std::function<void()> OnPlay, OnQuit, OnNameChange, OnOpponentReady;
    std::function<void(const std::string&)> OnNameChanged;

    UIButton* buttonPlay = nullptr;
    UIButton* buttonQuit = nullptr;
    engine::Text* player1Label = nullptr;
    engine::InputField* player1Input = nullptr;
    UIButton* player1Button = nullptr;
    engine::Text* player2Label = nullptr;
    LoadingDotsText* player2Loading = nullptr;
    engine::RectTransform* detailsLoading = nullptr;
    engine::RectTransform* detailsMatch = nullptr;
    engine::RectTransform* notEnoughCoins = nullptr;
    LoadingDotsText* labelFindingOpponentLoading = nullptr;
    engine::Text* labelFindingOpponent = nullptr;
    engine::Text* labelOpponentReady = nullptr;

    std::string player1Name, player2Name;
    /// Fed by the owner and kept; the window does not show them.
    int entryPrice = 0;
    int reward = 0;
    bool hasCoins = true;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    void SetActions(std::function<void()> onPlay, std::function<void()> onQuit, std::function<void()> onNameChange,
                    std::function<void(const std::string&)> onNameChanged, std::function<void()> onOpponentReady);
    void SetDetails(const std::string& player1, const std::string& player2, int price, int rewardCoins,
                    bool playerHasCoins);
    /// The search ends: the opponent's name replaces its dots and OnOpponentReady is told.
    void ShowMatchDetails();
    /// Opens the name editor over the name (the keyboard opens).
    void Player1Button_OnClick();
    /// Ends a name edit: the text is cleaned by the name rule, shown and reported through OnNameChanged.
    void Player1Input_OnEndEdit(const std::string& value);
    /// True while the name editor is open.
    bool IsEditing() const { return editing; }
    static engine::FieldList<ScreenPVPStart> Fields();

private:
    void BuildContent();
    bool editing = false;
    engine::Tween tweenDelayed;
};

/// The score bar of a match: both names, both scores, the win marks and the scorer's message.
class ScreenPVPIngame : public UIItem {
public:
    /// Score that shows a side's win mark.
    static constexpr int WIN_SCORE = 3;
    /// Scale the scorer's message pops in from.
    static constexpr float SCORED_START_SCALE = 0.2f;
    /// Seconds the message takes to grow (full size halfway through), then seconds it stays.
    static constexpr float SCORED_GROW_SECONDS = 0.5f;
    static constexpr float SCORED_HOLD_SECONDS = 1.0f;

    engine::Text* player1Label = nullptr;
    engine::Text* player2Label = nullptr;
    engine::Text* player1Score = nullptr;
    engine::Text* player2Score = nullptr;
    engine::Text* player1Win = nullptr;
    engine::Text* player2Win = nullptr;
    engine::Text* infoLabel = nullptr;

    void Init() override;
    using UIItem::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    void SetDetails(const std::string& player1, const std::string& player2);
    void SetScore(int score1, int score2);
    /// "<name> SCORED!" pops in from SCORED_START_SCALE, stays, then hides.
    void ShowScored(const std::string& playerName);
    /// Scale of the message at a transition value v in 0..1 of its growth.
    static float ScoredScale(float v);
    void OnDestroy() override;
    static engine::FieldList<ScreenPVPIngame> Fields();

private:
    void BuildContent();
    engine::Tween tweenScored;
};

/// The result: win or lose title; on a win the reward with a claim button and, later, a small no-thanks; on a
/// loss only a big continue.
class ScreenFinishPVP : public UIWindow {
public:
    std::function<void()> OnClaim, OnContinue;

    engine::GameObject* titleWin = nullptr;
    engine::Text* titleWinLabel = nullptr;
    engine::GameObject* titleLose = nullptr;
    engine::Text* titleLoseLabel = nullptr;
    engine::GameObject* reward = nullptr;
    engine::Text* rewardDescriptionLabel = nullptr;
    engine::Text* rewardLabel = nullptr;
    /// Coin icon; the owner flies coins from it.
    engine::GameObject* rewardCoin = nullptr;
    UIButton* buttonClaim = nullptr;
    engine::Text* buttonClaimLabel = nullptr;
    UIButton* buttonContinueSmall = nullptr;
    engine::Text* labelContinueSmall = nullptr;
    UIButton* buttonContinueBig = nullptr;
    engine::Text* labelContinueBig = nullptr;
    bool win = false;
    int rewardCoins = 0;
    int multiplier = 1;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    void SetActions(std::function<void()> onClaim, std::function<void()> onContinue);
    void SetDetails(bool playerWon, int coins, int rewardMultiplier);
    /// Counts the reward label linearly to newAmount over duration seconds of real time.
    void ShowRewardIncrease(int newAmount, float duration);
    void OnDestroy() override;
    static engine::FieldList<ScreenFinishPVP> Fields();

private:
    void BuildContent();
    engine::Tween tweenShowContinue;
    engine::Tween tweenRewardIncrease;
};

} // namespace Vexa
