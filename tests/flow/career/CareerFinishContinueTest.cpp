// The way on from a career finish against a fake level manager and menu and a real economy: pick-a-game after
// every fifth unlocked level, else the reload and the menu with the next level's difficulty, and the picked mode's
// own session behind its fade.

#include "flow/career/CareerFinishContinue.h"

#include "core/GameMode.h"
#include "core/MissionTypes.h"
#include "tests/flow/career/CareerParts.h"

#include <memory>

namespace Vexa::careertest {
namespace {

using GameState = StateGameBase::GameState;

// Keeps the callbacks it is given instead of running them, except for the fade, so a test can look
// at the calls made before a load or a choice completes and then fire the callback by hand.
struct ContinueHost : FakeHost<CareerFinishContinue::Host> {
    using FakeHost::FakeHost;
    void RestoreTimeScale() override { calls.push_back("time"); }
    void DropFinishFlow() override { calls.push_back("drop"); }
    void AdvanceLevel() override { calls.push_back("advance"); }
    // False means the callback was neither kept nor run, so the caller has to carry on to the menu
    // by itself.
    bool LoadLevels(std::function<void()> then) override {
        calls.push_back("load");
        if (!hasLevelManager) {
            return false;
        }
        loaded = std::move(then);
        return true;
    }
    // The call is recorded and both callbacks are kept even when the answer is false. That is how
    // an unavailable pick-a-game shows up as "pick" followed by "load".
    bool ShowPickGame(std::function<void(GameMode)> play, std::function<void()> cont) override {
        calls.push_back("pick");
        onPlay = std::move(play);
        onContinue = std::move(cont);
        return pickGameAvailable;
    }
    bool SetNextDifficulty(int lives) override {
        calls.push_back("difficulty " + std::to_string(lives));
        return true;
    }
    int LivesOnLevelFinish() const override { return 4; }
    // The length is written in tenths of a second, so 0.5 s reads "fade 5". The callback runs
    // inside the call, so whatever happens behind the fade is done when Transition returns.
    void Transition(float seconds, std::function<void()> then) override {
        calls.push_back("fade " + std::to_string(static_cast<int>(seconds * 10.0f)));
        then();
    }
    // Goes to its own list, not to calls, so the fade can be checked as the only entry there.
    void EnterSideMode(GameMode, StateId state) override { entered.push_back(state); }
    void ChangeToMenu() override { calls.push_back("menu"); }

    bool hasLevelManager = true, pickGameAvailable = true;
    std::function<void()> loaded, onContinue;
    std::function<void(GameMode)> onPlay;
    std::vector<StateId> entered;
};

class CareerFinishContinueTest : public CareerParts {
protected:
    ContinueHost host{economy};
    CareerFinishContinue part{host};
};

TEST_F(CareerFinishContinueTest, PickAGameFollowsEveryFifthUnlockedLevelAndOtherwiseTheReloadLeadsToTheMenu) {
    using Calls = std::vector<std::string>;
    // These three come first whichever way the finish leads on, and the comparison is of the whole
    // list, so a changed order fails too.
    const Calls before = {"time", "advance", "drop"};
    struct Case {
        int lastUnlocked;
        bool pickGameAvailable;
        Calls then;
    };
    // Pick-a-game is due when the last unlocked level is one past a multiple of five: 1, 6, 11 and
    // 16 ask for it, while 10 and 12 go straight to the load.
    const Case cases[] = {
        {11, true, {"pick"}}, {6, true, {"pick"}},           {1, true, {"pick"}}, {12, true, {"load"}},
        {10, true, {"load"}}, {16, false, {"pick", "load"}}, // a build without pick-a-game goes back to the menu
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastUnlocked);
        Record().lastUnlockedLevel = c.lastUnlocked;
        // Each case needs a fresh session and, below, a finished run, because the case before
        // closed its session and left the state at preparing.
        economy.StartSession(c.lastUnlocked - 1, std::make_shared<GameObjective>(MissionTypes::NoMission));
        host.pickGameAvailable = c.pickGameAvailable;
        host.calls.clear();
        host.state = GameState::runFinished;
        part.OnFinishContinue();
        Calls expected = before;
        expected.insert(expected.end(), c.then.begin(), c.then.end());
        EXPECT_EQ(host.calls, expected);
        EXPECT_EQ(host.state, GameState::preparing);
        EXPECT_EQ(economy.sessionLevelID, -1) << "the finished level's session is still open";
    }
    host.calls.clear();
    // This is the callback kept by the last case, whose load came after the refused pick. The
    // difficulty and the menu appear only now, which shows that they wait for the levels to be
    // loaded.
    host.loaded();
    EXPECT_EQ(host.calls, (Calls{"difficulty 4", "menu"}));
}

TEST_F(CareerFinishContinueTest, ContinuingFromPickAGameReloadsAndWithoutALevelManagerTheMenuFollowsAtOnce) {
    // Level 6 is one past a multiple of five, so the finish stops at pick-a-game and onContinue is
    // filled for the call below.
    Record().lastUnlockedLevel = 6;
    part.OnFinishContinue();
    host.calls.clear();
    host.onContinue();
    EXPECT_EQ(host.calls, std::vector<std::string>{"load"});
    host.calls.clear();
    // LoadLevels now returns false without keeping its callback, so the difficulty and the menu
    // must follow in the same call instead of after a load.
    host.hasLevelManager = false;
    part.PickGame_OnContinue();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"load", "difficulty 4", "menu"}));
}

TEST_F(CareerFinishContinueTest, APickedModeOpensItsOwnSessionAndIsEnteredBehindTheFade) {
    const std::pair<GameMode, StateId> modes[] = {
        {GameMode::SuperBonus, StateId::GameSBL},    {GameMode::Challenge, StateId::GameCL},
        {GameMode::Race, StateId::GameRL},           {GameMode::BananaFrenzy, StateId::GameBanana},
        {GameMode::PortalRun, StateId::GamePortals}, {GameMode::Football, StateId::GamePVP},
    };
    for (const auto& [mode, state] : modes) {
        host.entered.clear();
        host.calls.clear();
        // Closes the session of the previous mode, without which the check for a session objective
        // below would pass on a leftover one.
        economy.FinishSession();
        part.PickGame_OnPlay(mode);
        EXPECT_EQ(host.entered, std::vector<StateId>{state}) << static_cast<int>(mode);
        EXPECT_EQ(host.calls, std::vector<std::string>{"fade 5"});
        EXPECT_NE(economy.sessionGameObjective, nullptr) << "no session for the side mode";
        // A side mode has a session objective but no career level, so the level id stays at -1
        // while the session is open.
        EXPECT_EQ(economy.sessionLevelID, -1);
    }
    host.entered.clear();
    economy.FinishSession();
    // A mode without a state must be turned away before the session is opened, since both the
    // entered list and the objective are checked to be untouched.
    part.PickGame_OnPlay(GameMode::none);
    EXPECT_TRUE(host.entered.empty());
    EXPECT_EQ(economy.sessionGameObjective, nullptr) << "a session was opened for no mode";
}

} // namespace
} // namespace Vexa::careertest
