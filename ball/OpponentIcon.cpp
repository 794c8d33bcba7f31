/*
 * Places canvas markers over balls. BallMarker::Update does the shared work: it finds the canvas
 * once, projects the followed point, notes whether that lies outside, then resizes and clamps the
 * marker. Derived markers change this through the follow height and two hooks, one that can stop
 * the frame before projection and one that runs once isOusideView is fresh.
 */
#include "ball/OpponentIcon.h"

#include "ball/VexaTarget.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/SphereSprites.h"

#include <cmath>

namespace Vexa {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

float BallMarker::SizeFactor(float distance) {
    // At 7 m the clamped part is (7 - 2) / 10 = 0.5, which gives a factor of 0.75.
    return 1.0f - 0.5f * Mathf::Clamp01((distance - 2.0f) / 10.0f);
}

bool BallMarker::Project(Vector3 world, Vector2& local) const {
    // The canvas is looked up in the first Update, so until then projection fails and
    // GetOnScreenHeight returns 0.
    if (theCamera == nullptr || canvasRT == nullptr) {
        return false;
    }
    Vector3 screen = theCamera->WorldToScreenPoint(world);
    if (screen.z < 0.0f) {
        screen.x = -screen.x;
        screen.y = -screen.y;
    }
    return engine::RectTransform::ScreenPointToLocalPointInRectangle(
        *canvasRT, {screen.x, screen.y}, canvas != nullptr ? canvas->EventCamera() : nullptr, local);
}

bool BallMarker::IsOusideView(Vector2 p) const {
    if (canvasRT == nullptr) {
        return false;
    }
    // The point is measured from the canvas centre, so half sizes are the limits; a point exactly
    // on the border counts as inside.
    const float w = canvasRT->Width() / 2.0f;
    const float h = canvasRT->Height() / 2.0f;
    return p.x < -w || p.x > w || p.y < -h || p.y > h;
}

Vector2 BallMarker::ClampLocalPoint(Vector2 p) const {
    auto* own = GetComponent<engine::RectTransform>();
    if (canvasRT == nullptr || own == nullptr) {
        return p;
    }
    const float wc = canvasRT->Width() / 2.0f;
    const float hc = canvasRT->Height() / 2.0f;
    const float w = own->Width() / 2.0f;
    const float h = own->Height() / 2.0f;
    // The limits are drawn in by half the marker so that its whole rectangle stays visible: on a
    // canvas 800 wide, a marker 100 wide is held to x from -350 to 350.
    return {Mathf::Clamp(p.x, -wc + w, wc - w), Mathf::Clamp(p.y, -hc + h, hc - h)};
}

float BallMarker::GetOnScreenHeight() const {
    if (vexaTarget == nullptr) {
        return 0.0f;
    }
    Vector2 up, down;
    if (!Project(vexaTarget->position + Vector3(0.0f, 0.5f, 0.0f), up) ||
        !Project(vexaTarget->position - Vector3(0.0f, 0.5f, 0.0f), down)) {
        return 0.0f;
    }
    return std::fabs(up.y - down.y);
}

void BallMarker::Update() {
    auto* own = GetComponent<engine::RectTransform>();
    // Only the direct parent is searched for a canvas, and the result is kept from then on. The
    // size is stored before any scaling, so later factors apply to the original and do not build
    // up from frame to frame.
    if (firstFrame) {
        firstFrame = false;
        engine::Transform* parent = GetTransform()->GetParent();
        canvas = parent != nullptr ? parent->GetGameObject()->GetComponent<engine::Canvas>() : nullptr;
        canvasRT = canvas != nullptr ? canvas->GetRectTransform() : nullptr;
        if (own != nullptr) {
            initialSize = {own->Width(), own->Height()};
        }
    }
    if (vexaTarget == nullptr || own == nullptr || !BeforeFollow()) {
        return;
    }
    Vector2 local;
    if (!Project(vexaTarget->position + Vector3(0.0f, FollowHeight(), 0.0f), local)) {
        return;
    }
    // This tests the unclamped point; after ClampLocalPoint it would no longer show that the ball
    // is out of view.
    isOusideView = IsOusideView(local);
    AfterViewTest();
    if (vexaTargetPlayer != nullptr) {
        const Vector3 d = vexaTarget->position - vexaTargetPlayer->position;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y);
        own->SetSizeDelta(initialSize * SizeFactor(distance));
    }
    // Clamping follows the resize because its limits depend on the marker's current size.
    const Vector2 p = ClampLocalPoint(local);
    GetTransform()->SetLocalPosition({p.x, p.y, 0.0f});
}

engine::FieldList<BallMarker> BallMarker::Fields() {
    return engine::FieldList<BallMarker>("BallMarker")
        .Add("theCamera", &BallMarker::theCamera)
        .Add("vexaTarget", &BallMarker::vexaTarget)
        .Add("vexaTargetPlayer", &BallMarker::vexaTargetPlayer);
}

void OpponentIcon::SetDetails(VexaSphereModels vexaSphereModel, const std::string& playerName) {
    if (image != nullptr) {
        image->SetSprite(SphereSprites::GetSprite(vexaSphereModel));
        // The sprite is assigned but the image stays hidden until something enables it.
        image->SetEnabled(false);
    }
    if (nameLabel != nullptr) {
        nameLabel->SetText(playerName);
    }
    GetGameObject()->SetName("opponent " + ToString(vexaSphereModel));
}

engine::FieldList<OpponentIcon> OpponentIcon::Fields() {
    return engine::FieldList<OpponentIcon>("OpponentIcon")
        .Base<BallMarker>()
        .Add("image", &OpponentIcon::image)
        .Add("nameBg", &OpponentIcon::nameBg)
        .Add("nameLabel", &OpponentIcon::nameLabel);
}

void PlayerProgress::SetSliderValue(float value) {
    if (slider != nullptr) {
        // Sets the value without raising the slider's change event.
        slider->SetValueWithoutNotify(value);
    }
}

bool PlayerProgress::BeforeFollow() {
    // Update has already checked vexaTarget for null before calling this hook. The slider must be
    // hidden here, since returning false ends the frame before AfterViewTest; showing it again is
    // left to that method.
    if (vexaTarget->powerBomb.Get() == nullptr) {
        if (slider != nullptr) {
            slider->GetGameObject()->SetActive(false);
        }
        return false;
    }
    return true;
}

void PlayerProgress::AfterViewTest() {
    if (slider != nullptr) {
        // Out of view the slider is hidden rather than left at the canvas edge.
        slider->GetGameObject()->SetActive(!isOusideView);
    }
}

engine::FieldList<PlayerProgress> PlayerProgress::Fields() {
    return engine::FieldList<PlayerProgress>("PlayerProgress")
        .Base<BallMarker>()
        .Add("slider", &PlayerProgress::slider);
}

} // namespace Vexa
