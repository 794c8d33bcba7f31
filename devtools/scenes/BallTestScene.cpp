/*
 * Assembles a test course from box pieces in code and hands the running of it to a director
 * behaviour. A scene name is cut down to the name of a starting piece, then the lighting, the
 * course, the gameplay rig and the sounds are created in that order. The director polls the
 * gameplay until it reports itself started, and only then sets up the ball, the opponent and the
 * level sounds. After that it mostly reacts to events, passing deaths, starts and collisions on to
 * the gameplay and the sound controller.
 */
#include "devtools/scenes/BallTestScene.h"

#include "ball/BallModelsScene.h"
#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/GameplayRig.h"
#include "ball/OpponentInputSource.h"
#include "ball/PhysicalOpponent.h"
#include "ball/PhysicalSphere.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/SoundEmitter.h"

#include <cmath>
#include <memory>

namespace Vexa {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

const Vector3 START(0.0f, 0.6f, 0.0f);

/// Where the ball first spawns: the start, or just before one of the course's pieces.
Vector3 StartPosition(const std::string& startAt) {
    // Z 40 is over the lower part of the slope, which covers about z 35 to 54.5. Its surface there
    // is near y 1.04, so the ball drops about 1 unit onto it.
    if (startAt == "slope") {
        return Vector3(0.0f, 2.0f, 40.0f);
    }
    // The raised floors are centred at y 3.6 and are 1 thick, so their top is y 4.1 and 4.7 keeps
    // the same 0.6 clearance as START. Z 70 is exactly where the plateau ends and the pipe begins.
    if (startAt == "pipe") {
        return Vector3(0.0f, 4.7f, 70.0f);
    }
    if (startAt == "platform") {
        return Vector3(0.0f, 4.7f, 112.0f);
    }
    // An empty name or one not listed above falls back to the start.
    return START;
}

// Builds a 64 by 64 tile with a two-texel line in colour b along its low x and low y edges only.
// When the tile repeats, the neighbour supplies the line on the other two sides, so the grid lines
// keep an even width.
std::shared_ptr<engine::Material> TileMaterial(Color a, Color b) {
    auto texture = std::make_shared<engine::Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool edge = x < 2 || y < 2;
            texture->SetPixel(x, y, edge ? b : a);
        }
    }
    texture->Apply();
    auto material = engine::Material::Create("Standard");
    material->SetMainTexture(texture);
    material->SetFloat("_Glossiness", 0.2f);
    return material;
}

/// A box piece of the course: collider on the layer, a tiled look, optional tag.
GameObject* Piece(const char* name, Vector3 position, Vector3 size, Vector3 euler,
                  std::shared_ptr<engine::Material> look, int layer, const char* tag = nullptr) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    if (tag) {
        object->SetTag(tag);
    }
    // The size goes into the transform's scale, so the collider, left at its defaults, and the
    // cube mesh are both stretched by it and stay matched.
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetEulerAngles(euler);
    object->GetTransform()->SetLocalScale(size);
    object->AddComponent<engine::BoxCollider>();
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::Cube());
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // The move gives the parameter away, so look must not be read again until the next line
    // refills it from the renderer.
    renderer->SetSharedMaterial(std::move(look));
    look = renderer->GetMaterial();
    // One look serves several pieces of different sizes (ground is used by Ground, Plateau and
    // Landing), so the tiling is set on the material the renderer hands back, not on the one
    // passed in. A tile covers 2 units: the 14 by 40 ground gets 7 by 20 tiles.
    look->SetMainTextureScale(engine::Vector2(size.x / 2.0f, size.z / 2.0f));
    return object;
}

/// Slides its kinematic platform back and forth along x, in the physics step.
class ShuttlePlatform : public engine::Behaviour {
public:
    Vector3 origin;
    float amplitude = 5.0f; ///< Metres.
    float period = 6.0f;    ///< Seconds.
    // The swing is centred on wherever the piece was placed, so the position has to be set before
    // this runs.
    void Start() override { origin = GetTransform()->GetPosition(); }
    void FixedUpdate() override {
        // The offset is worked out from the fixed time and the origin, not added up step by step,
        // so it cannot drift. With the defaults x is 0 at 0 s, 5 at 1.5 s, 0 at 3 s and -5 at 4.5
        // s.
        const float t = engine::Time::FixedTime();
        const float x = amplitude * std::sin(2.0f * engine::Mathf::PI * t / period);
        // The Rigidbody is used without a null check, so this behaviour belongs only on an object
        // that has one; BuildCourse adds it first.
        GetComponent<engine::Rigidbody>()->MovePosition(origin + Vector3(x, 0.0f, 0.0f));
    }
};

