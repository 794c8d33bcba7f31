#pragma once
// A sprite: a rectangle of a texture with a pivot, a pixels-per-unit scale and nine-slice borders. Sprite renderers
// draw it in the world; the UI draws it in images.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <memory>
#include <string>

namespace engine {

class Texture2D;

/// A piece of a texture.
class Sprite {
public:
    /// A sprite of a texture's rectangle (pixels, from the bottom-left), pivot normalised in the rectangle, pixels
    /// per world unit and borders (left, bottom, right, top, pixels). A null texture or an empty rectangle throws
    /// std::logic_error.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, Vector4 border = {});

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::shared_ptr<Texture2D>& GetTexture() const { return texture; }
    /// The rectangle in the texture, pixels.
    Rect GetRect() const { return rect; }
    /// Pivot, normalised in the rectangle ((0, 0) bottom-left).
    Vector2 GetPivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// Borders for nine-slicing: left, bottom, right, top, pixels.
    Vector4 GetBorder() const { return border; }
    /// Size in world units.
    Vector2 WorldSize() const { return Vector2(rect.width / pixelsPerUnit, rect.height / pixelsPerUnit); }
    /// Texture coordinates of the rectangle: (uMin, vMin, uMax, vMax).
    Vector4 UVRect() const;

private:
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot;
    float pixelsPerUnit = 100.0f;
    Vector4 border;
};

} // namespace engine
