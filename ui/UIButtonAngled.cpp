/*
 * Sizes a slanted button through its scale, copies that layout to a separate decoration with four
 * line images, and runs looping bounce and shine tweens. The decoration reads the button's rect
 * and scale, so it has to be refreshed after the button to match it. UIButtonAnimation is
 * independent of both: it remembers the rest positions at its first reset and returns to them
 * before starting its loops, which it finds again by their target transforms when they must be
 * killed.
 */
#include "ui/UIButtonAngled.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/UIAngledImage.h"
#include "ui/UITweenLink.h"

#include <cmath>

namespace Vexa {

using engine::Mathf;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;

// --- angled button ---

void UIButtonAngled::Init() {
    // image is not among the listed fields, so RefreshStyle has nothing to colour until this
    // lookup or another assignment has set it.
    image = GetComponent<engine::Image>();
    UIButton::Init();
}

float UIButtonAngled::GetHeight(VerticalSize size) const {
    // The enum values 0 to 2 index the array directly and unchecked, so a new size needs a
    // matching entry in heights.
    return heights[static_cast<size_t>(size)];
}

float UIButtonAngled::GetTotalWidth() {
    engine::RectTransform* r = rectTransform();
    return r != nullptr ? r->Width() : 0.0f;
}

void UIButtonAngled::RefreshVerticalSize() {
    engine::RectTransform* r = rectTransform();
    if (r == nullptr) {
        return;
    }
    // Medium gives 42 / 102, about 0.412: the rect stays 102 high and the scale brings it to 42.
    const float scale = GetHeight(verticalSize) / spriteHeight;
    float width = r->Width();
    // Keeps the visible width when the scale changes: 200 at scale 1 becomes about 486 at 0.412,
    // which still shows as 200. oldScale must stay paired with the stored width; if it fell back
    // to 1, the next refresh would widen the button again.
    if (!Mathf::Approximately(scale, oldScale)) {
        width = width * oldScale / scale;
        oldScale = scale;
    }
    // The minimum applies before scaling, so 91 units show as about 37 at Medium.
    r->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, std::max(width, spriteWidth));
    r->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, spriteHeight);
    const Vector3 old = GetTransform()->GetLocalScale();
    // Copying the signs keeps a mirrored button mirrored: an x scale of -1 becomes about -0.412.
    GetTransform()->SetLocalScale({std::copysign(scale, old.x), std::copysign(scale, old.y), 1.0f});
}

void UIButtonAngled::RefreshStyle() {
    if (image == nullptr) {
        return;
    }
    // Sliced drawing stretches the middle of the sprite and keeps its borders, so the button can
    // take different widths.
    image->SetType(engine::Image::Type::Sliced);
    switch (style) {
    case Style::Default:
        image->SetColor(ColorUtils::FromHex("FA4610"));
        break;
    case Style::Primary:
        image->SetColor(ColorUtils::FromHex("00C619"));
        break;
    case Style::Disabled:
        image->SetColor(ColorUtils::FromHex("B8B8B8"));
        break;
    // A style value outside the enum shows the sprite untinted.
    default:
        image->SetColor(engine::Color::White());
        break;
    }
}

void UIButtonAngled::Refresh() {
    if (button != nullptr) {
        button->SetTransition(engine::Selectable::Transition::None);
    }
    RefreshVerticalSize();
    RefreshStyle();
    // Has to follow RefreshVerticalSize, because the spot is sized from the rect set there. The
    // size is unscaled: 2 x 102 = 204 units high.
    RefreshHotspot();
}

void UIButtonAngled::RemoveAllListeners() {
    UIButton::RemoveAllListeners();
}

engine::FieldList<UIButtonAngled> UIButtonAngled::Fields() {
    return engine::FieldList<UIButtonAngled>("UIButtonAngled")
        .Base<UIButton>()
        .Add("angledImage", &UIButtonAngled::angledImage)
        .Add("style", &UIButtonAngled::style)
        .Add("verticalSize", &UIButtonAngled::verticalSize)
        .Add("oldScale", &UIButtonAngled::oldScale);
}

