/*
 * Starts the real game inside a test, steps it frame by frame at a nominal 60 frames a second, and
 * plays it through queued input events. Launching points the game's network probe at a local
 * socket opened in SetUp, then runs to the menu; clicks and steering both end in Frames, which is
 * what makes the game see the queued input. Steering goes from SteerUntil to Steer to Swipe, which
 * share the finger's position and whether it is down. A game must be launched before frames are
 * run or input is played, and Quit or TearDown ends it.
 */
#include "tests/e2e/PlayerSession.h"

#include "tests/flow/career/PathPilot.h"

#include "ball/Gameplay.h"
#include "ball/PhysicalSphere.h"
#include "ball/UtilsOld.h"
#include "core/InternetConnection.h"
#include "flow/MainController.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "flow/StateGame.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/UIWindow.h"
#include "engine/scene/Scene.h"

#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace e2e {

using engine::Vector2;

namespace {
// One id for down, move and up, so that the events read as a single touch.
constexpr int STEER_FINGER = 0;
// Fixed so that runs repeat; a test can still replace it through the extra callback, which runs
// after it is applied.
constexpr uint32_t SEED = 20261228;
// Read both when the options are made and when a picture is asked for. Being set at all switches
// the drawing on, whatever the value.
constexpr const char* PICTURES_VARIABLE = "VEXA_E2E_PICTURES";
} // namespace

void PlayerSession::SetUp() {
    // The last argument 0 keeps a driver already named in the environment, so a run can be given
    // another one from outside.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    reachableListener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(reachableListener, 0);
    // The braces zero the port, which asks the kernel for any free one; sessions running side by
    // side therefore do not fight over a number. The port chosen is read back with getsockname
    // below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(reachableListener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // Nothing here calls accept, so finished handshakes stay in this queue, and the backlog has to
    // hold the probes of a whole test.
    ASSERT_EQ(listen(reachableListener, 1024), 0); // the kernel completes the probes' handshakes
    socklen_t length = sizeof(address);
    ASSERT_EQ(getsockname(reachableListener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    reachablePort = ntohs(address.sin_port);
}

void PlayerSession::TearDown() {
    // gtest runs TearDown even after a fatal failure in SetUp or a launch that failed, so both the
    // game and the socket may be absent here.
    if (game) {
        Quit();
    }
    // The override is set through a static call and does not go away with the game; left in place
    // it would carry over to the next test in the process.
    engine::Network::SetReachabilityOverride(std::nullopt);
    if (reachableListener >= 0) {
        close(reachableListener);
    }
}

Vexa::LaunchOptions PlayerSession::Options(const std::function<void(Vexa::LaunchOptions&)>& extra) const {
    Vexa::LaunchOptions options;
    options.headless = std::getenv(PICTURES_VARIABLE) == nullptr;
    options.offscreen = !options.headless;
    options.dataDir = dataFolder.Path().string();
    options.seed = SEED;
    // Runs last, so a test can override any default above.
    if (extra) {
        extra(options);
    }
    return options;
}

void PlayerSession::Launch(const std::function<void(Vexa::LaunchOptions&)>& extra) {
    int exitCode = 0;
    game = Vexa::GameLaunch::Start(Options(extra), &exitCode);
    // A fatal assertion returns from this function only. The test body goes on unless it checks
    // for the failure itself.
    ASSERT_NE(game, nullptr) << "the game did not start (exit code " << exitCode << ")";
    // The player is online whatever this machine's network is: the platform reports a network, and the game's
    // reachability checker (which reads its settings when first made) probes the local port instead of the
    // internet.
    engine::Network::SetReachabilityOverride(engine::Reachability::LocalNetwork);
    Dromel::InternetConnection::Init();
    Dromel::InternetConnection::pingAddress = "127.0.0.1";
    Dromel::InternetConnection::pingPort = reachablePort;
    // The limit is game time: 60 seconds are 3600 frames, however long they take on the clock.
    ASSERT_TRUE(Until([&] { return InState("StateMenu"); }, 60.0f)) << "no menu; the game is in " << State();
    Frames(10); // the menu's pop-ups and buttons come up
}

void PlayerSession::LaunchScene(const std::string& scene, const std::function<void(Vexa::LaunchOptions&)>& extra) {
    Vexa::LaunchOptions options = Options(extra);
    // Set after extra has run, so extra cannot turn the developer mode off or change the scene.
    // Unlike Launch, this sets up no reachability and runs no frame.
    options.developer = true;
    options.scene = scene;
    int exitCode = 0;
    game = Vexa::GameLaunch::Start(options, &exitCode);
    ASSERT_NE(game, nullptr) << "the scene " << scene << " did not start (exit code " << exitCode << ")";
}

void PlayerSession::Picture(const std::string& name) {
    const char* folder = std::getenv(PICTURES_VARIABLE);
    if (folder == nullptr || !game) {
        return;
    }
    std::filesystem::create_directories(folder);
    game->RequestScreenshot((std::filesystem::path(folder) / (name + ".png")).string());
}

// Needs a running game, since the pointer is used unchecked; TearDown tests it first. Finish has
// to come before the reset, which destroys the object.
void PlayerSession::Quit() {
    Release();
    game->Finish();
    game.reset();
    fingerDown = false;
}

void PlayerSession::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        game->RunFrame();
    }
}

