#pragma once
// The game's one camera rig: one pose provider per camera mode, exactly one in charge. A mode change hands the
// incoming provider the state of the outgoing one so the view glides instead of cutting; after all per-frame
// work the rig is moved to the pose of the provider in charge. It also shakes the camera on hard impacts.

#include "ball/ICameraPoseProvider.h"
#include "core/OrientedPoint.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class Camera;
}

namespace DromelX {
class FreeLookPoseProvider;
}

namespace Vexa {

class VexaTarget;
class PointsPath;
class GameCameraPoseProvider;
class GameStartCameraPoseProvider;
class GameStartRacesCameraPoseProvider;
class MenuCameraPoseProvider;
class GarageCameraPoseProvider;
class WorldsCameraPoseProvider;
class BallsCollectionCameraPoseProvider;
class BallsProgressionCameraPoseProvider;
class GateCameraPoseProvider;
class GateFinishCameraPoseProvider;
class GameFinishCameraPoseProvider;
class GameFinishPortalsCameraPoseProvider;
class GameFinishRacesCameraPoseProvider;
class RoulleteCameraPoseProvider;
class PVPStartCameraPoseProvider;
class PVPEnterCameraPoseProvider;
class PVPGoalCameraPoseProvider;
class VexaMouseOrbitPoseProvider;

/// The camera rig.
class CameraOperator : public engine::Behaviour {
public:
    enum class Mode : int {
        game = 0,
        gameStart = 1,
        gameStartRaces = 2,
        menu = 3,
        garage = 4,
        worlds = 5,
        ballsCollection = 6,
        ballsProgression = 7,
        gate = 8,
        gateFinish = 9,
        gameFinish = 10,
        gameFinishPortals = 11,
        gameFinishRaces = 12,
        roullete = 13,
        pvpStart = 14,
        pvpEnter = 15,
        pvpGoal = 16,
        freelook = 17,
        mouseorbit = 18,
    };

    engine::Ref<engine::Camera> theCamera; ///< Its local position is the shake offset.
    engine::Ref<VexaTarget> vexaTarget;
    engine::Ref<DromelX::CameraPoseProviderComponent> poseProvider; ///< The provider in charge.
    engine::Ref<GameCameraPoseProvider> gameCameraPoseProvider;
    engine::Ref<MenuCameraPoseProvider> menuCameraPoseProvider;
    engine::Ref<GameStartCameraPoseProvider> gameStartCameraPoseProvider;
    engine::Ref<GameStartRacesCameraPoseProvider> gameStartRacesCameraPoseProvider;
    engine::Ref<GateCameraPoseProvider> gateCameraPoseProvider;
    engine::Ref<WorldsCameraPoseProvider> worldsCameraPoseProvider;
    engine::Ref<GarageCameraPoseProvider> garageCameraPoseProvider;
    engine::Ref<BallsCollectionCameraPoseProvider> ballsCollectionCameraPoseProvider;
    engine::Ref<BallsProgressionCameraPoseProvider> ballsProgressionCameraPoseProvider;
    engine::Ref<GateFinishCameraPoseProvider> gateFinishCameraPoseProvider;
    engine::Ref<GameFinishCameraPoseProvider> gameFinishCameraPoseProvider;
    engine::Ref<GameFinishPortalsCameraPoseProvider> gameFinishPortalsCameraPoseProvider;
    engine::Ref<GameFinishRacesCameraPoseProvider> gameFinishRacesCameraPoseProvider;
    engine::Ref<RoulleteCameraPoseProvider> roulleteCameraPoseProvider;
    engine::Ref<PVPStartCameraPoseProvider> pvpStartCameraPoseProvider;
    engine::Ref<PVPEnterCameraPoseProvider> pvpEnterCameraPoseProvider;
    engine::Ref<PVPGoalCameraPoseProvider> pvpGoalCameraPoseProvider;
    engine::Ref<DromelX::FreeLookPoseProvider> freeLookPoseProvider;
    engine::Ref<VexaMouseOrbitPoseProvider> vexaMouseOrbitPoseProvider;
    bool isActive = true; ///< While false the rig is not moved.
    Mode currentMode = Mode::game;
    bool shaking = false;
    engine::RoutineHandle shakeCoroutine;

    /// Gets or adds every provider on the rig object and initialises the chase-type ones.
    void InitPoseProviders();
    /// InitPoseProviders, mode game, chase provider in charge.
    void Init();
    /// Switches to a mode, copying state by the hand-over rules.
    void ChangeMode(Mode mode);
    /// Developer cycle: chase, free look, ball orbit, chase.
    void ChangeMode();
    /// True while free look or the ball orbit is in charge.
    bool RestrictPlayerControl() const;
    /// Points the chase and orbit providers at a target.
    void SetVexaTarget(VexaTarget* target);
    /// Hands the chase provider the level's camera paths.
    void SetCameraPaths(const std::vector<PointsPath>* paths);
    void SetActive(bool active) { isActive = active; }
    /// Re-frames the camera behind a spawn pose (game, menu and gate modes only).
    void Reset(const OrientedPoint& positionAndOrientation, float cameraStartDistanceOffset);
    /// Shakes the camera (ignored while a shake runs).
    void Shake(float shakeDuration, float shakeMagnitude);
    /// Stops a shake and puts the camera back at the rig's origin.
    void StopShake();

    /// The provider of a mode, or null (gameFinish and values outside the table).
    GameCameraPoseProvider* ProviderFor(Mode mode) const;
    /// The mode's name ("gateFinish"), or its number.
    static const char* ModeName(Mode mode);

    int ExecutionOrder() const override { return -100; }
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    engine::Routine ShakeCo(float shakeDuration, float shakeMagnitude);
    void PutInCharge(DromelX::CameraPoseProviderComponent* provider, Mode mode);
};

} // namespace Vexa
