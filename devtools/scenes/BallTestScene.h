#pragma once
// The developer scene "ball-test" (vexa-dev --scene ball-test): flat ground, a slope, a pipe, a moving platform and a
// drop, with the gameplay rig, the ball's sounds and a scripted opponent rolling beside the player's ball. A drag
// steers the ball; falling off raises the death and respawns it.

#include <string>

namespace engine {
class Scene;
}

namespace Vexa {

/// Builds the scene; with autoplay a scripted drag steers the ball (for offscreen runs and screenshots). startAt
/// names where the ball first spawns: "" (the start), "slope", "pipe" or "platform".
void BuildBallTestScene(engine::Scene& scene, bool autoplay, const std::string& startAt = "");

/// True for the names of the ball's developer scenes: "ball-test", "ball-test-slope", "ball-test-pipe",
/// "ball-test-platform" (the test scene starting at that piece) and "ball-models".
bool IsBallDeveloperScene(const std::string& name);

/// Builds the developer scene of that name; false (and nothing built) for another name.
bool BuildBallDeveloperScene(engine::Scene& scene, const std::string& name, bool autoplay);

} // namespace Vexa
