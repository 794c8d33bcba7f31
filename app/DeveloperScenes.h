#pragma once
// The developer scenes `vexa-dev --scene NAME` opens instead of the game: test scenes of the ball, the interface, the
// levels and the developer tools. Each is one entry of a table, so a subsystem adds its scene with one line in the
// .cpp.

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace Vexa {

/// Names `--scene` accepts, for the help text and error messages.
std::vector<std::string> DeveloperSceneNames();

/// Builds the named scene into the scene; false (with a log line) when no scene has that name. `autoplay` asks for
/// a scripted player, as offscreen and headless runs have nobody at the mouse.
bool BuildDeveloperScene(engine::Scene& scene, const std::string& name, bool autoplay);

} // namespace Vexa
