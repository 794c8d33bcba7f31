/*
 * Joins the meshes of a list of objects into one new mesh on a target object. CombineGameObjects
 * walks the objects once and fills two lists side by side, the mesh instances and the shared
 * combinedMaterials, then assigns both to the target. Because that material list outlives the
 * call, it has to be empty when a combine starts.
 */
#include "geometry/LevelCombineMeshesHandler.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vexa {

using engine::GameObject;

namespace {

// Gives null for a null object, a missing filter and a filter without a mesh alike, so callers
// need a single test.
const engine::Mesh* SharedMeshOf(GameObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    const auto* filter = object->GetComponent<engine::MeshFilter>();
    return filter != nullptr ? filter->GetSharedMesh().get() : nullptr;
}

} // namespace

int LevelCombineMeshesHandler::GetSubmeshesCount(const std::vector<GameObject*>& gameObjects) {
    int count = 0;
    for (GameObject* object : gameObjects) {
        if (const engine::Mesh* mesh = SharedMeshOf(object)) {
            count += mesh->SubMeshCount();
        }
    }
    return count;
}

int LevelCombineMeshesHandler::GetMaterialsCount(const std::vector<GameObject*>& gameObjects) {
    int count = 0;
    for (GameObject* object : gameObjects) {
        if (object == nullptr) {
            continue;
        }
        if (const auto* renderer = object->GetComponent<engine::MeshRenderer>()) {
            count += renderer->MaterialCount();
        }
    }
    return count;
}

bool LevelCombineMeshesHandler::MaterialAdded(const std::shared_ptr<engine::Material>& material) {
    for (const auto& listed : combinedMaterials) {
        // Two different materials with equal names count as one, while an empty slot matches
        // nothing, not even another empty slot.
        if (listed && material && listed->GetName() == material->GetName()) {
            return true;
        }
    }
    return false;
}

void LevelCombineMeshesHandler::AddCombinedMaterial(std::shared_ptr<engine::Material> material, bool isUnique) {
    if (isUnique && MaterialAdded(material)) {
        return;
    }
    combinedMaterials.push_back(std::move(material));
}

GameObject* LevelCombineMeshesHandler::CombineGameObjects(const std::vector<GameObject*>& gameObjects,
                                                          GameObject* target, bool identicalObjects) {
    if (target == nullptr) {
        target = GameObject::Create("Combined Mesh");
    }
    // The filter must exist before the loop, as the target may itself be one of the sources. Its
    // old mesh is read there and replaced only after the combine.
    target->GetOrAddComponent<engine::MeshFilter>();
    auto* targetRenderer = target->GetOrAddComponent<engine::MeshRenderer>();
    const engine::Matrix4x4 worldToTarget = target->GetTransform()->WorldToLocalMatrix();

    std::vector<engine::CombineInstance> instances;
    // Only a size to reserve: an object with a mesh but no renderer is counted here and skipped
    // below.
    instances.reserve(static_cast<size_t>(GetSubmeshesCount(gameObjects)));
    for (GameObject* object : gameObjects) {
        auto* filter = object != nullptr ? object->GetComponent<engine::MeshFilter>() : nullptr;
        auto* renderer = object != nullptr ? object->GetComponent<engine::MeshRenderer>() : nullptr;
        if (filter == nullptr || filter->GetSharedMesh() == nullptr || renderer == nullptr) {
            engine::Log::Warning("[LevelCombineMeshesHandler] skipped '", object != nullptr ? object->GetName() : "",
                                 "': it has no mesh filter with a mesh and renderer");
            continue;
        }
        const auto& mesh = filter->GetSharedMesh();
        // Goes from source space through world space to target space. With no rotation or scale, a
        // source at x = 5 and a target at x = 2 put the source's origin at x = 3.
        const engine::Matrix4x4 transform = worldToTarget * filter->GetTransform()->LocalToWorldMatrix();
        const auto& materials = renderer->GetSharedMaterials();
        for (int i = 0; i < mesh->SubMeshCount(); ++i) {
            instances.push_back({mesh, i, transform});
            // A mesh with 3 sub-meshes and 2 materials passes null for the third. Without merging
            // by name, this keeps material k beside instance k.
            AddCombinedMaterial(i < static_cast<int>(materials.size()) ? materials[static_cast<size_t>(i)] : nullptr,
                                identicalObjects);
        }
    }
    auto combined = std::make_shared<engine::Mesh>(target->GetName());
    combined->CombineMeshes(instances, identicalObjects, true);
    target->GetComponent<engine::MeshFilter>()->SetSharedMesh(combined);
    targetRenderer->SetSharedMaterials(combinedMaterials);
    // Leftover entries would shift the materials of the next combine.
    combinedMaterials.clear();
    return target;
}

} // namespace Vexa
