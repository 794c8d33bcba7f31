#pragma once
// The race ticket a career run shows spinning on a spawnpoint: a view (the template "Prefabs/_Level/TicketView"
// with its moving ticket part, shadow and particles) taken from one pool shared by every user, and the controller
// that parks it on a spawnpoint, spins it and flies the ticket into the HUD counter when the ball takes it.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace Vexa {

class GameObjectsPool;

/// A pooled ticket view.
class TicketView : public engine::Behaviour {
public:
    /// Resource path of the view's template.
    static constexpr const char* TEMPLATE_PATH = "Prefabs/_Level/TicketView";

    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<TicketView> Fields();
    engine::GameObject* shadowCaster = nullptr;
    /// The part that spins and flies; the rest of the view stays on the spawnpoint.
    engine::GameObject* ticketObject = nullptr;
    engine::GameObject* particles = nullptr;

    /// A view from the shared pool (made on first use, no copies in advance); null when the template is missing.
    static TicketView* GetTicketView();
    /// Puts the ticket part back under its view at its initial local pose and returns the view to the pool.
    static void ReleaseTicketView(TicketView* view);
    /// The shared pool, or null before the first GetTicketView (tests).
    static GameObjectsPool* Pool();

    void SetActive(bool state);
    /// Moves the view and everything under it to the layer (the cameras that draw it select by layer).
    void SetLayer(int layer);
    /// The ticket part back under the view at the local pose it had when the view was made.
    void ResetTicketLocation();

    void Awake() override;

private:
    engine::Vector3 initialLocalPosition;
    engine::Quaternion initialLocalRotation;
    engine::Vector3 initialLocalScale{1.0f, 1.0f, 1.0f};
    bool initialPoseTaken = false;
    void TakeInitialPose();
};

/// Drives one ticket view: parked and spinning on a spawnpoint, or flying into a screen point.
class TicketSpawnpointController : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<TicketSpawnpointController> Fields();
    engine::Ref<TicketView> view;
    bool rotating = true;
    /// Degrees per second about the local forward axis.
    float rotationSpeed = 90.0f;
    engine::Sequence tween;
    engine::Vector3 ticketStartPosition;
    engine::Quaternion ticketStartRotation;
    engine::Vector3 ticketStartScale{1.0f, 1.0f, 1.0f};
    /// Replaced by the computed end point (camera space) at every collect.
    engine::Vector3 ticketEndPosition{0.0f, 0.18f, 0.35f};
    engine::Quaternion ticketEndRotation;
    engine::Vector3 ticketEndScale{0.08f, 0.08f, 0.08f};
    engine::Ref<engine::Camera> parentCamera;

    /// Units along the camera ray at which the ticket ends its flight.
    static constexpr float END_DISTANCE = 1.5f;
    /// Seconds of the collect flight.
    static constexpr float COLLECT_DURATION = 0.4f;

    void SetView(TicketView* ticketView);
    void Show();
    virtual void Hide();
    /// Cancels a running flight, parks the controller's object on the spawnpoint (zero local pose, scale 1), spins.
    void SetOnSpawnpoint(engine::Transform* spawnpointTransform);
    /// Flies the ticket into the screen point of the camera, then returns the view to the pool.
    void StartCollectAnimation(engine::Camera* camera, engine::Vector3 screenPos);
    /// The ticket at value (clamped to 0..1) between its start and end local poses.
    void SetToFrontTransition(float value);

    void Update() override;
    void OnDestroy() override;
};

} // namespace Vexa
