#pragma once
// The developer scenes "ml-training" and "ml-training-player" (vexa --scene ...): the training scene's controller
// with its environment and eight follow agents of spread handicaps on a course of career levels. In the first a
// scripted mock player leads them, watched by a chase camera; in the second the player's own ball does, with the
// game's camera, sounds and steering. Both run the same way with and without a window.

namespace engine {
class Scene;
}

namespace Vexa {

/// Builds the scene (realPlayer: the player's ball leads); false (logged) when the environment's template is
/// missing.
bool BuildMLTrainingScene(engine::Scene& scene, bool realPlayer = false);

} // namespace Vexa
