#pragma once
// Internal to engine/render: builds a camera-facing strip along a polyline (line and trail renderers).

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class Mesh;

/// Fills the mesh with a strip through world points, each with a full width (metres) and a colour, turned to face
/// the viewer at viewPosition. Fewer than two points leave the mesh empty.
void BuildRibbon(Mesh& mesh, const std::vector<Vector3>& points, const std::vector<float>& widths,
                 const std::vector<Color>& colors, Vector3 viewPosition);

} // namespace engine
