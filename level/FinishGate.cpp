/*
 * Runs the end of a course: gates with a barrier, portal view, coin chest and light show, and
 * platforms with bowling pins and a closing camera move. Gate triggers let only the ball's layer
 * through and pass the gate on in events. Barrier tweens produce one value, 0 for closed and 1 for
 * open, which a single setter turns into angles. Tween callbacks hold references and test them, so
 * an object may vanish during its tween. A platform records its rest poses before its first
 * activation, and resets and the camera move rely on them.
 */
#include "level/FinishGate.h"

#include "level/LevelFieldKit.h"

#include "core/GameConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "level/Environment.h"
#include "level/LevelTheme.h"
#include "level/Portals.h"
#include "level/Powerups.h"
#include "level/ResourceHandler.h"
#include "level/TriggerRelay.h"

#include <algorithm>

namespace Vexa {

using engine::Mathf;
using engine::Vector3;

namespace {
// Parts of a gate or chest are optional, so a null object is passed over.
void Show(engine::GameObject* object, bool state) {
    if (object) {
        object->SetActive(state);
    }
}

} // namespace

// The lower bound of 1 keeps the texture valid when the display reports a width or height of zero.
// The size is read once, at the call.
std::shared_ptr<engine::RenderTexture> MakeScreenTexture() {
    return std::make_shared<engine::RenderTexture>(std::max(1, engine::Display::Width()),
                                                   std::max(1, engine::Display::Height()), 24);
}

// --- CoinChest ----------------------------------------------------------------------------------------------------

void CoinChest::StopTween() {
    // Stopping within the first 0.1 s after Open leaves isOpen true with the particles still
    // hidden.
    tween.Kill();
}

void CoinChest::Close() {
    // Without this, the callback of an Open less than 0.1 s old would show the particles again
    // after the chest was closed.
    tween.Kill();
    tween = engine::Tweens::CreateSequence();
    isOpen = false;
    Show(shineParticles, false);
    Show(coinParticles, false);
}

// isOpen changes at once and the particles follow 0.1 s later. A second call in between starts the
// wait anew.
void CoinChest::Open() {
    tween.Kill();
    isOpen = true;
    engine::Ref<CoinChest> self(this);
    tween = engine::Tweens::CreateSequence();
    tween.AppendInterval(0.1f).AppendCallback([self] {
        if (self) {
            Show(self->shineParticles, true);
            Show(self->coinParticles, true);
        }
    });
}

// --- GateChristmassLightShow --------------------------------------------------------------------------------------

void GateChristmassLightShow::Awake() {
    // A renderer assigned in the stored fields wins; only an empty field falls back to the one on
    // the same object.
    if (!theRenderer) {
        theRenderer = GetComponent<engine::Renderer>();
    }
    lastChangeTime = engine::Time::TimeSinceStart();
}

void GateChristmassLightShow::SetActive(bool state) {
    // Recorded before the renderer is tested, so the state is right even when there is nothing to
    // paint.
    isActive = state;
    if (!theRenderer) {
        return;
    }
    if (state) {
        // The last material is shown first, and -1 makes the next step land on index 0. Three
        // materials therefore appear in the order 2, 0, 1, 2.
        currentMaterialIndex = -1;
        lastChangeTime = engine::Time::TimeSinceStart();
        if (!materials.empty()) {
            theRenderer->SetSharedMaterial(materials.back());
        }
    } else {
        // Switching off puts the resting material back whatever step the show had reached.
        theRenderer->SetSharedMaterial(defaultMaterial);
    }
}

void GateChristmassLightShow::Update() {
    if (!isActive || materials.empty() || !theRenderer) {
        return;
    }
    const float now = engine::Time::TimeSinceStart();
    // The time restarts from now rather than advancing by one interval, so a frame longer than
    // several intervals moves on by a single material instead of catching up.
    if (now - lastChangeTime >= changeInterval) {
        lastChangeTime = now;
        currentMaterialIndex = (currentMaterialIndex + 1) % static_cast<int>(materials.size());
        theRenderer->SetSharedMaterial(materials[currentMaterialIndex]);
    }
}

// --- FinishGate ---------------------------------------------------------------------------------------------------

bool FinishGate::IsBall(const engine::Collider& other) {
    // The layer alone decides; colliders on any other layer raise no gate event.
    return other.GetGameObject()->GetLayer() == Layers::VexaSphere();
}

void FinishGate::Awake() {
    if (line) {
        // The relay keeps a plain pointer to the gate, so it must not fire after the gate is gone.
        // A gate without a line never raises OnGateCross.
        line->TriggerEnter = [this](engine::Collider& other) { OnLineEnter(other); };
    }
}

// The gate's own trigger reports entering and leaving, while crossing comes separately from the
// line's relay.
void FinishGate::OnTriggerEnter(engine::Collider& other) {
    if (IsBall(other)) {
        OnGateEnter.Invoke(this);
    }
}

void FinishGate::OnTriggerExit(engine::Collider& other) {
    if (IsBall(other)) {
        OnGateExit.Invoke(this);
    }
}

void FinishGate::OnLineEnter(engine::Collider& other) {
    if (IsBall(other)) {
        OnGateCross.Invoke(this);
    }
}

void FinishGate::SetOpenBarrier(float value) {
    // Kept as given, without clamping, because TweenBarrierTo reads it back as its starting point.
    openedValue = value;
    const bool ringsShown = value < 0.99f;
    // The rings turn the same half circle at different speeds. At 0.5 they stand at -90, -135 and
    // -180 degrees: ring3 has finished, ring2 finishes at two thirds and ring1 at 1.
    const float rotations[3] = {-180.0f * Mathf::Clamp01(value), -180.0f * Mathf::Clamp01(1.5f * value),
                                -180.0f * Mathf::Clamp01(2.0f * value)};
    engine::GameObject* rings[3] = {ring1, ring2, ring3};
    for (int i = 0; i < 3; ++i) {
        if (rings[i]) {
            // From 0.99 on the rings are hidden; any lower value brings them back, so a closing
            // barrier becomes visible again.
            rings[i]->SetActive(ringsShown);
            rings[i]->GetTransform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, rotations[i]));
        }
    }
    // The way is free from the halfway value on, before the rings have finished. With the OutSine
    // ease, an opening from 0 gets there after a third of the 0.5 s, about 0.17 s.
    if (blockCollider) {
        blockCollider->GetGameObject()->SetActive(value < 0.5f);
    }
}

