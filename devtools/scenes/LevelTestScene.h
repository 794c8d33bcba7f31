#pragma once
// The developer scene "level-test" (vexa-dev --scene level-test): the level manager's career window over the in-code
// test levels (levels 1 to 4: spawnpoints, coins and a key; a moving platform, a hammer and a trampoline;
// temporary terrain, a conveyor, explosive boxes and a spawner; a balance platform in a world of its own), joined
// by their gates, with the player's ball, its camera and sounds, and an environment portal on the first level.
// "level-test-N" starts the ball on career level N. With autoplay a simple pilot rolls the ball along the course.
#include <string>

namespace engine {
class Scene;
}

namespace Vexa {

/// True for "level-test" and "level-test-N" (N = 1 .. 4).
bool IsLevelDeveloperScene(const std::string& name);

/// Builds the scene of that name; false (and nothing built) for another name.
bool BuildLevelDeveloperScene(engine::Scene& scene, const std::string& name, bool autoplay);

} // namespace Vexa
