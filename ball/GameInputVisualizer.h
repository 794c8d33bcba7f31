#pragma once
// A developer display of screen points: a ring of small spheres in front of a camera, shown one after another
// at the screen points handed to Show (the oldest marker is reused once all are in use).

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Vexa {

/// Shows screen points as markers one unit in front of a camera.
class GameInputVisualizer : public engine::Behaviour {
public:
    /// The visualizer, made on the object "GameInputVisualizer" on first use.
    static GameInputVisualizer* instance();

    engine::Camera* cam = nullptr; ///< Set from outside before Init.
    int positionsCount = 0;        ///< Markers to make; set from outside before Init.
    std::vector<engine::Ref<engine::GameObject>> positionsObjects;
    int currIndex = 0;

    /// Makes positionsCount inactive markers "pos 000" ... under the camera; nothing when that many exist.
    void Init();
    /// Hides every marker and starts again from the first.
    void HideAll();
    /// Shows the next marker one unit along the camera's ray through the screen point (pixels).
    void Show(engine::Vector3 screenPosition);

    void OnDestroy() override;

private:
    static inline engine::Ref<GameInputVisualizer> current;
};

} // namespace Vexa
