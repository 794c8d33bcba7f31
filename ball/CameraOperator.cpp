/*
 * Moves the camera rig by letting one pose provider at a time decide where it stands. Init
 * attaches the providers to the rig and puts the chase provider in charge; ChangeMode switches the
 * old one off, may sync the new one from another provider's state, and switches it on. LateUpdate
 * then copies the pose of the provider in charge to the rig. A shake moves only the camera's local
 * position, so it adds to that pose without altering it.
 */
#include "ball/CameraOperator.h"

#include "ball/GameCameraPoseProvider.h"
#include "ball/ModePoseProviders.h"
#include "ball/MousePoseProviders.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Vexa {

using engine::Vector3;
using Mode = CameraOperator::Mode;

// The mode's number indexes the table, so the names must follow the enum's order, and the bound of
// 18 must grow with the list.
const char* CameraOperator::ModeName(Mode mode) {
    static const char* const NAMES[] = {
        "game",       "gameStart",         "gameStartRaces",   "menu",      "garage",
        "worlds",     "ballsCollection",   "ballsProgression", "gate",      "gateFinish",
        "gameFinish", "gameFinishPortals", "gameFinishRaces",  "roullete",  "pvpStart",
        "pvpEnter",   "pvpGoal",           "freelook",         "mouseorbit"};
    const int index = static_cast<int>(mode);
    if (index < 0 || index > 18) {
        // The text outlives the call because it is static, one per thread; the next out-of-range
        // mode on the same thread overwrites it.
        static thread_local std::string text;
        text = std::to_string(index);
        return text.c_str();
    }
    return NAMES[index];
}

void CameraOperator::Awake() {
    if (!theCamera) {
        theCamera = GetGameObject()->GetComponentInChildren<engine::Camera>(true);
    }
    if (!theCamera) {
        // The game camera sits under the rig at the local origin; its local position is the shake offset.
        engine::GameObject* object = engine::GameObject::Create("GameCamera", GetTransform());
        object->SetTag("MainCamera");
        engine::Camera* camera = object->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60.0f);
        camera->SetNearClipPlane(0.1f);
        camera->SetFarClipPlane(500.0f);
        // The balls of the HUD (the life slots, and a spent life flying to the ball) stand in front of the two UI
        // cameras at the rig's origin, in world space: the game camera must not draw them beside the track.
        camera->SetCullingMask(~((1u << static_cast<unsigned>(Layers::VexaSphereUITransition())) |
                                 (1u << static_cast<unsigned>(Layers::VexaSphereUIFinal()))));
        theCamera = camera;
    }
}

namespace {

// Reuses a component already on the rig, so attaching again does not add a second one. Reset comes
// last, when the target is already set.
template <typename T> T* Attach(engine::GameObject* rig, VexaTarget* target) {
    T* provider = rig->GetOrAddComponent<T>();
    provider->Init();
    provider->vexaTarget = target;
    provider->Reset();
    return provider;
}

} // namespace

