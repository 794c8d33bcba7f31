#pragma once
// The developer scenes "ml-training", "ml-training-old" and "ml-training-player" (vexa-dev --scene ...): the training
// scene's controller with its environment and eight follow agents of spread handicaps on a race course of the
// version-2 race segments. In the first two a scripted mock player leads them and the game's chase camera follows
// the first agent ("ml-training-old" runs the earlier follow agent instead of the current one); in the third the
// player's own ball leads them, with the game's camera, sounds and steering. All run the same way with and
// without a window.

#include "races/ml/VXMLEnvironmentModel.h"

#include <string>

namespace engine {
class Scene;
}

namespace Vexa {

/// What a training scene is built with.
struct MLTrainingSceneOptions {
    /// The player's ball leads the agents (otherwise the mock player does).
    bool realPlayer = false;
    /// Which follow agent the environment makes.
    VXMLEnvironmentModel::AgentVersion agentVersion = VXMLEnvironmentModel::AgentVersion::v1;
};

/// The options of a training scene's name ("ml-training", "ml-training-old", "ml-training-player").
MLTrainingSceneOptions MLTrainingSceneOptionsFor(const std::string& name);
/// True for the names above.
bool IsMLTrainingScene(const std::string& name);

/// Builds the scene; false (logged) when the environment's template is missing.
bool BuildMLTrainingScene(engine::Scene& scene, const MLTrainingSceneOptions& options = {});

} // namespace Vexa
