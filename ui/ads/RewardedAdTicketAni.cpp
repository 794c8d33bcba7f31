/*
 * Plays the spent ticket's flight as one sequence that moves, turns and scales the ticket between
 * two stored poses. SetFromScreenPosition only stores a screen point; Show converts it and the
 * target into the parent's local space, resets the ticket and starts the sequence. The sequence
 * calls SetSnap on the way, which runs the stub's drop as a tween of its own, and hides the ticket
 * at the end. Build creates the objects in code and fills in the fields that the other methods
 * use.
 */
#include "ui/ads/RewardedAdTicketAni.h"

#include "engine/render/Display.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/UITweenLink.h"

namespace Vexa {

using engine::Ease;
using engine::Tweens;
using engine::Vector3;

namespace {

/// The ticket's art: a body and a stub that tears off, rendered from content/ui/ad-ticket*.svg.
constexpr const char* SPRITE_TICKET = "UI/Sprites/ad-ticket";
constexpr const char* SPRITE_TICKET_STUB = "UI/Sprites/ad-ticket-stub";
/// Distance the stub drops and the angle it turns when it snaps off, UI units and degrees.
constexpr float STUB_DROP = 70.0f;
constexpr float STUB_TURN = -35.0f;

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

// Tests Exists first, so missing art gives null and Build can fall back to a plain tinted image.
std::shared_ptr<engine::Sprite> SpriteAt(const char* path) {
    return engine::Resources::Exists(path) ? engine::Resources::Load<engine::Sprite>(path) : nullptr;
}

} // namespace

void RewardedAdTicketAni::Awake() {
    SetActive(false);
}

// The flight's callbacks hold this and the stub's tween holds a raw rect pointer, so neither may
// go on running after the component.
void RewardedAdTicketAni::OnDestroy() {
    tweenShow.Kill();
    snapTween.Kill();
}

void RewardedAdTicketAni::SetFromScreenPosition(Vector3 screenPosition) {
    fromScreenPosition = {screenPosition.x, screenPosition.y, 0.0f};
}

Vector3 RewardedAdTicketAni::ConvertOnScreenPosition(Vector3 screenPosition) const {
    engine::RectTransform* parent = ticket != nullptr ? ticket->GetParentRect() : nullptr;
    if (parent == nullptr) {
        return Vector3::Zero();
    }
    // The event camera of the nearest canvas is used for the mapping; without a canvas a null
    // camera is passed.
    engine::Canvas* canvas = engine::Canvas::Nearest(ticket->GetGameObject());
    engine::Vector2 local;
    if (!engine::RectTransform::ScreenPointToLocalPointInRectangle(*parent, {screenPosition.x, screenPosition.y},
                                                                   canvas != nullptr ? canvas->EventCamera() : nullptr,
                                                                   local)) {
        return Vector3::Zero();
    }
    return {local.x, local.y, 0.0f};
}

void RewardedAdTicketAni::Show() {
    // A flight still running would go on writing the pose and would hide the ticket at its own
    // end.
    tweenShow.Kill();
    SetActive(true);
    SetSnap(false);
    SetAlpha(1.0f);
    // Converted at each Show, so the stored screen point is mapped with the layout of that moment.
    startPosition = ConvertOnScreenPosition(fromScreenPosition);
    // Angles are interpolated as plain numbers: from -62 to -360 the ticket turns 298 degrees,
    // stands at -211 halfway and ends upright.
    startEulerAngles = {0.0f, 0.0f, -62.0f};
    startScale = {START_SCALE, START_SCALE, START_SCALE};
    // The screen the interface is laid out on (the canvases scale to the display).
    const Vector3 target{0.5f * static_cast<float>(engine::Display::Width()),
                         0.85f * static_cast<float>(engine::Display::Height()), 0.0f};
    finalPosition = ConvertOnScreenPosition(target);
    finalEulerAngles = {0.0f, 0.0f, -360.0f};
    finalScale = {FINAL_SCALE, FINAL_SCALE, FINAL_SCALE};
    // Writes the start pose at once, so the ticket does not appear in the final pose of the flight
    // before.
    SetPosition(0.0f);
    SetEulerAngles(0.0f);
    SetScale(0.0f);
    tweenShow = Tweens::CreateSequence();
    // The three joined tweens end at 0.5 s, and the interval stretches the sequence to
    // FLIGHT_SECONDS. The stub snaps at 0.6 s and finishes its drop at 1.0 s, the fade runs from
    // 0.9 s to 1.2 s, and the last callback hides the ticket at 1.5 s.
    tweenShow.Append(Tweens::Value(0.0f, 1.0f, 0.5f, [this](float v) { SetPosition(v); }).SetEase(Ease::OutSine))
        .Join(Tweens::Value(0.0f, 1.0f, 0.5f, [this](float v) { SetEulerAngles(v); }).SetEase(Ease::InOutQuad))
        .Join(Tweens::Value(0.0f, 1.0f, 0.5f, [this](float v) { SetScale(v); }).SetEase(Ease::OutSine))
        .AppendInterval(FLIGHT_SECONDS - 0.5f)
        .InsertCallback(SNAP_AT, [this] { SetSnap(true); })
        .Insert(FADE_AT, Tweens::Value(1.0f, 0.0f, FADE_SECONDS, [this](float a) { SetAlpha(a); }))
        .AppendCallback([this] { SetActive(false); });
    tweenShow.SetUpdate(engine::UpdateType::Unscaled);
    LinkTween(tweenShow, this);
}

void RewardedAdTicketAni::SetActive(bool state) {
    if (ticket != nullptr && ticket->GetGameObject()->ActiveSelf() != state) {
        ticket->GetGameObject()->SetActive(state);
    }
}

void RewardedAdTicketAni::SetSnap(bool state) {
    // Set even when there is no stub image, so IsSnapped follows the flight and not the art.
    snapped = state;
    // A drop still running would overwrite the rest pose set below.
    snapTween.Kill();
    engine::RectTransform* stub =
        snapImage != nullptr ? engine::RectTransform::Of(snapImage->GetGameObject()) : nullptr;
    if (stub == nullptr) {
        return;
    }
    const engine::Vector2 rest{0.0f, 0.0f};
    if (!state) {
        stub->SetAnchoredPosition(rest);
        stub->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        return;
    }
    snapTween = Tweens::Value(0.0f, 1.0f, 0.4f,
                              [stub, rest](float t) {
                                  // At t = 0.5 the stub is 14 units across, 35 down and turned by
                                  // -17.5 degrees; at t = 1 it is at 28, 70 and -35.
                                  stub->SetAnchoredPosition({rest.x + 0.4f * STUB_DROP * t, rest.y - STUB_DROP * t});
                                  stub->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, STUB_TURN * t});
                              })
                    .SetEase(Ease::InQuad)
                    .SetUpdate(engine::UpdateType::Unscaled);
    LinkTween(snapTween, this);
}

