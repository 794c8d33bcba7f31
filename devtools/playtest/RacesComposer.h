#pragma once
// The races composer developer scenes: `vexa-dev --scene races-composer` places the races' start segment ("races0"
// level 1), `races-composer-N` the race segment N of the current segment version, with the composer's controller
// (DebugRacesController) and its panel (DebugRacesUI). The run from the placed segment's start to its finish is
// recorded and replayed as a ghost; the panel's playback composer builds a whole race the way the races mode joins
// it and replays the segments' built-in records joined into one ghost the camera follows.

#include <string>
#include <utility>

namespace engine {
class Scene;
}

namespace Vexa {

/// Names of these scenes for the help text.
inline constexpr const char* RACES_COMPOSER_SCENE_NAMES = "races-composer[-N]";

/// The segment a composer scene name places as (level id, prefix); id 0 when the name is none of them.
std::pair<int, std::string> RacesComposerSceneSegment(const std::string& name);
bool IsRacesComposerScene(const std::string& name);
/// Builds the scene; false (logged) when the segment has no template.
bool BuildRacesComposerScene(engine::Scene& scene, const std::string& name);
/// Registers the composer's templates (its controller and its panel).
void RegisterRacesComposerTemplates();

} // namespace Vexa
