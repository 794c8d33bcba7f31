#pragma once
// The developer scene "ml-training" (vexa --scene ml-training): the training scene's controller with its
// environment, eight follow agents of spread handicaps and a mock player on a course of career levels, watched
// by a chase camera on the mock player. It runs the same way with and without a window.

namespace engine {
class Scene;
}

namespace Vexa {

/// Builds the scene; false (logged) when the environment's template is missing.
bool BuildMLTrainingScene(engine::Scene& scene);

} // namespace Vexa
