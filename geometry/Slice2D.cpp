/*
 * Constructs section points and edges and lists their fields for serialisation. Slice2D's list
 * names its edges, whose list names their points, so the three lists together describe a whole
 * section. A member added to a class is absent from its list until it is added here too.
 */
#include "geometry/Slice2D.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

using engine::Vector2;

// Arguments come as position, offset, normal, although normal2D is the first member. In the
// overload below all three are Vector2, so swapped arguments would still compile.
Point2D::Point2D(float relativeX, float relativeY, float offsetX, float offsetY, float normalX, float normalY)
    : normal2D(normalX, normalY), relativePosition(relativeX, relativeY), offsetPosition(offsetX, offsetY) {}

Point2D::Point2D(Vector2 relativePosition, Vector2 offsetPosition, Vector2 normal2D)
    : normal2D(normal2D), relativePosition(relativePosition), offsetPosition(offsetPosition) {}

Point2D::Point2D(Vector2 relativePosition, Vector2 offsetPosition, Vector2 normal2D, Vector2 fixedUV)
    : normal2D(normal2D), relativePosition(relativePosition), offsetPosition(offsetPosition), fixedUV(fixedUV) {}

// The parameters share the members' names: inside the parentheses each name means the parameter.
// The tag is taken by value and moved, which spares a second copy of the string.
Edge2D::Edge2D(std::string tag, int subMeshIndex, UVMapping uvMapping, float scaleU, float scaleV,
               int virtualCenterIndex)
    : uvMapping(uvMapping), uvScale(scaleU, scaleV), subMeshIndex(subMeshIndex), tag(std::move(tag)),
      virtualCenterIndex(virtualCenterIndex) {}

Edge2D::Edge2D(std::string tag, int subMeshIndex, UVMapping uvMapping, float scaleU, float scaleV)
    : Edge2D(std::move(tag), subMeshIndex, uvMapping, scaleU, scaleV, -1) {}

// Leaves the rest at the member defaults: scale (1, 1), empty tag, no virtual centre.
Edge2D::Edge2D(int subMeshIndex, UVMapping uvMapping) : uvMapping(uvMapping), subMeshIndex(subMeshIndex) {}

// The eight numbers are four pairs: (-1, 0, 0, -2, -1, 0, 0, 0) means relative (-1, 0), offset (0,
// -2), normal (-1, 0) and fixedUV (0, 0). Appending may reallocate, so references from GetPoint do
// not outlive it.
void Edge2D::AddPoint(float relativeX, float relativeY, float offsetX, float offsetY, float normalX, float normalY,
                      float fixedU, float fixedV) {
    points.emplace_back(Vector2(relativeX, relativeY), Vector2(offsetX, offsetY), Vector2(normalX, normalY),
                        Vector2(fixedU, fixedV));
}

engine::FieldList<Point2D> Point2D::Fields() {
    return engine::FieldList<Point2D>("Point2D")
        .Add("normal2D", &Point2D::normal2D)
        .Add("relativePosition", &Point2D::relativePosition)
        .Add("offsetPosition", &Point2D::offsetPosition)
        .Add("fixedUV", &Point2D::fixedUV);
}

engine::FieldList<Edge2D> Edge2D::Fields() {
    return engine::FieldList<Edge2D>("Edge2D")
        .Add("points", &Edge2D::points)
        .Add("uvMapping", &Edge2D::uvMapping)
        .Add("uvScale", &Edge2D::uvScale)
        .Add("subMeshIndex", &Edge2D::subMeshIndex)
        .Add("tag", &Edge2D::tag)
        .Add("virtualCenterIndex", &Edge2D::virtualCenterIndex)
        .Add("reverseMirroing", &Edge2D::reverseMirroing);
}

engine::FieldList<Slice2D> Slice2D::Fields() {
    return engine::FieldList<Slice2D>("Slice2D")
        .Add("subMeshCount", &Slice2D::subMeshCount)
        .Add("edges", &Slice2D::edges);
}

} // namespace Vexa
