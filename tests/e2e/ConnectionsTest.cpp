// What the start-up ties together, seen from a running game: the ball's sounds and the ear follow the player's
// ball, a rewarded video silences the game until it ends, a bonus level's music runs faster from its first
// moment, the winter world snows from the launch, offline earnings that fall due during a run reach the player,
// volumes switched on the pause screen outlast a closed window, and the player's program makes no developer tools
// even in developer mode. (The developer build's launches are DeveloperLaunchTest's.)

#include "tests/e2e/MenuDriver.h"

#include "ball/Gameplay.h"
#include "ball/PhysicalSphere.h"
#include "ball/SoundAssets.h"
#include "ball/SoundController.h"
#include "ball/SphereSoundController.h"
#include "ball/VexaTarget.h"
#include "core/Economy.h"
#include "core/GameConfig.h"
#include "core/utils/TimeUtils.h"
#include "flow/OfflineEarningsController.h"
#include "flow/StateGame.h"
#include "level/Environment.h"
#include "sdk/AdMediation.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStart.h"
#include "ui/screens/career/ScreenPause.h"
#include "ui/screens/menu/ScreenOEReward.h"

#include "tests/support/TempDir.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace e2e {
namespace {

using Vexa::StateGameBase;

class Connections : public MenuDriver {
protected:
    Vexa::SoundController* Sound() const {
        engine::GameObject* object = engine::GameObject::Find("SoundController");
        return object != nullptr ? object->GetComponent<Vexa::SoundController>() : nullptr;
    }
    engine::AudioMixer& Mixer() const {
        const Vexa::SoundConfigurationHolder* c = Sound()->DEBUG_GetSoundConfigurationHolder();
        return c != nullptr && c->musicGroup != nullptr && c->musicGroup->GetAudioMixer() != nullptr
                   ? *c->musicGroup->GetAudioMixer()
                   : engine::AudioMixer::Main();
    }
    float Level(const char* parameter) const {
        float db = 0.0f;
        EXPECT_TRUE(Mixer().GetFloat(parameter, db)) << parameter;
        return db;
    }
};

TEST_F(Connections, TheBallsSoundsAndTheEarFollowThePlayersBallAndItsRolling) {
    Launch();
    Vexa::SoundController* sound = Sound();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->currentSphereSoundController.Get(), nullptr);
    Vexa::SphereSoundController& ballSound = *sound->currentSphereSoundController;
    Play();
    ASSERT_EQ(ballSound.vexaTarget.Get(), Ball()->mainVexaTarget.Get())
        << "the ball's sound controller is not given the player's ball";

    // Roll on for a while: the sounds and the ear stay on the ball, and rolling on the ground is heard.
    float loudestRolling = 0.0f;
    float farthestEar = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        Steer();
        const engine::Vector3 ball = Ball()->mainVexaTarget->position;
        const engine::Vector3 ear = sound->audioListener->GetTransform()->GetPosition();
        farthestEar = std::max(farthestEar, (ear - ball).Magnitude());
        if (ballSound.rollingLoopSource && ballSound.rollingLoopSource->IsPlaying()) {
            loudestRolling = std::max(loudestRolling, ballSound.rollingLoopSource->volume);
        }
    }
    Release();
    EXPECT_LT(farthestEar, 0.5f) << "the audio listener does not follow the ball (metres off)";
    EXPECT_LT((ballSound.GetTransform()->GetPosition() - Ball()->mainVexaTarget->position).Magnitude(), 0.5f);
    EXPECT_GT(loudestRolling, 0.0f) << "the rolling loop never sounded while the ball rolled";
}

