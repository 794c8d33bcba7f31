#pragma once
// The editor's camera over the 3D view: it orbits a pivot point (right mouse drag), pans it (middle drag, or
// right drag with Shift), zooms (wheel) and flies (W A S D, Q and E move the pivot along the view while the right
// button is held). The mouse and keys are left alone while the developer GUI wants them.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Vexa {

/// Orbit and free-fly camera of the level editor; lives on the object with the editor's Camera.
class EditorCamera : public engine::Behaviour {
public:
    engine::Vector3 pivot;    ///< Point the camera orbits and looks at, metres.
    float yaw = 20.0f;        ///< Degrees about the up axis.
    float pitch = 30.0f;      ///< Degrees down from the horizon.
    float distance = 40.0f;   ///< From the pivot, metres.
    float orbitSpeed = 0.25f; ///< Degrees per pixel of drag.
    float flySpeed = 20.0f;   ///< Metres per second.
    float zoomStep = 0.12f;   ///< Share of the distance per wheel notch.

    /// Puts the camera at its pose from the pivot, angles and distance.
    void Apply();
    /// Looks at a point from the current angles at the distance (metres).
    void Frame(engine::Vector3 point, float frameDistance);
    void Update() override;

private:
    engine::Vector2 lastMouse;
    bool hadMouse = false;
};

} // namespace Vexa