/// Steers the opponent up the course with a gentle weave.
class ScriptedOpponentSteering : public OpponentInputSource {
public:
    // The forward part stays at 11 while the sideways part swings between -6 and 6 about every 7
    // seconds (2 pi / 0.9). The result depends on the fixed time alone, which is why Reset has
    // nothing to clear.
    engine::Vector3 ConsumeVexaInput() override {
        const float t = engine::Time::FixedTime();
        return Vector3(6.0f * std::sin(t * 0.9f), 0.0f, 11.0f);
    }
    void Reset() override {}
};

/// Keeps the scene's rules: deaths respawn, the first push starts the ball sounds, the opponent comes back.
class BallTestDirector : public engine::Behaviour {
public:
    engine::Ref<Gameplay> gameplay;
    engine::Ref<SoundController> sound;
    engine::Ref<PhysicalOpponent> opponent;
    // Owned here, while the opponent receives only the bare pointer in Begin, so the pointer is
    // good only as long as this director lives.
    std::unique_ptr<ScriptedOpponentSteering> steering = std::make_unique<ScriptedOpponentSteering>();
    bool autoplay = false;
    // Latches the first time the gameplay is seen started, so that Begin runs once although Update
    // keeps polling.
    bool begun = false;
    // Used by Begin for the ball's first spawn and, shifted sideways, for the opponent's lasting
    // spawn point.
    Vector3 firstSpawn = START;

    void Start() override {
        // Not checked for null: the scene builder creates a director only once it has a gameplay,
        // and fills this reference straight away.
        Gameplay* g = gameplay.Get();
        g->OnSphereDeath.Add(this, &BallTestDirector::OnDeath);
        g->OnSphereStart.Add(this, &BallTestDirector::OnStart);
        g->OnSphereCollision.Add(this, &BallTestDirector::OnCollision);
        PhysicalOpponent::OnSphereDeath.Add(this, &BallTestDirector::OnOpponentDeath);
    }

    void Update() override {
        Gameplay* g = gameplay.Get();
        if (!begun && g && g->started) {
            begun = true;
            Begin();
        }
        // Starts a drag on frames 5, 45, 85 and so on, once Begin has run. A drag's steps run from
        // 0 to 13, well short of the 40 frames between two starts.
        if (autoplay && begun && engine::Time::FrameCount() % 40 == 5) {
            PlayDemoDrag();
        }
    }

