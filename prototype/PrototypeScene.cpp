/*
 * Builds two developer scenes wholly in code, a prototype game with courses and a plain field for
 * a test ball, and picks between them by name. The prototype registers its courses as level
 * templates, instantiates the first, sets the spawn point from its start marker and only then
 * builds the ball, shell, camera and game object, because the ball is placed at the spawn point.
 * During play PrototypeDirector compares the ball with the finish marker and answers the game's
 * finish events by loading the next course and respawning. Objects that need references are
 * assembled inactive and switched on once these are set. With autoplay, scripted mouse drags
 * replace the player.
 */
#include "prototype/PrototypeScene.h"

#include "core/GameConfig.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "prototype/BallBehaviour.h"
#include "prototype/BallConfigParams.h"
#include "prototype/BallKavro.h"
#include "prototype/BallTouchHandler.h"
#include "prototype/Game.h"
#include "prototype/OrbitCamera.h"
#include "prototype/SpawnPointOld.h"
#include "prototype/zadotest/GameBall.h"
#include "prototype/zadotest/GameCamera.h"

#include <cmath>
#include <memory>

namespace Vexa::Prototype {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Box shares the returned material instead of copying it, so a later change to it would show on
// every box that was given the same pointer.
std::shared_ptr<engine::Material> Look(Color color) {
    auto material = engine::Material::Create("Standard");
    material->SetColor(color);
    material->SetFloat("_Glossiness", 0.25f);
    return material;
}

/// A box of the course under the root: collider on the ground layer, coloured, optionally tagged.
GameObject* Box(GameObject& root, const char* name, Vector3 position, Vector3 size, Vector3 euler,
                const std::shared_ptr<engine::Material>& look, const char* tag = nullptr) {
    GameObject* object = GameObject::Create(name, root.GetTransform());
    object->SetLayer(Layers::TerrainStatic());
    if (tag) {
        object->SetTag(tag);
    }
    object->GetTransform()->SetLocalPosition(position);
    object->GetTransform()->SetLocalEulerAngles(euler);
    // The size becomes the scale of a cube mesh, so one mesh serves boxes of any measure.
    // Positions name the centre of a box, not its edge.
    object->GetTransform()->SetLocalScale(size);
    object->AddComponent<engine::BoxCollider>();
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::Cube());
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(look);
    return object;
}

// An empty object that just marks a place. Its name is the link to the code that looks it up, as
// BuildPrototypeScene does with "Level Start".
void Marker(GameObject& root, const char* name, Vector3 position) {
    GameObject::Create(name, root.GetTransform())->GetTransform()->SetLocalPosition(position);
}

/// The three courses: each runs along +z from "Level Start" to "Level Finish" over gaps, ramps and a slippery
/// strip, with a finish pad the director watches.
void BuildCourse(GameObject& root, int number) {
    const auto ground = Look(Color(0.55f, 0.80f, 0.96f));
    const auto accent = Look(Color(1.0f, 0.74f, 0.32f));
    const auto ice = Look(Color(0.85f, 0.95f, 1.0f));
    const auto finish = Look(Color(0.45f, 0.90f, 0.45f));
    // Flat boxes are 1 high and centred at y = -0.5, which puts their tops at 0. Centred at z = 10
    // and 24 long, this one covers z from -2 to 22, and the next section of each course begins
    // there.
    Box(root, "Start", {0, -0.5f, 10}, {8, 1, 24}, {0, 0, 0}, ground);
    Marker(root, "Level Start", {0, 0, 2});
    // Whatever the sections, each course fills z from 22 to 102, so the shared start and finish
    // pieces fit all of them. A changed length has to be made up by its neighbours.
    switch (number) {
    case 1:
        Box(root, "Run", {0, -0.5f, 40}, {6, 1, 36}, {0, 0, 0}, accent);
        // The tilt of -10 degrees lifts the far end by about 1 (6 * sin 10), so the ball leaves
        // the ramp well above the top of "Landing".
        Box(root, "Ramp", {0, 0.4f, 64}, {6, 1, 12}, {-10, 0, 0}, ground);
        Box(root, "Landing", {0, -0.5f, 86}, {8, 1, 32}, {0, 0, 0}, accent);
        break;
    case 2:
        Box(root, "Narrow", {0, -0.5f, 36}, {3, 1, 28}, {0, 0, 0}, accent);
        Box(root, "Ice", {0, -0.5f, 61}, {8, 1, 22}, {0, 0, 0}, ice, "slippery");
        Box(root, "Landing", {0, -0.5f, 87}, {8, 1, 30}, {0, 0, 0}, ground);
        break;
    // Takes every number other than 1 and 2, so a further course number would repeat this layout.
    default:
        Box(root, "Wide", {0, -0.5f, 34}, {8, 1, 24}, {0, 0, 0}, accent);
        Box(root, "Narrow", {0, -0.5f, 56}, {4, 1, 22}, {0, 0, 0}, ground, "LowCollision");
        Box(root, "Landing", {0, -0.5f, 84}, {8, 1, 36}, {0, 0, 0}, accent);
        break;
    }
    // The pad covers z from 103 to 109, one unit beyond the last section, and its top is 0.05
    // above the others. Its half sizes of 4 and 3 reappear as limits in WatchFinish, so both
    // places must change together.
    Box(root, "FinishPad", {0, -0.45f, 106}, {8, 1, 6}, {0, 0, 0}, finish);
    Marker(root, "Level Finish", {0, 0, 106});
}

