#pragma once
// The wheel of fortune over the home screen. Its outcomes follow a fixed sequence kept in the player record
// (reached only through Economy): coins are paid at once, a side-mode outcome stays pending until that mode's
// finish, the spin-again video or ticket, or a build that lacks the mode clears it. The screen has three
// configurations: idle with a spin available (spin only), spinning (no buttons, exit disabled) and a pending
// outcome (spin again and play); opening the wheel turns it at once to the current outcome, so the configuration
// always follows the stored counts. The choices (the configuration, the drawn level, the mode an outcome starts)
// are static functions, tested without a scene.

#include "core/StateId.h"
#include "engine/tween/Tween.h"

#include <optional>
#include <string>
#include <vector>

namespace Vexa {

class MenuCrossPromo;
class MenuHome;
class MenuRewardedRequests;
class MenuStarts;
class SharedData;
class StateMachine;
enum class WOFOption : int32_t;

/// The wheel screen's answers.
class MenuWheel {
public:
    /// Coins of a spin that lands on coins.
    static constexpr int WOF_COINS = 1000;

    /// What the wheel screen offers once a spin has stopped.
    struct View {
        bool spin = false;
        bool spinAgainAndPlay = false;
        std::string title;
    };

    MenuWheel(StateMachine& stateMachine, SharedData& shared, MenuCrossPromo& crossPromo,
              MenuRewardedRequests& rewarded, MenuStarts& starts, MenuHome& home);

    void ScreenHome_OnWOF();
    void OnWOF_Spin();
    void OnWOF_SpinAgain();
    void OnWOF_Play();
    void OnWOF_Exit();
    void OnWOF_SpinComplete();
    /// Starts a spin and turns the wheel to its outcome; nothing while a spin is pending.
    void SpinTheWheeel();
    /// A level 1 .. B - 1 that is not a multiple of 4, B = max(5, min(L + 4, 84)).
    int GetNextWOFLevel() const;
    void OnRewardedSuccess_SpinAgain();
    /// Drops a spin that is on its way (leaving the menu).
    void Stop();

    /// The levels a Level outcome may draw at a last unlocked level (bonus levels never).
    static std::vector<int> LevelCandidates(int lastUnlockedLevel);
    /// The configuration after a spin stopped; the title names a pending outcome.
    static View ViewAfterSpin(bool spinAvailable, WOFOption pending, int playLevel);
    /// The mode an outcome starts; none for coins.
    static std::optional<StateId> ModeOf(WOFOption option);
    /// The title of the idle wheel.
    static std::string SpinTitle();

private:
    /// Empties the title, hides the three buttons (animated) and, when lockExit, disables the exit.
    void ShowSpinning(bool lockExit);
    /// Runs SpinTheWheeel after a delay of real time.
    void SpinAfter(float seconds);

    StateMachine& stateMachine;
    SharedData& shared;
    MenuCrossPromo& crossPromo;
    MenuRewardedRequests& rewarded;
    MenuStarts& starts;
    MenuHome& home;
    engine::Tween spinCall;
};

} // namespace Vexa
