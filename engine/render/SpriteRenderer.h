#pragma once
// Draws a sprite as a quad in the object's xy plane (facing -z), tinted by a colour, with the "Sprites/Default"
// shader unless given another material.

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

class Mesh;
class Sprite;
template <class T> class FieldList;

/// Renderer of one sprite.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value), dirty = true; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value, dirty = true; }
    bool GetFlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value, dirty = true; }
    bool GetFlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value, dirty = true; }

    Bounds GetBounds() const override;
    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;

    /// The stored fields: those of Renderer, the sprite (by resource path when loaded from assets/), colour, flips.
    static FieldList<SpriteRenderer> Fields();

private:
    void Rebuild();
    void AfterFieldsRead() { dirty = true; }
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> ownMaterial;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    bool dirty = true;
};

} // namespace engine