void FinishGateHalloween::SetOpenBarrier(float value) {
    openedValue = value;
    if (gate1) {
        gate1->GetTransform()->SetLocalEulerAngles(Vector3(0.0f, 85.0f * Mathf::Clamp01(value), 0.0f));
    }
    if (gate2) {
        gate2->GetTransform()->SetLocalEulerAngles(Vector3(0.0f, -180.0f - 85.0f * Mathf::Clamp01(value), 0.0f));
    }
    if (blockCollider) {
        blockCollider->GetGameObject()->SetActive(value < 0.5f);
    }
}

// Starts from the present opening, so reversing halfway causes no jump. The duration is 0.5 s
// whatever the distance: closing from 0.4 takes as long as closing from 1.
void FinishGate::TweenBarrierTo(float target) {
    tweenBarrier.Kill();
    engine::Ref<FinishGate> self(this);
    // The 0 is returned only when the gate no longer exists, and then the setter below writes
    // nothing.
    tweenBarrier = engine::Tweens::To([self] { return self ? self->openedValue : 0.0f; },
                                      [self](float v) {
                                          if (self) {
                                              self->SetOpenBarrier(v);
                                          }
                                      },
                                      target, 0.5f)
                       .SetEase(engine::Ease::OutSine);
}

void FinishGate::OpenBarrier() {
    // Sound is optional and does not hold up the movement. It plays at every call, even when the
    // barrier is already open.
    if (audioSource && soundOpen) {
        audioSource->PlayOneShot(soundOpen);
    }
    TweenBarrierTo(1.0f);
}

void FinishGate::CloseBarrier() {
    if (audioSource && soundClose) {
        audioSource->PlayOneShot(soundClose);
    }
    // Blocking returns as soon as the value drops below 0.5, well before the barrier is fully
    // closed.
    TweenBarrierTo(0.0f);
}

void FinishGate::StopTweenBarrier() {
    // Leaves the barrier at its present angle; openedValue still matches it, so a later tween goes
    // on from there.
    tweenBarrier.Kill();
}