/// Keeps the scene's rules: reaching the finish pad ends the level, a short end pause stands in for the ball's
/// level-end animation, then the next course loads and the ball spawns on it. Keys: P pause, R restart, N next.
class PrototypeDirector : public engine::Behaviour {
public:
    bool autoplay = false;
    // The frame from which the next scripted drag may start; PlayDrag moves it forward.
    int nextDragFrame = 30;

    void Start() override {
        Game::GameWillFinishEvent.Add(this, &PrototypeDirector::OnWillFinish);
        Game::GameFinishEvent.Add(this, &PrototypeDirector::OnFinish);
    }
    void OnDestroy() override {
        // The handlers are bound to this object while the events belong to the class Game, so they
        // must be removed before the director goes away.
        Game::GameWillFinishEvent.Remove(this, &PrototypeDirector::OnWillFinish);
        Game::GameFinishEvent.Remove(this, &PrototypeDirector::OnFinish);
    }

    void Update() override {
        Game* game = Game::GetInstance();
        if (!game) {
            return;
        }
        if (engine::Input::GetKeyDown(engine::KeyCode::P)) {
            // One key serves both ways, with the game state deciding which.
            Game::gameState == GameState::Paused ? Game::Unpause(true) : Game::Pause();
        }
        // A restart is ignored during a pause, and below a skip is ignored during loading, so that
        // a second load is not started on top of the first.
        if (engine::Input::GetKeyDown(engine::KeyCode::R) && Game::gameState != GameState::Paused) {
            Game::Respawn(true, 0.0f);
        }
        if (engine::Input::GetKeyDown(engine::KeyCode::N) && !Game::IsLevelLoading()) {
            LoadNext();
        }
        WatchFinish(*game);
        if (autoplay && engine::Time::FrameCount() >= nextDragFrame) {
            PlayDrag();
        }
    }

private:
    void WatchFinish(Game& game) {
        const GameObject* marker = game.levelCurrentFinish.Get();
        const BallBehaviour* ball = game.ball.Get();
        // The position is checked in the Playing state alone, so a ball waiting at the start or a
        // paused game cannot finish a level.
        if (!marker || !ball || Game::gameState != GameState::Playing) {
            return;
        }
        const Vector3 d = ball->GetTransform()->GetPosition() - marker->GetTransform()->GetPosition();
        // The box matches the finish pad in x and z. A ball of radius 0.5 resting on the pad has
        // its centre at 0.55, inside the height range; one flying more than 3 above the marker or
        // fallen below the edge does not count.
        if (std::fabs(d.x) < 4.0f && std::fabs(d.z) < 3.0f && d.y > -0.5f && d.y < 3.0f) {
            game.OnGameFinish(game.levelCurrentFinish.Get());
        }
    }

    void OnWillFinish() {
        engine::Log::Info("[PrototypeScene] Level finished: ",
                          Game::currentLevelName.empty() ? std::string("the scene's course") : Game::currentLevelName);
        StartRoutine(EndAnimation());
    }

    engine::Routine EndAnimation() {
        co_await engine::WaitSeconds(1.0f);
        // The ball is looked up after the wait, not before, because it may be gone by the time the
        // second has passed.
        if (BallBehaviour* ball = BallBehaviour::GetInstance()) {
            ball->LevelEndAnimationFinished();
        }
    }

    void OnFinish() { LoadNext(); }

    void LoadNext() {
        // The course that stands in the scene from the beginning may have no level number, so 0
        // counts as course 1. With three courses the order is 1 to 2, 2 to 3 and 3 back to 1.
        const int current = Game::currentLevelNumber > 0 ? Game::currentLevelNumber : 1;
        Game::LoadLevel(current % COURSE_COUNT + 1);
        StartRoutine(SpawnWhenLoaded());
    }

