// The rules of what interrupts a run, against a recorded run: the app sent to the background in and out of play
// and with the pause screen up or not, a pause through the run timer or at once, the timer's late answer during a
// way out, the no-internet lock, ad results and deep links.

#include "flow/run/RunInterruptions.h"

#include "services/AdController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Vexa {
namespace {

using Dromel::GameSessionStatus;

/// A run that records what the interruptions do to it, in order.
class RecordedRun : public RunInterruptions::Run {
public:
    // The defaults describe a live run whose timer is not counting, so a pause goes through at
    // once unless a test sets timerCounts.
    bool live = true;
    bool timerCounts = false;
    bool leaving = false;
    bool hasEconomy = true;
    bool pauseScreenUp = false;
    std::vector<std::string> calls;
    /// The run timer's pending answer (the economy answers a frame later).
    std::function<void(bool)> timerAnswer;
    // Null until Fixture sets it. Pause and PauseContinue below dereference it without a check, so
    // a RecordedRun cannot be used for them on its own.
    RunInterruptions* interruptions = nullptr;

    bool Live() const override { return live; }
    bool TimerCounts() const override { return timerCounts; }
    bool Leaving() const override { return leaving; }
    void Pause(bool state) override {
        calls.push_back(state ? "pause" : "resume");
        interruptions->Pause(state); // the base's own Pause, as a mode that does not replace it
    }
    // Records the call and hands it back to the object under test, so one pause leaves the whole
    // chain in calls: "pause", "continue pause", "play paused".
    void PauseContinue(bool state) override {
        calls.push_back(state ? "continue pause" : "continue resume");
        interruptions->PauseContinue(state);
    }
    void Quit() override { calls.push_back("quit"); }
    // Returning false means no answer will ever come, and the caller then has to go on by itself.
    // Nothing is recorded in that case, so "timer stop" in calls proves that a request was
    // accepted.
    bool PauseTimer(bool state, std::function<void(bool)> then) override {
        if (!hasEconomy) {
            return false;
        }
        calls.push_back(state ? "timer stop" : "timer start");
        // The answer is parked here until the test calls it, which opens a gap between request and
        // answer. The lambda ignores its own argument and passes on the state that was asked for;
        // a second request replaces the first one's answer.
        timerAnswer = [then, state](bool) { then(state); };
        return true;
    }
    void PausePlay(bool state) override { calls.push_back(state ? "play paused" : "play resumed"); }
    bool PauseScreenVisible() const override { return pauseScreenUp; }
    void ShowPauseScreenAtOnce() override {
        calls.push_back("pause screen");
        pauseScreenUp = true;
    }
    void LogBackgroundPause() override { calls.push_back("log"); }
    void LogPauseButton() override { calls.push_back("log button"); }
    void OpenPauseScreen() override {
        calls.push_back("open screen");
        pauseScreenUp = true;
    }
    void ShowPauseButton() override { calls.push_back("pause button"); }
    void OnPauseClosed() override { calls.push_back("mode closes"); }
    void ClosePauseScreen() override {
        calls.push_back("close screen");
        pauseScreenUp = false;
    }
    void Save() override { calls.push_back("save"); }
    void OnRewardedResult(const Dromel::AdViewInfo&) override { calls.push_back("ad result"); }
};

// Ties the two objects to each other: interruptions is built on run, so run has to be declared
// first, and the pointer back is set once both exist. A copied fixture would still point at the
// other one's interruptions.
struct Fixture {
    Fixture() { run.interruptions = &interruptions; }
    RecordedRun run;
    RunInterruptions interruptions{run};
};

using Calls = std::vector<std::string>;

TEST(RunInterruptionsTest, ThePauseButtonAndTheResumeRunTheirStepsInOrder) {
    Fixture f;
    f.run.timerCounts = true;
    // With the timer counting, the list ends at "timer stop": the continuation and the freeze of
    // play wait for the answer, while the screen is already open.
    f.interruptions.PauseButton();
    EXPECT_EQ(f.run.calls, (Calls{"log button", "open screen", "pause", "timer stop"}));
    f.run.timerAnswer(true);
    EXPECT_TRUE(f.run.pauseScreenUp);

    f.run.calls.clear();
    f.interruptions.ResumeButton();
    // The resume also halts at the timer, so "play resumed" is missing here and arrives with the
    // answer below.
    EXPECT_EQ(f.run.calls, (Calls{"pause button", "mode closes", "close screen", "resume", "timer start"}))
        << "the mode's own step comes before play resumes";
    f.run.timerAnswer(false);
    EXPECT_EQ(f.run.calls.back(), "play resumed");
}

TEST(RunInterruptionsTest, TheBackgroundPausesALiveRunInPlayAndAlwaysSaves) {
    struct Case {
        const char* what;
        GameSessionStatus status;
        bool live, pauseScreenUp;
        Calls calls;
    };
    // The full chain for a run whose timer is not counting, hence no "timer stop". Logging comes
    // first because it depends on the pause screen being down, and showing the screen later in the
    // same chain changes that. The save closes the list in each case, paused or not.
    const Calls paused = {"log", "pause", "continue pause", "play paused", "pause screen", "save"};
    for (const Case& c : {
             Case{"waiting on the start in a level", GameSessionStatus::LevelPlay, true, false, paused},
             Case{"on the finish", GameSessionStatus::LevelFinish, true, false, paused},
             Case{"in the menu", GameSessionStatus::Menu, true, false, {"save"}},
             Case{"watching an ad", GameSessionStatus::RewardedAd, true, false, {"save"}},
             Case{"a finished run", GameSessionStatus::LevelPlay, false, false, {"save"}},
             Case{"already paused: logged no second time",
                  GameSessionStatus::LevelPlay,
                  true,
                  true,
                  {"pause", "continue pause", "play paused", "pause screen", "save"}},
         }) {
        SCOPED_TRACE(c.what);
        // A fresh fixture for each case, since the chain leaves pauseScreenUp set and that would
        // suppress "log" in the next one.
        Fixture f;
        f.run.live = c.live;
        f.run.pauseScreenUp = c.pauseScreenUp;
        f.interruptions.EnteredBackground(c.status);
        EXPECT_EQ(f.run.calls, c.calls);
    }
}

TEST(RunInterruptionsTest, APauseGoesThroughTheRunTimerOnlyWhileItCounts) {
    {
        SCOPED_TRACE("in progress: the second half waits for the timer");
        Fixture f;
        f.run.timerCounts = true;
        // Called on the interruptions directly and not through the run, so no "pause" entry
        // precedes the timer's.
        f.interruptions.Pause(true);
        EXPECT_EQ(f.run.calls, (Calls{"timer stop"}));
        // Calling an empty std::function throws, so the test stops here if no answer was stored.
        ASSERT_TRUE(f.run.timerAnswer);
        f.run.timerAnswer(true);
        EXPECT_EQ(f.run.calls, (Calls{"timer stop", "continue pause", "play paused"}));
    }
    {
        SCOPED_TRACE("suspended or finished: at once, the timer untouched");
        Fixture f;
        f.interruptions.Pause(true);
        EXPECT_EQ(f.run.calls, (Calls{"continue pause", "play paused"}));
    }
    {
        SCOPED_TRACE("no economy: at once");
        Fixture f;
        f.run.timerCounts = true;
        // The timer counts, yet PauseTimer refuses; the pause must then take the immediate path or
        // play would stay as it was.
        f.run.hasEconomy = false;
        f.interruptions.Pause(false);
        EXPECT_EQ(f.run.calls, (Calls{"continue resume", "play resumed"}));
    }
}

TEST(RunInterruptionsTest, TheTimersLateAnswerToAPauseCannotFreezeAWayOut) {
    Fixture f;
    f.run.timerCounts = true;
    f.interruptions.Pause(true);
    // Set between the request and its answer, so the leaving flag has to be read when the answer
    // arrives and not when the pause was asked for.
    f.run.leaving = true; // the player quit before the timer answered
    f.run.timerAnswer(true);
    EXPECT_EQ(f.run.calls, (Calls{"timer stop", "continue pause"})) << "play stays running";

    f.run.calls.clear();
    // The leaving flag is still set here: it holds back a pause, not a resume. The direct call
    // also explains why "continue resume" is not recorded.
    f.interruptions.PauseContinue(false);
    EXPECT_EQ(f.run.calls, (Calls{"play resumed"})) << "a resume still goes through";
}

TEST(RunInterruptionsTest, TheNoInternetLockPausesBehindThePauseScreen) {
    Fixture f;
    // The same chain as going to the background, without its log and its save.
    f.interruptions.NoInternetLock();
    EXPECT_EQ(f.run.calls, (Calls{"pause", "continue pause", "play paused", "pause screen"}));
}

TEST(RunInterruptionsTest, AClosingAdRestoresThePlayStatusBeforeTheModeHearsOfIt) {
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "still showing");
        Fixture f;
        // The session status is shared by the whole process, not held by the fixture, so each
        // round sets it anew.
        Dromel::SessionManager::SetSessionStatus(GameSessionStatus::RewardedAd);
        Dromel::AdViewInfo info;
        info.result = closed ? Dromel::AdResult::RewardedClosed : Dromel::AdResult::Opened;
        // Confirms that the controller sorts the two chosen results as the test assumes, so a
        // failure below points at the interruptions.
        ASSERT_EQ(Dromel::AdController::RewardedAdResultClosed(info.result), closed);
        f.interruptions.RewardedResult(info);
        EXPECT_EQ(Dromel::SessionManager::CurrentSessionStatus(),
                  closed ? GameSessionStatus::LevelPlay : GameSessionStatus::RewardedAd);
        // The mode hears of the result in both rounds; the closing decides only the status.
        EXPECT_EQ(f.run.calls, (Calls{"ad result"}));
    }
}

TEST(RunInterruptionsTest, ADeepLinkEndsTheModeThroughItsQuit) {
    Fixture f;
    f.interruptions.DeepLink();
    // Nothing else is called: no pause, and no save from the interruptions themselves.
    EXPECT_EQ(f.run.calls, (Calls{"quit"}));
}

} // namespace
} // namespace Vexa
