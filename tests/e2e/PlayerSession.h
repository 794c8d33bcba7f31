#pragma once
// The game as a player starts it: GameLaunch (what main() calls) with a fresh data folder on disk, headless, at a
// fixed seed, stepped frame by frame. The player acts only through scripted input: mouse clicks at the centre of
// what it sees on screen (a click lands on whatever is drawn on top there, as a real one would), and a finger held
// on the screen and moved to steer the ball. What the game saved is read back through a second connection to the
// preferences file, as the next launch (or another process) would see it.

#include "app/GameLaunch.h"
#include "core/UserInventory.h"
#include "tests/support/TempDir.h"

#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class RectTransform;
}

namespace Vexa {
class Gameplay;
class Level;
class MainController;
class SharedData;
class StateGame;
class StateGameBase;
class UI;
class UIButton;
} // namespace Vexa

namespace e2e {

class PlayerSession : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts the game on this test's data folder (extra adds to the headless defaults) and runs it until the
    /// menu is up; fails the test when it does not get there.
    void Launch(const std::function<void(Vexa::LaunchOptions&)>& extra = {});
    /// Starts a developer scene (`--developer --scene NAME`) on this test's data folder; there is no menu to wait
    /// for, so the test steps it from its first frame.
    void LaunchScene(const std::string& scene, const std::function<void(Vexa::LaunchOptions&)>& extra = {});
    /// Closes the game as the window's close button does: the quit hooks run, then everything is taken down.
    void Quit();

    void Frames(int count = 1);
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }
    /// Runs frames until the condition holds or the (game) seconds run out; true when it holds.
    bool Until(const std::function<bool()>& condition, float seconds);

    /// The name of the state the game is in ("StateMenu"), empty before the entry exists.
    std::string State() const;
    bool InState(const std::string& name) const { return State() == name; }
    Vexa::MainController& Entry() const;
    Vexa::SharedData& Shared() const;
    Vexa::UI& Root() const;
    Vexa::StateGame* Game() const;
    /// The level of the mode that runs (the career's current level otherwise), or null.
    Vexa::Level* CurrentLevel() const;
    /// The run the game is in: the current state when it is one of the game's runs (the career, a side mode, the
    /// bonus detour), else null.
    Vexa::StateGameBase* ActiveRun() const;
    /// The level the steering follows: the level source's where one is set, else the active run's level, else the
    /// career's.
    Vexa::Level* SteeredLevel() const;
    Vexa::Gameplay* Ball() const;

    /// Screen point (pixels from the bottom-left) at the centre of the element.
    static engine::Vector2 ScreenCentre(const engine::RectTransform& rect);
    /// True when the button is on screen, active, interactable, and the topmost thing under its centre belongs to it.
    bool Reachable(const Vexa::UIButton* button) const;
    /// Names of the windows on screen, each behind a space (for failure messages).
    std::string VisibleWindows() const;
    /// Name of the topmost thing drawn at the button's centre (for failure messages).
    std::string TopmostAt(const Vexa::UIButton* button) const;
    /// Clicks the button as a player would (mouse down and up at its centre, one frame apart); fails the test and
    /// returns false when the button is not reachable.
    bool Click(const Vexa::UIButton* button);
    /// Clicks a screen point.
    void ClickAt(engine::Vector2 point);

    /// One frame of steering along the current level's camera path (sideways > 0 steers off the right side): the
    /// finger stays down and moves by the swipe the ball needs; it is lifted and put back at the middle of the
    /// screen when it nears the edge.
    void Steer(float sideways = 0.0f);
    /// One frame of the steering finger playing a swipe (in the swipe processor's units, after its scaling): the
    /// finger stays down and moves by it, lifted and put back at steerFrom when it nears the edge; none lifts it.
    void Swipe(std::optional<engine::Vector2> push);
    /// Lifts the steering finger.
    void Release();
    /// Steers until the condition holds or the seconds run out; true when it holds.
    bool SteerUntil(const std::function<bool()>& condition, float seconds, float sideways = 0.0f);

    /// With VEXA_E2E_PICTURES naming a folder, sessions draw offscreen instead of running headless, and this
    /// writes the next frame there as <name>.png to look at; without it, nothing.
    void Picture(const std::string& name);

    /// The player record as stored on disk now, read through a second connection; null when none is stored.
    std::unique_ptr<Vexa::UserInventory> StoredRecord() const;

    /// Where steering finds the level in a developer scene (no career run there); empty: the career run's level.
    std::function<Vexa::Level*()> levelSource;
    /// Speed the steering aims for along the path over plain ground, metres per second.
    float steerSpeed = 5.0f;
    /// The line the steering keeps: metres right of the path (left when negative).
    float steerLane = 0.0f;
    /// Where the steering finger goes down, as shares of the screen's width and height (clear of what a screen
    /// shows in its middle).
    engine::Vector2 steerFrom{0.5f, 0.5f};
    /// The steering drags with the left mouse button (as a desktop player does) instead of a finger.
    bool steerWithMouse = false;
    /// The speed for the ground under the ball: slower on ice, faster over fading ground.
    float SpeedOverGround() const;

    vexatest::TempDir dataFolder;
    std::unique_ptr<Vexa::GameLaunch> game;

private:
    /// Headless, this test's data folder and seed, then what extra changes.
    Vexa::LaunchOptions Options(const std::function<void(Vexa::LaunchOptions&)>& extra) const;
    /// A local port that takes connections: the game's reachability probe finds "the internet" there, so the
    /// player is online (ads can play) whatever the machine's network is.
    int reachableListener = -1;
    int reachablePort = 0;
    bool fingerDown = false;
    engine::Vector2 finger;
};

} // namespace e2e