void FinishGate::SetActivePortal(bool state, int environmentID) {
    isActivePortal = state;
    Show(portalGate, state);
    Show(normalGate, !state);
    // Switching off only swaps the two gate objects; texture, material and camera settings are
    // kept for the next activation.
    if (!state) {
        return;
    }
    // Texture and material are made on first use and then reused. A material from the stored
    // fields takes the place of the created one and is written to directly.
    if (!portalTexture) {
        portalTexture = MakeScreenTexture();
    }
    if (!portalMaterial) {
        portalMaterial = MakeColorMaterial(engine::Color::White(), "Unlit/PortalShader", "Gate portal");
    }
    if (portalOverlay) {
        portalMaterial->SetTexture("_Overlay", portalOverlay);
    }
    portalMaterial->SetMainTexture(portalTexture);
    if (portalRenderer) {
        portalRenderer->SetSharedMaterial(portalMaterial);
    }
    if (portalCamera) {
        if (engine::Camera* game = GameCameraLink::Get()) {
            // Copying comes first because it takes over the game camera's settings; the near
            // plane, target texture and sky set below would otherwise be lost.
            portalCamera->CopyFrom(*game);
            // Clears bit 1 of the mask, which takes layer 1 out of the portal picture: a mask of 7
            // becomes 5.
            portalCamera->SetCullingMask(portalCamera->GetCullingMask() & ~2u);
            portalCamera->GetTransform()->SetPositionAndRotation(game->GetTransform()->GetPosition(),
                                                                 game->GetTransform()->GetRotation());
        }
        portalCamera->SetNearClipPlane(0.01f);
        portalCamera->SetTargetTexture(portalTexture);
        portalCamera->SetSampledAtScreenPlace(true); // only the portal window reads the picture, at its own pixels
        // Gives this camera the sky of the other world while the scene keeps its own. Without a
        // record for the id, the clear flags stay as they were.
        if (std::shared_ptr<Environment> env = ResourceHandler::LoadEnvironment(environmentID)) {
            portalCamera->GetGameObject()->GetOrAddComponent<engine::Skybox>()->SetMaterial(env->skybox);
            portalCamera->SetClearFlags(engine::CameraClearFlags::Skybox);
        }
    }
}

// Only position and rotation follow the game camera each frame. Other changes to it, such as its
// field of view, reach the portal at the next SetActivePortal(true).
void FinishGate::LateUpdate() {
    if (!isActivePortal || !portalCamera) {
        return;
    }
    if (engine::Camera* game = GameCameraLink::Get()) {
        portalCamera->GetTransform()->SetPositionAndRotation(game->GetTransform()->GetPosition(),
                                                             game->GetTransform()->GetRotation());
    }
}

void FinishGate::OnDisable() {
    tweenBarrier.Kill();
    if (isActivePortal) {
        // The id is not used when switching off, so 0 is as good as any. Enabling the gate again
        // does not bring the portal back; it has to be activated anew.
        SetActivePortal(false, 0);
    }
}

void FinishGate::SetTerrainLook(bool isBonus, bool isBonusNew, std::shared_ptr<LevelTheme> theme) {
    terrainIsBonus = isBonus;
    terrainIsBonusNew = isBonusNew;
    levelTheme = std::move(theme);
    // isBonusNew counts only together with isBonus: false and true still give the normal look.
    const TerrainAppearance appearance =
        !isBonus ? TerrainAppearance::Normal : (isBonusNew ? TerrainAppearance::BonusNew : TerrainAppearance::Bonus);
    const MaterialsTerrain* set = nullptr;
    // A theme takes precedence over the gate's own sets. If it has no set for this appearance, the
    // renderers keep their materials instead of falling back to the gate's.
    if (levelTheme) {
        set = levelTheme->GetMaterialsTerrain(appearance);
    } else {
        set = appearance == TerrainAppearance::Normal
                  ? &materialsTerrainNormal
                  : (appearance == TerrainAppearance::BonusNew ? &materialsTerrainBonusNew : &materialsTerrainBonus);
    }
    if (!set) {
        return;
    }
    for (engine::Renderer* renderer : terrainRenderers) {
        if (renderer) {
            // The order is fixed by the renderer's material slots: sides, top sides, top, bottom.
            renderer->SetSharedMaterials({set->sides, set->topSides, set->top, set->bottom});
        }
    }
}

// Each show puts its resting material back on false and starts its cycle from the beginning on
// true.
void FinishGate::SetActiveChristmass(bool state) {
    Show(gateChristmassLightsParent, state);
    for (GateChristmassLightShow* show : gateChristmassLightShows) {
        if (show) {
            show->SetActive(state);
        }
    }
}

