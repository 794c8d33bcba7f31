#pragma once
// The developer scene "ball-test" (vexa --scene ball-test): flat ground, a slope, a pipe, a moving platform and a
// drop, with the gameplay rig, the ball's sounds and a scripted opponent rolling beside the player's ball. A drag
// steers the ball; falling off raises the death and respawns it.

namespace engine {
class Scene;
}

namespace Vexa {

/// Builds the scene; with autoplay a scripted drag steers the ball (for offscreen runs and screenshots).
void BuildBallTestScene(engine::Scene& scene, bool autoplay);

} // namespace Vexa
