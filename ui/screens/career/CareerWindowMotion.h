#pragma once
// Motion helpers of the career run's windows: transitions that must finish while the game's time scale is 0, and
// the refill badge that turns with its button's press.

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace Vexa {

class UIButton;

namespace CareerWindowMotion {

/// Moves the running show and hide transitions of the object and its children onto the real-time clock, for
/// windows that open while the game's time scale is 0 (pause, no balls, revive) and would otherwise never finish.
void TransitionsInRealTime(engine::GameObject* root);

/// Turns a badge pinned on a button with the button's press: -148 - 10 x (press child height / moveOffset)
/// degrees about the screen axis, so -158 at rest and -148 while held. Only while the button is visible and the
/// badge active; otherwise the badge is left as it is.
void TurnBadgeWithPress(engine::RectTransform* badge, const UIButton* button);

} // namespace CareerWindowMotion
} // namespace Vexa
