/*
 * Builds the world the developer tool tests run in and restores the process-wide state they
 * disturb. The constructor takes a snapshot of the game limits, sets up preferences, screen and
 * input, and then resets the statics; the destructor tears the scene down before resetting them
 * again. The snapshot is shared by all fixtures in the process, so it has to be taken before a
 * test changes a limit.
 */
#include "tests/devtools/playtest/PlaytestFixture.h"

#include "ball/Gameplay.h"
#include "ball/GameplayRig.h"
#include "core/GameConfig.h"
#include "core/utils/TimeUtils.h"
#include "devtools/playtest/DebugControls.h"
#include "devtools/playtest/DebugRespawner.h"
#include "devtools/playtest/PlayTestController.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/storage/Preferences.h"
#include "services/GameAnalyticsController.h"

namespace playtesttest {

namespace {

struct SavedConfig {
    float forceLimit = Vexa::GameConfig::FORCE_LIMIT_GROUND;
    float topMin = Vexa::GameConfig::TOPSPEED_MIN;
    float topMax = Vexa::GameConfig::TOPSPEED_MAX;
    float handlingMin = Vexa::GameConfig::HANDLING_MIN;
    float handlingMax = Vexa::GameConfig::HANDLING_MAX;
    bool developer = Vexa::GameConfig::developerMode;
};

// The static is filled on the first call and not again, so later fixtures restore the same values.
SavedConfig& Saved() {
    static SavedConfig saved;
    return saved;
}

void ResetStatics() {
    Vexa::GameConfig::FORCE_LIMIT_GROUND = Saved().forceLimit;
    Vexa::GameConfig::TOPSPEED_MIN = Saved().topMin;
    Vexa::GameConfig::TOPSPEED_MAX = Saved().topMax;
    Vexa::GameConfig::HANDLING_MIN = Saved().handlingMin;
    Vexa::GameConfig::HANDLING_MAX = Saved().handlingMax;
    Vexa::GameConfig::developerMode = true;
    Vexa::DebugRespawner::cheatingUsed = false;
    Vexa::DebugRespawner::currentLevelOf = nullptr;
    Vexa::DebugControls::justResetProgress = false;
    Vexa::DebugControls::quitApplication = nullptr;
    // Drops a hook that may capture a test object about to be destroyed.
    Vexa::PlayTestController::resourceExists = nullptr;
    Vexa::GameAnalyticsController::racesVersion = Vexa::GameAnalyticsController::RacesVersions::none;
    DromelX::TimeUtils::SetSimulatedNow(std::nullopt);
}

} // namespace

PlaytestFixture::PlaytestFixture() {
    // Called for its side effect: it takes the snapshot.
    Saved();
    engine::Preferences::UseInMemoryStore();
    engine::Input::State().Reset();
    engine::ScreenInfo screen;
    screen.pixelWidth = screen.windowWidth = 1280;
    screen.pixelHeight = screen.windowHeight = 720;
    engine::Input::State().SetScreen(screen);
    engine::Input::State().SetMousePresent(true);
    engine::Display::SetSize(1280, 720);
    physics.World().AddSystem(&input);
    ResetStatics();
}

PlaytestFixture::~PlaytestFixture() {
    physics.World().DestroyScene();
    // The input system is declared after physics and so is destroyed before it; the world must let
    // go of it first.
    physics.World().RemoveSystem(&input);
    engine::Input::State().Reset();
    ResetStatics();
    DromelX::TimeUtils::SetTimeScale(1.0f);
}

Vexa::Gameplay* PlaytestFixture::Rig() {
    Vexa::Gameplay* gameplay = Vexa::Gameplay::CreateFromTemplate();
    // One frame lets the rig start before it is handed out.
    Step(1);
    return gameplay;
}

} // namespace playtesttest
