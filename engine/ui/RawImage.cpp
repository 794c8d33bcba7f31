/*
 * Draws a texture as one quad of two triangles over the object's rect; a new texture dirties the
 * material, a new uv rect the vertices.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> value) {
    texture = std::move(value);
    SetMaterialDirty();
}

void RawImage::SetUVRect(Rect value) {
    uvRect = value;
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform* rt = GetRectTransform();
    if (rt == nullptr) {
        return;
    }
    const Rect r = rt->GetRect();
    const Color32 c = VertexColor();
    const float u0 = uvRect.x, v0 = uvRect.y, u1 = uvRect.x + uvRect.width, v1 = uvRect.y + uvRect.height;
    vh.AddVert({r.x, r.y, 0.0f}, c, {u0, v0});
    vh.AddVert({r.x, r.y + r.height, 0.0f}, c, {u0, v1});
    vh.AddVert({r.x + r.width, r.y + r.height, 0.0f}, c, {u1, v1});
    vh.AddVert({r.x + r.width, r.y, 0.0f}, c, {u1, v0});
    // Indices count from the first vertex, so the helper must be empty on entry.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

} // namespace engine