// Affects the gate's own trigger only; the line's relay is left as it is.
void FinishGate::SetActivated(bool state) {
    isActivated = state;
    if (triggerCollider) {
        triggerCollider->SetEnabled(state);
    }
}

void FinishGate::CoinChestSetActive(bool state) {
    if (!coinChest) {
        return;
    }
    coinChest->GetGameObject()->SetActive(state);
    // A chest that is switched on starts closed, whatever state it was hidden in.
    if (state) {
        coinChest->Close();
    }
}

void FinishGate::CoinChestOpen() {
    // A chest that is hidden, itself or through a parent, ignores the call and keeps its isOpen
    // value.
    if (coinChest && coinChest->GetGameObject()->ActiveInHierarchy()) {
        coinChest->Open();
    }
}

void FinishGate::CoinChestClose() {
    if (coinChest && coinChest->GetGameObject()->ActiveInHierarchy()) {
        coinChest->Close();
    }
}

void FinishGate::PlayFinishParticles() {
    if (finishParticles) {
        // Off and on again restarts the effect; setting an already active object active would
        // change nothing.
        finishParticles->SetActive(false);
        finishParticles->SetActive(true);
    }
}

// --- FinishGateLock -----------------------------------------------------------------------------------------------

void FinishGateLock::SetFinishGate(FinishGate* gate) {
    finishGate = gate;
    if (gate) {
        // The pose is copied once, so the lock does not follow a gate that moves afterwards.
        GetTransform()->SetPositionAndRotation(gate->GetTransform()->GetPosition(),
                                               gate->GetTransform()->GetRotation());
    }
}

int FinishGateLock::GetLevelID() const {
    // Without a gate the answer is -1, which falls in the range that Update treats as no level.
    return finishGate ? finishGate->levelID : -1;
}

void FinishGateLock::Dismiss() {
    // Dropped before the destruction, so GetLevelID answers -1 from here on.
    finishGate.Reset();
    engine::Object::Destroy(GetGameObject());
}

void FinishGateLock::Update() {
    // A lock that has no gate at its first Update removes itself, so SetFinishGate must be called
    // before then. A gate whose levelID turns negative ends the lock as well.
    if (!finishGate || finishGate->levelID < 0) {
        Dismiss();
    }
}

// --- FinishPlatform -----------------------------------------------------------------------------------------------

void FinishPlatform::Init() {
    // Pins and their two pose lists share one index, so all three are rebuilt together. This also
    // replaces any stored pin list, and without a parent object all three stay empty.
    bowlingPins.clear();
    bowlingPinsPositions.clear();
    bowlingPinsRotations.clear();
    if (bowlingPinsParent) {
        for (engine::GameObject* child : bowlingPinsParent->Children()) {
            if (auto* pin = child->GetComponent<BowlingPin>()) {
                bowlingPins.push_back(pin);
                // Local poses stay valid when the platform is moved, but they must be taken while
                // the pins still stand.
                bowlingPinsPositions.push_back(child->GetTransform()->GetLocalPosition());
                bowlingPinsRotations.push_back(child->GetTransform()->GetLocalRotation());
            }
        }
    }
    if (finishCamera) {
        // Unlike the pins, the camera's end pose is kept in world space, so the platform has to be
        // in its final place when Init runs.
        finishCameraPosition = finishCamera->GetTransform()->GetPosition();
        finishCameraRotation = finishCamera->GetTransform()->GetRotation();
    }
    initilized = true;
}

void FinishPlatform::OnLevelReset() {
    SetActivated(true);
    // Needed as well because SetActivated(true) leaves the pins alone; only switching off resets
    // them. It comes second so that Init has recorded the poses.
    ResetBowlingPins();
}

void FinishPlatform::SetActivated(bool state) {
    // Runs before anything can touch pins or camera, which makes an explicit Init call
    // unnecessary.
    if (!initilized) {
        Init();
    }
    isActivated = state;
    if (triggerCollider) {
        triggerCollider->SetEnabled(state);
    }
    if (state) {
        OpenBarrier();
    } else {
        // The tween has to stop first, or its next step would open the barrier that is closed
        // here.
        StopTweenBarrier();
        SetBarrier(0.0f);
        ResetBowlingPins();
        StopFinishCamera();
    }
    UpdateMaterials();
}

