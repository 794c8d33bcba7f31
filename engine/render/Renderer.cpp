/*
 * Tracks live renderers and manages material slots, each with an ownership flag at the same index.
 * Constructor and destructor maintain one process-wide list. The shared setters clear a slot's
 * flag, SetMaterials and SetMaterial set it, and GetMaterials copies what is still unflagged.
 * Subclasses start a draw item from BaseItem and add mesh, material and bounds themselves.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> all;
    return all;
}
} // namespace

Renderer::Renderer() {
    Registry().push_back(this);
}

Renderer::~Renderer() {
    std::erase(Registry(), this);
}

// This is the live list, not a snapshot: creating or destroying a renderer while walking it
// invalidates the iterators.
const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> values) {
    materials = std::move(values);
    ownsSlot.assign(materials.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) {
        materials.resize(1);
        ownsSlot.resize(1);
    }
    materials[0] = std::move(material);
    ownsSlot[0] = false;
}

// Two slots that share one material get separate copies. "Wood" becomes "Wood (Instance)" on the
// first call; the flag then prevents another copy, so the suffix is not doubled.
const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    for (size_t i = 0; i < materials.size(); ++i) {
        if (!ownsSlot[i] && materials[i] != nullptr) {
            auto copy = std::make_shared<Material>(*materials[i]);
            copy->SetName(materials[i]->GetName() + " (Instance)");
            materials[i] = std::move(copy);
        }
        ownsSlot[i] = true;
    }
    return materials;
}

// Copies every shared slot, not just the first, because it goes through GetMaterials.
std::shared_ptr<Material> Renderer::GetMaterial() {
    const auto& all = GetMaterials();
    return all.empty() ? nullptr : all[0];
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> values) {
    materials = std::move(values);
    ownsSlot.assign(materials.size(), true);
}

// With one slot present, setting slot 3 grows both arrays to four; slots 1 and 2 stay null and
// unowned.
void Renderer::SetMaterial(int slot, std::shared_ptr<Material> material) {
    if (slot < 0) {
        throw std::logic_error("Renderer::SetMaterial: negative slot");
    }
    if (static_cast<size_t>(slot) >= materials.size()) {
        materials.resize(static_cast<size_t>(slot) + 1);
        ownsSlot.resize(materials.size(), false);
    }
    materials[static_cast<size_t>(slot)] = std::move(material);
    ownsSlot[static_cast<size_t>(slot)] = true;
}

Bounds Renderer::GetBounds() const {
    return Bounds(GetTransform()->GetPosition(), Vector3::Zero());
}

DrawItem Renderer::BaseItem() const {
    DrawItem item;
    item.model = GetTransform()->LocalToWorldMatrix();
    item.layer = GetGameObject()->GetLayer();
    item.castShadows = shadowCasting == ShadowCastingMode::On;
    item.receiveShadows = receiveShadows;
    return item;
}

} // namespace engine