    engine::Routine SpawnWhenLoaded() {
        // Loading goes on over several frames, and a respawn before its end would not yet find the
        // new course.
        co_await engine::WaitUntil([] { return !Game::IsLevelLoading(); });
        Game::Respawn(false, 0.0f);
    }

    void PlayDrag() {
        const bool ready = Game::gameState == GameState::ReadyToStart ||
                           Game::gameState == GameState::ReadyToContinue || Game::gameState == GameState::Playing;
        // In other states, such as a pause or a load, no drag is played and the state is looked at
        // again 10 frames later.
        if (!ready) {
            nextDragFrame = engine::Time::FrameCount() + 10;
            return;
        }
        const float w = static_cast<float>(engine::Input::ScreenWidth());
        const float h = static_cast<float>(engine::Input::ScreenHeight());
        // A slow sine over the frame count, at most 1% of the screen width, so that successive
        // drags lean a little to one side and then the other.
        const float sway = std::sin(static_cast<float>(engine::Time::FrameCount()) * 0.02f) * 0.01f * w;
        engine::InputScript script;
        // The script presses at frame 0, moves for ten frames from 0.25 to 0.45 of the screen
        // height and releases at frame 11. The next drag comes 60 frames after this one, so the
        // button is up again long before it.
        script.At(0).MouseMove({0.5f * w, 0.25f * h}).MouseDown(0);
        for (int i = 1; i <= 10; ++i) {
            script.At(i).MouseMove({0.5f * w + sway * static_cast<float>(i) / 10.0f, 0.25f * h + 0.02f * h * i});
        }
        script.At(11).MouseUp(0);
        engine::Input::State().PlayScript(script);
        nextDragFrame = engine::Time::FrameCount() + 60;
    }
};

void BuildEnvironment() {
    engine::RenderSettings::SetAmbientLight(Color(0.46f, 0.48f, 0.56f));
    engine::RenderSettings::SetFog(true);
    // The fog colour is close to the horizon colour of the sky below, so distant boxes fade into
    // the background instead of standing out against it.
    engine::RenderSettings::SetFogColor(Color(0.80f, 0.88f, 0.98f));
    engine::RenderSettings::SetFogStartDistance(40.0f);
    engine::RenderSettings::SetFogEndDistance(170.0f);
    auto sky = engine::Material::Create("Skybox/Gradient");
    sky->SetColor("_SkyColor", Color(0.28f, 0.52f, 0.92f));
    sky->SetColor("_HorizonColor", Color(0.86f, 0.92f, 1.0f));
    sky->SetColor("_GroundColor", Color(0.55f, 0.62f, 0.78f));
    engine::RenderSettings::SetSkybox(sky);
}

// In the prototype scene the light goes to OrbitCamera, which replaces the rotation set here with
// its own. In the test scene nothing turns it, so these angles stay.
engine::Light* AddSun(const char* name) {
    GameObject* sun = GameObject::Create(name);
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(Color(1.0f, 0.96f, 0.88f));
    light->SetIntensity(0.85f);
    light->SetShadows(engine::LightShadows::Hard);
    light->SetShadowStrength(0.5f);
    sun->GetTransform()->SetEulerAngles(Vector3(50.0f, -30.0f, 0.0f));
    return light;
}

/// A striped look so the shell's spin shows.
std::shared_ptr<engine::Material> ShellLook() {
    auto texture = std::make_shared<engine::Texture2D>(64, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Columns of 8 pixels alternate, 0 to 7 red and 8 to 15 cream, which makes four pairs
            // over 64. The last column is cream and the first red, so the pattern also continues
            // where the texture meets itself.
            const bool stripe = (x / 8) % 2 == 0;
            texture->SetPixel(x, y, stripe ? Color(0.95f, 0.35f, 0.30f) : Color(1.0f, 0.92f, 0.85f));
        }
    }
    // The pixels are written on the CPU side first; Apply hands the finished image over for
    // rendering.
    texture->Apply();
    auto material = engine::Material::Create("Standard");
    material->SetMainTexture(texture);
    material->SetFloat("_Glossiness", 0.6f);
    return material;
}

} // namespace

void RegisterPrototypeLevels() {
    static bool registered = false;
    // Both this scene and a later rebuild may call in, but the templates are registered once per
    // run of the program.
    if (registered) {
        return;
    }
    registered = true;
    for (int n = 1; n <= COURSE_COUNT; ++n) {
        // n is captured by value because the template is built later, when the loop variable no
        // longer exists.
        engine::Resources::RegisterTemplate(Game::LevelPath(n), [n](GameObject& root) { BuildCourse(root, n); });
    }
}

