/*
 * Composes menu buttons, icons, titles and pills from UIKit's primitives. The three button
 * builders share one path: Face creates the button and hands out its content object, the builder
 * hangs captions and icons under that object, and EnsureInit runs last. Pointers for returned
 * texts are optional, and a null one is skipped. Inner positions are mostly fractions of the
 * button's size, so a layout follows the size it is given.
 */
#include "ui/screens/menu/MenuScreenKit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ColorUtils.h"
#include "ui/UIButton.h"
#include "ui/UIStyle.h"
#include "ui/UIKit.h"

namespace Vexa::MenuScreenKit {

namespace Kit = UIKit;
using engine::GameObject;

namespace {

/// A UIButton face with an empty "Content" child that lifts while at rest; the content is returned.
UIButton* Face(GameObject* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
               engine::Vector2 size, GameObject** content, const char* faceHex) {
    // The content is the button's moveTarget, so whatever a builder parents to it moves with the
    // face's lift. The content pointer itself must not be null.
    UIButton* button = Kit::Button<UIButton>(parent, name, anchor, position, size, faceHex, UIStyle::SPRITE_BUTTON);
    *content = button->moveTarget->GetGameObject();
    return button;
}

} // namespace

UIButton* Button(GameObject* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                 engine::Vector2 size, const char* faceHex, const std::string& caption, engine::Text** label,
                 int fontSize) {
    GameObject* content = nullptr;
    UIButton* button = Face(parent, name, anchor, position, size, &content, faceHex);
    // Zero offset and the full button size make the text box cover the whole face.
    engine::Text* text = Kit::Label(content, "Label", caption, fontSize, engine::Color::White(), {0, 0}, size);
    Kit::AddOutline(text);
    if (label != nullptr) {
        *label = text;
    }
    button->EnsureInit(); // screens build their content while still inactive
    return button;
}

UIButton* IconButton(GameObject* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                     float size, const char* faceHex, const char* icon, const std::string& caption,
                     engine::Text** label) {
    GameObject* content = nullptr;
    UIButton* button = Face(parent, name, anchor, position, {size, size}, &content, faceHex);
    const bool captioned = !caption.empty();
    // At size 200 the icon is 116 square; it sits 20 above the centre to leave room for a caption,
    // or exactly in the centre without one.
    Icon(content, "Icon", icon, {0, captioned ? size * 0.1f : 0.0f}, {size * 0.58f, size * 0.58f},
         engine::Color::White());
    // Without a caption no text is created and the caller's label pointer is left untouched, so
    // callers should start it at null.
    if (captioned) {
        // At size 200 the font is 40 and the box 260 x 60, centred 64 below the middle. The box is
        // wider than the button, giving longer captions room on both sides. The cast drops
        // fractions: size 128 gives font 25.
        engine::Text* text = Kit::Label(content, "Label", caption, static_cast<int>(size * 0.2f),
                                        engine::Color::White(), {0, -size * 0.32f}, {size * 1.3f, size * 0.3f});
        Kit::AddOutline(text);
        if (label != nullptr) {
            *label = text;
        }
    }
    button->EnsureInit();
    return button;
}

UIButton* PriceButton(GameObject* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                      engine::Vector2 size, const char* faceHex, const std::string& caption, const char* icon,
                      engine::Text** label, engine::Text** price) {
    GameObject* content = nullptr;
    UIButton* button = Face(parent, name, anchor, position, size, &content, faceHex);
    // For a 400 x 200 button the caption is centred at y 40 and the icon and number at y -40, with
    // the icon at x -80 and the number at x 32. The font stays at 44 whatever the size, so a much
    // smaller button needs its texts resized by the caller.
    engine::Text* top =
        Kit::Label(content, "Label", caption, 44, engine::Color::White(), {0, size.y * 0.2f}, {size.x, size.y * 0.45f});
    Kit::AddOutline(top);
    Icon(content, "Icon", icon, {-size.x * 0.2f, -size.y * 0.2f}, {size.y * 0.4f, size.y * 0.4f},
         engine::Color::White());
    // The 0 is a placeholder: the caller writes the real amount through the price pointer.
    engine::Text* amount = Kit::Label(content, "Price", "0", 44, engine::Color::White(),
                                      {size.x * 0.08f, -size.y * 0.2f}, {size.x * 0.5f, size.y * 0.45f});
    Kit::AddOutline(amount);
    if (label != nullptr) {
        *label = top;
    }
    if (price != nullptr) {
        *price = amount;
    }
    button->EnsureInit();
    return button;
}

engine::Image* Icon(GameObject* parent, const std::string& name, const char* sprite, engine::Vector2 position,
                    engine::Vector2 size, engine::Color color) {
    // Anchored to the parent's centre, so the position is an offset from there.
    GameObject* go = Kit::Rect(parent, name, {0.5f, 0.5f}, position, size);
    engine::Image* image = Kit::Image(go, sprite, color);
    // Set after Kit::Image so that the picture is drawn whole at the given size, whatever type
    // that call chose.
    image->SetType(engine::Image::Type::Simple);
    return image;
}

engine::Text* Title(GameObject* parent, const std::string& name, const std::string& text, int size,
                    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 box) {
    // The outer object carries the anchor and the text is its child. The returned text therefore
    // belongs to the child; to move the title, move its parent.
    GameObject* go = Kit::Rect(parent, name, anchor, position, box);
    engine::Text* label = Kit::Label(go, "Text", text, size, engine::Color::White(), {0, 0}, box);
    Kit::AddOutline(label);
    return label;
}

GameObject* Pill(GameObject* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                 engine::Vector2 size, const char* colorHex) {
    // Returns the object rather than the image because callers add icons and texts as its
    // children. Unlike Icon, it keeps the image type chosen by Kit::Image.
    GameObject* go = Kit::Rect(parent, name, anchor, position, size);
    Kit::Image(go, UIStyle::SPRITE_PILL, ColorUtils::FromHex(colorHex));
    return go;
}

} // namespace Vexa::MenuScreenKit
