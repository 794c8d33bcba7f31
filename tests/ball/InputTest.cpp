// The older pointer readers (taps within their frame and pixel limits, begin, move and end, pointers that start
// over the interface) and the screen-point visualizer's marker ring.
#include "tests/ball/BallFixture.h"

#include "ball/GameInputVisualizer.h"
#include "ball/TouchInput.h"
#include "ball/VexaInput.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using DromelX::InputPayload;
using engine::Vector2;

/// Records the four events of an older reader as "begin 0", "move 0", "tap 0", "end 0".
struct Recorder {
    std::vector<std::string> events;
    // The handlers capture this, so a recorder must stay at its address and stay alive for as long
    // as the reader can raise events.
    explicit Recorder(DromelX::VexaInput& input) {
        input.OnInputBegin.Add([this](const InputPayload& p) { events.push_back("begin " + std::to_string(p.Id)); });
        input.OnInputMove.Add([this](const InputPayload& p) { events.push_back("move " + std::to_string(p.Id)); });
        input.OnTap.Add([this](const InputPayload& p) { events.push_back("tap " + std::to_string(p.Id)); });
        input.OnInputEnd.Add([this](const InputPayload& p) { events.push_back("end " + std::to_string(p.Id)); });
    }
    /// The events without repeated moves.
    std::vector<std::string> Compact() const {
        // Drops an entry only when it equals the last one kept: "begin 0, move 0, move 0, end 0"
        // becomes "begin 0, move 0, end 0". This holds for every kind of event, so a tap raised
        // twice in a row would also show up as one.
        std::vector<std::string> out;
        for (const std::string& e : events) {
            if (out.empty() || out.back() != e) {
                out.push_back(e);
            }
        }
        return out;
    }
};

/// A UI image under (100, 100) with an event system.
void InterfaceButton(balltest::BallFixture& f) {
    f.physics.World().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = f.physics.World().CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* button = engine::GameObject::Create("Button", canvas->GetTransform());
    auto* rect = button->AddComponent<engine::RectTransform>();
    // Both anchors sit on the same corner of the canvas, so the position below is an offset from
    // that corner and does not shift with the canvas size.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetSizeDelta({120, 120});
    rect->SetAnchoredPosition({100, 100});
    button->AddComponent<engine::Image>();
    // Brings the layout up to date now, because the scripts press on the button as early as their
    // frame 0.
    engine::Canvas::ForceUpdateCanvases();
}

