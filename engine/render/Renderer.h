#pragma once
// Base of every component that draws (mesh, sprite, line, trail and particle renderers): its material array,
// shadow switches and the enabled flag. Materials are shared between renderers until GetMaterials() or
// GetMaterial() is called, which replaces each shared slot by a per-object copy once; later calls return the same
// copies. Materials set through SetMaterials / SetMaterial count as the renderer's own.

#include "engine/math/Bounds.h"
#include "engine/render/DrawItem.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <vector>

namespace engine {

class Material;
class Camera;
template <class T> class FieldList;

/// Whether a renderer casts shadows.
enum class ShadowCastingMode { Off, On };

/// A component that draws with materials.
class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;

    /// The material slots as shared (no copies are made).
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return materials; }
    /// Replaces every slot with shared materials.
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> values);
    /// The first slot, shared; nullptr when there are no slots.
    std::shared_ptr<Material> GetSharedMaterial() const { return materials.empty() ? nullptr : materials[0]; }
    /// Sets the first slot (making one slot when there are none) to a shared material.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// Per-object copies of every slot (each shared slot is copied once, then kept).
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    /// Per-object copy of the first slot; nullptr when there are no slots.
    std::shared_ptr<Material> GetMaterial();
    /// Replaces every slot with materials this renderer owns.
    void SetMaterials(std::vector<std::shared_ptr<Material>> values);
    /// Replaces one slot (growing the array when needed) with a material this renderer owns.
    void SetMaterial(int slot, std::shared_ptr<Material> material);
    /// Number of slots.
    int MaterialCount() const { return static_cast<int>(materials.size()); }

    ShadowCastingMode GetShadowCastingMode() const { return shadowCasting; }
    void SetShadowCastingMode(ShadowCastingMode mode) { shadowCasting = mode; }
    bool GetReceiveShadows() const { return receiveShadows; }
    void SetReceiveShadows(bool value) { receiveShadows = value; }

    /// World-space bounds of what it draws (empty box at its position when it draws nothing).
    virtual Bounds GetBounds() const;

    /// Every renderer alive, in creation order (render system only).
    static const std::vector<Renderer*>& All();
    /// Appends this renderer's draw calls for a camera (render system only).
    virtual void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) = 0;

    /// The stored fields: shared materials and shadow switches (engine/render/RenderRegistry.cpp).
    static FieldList<Renderer> Fields();

protected:
    DrawItem BaseItem() const;

private:
    void AfterFieldsRead();

    std::vector<std::shared_ptr<Material>> materials;
    std::vector<bool> ownsSlot;
    ShadowCastingMode shadowCasting = ShadowCastingMode::On;
    bool receiveShadows = true;
};

} // namespace engine
