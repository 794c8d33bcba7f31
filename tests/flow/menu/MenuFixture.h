#pragma once
// A headless world for the menu and its meta-game: a fresh data folder and in-memory preferences, the SDK
// stand-ins reset with short ad delays, the session tracker, the ad wrapper with a loaded video, a new economy,
// the shared context with its mediator manager, and the UI root made from its template. The wall clock is
// simulated so that time away is moved by the test, not waited for.

#include "core/SharedData.h"
#include "core/utils/TimeUtils.h"
#include "engine/ui/UiSystem.h"
#include "sdk/Dispatcher.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vexa {
class Economy;
class UI;
} // namespace Vexa

namespace menutest {

class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Steps frames of 0.1 s until seconds of real time have passed.
    void Run(float seconds);
    /// The app goes to the background, the wall clock moves by secondsAway, and the app comes back.
    void LeaveFor(float secondsAway);
    /// Turns the remote RV-ticket switch and gives the player that many tickets.
    void GiveRVTickets(int count);

    Vexa::Economy& economy() { return *shared.economy; }

    vexatest::TempDir dataFolder;
    std::unique_ptr<vexatest::HeadlessWorld> world;
    sdk::SdkSystem sdkSystem;
    std::unique_ptr<engine::UiSystem> uiSystem;
    Vexa::SharedData shared;
    Vexa::UI* ui = nullptr;
    DromelX::DateTime now;
    bool rvTicketsOn = false;
};

} // namespace menutest