TEST_F(Connections, ARewardedVideoSilencesTheGameAndItsEndBringsTheVolumesBack) {
    QuickVideos();
    Launch();
    const float music = Level("MusicVolume");
    const float effects = Level("SoundFXVolume");
    ASSERT_GT(music, engine::AudioMixer::SILENT_DB);
    Vexa::UIButton* rewardedCoins = Root().buttonRewardedCoins;
    ASSERT_TRUE(UntilReal([&] { return Reachable(rewardedCoins); }, 5.0)) << "no rewarded coins button on the menu";
    const int coinsBefore = Shared().economy->GetCoins();
    ASSERT_TRUE(Click(rewardedCoins));
    ASSERT_TRUE(UntilReal([] { return sdk::AdMediation::IsShowing(); }, 3.0)) << "the video did not start";
    Frames(2);
    EXPECT_EQ(Level("MusicVolume"), engine::AudioMixer::SILENT_DB) << "the music plays on under the video";
    EXPECT_EQ(Level("SoundFXVolume"), engine::AudioMixer::SILENT_DB) << "the sounds play on under the video";

    ASSERT_TRUE(UntilReal([] { return !sdk::AdMediation::IsShowing(); }, 5.0)) << "the video never ended";
    ASSERT_TRUE(UntilReal([&] { return Shared().economy->GetCoins() > coinsBefore; }, 3.0))
        << "the watched video paid nothing";
    EXPECT_FLOAT_EQ(Level("MusicVolume"), music);
    EXPECT_FLOAT_EQ(Level("SoundFXVolume"), effects);
}

TEST_F(Connections, ABonusLevelsMusicRunsFasterFromItsFirstMoment) {
    SeedRecord([](Vexa::UserInventory& record) { record.lastUnlockedLevel = 4; });
    Launch();
    ASSERT_EQ(Shared().economy->GetLastUnlockedLevel(), 4);
    Vexa::SoundController* sound = Sound();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->musicLoopSource.Get(), nullptr);
    Play();
    EXPECT_FLOAT_EQ(Vexa::SphereSoundController::pitchScale, 1.2f) << "the run started without the bonus pitch";
    // The music glides up from the menu's pitch within half a second of the start, then holds while on the ground.
    SteerUntil([] { return false; }, 0.5f);
    float lowest = 10.0f;
    for (int frame = 0; frame < 90; ++frame) {
        Steer();
        if (Ball()->mainVexaTarget->stateAir == Vexa::VexaTarget::StatesAir::GROUND) {
            lowest = std::min(lowest, sound->musicLoopSource->pitch);
        }
    }
    Release();
    EXPECT_NEAR(lowest, 1.2f, 0.01f) << "the bonus level's music is not at pitch 1.2";
}

TEST_F(Connections, TheWinterWorldSnowsFromTheLaunchAndNoOtherWorldDoes) {
    constexpr int WINTER = 667;
    Launch();
    EXPECT_EQ(Vexa::FXSnowing::Instance(), nullptr) << "snow in the first world";
    SeedRecord([&](Vexa::UserInventory& record) {
        record.environments.push_back(WINTER);
        record.selectedEnvironment = WINTER;
    });
    Launch();
    ASSERT_EQ(Shared().economy->GetSelectedEnvironment(), WINTER);
    EXPECT_EQ(Vexa::EnvironmentSetter::instance()->environmentID, WINTER);
    Vexa::FXSnowing* snow = Vexa::FXSnowing::Instance();
    ASSERT_NE(snow, nullptr) << "no snow in the winter world after the launch";
    EXPECT_EQ(snow->vexaTarget.Get(), Ball()->mainVexaTarget->GetTransform());
}

TEST_F(Connections, OfflineEarningsThatFallDueDuringARunArePaidOnTheReturn) {
    DromelX::DateTime now = DromelX::TimeUtils::MakeUtc(2025, 3, 10);
    DromelX::TimeUtils::SetSimulatedNow(now);
    {
        // The player agreed to offline earnings on an earlier day.
        auto store = engine::PreferencesStore::Open((dataFolder.Path() / engine::Preferences::FILE_NAME).string());
        ASSERT_NE(store, nullptr);
        store->SetString(Vexa::OfflineEarningsController::STORAGE_KEY,
                         R"({"didRequestAuthorisation": true, "hasAuthorisation": true})");
        ASSERT_TRUE(store->Save());
    }
    Launch();
    Play();
    SteerUntil([] { return false; }, 1.0f);
    // An hour in the background in the middle of the run.
    game->App().SetPaused(true);
    Frames(2);
    now = now + std::chrono::hours(1);
    DromelX::TimeUtils::SetSimulatedNow(now);
    game->App().SetPaused(false);
    Frames(10);
    const int due = Vexa::OfflineEarningsController::CoinsForSecondsAway(3600.0f);
    ASSERT_GT(due, 0);
    // Back in the game the hour's coins are offered over the run's pause window; taken, the run goes on.
    Vexa::UI& ui = Root();
    const int coinsBefore = Shared().economy->GetCoins();
    ASSERT_TRUE(Until([&] { return ui.screenOEReward->isVisible; }, 3.0f))
        << "the hour away during the run is never offered";
    ASSERT_TRUE(ClickWhenReachable(ui.screenOEReward->buttonContinue));
    Frames(30);
    EXPECT_EQ(Shared().economy->GetCoins(), coinsBefore + due);
    ASSERT_TRUE(ClickWhenReachable(ui.screenPause->buttonResume, 2.0f));
    SteerToTheFinish();
    ContinueFromTheFinish();
    ASSERT_TRUE(InState("StateMenu")) << "the finish led to " << State();
    DromelX::TimeUtils::SetSimulatedNow(std::nullopt);
}

