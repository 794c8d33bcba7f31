#pragma once
// The run's heads-up display in the interface template, in the order it is layered under the "HUD" object: the
// counters, the run's buttons and progress bars, the notices over the play field, and the gameplay hints. Each
// part fills the UI root's fields for what it builds. BuildUITemplate calls them.

namespace engine {
class GameObject;
}

namespace Vexa {

class UI;

namespace UITemplates {

/// The coin and RV-ticket counters (top left), the run's coins and race tickets, and the keys (top right).
void BuildHudCounters(UI& ui, engine::GameObject* hud);
/// Pause and exit, the balls left, the three progress bars, and the restart and skip buttons; all but pause hidden.
void BuildRunHud(UI& ui, engine::GameObject* hud);
/// The notification and warning labels, the countdown and the vignette on the effects layer; the banana counter.
/// Needs the run HUD built first (the notification keeps under the progress bar).
void BuildHudNotices(UI& ui, engine::GameObject* hud, engine::GameObject* effects);
/// The swipe hint and the skip-forward hint, both hidden.
void BuildHudHelp(UI& ui, engine::GameObject* hud);

} // namespace UITemplates
} // namespace Vexa
