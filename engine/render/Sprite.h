#pragma once
// Sprite: a rectangle of a texture with a pivot, the borders of nine-slice scaling and a pixels-per-unit ratio.
// Resources::Load<Sprite>("UI/Button") loads a PNG as a sprite over the whole image; a JSON file beside the PNG
// with the same name plus ".sprite.json" ({"border":{"x":L,"y":B,"z":R,"w":T},"pixelsPerUnit":100}) gives its
// borders. Shared through shared_ptr like every asset.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/serial/FieldListFwd.h"

#include <memory>
#include <string>
#include <utility>

namespace engine {

class Texture;
class Texture2D;

/// A picture cut from a texture.
class Sprite {
public:
    Sprite() = default;
    /// A sprite of a texture region (pixels, bottom-left origin) with borders (left, bottom, right, top, pixels).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, Vector4 border = {});
    /// A sprite over the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    /// Registers the sprite loader with Resources (UiSystem does it; more calls do nothing).
    static void RegisterLoader();

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    /// Region of the texture, pixels.
    Rect GetRect() const { return rect; }
    /// Pivot as a fraction of the region.
    Vector2 GetPivot() const { return pivot; }
    /// Borders of nine-slice scaling: left, bottom, right, top, pixels.
    Vector4 GetBorder() const { return border; }
    void SetBorder(Vector4 value) { border = value; }
    /// Texture pixels per world unit.
    float GetPixelsPerUnit() const { return pixelsPerUnit; }
    /// Texture coordinates of the region: (uMin, vMin, uMax, vMax).
    Vector4 OuterUV() const;
    /// Texture coordinates inside the borders: (uMin, vMin, uMax, vMax).
    Vector4 InnerUV() const;
    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    static FieldList<Sprite> Fields();

private:
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
    float pixelsPerUnit = 100.0f;
    std::string name;
};

} // namespace engine
