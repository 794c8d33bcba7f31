#pragma once
// The arch at the end of a career level (and before the first one): it reports balls crossing it through three
// class-wide events, drives its barrier between closed (0) and open (1), can show another world's sky through its
// opening, takes a theme's terrain look, and carries an optional coin chest and Christmas lights. Gates are
// pooled (ResourceHandler). The finish platform of level templates and the race finish platform live here too.
#include "core/OrientedPoint.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "level/LevelPart.h"
#include "level/MaterialSets.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>
#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Collider;
class Renderer;
class RenderTexture;
class Texture;
} // namespace engine

namespace Vexa {

class BowlingPin;
class TriggerRelay;

/// The chest some gates carry.
class CoinChest : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<CoinChest> Fields();
    bool isOpen = false;
    engine::GameObject* shineParticles = nullptr;
    engine::GameObject* coinParticles = nullptr;
    engine::Sequence tween;

    void Open();
    void Close();
    void StopTween();
    void OnDisable() override { StopTween(); }
};

/// One string of Christmas lights cycling its materials.
class GateChristmassLightShow : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<GateChristmassLightShow> Fields();
    MaterialRef defaultMaterial;
    std::vector<MaterialRef> materials;
    /// Seconds between changes.
    float changeInterval = 1.0f;
    float lastChangeTime = 0.0f;
    int currentMaterialIndex = -1;
    engine::Renderer* theRenderer = nullptr;
    bool isActive = false;

    void Awake() override;
    void SetActive(bool state);
    void Update() override;
};

/// A pooled finish gate.
class FinishGate : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<FinishGate> Fields();
    static inline engine::Event<FinishGate*> OnGateEnter;
    static inline engine::Event<FinishGate*> OnGateExit;
    static inline engine::Event<FinishGate*> OnGateCross;

    engine::Collider* blockCollider = nullptr;
    engine::Collider* triggerCollider = nullptr;
    TriggerRelay* line = nullptr;
    engine::GameObject* finishParticles = nullptr;
    engine::GameObject* normalGate = nullptr;
    engine::GameObject* portalGate = nullptr;
    bool isActivePortal = false;
    engine::Renderer* portalRenderer = nullptr;
    engine::Camera* portalCamera = nullptr;
    MaterialRef portalMaterial;
    std::shared_ptr<engine::RenderTexture> portalTexture;
    std::shared_ptr<engine::Texture> portalOverlay;
    engine::GameObject* ring1 = nullptr;
    engine::GameObject* ring2 = nullptr;
    engine::GameObject* ring3 = nullptr;
    engine::AudioSource* audioSource = nullptr;
    std::shared_ptr<engine::AudioClip> soundOpen, soundClose;
    std::vector<engine::Renderer*> terrainRenderers;
    MaterialsTerrain materialsTerrainNormal, materialsTerrainBonus, materialsTerrainBonusNew;
    bool terrainIsBonus = false;
    bool terrainIsBonusNew = false;
    std::shared_ptr<LevelTheme> levelTheme;
    CoinChest* coinChest = nullptr;
    engine::GameObject* gateChristmassLightsParent = nullptr;
    std::vector<GateChristmassLightShow*> gateChristmassLightShows;
    bool isActivated = true;
    engine::Tween tweenBarrier;
    /// Barrier state, 0 closed to 1 open.
    float openedValue = 0.0f;
    int levelID = -1;

    /// Sets the barrier at once.
    virtual void SetOpenBarrier(float value);
    /// Plays the open clip and tweens the barrier to 1 in 0.5 s.
    void OpenBarrier();
    /// Plays the close clip and tweens the barrier to 0 in 0.5 s.
    void CloseBarrier();
    void StopTweenBarrier();
    /// Portal look on (the world's sky through the opening) or off.
    void SetActivePortal(bool state, int environmentID);
    void SetTerrainLook(bool isBonus, bool isBonusNew, std::shared_ptr<LevelTheme> theme);
    void SetActiveChristmass(bool state);
    void SetActivated(bool state);
    void CoinChestSetActive(bool state);
    void CoinChestOpen();
    void CoinChestClose();
    void PlayFinishParticles();

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void TweenBarrierTo(float target);
    void OnLineEnter(engine::Collider& other);
    static bool IsBall(const engine::Collider& other);
};

/// The gate with two leaves.
class FinishGateHalloween : public FinishGate {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<FinishGateHalloween> Fields();
    engine::GameObject* gate1 = nullptr;
    engine::GameObject* gate2 = nullptr;
    void SetOpenBarrier(float value) override;
};

/// A lock object standing on a gate.
class FinishGateLock : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<FinishGateLock> Fields();
    engine::Ref<FinishGate> finishGate;
    void SetFinishGate(FinishGate* gate);
    int GetLevelID() const;
    void Dismiss();
    void Update() override;
};

/// The finish platform of a level template.
class FinishPlatform : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<FinishPlatform> Fields();
    engine::Collider* triggerCollider = nullptr;
    engine::GameObject* bobyMiddle = nullptr;
    engine::GameObject* bobyEndLeft = nullptr;
    engine::GameObject* bobyEndRight = nullptr;
    engine::GameObject* barrierLeft = nullptr;
    engine::GameObject* barrierRight = nullptr;
    engine::GameObject* bowlingPinsParent = nullptr;
    engine::Renderer* rendMiddle = nullptr;
    engine::Renderer* rendMarginLeft = nullptr;
    engine::Renderer* rendMarginRight = nullptr;
    engine::Renderer* rendBarrierLeft = nullptr;
    engine::Renderer* rendBarrierRight = nullptr;
    MaterialRef matLedOff, matLedOn, matMarginOff, matMarginOn, matMarginTileOff, matMarginTileOn, matMiddleTileOff,
        matMiddleTileOn, matBarrierLockClosed, matBarrierLockOpened;
    bool isActivated = false;
    bool initilized = false;
    std::vector<BowlingPin*> bowlingPins;
    std::vector<engine::Vector3> bowlingPinsPositions;
    std::vector<engine::Quaternion> bowlingPinsRotations;
    engine::Tween tweenBarrier;
    engine::Camera* finishCamera = nullptr;
    engine::Vector3 finishCameraPosition;
    engine::Quaternion finishCameraRotation;
    engine::Sequence tweenFinishCamera;

    void Init();
    void SetActivated(bool state);
    void OpenBarrier();
    void SetBarrier(float value);
    void StopTweenBarrier();
    void ResetBowlingPins();
    /// The middle body's position plus 0.75 along its up axis, with its rotation; world space.
    OrientedPoint GetFinishPoint() const;
    void StartFinishCamera(engine::Camera* gameCamera);
    void StopFinishCamera();
    void SetMaterial(engine::Renderer* renderer, int materialIndex, const MaterialRef& material);
    void SetKeysCount(int) {}
    void SetLocks(const std::vector<bool>&) {}

    void OnLevelInit() override { Init(); }
    void OnLevelReset() override;

private:
    void UpdateMaterials();
};

/// The race finish platform.
class FinishPlatformRaces : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<FinishPlatformRaces> Fields();
    engine::Collider* triggerCollider = nullptr;
    engine::GameObject* finishParticles = nullptr;
    bool isActivated = false;
    bool initilized = false;

    void SetActivated(bool state);
    void PlayFinishParticles();
    void OnLevelInit() override { initilized = true; }
    void OnLevelReset() override;
};

/// Holds an animated material; no run-time behaviour.
class StartPlatform : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<StartPlatform> Fields();
    engine::Renderer* platformRenderer = nullptr;
    float animationSpeed = 1.0f;
    MaterialRef animatedMaterial;
};

} // namespace Vexa