// --- decoration ---

void UIButtonDecoration::Refresh() {
    if (parentButton == nullptr) {
        return;
    }
    engine::GameObject* self = GetGameObject();
    engine::Transform* button = parentButton->GetTransform();
    self->SetName(parentButton->GetGameObject()->GetName() + "(decoration)");
    engine::RectTransform* own = rectTransform();
    engine::RectTransform* theirs = parentButton->rectTransform();
    if (own == nullptr || theirs == nullptr) {
        return;
    }
    // Makes the decoration a sibling of the button. The false argument drops the old world
    // placement, since the local values are all copied below.
    GetTransform()->SetParent(button->GetParent(), false);
    // Pivot and anchors go first, because the anchored position is measured from them.
    own->SetPivot(theirs->GetPivot());
    own->SetAnchors(theirs->GetAnchorMin(), theirs->GetAnchorMax());
    own->SetAnchoredPosition(theirs->GetAnchoredPosition());
    GetTransform()->SetLocalScale(button->GetLocalScale());
    own->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, parentButton->GetTotalWidth());
    own->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, theirs->Height());
    // Tests whether the decoration sits directly before the button: indices 2 and 3 leave the
    // order untouched.
    if (button->GetSiblingIndex() != GetTransform()->GetSiblingIndex() + 1) {
        GetTransform()->SetSiblingIndex(button->GetSiblingIndex());
    }
    // The lines are placed only as a full set; the decoration's own rect is already laid out by
    // now.
    if (rightLine == nullptr || rightLineCover == nullptr || leftLine == nullptr || leftLineCover == nullptr) {
        return;
    }
    // Three quarters of the button's scaled height: 102 x 0.412 x 0.75 is about 31.5 at Medium.
    const float h = theirs->Height() * button->GetLocalScale().y * 0.75f;
    const Vector3 s = GetTransform()->GetLocalScale();
    // The decoration has just taken the button's scale, so each line gets the reciprocal (about
    // 2.43 for 0.412) to keep its thickness unscaled. A zero scale falls back to 1 instead of
    // dividing by zero.
    const Vector3 inverse(s.x != 0.0f ? 1.0f / s.x : 1.0f, s.y != 0.0f ? 1.0f / s.y : 1.0f, 1.0f);
    auto place = [&inverse](engine::Image* line, Vector2 pivot, Vector2 anchor, Vector2 position, Vector2 size,
                            float angle, bool firstChild) {
        engine::RectTransform* r = line->GetRectTransform();
        if (r == nullptr) {
            return;
        }
        if (firstChild) {
            line->GetTransform()->SetAsFirstSibling();
        }
        line->GetTransform()->SetLocalScale(inverse);
        r->SetPivot(pivot);
        r->SetAnchors(anchor, anchor);
        r->SetAnchoredPosition(position);
        r->SetSizeDelta(size);
        line->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    };
    // Both lines are centred one unit outside their edge and turned by -105 degrees, which leaves
    // them 15 degrees off vertical. The covers have their pivot on the outer side, so their 20
    // units reach inward.
    place(rightLine, {0.5f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.0f}, {h, 3.0f}, -105.0f, false);
    place(rightLineCover, {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.0f}, {20.0f, 2.0f}, 0.0f, true);
    place(leftLine, {0.5f, 0.5f}, {0.0f, 0.5f}, {-1.0f, 0.0f}, {h, 3.0f}, -105.0f, false);
    place(leftLineCover, {0.0f, 0.5f}, {0.0f, 0.5f}, {-1.0f, 0.0f}, {20.0f, 2.0f}, 0.0f, true);
}

engine::FieldList<UIButtonDecoration> UIButtonDecoration::Fields() {
    return engine::FieldList<UIButtonDecoration>("UIButtonDecoration")
        .Base<UIItem>()
        .Add("parentButton", &UIButtonDecoration::parentButton)
        .Add("rightLine", &UIButtonDecoration::rightLine)
        .Add("rightLineCover", &UIButtonDecoration::rightLineCover)
        .Add("leftLine", &UIButtonDecoration::leftLine)
        .Add("leftLineCover", &UIButtonDecoration::leftLineCover);
}

