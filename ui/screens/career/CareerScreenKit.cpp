/*
 * Composes window content from small pieces: Rect makes the objects, Image and Label add graphics
 * to them, and Button stacks a face, a content child with the caption and the press element.
 * Images and labels start with raycasts off, and Button turns them on again for its face alone.
 * The two motion helpers work on content that already exists: one switches transitions that are
 * running at the time of the call, the other derives a badge angle from the height of a button's
 * moving child. The label font is the only state kept between calls.
 */
#include "ui/screens/career/CareerScreenKit.h"

#include "core/GameConfig.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/ColorUtils.h"
#include "ui/UIButton.h"
#include "ui/UIShowHideTransition.h"
#include "ui/UIStyle.h"

namespace Vexa::CareerScreenKit {

using engine::GameObject;

// Both anchors are the same point, so the size delta is the full size and the position is the
// offset of the rect's centre from that point.
engine::GameObject* Rect(GameObject* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                         engine::Vector2 size) {
    GameObject* go = GameObject::Create(name, parent != nullptr ? parent->GetTransform() : nullptr);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    go->SetLayer(Layers::UI());
    return go;
}

engine::Image* Image(GameObject* object, const char* sprite, engine::Color color) {
    auto* image = object->AddComponent<engine::Image>();
    // A null or absent sprite leaves a flat rectangle in the given colour. A sprite found is drawn
    // sliced, so its borders keep their proportions at different sizes.
    if (sprite != nullptr && engine::Resources::Exists(sprite)) {
        image->SetSprite(engine::Resources::Load<engine::Sprite>(sprite));
        image->SetType(engine::Image::Type::Sliced);
    }
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, engine::Color color,
                    engine::Vector2 position, engine::Vector2 boxSize) {
    GameObject* go = Rect(parent, name, {0.5f, 0.5f}, position, boxSize);
    auto* label = go->AddComponent<engine::Text>();
    // Looked up by the first label and shared by all later ones, so a fallback to the default font
    // also stays for them.
    static std::shared_ptr<engine::Font> font;
    if (!font) {
        font = engine::Resources::Exists(UIStyle::FONT) ? engine::Resources::Load<engine::Font>(UIStyle::FONT)
                                                        : engine::Font::Default();
    }
    label->SetFont(font);
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Text larger than its box is drawn past the edges instead of being wrapped or cut, so boxSize
    // only sets where the text is centred.
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    label->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    label->SetRaycastTarget(false);
    return label;
}

UIButton* Button(GameObject* parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
                 const char* faceHex, const std::string& caption, engine::Text** label) {
    GameObject* go = Rect(parent, name, {0.5f, 0.5f}, position, size);
    engine::Image* face = Image(go, UIStyle::SPRITE_BUTTON, ColorUtils::FromHex(faceHex));
    face->SetRaycastTarget(true);
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    // The caption sits in a child of its own because the press moves that child (moveTarget) while
    // the face stays in place.
    GameObject* content = Rect(go, "Content", {0.5f, 0.5f}, {0, 0}, size);
    engine::Text* text = Label(content, "Label", caption, 52, engine::Color::White(), {0, 0}, size);
    if (label != nullptr) {
        *label = text;
    }
    auto* element = go->AddComponent<UIButton>();
    element->moveVertical = true;
    element->moveTarget = engine::RectTransform::Of(content);
    element->moveOffset = 5.0f;
    // Windows build their content while still inactive: wake the element now so listeners can be added.
    element->EnsureInit();
    return element;
}

} // namespace Vexa::CareerScreenKit

namespace Vexa::CareerScreenKit {

void TransitionsInRealTime(engine::GameObject* root) {
    if (root == nullptr) {
        return;
    }
    // Inactive children are included. A transition started after this call is not affected, so
    // call it once the show or hide has begun.
    for (UIShowHideTransition* transition : root->GetComponentsInChildren<UIShowHideTransition>(true)) {
        engine::Tween tween = transition->GetTween();
        if (tween.IsActive()) {
            tween.SetUpdate(engine::UpdateType::Unscaled);
        }
    }
}

void TurnBadgeWithPress(engine::RectTransform* badge, const UIButton* button) {
    if (badge == nullptr || button == nullptr || !button->isVisible || !badge->GetGameObject()->ActiveSelf()) {
        return;
    }
    // Zero is the held position, so a button without a moving child or offset keeps its badge at
    // -148. With an offset of 5 and the child at height 2.5 the lift is 0.5 and the angle -153.
    float pressLift = 0.0f;
    if (button->moveTarget != nullptr && button->moveOffset != 0.0f) {
        pressLift = button->moveTarget->GetAnchoredPosition().y / button->moveOffset;
    }
    badge->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, -148.0f - 10.0f * pressLift});
}

} // namespace Vexa::CareerScreenKit
