#pragma once
// The stored form of the level runtime's types: the field list of the pose value the level objects keep, and the
// registration of every level component type with the template registry, so baked levels and level object
// templates stored as JSON can name them ("Vexa.Level", "Vexa.Terrain", "Vexa.Spawnpoint" ...). The bake, the
// level editor and the resource loaders call RegisterLevelComponents before they write or read a template.
#include "core/OrientedPoint.h"
#include "engine/serial/FieldList.h"

template <> struct engine::ExternalFields<Vexa::OrientedPoint> {
    /// Poses as {position, rotation}.
    static engine::FieldList<Vexa::OrientedPoint> Fields() {
        return engine::FieldList<Vexa::OrientedPoint>("OrientedPoint")
            .Add("position", &Vexa::OrientedPoint::position)
            .Add("rotation", &Vexa::OrientedPoint::rotation);
    }
};

namespace Vexa {

/// Registers every level component type under "Vexa.<ClassName>"; later calls do nothing.
void RegisterLevelComponents();

} // namespace Vexa
