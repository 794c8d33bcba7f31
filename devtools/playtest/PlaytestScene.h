#pragma once
// The play-test developer scenes: `vexa-dev --scene playtest` plays career level 1, `playtest-N` career level N. The
// level stands in the scene before the play-test controller starts, as a designer's level would; the controller
// brings up the ball, the panel, the respawner, the recorder and the backend client and plays it with every kind
// of opponent switched on: seven ghost followers ahead, the level's built-in recorded runs from each new run, and
// four machine-learned agents on the grid behind the ball. `playtest-replay` shows the panel's race-replay row
// instead: a race number typed there is fetched from the backend and its run replayed on its level.

#include <string>
#include <string_view>

namespace engine {
class Scene;
}

namespace Vexa {

/// Names of these scenes for the help text.
inline constexpr const char* PLAYTEST_SCENE_NAMES = "playtest[-N|-replay]";
/// The object of the scripted finger of autoplay (a test that steers itself removes it).
inline constexpr const char* PLAYTEST_AUTOPLAY_OBJECT = "PlaytestAutoplay";
/// The career level a play-test scene name plays (0: the name is not one of them).
int PlaytestSceneLevel(const std::string& name);
bool IsPlaytestScene(const std::string& name);
/// The whole number N > 0 of a scene name "PREFIXN" (prefix ends with its dash); 0 for any other name.
int SceneNameNumber(std::string_view name, std::string_view prefix);
/// Builds the scene; false (logged) when the level has no template. With autoplay (nobody at the screen) a
/// scripted finger rolls the ball ahead.
bool BuildPlaytestScene(engine::Scene& scene, const std::string& name, bool autoplay);

} // namespace Vexa
