#pragma once
// The minimal ball test: a ball with a rigid body pushed by mouse drags relative to the chase camera's view, and an
// on-screen readout of its position. Independent of the rest of the game; its scene holds one ball, its body and
// one GameCamera referring to each other.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Rigidbody;
}

namespace ZadoTest {

class GameCamera;

/// The drag-pushed test ball.
class GameBall : public engine::Behaviour {
public:
    /// A serialised list of vectors with an array shadow (the ball's logic does not read it).
    class Container {
    public:
        std::vector<engine::Vector3> storage;
        std::vector<engine::Vector3> _shadowStorage;
        /// Copies the list into the shadow before it is written.
        void OnBeforeSerialize() { _shadowStorage = storage; }
        /// Refills the list from the shadow after it was read.
        void OnAfterDeserialize() { storage.assign(_shadowStorage.begin(), _shadowStorage.end()); }
    };

    /// Largest push, newtons.
    static constexpr float MAX_FORCE = 500.0f;
    /// Newtons per pixel of drag.
    static constexpr float FORCE_PER_PIXEL = 5.0f;

    engine::Ref<GameCamera> gameCamera;
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Vector3 heading{0.0f, 0.0f, 1.0f}; ///< Unit direction of travel.
    engine::Vector3 velocity;                  ///< m/s, last physics step.
    engine::Vector3 angularVelocity;           ///< rad/s, last physics step.
    float velocityMagnitude = 0.0f;            ///< m/s.
    engine::Vector2 inputContainer;            ///< Drag pixels since the last physics step.
    engine::Vector2 currMousePos;
    engine::Vector2 prevMousePos;
    int fixedUpdateCounter = 0; ///< Physics steps that pushed since the component was enabled.
    Container _forces;

    /// The accumulated drag as a world push (emptied), or zero for a drag under 0.01 pixels.
    engine::Vector3 ConsumeInput();
    /// A horizontal push along the drag as seen from the camera, as long as the drag in pixels.
    engine::Vector3 ScreenToWorld(engine::Vector2 offset);
    /// The camera's flattened forward turned by the drag's angle from screen up.
    engine::Vector3 GetDirectionForTouchOffset(engine::Vector3 t);
    /// "Ball Position: (x, y, z)" with six decimals.
    std::string PositionText() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    int guiWindow = 0;
};

/// An earlier copy of the test ball with a plain force list.
class GameBallOld : public GameBall {
public:
    std::vector<engine::Vector3> _forcesList;
};

} // namespace ZadoTest