TEST_F(Connections, MusicAndSoundSwitchedOffOnThePauseScreenStayOffWhenTheWindowIsClosed) {
    Launch();
    Play();
    Release();
    Vexa::UI& ui = Root();
    ASSERT_TRUE(ClickWhenReachable(ui.buttonGamePause));
    ASSERT_TRUE(Until([&] { return ui.screenPause->isVisible; }, 2.0f));
    ASSERT_TRUE(ClickWhenReachable(ui.screenPause->buttonMusic));
    ASSERT_TRUE(ClickWhenReachable(ui.screenPause->buttonSound));
    EXPECT_EQ(Sound()->GetMusicVolume(), 0.0f);
    EXPECT_EQ(Sound()->GetSoundVolume(), 0.0f);
    Quit(); // the window closed from the pause screen, never sent to the background

    {
        auto store = engine::PreferencesStore::Open((dataFolder.Path() / engine::Preferences::FILE_NAME).string());
        ASSERT_NE(store, nullptr);
        const nlohmann::json stored =
            nlohmann::json::parse(store->GetString(Vexa::SoundStorableData::KEY, "{}"), nullptr, false);
        ASSERT_TRUE(stored.is_object()) << store->GetString(Vexa::SoundStorableData::KEY);
        EXPECT_EQ(stored.value("musicVolume", -1.0f), 0.0f) << stored.dump();
        EXPECT_EQ(stored.value("soundVolume", -1.0f), 0.0f) << stored.dump();
    }
    Launch();
    EXPECT_EQ(Sound()->GetMusicVolume(), 0.0f) << "the next launch plays music again";
    EXPECT_EQ(Sound()->GetSoundVolume(), 0.0f) << "the next launch plays sounds again";
}

// The player's program holds no developer tools: a launch that asks for them is refused before anything starts,
// and the build's developer mode (a debug build's) reaches the loading's end, which finds no developer tools to
// make and goes on to the menu without a word.
TEST_F(Connections, ThePlayersGameMakesNoDeveloperToolsEvenInDeveloperMode) {
    {
        engine::LogCapture log;
        Vexa::LaunchOptions options;
        options.headless = true;
        options.dataDir = dataFolder.Path().string();
        options.developer = true;
        int exitCode = 0;
        EXPECT_EQ(Vexa::GameLaunch::Start(options, &exitCode), nullptr);
        EXPECT_EQ(exitCode, 2);
    }
    engine::LogCapture log;
    Vexa::LaunchOptions options;
    options.headless = true;
    options.dataDir = dataFolder.Path().string();
    options.seed = 4;
    int exitCode = 0;
    game = Vexa::GameLaunch::Start(options, &exitCode);
    ASSERT_NE(game, nullptr) << exitCode;
    Vexa::GameConfig::developerMode = true; // as a debug build starts
    ASSERT_TRUE(Until([&] { return InState("StateMenu"); }, 60.0f)) << State();
    Frames(30);
    EXPECT_NE(engine::GameObject::Find("DEBUG View User Inventory"), nullptr) << "the loading's end had developer mode";
    EXPECT_EQ(engine::GameObject::Find("DEBUG Controls"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("DEBUG Respawner"), nullptr);
    for (const engine::LogCapture::Line& line : log.Lines()) {
        EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
    }
    Quit();
    Vexa::GameConfig::RestoreBuildValues();
}

} // namespace
} // namespace e2e