void RewardedAdTicketAni::SetAlpha(float value) {
    for (engine::Image* image : {ticketImage, snapImage}) {
        if (image != nullptr) {
            image->SetColor(ColorUtils::SetAlpha(image->GetColor(), value));
        }
    }
}

void RewardedAdTicketAni::SetPosition(float value) {
    if (ticket != nullptr) {
        ticket->GetTransform()->SetLocalPosition(Lerp(startPosition, finalPosition, engine::Mathf::Clamp01(value)));
    }
}

void RewardedAdTicketAni::SetEulerAngles(float value) {
    if (ticket != nullptr) {
        ticket->GetTransform()->SetLocalEulerAngles(
            Lerp(startEulerAngles, finalEulerAngles, engine::Mathf::Clamp01(value)));
    }
}

void RewardedAdTicketAni::SetScale(float value) {
    if (ticket != nullptr) {
        ticket->GetTransform()->SetLocalScale(Lerp(startScale, finalScale, engine::Mathf::Clamp01(value)));
    }
}

// The parent must not be null. The component sits on the holder, so hiding the ticket object
// leaves the component's own object active.
RewardedAdTicketAni* RewardedAdTicketAni::Build(engine::GameObject* parent) {
    engine::GameObject* holder = engine::GameObject::Create("RewardedAdTicketAni", parent->GetTransform());
    auto* holderRect = holder->AddComponent<engine::RectTransform>();
    holderRect->StretchToParent();
    holder->SetLayer(parent->GetLayer());
    engine::GameObject* ticketObject = engine::GameObject::Create("Ticket", holder->GetTransform());
    auto* ticketRect = ticketObject->AddComponent<engine::RectTransform>();
    ticketRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    ticketRect->SetSizeDelta({150.0f, 100.0f});
    ticketObject->SetLayer(parent->GetLayer());
    auto image = [&](const std::string& name, const char* sprite, engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::Create(name, ticketObject->GetTransform());
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta(size);
        go->SetLayer(parent->GetLayer());
        auto* img = go->AddComponent<engine::Image>();
        img->SetSprite(SpriteAt(sprite));
        // White leaves the art in its own colours; the other tint is for an image without a
        // sprite.
        img->SetColor(SpriteAt(sprite) != nullptr ? engine::Color::White() : ColorUtils::FromHex("FFB21E"));
        // The ticket flies over the interface and must not catch its clicks.
        img->SetRaycastTarget(false);
        return img;
    };
    auto* ani = holder->AddComponent<RewardedAdTicketAni>();
    ani->ticket = ticketRect;
    ani->ticketImage = image("Body", SPRITE_TICKET, {150.0f, 100.0f});
    ani->snapImage = image("Stub", SPRITE_TICKET_STUB, {150.0f, 100.0f});
    // Hidden here too, because Awake's SetActive does nothing while ticket is still null.
    ticketObject->SetActive(false);
    return ani;
}

engine::FieldList<RewardedAdTicketAni> RewardedAdTicketAni::Fields() {
    using A = RewardedAdTicketAni;
    return engine::FieldList<A>("RewardedAdTicketAni")
        .Add("ticket", &A::ticket)
        .Add("ticketImage", &A::ticketImage)
        .Add("snapImage", &A::snapImage);
}

} // namespace Vexa