    void OnDestroy() override {
        if (Gameplay* g = gameplay.Get()) {
            g->OnSphereDeath.Remove(this, &BallTestDirector::OnDeath);
            g->OnSphereStart.Remove(this, &BallTestDirector::OnStart);
            g->OnSphereCollision.Remove(this, &BallTestDirector::OnCollision);
        }
        // This event belongs to the class and not to the gameplay, so it is unsubscribed even when
        // the gameplay is already gone; otherwise it would keep a handler pointing at a destroyed
        // director.
        PhysicalOpponent::OnSphereDeath.Remove(this, &BallTestDirector::OnOpponentDeath);
    }

private:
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
        // Must be in place before the Respawn below, which makes the first spawn; the point is
        // swapped for START right after it.
        g->spawnPoint = OrientedPoint(firstSpawn, engine::Quaternion::Identity());
        g->Activate();
        g->SetInteractable(true);
        g->Respawn(5.0f);
        // Later deaths respawn at the course's start.
        g->spawnPoint = OrientedPoint(START, engine::Quaternion::Identity());
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::game));
        g->PushSphereForward(250.0f);

        PhysicalOpponent* bot = PhysicalOpponent::Create("Bot");
        bot->inputProcessor = steering.get();
        // The opponent starts 2.5 to the side of the ball, and its spawn point is not moved back
        // to START later. With "pipe" it keeps returning to (2.5, 4.7, 70) while the player's ball
        // goes back to (0, 0.6, 0).
        bot->vexaTarget->spawnPoint =
            OrientedPoint(firstSpawn + Vector3(2.5f, 0.0f, 0.0f), engine::Quaternion::Identity());
        VisualSphereView* botView = SphereManager::CreateVisualSphere(VexaSphereModels::Ball8, false, "Bot");
        botView->SetActive(true);
        VisualSphereGameController* botController = SphereManager::PrepareForGame(botView);
        botController->SetVexaTarget(bot->vexaTarget.Get());
        bot->visualSphere = botController;
        bot->SetActive(true);
        bot->SetToPositionAndOrientation(bot->vexaTarget->spawnPoint);
        bot->Reset();
        bot->SetInteractable(true);
        opponent = bot;

        // Sound is optional throughout the director: without a controller the scene still runs,
        // and the emitters are simply not started.
        if (SoundController* s = sound.Get()) {
            s->SetVexaTarget(g->GetVexaTarget());
            s->PrepareForSphere(VexaSphereModels::Melon);
            s->SetTopSpeed(GameConfig::TOPSPEED_MAX);
            s->ChangeEnvironment(0);
            s->SetBackgroundMusicState(BackgroundMusicState::Gameplay);
            s->EnterLevel();
            // The course's level objects get their sounds as a level's emitters would.
            for (SoundEmitter* emitter : engine::Scene::Current()->FindObjectsOfType<SoundEmitter>()) {
                // Each emitter is made known to the controller before it is told that the level
                // starts. On this course the moving platform carries the one emitter that
                // BuildCourse adds.
                s->OnSoundEmitterCreated(emitter);
                emitter->OnLevelStart();
            }
        }
    }

    void PlayDemoDrag() {
        const float w = static_cast<float>(engine::Input::ScreenWidth());
        const float h = static_cast<float>(engine::Input::ScreenHeight());
        // The sideways reach changes slowly from drag to drag, up to 8% of the screen width either
        // way, over a cycle of about 483 frames. On a screen 1000 wide, the drag at frame 125 has
        // a sway of about 80.
        const float sway = std::sin(static_cast<float>(engine::Time::FrameCount()) * 0.013f) * 0.08f * w;
        engine::InputScript script;
        script.At(0).MouseMove({0.5f * w, 0.3f * h}).MouseDown(0);
        for (int i = 1; i <= 12; ++i) {
            // X moves towards the full sway in twelfths while y rises by 5% of the height per
            // step, from 0.25 h at step 1 to 0.8 h at step 12. With a width of 1000 and a sway of
            // 80, x is 540 at step 6 and 580 at step 12.
            script.At(i).MouseMove({0.5f * w + sway * i / 12.0f, 0.2f * h + 0.05f * h * i});
        }
        script.At(13).MouseUp(0);
        engine::Input::State().PlayScript(script);
    }

    void OnStart() {
        engine::Log::Info("[BallTestScene] The ball is rolling");
        if (SoundController* s = sound.Get()) {
            s->OnSphereStartMoving();
        }
    }

    void OnDeath() {
        engine::Log::Info("[BallTestScene] The ball fell off: respawning");
        if (SoundController* s = sound.Get()) {
            s->OnSphereDeath();
        }
        if (Gameplay* g = gameplay.Get()) {
            // Respawns at the gameplay's current spawn point, which Begin has already set to
            // START, whichever piece the scene began at.
            g->Respawn(5.0f);
        }
    }

    void OnCollision(const engine::Collision& collision, engine::Rigidbody*) {
        if (SoundController* s = sound.Get()) {
            const float speed = collision.relativeVelocity.Magnitude();
            // Maps impact speed to a strength of 0 to 1: a speed of 2 or less gives 0, 7 gives
            // 0.5, and 12 or more gives 1. Weak contacts are still reported, with strength 0.
            s->OnSphereCollision(collision, engine::Mathf::Clamp01((speed - 2.0f) / 10.0f));
        }
    }

    void OnOpponentDeath(PhysicalOpponent* bot) {
        bot->Reset();
        bot->SetToPositionAndOrientation(bot->vexaTarget->spawnPoint);
    }
};

