/*
 * Implements independent helpers that share no state and work on the object they sit on, driven
 * mostly by the engine's per-frame and start-up calls. Those that follow another value write only
 * when it differs, and two of the animated ones run on unscaled time by default so that they keep
 * moving when game time is slowed. The content fitter is the exception in control: other code has
 * to call its Refresh. The one-shot helpers destroy their own component and leave the object in
 * place.
 */
#include "ui/SmallUIComponents.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/render/Sprite.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/UIItem.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Mathf;

// --- content fitter ---

void CenteredTopAnchoredContentFitter::Refresh(int multipleFrames) {
    // Both start at 0, so with no active entry the size is just the padding.
    float width = 0.0f;
    float bottom = 0.0f;
    for (engine::RectTransform* entry : content) {
        if (entry == nullptr || !entry->GetGameObject()->ActiveInHierarchy()) {
            continue;
        }
        // Distance from the top edge down to the entry's bottom edge, for entries anchored at the
        // top. A height of 100, pivot 0.5 and anchored y of -80 give 50 + 80 = 130.
        bottom = std::max(bottom, entry->GetPivot().y * entry->Height() - entry->GetAnchoredPosition().y);
        // The widest entry decides and horizontal offsets are ignored, which fits centred entries:
        // widths 200 and 300 with padding 20 make 340.
        width = std::max(width, entry->Width());
    }
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->SetSizeDelta({width + 2.0f * paddingLeftRight, bottom + paddingBottom});
    }
    if (multipleFrames > 0) {
        // A new request replaces the one still running, so that two routines do not fit side by
        // side.
        if (routine) {
            StopRoutine(routine);
        }
        routine = StartRoutine(RefreshOverFrames(multipleFrames));
    }
}

engine::Routine CenteredTopAnchoredContentFitter::RefreshOverFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame();
        // Passing 0 fits once without touching the routine; a positive count would stop and
        // restart the very routine that is running here. The later passes catch entries whose size
        // settles only after the first frame.
        Refresh(0);
    }
}

engine::FieldList<CenteredTopAnchoredContentFitter> CenteredTopAnchoredContentFitter::Fields() {
    return engine::FieldList<CenteredTopAnchoredContentFitter>("CenteredTopAnchoredContentFitter")
        .Add("content", &CenteredTopAnchoredContentFitter::content)
        .Add("paddingLeftRight", &CenteredTopAnchoredContentFitter::paddingLeftRight)
        .Add("paddingBottom", &CenteredTopAnchoredContentFitter::paddingBottom);
}

// --- aspect scaler ---

float TransformAspectScaler::ScaleForAspect(float aspect) const {
    // Works with aspectFrom above aspectTo, as in the defaults, because both differences change
    // sign. Aspect 1.5556 gives t = 0.5 and scale 0.875; wider than 1.7778 stays at 1, narrower
    // than 1.3333 at 0.75. The two aspects must differ, or this divides by zero.
    const float t = Mathf::Clamp((aspect - aspectFrom) / (aspectTo - aspectFrom), 0.0f, 1.0f);
    return scaleFrom + (scaleTo - scaleFrom) * t;
}

void TransformAspectScaler::Awake() {
    const int w = engine::Display::Width();
    const int h = engine::Display::Height();
    // A display without height gives no aspect, so the scale is left as it was.
    if (h > 0) {
        const float s = ScaleForAspect(static_cast<float>(w) / static_cast<float>(h));
        GetTransform()->SetLocalScale({s, s, s});
    }
    // Keeping the component does not make it follow later size changes, as the scale is computed
    // only here.
    if (destroyAfter) {
        engine::Object::Destroy(this);
    }
}

engine::FieldList<TransformAspectScaler> TransformAspectScaler::Fields() {
    return engine::FieldList<TransformAspectScaler>("TransformAspectScaler")
        .Add("aspectFrom", &TransformAspectScaler::aspectFrom)
        .Add("aspectTo", &TransformAspectScaler::aspectTo)
        .Add("scaleFrom", &TransformAspectScaler::scaleFrom)
        .Add("scaleTo", &TransformAspectScaler::scaleTo)
        .Add("destroyAfter", &TransformAspectScaler::destroyAfter);
}

// --- height fraction ---

float HeightFractionPosition::YForHeight(float height) const {
    // With fraction 0.25, offset 40 and maxY 500, a height of 1600 gives 440, while 2400 would
    // give 640 and is held at 500.
    return std::min(maxY, fraction * height + offset);
}

void HeightFractionPosition::LateUpdate() {
    engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    const engine::RectTransform* parent = rect != nullptr ? rect->GetParentRect() : nullptr;
    // A null parent also covers a missing rect, so rect may be used below. A parent with no height
    // yet is left for a later frame.
    if (parent == nullptr || parent->Height() <= 0.0f) {
        return;
    }
    const engine::Vector2 position = rect->GetAnchoredPosition();
    const float y = YForHeight(parent->Height());
    // Writes only on a real difference, so a settled layout is not touched on each frame. The x
    // position is kept.
    if (std::abs(position.y - y) > 0.01f) {
        rect->SetAnchoredPosition({position.x, y});
    }
}

engine::FieldList<HeightFractionPosition> HeightFractionPosition::Fields() {
    return engine::FieldList<HeightFractionPosition>("HeightFractionPosition")
        .Add("fraction", &HeightFractionPosition::fraction)
        .Add("offset", &HeightFractionPosition::offset)
        .Add("maxY", &HeightFractionPosition::maxY);
}

// --- blink ---

void BlinkImage::OnEnable() {
    image = GetComponent<engine::Image>();
    if (image != nullptr) {
        // Each enabling starts with the picture visible and a full interval ahead, even if it was
        // disabled while blinked off.
        image->SetEnabled(true);
    }
    lastBlinkTime = engine::Time::TimeSinceStart();
}

