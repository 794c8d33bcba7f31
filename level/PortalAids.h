#pragma once
// Small helpers of the portal family that levels do not place themselves: a second parallax picture for a stencil
// window, a key-driven tester for a bonus portal's window, a tool that lifts objects into the masked render queue
// and follows the mouse, and a see-through, teleporting portal pair (camera, teleporter, texture set-up).
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"
#include "level/MaterialSets.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
class Collider;
class Texture;
} // namespace engine

namespace Vexa {

class BonusLevelPortalController;

/// A picture that slides against the viewer's gaze behind a stencil frame, like the bonus window's own picture
/// but without shrinking. Works on its own transform.
class RotatePortalImage : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<RotatePortalImage> Fields();
    engine::Transform* WriteStencilTransform = nullptr;
    engine::Transform* DebugCube = nullptr;
    engine::Quaternion initialRotation;
    engine::Vector3 initialPosition;
    /// Carried by templates; not read.
    float offset = 3.0f;

    void Start() override;
    void Update() override;
};

/// Toggles a bonus portal's stencil window each time the A key is released.
class BonusPortalTester : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<BonusPortalTester> Fields();
    BonusLevelPortalController* bonusPortal = nullptr;
    std::shared_ptr<engine::Texture> portalTexture;
    bool isActive = false;

    void Update() override;
};

/// Puts the listed objects into the render queue drawn after the stencil masks and moves itself to whatever the
/// mouse points at.
class MaskObject : public engine::Behaviour {
public:
    /// Render queue of masked objects: after transparent geometry (3000) and the stencil writers.
    static constexpr int MASKED_RENDER_QUEUE = 3002;
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<MaskObject> Fields();
    std::vector<engine::GameObject*> ObjMasked;

    void Start() override;
    void Update() override;
};

/// Places its camera at the other side of a portal pair, so that the view through `portal` matches what the
/// player would see standing at `otherPortal`.
class PortalCamera : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<PortalCamera> Fields();
    engine::Transform* playerCamera = nullptr;
    engine::Transform* portal = nullptr;
    engine::Transform* otherPortal = nullptr;

    void Update() override;
};

/// A trigger that moves the object tagged "Player" to the receiving portal once it crosses to the back of this
/// one, keeping its offset turned by the angle between the two portals.
class PortalTeleporter : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<PortalTeleporter> Fields();
    engine::Transform* player = nullptr;
    engine::Transform* reciever = nullptr;
    bool playerIsOverlapping = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;
};

/// Gives each portal camera a fresh screen-sized render texture and shows it on its material.
class PortalTextureSetup : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<PortalTextureSetup> Fields();
    engine::Camera* cameraA = nullptr;
    engine::Camera* cameraB = nullptr;
    MaterialRef cameraMatA;
    MaterialRef cameraMatB;

    void Start() override;
};

} // namespace Vexa
