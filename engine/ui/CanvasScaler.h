#pragma once
// CanvasScaler: sets the scale factor of its root screen-space canvas each frame, so a screen authored for a
// reference resolution keeps its proportions on other screens.
// ScaleWithScreenSize: factor = 2 ^ lerp(log2(width / refWidth), log2(height / refHeight), matchWidthOrHeight),
// so match 0 keeps the reference width across the screen and match 1 the reference height.

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

namespace engine {

/// How a canvas scaler picks the scale factor.
enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

/// Scales a root canvas to a reference resolution.
class CanvasScaler : public Behaviour {
public:
    ScaleMode GetScaleMode() const { return scaleMode; }
    void SetScaleMode(ScaleMode mode) { scaleMode = mode; }
    /// Authored screen size, pixels.
    Vector2 GetReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 size);
    /// 0 matches the width, 1 the height, between blends in log space.
    float GetMatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value);
    /// Factor of ConstantPixelSize.
    float GetScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value) { scaleFactor = value; }

    /// The factor for a screen of this size, pixels.
    float ComputeScaleFactor(int screenWidth, int screenHeight) const;
    /// Writes the factor into the canvas on the same object (the UI system calls it every frame).
    void Apply(int screenWidth, int screenHeight);

    static FieldList<CanvasScaler> Fields();

private:
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;
};

} // namespace engine