// --- bounce animation ---

void UIButtonAnimation::ResetPositions() {
    // Rest positions are read only once, since a later read could catch the object in mid-bounce.
    // A position given to it afterwards by other code is therefore undone at the next reset.
    if (!cached) {
        cached = true;
        rect = GetComponent<engine::RectTransform>();
        const Vector3 p = GetTransform()->GetLocalPosition();
        initialPosition = {p.x, p.y};
        if (labelRT != nullptr) {
            const Vector3 l = labelRT->GetTransform()->GetLocalPosition();
            initialPositionLabel = {l.x, l.y};
        }
    }
    GetTransform()->SetLocalPosition({initialPosition.x, initialPosition.y, 0.0f});
    const float width = rect != nullptr ? rect->Width() : 0.0f;
    if (shine != nullptr) {
        // Parks the shine where its sweep starts: x 230 for a width of 200.
        shine->GetTransform()->SetLocalPosition({width + 30.0f, 0.0f, 0.0f});
    }
    if (labelRT != nullptr) {
        labelRT->GetTransform()->SetLocalPosition({initialPositionLabel.x, initialPositionLabel.y, 0.0f});
    }
}

void UIButtonAnimation::KillAll() {
    // Kills by target, so no tween handles are kept; it relies on the SetTarget calls in OnEnable.
    Tweens::Kill(GetTransform());
    if (shine != nullptr) {
        Tweens::Kill(shine->GetTransform());
    }
    if (labelRT != nullptr) {
        Tweens::Kill(labelRT->GetTransform());
    }
}

void UIButtonAnimation::OnEnable() {
    // Must run first: it fills rect and the rest positions that the tweens below take as their
    // start values.
    ResetPositions();
    engine::Transform* t = GetTransform();
    // From a rest y of 100 the button moves to 120 in half a second and back, endlessly. The
    // setter rereads the position each time, so x and z stay free for other code.
    Tweens::Value(initialPosition.y, initialPosition.y + 20.0f, 0.5f,
                  [t](float y) {
                      Vector3 p = t->GetLocalPosition();
                      t->SetLocalPosition({p.x, y, p.z});
                  })
        .SetEase(engine::Ease::InSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(t);
    const float width = rect != nullptr ? rect->Width() : 0.0f;
    if (shine != nullptr) {
        engine::Transform* s = shine->GetTransform();
        // For a width of 200 the shine runs from 230 to -230 in three seconds, then jumps back to
        // the start.
        Tweens::Value(width + 30.0f, -(width + 30.0f), 3.0f,
                      [s](float x) {
                          Vector3 p = s->GetLocalPosition();
                          s->SetLocalPosition({x, p.y, p.z});
                      })
            .SetLoops(-1, engine::LoopType::Restart)
            .SetDelay(0.5f)
            .SetTarget(s);
    }
    if (labelRT != nullptr) {
        engine::Transform* l = labelRT->GetTransform();
        // Same distance, duration and ease as the button's bounce, but from the label's own rest
        // position.
        Tweens::Value(initialPositionLabel.y, initialPositionLabel.y + 20.0f, 0.5f,
                      [l](float y) {
                          Vector3 p = l->GetLocalPosition();
                          l->SetLocalPosition({p.x, y, p.z});
                      })
            .SetEase(engine::Ease::InSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(l);
    }
}

void UIButtonAnimation::OnDisable() {
    // The loops never end by themselves. Positions stay where they stopped until the next enable
    // resets them.
    KillAll();
}

void UIButtonAnimation::DoPressAnimation() {
    // Killing comes before the reset, or a running loop would overwrite the rest positions. The
    // bounce starts again only at the next enable.
    KillAll();
    ResetPositions();
}

engine::FieldList<UIButtonAnimation> UIButtonAnimation::Fields() {
    return engine::FieldList<UIButtonAnimation>("UIButtonAnimation")
        .Add("shine", &UIButtonAnimation::shine)
        .Add("labelRT", &UIButtonAnimation::labelRT);
}

} // namespace Vexa
