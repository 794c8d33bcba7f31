#pragma once
// The player's ball as a run hands it over: at entry to play with the strongest ball values and the camera on it,
// at every (re)start back on the start pose, still and not steerable, and at the start handed to the player. The
// gameplay facade may be absent (a mode driven without a scene); every operation then does nothing.

#include "core/OrientedPoint.h"

#include <optional>

namespace Vexa {

class Gameplay;
class VexaTarget;
class VisualSphereView;

/// The ball's hand-over between the run and the player.
class RunBall {
public:
    /// Metres the camera starts behind its usual distance when the ball is put back on the start, so that it
    /// closes in on it.
    static constexpr float START_CAMERA_OFFSET = 5.0f;

    /// Entry: view (when there is one) becomes the ball's game view, the ball gets the strongest top speed and
    /// handling whatever ball is selected, and the camera follows ball in cameraMode.
    static void HandOver(Gameplay* gameplay, VisualSphereView* view, VexaTarget* ball, int cameraMode);
    /// A (re)start: the game camera on, the ball still and not steerable, moved to pose (when given, world space)
    /// with its view's animations stopped, and respawned there.
    static void PutOnStart(Gameplay* gameplay, const std::optional<OrientedPoint>& pose);
    /// The start: the ball is live and steerable.
    static void Release(Gameplay* gameplay);
    /// Turns the camera to the ball's game view.
    static void GameCamera(Gameplay* gameplay);
};

} // namespace Vexa
