#pragma once
// The developer test scenes of the tuning panel, the statistics overlay, the screenshot tool, the sound tests, the
// card motion tests, the visualisers and the small scene tools, opened with `vexa-dev --scene NAME`. With `autoplay`
// (offscreen and headless runs) each scene shows its tool at work: the panel open, the counts taken, a capture
// made, the cards revealed, the highlights cycled.

#include <string>

namespace engine {
class Scene;
}

namespace Vexa {

/// Names of the scenes, for the scene table's help text.
inline constexpr const char* DEVTOOLS_TEST_SCENE_NAMES = "tuning-test, stats-test, screenshot-test, sound-test, "
                                                         "card-motion-test, visualisers-test, scene-tools-test";

/// True for the name of one of these scenes.
bool IsDevToolsTestScene(const std::string& name);
/// Builds the named scene; false (with a log line) for another name.
bool BuildDevToolsTestScene(engine::Scene& scene, const std::string& name, bool autoplay);

} // namespace Vexa
