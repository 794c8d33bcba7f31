/*
 * Draws a count as a row of icons, each either hidden, shown with a fill, or popping in.
 * StarsDisplay decides which icons get which state and how long each waits; Star applies it to its
 * image, material and scale. Show, Hide and ShowAnimated first stop a pop-in still running, so an
 * old animation can't overwrite the new state.
 */
#include "ui/StarsDisplay.h"

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/UIPublicEvents.h"
#include "ui/UITweenLink.h"

#include <algorithm>

namespace Vexa {

using engine::Tweens;

void Star::Awake() {
    Init();
}

void Star::OnDestroy() {
    // The sequence's callbacks capture this, so it must not run on after the star is gone.
    showSequence.Kill();
}

void Star::Init() {
    // Awake, Show and Hide all come here, whichever is first. Without the guard each call would
    // make a fresh material copy and drop the blend value set on the old one.
    if (initialized) {
        return;
    }
    initialized = true;
    if (image == nullptr) {
        image = GetComponent<engine::Image>();
    }
    if (material != nullptr) {
        // The blend value lives in the material, so stars sharing one would all change look
        // together.
        imageMaterial = std::make_shared<engine::Material>(*material);
        if (image != nullptr) {
            image->SetMaterial(imageMaterial);
        }
    }
}

void Star::SetHiddenAmount(float a) {
    hiddenAmount = a;
    if (imageMaterial != nullptr) {
        imageMaterial->SetFloat("_Interpolation", 1.0f - a);
        if (image != nullptr) {
            image->SetMaterialDirty();
        }
    } else if (image != nullptr) {
        // Without the blend material the hidden look is a dark, see-through silhouette.
        const float k = 1.0f - 0.65f * engine::Mathf::Clamp01(a);
        // Fully hidden (a = 1) gives grey 0.35 with alpha 0.55; fully shown (a = 0) gives white
        // with alpha 1, which leaves the picture as it is.
        image->SetTintColor({k, k, k, 1.0f - 0.45f * engine::Mathf::Clamp01(a)});
    }
}

void Star::SetScale(float s) {
    GetTransform()->SetLocalScale({s, s, s});
}

void Star::SetAlpha(float a) {
    if (image != nullptr) {
        image->SetColor(ColorUtils::SetAlpha(image->GetColor(), a));
    }
}

void Star::Show(float amount) {
    Init();
    StopShowSequence();
    GetGameObject()->SetActive(true);
    SetHiddenAmount(0.0f);
    if (image != nullptr) {
        image->SetFillAmount(amount);
    }
    SetScale(1.0f);
}

void Star::Hide() {
    Init();
    StopShowSequence();
    GetGameObject()->SetActive(true);
    SetHiddenAmount(1.0f);
    if (image != nullptr) {
        image->SetFillAmount(1.0f);
    }
    SetScale(1.0f);
}

void Star::StopShowSequence() {
    // A pop-in killed midway leaves the scale somewhere between 3 and 1, hence the reset.
    if (showSequence.IsActive()) {
        showSequence.Kill();
        SetScale(1.0f);
    }
}

// Does not call Init or activate the object itself; in StarsDisplay::ShowAnimated the preceding
// HideAll has done both.
void Star::ShowAnimated(float duration, float delay) {
    StopShowSequence();
    SetHiddenAmount(1.0f);
    if (image != nullptr) {
        image->SetFillAmount(1.0f);
    }
    showSequence = Tweens::CreateSequence();
    // During the delay the star keeps its hidden look. The callback then switches the look and
    // raises the event, and the scale tween starts after it, so the event marks the start of the
    // pop and not its end.
    showSequence.AppendInterval(delay)
        .AppendCallback([this] {
            SetHiddenAmount(0.0f);
            SetScale(1.0f);
            UIPublicEvents::FireUIStarAppeared();
        })
        .Append(Tweens::Value(3.0f, 1.0f, duration, [this](float s) { SetScale(s); }).SetEase(engine::Ease::OutSine));
    LinkTween(showSequence, this);
}

engine::FieldList<Star> Star::Fields() {
    return engine::FieldList<Star>("Star").Add("image", &Star::image);
}

void StarsDisplay::SetNumberOfStars(int n) {
    ShowStars(std::clamp(n, 0, static_cast<int>(starList.size())));
}

void StarsDisplay::ShowStars(int n) {
    // Hiding the whole row first is what makes a smaller count work: going from 3 to 1 returns
    // stars 1 and 2 to the hidden look.
    HideAll();
    for (int i = 0; i < n && i < static_cast<int>(starList.size()); ++i) {
        if (starList[static_cast<size_t>(i)] != nullptr) {
            starList[static_cast<size_t>(i)]->Show(1.0f);
        }
    }
}

void StarsDisplay::HideAll() {
    for (Star* star : starList) {
        if (star != nullptr) {
            star->Hide();
        }
    }
}

void StarsDisplay::SetNumberOfStars(float n) {
    ShowStars(n);
}

void StarsDisplay::ShowStars(float n) {
    for (size_t i = 0; i < starList.size(); ++i) {
        if (starList[i] != nullptr) {
            // With n = 2.5 and four stars the fills are 1, 1, 0.5 and 0. Every star gets the shown
            // look here, even with fill 0, so no HideAll is needed.
            starList[i]->Show(engine::Mathf::Clamp01(n - static_cast<float>(i)));
        }
    }
}

void StarsDisplay::ShowAnimated(int from, int to, float duration, float interval) {
    HideAll();
    // An int picks the whole-star overload. With from 1, to 3 and interval 0.2, star 0 is shown at
    // once, star 1 pops after 0 seconds and star 2 after 0.2.
    ShowStars(from);
    for (int i = from; i < to && i < static_cast<int>(starList.size()); ++i) {
        if (Star* star = starList[static_cast<size_t>(i)]) {
            star->ShowAnimated(duration, interval * static_cast<float>(i - from));
        }
    }
}

Star* StarsDisplay::GetStar(int starNumber) const {
    // Position 1 is entry 0. The result may also be null inside the range, when that entry is
    // unset.
    if (starNumber < 1 || starNumber > static_cast<int>(starList.size())) {
        return nullptr;
    }
    return starList[static_cast<size_t>(starNumber - 1)];
}

void StarsDisplay::SetActive(bool state) {
    GetGameObject()->SetActive(state);
}

engine::FieldList<StarsDisplay> StarsDisplay::Fields() {
    return engine::FieldList<StarsDisplay>("StarsDisplay").Base<UIItem>().Add("starList", &StarsDisplay::starList);
}

} // namespace Vexa
