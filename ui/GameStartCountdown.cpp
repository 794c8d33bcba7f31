/*
 * Shows one countdown step as a text whose position, size and opacity all follow a single
 * transition value. Awake caches the components found on the same object, and the setters skip a
 * missing one.
 */
#include "ui/GameStartCountdown.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"

namespace Vexa {

void GameStartCountdown::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    label = GetComponent<engine::Text>();
    outline = GetComponent<engine::Outline>();
}

void GameStartCountdown::SetText(const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

void GameStartCountdown::SetTransition(float v) {
    const float a = engine::Mathf::Clamp01(v);
    if (rectTransform != nullptr) {
        rectTransform->SetAnchoredPosition({0.0f, 250.0f + 150.0f * a});
    }
    GetTransform()->SetLocalScale({1.0f + v, 1.0f + v, 1.0f});
    float alpha = 1.0f;
    // Fades in over the first 0.05 and out over the last 0.1: v = 0.025 and v = 0.95 both give
    // alpha 0.5.
    if (v < 0.05f) {
        alpha = v / 0.05f;
    } else if (v > 0.9f) {
        alpha = 1.0f - (v - 0.9f) / 0.1f;
    }
    if (label != nullptr) {
        label->SetColor(ColorUtils::SetAlpha(label->GetColor(), alpha));
    }
    if (outline != nullptr) {
        // Outline shows for v between about 0.005 and 0.99.
        outline->SetEnabled(alpha > 0.1f);
    }
}

engine::FieldList<GameStartCountdown> GameStartCountdown::Fields() {
    return engine::FieldList<GameStartCountdown>("GameStartCountdown");
}

} // namespace Vexa
