#pragma once
// Small components developers put in test scenes: bars of the latest forces and of the ball's speed, an easing
// test, an arc drawn with a line, a transform that follows another, and one-shot components that act when they
// are created. No code of the game creates them; `vexa-dev --scene visualisers-test` shows them on a rolling ball.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Scene;
class Text;
class Transform;
} // namespace engine

namespace Vexa {

/// One slot of the force bars: a bar as wide as the force and a paler one as wide as its maximum.
class VisualForce : public engine::Behaviour {
public:
    enum class ForceType { ground = 0, air = 1 };
    struct Force {
        engine::Vector3 force;
        float maxMagnitude = 1.0f;
        ForceType type = ForceType::air;
    };
    static constexpr engine::Color AIR{0.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color GROUND{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    engine::Ref<engine::Image> imageForce;
    engine::Ref<engine::Image> imageMaxForce;

    void Show(bool state);
    /// Colours by type, widths in pixels; heights are kept.
    void Set(const Force& force);
};

/// The latest forces as bars, oldest in the first slot.
class ForceVisualizer : public engine::Behaviour {
public:
    static inline engine::Ref<ForceVisualizer> instance;
    engine::Ref<engine::Transform> visualForcesParent;
    std::vector<engine::Ref<VisualForce>> visualForces;
    std::vector<VisualForce::Force> forces;

    static void Add(engine::Vector3 force, float maxMagnitude, VisualForce::ForceType type);
    static void SetActive(bool state);
    void AddForce(engine::Vector3 force, float maxMagnitude, VisualForce::ForceType type);
    void Redraw();
    void Start() override;
};

/// Speed, maximum speed and speed limit as bars and text.
class SpeedVisualizer : public engine::Behaviour {
public:
    static inline engine::Ref<SpeedVisualizer> instance;
    engine::Ref<engine::Image> imageSpeedLimit, imageSpeedMax, imageSpeed;
    engine::Ref<engine::Text> labelSpeed, labelSpeedLimit;
    engine::Color colorSpeedFrom{1, 1, 1, 1};
    engine::Color colorSpeedTo{1, 0, 0, 1};
    engine::Color colorSpeedMax{0, 0, 1, 1};
    engine::Color colorSpeedLimit{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    float speed = 1.0f, speedMax = 10.0f, speedLimit = 30.0f;
    /// Width of the bar that stands for speedLimit, pixels.
    float maxSize = 300.0f;

    static void Set(float speed, float speedMax, float speedLimit);
    static void SetActive(bool state);
    void Redraw();
    void Start() override;
};

/// Spins its object about the vertical axis with an ease, after a pause, looping; lists the eased angles.
class EaseRotate : public engine::Behaviour {
public:
    bool doRefresh = false;
    float pauseDuration = 1.0f;  ///< Seconds.
    float rotateDuration = 1.0f; ///< Seconds.
    engine::Ease easingFunction = engine::Ease::InOutSine;
    float outputInterval = 0.1f; ///< Seconds between listed samples.
    std::string output;

    /// The angle list: "Angles:" then one line per sample, "0" in the pause, else the eased angle ("f6").
    void BuildOutput();
    void Update() override;

private:
    bool playing = false;
    float playTime = 0.0f;
};

/// Draws a quarter-circle arc of 50 points with a line when it starts.
class Draw3DParametricEquations : public engine::Behaviour {
public:
    static constexpr int POINTS = 50;
    /// Point i of the arc, angle i / 49 x 90 degrees.
    static engine::Vector3 ArcPoint(int i);
    static float Ease1(float t);
    static float Ease2(float t);
    void Start() override;
};

/// Copies a target's world position to its own object after each frame.
class TransformSynchronizer : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    void LateUpdate() override;
};

/// Deletes every key of the preferences store when created (the player's record too: for test scenes only).
class ClearPlayerPrefsOnAwake : public engine::Behaviour {
public:
    void Awake() override;
};

/// Destroys its own object when created.
class DestroyOnAwake : public engine::Behaviour {
public:
    void Awake() override;
};

/// Resets its object's local position, rotation and scale when created, then removes itself.
class ResetTransformOnAwake : public engine::Behaviour {
public:
    void Awake() override;
};

/// Editor-side mesh details; removes itself in the running game.
class ShowMeshDetails : public engine::Behaviour {
public:
    int vertices = 0, faces = 0;
    bool showNormals = true, showVertices = true;
    void Awake() override;
};

/// Editor-side selection helper; removes itself in the running game.
class SelectParent : public engine::Behaviour {
public:
    static inline bool isActive = true;
    void Awake() override;
};

/// The scene: a ball rolling down a slope with the force and speed bars fed from it, the easing test and the arc.
void BuildVisualisersScene(engine::Scene& scene);

} // namespace Vexa