void CameraOperator::InitPoseProviders() {
    engine::GameObject* rig = GetGameObject();
    VexaTarget* target = vexaTarget.Get();
    // Exact type for the chase provider: its subclasses are components of their own.
    GameCameraPoseProvider* chase = nullptr;
    // A lookup by the base type also returns the derived providers, so the exact type is compared
    // here instead of going through Attach.
    for (GameCameraPoseProvider* candidate : rig->GetComponents<GameCameraPoseProvider>()) {
        if (typeid(*candidate) == typeid(GameCameraPoseProvider)) {
            chase = candidate;
        }
    }
    if (!chase) {
        chase = rig->AddComponent<GameCameraPoseProvider>();
    }
    chase->Init();
    chase->vexaTarget = target;
    chase->Reset();
    gameCameraPoseProvider = chase;
    gameStartCameraPoseProvider = Attach<GameStartCameraPoseProvider>(rig, target);
    gameStartRacesCameraPoseProvider = Attach<GameStartRacesCameraPoseProvider>(rig, target);
    menuCameraPoseProvider = Attach<MenuCameraPoseProvider>(rig, target);
    gateCameraPoseProvider = Attach<GateCameraPoseProvider>(rig, target);
    garageCameraPoseProvider = Attach<GarageCameraPoseProvider>(rig, target);
    worldsCameraPoseProvider = Attach<WorldsCameraPoseProvider>(rig, target);
    ballsCollectionCameraPoseProvider = Attach<BallsCollectionCameraPoseProvider>(rig, target);
    ballsProgressionCameraPoseProvider = Attach<BallsProgressionCameraPoseProvider>(rig, target);
    gateFinishCameraPoseProvider = Attach<GateFinishCameraPoseProvider>(rig, target);
    gameFinishCameraPoseProvider = Attach<GameFinishCameraPoseProvider>(rig, target);
    gameFinishCameraPoseProvider->gamePoseProvider = chase;
    gameFinishPortalsCameraPoseProvider = Attach<GameFinishPortalsCameraPoseProvider>(rig, target);
    gameFinishRacesCameraPoseProvider = Attach<GameFinishRacesCameraPoseProvider>(rig, target);
    roulleteCameraPoseProvider = Attach<RoulleteCameraPoseProvider>(rig, target);
    pvpStartCameraPoseProvider = Attach<PVPStartCameraPoseProvider>(rig, target);
    pvpEnterCameraPoseProvider = Attach<PVPEnterCameraPoseProvider>(rig, target);
    pvpGoalCameraPoseProvider = Attach<PVPGoalCameraPoseProvider>(rig, target);
    freeLookPoseProvider = rig->GetOrAddComponent<DromelX::FreeLookPoseProvider>();
    vexaMouseOrbitPoseProvider = rig->GetOrAddComponent<VexaMouseOrbitPoseProvider>();
    vexaMouseOrbitPoseProvider->vexaTarget = target;
    // Only the provider in charge computes; the others wait switched off.
    for (DromelX::CameraPoseProviderComponent* p : rig->GetComponents<DromelX::CameraPoseProviderComponent>()) {
        // While nobody is in charge yet this switches all of them off, the chase provider
        // included; Init then turns that one on.
        if (p != poseProvider.Get()) {
            p->SetEnabled(false);
        }
    }
}

void CameraOperator::Init() {
    InitPoseProviders();
    currentMode = Mode::game;
    PutInCharge(gameCameraPoseProvider.Get(), Mode::game);
}

// Leaves the outgoing provider alone: both ChangeMode methods switch it off before they call this.
// With a null provider nobody is in charge, and LateUpdate leaves the rig where it stands.
void CameraOperator::PutInCharge(DromelX::CameraPoseProviderComponent* provider, Mode mode) {
    if (provider) {
        provider->SetEnabled(true);
    }
    poseProvider = provider;
    currentMode = mode;
}

// Covers the modes whose provider is a kind of chase camera. It gives null for gameFinish,
// freelook and mouseorbit; ChangeMode picks the last two itself.
GameCameraPoseProvider* CameraOperator::ProviderFor(Mode mode) const {
    switch (mode) {
    case Mode::game:
        return gameCameraPoseProvider.Get();
    case Mode::gameStart:
        return gameStartCameraPoseProvider.Get();
    case Mode::gameStartRaces:
        return gameStartRacesCameraPoseProvider.Get();
    case Mode::menu:
        return menuCameraPoseProvider.Get();
    case Mode::garage:
        return garageCameraPoseProvider.Get();
    case Mode::worlds:
        return worldsCameraPoseProvider.Get();
    case Mode::ballsCollection:
        return ballsCollectionCameraPoseProvider.Get();
    case Mode::ballsProgression:
        return ballsProgressionCameraPoseProvider.Get();
    case Mode::gate:
        return gateCameraPoseProvider.Get();
    case Mode::gateFinish:
        return gateFinishCameraPoseProvider.Get();
    case Mode::gameFinishPortals:
        return gameFinishPortalsCameraPoseProvider.Get();
    case Mode::gameFinishRaces:
        return gameFinishRacesCameraPoseProvider.Get();
    case Mode::roullete:
        return roulleteCameraPoseProvider.Get();
    case Mode::pvpStart:
        return pvpStartCameraPoseProvider.Get();
    case Mode::pvpEnter:
        return pvpEnterCameraPoseProvider.Get();
    case Mode::pvpGoal:
        return pvpGoalCameraPoseProvider.Get();
    default:
        return nullptr;
    }
}

