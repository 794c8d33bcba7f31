#pragma once
// Camera helpers.

namespace engine {
class Camera;
}

namespace DromelX {

/// Static camera helpers.
class CameraUtils {
public:
    /// 2 atan(tan(vertical field of view / 2) x aspect): radians, or degrees when inDegrees.
    static float GetHorizontalFieldOfView(const engine::Camera& camera, bool inDegrees);
};

} // namespace DromelX
