#pragma once
// The developer scene "ball-models" (vexa-dev --scene ball-models): every ball model of the catalogue, plus the plain
// base ball, on a grid facing the camera with their effects running, so their looks can be checked at a glance
// and captured with --offscreen --screenshot. Row by row from the top left: the base ball, then models 1 to 39.

namespace engine {
class Scene;
}

namespace Vexa {

/// Builds the scene.
void BuildBallModelsScene(engine::Scene& scene);

} // namespace Vexa
