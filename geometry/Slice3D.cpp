/*
 * Lists the fields of placed points, edges and slices, nested in the same way as the classes, so
 * that kept slices can be stored with their items.
 */
#include "geometry/Slice3D.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

// The quoted names are separate from the members: renaming a member in code leaves its listed name
// as it was.
engine::FieldList<Point3D> Point3D::Fields() {
    return engine::FieldList<Point3D>("Point3D")
        .Add("position", &Point3D::position)
        .Add("normal", &Point3D::normal)
        .Add("uv", &Point3D::uv)
        .Add("fixedUV", &Point3D::fixedUV)
        .Add("lengthwisePosition", &Point3D::lengthwisePosition)
        .Add("centerwisePosition", &Point3D::centerwisePosition);
}

// The center is listed because it belongs to the stored form.
engine::FieldList<Edge3D> Edge3D::Fields() {
    return engine::FieldList<Edge3D>("Edge3D")
        .Add("tag", &Edge3D::tag)
        .Add("subMeshIndex", &Edge3D::subMeshIndex)
        .Add("center", &Edge3D::center)
        .Add("advancementForward", &Edge3D::advancementForward)
        .Add("advancementBackwards", &Edge3D::advancementBackwards)
        .Add("length", &Edge3D::length)
        .Add("textureDirection", &Edge3D::textureDirection)
        .Add("points", &Edge3D::points);
}

engine::FieldList<Slice3D> Slice3D::Fields() {
    return engine::FieldList<Slice3D>("Slice3D").Add("edges", &Slice3D::edges);
}

} // namespace Vexa
