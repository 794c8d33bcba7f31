#pragma once
// Meshes built in code: quad, plane, cube and UV sphere, each with normals, UVs and clockwise front faces seen from
// outside. Used by debug markers, the demo scene and tests.

#include <memory>

namespace engine {

class Mesh;

/// Builders of simple meshes.
class Primitives {
public:
    /// A 1x1 square in the xy plane facing -z (towards a camera looking along +z), UVs (0,0) bottom-left.
    static std::shared_ptr<Mesh> Quad();
    /// A size x size square in the xz plane facing +y, divided into cells x cells quads; UVs span [0, 1].
    static std::shared_ptr<Mesh> Plane(float size = 10.0f, int cells = 10);
    /// A unit cube centred on the origin, one face per sub-mesh-free flat side (24 vertices).
    static std::shared_ptr<Mesh> Cube();
    /// A UV sphere of the given radius, metres; segments around and rings from pole to pole.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 32, int rings = 16);
};

} // namespace engine
