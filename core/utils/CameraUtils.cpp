/*
 * Derives a camera's horizontal opening angle from its vertical one and the aspect ratio.
 */
#include "core/utils/CameraUtils.h"

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace DromelX {

float CameraUtils::GetHorizontalFieldOfView(const engine::Camera& camera, bool inDegrees) {
    const float vertical = camera.GetFieldOfView() * engine::Mathf::DEG2RAD;
    // The aspect scales the tangent of the half-angle, not the angle itself: 90 degrees at aspect
    // 2 gives about 127, not 180.
    const float horizontal = 2.0f * std::atan(std::tan(vertical / 2.0f) * camera.GetAspect());
    return inDegrees ? horizontal * engine::Mathf::RAD2DEG : horizontal;
}

} // namespace DromelX
