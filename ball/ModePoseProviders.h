#pragma once
// The situation cameras: each runs the chase computation and then overwrites some destination values and rates
// (a slow start shot, a swaying menu view, close studio shots for the ball screens, a circling world view, gate
// and finish shots that settle on the stop point, the arena shots). Four also adjust what they take over when they
// come into charge. Small classes of one family, kept together.

#include "ball/GameCameraPoseProvider.h"

namespace Vexa {

/// Glides the destination's look-at point from the current one toward a point at a rate (per second).
void GlideTarget(GameCameraPoseProvider& provider, engine::Vector3 point, float rate, float dt);

/// The run's start camera: it glides in from the menu's framing, but looks along the start heading from its first
/// frame until the player's first drag (which is read through it), whatever the start push makes of the ball.
class GameStartCameraPoseProvider : public GameCameraPoseProvider {
public:
    void CalculateDestinationAndLerpFactors() override;
    void SyncWithGamePoseProvider(const GameCameraPoseProvider& source) override;
    /// Turns the view (now and its aim) to look along forward and holds it there, keeping distance, pitch and
    /// height gliding.
    void FaceAlong(engine::Vector3 forward);

private:
    bool holdsStartHeading = false;
    float startHeadingAngle = 0.0f; ///< Degrees around world up, 0 along world +z.
};

class GameStartRacesCameraPoseProvider : public GameCameraPoseProvider {
public:
    void CalculateDestinationAndLerpFactors() override;
    void SyncWithGamePoseProvider(const GameCameraPoseProvider& source) override;
};

class MenuCameraPoseProvider : public GameCameraPoseProvider {
public:
    void CalculateDestinationAndLerpFactors() override;
};

class GarageCameraPoseProvider : public GameCameraPoseProvider {
public:
    void CalculateDestinationAndLerpFactors() override;
};

class WorldsCameraPoseProvider : public GameCameraPoseProvider {
public:
    float distance = 16.0f;             ///< Metres.
    float angleVertical = 28.0f;        ///< Degrees.
    float verticalOffset = 4.0f;        ///< Metres.
    float rotationSpeed = 6.0f;         ///< Degrees per second.
    float angleHorizontalOffset = 0.0f; ///< Degrees.
    void CalculateDestinationAndLerpFactors() override;
    void SyncWithGamePoseProvider(const GameCameraPoseProvider& source) override;
};

class BallsCollectionCameraPoseProvider : public GameCameraPoseProvider {
public:
    float distance = 4.49f;
    float angleVertical = 42.17f;
    float angleHorizontal = 104.41f;
    float verticalOffset = -2.8f;
    void CalculateDestinationAndLerpFactors() override;
};

class BallsProgressionCameraPoseProvider : public GameCameraPoseProvider {
public:
    float distance = 2.75f;
    float angleVertical = 15.0f;
    float angleHorizontal = 110.0f;
    float verticalOffset = -1.2f;
    void CalculateDestinationAndLerpFactors() override;
};

class GateCameraPoseProvider : public GameCameraPoseProvider {
public:
    void CalculateDestinationAndLerpFactors() override;
};

class GateFinishCameraPoseProvider : public GameCameraPoseProvider {
public:
    void CalculateDestinationAndLerpFactors() override;
};

class GameFinishCameraPoseProvider : public GameCameraPoseProvider {
public:
    engine::Ref<GameCameraPoseProvider> gamePoseProvider; ///< The chase provider, set with the scene.
    void CalculateDestinationAndLerpFactors() override;
    using GameCameraPoseProvider::SyncWithGamePoseProvider;
    /// Copies the state of gamePoseProvider.
    void SyncWithGamePoseProvider();
};

class GameFinishPortalsCameraPoseProvider : public GameCameraPoseProvider {
public:
    void CalculateDestinationAndLerpFactors() override;
};

class GameFinishRacesCameraPoseProvider : public GameCameraPoseProvider {
public:
    void CalculateDestinationAndLerpFactors() override;
};

class RoulleteCameraPoseProvider : public GameCameraPoseProvider {
public:
    void CalculateDestinationAndLerpFactors() override;
};

class PVPStartCameraPoseProvider : public GameCameraPoseProvider {
public:
    void CalculateDestinationAndLerpFactors() override;
};

class PVPEnterCameraPoseProvider : public GameCameraPoseProvider {
public:
    float offsetAngle = -90.0f; ///< Degrees.
    void CalculateDestinationAndLerpFactors() override;
    void SyncWithGamePoseProvider(const GameCameraPoseProvider& source) override;
};

class PVPGoalCameraPoseProvider : public GameCameraPoseProvider {
public:
    engine::Vector3 goalPos1{0.0f, 0.0f, -15.7f};
    engine::Vector3 goalPos2{0.0f, 0.0f, 15.7f};
    engine::Vector3 targetPosition;
    float angleHorizontal = 0.0f;
    void CalculateDestinationAndLerpFactors() override;
    void SyncWithGamePoseProvider(const GameCameraPoseProvider& source) override;
};

} // namespace Vexa