namespace {

bool OneOf(Mode mode, std::initializer_list<Mode> modes) {
    for (Mode m : modes) {
        if (m == mode) {
            return true;
        }
    }
    return false;
}

} // namespace

// Changing to the mode already in charge switches its provider off and on again.
void CameraOperator::ChangeMode(Mode mode) {
    engine::Log::Info("[CameraOperator.ChangeMode] mode: ", ModeName(mode));
    DromelX::CameraPoseProviderComponent* previous = poseProvider.Get();
    if (previous) {
        previous->SetEnabled(false);
    }
    if (engine::Camera* camera = theCamera.Get()) {
        camera->GetGameObject()->SetActive(true);
    }
    // Read before PutInCharge overwrites it, because the mode being left decides which provider
    // the new one syncs from.
    const Mode outgoing = currentMode;
    DromelX::CameraPoseProviderComponent* incoming = nullptr;
    GameCameraPoseProvider* chaseType = ProviderFor(mode);
    // The provider whose state the incoming one takes over. While it stays null the sync is
    // skipped and the incoming provider keeps the state it had.
    const GameCameraPoseProvider* source = nullptr;
    switch (mode) {
    case Mode::game:
        // From gameStart the chase syncs with the start camera; from menu or garage it does not.
        if (OneOf(outgoing, {Mode::gameStart, Mode::gameStartRaces, Mode::gate, Mode::gateFinish,
                             Mode::gameFinishPortals, Mode::gameFinishRaces, Mode::pvpStart})) {
            source = ProviderFor(outgoing);
        }
        break;
    case Mode::gameStart:
    case Mode::gameStartRaces:
    case Mode::garage:
    case Mode::worlds:
    case Mode::ballsCollection:
    case Mode::ballsProgression:
        // Only the way in from the menu syncs: menu to garage does, garage to worlds does not.
        if (outgoing == Mode::menu) {
            source = menuCameraPoseProvider.Get();
        }
        break;
    case Mode::menu:
        if (OneOf(outgoing, {Mode::gateFinish, Mode::gameFinishPortals, Mode::gameFinishRaces, Mode::garage,
                             Mode::worlds, Mode::ballsCollection, Mode::ballsProgression, Mode::pvpEnter, Mode::game,
                             Mode::roullete, Mode::pvpGoal, Mode::pvpStart})) {
            source = ProviderFor(outgoing);
        }
        break;
    // These start from the chase camera whatever mode came before, so gate to gateFinish syncs
    // with the chase and not with the gate's provider.
    case Mode::gate:
    case Mode::gateFinish:
    case Mode::gameFinishPortals:
    case Mode::gameFinishRaces:
    case Mode::roullete:
    case Mode::pvpGoal:
        source = gameCameraPoseProvider.Get();
        break;
    case Mode::pvpStart:
        if (OneOf(outgoing, {Mode::pvpEnter, Mode::pvpGoal})) {
            source = ProviderFor(outgoing);
        }
        break;
    case Mode::pvpEnter:
        if (OneOf(outgoing, {Mode::menu, Mode::pvpGoal})) {
            source = ProviderFor(outgoing);
        }
        break;
    default:
        break;
    }
    if (chaseType) {
        if (source) {
            chaseType->SyncWithGamePoseProvider(*source);
        }
        incoming = chaseType;
    } else if (mode == Mode::freelook) {
        incoming = freeLookPoseProvider.Get();
    } else if (mode == Mode::mouseorbit) {
        incoming = vexaMouseOrbitPoseProvider.Get();
    }
    if (!incoming) {
        // No provider (gameFinish, or a value outside the table): the previous one stays in charge.
        if (previous) {
            previous->SetEnabled(true);
        }
        // The new mode is recorded although the old provider still runs, and the next change sees
        // it as the outgoing one. After gateFinish, gameFinish, menu, the last step finds
        // gameFinish, which is not in the menu's list, and does not sync.
        currentMode = mode;
        return;
    }
    PutInCharge(incoming, mode);
}

