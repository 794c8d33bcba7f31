// The developer menu's companions: the corner click that cycles objects and shadows through four states, the
// one-tap toggle in the secret zone, and the simulated clock the time utilities follow.

#include "tests/devtools/playtest/PlaytestFixture.h"

#include "core/utils/TimeUtils.h"
#include "devtools/playtest/CornerClickDisabler.h"
#include "devtools/playtest/DebugDisabler.h"
#include "devtools/playtest/TimeHack.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using engine::Vector2;

// Each test builds its objects in a fixture world and steps one frame so that their start code has
// run. It then plays scripted mouse clicks and reads the result back from active flags and the
// light's shadow mode. The clock test needs no scene and works on the static time functions alone.
class DebugCompanionsTest : public testing::Test {
protected:
    void Click(Vector2 at) {
        engine::InputScript script;
        script.At(0).MouseMove(at).MouseDown(0).At(1).MouseUp(0);
        engine::Input::State().PlayScript(script);
        f.Step(3);
    }

    playtesttest::PlaytestFixture f;
};

TEST_F(DebugCompanionsTest, CornerClicksCycleItemsAndShadowsThroughFourStates) {
    engine::GameObject* item = f.physics.World().CreateObject("Item");
    auto* light = f.physics.World().CreateObject("Sun")->AddComponent<engine::Light>();
    auto* disabler = f.physics.World().CreateObject("Disabler")->AddComponent<Vexa::DebugDisabler>();
    disabler->itemsToDisable = {item};
    f.Step();
    // Only the Hard shadow mode counts as shadows here, so a light in another mode reads the same
    // as one without shadows.
    const auto state = [&] {
        return std::string(item->ActiveSelf() ? "shown" : "hidden") +
               (light->GetShadows() == engine::LightShadows::Hard ? "+shadows" : "");
    };
    // Six states are collected: one before input, one after the click outside the corner, and four
    // from the cycle. The fourth click inside must bring back the first state.
    std::vector<std::string> seen{state()};
    Click({1000, 600}); // outside the corner: nothing
    seen.push_back(state());
    for (int i = 0; i < 4; ++i) {
        Click({100, 100});
        seen.push_back(state());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"shown+shadows", "shown+shadows", "hidden+shadows", "shown", "hidden",
                                              "shown+shadows"}));
}

TEST_F(DebugCompanionsTest, OneTapInTheSecretZoneTogglesTheObjects) {
    engine::GameObject* item = f.physics.World().CreateObject("Item");
    auto* toggle = f.physics.World().CreateObject("Toggle")->AddComponent<Vexa::CornerClickDisabler>();
    // The flag and the list are set before the first step, because the start applies them. The
    // item is created shown, so finding it hidden proves that the start ran.
    toggle->active = false;
    toggle->affectedObjects = {item};
    f.Step();
    EXPECT_FALSE(item->ActiveSelf()) << "the start applies the flag";
    Click({1200, 700});
    EXPECT_TRUE(item->ActiveSelf());
    Click({100, 700});
    EXPECT_TRUE(item->ActiveSelf()) << "outside the zone";
    Click({1200, 700});
    EXPECT_FALSE(item->ActiveSelf());
}

TEST_F(DebugCompanionsTest, TimeUtilitiesFollowTheSimulatedClockOnlyWhileItIsActive) {
    const DromelX::DateTime start(std::chrono::sys_days(std::chrono::year(2026) / 12 / 24));
    // Init only sets the simulated time. The utilities keep the real clock until SetActive(true).
    Vexa::TimeHack::Init(start);
    EXPECT_NE(DromelX::TimeUtils::CurrentTime(), start) << "inactive: the real clock";
    Vexa::TimeHack::SetActive(true);
    Vexa::TimeHack::AdvanceTime(1.2345);
    // An advance of 1.2345 seconds is 1234.5 milliseconds, and the clock is expected to show 1234
    // of them.
    EXPECT_EQ(DromelX::TimeUtils::CurrentTime(), start + std::chrono::milliseconds(1234));
    Vexa::TimeHack::SetActive(false);
    EXPECT_NE(DromelX::TimeUtils::CurrentTime(), Vexa::TimeHack::SimulatedNow());
}

} // namespace
