#pragma once
// The game's construction kit for interface objects, on the engine's UiBuilder: rects on the UI layer hung from an
// anchor point, images that find their sprite by resource path, labels in the interface font, and buttons whose
// "Content" child lifts while at rest. The interface template, the ad views, the developer scenes and every screen
// that builds its default content in code build through it, so one look holds everywhere:
//
//     GameObject* panel = UIKit::Rect(window, "Panel", {0.5f, 1.0f}, {0, -40}, {760, 130}, {0.5f, 1.0f});
//     UIKit::Image(panel, UIStyle::SPRITE_PILL, ColorUtils::FromHex(UIStyle::BLUE));
//     UIKit::Label(panel, "Title", "SETTINGS", 64, Color::White(), {0, 4}, {740, 120}, {.outline = true});
//     auto* close = UIKit::Button<UIButton>(window, "ButtonClose", {1, 1}, {-20, -20}, {110, 110}, "E8344E");
//
// Sizes and positions are UI units of the 1080 x 1920 reference canvas. Images and labels never catch touches
// unless the caller turns that on (a button's face does).

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace engine {
class Font;
class Sprite;
} // namespace engine

namespace Vexa {

class UIButton;

namespace UIKit {

/// The interface font, or the engine's default font when the game's is not among the resources.
std::shared_ptr<engine::Font> GameFont();
/// The sprite at a resource path, or null when there is none (the image then draws as a plain rectangle).
std::shared_ptr<engine::Sprite> SpriteAt(const char* path);

/// A rect child on the UI layer hung from one anchor point (0..1 of the parent), pivoted at its centre unless given.
engine::GameObject* Rect(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Vector2 size, engine::Vector2 pivot = {0.5f, 0.5f});
/// A rect child that fills its parent.
engine::GameObject* Stretch(engine::GameObject* parent, const std::string& name);

/// The sprite drawn whole, scaled to the rect (icons, discs, plain fills): no nine-slice.
inline constexpr engine::Image::Type WHOLE = engine::Image::Type::Simple;
/// A colour from an "RRGGBB" or "RRGGBBAA" hex text (ColorUtils::FromHex).
engine::Color Hex(const char* hex);

/// An image on the object, tinted; a null or missing sprite draws a plain rectangle. Sliced applies only when the
/// sprite was found (a plain rectangle has no borders to slice).
engine::Image* Image(engine::GameObject* object, const char* sprite, engine::Color color,
                     engine::Image::Type type = engine::Image::Type::Sliced);

/// How a label is set.
struct LabelStyle {
    engine::TextAnchor align = engine::TextAnchor::MiddleCenter; ///< Placement of the text in its box.
    bool outline = false;                                        ///< The ink outline of the interface's captions.
    /// Lines past the box's height: kept (Overflow) for captions, dropped (Truncate) for text that keeps to its box.
    engine::VerticalWrapMode vertical = engine::VerticalWrapMode::Overflow;
};
/// A label on the object in the interface font; one line that may run past the box's width.
engine::Text* AddLabel(engine::GameObject* object, const std::string& text, int size, engine::Color color,
                       const LabelStyle& style = {});
/// A label on a new rect child centred in the parent.
engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                    engine::Color color, engine::Vector2 position, engine::Vector2 boxSize,
                    const LabelStyle& style = {});
/// The ink outline the interface's captions carry (3 units down and right).
void AddOutline(engine::Text* text);

/// A button's face without its element: a rect with a tinted sliced image that catches touches, the toolkit button
/// on it, and an empty "Content" child of the same size (returned through content) for the icon or caption.
engine::GameObject* ButtonFace(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, const char* faceHex, const char* sprite,
                               engine::GameObject** content);
/// A button: the face (UIStyle::SPRITE_BUTTON unless a sprite is given) and the element T (a UIButton or a kind of
/// it) that lifts the "Content" child by 5 units while at rest. The content is the element's moveTarget.
template <class T>
T* Button(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
          engine::Vector2 size, const char* faceHex, const char* sprite = nullptr) {
    engine::GameObject* content = nullptr;
    engine::GameObject* go = ButtonFace(parent, name, anchor, position, size, faceHex, sprite, &content);
    T* element = go->AddComponent<T>();
    element->moveVertical = true;
    element->moveTarget = engine::RectTransform::Of(content);
    element->moveOffset = 5.0f;
    return element;
}
/// A centred button with a white caption (returned through label when not null), woken at once so that listeners
/// can be added while the window that builds it is still inactive; its face is the given sprite (the rounded
/// button when none).
UIButton* CaptionButton(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                        engine::Vector2 size, const char* faceHex, const std::string& caption, engine::Text** label,
                        const char* sprite = nullptr);

} // namespace UIKit
} // namespace Vexa