// Expects the spawn point to be placed already, since the ball's start position is read from it.
void BuildPrototypeRig() {
    // Static state outlives a scene, so it is cleared before new objects can read it. The
    // parameters follow for the same reason, ahead of the ball mass that is taken from them below.
    Game::ResetStatics();
    BallConfigParams::ResetToClassDefaults();
    GameObject::Create("BallConfigParams")->AddComponent<BallConfigParams>();
    GameObject::Create("TouchHandler")->AddComponent<BallTouchHandler>();

    GameObject* ballObject = GameObject::Create(BallBehaviour::OBJECT_NAME);
    // Kept inactive while it is put together, so that BallBehaviour wakes with its collider, body
    // and layer masks in place.
    ballObject->SetActive(false);
    ballObject->SetLayer(Layers::VexaSphere());
    ballObject->GetTransform()->SetPosition(SpawnPointOld::GetGameObject()->GetTransform()->GetPosition());
    ballObject->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    ballObject->AddComponent<engine::Rigidbody>()->SetMass(BallConfigParams::ballMass);
    auto* ball = ballObject->AddComponent<BallBehaviour>();
    // Each mask has the one bit of its layer set: layer 8 would give 256. The shift is done
    // unsigned because layer 31 would not fit a signed one.
    ball->terrainLayers = static_cast<int32_t>(1u << Layers::TerrainStatic());
    ball->obstaclesLayers = static_cast<int32_t>(1u << Layers::Obstacle());
    ball->noVerticalCameraLayers = static_cast<int32_t>(1u << Layers::Obstacle());
    ballObject->SetActive(true);

    GameObject* shellObject = GameObject::Create(BallKavro::OBJECT_NAME);
    // The ball object has no mesh of its own; what is seen is this child of the shell. Being a
    // separate child, it can turn without turning the shell object.
    GameObject* inner = GameObject::Create("KavroInner", shellObject->GetTransform());
    inner->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::Sphere(0.5f));
    inner->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(ShellLook());
    auto* shell = shellObject->AddComponent<BallKavro>();
    shell->rotationParent = inner;

    GameObject* rig = GameObject::Create(OrbitCamera::OBJECT_NAME);
    // The camera sits in a child so that a shake can offset it while OrbitCamera places the rig.
    // The rig stays inactive until camera, light and target are set, because OrbitCamera reads
    // them as soon as it starts.
    rig->SetActive(false);
    GameObject* cameraObject = GameObject::Create("Camera", rig->GetTransform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60.0f);
    // Lies far beyond the end of the fog at 170, so objects are fully fogged before the plane cuts
    // them off.
    camera->SetFarClipPlane(500.0f);
    camera->SetClearFlags(engine::CameraClearFlags::Skybox);
    auto* orbit = rig->AddComponent<OrbitCamera>();
    orbit->camera = camera;
    orbit->light = AddSun("Z Light");
    orbit->target = ballObject;
    rig->SetActive(true);

    // Comes last, when the ball, shell and camera already exist.
    GameObject::Create(Game::OBJECT_NAME)->AddComponent<Game>();
}

void AddPrototypeDirector(bool autoplay) {
    GameObject::Create("PrototypeDirector")->AddComponent<PrototypeDirector>()->autoplay = autoplay;
}

void BuildPrototypeScene(engine::Scene& scene, bool autoplay) {
    // Objects are created without naming a scene, so the current one has to be chosen first.
    engine::Scene::SetCurrent(&scene);
    // Has to precede the load below, which finds the course by the path registered here.
    RegisterPrototypeLevels();
    BuildEnvironment();

    // The first course stands in the scene as "LEVEL", so the controller starts it by itself; the spawn point
    // waits at its start as a developer would have placed it.
    GameObject* level = engine::Instantiate(engine::Resources::Load<engine::Template>(Game::LevelPath(1)));
    // Without a course there is neither a start nor a finish, so the scene is left with its
    // environment alone.
    if (!level) {
        return;
    }
    level->SetName("LEVEL");
    // BuildCourse gives each course this child, and the two calls below depend on it.
    engine::Transform* start = level->GetTransform()->Find("Level Start");
    SpawnPointOld::SetPosition(SpawnPointOld::PointAboveStartMarker(*start->GetGameObject()), true);
    SpawnPointOld::SetRotation(start->GetRotation());
    BuildPrototypeRig();
    AddPrototypeDirector(autoplay);
}

