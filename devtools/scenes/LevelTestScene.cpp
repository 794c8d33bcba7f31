/*
 * Turns a scene name into a playable run over the test levels. The builder checks the name,
 * creates the gameplay rig, level manager and sound controller, links them, and hands them to a
 * director component. The director subscribes to the ball, gate and portal events, asks the
 * manager for levels, and begins play once both the levels and the rig are ready. After that it
 * reacts to events: a death respawns the ball, a pickup is offered to the loaded levels in turn,
 * and the current gate advances the manager and loads again. With autoplay, a pilot component
 * pushes the same ball through its rigidbody.
 */
#include "devtools/scenes/LevelTestScene.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/GameplayRig.h"
#include "ball/PhysicalSphere.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/Environment.h"
#include "level/FinishGate.h"
#include "level/Level.h"
#include "flow/LevelLinks.h"
#include "level/LevelManager.h"
#include "level/LevelPrefabs.h"
#include "level/Portals.h"
#include "level/ResourceHandler.h"

#include <cstdlib>

namespace Vexa {

using engine::Vector3;

namespace {

/// World the scene starts in and the one the portal on the first level leads to.
constexpr int WORLD_START = 1;
constexpr int WORLD_PORTAL = 2;
/// Career levels served by the test templates.
constexpr int CAREER_LEVELS = 12;

/// Rolls the player's ball down the course: keeps it near the centre line at a cruising speed and waits at an edge
/// until ground (a moving platform) arrives ahead. Works on the ball's body in the physics step.
class LevelTestPilot : public engine::Behaviour {
public:
    engine::Ref<Gameplay> gameplay;
    /// How far ahead the pilot looks for ground, metres (more than its braking distance at cruise).
    static constexpr float LOOKAHEAD = 3.0f;
    /// Cruising speed along the course, metres per second.
    float cruise = 6.0f;

    // Steers by acceleration alone and never sets a velocity, so contacts and platforms keep
    // acting on the ball.
    void FixedUpdate() override {
        Gameplay* g = gameplay.Get();
        PhysicalSphere* sphere = g ? g->physicalSphere.Get() : nullptr;
        engine::Rigidbody* body = sphere ? sphere->GetComponent<engine::Rigidbody>() : nullptr;
        // A non-null body implies a non-null g, so the flag can be read without testing g again.
        if (!body || !g->isActivated) {
            return;
        }
        const Vector3 p = body->GetPosition();
        const Vector3 v = body->GetVelocity();
        engine::RaycastHit below;
        const bool grounded = engine::Physics::Raycast(p, Vector3::Down(), below, 1.0f);
        if (!grounded) {
            return; // in the air: let it fly (trampoline, drops)
        }
        // Ground without a rigidbody adds no velocity. On a platform, speeds are measured against
        // the platform, so a waiting ball rides along with it instead of braking to a world
        // standstill.
        Vector3 carrier;
        if (below.rigidbody) {
            carrier = below.rigidbody->GetVelocity();
        }
        // Looks along world +Z from the ball's height, so the course has to run that way. Ground
        // more than 3 m below that height counts as a gap and makes the ball wait.
        const bool groundAhead = engine::Physics::Raycast(p + Vector3(0.0f, 0.0f, LOOKAHEAD), Vector3::Down(), 3.0f);
        const float targetZ = groundAhead ? cruise : 0.0f;
        const Vector3 relative = v - carrier;
        // A damped spring towards x = 0. At rest 2 m to the right it gives -1.5 * 2 = -3 m/s²; at
        // 10 m the -15 is cut to -12.
        const float ax = engine::Mathf::Clamp(-1.5f * p.x - 2.0f * relative.x, -12.0f, 12.0f);
        // From rest, 4 * (6 - 0) = 24 is cut to 12. Braking from cruise gives 4 * (0 - 6) = -24,
        // within the wider limit of -30. Speed then decays in proportion to itself, so stopping
        // takes about 6 / 4 = 1.5 m, half of LOOKAHEAD. Raising cruise or lowering the gain eats
        // into that margin.
        const float az = engine::Mathf::Clamp(4.0f * (targetZ - relative.z), -30.0f, 12.0f);
        body->AddForce(Vector3(ax, 0.0f, az), engine::ForceMode::Acceleration);
    }
};

/// Plays the career window the way the career run does, reduced to what shows the level objects working.
class LevelTestDirector : public engine::Behaviour {
public:
    // These references are assigned by the scene builder after the component is added. Start uses
    // gameplay and manager without a null test, so both must be set before it runs.
    engine::Ref<Gameplay> gameplay;
    engine::Ref<LevelManager> manager;
    engine::Ref<SoundController> sound;
    engine::Ref<EnvironmentPortal> portal;
    int startLevel = 1;
    // False from a gate crossing until the next load has been prepared.
    bool levelsLoaded = false;
    // Latches on the first start of play. levelsLoaded turns true again after each gate, and
    // without this flag Begin would set up the ball again there.
    bool begun = false;

