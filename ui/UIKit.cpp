/*
 * Builds interface objects in layers, each helper resting on a simpler one. Rect makes the object
 * and sets its layer, Image and AddLabel put a graphic on it, and ButtonFace and CaptionButton
 * combine these into a button with a separate content child. Sprites and fonts are looked up by
 * resource path, and a missing one falls back to a plain rectangle or the default font.
 */
#include "ui/UIKit.h"

#include "core/GameConfig.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Shadow.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiBuilder.h"
#include "ui/ColorUtils.h"
#include "ui/UIButton.h"
#include "ui/UIStyle.h"

namespace Vexa::UIKit {

using engine::GameObject;

std::shared_ptr<engine::Font> GameFont() {
    return engine::Resources::Exists(UIStyle::FONT) ? engine::Resources::Load<engine::Font>(UIStyle::FONT)
                                                    : engine::Font::Default();
}

std::shared_ptr<engine::Sprite> SpriteAt(const char* path) {
    // The null test comes first because Exists must not be asked about a null path; both cases
    // give null, which Image accepts.
    if (path == nullptr || !engine::Resources::Exists(path)) {
        return nullptr;
    }
    return engine::Resources::Load<engine::Sprite>(path);
}

engine::Color Hex(const char* hex) {
    return ColorUtils::FromHex(hex);
}

GameObject* Rect(GameObject* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                 engine::Vector2 size, engine::Vector2 pivot) {
    // CreateRect takes the pivot before the position, unlike Rect; both are Vector2, so a swap
    // would still compile.
    GameObject* go = engine::UiBuilder::CreateRect(parent, name, anchor, pivot, position, size);
    go->SetLayer(Layers::UI());
    return go;
}

GameObject* Stretch(GameObject* parent, const std::string& name) {
    // The centre anchor and zero size are only starting values; the stretch on the next line
    // replaces them.
    GameObject* go = Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    engine::RectTransform::Of(go)->StretchToParent();
    return go;
}

engine::Image* Image(GameObject* object, const char* sprite, engine::Color color, engine::Image::Type type) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(SpriteAt(sprite));
    image->SetColor(color);
    // The sprite has to be set before this test, which reads it back.
    if (type != engine::Image::Type::Simple && image->GetSprite() != nullptr) {
        image->SetType(type);
    }
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* AddLabel(GameObject* object, const std::string& text, int size, engine::Color color,
                       const LabelStyle& style) {
    auto* label = object->AddComponent<engine::Text>();
    label->SetFont(GameFont());
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(style.align);
    // A long line runs past its box instead of wrapping, so a caption keeps to one line.
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    label->SetVerticalOverflow(style.vertical);
    label->SetRaycastTarget(false);
    if (style.outline) {
        AddOutline(label);
    }
    return label;
}

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, engine::Color color,
                    engine::Vector2 position, engine::Vector2 boxSize, const LabelStyle& style) {
    return AddLabel(Rect(parent, name, {0.5f, 0.5f}, position, boxSize), text, size, color, style);
}

void AddOutline(engine::Text* text) {
    auto* outline = text->GetGameObject()->AddComponent<engine::Outline>();
    // The last pair is the alpha: CC is 204 of 255, so the outline is 80 % opaque.
    outline->SetEffectColor(ColorUtils::FromHex("3B2A5CCC"));
    outline->SetEffectDistance({3.0f, -3.0f});
}

// content must point to a variable of the caller: it is written without a null test.
GameObject* ButtonFace(GameObject* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                       engine::Vector2 size, const char* faceHex, const char* sprite, GameObject** content) {
    GameObject* go = Rect(parent, name, anchor, position, size);
    engine::Image* face = Image(go, sprite != nullptr ? sprite : UIStyle::SPRITE_BUTTON, ColorUtils::FromHex(faceHex));
    // Image has just switched touches off, so this must follow it.
    face->SetRaycastTarget(true);
    go->AddComponent<engine::Button>()->SetTargetGraphic(face);
    *content = Rect(go, "Content", {0.5f, 0.5f}, {0, 0}, size);
    return go;
}

UIButton* CaptionButton(GameObject* parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
                        const char* faceHex, const std::string& caption, engine::Text** label, const char* sprite) {
    GameObject* content = nullptr;
    GameObject* go = ButtonFace(parent, name, {0.5f, 0.5f}, position, size, faceHex, sprite, &content);
    engine::Text* text = Label(content, "Label", caption, 52, engine::Color::White(), {0, 0}, size);
    if (label != nullptr) {
        *label = text;
    }
    auto* element = go->AddComponent<UIButton>();
    element->moveVertical = true;
    // Only the content child moves; the face that catches touches stays where it is.
    element->moveTarget = engine::RectTransform::Of(content);
    element->moveOffset = 5.0f;
    // Windows build their content while still inactive: wake the element now so listeners can be added.
    element->EnsureInit();
    return element;
}

} // namespace Vexa::UIKit