// Steps from chase to free look to mouse orbit and back to chase, without syncing any state. Exact
// types are compared, so a derived provider such as the menu's does not count as the chase and the
// call does nothing.
void CameraOperator::ChangeMode() {
    DromelX::CameraPoseProviderComponent* current = poseProvider.Get();
    if (!current) {
        return;
    }
    const std::type_info& type = typeid(*current);
    DromelX::CameraPoseProviderComponent* next = nullptr;
    Mode mode = Mode::game;
    if (type == typeid(GameCameraPoseProvider)) {
        next = freeLookPoseProvider.Get();
        mode = Mode::freelook;
    } else if (type == typeid(DromelX::FreeLookPoseProvider)) {
        next = vexaMouseOrbitPoseProvider.Get();
        mode = Mode::mouseorbit;
    } else if (type == typeid(VexaMouseOrbitPoseProvider)) {
        next = gameCameraPoseProvider.Get();
        mode = Mode::game;
    } else {
        return;
    }
    // Checked before the current provider is switched off, so a missing successor leaves the view
    // running.
    if (!next) {
        return;
    }
    current->SetEnabled(false);
    PutInCharge(next, mode);
}

// Asks the provider and not currentMode, since the two can differ: after freelook then gameFinish
// the free look provider is still in charge, and this still returns true.
bool CameraOperator::RestrictPlayerControl() const {
    const DromelX::CameraPoseProviderComponent* current = poseProvider.Get();
    if (!current) {
        return false;
    }
    const std::type_info& type = typeid(*current);
    return type == typeid(DromelX::FreeLookPoseProvider) || type == typeid(VexaMouseOrbitPoseProvider);
}

// Passes the target to the chase and mouse orbit providers only; the others keep the one
// InitPoseProviders gave them.
void CameraOperator::SetVexaTarget(VexaTarget* target) {
    if (GameCameraPoseProvider* chase = gameCameraPoseProvider.Get()) {
        chase->vexaTarget = target;
    }
    if (VexaMouseOrbitPoseProvider* orbit = vexaMouseOrbitPoseProvider.Get()) {
        orbit->vexaTarget = target;
    }
}

// Hands on the pointer, not a copy, so the caller's list must stay alive while the chase uses it.
// Before the providers exist the call has no effect.
void CameraOperator::SetCameraPaths(const std::vector<PointsPath>* paths) {
    if (GameCameraPoseProvider* chase = gameCameraPoseProvider.Get()) {
        chase->cameraPaths = paths;
    }
}

void CameraOperator::Reset(const OrientedPoint& positionAndOrientation, float cameraStartDistanceOffset) {
    if (currentMode == Mode::gameStart) {
        // A departure from the plain rule, under which a respawn leaves the start camera untouched: the camera
        // looks along the track at every start, skip and respawn, so the start camera's heading turns to the
        // spawn's while its glide in (distance, pitch, destination, rates) goes on untouched.
        if (auto* start = dynamic_cast<GameStartCameraPoseProvider*>(poseProvider.Get())) {
            start->FaceAlong(positionAndOrientation.forward());
        }
        return;
    }
    if (currentMode != Mode::game && currentMode != Mode::menu && currentMode != Mode::gate) {
        return;
    }
    DromelX::CameraPoseProviderComponent* current = poseProvider.Get();
    if (!current) {
        return;
    }
    // Must come before SetCurrentProps, or the reset could undo the props set below.
    current->Reset();
    // The cast also accepts derived providers, so the menu and gate cameras get the same starting
    // props as the chase.
    if (auto* chase = dynamic_cast<GameCameraPoseProvider*>(current)) {
        const Vector3 forward = positionAndOrientation.forward();
        GameCameraProps props;
        // Only the x and z of the spawn's direction count, so a sloping spawn changes the heading
        // but not the pitch, which comes from the config.
        props.angleHorizontal = GameCameraPoseProvider::HorizontalAngle(forward.x, forward.z);
        props.angleVertical = GameConfig::CAMERA_ANGLE_VERTICAL();
        props.distance = GameConfig::CAMERA_DISTANCE() + cameraStartDistanceOffset;
        props.verticalOffset = GameConfig::CAMERA_VERTICAL_OFFSET;
        props.targetPosition = Vector3::Zero();
        chase->SetCurrentProps(props);
    }
}

