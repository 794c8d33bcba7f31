#pragma once
// What a run does to the shared interface, in one place: the displays and buttons it shows at entry and hides at
// the finish, the notification line, the pause screen with its sound switches, the start help that fades as the
// ball leaves, and the two cameras that draw balls into the interface. Every item may be missing (an interface
// built for a test, a screen a platform leaves out), so each operation skips what is absent.

#include "core/OrientedPoint.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace Vexa {

class Gameplay;
class Level;
class SoundController;
class UI;
class UIItem;

/// The run's interface operations.
class RunHud {
public:
    /// Hides each present item.
    static void HideItems(bool instant, std::initializer_list<UIItem*> items);
    /// Shows an item. The interface builds some run displays with their object inactive while they still report
    /// visible, and a visible item ignores Show: such an item is hidden first so that it really appears.
    static void ShowItem(UIItem* item);
    /// Shows a label on the in-game notification line.
    static void Notify(UI* ui, const std::string& text, engine::Color color);
    /// A side mode's HUD at entry: the menu's displays and the respawn button hidden, the ticket counter off and the
    /// pause button shown.
    static void ShowModeHud(UI* ui);
    /// Switches the two cameras that draw balls into the interface (the transition and the final one).
    static void EnableUIBallCameras(Gameplay* gameplay, bool transition, bool final);
    /// Hides the run's buttons; with the displays also the progress bar and coin counter, and the exit button where
    /// the mode has one.
    static void HideRunHud(UI* ui, bool includeDisplays, bool exitButton);
    /// The pause button opened the pause screen: the pause, respawn and ticket buttons hidden, the screen shown with
    /// its switches set to the current volumes.
    static void OpenPauseScreen(UI* ui, SoundController* sound);
    /// The pause screen hidden (animated).
    static void ClosePauseScreen(UI* ui);
    /// The pause screen's music (music true) or sound switch: full volume becomes silence and anything else full
    /// volume; the switch shows the new state.
    static void SwitchVolume(UI* ui, SoundController* sound, bool music);
    /// The pause screen's actions (all null to let go of them); its quit button shows exactly when quit is set.
    static void SetPauseActions(UI* ui, std::function<void()> resume, std::function<void()> quit,
                                std::function<void()> music, std::function<void()> sound);
    /// A pause screen shown at once over a run that was stopped from outside (background, no-internet lock).
    static void ShowPauseScreenAtOnce(UI* ui);
    /// A checkpoint reached while the no-internet lock holds the spawnpoints: the warning line in red.
    static void WarnNoInternet(UI* ui);
    /// A coin taken: the coin counter (when counter) animates at once to shownValue and the notification line shows
    /// "+coinValue".
    static void ShowCoinTaken(UI* ui, bool counter, int shownValue, int coinValue);
    /// A (re)start: lifeSlots balls in the respawn button's slots, the progress bar back to the start and the coin
    /// counter at 0.
    static void ResetRunDisplays(UI* ui, int lifeSlots);
    /// Leaving the mode: the run's buttons and displays hidden, and the exit button where the mode has one.
    static void HideOnExit(UI* ui, bool exitButton);
    /// The skip button shown (free while the player has never used a skip) and its help hidden.
    static void RefreshSkipButton(UI* ui, bool free, bool instant);
    /// Whether the pause screen is up.
    static bool PauseScreenVisible(const UI* ui);

    /// Squared distance from the start, square metres, past which the start help drops its label.
    static constexpr float HELP_LABEL_DISTANCE_SQR = 300.0f;
    /// Squared distance from the start, square metres, past which the start help hides.
    static constexpr float HELP_HIDE_DISTANCE_SQR = 1000.0f;
    /// One frame of the run's displays: the progress bar follows the ball along level (when progress is shown),
    /// and once the ball has moved the start help fades with its distance from start.
    static void FollowBall(UI* ui, const Level* level, engine::Vector3 ball, const OrientedPoint& start, bool progress,
                           bool sphereStarted);
};

} // namespace Vexa
