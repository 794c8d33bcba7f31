#pragma once
// Motion helpers of the career run's windows: transitions that must finish while the game's time scale is 0, the
// refill badge that turns with its button's press, and the order of a gift's reward and chest as it opens.

#include "core/VexaSphere.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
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

/// Builds the refill badge (hidden) pinned on the button's top-right corner: a red pill with the ball's picture
/// and the "+n" label. The badge itself turns about -158 degrees (TurnBadgeWithPress), so picture and label sit
/// in a half-turned content frame of their own: they read upright, tilted with the pill, at every press depth.
engine::RectTransform* BuildRefillBadge(UIButton* button, engine::Image** sphere, engine::Text** label);

/// The badge is active exactly when amount > 0; then it shows the ball's picture (when the model has one) and
/// "+amount".
void SetRefillBadge(engine::RectTransform* badge, engine::Image* sphere, engine::Text* label, int amount,
                    VexaSphereModels sphereModel);

/// Puts a gift's reward just behind its chest among their siblings (hidden by it while the chest shakes); nothing
/// when either is missing.
void PlaceRewardBehind(engine::RectTransform* reward, engine::RectTransform* chest);

/// Puts a gift's reward just in front of its chest among their siblings (shown as the lid flies off).
void PlaceRewardInFront(engine::RectTransform* reward, engine::RectTransform* chest);

} // namespace CareerWindowMotion
} // namespace Vexa