// The condition is tested before each frame, so one that already holds costs no frame. It is
// called once more for the result, so it should have no side effects. With 0.5 seconds at most 30
// frames run.
bool PlayerSession::Until(const std::function<bool()>& condition, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !condition(); ++i) {
        Frames(1);
    }
    return condition();
}

std::string PlayerSession::State() const {
    engine::GameObject* object = engine::GameObject::Find("MainController");
    Vexa::MainController* entry = object ? object->GetComponent<Vexa::MainController>() : nullptr;
    return entry ? entry->CurrentStateName() : std::string();
}

Vexa::MainController& PlayerSession::Entry() const {
    engine::GameObject* object = engine::GameObject::Find("MainController");
    Vexa::MainController* entry = object ? object->GetComponent<Vexa::MainController>() : nullptr;
    if (entry == nullptr) {
        // A reference cannot report absence, so this throws, and gtest turns the exception into a
        // test failure. Shared, Root and Game go through here and throw likewise.
        throw std::logic_error("the game has no entry object");
    }
    return *entry;
}

Vexa::SharedData& PlayerSession::Shared() const {
    return *Entry().GetShared();
}

Vexa::UI& PlayerSession::Root() const {
    return *Vexa::UI::From(Shared().UI);
}

Vexa::StateGame* PlayerSession::Game() const {
    return Entry().GetStateMachine()->GetState<Vexa::StateGame>(Vexa::StateId::Game);
}

Vexa::Level* PlayerSession::CurrentLevel() const {
    if (levelSource) {
        return levelSource();
    }
    // Whatever mode runs: the career run, a side mode or the bonus-portal detour.
    if (auto* mode = dynamic_cast<Vexa::StateGameBase*>(Entry().GetStateMachine()->CurrentState())) {
        // A run may have no level yet; the search then falls through to the career's level instead
        // of giving up.
        if (Vexa::Level* level = mode->PlayedLevel()) {
            return level;
        }
    }
    Vexa::StateGame* game = Game();
    return game ? game->currentLevel() : nullptr;
}

Vexa::StateGameBase* PlayerSession::ActiveRun() const {
    // The game is tested first because Entry throws when there is no entry object.
    return game ? dynamic_cast<Vexa::StateGameBase*>(Entry().GetStateMachine()->CurrentState()) : nullptr;
}

Vexa::Level* PlayerSession::SteeredLevel() const {
    if (levelSource) {
        return levelSource();
    }
    Vexa::StateGameBase* run = ActiveRun();
    Vexa::Level* level = run != nullptr ? run->PlayedLevel() : nullptr;
    return level != nullptr ? level : CurrentLevel();
}

Vexa::Gameplay* PlayerSession::Ball() const {
    return Vexa::Gameplay::Instance();
}

Vector2 PlayerSession::ScreenCentre(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // Corners 0 and 2 are opposite, so their midpoint is the centre even of a rotated element:
    // (100, 50) and (300, 150) give (200, 100).
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::Canvas* canvas = rect.GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    return engine::RectTransform::WorldToScreenPoint(camera, centre);
}

// Goes from the button's own flags to its place on the screen and last to a raycast, which is what
// catches a window lying over a button that is otherwise in order.
bool PlayerSession::Reachable(const Vexa::UIButton* button) const {
    if (button == nullptr || !button->isVisible || !button->GetGameObject()->ActiveInHierarchy() ||
        (button->button != nullptr && !button->button->IsInteractable())) {
        return false;
    }
    const auto* rect = button->GetGameObject()->GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    const Vector2 point = ScreenCentre(*rect);
    if (point.x < 0.0f || point.y < 0.0f || point.x > static_cast<float>(engine::Input::ScreenWidth()) ||
        point.y > static_cast<float>(engine::Input::ScreenHeight())) {
        return false;
    }
    const auto hits = engine::EventSystem::RaycastAll(point);
    if (hits.empty()) {
        return false;
    }
    // The topmost hit must be the button or a part of it (its face, its label).
    for (const engine::Transform* t = hits.front().gameObject->GetTransform(); t != nullptr; t = t->GetParent()) {
        if (t->GetGameObject() == button->GetGameObject()) {
            return true;
        }
    }
    return false;
}

