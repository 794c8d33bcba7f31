#pragma once
// RawImage: draws any texture (a render texture of a camera included) over its rect, with a uv rect choosing
// the part shown.

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

/// A texture drawn by a canvas.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value);
    /// Part of the texture shown, in texture coordinates (default the whole texture).
    Rect GetUVRect() const { return uvRect; }
    void SetUVRect(Rect value);

    std::shared_ptr<Texture> GetMainTexture() const override { return texture; }
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
