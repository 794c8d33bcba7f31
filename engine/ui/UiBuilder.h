#pragma once
// One-line construction of UI objects, so screens built in code read like their layout:
//
//     GameObject* root = UiBuilder::CreateCanvas("UI", {1080, 1920});
//     Image* panel = UiBuilder::CreateImage(root, "Window", Anchor::Center, {0, 0}, {900, 1200},
//                                           Color(1, 1, 1, 1), UiBuilder::RoundedSprite());
//     Text* title = UiBuilder::CreateText(panel, "Title", Anchor::Top, {0, -40}, {800, 100}, "Settings", 64);
//     Button* close = UiBuilder::CreateButton(panel, "Close", Anchor::TopRight, {-40, -40}, {120, 120}, "X");
//
// Positions are anchored positions (UI units from the anchor point, y up); the pivot follows the anchor, so
// Anchor::TopRight with (-40, -40) puts the object's top-right corner 40 units in from the parent's. Stretching
// anchors take offsets: position = (left, bottom) inset, size = (right, top) inset.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace engine {

class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Sprite;

/// Where a UI object hangs in its parent.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Stretch,           ///< Fills the parent (position and size are insets).
    StretchHorizontal, ///< Full width, centred vertically.
    StretchVertical,   ///< Full height, centred horizontally.
    StretchTop,        ///< Full width along the top edge.
    StretchBottom      ///< Full width along the bottom edge.
};

/// Look of a built button.
struct ButtonStyle {
    Color background{0.98f, 0.27f, 0.06f, 1.0f}; ///< Face colour.
    Color label = Color::White();                ///< Label colour.
    int fontSize = 40;                           ///< Label size, UI units.
    std::shared_ptr<Sprite> sprite;              ///< Face sprite (rounded by default).
    bool outline = true;                         ///< Dark outline around the label.
};

/// Helpers that build UI objects.
namespace UiBuilder {

/// A screen-space overlay canvas scaled to a reference resolution, with an event system in the scene when none.
GameObject* CreateCanvas(const std::string& name, Vector2 referenceResolution, float matchWidthOrHeight = 0.5f,
                         int sortingOrder = 0);
/// Makes an existing object (a template's root) such a canvas: CreateCanvas without creating the object.
void MakeCanvas(GameObject& object, Vector2 referenceResolution, float matchWidthOrHeight = 0.5f, int sortingOrder = 0);
/// An empty object with a rect transform.
GameObject* CreateRect(GameObject* parent, const std::string& name, Anchor anchor, Vector2 position, Vector2 size);
/// An empty object with a rect transform hung from one anchor point (0..1 of the parent) with its own pivot; the
/// position is the pivot's offset from the anchor point. For layouts whose pivot differs from the anchor.
GameObject* CreateRect(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pivot, Vector2 position,
                       Vector2 size);
/// An image.
Image* CreateImage(GameObject* parent, const std::string& name, Anchor anchor, Vector2 position, Vector2 size,
                   Color color = Color::White(), std::shared_ptr<Sprite> sprite = nullptr,
                   Image::Type type = Image::Type::Sliced);
/// A label in the game's font.
Text* CreateText(GameObject* parent, const std::string& name, Anchor anchor, Vector2 position, Vector2 size,
                 const std::string& text, int fontSize = 40, Color color = Color::White(),
                 TextAnchor alignment = TextAnchor::MiddleCenter);
/// A button with a label child named "Label".
Button* CreateButton(GameObject* parent, const std::string& name, Anchor anchor, Vector2 position, Vector2 size,
                     const std::string& label, const ButtonStyle& style = {});
/// A vertical scroll view: viewport (RectMask2D) with a content child whose height fits a vertical layout.
ScrollRect* CreateScrollView(GameObject* parent, const std::string& name, Anchor anchor, Vector2 position,
                             Vector2 size);
/// Anchors, pivot, position and size of a rect in one call.
void Place(RectTransform& rect, Anchor anchor, Vector2 position, Vector2 size);
/// The same for a rect hung from one anchor point with the given pivot.
void Place(RectTransform& rect, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size);
/// A white rounded-rectangle sprite (corner radius in pixels) with nine-slice borders, made once per radius.
std::shared_ptr<Sprite> RoundedSprite(int radius = 24);
/// A white disc sprite for round icons and radial fills.
std::shared_ptr<Sprite> CircleSprite();

} // namespace UiBuilder

} // namespace engine