// Runs each case on a fresh fixture: press on frame 0, release on the given frame and position,
// then compare the order of events.
TEST(OlderPointers, MouseTapsWithinTwentyFramesAndTenPixels) {
    struct Case {
        const char* name;
        int releaseFrame;
        Vector2 releaseAt;
        bool tap;
    };
    // The failing cases each break one limit by the smallest step and keep the other: 21 frames
    // without movement, and 511 - 500 = 11 pixels within 5 frames.
    const Case cases[] = {{"quick and still", 5, {500, 300}, true},
                          {"after 21 frames", 21, {500, 300}, false},
                          {"moved 11 pixels", 5, {511, 300}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        balltest::BallFixture f;
        auto* mouse = f.physics.World().CreateObject("Input")->AddComponent<DromelX::VexaMouseInput>();
        Recorder recorder(*mouse);
        engine::InputScript script;
        script.At(0).MouseMove({500, 300}).MouseDown(0);
        script.At(c.releaseFrame).MouseMove(c.releaseAt).MouseUp(0);
        engine::Input::State().PlayScript(script);
        // Runs a few frames beyond the release, so the events it causes have arrived before the
        // comparison.
        f.Step(c.releaseFrame + 3);
        // The mouse reader reports a move even for a pointer that stays still, hence "move 0" in
        // every case. A tap comes before the end of the same pointer, and a press that is no tap
        // still ends normally.
        std::vector<std::string> expected = {"begin 0", "move 0"};
        if (c.tap) {
            expected.push_back("tap 0");
        }
        expected.push_back("end 0");
        EXPECT_EQ(recorder.Compact(), expected);
    }
}

TEST(OlderPointers, PointersThatStartOverTheInterfaceRaiseNothing) {
    balltest::BallFixture f;
    InterfaceButton(f);
    auto* mouse = f.physics.World().CreateObject("Mouse")->AddComponent<DromelX::VexaMouseInput>();
    auto* touch = f.physics.World().CreateObject("Touch")->AddComponent<DromelX::VexaTouchInput>();
    Recorder mouseEvents(*mouse);
    Recorder touchEvents(*touch);
    engine::InputScript script;
    script.At(0).MouseMove({100, 100}).MouseDown(0);
    // The pointer leaves the button while still pressed. Where the press began decides, so
    // dragging onto the playfield must not turn it into a pointer halfway.
    script.At(3).MouseMove({600, 400});
    script.At(5).MouseUp(0);
    engine::Input::State().PlayScript(script);
    f.Step(8);
    EXPECT_EQ(mouseEvents.Compact(), std::vector<std::string>{}) << "a press on the button never becomes a pointer";

    // A finger on the playfield taps; a finger that lands on the button raises nothing.
    engine::InputScript touches;
    // Script frames count from PlayScript, so this one starts at 0 again although 8 frames have
    // already run.
    touches.At(0).TouchDown(0, {600, 400});
    touches.At(3).TouchUp(0, {600, 400});
    touches.At(6).TouchDown(1, {100, 100});
    touches.At(9).TouchUp(1, {100, 100});
    engine::Input::State().PlayScript(touches);
    f.Step(12);
    // Unlike the mouse reader, the touch reader raises no move for a finger that rests, so only
    // begin, tap and end are expected. Nothing carries the id 1 of the finger on the button.
    EXPECT_EQ(touchEvents.Compact(), (std::vector<std::string>{"begin 0", "tap 0", "end 0"}));
}

TEST(InputVisualizer, MarkersAreMadeOnceAndReusedInTurn) {
    balltest::BallFixture f;
    engine::GameObject* cameraObject = f.physics.World().CreateObject("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    Vexa::GameInputVisualizer* visualizer = Vexa::GameInputVisualizer::instance();
    EXPECT_EQ(Vexa::GameInputVisualizer::instance(), visualizer);
    visualizer->cam = camera;
    // Set before Init, which makes this many markers.
    visualizer->positionsCount = 3;
    visualizer->Init();
    ASSERT_EQ(visualizer->positionsObjects.size(), 3u);
    engine::GameObject* first = visualizer->positionsObjects[0].Get();
    visualizer->Init();
    EXPECT_EQ(visualizer->positionsObjects[0].Get(), first) << "a second Init keeps the markers";
    EXPECT_EQ(first->GetName(), "pos 000");
    EXPECT_EQ(visualizer->positionsObjects[2]->GetName(), "pos 002");
    // The markers are children of the camera and start out hidden until Show places them.
    EXPECT_EQ(first->GetTransform()->GetParent(), cameraObject->GetTransform());
    EXPECT_FALSE(first->ActiveSelf());

    // Uses up markers 0, 1 and 2, after which the index wraps to 0. The fourth Show then takes
    // marker 0 and leaves currIndex at 1.
    for (int i = 0; i < 3; ++i) {
        visualizer->Show({100.0f * i, 100.0f, 0.0f});
    }
    visualizer->Show({640, 360, 0}); // the fourth point reuses the first marker
    EXPECT_TRUE(first->ActiveSelf());
    // A marker belongs on the camera ray through its screen point, at distance 1 along the ray.
    const engine::Ray centre = camera->ScreenPointToRay(engine::Vector3(640, 360, 0));
    EXPECT_LT((first->GetTransform()->GetPosition() - centre.GetPoint(1.0f)).Magnitude(), 1e-4f);
    EXPECT_EQ(visualizer->currIndex, 1);
    visualizer->HideAll();
    EXPECT_EQ(visualizer->currIndex, 0);
    EXPECT_FALSE(first->ActiveSelf());
}

// Follows fingers 4 and 7 as the tracked pair. Finger 4 alone raises nothing, the pair begins on
// frame 2, finger 9 comes and goes unnoticed, and lifting 4 on frame 7 ends the gesture. Lifting 7
// on frame 9 adds no second end.
TEST(TwoFingerGesture, BeginsOnTheSecondFingerIgnoresAThirdAndEndsWithTheFingerLeft) {
    balltest::BallFixture f;
    auto* touch = f.physics.World().CreateObject("Touch")->AddComponent<DromelX::TouchInput>();
    std::vector<std::string> events;
    const auto name = [](const DromelX::TouchInfo& t) { return std::to_string(t.index); };
    touch->OnDoubleTouchBegin.Add([&](const DromelX::TouchInfo& a, const DromelX::TouchInfo& b) {
        events.push_back("begin " + name(a) + " " + name(b));
    });
    touch->OnDoubleTouchDrag.Add([&](const DromelX::TouchInfo& a, const DromelX::TouchInfo& b) {
        // Cutting the position to whole pixels gives short, stable text, so repeated drags at one
        // place are equal strings and can be folded below.
        events.push_back("drag " + name(a) + " " + name(b) + " at " + std::to_string(static_cast<int>(a.position.x)));
    });
    touch->OnDoubleTouchEnd.Add([&](const DromelX::TouchInfo* left) {
        // The argument is a pointer because there may be no finger left, and it must be checked
        // for null before its index is read.
        events.push_back(left != nullptr ? "end, " + name(*left) + " left" : "end, none left");
    });
    engine::InputScript script;
    script.At(0).TouchDown(4, {100, 100});
    script.At(2).TouchDown(7, {300, 100});
    script.At(4).TouchMove(4, {150, 100});
    script.At(5).TouchDown(9, {500, 500}); // a third finger
    script.At(6).TouchUp(9, {500, 500});
    script.At(7).TouchUp(4, {150, 100}); // one of the two stored fingers
    script.At(9).TouchUp(7, {300, 100});
    engine::Input::State().PlayScript(script);
    f.Step(12);

    std::vector<std::string> compact;
    // Same folding as Recorder::Compact, so the expected list does not depend on how many frames
    // each drag position lasted.
    for (const std::string& e : events) {
        if (compact.empty() || compact.back() != e) {
            compact.push_back(e);
        }
    }
    // The fingers are named in the order they landed, 4 before 7, and the end event carries the
    // one still down, 7.
    EXPECT_EQ(compact, (std::vector<std::string>{"begin 4 7", "drag 4 7 at 100", "drag 4 7 at 150", "end, 7 left"}));
    // The tracking flag has to be cleared when the pair breaks up, otherwise the reader would
    // still count as inside a gesture.
    EXPECT_FALSE(touch->doubleTouchTracked);
}

} // namespace