void FinishPlatform::OpenBarrier() {
    tweenBarrier.Kill();
    // Activating a platform that is already open closes it at once; it stays closed for the 0.3 s
    // delay and is open after 1 s in all.
    SetBarrier(0.0f);
    engine::Ref<FinishPlatform> self(this);
    tweenBarrier = engine::Tweens::Value(0.0f, 1.0f, 0.7f,
                                         [self](float v) {
                                             if (self) {
                                                 self->SetBarrier(v);
                                             }
                                         })
                       .SetEase(engine::Ease::OutSine)
                       .SetDelay(0.3f);
}

// The two halves mirror each other: 0.5 turns the left one to -45 and the right one to 45 degrees
// about z. The value is used unclamped.
void FinishPlatform::SetBarrier(float value) {
    if (barrierLeft) {
        barrierLeft->GetTransform()->SetLocalEulerAngles(Vector3(0.0f, 180.0f, -90.0f * value));
    }
    if (barrierRight) {
        barrierRight->GetTransform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f * value));
    }
}

void FinishPlatform::StopTweenBarrier() {
    tweenBarrier.Kill();
}

void FinishPlatform::ResetBowlingPins() {
    for (size_t i = 0; i < bowlingPins.size(); ++i) {
        BowlingPin* pin = bowlingPins[i];
        if (!pin) {
            continue;
        }
        // Relies on the shared index from Init; null pins are skipped without shifting the others.
        // The pose is restored before the rigid body is reset.
        pin->GetTransform()->SetLocalPositionAndRotation(bowlingPinsPositions[i], bowlingPinsRotations[i]);
        pin->isActivated = false;
        pin->ResetRigidbody();
    }
}

// The point lies 0.75 along the platform's own up axis, so it tilts with the platform. Level
// ground at height 10 gives 10.75. Without a middle part the platform's own transform is used.
OrientedPoint FinishPlatform::GetFinishPoint() const {
    const engine::Transform* t = bobyMiddle ? bobyMiddle->GetTransform() : GetTransform();
    return OrientedPoint(t->GetPosition() + t->Up() * 0.75f, t->GetRotation());
}

void FinishPlatform::StartFinishCamera(engine::Camera* gameCamera) {
    // Ends a move still running before a new one starts. If either camera is missing, the finish
    // camera stays off.
    StopFinishCamera();
    if (!finishCamera || !gameCamera) {
        return;
    }
    finishCamera->GetGameObject()->SetActive(true);
    engine::Transform* t = finishCamera->GetTransform();
    // Beginning at the game camera's pose hides the change of cameras. The end pose comes from
    // Init, so the platform must have been initialised before.
    t->SetPositionAndRotation(gameCamera->GetTransform()->GetPosition(), gameCamera->GetTransform()->GetRotation());
    // The callbacks depend on the camera alone, so they test it and not the platform.
    engine::Ref<engine::Camera> camera(finishCamera);
    auto move = engine::Tweens::Value(t->GetPosition(), finishCameraPosition, 3.0f, [camera](Vector3 p) {
                    if (camera) {
                        camera->GetTransform()->SetPosition(p);
                    }
                }).SetEase(engine::Ease::InOutQuad);
    auto turn = engine::Tweens::Rotate(t->GetEulerAngles(), finishCameraRotation.EulerAngles(), 3.0f,
                                       [camera](engine::Quaternion q) {
                                           if (camera) {
                                               camera->GetTransform()->SetRotation(q);
                                           }
                                       })
                    .SetEase(engine::Ease::InOutQuad);
    tweenFinishCamera = engine::Tweens::CreateSequence();
    // Join runs the turn alongside the move, so both end after 3 s; appending it would make the
    // camera turn only after arriving.
    tweenFinishCamera.Append(move).Join(turn);
}

void FinishPlatform::StopFinishCamera() {
    tweenFinishCamera.Kill();
    // Switches the camera off even when no move was running, as a repeated call or a deactivation
    // needs.
    if (finishCamera) {
        finishCamera->GetGameObject()->SetActive(false);
    }
}

