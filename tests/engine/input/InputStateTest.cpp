// Input state fed from scripts and from hand-made SDL events, stepped frame by frame.

#include "engine/input/InputState.h"

#include "engine/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using engine::InputScript;
using engine::InputState;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// One poll's worth of time in seconds. Scripts count polls, so the seconds only matter for
// deltaTime, tap timing and axis gliding.
constexpr double FRAME = 1.0 / 60.0;

// An input state and a clock; Step() is one frame's input poll.
struct Frames {
    // Each test builds its own state, so nothing held in one test leaks into the next.
    InputState state;
    double now = 0.0;
    // Moves the clock on before polling, so the first Update gets 1/60 rather than 0. Script frame
    // n is what the state shows after n + 1 steps.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            now += FRAME;
            state.Update(now);
        }
    }
};

// A finger event with x and y as SDL gives them: fractions of the window from its top-left corner.
// The default device is an ordinary one; passing SDL_MOUSE_TOUCHID marks the event as SDL's touch
// copy of the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    // SDL_Event is a union, so it is zeroed first to keep the fields that are not set below from
    // holding garbage.
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A left-button event in window units from the top-left. The value of which tells a real mouse (0
// here) from SDL's mouse copy of a touch (SDL_TOUCH_MOUSEID).
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Carries both the absolute position and the relative motion, because the state turns the first
// into a pointer position and the second into the mouse axes. SDL's y grows downwards, so a
// negative dy is motion up.
SDL_Event MouseMotion(int x, int y, int dx, int dy, Uint32 which) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

} // namespace

TEST(InputState, ScriptedDragGoesThroughItsPhasesWithFrameDeltas) {
    Frames f;
    InputScript script;
    script.At(0).TouchDown(3, {100, 100}, 12.0f, 2.0f);
    script.At(1).TouchMove(3, {105, 100}).TouchMove(3, {110, 100}); // two moves in one frame add up
    // Nothing is scripted for frame 3, which is what makes the touch Stationary there before it
    // lifts at frame 4.
    script.At(2).TouchMove(3, {130, 95});
    script.At(4).TouchUp(3, {130, 95});
    f.state.PlayScript(script);

    struct Expected {
        TouchPhase phase;
        Vector2 position;
        Vector2 delta;
    };
    // One row per poll. The delta is measured from the previous poll's position: frame 2 goes from
    // (110, 100) to (130, 95), giving (20, -5), and the release at an unchanged position gives
    // zero.
    const std::vector<Expected> frames = {
        {TouchPhase::Began, {100, 100}, {0, 0}},  {TouchPhase::Moved, {110, 100}, {10, 0}},
        {TouchPhase::Moved, {130, 95}, {20, -5}}, {TouchPhase::Stationary, {130, 95}, {0, 0}},
        {TouchPhase::Ended, {130, 95}, {0, 0}},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        f.Step();
        ASSERT_EQ(f.state.Touches().size(), 1u) << "frame " << i;
        const engine::Touch& touch = f.state.Touches()[0];
        EXPECT_EQ(touch.fingerId, 3);
        EXPECT_EQ(touch.phase, frames[i].phase) << "frame " << i;
        EXPECT_EQ(touch.position, frames[i].position) << "frame " << i;
        EXPECT_EQ(touch.deltaPosition, frames[i].delta) << "frame " << i;
        EXPECT_EQ(touch.radius, 12.0f);
        EXPECT_EQ(touch.radiusVariance, 2.0f);
    }
    // The last move was at frame 2 and the release at frame 4, so 2/60 s have passed. The
    // Stationary frame between them does not restart the count.
    EXPECT_NEAR(f.state.Touches()[0].deltaTime, 2 * FRAME, 1e-6) << "time since the last change";
    f.Step();
    EXPECT_TRUE(f.state.Touches().empty()) << "an ended touch is gone the frame after";
    EXPECT_FALSE(f.state.ScriptPlaying());
}

