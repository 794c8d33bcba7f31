/*
 * Turns the mesh held by a MeshFilter into world bounds and draw items for the renderer. The
 * filter is looked up again on each call, so a mesh swapped on it counts from the next call on.
 * GetMesh puts a private copy in the filter's one mesh slot, which the bounds and draw code then
 * read through GetSharedMesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
    if (mesh != nullptr && !ownsMesh) {
        auto copy = std::make_shared<Mesh>(*mesh);
        copy->SetName(mesh->GetName() + " Instance");
        // The copy takes the slot of the shared mesh, so GetSharedMesh returns it from here on,
        // while other holders of the old mesh never see edits made to it.
        mesh = std::move(copy);
        ownsMesh = true;
    }
    return mesh;
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix) {
    const Vector3 center = matrix.MultiplyPoint3x4(local.center);
    Vector3 extents;
    for (int row = 0; row < 3; ++row) {
        // Absolute values make every term push outwards, which covers all eight corners without
        // transforming them. Extents (1, 1, 1) turned 45 degrees about z give about (1.41, 1.41,
        // 1).
        extents[row] = std::fabs(matrix(row, 0)) * local.extents.x + std::fabs(matrix(row, 1)) * local.extents.y +
                       std::fabs(matrix(row, 2)) * local.extents.z;
    }
    Bounds result;
    result.center = center;
    result.extents = extents;
    return result;
}

Bounds MeshRenderer::GetBounds() const {
    auto* filter = GetComponent<MeshFilter>();
    if (filter == nullptr || filter->GetSharedMesh() == nullptr) {
        return Renderer::GetBounds();
    }
    return TransformBounds(filter->GetSharedMesh()->GetBounds(), GetTransform()->LocalToWorldMatrix());
}

void MeshRenderer::CollectDraws(const Camera& camera, std::vector<DrawItem>& out) {
    auto* filter = GetComponent<MeshFilter>();
    if (filter == nullptr || filter->GetSharedMesh() == nullptr) {
        return;
    }
    const Mesh* mesh = filter->GetSharedMesh().get();
    DrawItem item = BaseItem();
    item.mesh = mesh;
    item.worldBounds = TransformBounds(mesh->GetBounds(), item.model);
    const auto& materials = GetSharedMaterials();
    const int count = std::min(mesh->SubMeshCount(), static_cast<int>(materials.size()));
    for (int i = 0; i < count; ++i) {
        if (materials[static_cast<size_t>(i)] == nullptr) {
            continue;
        }
        item.subMesh = i;
        item.material = materials[static_cast<size_t>(i)].get();
        // The item is copied into the list, so the next pass can reuse it and change only the
        // sub-mesh and material.
        out.push_back(item);
    }
}

} // namespace engine