namespace {

/// Pushes the test ball with a slow weaving drag, for offscreen runs.
class ZadoAutoDrag : public engine::Behaviour {
public:
    int nextFrame = 20;
    void Update() override {
        if (engine::Time::FrameCount() < nextFrame) {
            return;
        }
        const float w = static_cast<float>(engine::Input::ScreenWidth());
        const float h = static_cast<float>(engine::Input::ScreenHeight());
        // The sideways swing reaches 15% of the screen width, and its sign changes about every 105
        // frames, so the ball is pushed in a weave.
        const float side = std::sin(static_cast<float>(engine::Time::FrameCount()) * 0.03f) * 0.15f * w;
        engine::InputScript script;
        // Press, eight moves from 0.3 to 0.46 of the screen height, then release at frame 9. With
        // 40 frames between starts the scripts do not overlap.
        script.At(0).MouseMove({0.5f * w, 0.3f * h}).MouseDown(0);
        for (int i = 1; i <= 8; ++i) {
            script.At(i).MouseMove({0.5f * w + side * static_cast<float>(i) / 8.0f, 0.3f * h + 0.02f * h * i});
        }
        script.At(9).MouseUp(0);
        engine::Input::State().PlayScript(script);
        nextFrame = engine::Time::FrameCount() + 40;
    }
};

} // namespace

void BuildZadoTestScene(engine::Scene& scene, bool autoplay) {
    engine::Scene::SetCurrent(&scene);
    BuildEnvironment();
    AddSun("Sun");
    GameObject* floor = GameObject::Create("Floor");
    // Scaled to a height of 1, the floor has its top at 0, so the ball of radius 0.5 placed at y =
    // 0.5 touches it without falling or overlapping.
    floor->GetTransform()->SetPosition({0, -0.5f, 0});
    floor->GetTransform()->SetLocalScale({200, 1, 200});
    floor->AddComponent<engine::BoxCollider>();
    floor->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::Cube());
    auto checker = std::make_shared<engine::Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Integer division splits the image into four squares of 32 pixels, and the parity of
            // the two indices gives the checker pattern.
            const bool dark = ((x / 32) + (y / 32)) % 2 == 0;
            checker->SetPixel(x, y, dark ? Color(0.55f, 0.75f, 0.55f) : Color(0.75f, 0.90f, 0.70f));
        }
    }
    checker->Apply();
    auto floorLook = engine::Material::Create("Standard");
    floorLook->SetMainTexture(checker);
    auto* floorRenderer = floor->AddComponent<engine::MeshRenderer>();
    floorRenderer->SetSharedMaterial(floorLook);
    // Repeats the image 50 times over the 200 wide floor, so one copy covers 4 and each square 2,
    // which makes the ball's movement readable.
    floorRenderer->GetMaterial()->SetMainTextureScale(engine::Vector2(50.0f, 50.0f));

    GameObject* ballObject = GameObject::Create("GameBall");
    ballObject->SetActive(false);
    ballObject->GetTransform()->SetPosition({0, 0.5f, 0});
    ballObject->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* body = ballObject->AddComponent<engine::Rigidbody>();
    body->SetMass(1.0f);
    ballObject->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::Sphere(0.5f));
    ballObject->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(ShellLook());
    auto* ball = ballObject->AddComponent<ZadoTest::GameBall>();
    ball->rigidBody = body;

    GameObject* cameraObject = GameObject::Create("GameCamera");
    cameraObject->SetActive(false);
    auto* view = cameraObject->AddComponent<engine::Camera>();
    view->SetFieldOfView(60.0f);
    auto* chase = cameraObject->AddComponent<ZadoTest::GameCamera>();
    // Ball and camera refer to each other, so neither is complete until both exist. That is why
    // both are activated at the end and not one after the other as they are built.
    chase->gameBall = ball;
    chase->theCamera = view;
    ball->gameCamera = chase;
    // Both wake with their references set, as the scene would give them.
    ballObject->SetActive(true);
    cameraObject->SetActive(true);
    if (autoplay) {
        GameObject::Create("ZadoAutoDrag")->AddComponent<ZadoAutoDrag>();
    }
}

bool IsPrototypeDeveloperScene(const std::string& name) {
    // The same two names are tested in BuildPrototypeDeveloperScene; a new scene has to be added
    // in both places.
    return name == "prototype" || name == "zado-test";
}

bool BuildPrototypeDeveloperScene(engine::Scene& scene, const std::string& name, bool autoplay) {
    if (name == "prototype") {
        BuildPrototypeScene(scene, autoplay);
        return true;
    }
    if (name == "zado-test") {
        BuildZadoTestScene(scene, autoplay);
        return true;
    }
    // An unknown name gives false before anything has been created, so the caller can go on to use
    // the scene for something else.
    return false;
}

} // namespace Vexa::Prototype