TEST(InputState, ATapWithinOneFrameIsSeenDownThenUpAndTapsCount) {
    Frames f;
    f.state.SetScreen({800, 600, 800, 600, 0.0f});
    InputScript script;
    // Down and up share a script frame. The state shows Began on this poll and holds the release
    // back to the next one, so a component that polls once a frame cannot miss the tap.
    script.At(0).TouchDown(0, {50, 50}).TouchUp(0, {50, 50});
    script.At(3).TouchDown(0, {52, 51}).TouchUp(0, {52, 51});
    script.At(6).TouchDown(0, {400, 300}); // far from the last tap
    script.At(60).TouchUp(0, {400, 300}).TouchDown(1, {400, 300});
    f.state.PlayScript(script);

    f.Step();
    ASSERT_EQ(f.state.Touches().size(), 1u);
    EXPECT_EQ(f.state.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(f.state.Touches()[0].tapCount, 1);
    EXPECT_EQ(f.state.Touches()[0].radius, 20.0f) << "the estimate at unknown density";
    f.Step();
    EXPECT_EQ(f.state.Touches()[0].phase, TouchPhase::Ended);
    // Reaches script frame 3. The new touch is about 2.2 pixels from the first and three polls
    // (0.05 s) later, so it continues the tap sequence.
    f.Step(2);
    EXPECT_EQ(f.state.Touches()[0].tapCount, 2) << "a second tap soon after at the same spot";
    f.Step(3);
    EXPECT_EQ(f.state.Touches()[0].tapCount, 1);
    // Reaches script frame 60, after finger 0 was held for 54 polls, or 0.9 s. Finger 1 lands on
    // the very same spot, so only the long hold can keep its count at 1.
    f.Step(54);
    ASSERT_EQ(f.state.Touches().size(), 2u) << "finger 0 lifts as finger 1 lands";
    EXPECT_EQ(f.state.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(f.state.Touches()[1].phase, TouchPhase::Began);
    EXPECT_EQ(f.state.Touches()[1].tapCount, 1) << "the held finger was not a tap";
}

TEST(InputState, KeyAndMouseEdgesLastExactlyOneFrame) {
    Frames f;
    InputScript script;
    script.At(0).KeyDown(KeyCode::Space).MouseMove({10, 20}).MouseDown(1);
    script.At(2).KeyUp(KeyCode::Space).MouseUp(1);
    script.At(4).KeyDown(KeyCode::W).KeyUp(KeyCode::W).MouseDown(0).MouseUp(0); // press and release in one frame
    f.state.PlayScript(script);

    struct Expected {
        bool held, down, up;
    };
    // Rows 0 to 3 follow Space and button 1, rows 4 to 6 follow W and button 0. W is pressed and
    // released within script frame 4, yet the up edge appears only in row 5: down and up are never
    // both true in one row.
    const std::vector<Expected> frames = {{true, true, false},   {true, false, false}, {false, false, true},
                                          {false, false, false}, {true, true, false},  {false, false, true},
                                          {false, false, false}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        f.Step();
        const KeyCode key = i < 4 ? KeyCode::Space : KeyCode::W;
        const int button = i < 4 ? 1 : 0;
        EXPECT_EQ(f.state.Key(key), frames[i].held) << "frame " << i;
        EXPECT_EQ(f.state.KeyDown(key), frames[i].down) << "frame " << i;
        EXPECT_EQ(f.state.KeyUp(key), frames[i].up) << "frame " << i;
        EXPECT_EQ(f.state.MouseButton(button), frames[i].held) << "frame " << i;
        EXPECT_EQ(f.state.MouseButtonDown(button), frames[i].down) << "frame " << i;
        EXPECT_EQ(f.state.MouseButtonUp(button), frames[i].up) << "frame " << i;
        // Holding a key or button is not enough for AnyKeyDown: in row 1 both are still held and
        // it is already false.
        EXPECT_EQ(f.state.AnyKeyDown(), frames[i].down) << "frame " << i;
    }
    EXPECT_EQ(f.state.MousePosition(), Vector2(10, 20));
    // An index outside the supported mouse buttons throws instead of reading as not pressed.
    EXPECT_THROW(f.state.MouseButton(5), std::logic_error);
}

TEST(InputState, MouseEmulatedBySdlFromATouchIsNotCountedTwice) {
    // Run both ways: with simulation off the touch must leave the mouse alone, and with it on the
    // mouse must follow the touch itself and not SDL's copy as well.
    for (bool simulate : {false, true}) {
        Frames f;
        f.state.SetScreen({800, 600, 800, 600, 0.0f});
        f.state.SetSimulateMouseWithTouches(simulate);
        // What SDL sends for one finger: the touch, then its own mouse copies of it.
        f.state.HandleSdlEvent(Finger(SDL_FINGERDOWN, 777, 0.25f, 0.25f));
        // The copy counts as handled (true) although it changes nothing, as the delta check below
        // shows.
        EXPECT_TRUE(f.state.HandleSdlEvent(MouseMotion(200, 150, 5, 5, SDL_TOUCH_MOUSEID)));
        f.state.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 200, 150, SDL_TOUCH_MOUSEID));
        f.Step();
        ASSERT_EQ(f.state.Touches().size(), 1u);
        EXPECT_EQ(f.state.Touches()[0].fingerId, 0);
        // The finger is at a quarter of 800 by 600 from the top-left: x = 200, y = 600 - 150 =
        // 450. SDL's id 777 has become 0, the first free finger id.
        EXPECT_EQ(f.state.Touches()[0].position, Vector2(200, 450)) << "normalised top-left to pixels bottom-left";
        EXPECT_EQ(f.state.MouseButtonDown(0), simulate) << "simulate " << simulate;
        // With simulation on, the pointer jumps from its initial (0, 0) to the touch, so the whole
        // position is the delta. The copy's own motion of (5, 5) must not show up in it.
        EXPECT_EQ(f.state.MouseDelta(), simulate ? Vector2(200, 450) : Vector2()) << "no motion from SDL's copy";

        f.state.HandleSdlEvent(Finger(SDL_FINGERUP, 777, 0.25f, 0.25f));
        f.state.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, 200, 150, SDL_TOUCH_MOUSEID));
        f.Step();
        EXPECT_EQ(f.state.Touches()[0].phase, TouchPhase::Ended);
        EXPECT_EQ(f.state.MouseButtonUp(0), simulate);
        EXPECT_FALSE(f.state.MouseButton(0));
    }
}

