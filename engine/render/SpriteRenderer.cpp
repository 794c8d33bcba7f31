/*
 * Turns a sprite into a four-vertex quad and submits it as one draw item. The setters only mark
 * the quad stale and CollectDraws rebuilds it, so several changes in between cost one rebuild. It
 * then picks the shared material or a private copy that carries the sprite's texture.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"

#include <stdexcept>

namespace engine {

SpriteRenderer::SpriteRenderer() : mesh(std::make_shared<Mesh>("Sprite")) {
    SetSharedMaterial(Material::Create("Sprites/Default"));
    SetShadowCastingMode(ShadowCastingMode::Off);
    SetReceiveShadows(false);
}

SpriteRenderer::~SpriteRenderer() = default;

void SpriteRenderer::Rebuild() {
    dirty = false;
    mesh->Clear();
    if (sprite == nullptr) {
        return;
    }
    const Rect rect = sprite->GetRect();
    // A 200x100 region at 100 pixels per unit with a centred pivot spans (-1, -0.5) to (1, 0.5).
    const Vector2 size(rect.width / sprite->GetPixelsPerUnit(), rect.height / sprite->GetPixelsPerUnit());
    const float x0 = -sprite->GetPivot().x * size.x, y0 = -sprite->GetPivot().y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    Vector4 uv = sprite->OuterUV();
    // Flipping swaps texture coordinates only, so the quad keeps its place around the pivot.
    if (flipX) {
        std::swap(uv.x, uv.z);
    }
    if (flipY) {
        std::swap(uv.y, uv.w);
    }
    // Corners run bottom left, top left, top right, bottom right; the UVs and triangle indices
    // below rely on that order.
    mesh->SetVertices({{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
    mesh->SetNormals({Vector3::Back(), Vector3::Back(), Vector3::Back(), Vector3::Back()});
    mesh->SetUVs(0, {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}});
    const Color32 c(color);
    mesh->SetColors32({c, c, c, c});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
}

Bounds SpriteRenderer::GetBounds() const {
    return TransformBounds(mesh->GetBounds(), GetTransform()->LocalToWorldMatrix());
}

void SpriteRenderer::CollectDraws(const Camera&, std::vector<DrawItem>& out) {
    if (dirty) {
        Rebuild();
    }
    const auto& material = GetSharedMaterial();
    if (sprite == nullptr || material == nullptr) {
        return;
    }
    // The sprite's texture goes on the material unless the material already has one of its own.
    if (material->GetMainTexture() != sprite->GetTexture()) {
        // Other renderers may use the shared material, so the texture goes on a private copy.
        // Assigning on each such call picks up edits to the shared one, and the texture must be
        // set after it or be overwritten.
        if (ownMaterial == nullptr || ownMaterial->GetShader() != material->GetShader()) {
            ownMaterial = std::make_shared<Material>(*material);
        }
        *ownMaterial = *material;
        ownMaterial->SetMainTexture(sprite->GetTexture());
    }
    DrawItem item = BaseItem();
    // The item holds raw pointers, valid only while this renderer keeps its mesh and material.
    item.mesh = mesh.get();
    item.material = material->GetMainTexture() == sprite->GetTexture() ? material.get() : ownMaterial.get();
    item.worldBounds = TransformBounds(mesh->GetBounds(), item.model);
    out.push_back(item);
}

} // namespace engine