std::string PlayerSession::VisibleWindows() const {
    std::string windows;
    for (const Vexa::UIWindow* window : engine::Scene::Current()->FindObjectsOfType<Vexa::UIWindow>()) {
        if (window->isVisible && window->GetGameObject()->ActiveInHierarchy()) {
            windows += " " + window->GetGameObject()->GetName();
        }
    }
    return windows;
}

std::string PlayerSession::TopmostAt(const Vexa::UIButton* button) const {
    if (button == nullptr) {
        return "(no button)";
    }
    const auto hits =
        engine::EventSystem::RaycastAll(ScreenCentre(*button->GetGameObject()->GetComponent<engine::RectTransform>()));
    if (hits.empty()) {
        return "(nothing)";
    }
    std::string path;
    for (const engine::Transform* t = hits.front().gameObject->GetTransform(); t != nullptr; t = t->GetParent()) {
        // The walk goes from the hit up to the root, so each name is put in front and the path
        // reads root first, as in Canvas/Panel/Label.
        path = t->GetGameObject()->GetName() + (path.empty() ? "" : "/" + path);
    }
    return path + " (windows up:" + VisibleWindows() + ")";
}

bool PlayerSession::Click(const Vexa::UIButton* button) {
    if (!Reachable(button)) {
        // A non-fatal failure: the test is marked failed but runs on, and the false result lets
        // the caller stop.
        ADD_FAILURE() << "the button " << (button ? button->GetGameObject()->GetName() : std::string("(none)"))
                      << " cannot be clicked: hidden, off screen or covered by " << TopmostAt(button);
        return false;
    }
    ClickAt(ScreenCentre(*button->GetGameObject()->GetComponent<engine::RectTransform>()));
    return true;
}

void PlayerSession::ClickAt(Vector2 point) {
    // A held steering drag is ended first, or the click would fall into the middle of it; with the
    // mouse it would even be the same button.
    Release();
    engine::InputScript script;
    script.At(0).MouseMove(point).MouseDown(0);
    script.At(1).MouseUp(0);
    engine::Input::State().PlayScript(script);
    // One frame for the press, one for the release and one more for the game to react.
    Frames(3);
}

void PlayerSession::Steer(float sideways) {
    Vexa::Gameplay* ball = Ball();
    Vexa::Level* level = SteeredLevel();
    // Stays empty without a ball or a level. Swipe then lifts the finger but still runs its frame,
    // so a call to Steer advances the game by one frame either way.
    std::optional<Vector2> push;
    if (ball != nullptr && level != nullptr) {
        Vexa::careertest::PathPilot pilot;
        pilot.sideways = sideways;
        pilot.speed = SpeedOverGround();
        pilot.lane = steerLane;
        push = pilot.ScreenPush(*ball, *level);
    }
    Swipe(push);
}

void PlayerSession::Swipe(std::optional<Vector2> push) {
    const float width = static_cast<float>(engine::Input::ScreenWidth());
    const float height = static_cast<float>(engine::Input::ScreenHeight());
    engine::InputEvent event;
    event.id = steerWithMouse ? 0 : STEER_FINGER;
    if (!push) {
        Release();
        Frames(1);
        return;
    }
    // The push is stated after the game's scaling, so dividing by that scaling gives the finger's
    // travel in pixels. With a multiplier of 2 the divisor is 3, and a push of 30 moves the finger
    // 10 pixels.
    const Vector2 move = *push / (Vexa::UtilsOld::GetScreenTouchMultiplier() * 1.5f);
    const Vector2 next = finger + move;
    // Judged on where the finger would go, before it moves. On a screen 1000 pixels wide, x has to
    // stay between 100 and 900.
    const bool nearEdge =
        next.x < 0.1f * width || next.x > 0.9f * width || next.y < 0.15f * height || next.y > 0.85f * height;
    // Clears fingerDown, so the branch below puts the finger down afresh in the same frame. This
    // frame's push is dropped, and dragging resumes with the next call.
    if (fingerDown && nearEdge) {
        Release();
    }
    if (!fingerDown) {
        finger = {steerFrom.x * width, steerFrom.y * height};
        // The pointer is brought to the starting point before the button goes down, so the jump
        // there is not part of the drag.
        if (steerWithMouse) {
            engine::InputEvent move = event;
            move.type = engine::InputEvent::Type::MouseMove;
            move.position = finger;
            engine::Input::State().Queue(move);
        }
        event.type = steerWithMouse ? engine::InputEvent::Type::MouseDown : engine::InputEvent::Type::TouchDown;
        event.position = finger;
        engine::Input::State().Queue(event);
        fingerDown = true;
    } else {
        finger = next;
        event.type = steerWithMouse ? engine::InputEvent::Type::MouseMove : engine::InputEvent::Type::TouchMove;
        event.position = finger;
        engine::Input::State().Queue(event);
    }
    Frames(1);
}