void FinishPlatform::SetMaterial(engine::Renderer* renderer, int materialIndex, const MaterialRef& material) {
    if (!renderer) {
        return;
    }
    auto materials = renderer->GetSharedMaterials();
    if (materialIndex >= static_cast<int>(materials.size())) {
        // A slot beyond the end grows the list: index 2 on a renderer with two materials makes
        // three. The index must not be negative.
        materials.resize(static_cast<size_t>(materialIndex) + 1);
    }
    materials[static_cast<size_t>(materialIndex)] = material;
    // The change was made in a local list, so it has to be handed back to the renderer.
    renderer->SetSharedMaterials(materials);
}

void FinishPlatform::UpdateMaterials() {
    const bool on = isActivated;
    if (rendMiddle) {
        // The whole list is replaced, so the order must match the renderer's slots: tile, then
        // LED. The margins below take margin, tile, LED.
        rendMiddle->SetSharedMaterials({on ? matMiddleTileOn : matMiddleTileOff, on ? matLedOn : matLedOff});
    }
    for (engine::Renderer* margin : {rendMarginLeft, rendMarginRight}) {
        if (margin) {
            margin->SetSharedMaterials(
                {on ? matMarginOn : matMarginOff, on ? matMarginTileOn : matMarginTileOff, on ? matLedOn : matLedOff});
        }
    }
    // Only the lock's slot changes and the other barrier materials remain. The lock sits in slot 2
    // on the left half and slot 1 on the right.
    SetMaterial(rendBarrierLeft, 2, on ? matBarrierLockOpened : matBarrierLockClosed);
    SetMaterial(rendBarrierRight, 1, on ? matBarrierLockOpened : matBarrierLockClosed);
}

// --- FinishPlatformRaces ------------------------------------------------------------------------------------------

void FinishPlatformRaces::SetActivated(bool state) {
    // Has no barrier, pins or camera to handle, so only the flag and the trigger change.
    isActivated = state;
    if (triggerCollider) {
        triggerCollider->SetEnabled(state);
    }
}

void FinishPlatformRaces::PlayFinishParticles() {
    if (finishParticles) {
        finishParticles->SetActive(false);
        finishParticles->SetActive(true);
    }
}

void FinishPlatformRaces::OnLevelReset() {
    SetActivated(true);
    if (finishParticles) {
        // Puts away an effect left from the previous run, so that it is not visible when the level
        // starts again.
        finishParticles->SetActive(false);
    }
}

// --- Stored fields ---

engine::FieldList<CoinChest> CoinChest::Fields() {
    return engine::FieldList<CoinChest>("CoinChest")
        .Add("shineParticles", &CoinChest::shineParticles)
        .Add("coinParticles", &CoinChest::coinParticles);
}

engine::FieldList<GateChristmassLightShow> GateChristmassLightShow::Fields() {
    auto list = engine::FieldList<GateChristmassLightShow>("GateChristmassLightShow")
                    .Add("changeInterval", &GateChristmassLightShow::changeInterval)
                    .Add("theRenderer", &GateChristmassLightShow::theRenderer);
    // Material references are registered through AddAsset, unlike the plain values and scene
    // objects above.
    levelfields::AddAsset(list, "defaultMaterial", &GateChristmassLightShow::defaultMaterial);
    levelfields::AddAsset(list, "materials", &GateChristmassLightShow::materials);
    return list;
}

// The opening value, levelID and the gate's own terrain sets are not listed, so they do not travel
// with a template or copy.
engine::FieldList<FinishGate> FinishGate::Fields() {
    auto list = engine::FieldList<FinishGate>("FinishGate")
                    .Add("blockCollider", &FinishGate::blockCollider)
                    .Add("triggerCollider", &FinishGate::triggerCollider)
                    .Add("line", &FinishGate::line)
                    .Add("finishParticles", &FinishGate::finishParticles)
                    .Add("normalGate", &FinishGate::normalGate)
                    .Add("portalGate", &FinishGate::portalGate)
                    .Add("portalRenderer", &FinishGate::portalRenderer)
                    .Add("portalCamera", &FinishGate::portalCamera)
                    .Add("ring1", &FinishGate::ring1)
                    .Add("ring2", &FinishGate::ring2)
                    .Add("ring3", &FinishGate::ring3)
                    .Add("audioSource", &FinishGate::audioSource)
                    .Add("terrainRenderers", &FinishGate::terrainRenderers)
                    .Add("coinChest", &FinishGate::coinChest)
                    .Add("gateChristmassLightsParent", &FinishGate::gateChristmassLightsParent)
                    .Add("gateChristmassLightShows", &FinishGate::gateChristmassLightShows);
    levelfields::AddAsset(list, "portalMaterial", &FinishGate::portalMaterial);
    levelfields::AddAsset(list, "portalOverlay", &FinishGate::portalOverlay);
    levelfields::AddAsset(list, "soundOpen", &FinishGate::soundOpen);
    levelfields::AddAsset(list, "soundClose", &FinishGate::soundClose);
    return list;
}

