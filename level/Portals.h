#pragma once
// Portals on levels. An environment portal is a see-through frame between two worlds: its window shows the sky
// of the side the camera is not on, and when the camera passes through the 0.6-unit band around it the scene
// switches world and a class-wide event tells the game mode. A bonus level portal leads into a bonus level; its
// stencil window (BonusLevelPortalController) shows a picture of the bonus world with a parallax effect.
#include "engine/core/Event.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "level/LevelPart.h"
#include "level/MaterialSets.h"
#include "engine/serial/FieldListFwd.h"

#include <functional>
#include <memory>
#include <cstdint>

namespace engine {
class Camera;
class Collider;
class Renderer;
class RenderTexture;
class Skybox;
class Texture;
} // namespace engine

namespace Vexa {

class Environment;

/// The game camera as the level runtime sees it: the camera operator's camera once the ball rig exists.
/// The ball rig installs the provider; null means there is no gameplay facade yet.
struct GameCameraLink {
    static inline std::function<engine::Camera*()> provider;
    /// The game camera, or null.
    static engine::Camera* Get() { return provider ? provider() : nullptr; }
};

/// A render texture of the screen's size with 24-bit depth, for portal pictures.
std::shared_ptr<engine::RenderTexture> MakeScreenTexture();

/// A pooled portal between two worlds.
class EnvironmentPortal : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<EnvironmentPortal> Fields();
    static inline engine::Event<EnvironmentPortal*> OnEnvironmentChanged;
    static inline engine::Event<EnvironmentPortal*> OnEnvironmentChangedBack;

    engine::Renderer* portalRendererFront = nullptr;
    engine::Renderer* portalRendererBack = nullptr;
    engine::Transform* cameraParent = nullptr;
    engine::Camera* camera0 = nullptr;
    engine::Camera* camera1 = nullptr;
    engine::Skybox* cameraSkybox0 = nullptr;
    engine::Skybox* cameraSkybox1 = nullptr;
    MaterialRef portalMaterial;
    std::shared_ptr<engine::RenderTexture> portalTexture;
    std::shared_ptr<engine::Texture> portalOverlay;
    int environmentID0 = 0;
    int environmentID1 = 0;
    std::shared_ptr<Environment> environment0, environment1;
    bool initialized = false;
    bool isActive = false;
    bool showOffMode = false;
    engine::Plane portalPlane, portalPlane0, portalPlane1;
    int isOnSide = 0;
    bool isOnSide0 = false;
    bool isOnSide1 = false;
    int commingFrom = 0;
    int debug_PortalNumber = 0;

    /// Arms the portal between world id0 (behind) and id1 (ahead).
    void Activate(int id0, int id1);
    /// Hides both faces and cameras; switches nothing until activated again.
    void Deactivate();
    void SetShowOffMode(bool state) { showOffMode = state; }
    /// One check of the camera against the portal's planes (the after-frame work, callable by tests).
    void UpdatePortal(engine::Vector3 cameraPosition, engine::Camera* gameCamera);

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetupRendering(engine::Camera& gameCamera);
    void ShowFaces(bool show);
};

/// Stencil window of a bonus portal; each controller takes its own stencil reference.
class BonusLevelPortalController : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<BonusLevelPortalController> Fields();
    /// Largest stencil reference: the stencil buffer holds 8 bits and 0 means "no window".
    static constexpr int MAX_STENCIL_ID = 255;

    engine::Transform* WriteStencilTransform = nullptr;
    engine::Transform* ReadStencilTransform = nullptr;
    engine::Transform* DebugCube = nullptr;
    engine::GameObject* portalParticles = nullptr;
    float dotProduct = 0.0f;
    MaterialRef ReadStencilMat;
    engine::Vector3 initialPosition;
    engine::Vector3 initialScale{1.0f, 1.0f, 1.0f};
    float offset = 3.0f;
    int stencilId = 0;
    bool isActive = false;

    /// The next stencil reference: 1, 2, ... MAX_STENCIL_ID, then 1 again.
    static int NextStencilId();
    /// Restarts the shared counter (tests).
    static void ResetStencilCounter() { stencilCounter = 0; }

    void SetActive(bool active, std::shared_ptr<engine::Texture> texture);
    void DebugPortal();
    void Awake() override;
    void Update() override;

private:
    static inline int stencilCounter = 0;
    float SideOf(engine::Vector3 cameraPosition) const;
};

/// Which bonus portal template.
enum class PortalType : int32_t { Portal = 0, PortalGate = 1, HardcorePortal = 2 };

/// A level part leading into a bonus level.
class BonusLevelPortal : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<BonusLevelPortal> Fields();
    PortalType portalType = PortalType::Portal;
    /// The entry trigger, tagged "BonusLevel".
    engine::Collider* theCollider = nullptr;
    /// Background picture (the level may set it).
    std::shared_ptr<engine::Texture> image;
    engine::GameObject* debugArrows = nullptr;
    BonusLevelPortalController* portalController = nullptr;
    std::shared_ptr<engine::Texture> portalControllerTexture;
    engine::GameObject* rvIcon = nullptr;
    engine::GameObject* noNetIcon = nullptr;
    /// Whether a rewarded video can be shown now; installed by the ads subsystem.
    static inline std::function<bool()> rewardedAvailable;
    bool isRVPortal = false;
    engine::GameObject* skyboxPortalParent = nullptr;
    engine::Camera* cameraSky = nullptr;
    bool initializedCameraSkybox = false;
    bool isCameraSkyboxActive = false;
    const Environment* environment = nullptr;

    void ActivateCameraSky(const Environment* env);
    void DeactivateCameraSky();
    void SetRVActive(bool state);
    void LateUpdate() override;
};

} // namespace Vexa