float PlayerSession::SpeedOverGround() const {
    Vexa::Gameplay* ball = Ball();
    engine::Rigidbody* body = ball && ball->physicalSphere ? ball->physicalSphere->rigidBody.Get() : nullptr;
    if (body == nullptr) {
        return steerSpeed;
    }
    // What the player sees under the ball and a few metres ahead of it: fading ground asks for haste.
    constexpr float LOOK_AHEAD = 4.0f;
    engine::Vector3 travel = body->GetVelocity();
    travel.y = 0.0f;
    // Below 0.1 m/s (0.01 squared) the direction means nothing, so both rays then start at the
    // ball itself.
    const engine::Vector3 ahead =
        travel.SqrMagnitude() > 0.01f ? body->GetPosition() + travel.Normalized() * LOOK_AHEAD : body->GetPosition();
    for (const engine::Vector3 from : {body->GetPosition(), ahead}) {
        for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, {0.0f, -1.0f, 0.0f}, 3.0f)) {
            // The rays start at the ball's centre or just ahead of it, so the ball's own collider
            // has to be passed over.
            if (hit.rigidbody == body || hit.collider == nullptr) {
                continue;
            }
            // Fading ground is recognised by its object's name, so renaming such objects changes
            // the steering. The default speed of 5 becomes 8 there.
            if (hit.collider->GetGameObject()->GetName().find("Temporary") != std::string::npos) {
                return steerSpeed * 1.6f;
            }
        }
    }
    return steerSpeed;
}

// Only queues the event; the game sees it with the next frame. Calling it with no finger down does
// nothing, so callers need not check.
void PlayerSession::Release() {
    if (!fingerDown) {
        return;
    }
    engine::InputEvent event;
    event.type = steerWithMouse ? engine::InputEvent::Type::MouseUp : engine::InputEvent::Type::TouchUp;
    event.id = steerWithMouse ? 0 : STEER_FINGER;
    event.position = finger;
    engine::Input::State().Queue(event);
    fingerDown = false;
}

bool PlayerSession::SteerUntil(const std::function<bool()>& condition, float seconds, float sideways) {
    // A player whose ball stands still against something tries past it: a moment to one side, next time the other.
    constexpr int STUCK_FRAMES = 90;
    constexpr int DODGE_FRAMES = 30;
    constexpr float STUCK_METRES = 0.3f;
    // The place of the last real move, not of the previous frame, so a slow crawl still counts as
    // moving once it adds up to more than 0.3 m.
    engine::Vector3 last;
    int still = 0;
    int dodge = 0;
    float dodgeSide = 1.0f;
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !condition(); ++i) {
        Vexa::Gameplay* ball = Ball();
        engine::Rigidbody* body = ball && ball->physicalSphere ? ball->physicalSphere->rigidBody.Get() : nullptr;
        // Only plain path following dodges; a test that steers sideways on purpose is left to do
        // so.
        if (sideways == 0.0f && body != nullptr) {
            const engine::Vector3 now = body->GetPosition();
            if (engine::Vector3::Distance(now, last) > STUCK_METRES) {
                last = now;
                // Fires on the 91st frame without progress, about a second and a half. The side
                // flips before it is used, so the first dodge goes left and lasts half a second.
                still = 0;
            } else if (++still > STUCK_FRAMES) {
                still = 0;
                dodge = DODGE_FRAMES;
                dodgeSide = -dodgeSide;
            }
        }
        if (dodge > 0) {
            --dodge;
            Steer(dodgeSide * Vexa::careertest::PathPilot::SPEED * 0.5f);
        } else {
            Steer(sideways);
        }
    }
    Release();
    return condition();
}

std::unique_ptr<Vexa::UserInventory> PlayerSession::StoredRecord() const {
    // Opened anew on each call, so it shows what has been saved to the file and not what the
    // running game only holds in memory.
    auto store = engine::PreferencesStore::Open((dataFolder.Path() / engine::Preferences::FILE_NAME).string());
    if (store == nullptr || !store->HasKey(Vexa::UserInventory::STORAGE_KEY)) {
        return nullptr;
    }
    return Vexa::UserInventory::CreateInstance(store->GetString(Vexa::UserInventory::STORAGE_KEY), true);
}

} // namespace e2e
