/*
 * Flies a badge upward from a screen point while it grows and fades, then hides the element. Play
 * reads startScreenPoint once, so it has to be set beforehand, and each call restarts the flight
 * from the beginning.
 */
#include "ui/RVTicketFly.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/ColorUtils.h"
#include "ui/UITweenLink.h"

namespace Vexa {

using engine::Tweens;
using engine::Vector2;

void RVTicketFly::Play() {
    flight.Kill();
    Show(true);
    GetGameObject()->SetActive(true);
    engine::RectTransform* rect = rectTransform();
    engine::RectTransform* parent = rect != nullptr ? rect->GetParentRect() : nullptr;
    Vector2 start;
    // The screen point is converted into the parent's space because the flight moves the local
    // position. Without a parent there is no conversion and start keeps its initial value.
    if (parent != nullptr) {
        engine::Canvas* canvas = engine::Canvas::Nearest(GetGameObject());
        engine::RectTransform::ScreenPointToLocalPointInRectangle(*parent, {startScreenPoint.x, startScreenPoint.y},
                                                                  canvas != nullptr ? canvas->EventCamera() : nullptr,
                                                                  start);
    }
    engine::Transform* t = GetTransform();
    t->SetLocalPosition({start.x, start.y, 0.0f});
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::Image* image = badge;
    auto alpha = [image](float a) {
        if (image != nullptr) {
            image->SetColor(ColorUtils::SetAlpha(image->GetColor(), a));
        }
    };
    // An earlier flight may have left the badge faded out.
    alpha(1.0f);
    flight = Tweens::CreateSequence();
    // The rise of 160 units and the growth to 1.6 share the first 0.8 s. The fade covers 0.4 s to
    // 0.8 s, so all three end together and the appended callback hides the element then.
    flight
        .Append(Tweens::Value(start, start + Vector2(0.0f, 160.0f), 0.8f,
                              [t](Vector2 p) {
                                  t->SetLocalPosition({p.x, p.y, 0.0f});
                              })
                    .SetEase(engine::Ease::OutQuad))
        .Join(Tweens::Value(1.0f, 1.6f, 0.8f,
                            [t](float s) {
                                t->SetLocalScale({s, s, s});
                            }))
        .Insert(0.4f, Tweens::Value(1.0f, 0.0f, 0.4f, alpha).SetEase(engine::Ease::Linear))
        .AppendCallback([this] { Hide(true); });
    // Unscaled time lets the flight finish, and the element hide, even at time scale 0.
    flight.SetUpdate(engine::UpdateType::Unscaled);
    LinkTween(flight, this);
}

void RVTicketFly::OnDestroy() {
    flight.Kill();
}

engine::FieldList<RVTicketFly> RVTicketFly::Fields() {
    return engine::FieldList<RVTicketFly>("RVTicketFly").Base<UIItem>().Add("badge", &RVTicketFly::badge);
}

} // namespace Vexa
