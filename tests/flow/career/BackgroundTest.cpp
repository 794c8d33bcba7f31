// Runs interrupted from outside: the game sent to the background through the application's own pause (in the menu
// only the record is saved; in a level whose ball still waits on the start the run pauses at once behind the pause
// screen, and a second trip while paused logs the pause screen no second time), a deep link opened during a run,
// which ends it, and a pause during a run (after the run timer answers) and after it (at once).

#include "tests/flow/career/CareerGame.h"

#include "core/utils/GameTimer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "sdk/DeepLinks.h"
#include "sdk/SdkSettings.h"
#include "services/SessionManager.h"
#include "ui/screens/career/ScreenPause.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace Vexa::careertest {
namespace {

class BackgroundTest : public CareerGame {
protected:
    void Background(bool away) {
        physics.World().GetApplication().SetPaused(away);
        Step(2);
    }
    void SetUp() override {
        CareerGame::SetUp();
        // An events file of this process alone: tests running beside this one log to the shared file.
        sdk::SdkSettings settings = sdk::SdkSettings::Get();
        sharedEventsFile = settings.analytics.eventsFile;
        eventsFile = "background_test_" + std::to_string(::getpid()) + ".jsonl";
        settings.analytics.eventsFile = eventsFile;
        sdk::SdkSettings::Set(settings);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove(std::filesystem::path(engine::Paths::StatePath()) / eventsFile, ignored);
        sdk::SdkSettings settings = sdk::SdkSettings::Get();
        settings.analytics.eventsFile = sharedEventsFile;
        sdk::SdkSettings::Set(settings);
        CareerGame::TearDown();
    }
    /// Pause-screen events logged with the background as their source since the test began.
    int BackgroundPauseEvents() const {
        const std::optional<std::string> text = engine::Files(engine::Paths::StatePath()).ReadText(eventsFile);
        int count = 0;
        for (size_t at = 0; text && (at = text->find("PauseScreen:Source:AppBackground", at)) != std::string::npos;
             ++at) {
            ++count;
        }
        return count;
    }

private:
    std::string eventsFile;
    std::string sharedEventsFile;
};

TEST_F(BackgroundTest, InTheMenuOnlyTheRecordIsSaved) {
    Eco().AddCoins(321);
    Background(true);
    EXPECT_TRUE(Machine().IsCurrent(StateId::Menu));
    EXPECT_FALSE(Root().screenPause->isVisible);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(BackgroundPauseEvents(), 0);
    EXPECT_EQ(UserInventory::CreateInstance()->GetCoins(), Eco().GetCoins()) << "the coins are on disk";
    Background(false);
}

TEST_F(BackgroundTest, ARunWaitingOnTheStartPausesBehindThePauseScreenAndLogsItOnce) {
    StateGame::PrepareCareerStart(Shared());
    ASSERT_TRUE(StateGame::StartFromMenu(Shared(), Machine()));
    StepSeconds(1.0f);
    ASSERT_EQ(Game().gameState, StateGameBase::GameState::runNotStarted);
    ASSERT_TRUE(Root().buttonGamePause->isVisible);
    Eco().AddCoins(55);

    Background(true);
    EXPECT_TRUE(Root().screenPause->isVisible) << "shown at once";
    EXPECT_FALSE(Root().buttonGamePause->isVisible);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the gameplay is paused";
    EXPECT_EQ(Game().gameState, StateGameBase::GameState::runNotStarted) << "no run was started by the pause";
    EXPECT_EQ(UserInventory::CreateInstance()->GetCoins(), Eco().GetCoins()) << "the coins are on disk";
    EXPECT_EQ(BackgroundPauseEvents(), 1);

    // Back, and away again with the pause screen still up: paused as before, no second event.
    Background(false);
    ASSERT_TRUE(Root().screenPause->isVisible);
    Background(true);
    EXPECT_TRUE(Root().screenPause->isVisible);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(BackgroundPauseEvents(), 1);
    Background(false);
}

TEST_F(BackgroundTest, ADeepLinkOpenedDuringARunEndsItInTheMenu) {
    StartRun();
    const int coins = Eco().GetCoins();
    Game().counters.Restore(4, Game().counters.runCollectedKeys);
    sdk::DeepLinks::Activate("vexa://open?earthday");
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 3.0f)) << "the run went on";
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Root().buttonGamePause->isVisible);
    EXPECT_FALSE(Root().screenPause->isVisible);
    EXPECT_EQ(Eco().GetCoins(), coins) << "a run left this way pays nothing";
}

TEST_F(BackgroundTest, APauseOfAFinishedRunStopsTheGameAtOnceAndLeavesTheTimer) {
    using TimerState = DromelX::GameTimer::TimerState;
    // Under way, the pause waits for the run timer to stop (it answers on the next frame).
    StartRun();
    ASSERT_EQ(Eco().runTimer->sessionTimerState, TimerState::running);
    Game().Pause(true);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    Step(3);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(Eco().runTimer->sessionTimerState, TimerState::paused);
    Game().Pause(false);
    Step(3);
    ASSERT_EQ(engine::Time::TimeScale(), 1.0f);
    ASSERT_EQ(Eco().runTimer->sessionTimerState, TimerState::running);

    // Finished, the gameplay pauses at once and the timer is left as the finish left it.
    FinishGate::OnGateEnter.Invoke(Levels().currentFinishGate());
    ASSERT_EQ(Game().gameState, StateGameBase::GameState::runFinished);
    Step(3);
    const TimerState atFinish = Eco().runTimer->sessionTimerState;
    engine::Time::SetTimeScale(1.0f); // whatever the finish's own slow-down did
    Game().Pause(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "at once";
    Step(3);
    EXPECT_EQ(Eco().runTimer->sessionTimerState, atFinish);
}

} // namespace
} // namespace Vexa::careertest
