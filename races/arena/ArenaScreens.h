#pragma once
// The content and behaviour of the arena's three windows, which the interface template creates as plain windows:
// the matchmaking window (players, reward, a simulated search), the in-game score bar and the result window with
// its claim and continue buttons. Each panel is a component added to its window's object by the arena state and
// builds its layout the first time it is used.

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace engine {
class Text;
class GameObject;
} // namespace engine

namespace Vexa {

class UIButton;

/// The matchmaking window's content: "finding opponent" for a while, then the opponent's name.
class PVPStartPanel : public engine::Behaviour {
public:
    /// Search time of the first showing in a launch, seconds.
    static constexpr float FIRST_SEARCH_SECONDS = 2.0f;
    /// Range of later search times, seconds.
    static constexpr float SEARCH_SECONDS_MIN = 1.0f;
    static constexpr float SEARCH_SECONDS_MAX = 3.0f;
    /// True once a search has run in this launch.
    static inline bool searchedOnce = false;

    std::function<void()> OnPlay, OnQuit, OnNameChange, OnOpponentReady;
    std::function<void(const std::string&)> OnNameChanged;
    std::string player1Name, player2Name;
    int entryPrice = 0;
    int reward = 0;
    bool hasCoins = true;
    bool searching = false;
    float searchLeft = 0.0f; ///< Real seconds until the opponent is announced.

    engine::Text* title = nullptr;
    engine::Text* labelPlayer1 = nullptr;
    engine::Text* labelPlayer2 = nullptr;
    engine::Text* labelReward = nullptr;
    UIButton* buttonPlay = nullptr;
    UIButton* buttonQuit = nullptr;

    void SetActions(std::function<void()> onPlay, std::function<void()> onQuit, std::function<void()> onNameChange,
                    std::function<void(const std::string&)> onNameChanged, std::function<void()> onOpponentReady);
    void SetDetails(const std::string& player1, const std::string& player2, int price, int rewardCoins,
                    bool playerHasCoins);
    /// Starts the simulated search (2 s the first time in a launch, else 1 to 3 s); play and quit stay hidden.
    void StartSearch();
    /// The name field was confirmed: the normalised name goes to OnNameChanged.
    void ConfirmName(const std::string& typed);
    void Update() override;

private:
    void EnsureBuilt();
    bool built = false;
};

/// The in-game score bar: both names, both scores and the scorer's announcement.
class PVPIngamePanel : public engine::Behaviour {
public:
    /// Score that shows a player's win mark.
    static constexpr int WIN_SCORE = 3;

    engine::Text* labelPlayer1 = nullptr;
    engine::Text* labelPlayer2 = nullptr;
    engine::Text* labelScore = nullptr;
    engine::Text* labelScored = nullptr;

    void SetDetails(const std::string& player1, const std::string& player2);
    void SetScore(int score1, int score2);
    /// name + " SCORED!", popping in from scale 0.2 over 0.5 s, held 1 s, then hidden.
    void ShowScored(const std::string& playerName);
    void OnDestroy() override;

private:
    void EnsureBuilt();
    bool built = false;
    engine::Tween scoredTween;
};

/// The result window: win or lose title, the reward and the claim (doubled) and continue buttons.
class PVPFinishPanel : public engine::Behaviour {
public:
    std::function<void()> OnClaim, OnContinue;
    bool win = false;
    int coins = 0;
    int multiplier = 1;

    engine::Text* title = nullptr;
    engine::Text* labelReward = nullptr;
    engine::Text* labelClaim = nullptr;
    engine::GameObject* rewardCoin = nullptr;
    UIButton* buttonClaim = nullptr;
    UIButton* buttonContinueBig = nullptr;
    UIButton* buttonContinueSmall = nullptr;

    void SetActions(std::function<void()> onClaim, std::function<void()> onContinue);
    /// On a loss only the big continue button; on a win the reward, the claim button and, after the no-thanks
    /// delay, the small continue button.
    void SetDetails(bool playerWon, int rewardCoins, int rewardMultiplier);
    /// Counts the reward label linearly to newAmount over duration seconds of real time.
    void ShowRewardIncrease(int newAmount, float duration);
    void OnDestroy() override;

private:
    void EnsureBuilt();
    bool built = false;
    engine::Tween smallContinueDelay;
    engine::Tween rewardTween;
};

} // namespace Vexa
