/*
 * Derives a scale factor from the screen size and hands it to the canvas on the same object, which
 * ignores unusable or unchanged factors.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/ui/Canvas.h"
#include "engine/serial/FieldList.h"

#include <cmath>
#include <stdexcept>

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 size) {
    // Both sides are divisors inside a logarithm in ComputeScaleFactor, so zero or negative sizes
    // have no usable factor.
    if (!size.IsFinite() || size.x <= 0.0f || size.y <= 0.0f) {
        throw std::logic_error("[CanvasScaler] the reference resolution must be positive");
    }
    referenceResolution = size;
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    matchWidthOrHeight = Mathf::Clamp01(value);
}

// Blending logarithms makes doubling and halving cancel out. For a 2160x1920 screen and a
// 1080x1920 reference, w is 1 and h is 0, so match 0.5 gives 2^0.5, about 1.41.
float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) {
        return scaleFactor;
    }
    const float w = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
    const float h = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
    return std::exp2(Mathf::LerpUnclamped(w, h, matchWidthOrHeight));
}

void CanvasScaler::Apply(int screenWidth, int screenHeight) {
    // Nested canvases follow their root's scale and world-space ones their Transform, so neither
    // is written.
    if (Canvas* canvas = GetComponent<Canvas>();
        canvas != nullptr && canvas->IsRootCanvas() && canvas->GetRenderMode() != RenderMode::WorldSpace) {
        canvas->SetScaleFactor(ComputeScaleFactor(screenWidth, screenHeight));
    }
}

FieldList<CanvasScaler> CanvasScaler::Fields() {
    return FieldList<CanvasScaler>("CanvasScaler")
        .Add("scaleMode", &CanvasScaler::scaleMode)
        .Add("referenceResolution", &CanvasScaler::referenceResolution)
        .Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Add("scaleFactor", &CanvasScaler::scaleFactor);
}

} // namespace engine
