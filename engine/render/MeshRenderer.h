#pragma once
// Draws the MeshFilter's mesh of its object: sub-mesh i with material slot i. Slots beyond the sub-mesh count and
// sub-meshes without a material draw nothing.

#include "engine/render/Renderer.h"

namespace engine {

/// Renderer of a MeshFilter's mesh.
class MeshRenderer : public Renderer {
public:
    Bounds GetBounds() const override;
    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;

    /// The stored fields: those of Renderer.
    static FieldList<MeshRenderer> Fields();
};

/// World-space box around a local box under a matrix.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix);

} // namespace engine
