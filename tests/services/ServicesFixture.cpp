#include "tests/services/ServicesFixture.h"

#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Preferences.h"
#include "sdk/AdMediation.h"
#include "sdk/DeepLinks.h"
#include "sdk/DeviceIdentity.h"
#include "sdk/EngineAnalytics.h"
#include "sdk/LocalNotifications.h"
#include "sdk/PlatformSignIn.h"
#include "sdk/ProductAnalytics.h"
#include "sdk/PublisherSdk.h"

#include <sstream>

namespace servicestest {

namespace {

void ResetStandIns() {
    sdk::Dispatcher::Clear();
    sdk::AdMediation::Reset();
    sdk::EngineAnalytics::Reset();
    sdk::ProductAnalytics::Reset();
    sdk::PublisherSdk::Reset();
    sdk::DeviceIdentity::Reset();
    sdk::DeepLinks::Reset();
    sdk::LocalNotifications::Reset();
    sdk::PlatformSignIn::Reset();
}

} // namespace

sdk::SdkSettings TestSettings() {
    sdk::SdkSettings s;
    s.adMediation.loadDelaySeconds = 0.1f;
    s.adMediation.videoSeconds = 1.0f;
    s.adMediation.secondNotificationDelaySeconds = 0.5f;
    s.publisher.loadDelaySeconds = 0.2f;
    s.publisher.readyDelaySeconds = 0.3f;
    s.analytics.remoteDelaySeconds = 0.2f;
    return s;
}

// A missing file gives an empty list, the same as a file without lines.
std::vector<std::string> ReadLines(const std::string& fileName) {
    std::vector<std::string> lines;
    auto text = engine::Files::PersistentData().ReadText(fileName);
    if (!text) {
        return lines;
    }
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

ServicesWorld::ServicesWorld() : worldHolder(std::make_unique<vexatest::HeadlessWorld>()), world(*worldHolder) {
    engine::Paths::SetPersistentDataPath(dataFolder.Path().string());
    engine::Preferences::UseInMemoryStore();
    engine::Network::SetReachabilityOverride(engine::Reachability::LocalNetwork);
    ResetStandIns();
    sdk::SdkSettings::Set(TestSettings());
    world.AddSystem(&sdkSystem);
}

ServicesWorld::~ServicesWorld() {
    worldHolder->DestroyScene();
    world.RemoveSystem(&sdkSystem);
    worldHolder.reset();
    ResetStandIns();
    engine::Network::SetReachabilityOverride(std::nullopt);
    engine::Paths::SetPersistentDataPath("");
}

void ServicesWorld::Run(float seconds) {
    // Rounds to whole frames of 0.1 s with a minimum of one, so 0.04 s still runs a frame.
    const int frames = static_cast<int>(seconds / 0.1f + 0.5f);
    world.Step(frames < 1 ? 1 : frames, 0.1f);
}

} // namespace servicestest