void BuildCourse() {
    const int terrain = Layers::TerrainStatic();
    auto ground = TileMaterial(Color(0.55f, 0.82f, 0.95f), Color(0.35f, 0.62f, 0.85f));
    auto slope = TileMaterial(Color(1.0f, 0.78f, 0.35f), Color(0.9f, 0.6f, 0.2f));
    auto pipe = TileMaterial(Color(0.75f, 0.55f, 0.95f), Color(0.55f, 0.35f, 0.8f));
    auto moving = TileMaterial(Color(0.55f, 0.95f, 0.55f), Color(0.3f, 0.75f, 0.35f));
    // Flat start ground.
    Piece("Ground", {0, -0.5f, 15}, {14, 1, 40}, {0, 0, 0}, ground, terrain);
    // A slope up onto a plateau.
    Piece("Slope", {0, 1.55f, 44.8f}, {10, 1, 20}, {-12, 0, 0}, slope, terrain);
    // From here the floor tops share y 4.1 and the pieces meet end to end: plateau z 54 to 70,
    // pipe 70 to 90, landing 90 to 106. The platform covers 110 to 122 and the last strip 126 to
    // 142, which leaves a gap of 4 on each side of the platform. Changing one length means
    // shifting the pieces after it and the positions in StartPosition.
    Piece("Plateau", {0, 3.6f, 62}, {10, 1, 16}, {0, 0, 0}, ground, terrain);
    // A pipe: a U of tagged pieces the ball rolls through.
    Piece("PipeFloor", {0, 3.6f, 80}, {4, 1, 20}, {0, 0, 0}, pipe, terrain, "Pipe");
    Piece("PipeWallLeft", {-2.6f, 5.0f, 80}, {1, 3, 20}, {0, 0, -25}, pipe, terrain, "Pipe");
    Piece("PipeWallRight", {2.6f, 5.0f, 80}, {1, 3, 20}, {0, 0, 25}, pipe, terrain, "Pipe");
    Piece("Landing", {0, 3.6f, 98}, {10, 1, 16}, {0, 0, 0}, ground, terrain);
    // A moving platform over a gap, then a last strip that ends in the drop.
    GameObject* shuttle =
        Piece("MovingPlatform", {0, 3.6f, 116}, {6, 1, 12}, {0, 0, 0}, moving, Layers::TerrainDynamic());
    // Kinematic, so gravity and the ball's weight do not move it and ShuttlePlatform alone sets
    // its place.
    shuttle->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    shuttle->AddComponent<ShuttlePlatform>();
    shuttle->AddComponent<SoundEmitter>()->type = SoundEmitterType::MovingPlatform;
    Piece("LastStrip", {0, 3.6f, 134}, {10, 1, 16}, {0, 0, 0}, slope, terrain);
}

void BuildEnvironment() {
    engine::RenderSettings::SetAmbientLight(Color(0.45f, 0.48f, 0.55f));
    engine::RenderSettings::SetFog(true);
    // Close to the sky's horizon colour set below, so distant pieces fade into the horizon. Seen
    // from the start, the course's end at z 142 lies just inside the fog's end distance of 160.
    engine::RenderSettings::SetFogColor(Color(0.78f, 0.88f, 0.98f));
    engine::RenderSettings::SetFogStartDistance(40.0f);
    engine::RenderSettings::SetFogEndDistance(160.0f);
    auto sky = engine::Material::Create("Skybox/Gradient");
    sky->SetColor("_SkyColor", Color(0.25f, 0.55f, 0.95f));
    sky->SetColor("_HorizonColor", Color(0.80f, 0.90f, 1.0f));
    sky->SetColor("_GroundColor", Color(0.55f, 0.65f, 0.8f));
    engine::RenderSettings::SetSkybox(sky);
    GameObject* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(Color(1.0f, 0.96f, 0.88f));
    light->SetIntensity(0.85f);
    light->SetShadows(engine::LightShadows::Hard);
    light->SetShadowStrength(0.5f);
    sun->GetTransform()->SetEulerAngles(Vector3(55.0f, -35.0f, 0.0f));
}

} // namespace

void BuildBallTestScene(engine::Scene& scene, bool autoplay, const std::string& startAt) {
    // Objects are created without naming a scene, so the current one has to be set before the
    // environment and the course are built.
    engine::Scene::SetCurrent(&scene);
    BuildEnvironment();
    BuildCourse();
    Gameplay* gameplay = Gameplay::CreateFromTemplate();
    // Without a gameplay the scene keeps its lighting and course but gets no ball, opponent,
    // sounds or director.
    if (!gameplay) {
        return;
    }
    gameplay->standAlone = false;
    SoundController* sound = SoundController::Init();
    auto* director = GameObject::Create("BallTestDirector")->AddComponent<BallTestDirector>();
    // These fields must be filled before the director's Start, which uses gameplay unchecked.
    director->gameplay = gameplay;
    director->sound = sound;
    director->autoplay = autoplay;
    director->firstSpawn = StartPosition(startAt);
}

bool IsBallDeveloperScene(const std::string& name) {
    // Whole names are compared, so "ball-test-" with an unknown ending is refused here and does
    // not quietly become a run from the start.
    return name == "ball-test" || name == "ball-test-slope" || name == "ball-test-pipe" ||
           name == "ball-test-platform" || name == "ball-models";
}

bool BuildBallDeveloperScene(engine::Scene& scene, const std::string& name, bool autoplay) {
    if (!IsBallDeveloperScene(name)) {
        return false;
    }
    if (name == "ball-models") {
        // Autoplay has no effect on this scene.
        BuildBallModelsScene(scene);
        return true;
    }
    // The prefix is 10 characters long. "ball-test" has 9 and yields an empty start name, while
    // "ball-test-pipe" yields "pipe".
    const std::string prefix = "ball-test-";
    BuildBallTestScene(scene, autoplay, name.size() > prefix.size() ? name.substr(prefix.size()) : std::string());
    return true;
}

} // namespace Vexa
