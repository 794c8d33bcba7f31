// The input system in the frame loop: scripted input is what components read in that frame's hooks.

#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Input;
using engine::TouchPhase;

namespace {

// Records what a component sees of the first touch and of the space key in each Update.
class Recorder : public engine::Behaviour {
public:
    // This list and deltaX grow only on frames with a touch, while spaceDown grows on each Update,
    // so the lists differ in length: 4, 4 and 6 entries in the test below.
    std::vector<TouchPhase> phases;
    std::vector<float> deltaX;
    std::vector<bool> spaceDown;
    void Update() override {
        if (Input::TouchCount() > 0) {
            phases.push_back(Input::GetTouch(0).phase);
            deltaX.push_back(Input::GetTouch(0).deltaPosition.x);
        }
        spaceDown.push_back(Input::GetKeyDown(engine::KeyCode::Space));
    }
};

} // namespace

TEST(InputSystem, ComponentsSeeTheScriptedFrameInTheirHooks) {
    // The input state is process-wide, so anything left by an earlier test would show up in the
    // recording.
    Input::State().Reset();
    vexatest::HeadlessWorld world;
    engine::InputSystem system;
    world.AddSystem(&system);
    auto* recorder = world.CreateObject("Recorder")->AddComponent<Recorder>();

    engine::InputScript script;
    script.At(0).KeyDown(engine::KeyCode::Space);
    // The finger lands at frame 1, then covers 30 pixels in three steps of 10. The last step
    // shares its frame with the release, so the Ended touch still has a delta of 10.
    script.At(1).Drag(0, {100, 100}, {130, 100}, 3);
    Input::State().PlayScript(script);
    world.Step(6);

    const std::vector<TouchPhase> expected = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                              TouchPhase::Ended};
    EXPECT_EQ(recorder->phases, expected);
    EXPECT_EQ(recorder->deltaX, (std::vector<float>{0, 10, 10, 10}));
    EXPECT_EQ(recorder->spaceDown, (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_TRUE(Input::GetKey(engine::KeyCode::Space));

    // The release shows at the next Step, not inside this call.
    system.OnApplicationFocus(false);
    world.Step();
    EXPECT_FALSE(Input::GetKey(engine::KeyCode::Space)) << "nothing stays held when the focus goes";
    // The world was given a plain pointer, and system is destroyed before world, so it has to be
    // taken out first.
    world.RemoveSystem(&system);
    Input::State().Reset();
}
