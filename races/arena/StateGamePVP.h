#pragma once
// The one-on-one arena match. The player's ball and an AI-driven opponent try to push the big arena ball into the
// other side's goal; first to three goals wins. One visit: build the arena and both balls, show a simulated
// matchmaking window (the opponent is the AI under a generated name), play kick-offs each begun by a countdown
// and ended by a goal, show the result with its coin reward (doubled through an RV ticket or a rewarded ad), move
// the stored arena difficulty up on a win and down on a loss, then fade out, reload the career levels and return
// to the menu. The match rules (goals, falls, impacts, result) are in StateGamePVPRules.cpp.

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "flow/StateGameBase.h"
#include "services/AdViewInfo.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Collision;
class Rigidbody;
} // namespace engine

namespace Vexa {

class AIInputProcessorPVP;
class Level;
class PhysicalOpponent;
class ScreenFinishPVP;
class ScreenPVPIngame;
class ScreenPVPStart;
class SphereManager;
class VexaTarget;
class VisualSphereView;

/// The arena match state.
class StateGamePVP : public StateGameBase {
public:
    /// Goals that win the match.
    static constexpr int GOALS_TO_WIN = 3;
    /// Coins for a win; the claim gives REWARD_COINS x REWARD_MULTIPLIER in all.
    static constexpr int REWARD_COINS = 300;
    static constexpr int REWARD_MULTIPLIER = 2;
    /// Coins a match costs (none).
    static constexpr int ENTRY_PRICE = 0;
    /// Seconds from the opponent announced to the first countdown.
    static constexpr float PLAY_DELAY = 0.666f;
    /// Countdown: lead-in and each step, seconds.
    static constexpr float COUNTDOWN_LEAD = 0.5f;
    static constexpr float COUNTDOWN_STEP = 0.7f;
    /// Delay before a paused countdown plays on, seconds.
    static constexpr float COUNTDOWN_RESUME_DELAY = 0.2f;
    /// Steering frozen after a goal, seconds.
    static constexpr float GOAL_PAUSE = 2.0f;
    /// Camera start-distance offset of every respawn, metres.
    static constexpr float RESPAWN_CAMERA_OFFSET = 5.0f;
    /// A goal trigger beyond this |z| belongs to a side, metres.
    static constexpr float GOAL_SIDE_Z = 10.0f;

    StateGamePVP(StateMachine& stateMachine, SharedData& shared) : StateGameBase(stateMachine, shared) {}

    Level* currentLevel = nullptr;
    engine::Sequence countdownSequence;
    VexaTarget* vexaTargetOpponent = nullptr;
    bool goalInProgress = false;
    int outsCount = 0;
    int deathCount = 0;
    int winCount = 0;
    int loseCount = 0;
    bool waitingForPVPEarningsMultiplier = false;
    bool guidedExperience = false;
    bool guidedExperienceFinish = false;
    engine::Sequence finishScreenSequence;
    float elapsed = 0.0f; ///< Countdown position when it was paused, seconds.

    PhysicalOpponent* opponent = nullptr;
    AIInputProcessorPVP* opponentAI = nullptr;
    VisualSphereView* opponentView = nullptr;

    /// The player's spawn pose (0, 0.5, -7.5) facing +z, and the opponent's (0, 0.5, 7.5) facing -z.
    static engine::Vector3 PlayerSpawnPosition() { return {0.0f, 0.5f, -7.5f}; }
    static engine::Vector3 OpponentSpawnPosition() { return {0.0f, 0.5f, 7.5f}; }

    /// The interface's arena windows; null without an interface.
    ScreenPVPStart* StartScreen() const;
    ScreenPVPIngame* IngameScreen() const;
    ScreenFinishPVP* FinishScreen() const;

    void Enter() override;
    void Pause(bool state) override;
    void SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus sessionStatus) override;
    void SessionManager_OnApplicationResumed(Dromel::GameSessionStatus sessionStatus) override;

    void CurrentLevel_OnLoaded();
    void InitOpponent();
    void StartPVP_OnOpponentReady();
    void StartPVP_Play();
    void StartPVP_Quit();
    void StartPVP_NameChange() {}
    void StartPVP_NameChanged(const std::string& newName);
    void StartCountdown(bool longCountdown);
    void StopCountdown();
    void PlayCountdown();
    void KickOff();
    /// Pause only during a countdown or a kick-off.
    void GameUI_OnPause() override;
    void ScreenNoInternet_Continue();
    void DestroyOpponent();
    /// Gives the opponent's view back to spheres (destroys it without one) and destroys the opponent's body;
    /// both pointers are cleared. Shared with the play-test's arena prototype.
    static void ReleaseOpponent(SphereManager* spheres, VisualSphereView*& view, PhysicalOpponent*& body);

    // Match rules (StateGamePVPRules.cpp).
    void GoalCollider_OnGoal(engine::Vector3 goalPosition);
    void OnGoalContinue();
    void PVPBall_OnDie(engine::Vector3 position);
    void PhysicalOpponent_OnSphereDeath(PhysicalOpponent* sphere);
    void ScreenFinish_Claim();
    void ScreenFinish_Continue();
    void OnRewardedSuccess_PVPEarningsMultiplier();
    void ScreenFinishOver();

protected:
    RunPolicy Policy() const override;
    Level* RunLevel() const override { return currentLevel; }
    /// A fall of the player's ball puts it back on its spawn; play goes on.
    void OnFall() override;
    bool RunTimerStartCounts() override;
    /// The run timer is asked again at every push until it runs.
    void StartRunOnPush() override;
    void OnRewardedResult(const Dromel::AdViewInfo& adViewInfo) override;
    void OnListeners(bool active) override;
    void OnQuit() override;
    void DestroyRunLevel() override;
    void OnExit() override;

private:
    void ResetOpponent();
    void RespawnPlayer();
    void ShowResult(bool win);
    std::function<void()> levelLoadedUnbind;
    engine::Tween startDelay;
    engine::Tween goalDelay;
    engine::Tween countdownResume;
};

} // namespace Vexa