void BlinkImage::Update() {
    const float now = engine::Time::TimeSinceStart();
    if (now >= lastBlinkTime + blinkInterval) {
        // Restarting from now, not from the missed deadline, gives one flip after a long frame
        // instead of a burst. With an interval of 0.5 s, a frame arriving 1.7 s late in the cycle
        // flips once and the next flip waits another 0.5 s.
        lastBlinkTime = now;
        if (image != nullptr) {
            image->SetEnabled(!image->IsEnabled());
        }
    }
}

engine::FieldList<BlinkImage> BlinkImage::Fields() {
    return engine::FieldList<BlinkImage>("BlinkImage").Add("blinkInterval", &BlinkImage::blinkInterval);
}

// --- sprite sheet ---

void SpritesheetAnimation::Awake() {
    target = GetComponent<engine::Image>();
    // currentSprite can be set from outside, so it is checked before indexing; out of range, the
    // image keeps its own sprite.
    if (target != nullptr && currentSprite >= 0 && currentSprite < static_cast<int>(sprites.size())) {
        target->SetSprite(sprites[static_cast<size_t>(currentSprite)]);
    }
}

void SpritesheetAnimation::Update() {
    // Guards the modulo by the sprite count and the division by fps below.
    if (sprites.empty() || fps <= 0.0f) {
        return;
    }
    frameTime += engine::Time::UnscaledDeltaTime();
    // Moves on at most one sprite per frame, so playback can run slower than fps: at 8 fps and a
    // 60 Hz display, 0.125 s is 7.5 frames, the change comes on the eighth, and about 7.5 sprites
    // are shown per second.
    if (frameTime >= 1.0f / fps) {
        frameTime = 0.0f; // the excess is dropped
        currentSprite = (currentSprite + 1) % static_cast<int>(sprites.size());
        if (target != nullptr) {
            target->SetSprite(sprites[static_cast<size_t>(currentSprite)]);
        }
    }
}

engine::FieldList<SpritesheetAnimation> SpritesheetAnimation::Fields() {
    return engine::FieldList<SpritesheetAnimation>("SpritesheetAnimation")
        .Add("fps", &SpritesheetAnimation::fps)
        .Add("sprites", &SpritesheetAnimation::sprites)
        .Add("currentSprite", &SpritesheetAnimation::currentSprite);
}

// --- scrolling texture ---

void OffsetMovingImage::Start() {
    auto* image = GetComponent<engine::Image>();
    if (image == nullptr) {
        return;
    }
    // A copy, so the scroll never touches the shared material.
    material = image->GetMaterial() != nullptr ? std::make_shared<engine::Material>(*image->GetMaterial())
                                               : engine::Material::Create("UI/Default");
    if (material != nullptr) {
        // The image must draw with the copy, or the offsets written in Update would not show.
        image->SetMaterial(material);
    }
}

void OffsetMovingImage::Update() {
    if (material == nullptr) {
        return;
    }
    const float dt = useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    // The offset adds up from zero, so a change of speed continues from the current position
    // without a jump.
    offset = offset + speed * dt;
    material->SetTextureOffset("_MainTex", offset);
}

engine::FieldList<OffsetMovingImage> OffsetMovingImage::Fields() {
    return engine::FieldList<OffsetMovingImage>("OffsetMovingImage")
        .Add("speed", &OffsetMovingImage::speed)
        .Add("useUnscaledTime", &OffsetMovingImage::useUnscaledTime);
}

// --- outline alpha ---

void SyncImageOutlineAlpha::Start() {
    // References already set are kept; only missing ones are looked up on this object.
    if (image == nullptr) {
        image = GetComponent<engine::Image>();
    }
    if (outline == nullptr) {
        outline = GetComponent<engine::Outline>();
    }
    // Decided once, so references assigned after Start do not switch the syncing on.
    sync = image != nullptr && outline != nullptr;
}

void SyncImageOutlineAlpha::LateUpdate() {
    if (!sync) {
        return;
    }
    // Read in LateUpdate, so a fade applied in Update reaches the outline in the same frame.
    const float alpha = image->GetColor().a;
    if (!Mathf::Approximately(alpha, outline->GetEffectColor().a)) {
        outline->SetEffectColor(ColorUtils::SetAlpha(outline->GetEffectColor(), alpha));
    }
}

engine::FieldList<SyncImageOutlineAlpha> SyncImageOutlineAlpha::Fields() {
    return engine::FieldList<SyncImageOutlineAlpha>("SyncImageOutlineAlpha")
        .Add("image", &SyncImageOutlineAlpha::image)
        .Add("outline", &SyncImageOutlineAlpha::outline);
}

// --- one-frame hider ---

void WaitOneFrameAndDeactivate::Update() {
    // Keeps the hiding to a single run should Update be called again before the destruction takes
    // effect.
    if (done) {
        return;
    }
    done = true;
    if (UIItem* item = GetComponent<UIItem>()) {
        // Marked visible first, so that Hide starts from the shown state whatever the flag held
        // before.
        item->isVisible = true;
        item->Hide(true);
    } else {
        GetGameObject()->SetActive(false);
    }
    engine::Object::Destroy(this);
}

engine::FieldList<WaitOneFrameAndDeactivate> WaitOneFrameAndDeactivate::Fields() {
    return engine::FieldList<WaitOneFrameAndDeactivate>("WaitOneFrameAndDeactivate");
}

void PixelPerUnitSetter::Awake() {
    engine::Object::Destroy(this);
}

engine::FieldList<PixelPerUnitSetter> PixelPerUnitSetter::Fields() {
    return engine::FieldList<PixelPerUnitSetter>("PixelPerUnitSetter");
}

} // namespace Vexa
