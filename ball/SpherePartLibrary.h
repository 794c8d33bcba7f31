#pragma once
// The ball part resources ("Prefabs/_Spheres/<Model>[ Ghost]/<Tire|Body|Core>_<level>", the shadow caster and
// the two labels), built in code: each model's rolling shell is a sphere painted by a function of the surface
// direction (melon stripes, eight-ball disc, baseball seams, tomato leaves ...), and the parts that carry a
// model's extras are child objects: the ring, the fuse and its sparks (tire child 1), the pumpkin's embers and the
// skull's flames (body child 0, started by their views), the police light bar, the candle, the bauble's cap, the
// atom's orbits and the wrecking ball's weight. Every model has a look of its own; the plain base ball is grey.

#include <string>

namespace engine {
class GameObject;
}

namespace Vexa {

/// Builds ball part objects by resource path.
class SpherePartLibrary {
public:
    /// A new part object named name for the resource path below "Prefabs/_Spheres/"; null with a log line for an
    /// unknown path.
    static engine::GameObject* LoadSpherePart(const std::string& name, const std::string& path);
    /// The part named name for the path, checked first: null with the one line "PART '<name>' NOT FOUND at
    /// Resources/Prefabs/_Spheres/<path>" for a path the library does not build.
    static engine::GameObject* LoadPart(const std::string& name, const std::string& path);
    /// True when the path names a part the library builds.
    static bool Exists(const std::string& path);
};

} // namespace Vexa