// While isActive is false the rig keeps its last pose, and a running shake still moves the camera
// under it.
void CameraOperator::LateUpdate() {
    if (!isActive) {
        return;
    }
    if (DromelX::CameraPoseProviderComponent* provider = poseProvider.Get()) {
        const OrientedPoint pose = provider->GetPose();
        GetTransform()->SetPositionAndRotation(pose.position, pose.rotation);
    }
}

void CameraOperator::Shake(float shakeDuration, float shakeMagnitude) {
    // A shake asked for while another runs is dropped; it neither extends nor strengthens the
    // running one.
    if (shaking) {
        return;
    }
    // Set before the routine starts, because the routine's loop ends as soon as it finds the flag
    // cleared.
    shaking = true;
    shakeCoroutine = StartRoutine(ShakeCo(shakeDuration, shakeMagnitude));
}

engine::Routine CameraOperator::ShakeCo(float shakeDuration, float shakeMagnitude) {
    float elapsed = 0.0f;
    // A duration of zero or less never enters the loop, so the division below cannot meet a zero.
    while (elapsed < shakeDuration && shaking) {
        elapsed += engine::Time::DeltaTime();
        // Runs from -3 to 1, which holds full strength for three quarters of the time and fades
        // over the last. With a duration of 2 s, 1.5 s gives t = 0 and fade 1, and 1.75 s gives t
        // = 0.5 and fade 0.5.
        const float t = 4.0f * elapsed / shakeDuration - 3.0f;
        // Elapsed time grows after the loop's test and can pass the duration; the cap keeps the
        // fade from going negative.
        const float fade = t < 0.0f ? 1.0f : 1.0f - std::min(t, 1.0f);
        const float m = shakeMagnitude * fade;
        const float r1 = engine::Random::Value();
        const float r2 = engine::Random::Value();
        if (engine::Camera* camera = theCamera.Get()) {
            // Maps each random value from 0..1 to -m..m: 0.75 with m = 0.2 gives 0.1. Depth stays
            // untouched.
            camera->GetTransform()->SetLocalPosition(Vector3((2.0f * r1 - 1.0f) * m, (2.0f * r2 - 1.0f) * m, 0.0f));
        }
        co_await engine::NextFrame();
    }
    if (engine::Camera* camera = theCamera.Get()) {
        camera->GetTransform()->SetLocalPosition(Vector3::Zero());
    }
    shaking = false;
    shakeCoroutine = {};
}

// A stopped routine does not reach its own clean-up, so the handle, the offset and the flag are
// cleared here. With the flag left set, Shake would refuse every later call. Calling this with no
// shake running only centres the camera.
void CameraOperator::StopShake() {
    if (shakeCoroutine) {
        StopRoutine(shakeCoroutine);
        shakeCoroutine = {};
    }
    if (engine::Camera* camera = theCamera.Get()) {
        camera->GetTransform()->SetLocalPosition(Vector3::Zero());
    }
    shaking = false;
}

// Keeps a shake cut short by disabling from leaving the camera off centre or blocking the next
// one.
void CameraOperator::OnDisable() {
    StopShake();
}

} // namespace Vexa
