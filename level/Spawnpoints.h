#pragma once
// Respawn markers of a level: the spawnpoint (a trigger the ball reports, the pose it is put back on after a fall,
// and a body whose LED and sparkles show whether it was reached), the no-internet marker that can follow one, and
// the two older checkpoint kinds levels still carry.
#include "core/OrientedPoint.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "level/LevelPart.h"
#include "level/MaterialSets.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

#include <vector>
#include <cstdint>

namespace engine {
class Camera;
class Collider;
class Renderer;
} // namespace engine

namespace Vexa {

class BowlingPin;

/// LED colour of a reached spawnpoint (hex 00F7FF).
inline constexpr uint32_t SPAWNPOINT_LED_ON = 0x00F7FF;
/// LED colour of an unreached spawnpoint (hex 666666).
inline constexpr uint32_t SPAWNPOINT_LED_OFF = 0x666666;

/// A respawn point.
class Spawnpoint : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<Spawnpoint> Fields();
    /// The marker frame in which run-time spawnpoints are given: a track pose turned by this, forward along the
    /// track's up and up along its forward (a marker modelled lying on its back). Course joins and the training
    /// courses place their spawnpoints in it; the opponents' agents take their respawn poses from those as they are.
    static engine::Quaternion MarkerTurn() { return engine::Quaternion::Euler(-90.0f, 0.0f, -180.0f); }
    /// Height of a ball's centre over the marker when it is put back there, metres.
    static constexpr float BALL_HEIGHT = 0.7f;

    /// This game's marker is modelled upright on the track. Placed in the marker frame, its plate would stand
    /// across the track in front of the ball: its visible parts are laid back upright on the track.
    void StandVisiblePartsUpright();
    /// Where a player's ball is put back at a marker placed in the marker frame, level space: over the marker,
    /// upright, looking along the track (its "Arrow" pose would put the ball into the track facing the sky).
    OrientedPoint UprightBallPose() const;
    int spawnpointNumber = 0;
    /// Where the ball is put back, level space.
    OrientedPoint spawnPoint;
    /// The trigger, tagged "Spawnpoint".
    engine::Collider* triggerCollider = nullptr;
    /// The reached ray, reached sparkle and unreached sparkle effects (shown and hidden as objects).
    engine::GameObject* particlesOnRay = nullptr;
    engine::GameObject* particlesOnSparkle = nullptr;
    engine::GameObject* particlesOffSparkle = nullptr;
    /// The visible body; its renderer has [main, LED].
    engine::GameObject* body = nullptr;
    MaterialRef ledMaterial;
    bool isActivated = false;

    /// Reached (trigger off, LED lit, ray and sparkle) or not.
    void SetActivated(bool state);
    /// Trigger on or off.
    void EnablePhysics(bool state);
    void SetMaterials(const MaterialsSpawnpoint& set);
    void SetMaterials(std::vector<MaterialRef> materials);
    /// Takes the body's own copy of its LED material.
    void Init();

    void OnLevelInit() override { Init(); }
    void OnLevelReset() override;
    void OnLevelEnablePhysics(bool state) override { EnablePhysics(state); }
    void OnLevelThemeChanged(LevelTheme* theme) override;
};

/// A no-internet marker that follows its spawnpoint after all per-frame work.
class SpawnpointNoNet : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SpawnpointNoNet> Fields();
    engine::Ref<Spawnpoint> spawnpoint;
    engine::Ref<engine::Camera> theCamera;
    engine::Vector3 spawnpointPositionOffset{0.0f, 0.0f, 1.0f};

    void LateUpdate() override;
};

/// The first checkpoint design: a trigger whose body carries a bowling pin.
class Checkpoint : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<Checkpoint> Fields();
    int checkpointNumber = 0;
    bool isActivated = false;
    engine::Collider* triggerCollider = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* partKey = nullptr;
    engine::GameObject* partFrame = nullptr;
    engine::GameObject* partShineContainer = nullptr;
    engine::GameObject* partShine = nullptr;
    float aniSpeedRotateKey = 90.0f, aniSpeedRotateFrame = -90.0f, aniSpeedRotateShine = 20.0f;
    bool initilized = false;
    engine::Vector3 bodyInitialPosition;
    engine::Quaternion bodyInitialRotation;
    engine::Ref<engine::Camera> theCamera;
    BowlingPin* bowlingPin = nullptr;
    engine::Tween tweenCollect;

    void Init();
    void SetActivated(bool state);
    void StartCollectAnimation();
    void StopCollectAnimation();
    void OnLevelReset() override;
    void OnLevelEnablePhysics(bool state) override;
};

/// A checkpoint line, optionally a respawn point.
class CheckpointV2 : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<CheckpointV2> Fields();
    int checkpointNumber = 0;
    bool isSpawnpoint = false;
    OrientedPoint spawnpoint;
    bool isActivated = false;
    engine::Collider* triggerCollider = nullptr;
    engine::GameObject* bobyMiddle = nullptr;
    engine::GameObject* bobyEndLeft = nullptr;
    engine::GameObject* bobyEndRight = nullptr;
    engine::GameObject* bobySpawnpoint = nullptr;
    engine::Renderer* bobyMiddleRenderer = nullptr;
    engine::Renderer* bobyEndLeftRenderer = nullptr;
    engine::Renderer* bobyEndRightRenderer = nullptr;
    engine::Renderer* bobySpawnpointRenderer = nullptr;
    MaterialRef materialLedActivated, materialLedNotActivated, materialBodyActivated, materialBodyNotActivated;
    bool initilized = false;

    void Init();
    void SetActivated(bool state);
    void OnLevelReset() override { SetActivated(false); }
    void OnLevelEnablePhysics(bool state) override;
};

/// Colour of a 24-bit hex value, opaque.
engine::Color HexColor(uint32_t rgb);

} // namespace Vexa