    // Subscribes before loading, so the handlers are in place whenever the load callback arrives.
    // Each Add here has its Remove in OnDestroy; keep the two lists matched.
    void Start() override {
        Gameplay* g = gameplay.Get();
        g->OnSphereDeath.Add(this, &LevelTestDirector::OnDeath);
        g->OnSpawnpointReached.Add(this, &LevelTestDirector::OnSpawnpoint);
        g->OnCollectableReached.Add(this, &LevelTestDirector::OnCollectable);
        g->OnKeyReached.Add(this, &LevelTestDirector::OnKey);
        FinishGate::OnGateCross.Add(this, &LevelTestDirector::OnGateCross);
        EnvironmentPortal::OnEnvironmentChanged.Add(this, &LevelTestDirector::OnPortal);
        EnvironmentPortal::OnEnvironmentChangedBack.Add(this, &LevelTestDirector::OnPortalBack);
        Load();
    }

    // Polls because the load and the rig's own start may finish in either order; Begin needs both.
    void Update() override {
        Gameplay* g = gameplay.Get();
        if (!begun && levelsLoaded && g && g->started) {
            begun = true;
            Begin();
        }
    }

    void OnDestroy() override {
        if (Gameplay* g = gameplay.Get()) {
            g->OnSphereDeath.Remove(this, &LevelTestDirector::OnDeath);
            g->OnSpawnpointReached.Remove(this, &LevelTestDirector::OnSpawnpoint);
            g->OnCollectableReached.Remove(this, &LevelTestDirector::OnCollectable);
            g->OnKeyReached.Remove(this, &LevelTestDirector::OnKey);
        }
        // The gate and portal events are static and do not belong to the rig, so they are released
        // even when the gameplay is already gone.
        FinishGate::OnGateCross.Remove(this, &LevelTestDirector::OnGateCross);
        EnvironmentPortal::OnEnvironmentChanged.Remove(this, &LevelTestDirector::OnPortal);
        EnvironmentPortal::OnEnvironmentChangedBack.Remove(this, &LevelTestDirector::OnPortalBack);
    }

private:
    void Load() {
        LevelManager* m = manager.Get();
        // The callback captures this as a plain pointer, so the director has to outlive a pending
        // load.
        m->LoadLevels([this] { OnLevelsLoaded(); });
    }

    void OnLevelsLoaded() {
        LevelManager* m = manager.Get();
        engine::Log::Info("[LevelTestScene] Levels loaded: ", m->CurrentLevelsToString());
        // Runs before the loop below, so the reset cannot undo the enabling of physics or the
        // start of a level.
        m->ResetLevels(false);
        for (const LevelManager::LoadedLevel& e : m->currentLevels) {
            if (e.level) {
                e.level->SetEnablePhysics(true);
                e.level->StartLevel();
            }
        }
        PlacePortal();
        // Set last, so Update cannot begin play on levels that are only partly prepared.
        levelsLoaded = true;
    }

