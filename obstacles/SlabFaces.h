#pragma once
// The face numbering and the small steps that the two box-shaped platform generators (GeneratorMovingPlatform's
// slab and GeneratorBalancePlatform's plank) build their pieces with. Faces: 0 bottom, 1 top, 2 front (+z),
// 3 back (-z), 4 right (+x), 5 left (-x).

#include "geometry/Slice3D.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Vexa::slab {

/// A vertex of a piece.
Point3D Point(engine::Vector3 position, engine::Vector3 normal, engine::Vector2 uv);
/// A direction turned by degrees about +y (left-handed: +90 turns +z onto +x).
engine::Vector3 TurnY(engine::Vector3 v, float degrees);
/// Local x of a frame looking along forward with up hint +y (forward horizontal): Cross(up, forward).
engine::Vector3 SideAxis(engine::Vector3 forward);
/// Outward normal of a face (any number above 4 is the left face).
engine::Vector3 FaceNormal(int face);

} // namespace Vexa::slab
