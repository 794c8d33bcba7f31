#pragma once
// A headless world for the services: a fresh data folder and in-memory preferences, the stand-in SDKs reset
// with short delays, the SDK frame system registered, a network reported, and steps of a tenth of a second of
// real time (below the frame loop's clamp, so unscaled time follows the clock).

#include "engine/net/Network.h"
#include "sdk/Dispatcher.h"
#include "sdk/SdkSettings.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDir.h"

#include <memory>
#include <string>
#include <vector>

namespace servicestest {

/// Settings of the stand-ins with delays short enough for tests.
sdk::SdkSettings TestSettings();

/// Reads the JSON lines of a file in the data folder.
std::vector<std::string> ReadLines(const std::string& fileName);

class ServicesWorld {
public:
    ServicesWorld();
    ~ServicesWorld();

    /// Runs frames of 0.1 s until `seconds` of real time have passed.
    void Run(float seconds);
    /// One frame of 0.1 s.
    void Frame() { Run(0.1f); }
    /// The app goes to the background (true) or comes back.
    void SetPaused(bool paused) { world.GetApplication().SetPaused(paused); }

    vexatest::TempDir dataFolder;
    std::unique_ptr<vexatest::HeadlessWorld> worldHolder;
    vexatest::HeadlessWorld& world;
    sdk::SdkSystem sdkSystem;
};

} // namespace servicestest