    /// An environment portal on the first level, between its two coin rows.
    void PlacePortal() {
        // This runs after every load, and the check keeps a second portal from being placed. If
        // level 1 is not among the loaded levels, nothing is placed and the next load tries again.
        if (portal) {
            return;
        }
        LevelManager* m = manager.Get();
        for (const LevelManager::LoadedLevel& e : m->currentLevels) {
            if (e.level && e.levelID == 1) {
                if (EnvironmentPortal* p = ResourceHandler::GetEnvironmentPortal()) {
                    // The point is local to the level, so the portal follows the level's position
                    // and heading. With an unrotated root at z = 100 it stands at z = 128.
                    const OrientedPoint pose =
                        e.level->RootPose().TransformOrientedPoint(OrientedPoint({0.0f, 0.0f, 28.0f}, {}));
                    p->GetTransform()->SetPositionAndRotation(pose.position, pose.rotation);
                    p->Activate(WORLD_START, WORLD_PORTAL);
                    portal = p;
                }
            }
        }
    }

    void Begin() {
        Gameplay* g = gameplay.Get();
        g->SetTopSpeed(GameConfig::TOPSPEED_MAX);
        g->SetMaxTopSpeed(GameConfig::TOPSPEED_MAX);
        g->SetHandling(GameConfig::HANDLING_MAX);
        VisualSphereView* view = SphereManager::CreateVisualSphere(VexaSphereModels::Melon, false, "");
        view->SetActive(true);
        g->SetVisualSphereGameController(SphereManager::PrepareForGame(view));
        g->EnableCamera(true, nullptr);
        g->ActivateCamera(true);
        // Has to come before Respawn, so that the ball appears at the start of the chosen level.
        // Without a current level the rig keeps the spawn point it had.
        if (Level* level = manager->currentLevel()) {
            g->spawnPoint = level->GetStartSpawnPoint(engine::Space::World);
        }
        g->Activate();
        g->SetInteractable(true);
        g->Respawn(5.0f);
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::game));
        // Follows the respawn, so the push acts on the ball at its starting place.
        g->PushSphereForward(250.0f);
        EnvironmentSetter::instance()->RefreshSnow(g->GetVexaTarget()->GetTransform(),
                                                   g->GetCameraOperator()->theCamera.Get());
        if (SoundController* s = sound.Get()) {
            s->SetVexaTarget(g->GetVexaTarget());
            s->PrepareForSphere(VexaSphereModels::Melon);
            s->SetTopSpeed(GameConfig::TOPSPEED_MAX);
            s->ChangeEnvironment(0);
            s->SetBackgroundMusicState(BackgroundMusicState::Gameplay);
            s->EnterLevel();
        }
    }

    // The ball returns to the spawn point set last: the level's start, a spawnpoint reached since,
    // or the start of the next level after a gate.
    void OnDeath() {
        engine::Log::Info("[LevelTestScene] The ball fell off: respawning");
        if (SoundController* s = sound.Get()) {
            s->OnSphereDeath();
        }
        if (Gameplay* g = gameplay.Get()) {
            g->Respawn(5.0f);
        }
    }

    // The event carries only a collider, so the loaded levels are searched for its owner. The
    // first match marks it and moves the respawn place there; a collider that no level knows is
    // ignored.
    void OnSpawnpoint(engine::Collider* collider) {
        for (const LevelManager::LoadedLevel& e : manager->currentLevels) {
            if (e.level && e.level->HaveSpawnpoint(collider)) {
                e.level->SetSpawnpointActivated(collider, true);
                gameplay->SetSpawnPoint(e.level->GetSpawnpoint(collider));
                engine::Log::Info("[LevelTestScene] Spawnpoint ", e.level->GetSpawnpointNumber(collider), " of level ",
                                  e.levelID, " reached");
                if (SoundController* s = sound.Get()) {
                    s->OnSpawnPoint();
                }
                return;
            }
        }
    }

    void OnCollectable(engine::Collider* collider) {
        Gameplay* g = gameplay.Get();
        engine::Camera* camera = g->GetCameraOperator() ? g->GetCameraOperator()->theCamera.Get() : nullptr;
        engine::Transform* target = g->GetVexaTarget() ? g->GetVexaTarget()->GetTransform() : nullptr;
        for (const LevelManager::LoadedLevel& e : manager->currentLevels) {
            if (!e.level) {
                continue;
            }
            const CollectableTypes type = e.level->CollectCollectable(collider, camera, target);
            // The value unknown means that this level did not claim the collider, so the next one
            // is asked. Returning at the first claim plays one sound for each pickup.
            if (type != CollectableTypes::unknown) {
                if (SoundController* s = sound.Get()) {
                    s->OnCollectable(type);
                }
                return;
            }
        }
    }

