#pragma once
// Holds the mesh a MeshRenderer on the same object draws.

#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class Mesh;
template <class T> class FieldList;

/// The shared mesh of an object, with a per-object copy on request.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value), ownsMesh = false; }
    /// A copy of the shared mesh owned by this filter (made once; later calls return it); nullptr without a mesh.
    std::shared_ptr<Mesh> GetMesh();
    /// Sets a mesh this filter owns.
    void SetMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value), ownsMesh = true; }

    /// The stored fields: the mesh, shared by every copy.
    static FieldList<MeshFilter> Fields();

private:
    void AfterFieldsRead() { ownsMesh = false; }

    std::shared_ptr<Mesh> mesh;
    bool ownsMesh = false;
};

} // namespace engine
