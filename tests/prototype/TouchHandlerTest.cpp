// The prototype's touch handler driven by scripted input: which one- and two-finger events each frame sends.

#include "tests/prototype/PrototypeFixture.h"

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "prototype/BallTouchHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;
using Vexa::Prototype::BallTouchHandler;

/// Records every touch event as text, e.g. "1begin 100,200" or "2move 150,100 d100".
class EventLog {
public:
    EventLog() {
        tokens[0] = BallTouchHandler::OneTouchBeginEvent.Add([this](Vector3 p) { One("1begin", p); });
        tokens[1] = BallTouchHandler::OneTouchMoveEvent.Add([this](Vector3 p) { One("1move", p); });
        tokens[2] = BallTouchHandler::OneTouchEndEvent.Add([this](Vector3 p) { One("1end", p); });
        tokens[3] = BallTouchHandler::TwoTouchBeginEvent.Add([this](Vector3 p, float d) { Two("2begin", p, d); });
        tokens[4] = BallTouchHandler::TwoTouchMoveEvent.Add([this](Vector3 p, float d) { Two("2move", p, d); });
        tokens[5] = BallTouchHandler::TwoTouchEndEvent.Add([this](Vector3 p, float d) { Two("2end", p, d); });
    }
    ~EventLog() {
        BallTouchHandler::OneTouchBeginEvent.Remove(tokens[0]);
        BallTouchHandler::OneTouchMoveEvent.Remove(tokens[1]);
        BallTouchHandler::OneTouchEndEvent.Remove(tokens[2]);
        BallTouchHandler::TwoTouchBeginEvent.Remove(tokens[3]);
        BallTouchHandler::TwoTouchMoveEvent.Remove(tokens[4]);
        BallTouchHandler::TwoTouchEndEvent.Remove(tokens[5]);
    }
    std::vector<std::string> events;

private:
    void One(const char* what, Vector3 p) {
        events.push_back(std::string(what) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    }
    void Two(const char* what, Vector3 p, float d) {
        events.push_back(std::string(what) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + " d" +
                         std::to_string(int(d)));
    }
    engine::EventToken tokens[6];
};

struct TouchFixture : prototest::PrototypeFixture {
    TouchFixture() { handler = physics.World().CreateObject("Touch")->AddComponent<BallTouchHandler>(); }
    void Play(const engine::InputScript& script, int frames) {
        engine::Input::State().PlayScript(script);
        Step(frames);
    }
    BallTouchHandler* handler;
};

TEST(BallTouchHandler, MouseEventsPerFrame) {
    {
        TouchFixture f;
        EventLog log;
        engine::InputScript script;
        script.At(0).MouseMove({100, 200}).MouseDown(0).MouseUp(0);
        f.Play(script, 1);
        // The press wins in its frame (the engine reports the release in the next one).
        EXPECT_EQ(log.events, (std::vector<std::string>{"1begin 100,200"}));
    }
    {
        TouchFixture f;
        EventLog log;
        engine::InputScript script;
        script.At(0).MouseMove({100, 200}).MouseDown(0).At(3).MouseUp(0);
        f.Play(script, 5);
        // Held still, the button still reports a move every frame.
        EXPECT_EQ(log.events,
                  (std::vector<std::string>{"1begin 100,200", "1move 100,200", "1move 100,200", "1end 100,200"}));
    }
}

TEST(BallTouchHandler, FingerCountChangesEndTheGestureInProgress) {
    TouchFixture f;
    engine::Input::SetSimulateMouseWithTouches(false);
    EventLog log;
    engine::InputScript script;
    script.At(0).TouchDown(0, {100, 100});
    script.At(1).TouchMove(0, {120, 100});
    script.At(3).TouchDown(1, {220, 100});
    script.At(4).TouchMove(1, {240, 100});
    script.At(5).TouchUp(1, {240, 100}).TouchUp(0, {120, 100});
    f.Play(script, 8);
    const std::vector<std::string> expected = {
        "1begin 100,100",     "1move 120,100",       // frame 2: a stationary finger sends nothing
        "1end 120,100",       "2begin 170,100 d100", // the second finger ends the one-finger gesture first
        "2move 180,100 d120", "2move 180,100 d120",  // both fingers end together: the last frame with two
        "2end 180,100 d120",
    };
    EXPECT_EQ(log.events, expected);
}

TEST(BallTouchHandler, HistoryKeepsTheNewest21Records) {
    TouchFixture f;
    engine::InputScript script;
    script.At(0).MouseMove({10, 10}).MouseDown(0);
    for (int i = 1; i < 30; ++i) {
        script.At(i).MouseMove({10.0f + i, 10});
    }
    f.Play(script, 30);
    ASSERT_EQ(f.handler->lastTouches.size(), BallTouchHandler::HISTORY_LIMIT);
    EXPECT_EQ(f.handler->lastTouches.back()->point, Vector2(39, 10));
    EXPECT_EQ(f.handler->lastTouches.front()->point, Vector2(19, 10));
    EXPECT_EQ(f.handler->lastTouch, f.handler->lastTouches.back());
    EXPECT_TRUE(f.handler->isScreenTouched);
    // Held for half a second: no longer a tap.
    EXPECT_FALSE(f.handler->shortTapPossible);
}

} // namespace