    void OnKey(engine::Collider* collider) {
        for (const LevelManager::LoadedLevel& e : manager->currentLevels) {
            // Zero is a successful result too; only a negative one means that the key is not this
            // level's.
            if (e.level && e.level->CollectKey(collider) >= 0) {
                engine::Log::Info("[LevelTestScene] Key of level ", e.levelID, " collected");
                if (SoundController* s = sound.Get()) {
                    s->OnKey();
                }
                return;
            }
        }
    }

    void OnGateCross(FinishGate* gate) {
        LevelManager* m = manager.Get();
        // The event is static and reports gates of other levels as well; only the current level's
        // gate may advance the run.
        if (!m || gate != m->currentFinishGate()) {
            return;
        }
        engine::Log::Info("[LevelTestScene] Level ", m->currentLevelID, " finished");
        gate->PlayFinishParticles();
        // The order matters: the log line above needs the finished level's number, while
        // currentLevel below must already give the next one.
        m->AdvanceCurrentLevel();
        if (Level* next = m->currentLevel()) {
            gameplay->SetSpawnPoint(next->GetStartSpawnPoint(engine::Space::World));
        }
        levelsLoaded = false;
        // Play goes on during this load, because begun stays true and the ball is not set up
        // again.
        Load();
    }

    void OnPortal(EnvironmentPortal* p) {
        engine::Log::Info("[LevelTestScene] Through the portal into world ", p->environmentID1);
        EnvironmentSetter::instance()->SetUpEnvironment(p->environmentID1);
    }

    void OnPortalBack(EnvironmentPortal* p) { EnvironmentSetter::instance()->SetUpEnvironment(p->environmentID0); }
};

// Returns the start level, or 0 for a name that is not one of these scenes. "level-test-3" gives
// '3' - '0' = 3; "level-test-x" gives 72, which is out of range and becomes 0; "level-test-12"
// fails the length test, as only one digit is accepted.
int StartLevelOf(const std::string& name) {
    if (name == "level-test") {
        return 1;
    }
    const std::string prefix = "level-test-";
    if (name.size() == prefix.size() + 1 && name.compare(0, prefix.size(), prefix) == 0) {
        const int n = name.back() - '0';
        return n >= 1 && n <= TEST_LEVEL_COUNT ? n : 0;
    }
    return 0;
}

} // namespace

bool IsLevelDeveloperScene(const std::string& name) {
    return StartLevelOf(name) > 0;
}

// The result tells whether the name was recognised, not whether the rig could be made.
bool BuildLevelDeveloperScene(engine::Scene& scene, const std::string& name, bool autoplay) {
    const int start = StartLevelOf(name);
    if (start <= 0) {
        return false;
    }
    // Set before anything is created, since calls such as GameObject::Create below are given no
    // scene.
    engine::Scene::SetCurrent(&scene);
    ResourceHandler::ResetPools();
    RegisterTestLevelsAsCareer(CAREER_LEVELS);
    EnvironmentSetter::instance()->SetUpEnvironment(WORLD_START);
    Gameplay* gameplay = Gameplay::CreateFromTemplate();
    if (!gameplay) {
        return true; // the rig logged why; the scene stays empty
    }
    gameplay->standAlone = false;
    InstallLevelLinks();
    LinkGameplay(gameplay);
    SoundController* sound = SoundController::Init();

    LevelManager* manager = ResourceHandler::LoadLevelManager();
    manager->Init(nullptr, nullptr);
    LinkSoundController(*manager, sound);
    // Must be set before the director's Start, whose load depends on the manager's current level.
    manager->SetCurrentLevelID(start);

    engine::GameObject* root = engine::GameObject::Create("LevelTestDirector");
    auto* director = root->AddComponent<LevelTestDirector>();
    director->gameplay = gameplay;
    director->manager = manager;
    director->sound = sound;
    director->startLevel = start;
    if (autoplay) {
        root->AddComponent<LevelTestPilot>()->gameplay = gameplay;
    }
    return true;
}

} // namespace Vexa
