#pragma once
// Builds the default content of the menu's screens and windows under an element or window the UI template made
// empty: anchored buttons with a caption, an icon or a price with a coin, round icon buttons, and pill labels.
// Each screen calls it from its initialisation only when its template carries no content of its own.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Vexa {

class UIButton;

namespace MenuScreenKit {

/// A button anchored at anchor with a face of the colour and an optional caption; the caption is returned.
UIButton* Button(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                 engine::Vector2 size, const char* faceHex, const std::string& caption, engine::Text** label,
                 int fontSize = 52);
/// A round button with an icon, and a caption under the icon when given.
UIButton* IconButton(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                     engine::Vector2 position, float size, const char* faceHex, const char* icon,
                     const std::string& caption, engine::Text** label);
/// A button with a caption at the top and an icon with a number below it (a price or an amount).
UIButton* PriceButton(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                      engine::Vector2 position, engine::Vector2 size, const char* faceHex, const std::string& caption,
                      const char* icon, engine::Text** label, engine::Text** price);
/// An icon image at a position in the parent.
engine::Image* Icon(engine::GameObject* parent, const std::string& name, const char* sprite, engine::Vector2 position,
                    engine::Vector2 size, engine::Color color);
/// A text with an ink outline, anchored at anchor.
engine::Text* Title(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 box);
/// A translucent pill behind content, anchored at anchor.
engine::GameObject* Pill(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Vector2 size, const char* colorHex);

} // namespace MenuScreenKit
} // namespace Vexa