TEST(InputState, SdlEventsArriveInScreenPixelsFromTheBottomLeft) {
    Frames f;
    // The values are pixel width and height, window width and height, then density. Here one
    // window unit is two pixels.
    f.state.SetScreen({1600, 1200, 800, 600, 220.0f}); // a display that doubles window units
    f.state.SetSimulateMouseWithTouches(false);
    f.state.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, 0));
    f.state.HandleSdlEvent(Finger(SDL_FINGERDOWN, 1, 0.0f, 0.0f, SDL_MOUSE_TOUCHID)); // SDL's touch copy of the mouse
    f.state.HandleSdlEvent(Finger(SDL_FINGERDOWN, 50, 0.5f, 1.0f));
    f.state.HandleSdlEvent(Finger(SDL_FINGERDOWN, 60, 1.0f, 0.0f));
    f.Step();
    EXPECT_TRUE(f.state.MouseButtonDown(0));
    // Window (10, 20) is pixel (20, 40) from the top. The mouse names a pixel row, so the flip is
    // 1200 - 1 - 40 = 1159.
    EXPECT_EQ(f.state.MousePosition(), Vector2(20, 1159));
    ASSERT_EQ(f.state.Touches().size(), 2u);
    // Finger positions are fractions of the whole height and flip without the extra 1: the bottom
    // edge (y = 1) gives exactly 0 and the top edge gives 1200.
    EXPECT_EQ(f.state.Touches()[0].position, Vector2(800, 0));
    EXPECT_EQ(f.state.Touches()[1].position, Vector2(1600, 1200));
    // With a known density the radius estimate scales with it, here 0.14 * 220 = 30.8 pixels,
    // instead of the fixed 20 used at density 0.
    EXPECT_NEAR(f.state.Touches()[0].radius, 0.14f * 220.0f, 1e-4f);

    // Relative motion (cursor locked) drives the mouse axes, y up.
    f.state.HandleSdlEvent(MouseMotion(10, 20, 4, -3, 0));
    f.state.HandleSdlEvent(Finger(SDL_FINGERUP, 50, 0.5f, 1.0f));
    f.Step();
    // 4 window units give 0.8 and -3 give 0.6, which is 0.2 per unit on this doubled display, with
    // the sign of y turned round.
    EXPECT_FLOAT_EQ(f.state.AxisRaw("Mouse X"), 0.8f);
    EXPECT_FLOAT_EQ(f.state.AxisRaw("Mouse Y"), 0.6f);
    // Finger 50, which held id 0, was reported as Ended on the previous poll. This poll drops it
    // and so frees its id before finger 70 lands.
    f.Step();
    f.state.HandleSdlEvent(Finger(SDL_FINGERDOWN, 70, 0.1f, 0.1f));
    f.Step();
    ASSERT_EQ(f.state.Touches().size(), 2u);
    // Touches keep their order of arrival, not of id: finger 60 with id 1 is still held and has
    // moved to the front, so the newcomer with id 0 is second.
    EXPECT_EQ(f.state.Touches()[1].fingerId, 0) << "the lowest free finger id is reused";
}