engine::FieldList<FinishGateHalloween> FinishGateHalloween::Fields() {
    // Base brings in the fields of the ordinary gate, so only the two door leaves are added here.
    return engine::FieldList<FinishGateHalloween>("FinishGateHalloween")
        .Base<FinishGate>()
        .Add("gate1", &FinishGateHalloween::gate1)
        .Add("gate2", &FinishGateHalloween::gate2);
}

engine::FieldList<FinishGateLock> FinishGateLock::Fields() {
    // Nothing is stored: the gate is handed over at run time by SetFinishGate.
    return engine::FieldList<FinishGateLock>("FinishGateLock");
}

engine::FieldList<FinishPlatform> FinishPlatform::Fields() {
    // The recorded poses and the initialised flag are left out, so a copy takes its own poses at
    // its first activation.
    auto list = engine::FieldList<FinishPlatform>("FinishPlatform")
                    .Base<LevelPart>()
                    .Add("triggerCollider", &FinishPlatform::triggerCollider)
                    .Add("bobyMiddle", &FinishPlatform::bobyMiddle)
                    .Add("bobyEndLeft", &FinishPlatform::bobyEndLeft)
                    .Add("bobyEndRight", &FinishPlatform::bobyEndRight)
                    .Add("barrierLeft", &FinishPlatform::barrierLeft)
                    .Add("barrierRight", &FinishPlatform::barrierRight)
                    .Add("bowlingPinsParent", &FinishPlatform::bowlingPinsParent)
                    .Add("rendMiddle", &FinishPlatform::rendMiddle)
                    .Add("rendMarginLeft", &FinishPlatform::rendMarginLeft)
                    .Add("rendMarginRight", &FinishPlatform::rendMarginRight)
                    .Add("rendBarrierLeft", &FinishPlatform::rendBarrierLeft)
                    .Add("rendBarrierRight", &FinishPlatform::rendBarrierRight)
                    .Add("bowlingPins", &FinishPlatform::bowlingPins)
                    .Add("finishCamera", &FinishPlatform::finishCamera);
    levelfields::AddAsset(list, "matLedOff", &FinishPlatform::matLedOff);
    levelfields::AddAsset(list, "matLedOn", &FinishPlatform::matLedOn);
    levelfields::AddAsset(list, "matMarginOff", &FinishPlatform::matMarginOff);
    levelfields::AddAsset(list, "matMarginOn", &FinishPlatform::matMarginOn);
    levelfields::AddAsset(list, "matMarginTileOff", &FinishPlatform::matMarginTileOff);
    levelfields::AddAsset(list, "matMarginTileOn", &FinishPlatform::matMarginTileOn);
    levelfields::AddAsset(list, "matMiddleTileOff", &FinishPlatform::matMiddleTileOff);
    levelfields::AddAsset(list, "matMiddleTileOn", &FinishPlatform::matMiddleTileOn);
    levelfields::AddAsset(list, "matBarrierLockClosed", &FinishPlatform::matBarrierLockClosed);
    levelfields::AddAsset(list, "matBarrierLockOpened", &FinishPlatform::matBarrierLockOpened);
    return list;
}

engine::FieldList<FinishPlatformRaces> FinishPlatformRaces::Fields() {
    return engine::FieldList<FinishPlatformRaces>("FinishPlatformRaces")
        .Base<LevelPart>()
        .Add("triggerCollider", &FinishPlatformRaces::triggerCollider)
        .Add("finishParticles", &FinishPlatformRaces::finishParticles);
}

engine::FieldList<StartPlatform> StartPlatform::Fields() {
    auto list = engine::FieldList<StartPlatform>("StartPlatform")
                    .Add("platformRenderer", &StartPlatform::platformRenderer)
                    .Add("animationSpeed", &StartPlatform::animationSpeed);
    levelfields::AddAsset(list, "animatedMaterial", &StartPlatform::animatedMaterial);
    return list;
}

} // namespace Vexa
