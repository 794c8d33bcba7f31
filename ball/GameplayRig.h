#pragma once
// Assembly of the gameplay rig "Prefabs/Game" (ball, camera rig, swipe processor, the two UI cameras) and the
// hand-over of the ball's services to the game's loading sequence (gameplay, ball view pool, sound controller).

namespace engine {
class GameObject;
}

namespace Vexa {

/// The rig template and the ball's service factories.
class GameplayRig {
public:
    /// Registers the rig's component types and the template builder under "Prefabs/Game" (once).
    static void RegisterTemplate();
    /// Fills a root object with the rig: "VexaSphere", "CameraOperator" with "GameCamera", "GameInput", and the
    /// two UI cameras.
    static void Build(engine::GameObject& root);
    /// Installs the ball's factories in GameServices (gameplay, view pool, sound controller).
    static void InstallServices();
};

} // namespace Vexa
