#pragma once
// Internal to engine/render: one draw call as renderers hand it to the render system.

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

#include <cstdint>

namespace engine {

class Mesh;
class Material;

/// One sub-mesh drawn with one material at one matrix.
struct DrawItem {
    const Mesh* mesh = nullptr;         ///< Mesh to draw (prepared by the device).
    int subMesh = 0;                    ///< Sub-mesh index.
    const Material* material = nullptr; ///< Material of that slot.
    Matrix4x4 model;                    ///< Local-to-world matrix.
    int layer = 0;                      ///< Layer of the object, 0..31.
    bool castShadows = true;            ///< Drawn into the shadow map.
    bool receiveShadows = true;         ///< Reads the shadow map.
    Bounds worldBounds;                 ///< World-space bounds for culling and sorting.
};

} // namespace engine
