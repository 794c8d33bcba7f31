#pragma once
// Merges the meshes of several scene objects into one mesh on one object, so that many small static pieces of a
// level (balance nuts, conveyor steps and lids) render as one. The level controller's combining command collects
// the objects; nothing in the running game combines. One combine at a time, main thread only: the material list is
// process-wide and emptied at the end of each combine. The source objects are left as they are.

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Material;
} // namespace engine

namespace Vexa {

/// Static mesh combining of level objects.
class LevelCombineMeshesHandler {
public:
    /// Materials of the combine in progress, in the order of the sub-meshes they serve.
    static inline std::vector<std::shared_ptr<engine::Material>> combinedMaterials;

    /// Combines every sub-mesh of the objects' shared meshes into a new mesh on the target (a new object "Combined
    /// Mesh" when null), in the target's space: one sub-mesh with the distinct materials (by name) when
    /// identicalObjects, else one sub-mesh per source sub-mesh with its material. Objects without a mesh filter,
    /// a mesh or a renderer are skipped with a log line; a missing material slot stays empty.
    static engine::GameObject* CombineGameObjects(const std::vector<engine::GameObject*>& gameObjects,
                                                  engine::GameObject* target, bool identicalObjects);
    /// The sum of the sub-mesh counts of the objects' shared meshes.
    static int GetSubmeshesCount(const std::vector<engine::GameObject*>& gameObjects);
    /// The sum of the objects' renderers' material counts.
    static int GetMaterialsCount(const std::vector<engine::GameObject*>& gameObjects);
    /// Appends the material unless isUnique and one of the same name is already listed.
    static void AddCombinedMaterial(std::shared_ptr<engine::Material> material, bool isUnique);
    /// True when a material with exactly that name is already listed.
    static bool MaterialAdded(const std::shared_ptr<engine::Material>& material);
};

} // namespace Vexa