TEST(InputState, OnlyAHandheldScreenReportsItsDensity) {
    // A desktop monitor's density (a default 96, or a laptop's 141 that would make every drag three times as
    // strong) is not passed on: the window's pixels scale the swipes there.
    const struct {
        // Platform names as SDL_GetPlatform spells them. A null name must be accepted and reports
        // 0, the value for unknown density, even with a display density at hand.
        const char* platform;
        float displayDpi;
        float reported;
    } cases[] = {
        {"Linux", 96.0f, 0.0f},      {"Linux", 141.0f, 0.0f}, {"Windows", 110.0f, 0.0f}, {"Mac OS X", 220.0f, 0.0f},
        {"Android", 420.0f, 420.0f}, {"iOS", 326.0f, 326.0f}, {nullptr, 326.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // The null platform is replaced in the message because streaming a null C string is
        // undefined.
        EXPECT_EQ(InputState::ReportedDensity(c.platform, c.displayDpi), c.reported)
            << (c.platform ? c.platform : "no platform") << " at " << c.displayDpi;
    }
}

TEST(InputState, KeyAxesGlideAndSnapOnReversal) {
    Frames f;
    InputScript script;
    script.At(0).KeyDown(KeyCode::D);
    // D and LeftArrow both feed the Horizontal axis, with opposite signs, so this reverses
    // direction within a single poll.
    script.At(30).KeyUp(KeyCode::D).KeyDown(KeyCode::LeftArrow);
    f.state.PlayScript(script);
    f.Step(11); // the first poll has no elapsed time; ten frames of 1/60 s at 3 per second
    EXPECT_NEAR(f.state.Axis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_EQ(f.state.AxisRaw("Horizontal"), 1.0f);
    // Reaches poll 30, the last before the reversal. 29 frames at 0.05 each would add up to 1.45,
    // so this also checks the clamp at 1.
    f.Step(19);
    EXPECT_EQ(f.state.Axis("Horizontal"), 1.0f) << "held long enough to reach full";
    f.Step();
    EXPECT_EQ(f.state.AxisRaw("Horizontal"), -1.0f);
    // One frame from 0 at 3 per second is -3/60 = -0.05. Gliding back from full would have given
    // 0.95.
    EXPECT_NEAR(f.state.Axis("Horizontal"), -0.05f, 1e-4f) << "snaps through 0 instead of gliding back";
    EXPECT_EQ(f.state.Axis("Vertical"), 0.0f);
    EXPECT_THROW(f.state.Axis("Jump"), std::logic_error);
}

TEST(InputState, LosingFocusReleasesEverythingHeld) {
    Frames f;
    InputScript script;
    script.At(0).KeyDown(KeyCode::LeftShift).MouseDown(0).TouchDown(0, {5, 5});
    f.state.PlayScript(script);
    // The second poll takes the presses past their down edge, so the release below acts on things
    // that are simply held.
    f.Step(2);
    engine::InputEvent release;
    release.type = engine::InputEvent::Type::ReleaseAll;
    // A queued event takes effect at the next Update, alongside any script, so nothing changes
    // until the Step below.
    f.state.Queue(release);
    f.Step();
    EXPECT_TRUE(f.state.KeyUp(KeyCode::LeftShift));
    EXPECT_FALSE(f.state.Key(KeyCode::LeftShift));
    EXPECT_TRUE(f.state.MouseButtonUp(0));
    ASSERT_EQ(f.state.Touches().size(), 1u);
    // A touch cut off this way ends as Canceled, not Ended, so game code can tell it from a finger
    // that was really lifted. Keys and buttons get an ordinary up edge.
    EXPECT_EQ(f.state.Touches()[0].phase, TouchPhase::Canceled);
}

TEST(InputState, TextArrivesWithBackspaceAndReturnMarks) {
    Frames f;
    InputScript script;
    // Text and key marks must keep their order within the frame: the backspace falls between the
    // two pieces of text, not after them.
    script.At(0).Text("hé").KeyDown(KeyCode::Backspace).Text("!");
    script.At(1).KeyDown(KeyCode::Return);
    f.state.PlayScript(script);
    f.Step();
    EXPECT_EQ(f.state.InputString(), "hé\b!");
    f.Step();
    // Return is reported as a newline, and the string holds only the current frame's input, so the
    // text before it is gone.
    EXPECT_EQ(f.state.InputString(), "\n");
    f.Step();
    EXPECT_EQ(f.state.InputString(), "");
}

TEST(InputFacade, ReadsTheProcessStateAndChecksIndices) {
    InputState& state = engine::Input::State();
    // This state is shared by the whole process, so the test clears it first and again at the end
    // to stay independent of other tests.
    state.Reset();
    InputScript script;
    script.At(0).TouchDown(2, {1, 2});
    state.PlayScript(script);
    // The time passed in does not choose the script frame: the first Update plays frame 0 even at
    // 1.0 s.
    state.Update(1.0);
    EXPECT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 2);
    EXPECT_THROW(engine::Input::GetTouch(1), std::logic_error);
    EXPECT_THROW(engine::Input::GetTouch(-1), std::logic_error);
    state.Reset();
    EXPECT_EQ(engine::Input::TouchCount(), 0);
}

TEST(InputScript, TextFormParsesLikeTheBuilder) {
    std::string error;
    // Each line is a frame number, a device, an action and its arguments; a line starting with #
    // is skipped. Touch down takes finger, x, y, then radius and variance. Frame 2 is written
    // before frame 1 on purpose, to test the sorting.
    const auto parsed = InputScript::Parse("# a tap and a key\n"
                                           "0 touch down 1 10.5 20 8 1\n"
                                           "2 touch up 1 10.5 20\n"
                                           "1 key down LeftShift\n"
                                           "3 mouse wheel 0 -1\n"
                                           "4 text hello world\n",
                                           &error);
    ASSERT_TRUE(parsed) << error;
    const auto& steps = parsed->Steps();
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].event.type, engine::InputEvent::Type::TouchDown);
    EXPECT_EQ(steps[0].event.position, Vector2(10.5f, 20));
    EXPECT_EQ(steps[0].event.radius, 8.0f);
    EXPECT_EQ(steps[0].event.radiusVariance, 1.0f);
    EXPECT_EQ(steps[1].frame, 1) << "steps are sorted by frame";
    EXPECT_EQ(steps[1].event.key, KeyCode::LeftShift);
    EXPECT_EQ(steps[2].frame, 2);
    EXPECT_EQ(steps[3].event.delta, Vector2(0, -1));
    // Text takes the rest of its line, so the space between the words survives.
    EXPECT_EQ(steps[4].event.text, "hello world");

    const std::vector<std::pair<const char*, const char*>> bad = {
        {"x touch down 0 1 1", "line 1: expected a frame number"},
        {"\n-1 key down A", "line 2: expected a frame number"},
        {"0 touch down 0 1", "expected x and y"},
        {"0 touch down 0 1 nan", "expected x and y"},
        {"0 touch slide 0 1 1", "unknown touch action"},
        {"0 mouse down 9", "mouse button 0 to 4"},
        {"0 key down Banana", "known key name"},
        {"0 joystick up", "unknown device"},
        {"0 touch up 0 1 1 extra", "unexpected words"},
    };
    for (const auto& [text, message] : bad) {
        // Cleared so that a message left by the previous entry cannot satisfy the search below.
        error.clear();
        EXPECT_FALSE(InputScript::Parse(text, &error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << " gave: " << error;
    }
}
