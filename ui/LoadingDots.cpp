/*
 * Steps two small animations by comparing a clock with the time of the last step. LoadingDots
 * collects its child images once in Start, and Update advances the lit index and repaints them
 * all. LoadingDotsText rebuilds its whole string on each step. Both restart their cycle whenever
 * they are enabled.
 */
#include "ui/LoadingDots.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

void LoadingDots::Start() {
    dots.clear();
    engine::GameObject* self = GetGameObject();
    for (int i = 0; i < self->ChildCount(); ++i) {
        // A child without an image is stored as null, so list positions still match child indices
        // and its turn passes with no dot lit.
        dots.push_back(self->GetChild(i)->GetComponent<engine::Image>());
    }
    dotsCount = self->ChildCount();
    Paint();
}

void LoadingDots::OnEnable() {
    dotOn = -1;
    // A time far in the past makes the first Update take a step at once instead of waiting out an
    // interval.
    lastTime = -999.0f;
}

void LoadingDots::Update() {
    const float now = engine::Time::RealtimeSinceStartup();
    if (now - lastTime > interval) {
        // With three dots the index runs -1, 0, 1, 2, -1 when allOff is set, and 0, 1, 2, 0
        // otherwise. Without children it stays at -1, and the check on dotsCount avoids a modulo
        // by zero.
        if (allOff) {
            dotOn = dotOn + 1 >= dotsCount ? -1 : dotOn + 1;
        } else {
            dotOn = dotsCount > 0 ? (dotOn + 1) % dotsCount : -1;
        }
        // Counting from now means a long frame costs one late step, not a burst of steps to catch
        // up.
        lastTime = now;
        Paint();
    }
}

void LoadingDots::Paint() {
    for (size_t i = 0; i < dots.size(); ++i) {
        engine::Image* dot = dots[i];
        if (dot == nullptr) {
            continue;
        }
        const bool on = static_cast<int>(i) == dotOn;
        dot->SetColor(on ? colorOn : colorOff);
        if (auto* rect = dot->GetRectTransform()) {
            const float s = on ? sizeOn : sizeOff;
            rect->SetSizeDelta({s, s});
        }
    }
}

engine::FieldList<LoadingDots> LoadingDots::Fields() {
    return engine::FieldList<LoadingDots>("LoadingDots")
        .Add("colorOff", &LoadingDots::colorOff)
        .Add("colorOn", &LoadingDots::colorOn)
        .Add("sizeOff", &LoadingDots::sizeOff)
        .Add("sizeOn", &LoadingDots::sizeOn)
        .Add("interval", &LoadingDots::interval)
        .Add("allOff", &LoadingDots::allOff);
}

void LoadingDotsText::Awake() {
    label = GetComponent<engine::Text>();
}

void LoadingDotsText::OnEnable() {
    lastUpdate = engine::Time::UnscaledTime();
    dots = 0;
    UpdateLabel();
}

void LoadingDotsText::Update() {
    const float now = engine::Time::UnscaledTime();
    if (label != nullptr && now > lastUpdate + interval) {
        lastUpdate = now;
        // The count runs 0, 1, 2, 3 and back to 0, so a full cycle takes four intervals.
        dots = dots >= 3 ? 0 : dots + 1;
        UpdateLabel();
    }
}

void LoadingDotsText::UpdateLabel() {
    if (label == nullptr) {
        return;
    }
    std::string text = prefix;
    if (dots == 0) {
        text += " ";
    }
    for (int i = 0; i < dots; ++i) {
        text += " .";
    }
    label->SetText(text);
}

engine::FieldList<LoadingDotsText> LoadingDotsText::Fields() {
    return engine::FieldList<LoadingDotsText>("LoadingDotsText")
        .Add("interval", &LoadingDotsText::interval)
        .Add("prefix", &LoadingDotsText::prefix);
}

} // namespace Vexa
