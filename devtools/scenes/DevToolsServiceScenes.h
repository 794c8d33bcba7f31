#pragma once
// The developer test scenes of the ad panel, the offline-earnings panel, the backend operations and the asset
// bundles, opened with `vexa-dev --scene NAME`. Their panels use the developer GUI. With `autoplay` (offscreen and
// headless runs) the ad panel opens by itself.

#include <string>

namespace engine {
class Scene;
}

namespace Vexa {

/// Names of the scenes, for the scene table's help text.
inline constexpr const char* DEVTOOLS_SERVICE_SCENE_NAMES =
    "ad-panel-test, offline-earnings-test, backend-test, asset-bundle-test, inventory-maker";

/// True for the name of one of these scenes.
bool IsDevToolsServiceScene(const std::string& name);
/// Builds the named scene; false (with a log line) for another name.
bool BuildDevToolsServiceScene(engine::Scene& scene, const std::string& name, bool autoplay);

} // namespace Vexa
