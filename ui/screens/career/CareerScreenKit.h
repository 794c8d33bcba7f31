#pragma once
// Builds the default content of the career run's windows (labels, buttons, groups) under a window the UI
// template made with only its panel and title. Each window calls it from its initialisation when its template
// carries no content of its own, so a stored template with authored content is used as it stands.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Vexa {

class UIButton;

namespace CareerScreenKit {

/// A rect child anchored and pivoted at the centre unless given.
engine::GameObject* Rect(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Vector2 size);
/// A centred label child in the interface font.
engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                    engine::Color color, engine::Vector2 position, engine::Vector2 boxSize);
/// An image on the object (sprite path may be null: a plain rectangle).
engine::Image* Image(engine::GameObject* object, const char* sprite, engine::Color color);
/// A button element with a face and a caption; the caption label is returned through label.
UIButton* Button(engine::GameObject* parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
                 const char* faceHex, const std::string& caption, engine::Text** label);

/// Moves the running show and hide transitions of the object and its children onto the real-time clock, for
/// windows that open while the game's time scale is 0 (pause, no balls, revive) and would otherwise never finish.
void TransitionsInRealTime(engine::GameObject* root);

/// Turns a badge pinned on a button with the button's press: -148 - 10 x (press child height / moveOffset)
/// degrees about the screen axis, so -158 at rest and -148 while held. Only while the button is visible and the
/// badge active; otherwise the badge is left as it is.
void TurnBadgeWithPress(engine::RectTransform* badge, const UIButton* button);

} // namespace CareerScreenKit
} // namespace Vexa
