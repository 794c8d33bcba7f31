#pragma once
// The home screen's displays and buttons: their places by the remote RV-ticket switch, what each entry shows
// (counters, side buttons, the wheel button's idle, the rewarded coins button, the timed chest button, the worlds
// button's progress ring) and what leaving hides. The numbers that depend only on the player's progress are
// computed by static functions, tested without a scene; the rest draws them on the UI root, skipping any element
// a UI lacks.

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace Vexa {

class SharedData;
class UI;

/// The home screen's decorations.
class MenuHome {
public:
    /// Last unlocked level from which the races button is usable.
    static constexpr int RACES_LEVEL = 15;
    /// Last unlocked level from which the balls button may carry its notification mark.
    static constexpr int BALLS_NOTIFICATION_LEVEL = 5;

    /// The progress ring's fill: to `fill` from `from` over `seconds` after `delay` seconds.
    struct RingFill {
        float fill = 0.0f;
        float from = 0.0f;
        float seconds = 0.0f;
        float delay = 0.0f;
    };
    /// Where the counters sit: the RV-ticket display, when on, pushes them down.
    struct Layout {
        engine::Vector2 levelsGroup;
        engine::Vector2 rewardedCoinsButton;
    };

    explicit MenuHome(SharedData& shared);

    /// Places and shows the home screen on entry; the balls button's mark shows when ballsNotification holds.
    void Show(bool ballsNotification);
    /// Hides what Show showed, as leaving the menu does.
    void Hide();
    /// The side buttons; the argument is kept for its callers and not used.
    void ShowHomeSideButtons(bool unused);
    /// Fills the worlds button's progress ring for the last unlocked level.
    void ShowButtonEnvironmentsProgress();
    /// The wheel button's idle: spinning while a spin is available, wobbling while one is pending.
    void SetupWOFIdle();
    /// Shows the rewarded coins button when a video or an RV ticket can pay for it; redraw draws a new amount.
    void ShowRewardedCoinsButton(bool redraw);
    /// Hides the chest button, then shows it counting down once the chest's delay has passed (binding onClick
    /// once however often it is called).
    void SetupTimedChestButton(const engine::Delegate<>& onClick);
    /// The rewarded-ad buttons' flag: true while the player holds an RV ticket.
    void RefreshRewardedTicketFlag() const;
    /// One more RV ticket: stored, counted up on its display after 0.3 s, and the flag refreshed.
    void AddRVTicket();

    /// The ring at a last unlocked level: one eighth per level of the eight between two portal levels.
    static RingFill EnvironmentsProgress(int lastUnlockedLevel);
    static Layout LayoutFor(bool rvTicketsOn);
    static bool RacesOpen(int lastUnlockedLevel) { return lastUnlockedLevel >= RACES_LEVEL; }

private:
    UI* ui() const;
    SharedData& shared;
};

} // namespace Vexa
