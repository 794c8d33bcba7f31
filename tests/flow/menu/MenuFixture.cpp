/*
 * Builds a fresh headless menu for each test and takes it apart again. SetUp first replaces
 * storage, network state, SDK settings and the clock, then creates the world and the objects that
 * work on them, and puts economy, mediator manager and UI root into shared. TearDown drops those
 * objects before it clears the clock, network and path overrides. Tests move time in two ways: Run
 * steps frames and leaves the simulated date as it is, while LeaveFor shifts the date with the
 * application paused.
 */
#include "tests/flow/menu/MenuFixture.h"

#include "core/Economy.h"
#include "core/MediatorManager.h"
#include "core/UserPrefs.h"
#include "engine/net/Network.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Preferences.h"
#include "flow/OfflineEarningsController.h"
#include "sdk/AdMediation.h"
#include "sdk/LocalNotifications.h"
#include "sdk/ProductAnalytics.h"
#include "services/GameAnalyticsController.h"
#include "sdk/SdkSettings.h"
#include "services/AdController.h"
#include "services/SessionManager.h"
#include "ui/UI.h"

namespace menutest {

using namespace Vexa;

namespace {

void ResetStandIns() {
    sdk::Dispatcher::Clear();
    sdk::AdMediation::Reset();
    sdk::LocalNotifications::Reset();
    sdk::ProductAnalytics::Reset();
}

} // namespace

void MenuFixture::SetUp() {
    engine::Paths::SetPersistentDataPath(dataFolder.Path().string());
    engine::Preferences::UseInMemoryStore();
    engine::Network::SetReachabilityOverride(engine::Reachability::LocalNetwork);
    ResetStandIns();
    sdk::SdkSettings settings;
    settings.adMediation.loadDelaySeconds = 0.1f;
    settings.adMediation.videoSeconds = 1.0f;
    settings.adMediation.secondNotificationDelaySeconds = 0.5f;
    sdk::SdkSettings::Set(settings);
    now = DromelX::TimeUtils::MakeUtc(2024, 6, 10);
    DromelX::TimeUtils::SetSimulatedNow(now);
    SharedData::ResetHelpCaches();
    world = std::make_unique<vexatest::HeadlessWorld>();
    world->AddSystem(&sdkSystem);
    uiSystem = std::make_unique<engine::UiSystem>();
    world->AddSystem(uiSystem.get());
    // Both switches capture this, so TearDown has to clear them before the fixture is gone. They
    // read rvTicketsOn at each call, which lets GiveRVTickets turn tickets on in mid-test.
    Economy::SetRVTicketsSwitch([this] { return rvTicketsOn; });
    UI::isRVTicketsEnabled = [this] { return rvTicketsOn; };
    shared.economy = std::make_shared<Economy>();
    shared.economy->Init();
    shared.mediatorManager = MediatorManager::Create();
    Dromel::SessionManager::Create();
    Dromel::AdController* ads = Dromel::AdController::Instance();
    ads->Init();
    sdk::AdMediation::Init("");
    ui = UI::FindOrCreate();
    ASSERT_NE(ui, nullptr);
    shared.UI = std::shared_ptr<IUIRoot>(ui, [](IUIRoot*) {}); // the scene owns the root
    // The analytics stand-in announces its remote settings a moment after it starts, which sends the world and
    // ball screens back to the menu: it starts here and the announcement passes before any test's state exists.
    ASSERT_NE(GameAnalyticsController::Instance(), nullptr);
    Run(sdk::SdkSettings::Get().analytics.remoteDelaySeconds + 0.3f); // the first video loads too
    ASSERT_TRUE(sdk::ProductAnalytics::IsRemoteConfigsReady());
}

void MenuFixture::TearDown() {
    shared.mediatorManager.reset();
    world->DestroyScene();
    // The world was given plain pointers to the systems, so they are taken out while both sides
    // still exist; uiSystem is freed after the world.
    world->RemoveSystem(&sdkSystem);
    world->RemoveSystem(uiSystem.get());
    world.reset();
    uiSystem.reset();
    ResetStandIns();
    Vexa::OfflineEarningsController::instance = nullptr;
    Economy::SetRVTicketsSwitch(nullptr);
    UI::isRVTicketsEnabled = nullptr;
    DromelX::TimeUtils::SetSimulatedNow(std::nullopt);
    engine::Network::SetReachabilityOverride(std::nullopt);
    engine::Paths::SetPersistentDataPath("");
}

void MenuFixture::Run(float seconds) {
    // Rounds to whole frames of 0.1 s, with at least one: 0.2 gives 2, and 0.04 rounds to 0 and
    // becomes 1.
    const int frames = static_cast<int>(seconds / 0.1f + 0.5f);
    world->Step(frames < 1 ? 1 : frames, 0.1f);
}

void MenuFixture::LeaveFor(float secondsAway) {
    world->GetApplication().SetPaused(true);
    world->Step(1, 0.1f);
    // The date moves between pause and resume, so code that runs on resuming sees the time away:
    // 1.5 s adds 1500 ms.
    now = now + std::chrono::milliseconds(static_cast<long long>(secondsAway * 1000.0));
    DromelX::TimeUtils::SetSimulatedNow(now);
    world->GetApplication().SetPaused(false);
    world->Step(1, 0.1f);
}

void MenuFixture::GiveRVTickets(int count) {
    rvTicketsOn = true;
    economy().AddRVTickets(count);
}

} // namespace menutest
