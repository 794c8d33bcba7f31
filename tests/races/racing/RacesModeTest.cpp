// The races mode: its rules as plain values, and races over the real headless game (the menu's lobby pays, the
// state builds the course from the next window of segments, nine balls line up, the countdown starts the run,
// the standings give the place, the finish pays by place and the way back leads to the menu), with the courses
// made of stand-in segments wherever the game ships none.

#include "tests/flow/career/CareerGame.h"
#include "tests/flow/career/OffscreenShots.h"
#include "tests/flow/career/PathPilot.h"
#include "tests/races/racing/RaceSegments.h"

#include "ball/PhysicalOpponent.h"
#include "ball/PhysicalSphere.h"
#include "engine/core/Random.h"
#include "ball/VexaTarget.h"
#include "core/EconomySettings.h"
#include "core/UserInventory.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/StateMenu.h"
#include "level/CompositeLevel.h"
#include "level/Spawnpoints.h"
#include "races/ml/MLAgentPrefabs.h"
#include "races/ml/VXMLEnvironmentModel.h"
#include "races/racing/MediatorGameFinishRaces.h"
#include "races/ml/RacesRules.h"
#include "races/racing/StateGameRaces.h"
#include "services/DeepLinkingHandler.h"
#include "services/GameAnalyticsController.h"
#include "ui/screens/career/ScreenPause.h"
#include "ui/screens/races/ScreenFinishRaces.h"

#include <algorithm>
#include <set>

namespace Vexa::careertest {
namespace {

using GS = StateGameBase::GameState;
using RacesVersions = GameAnalyticsController::RacesVersions;

// --- the rules ---

TEST(RacesRules, TheSegmentWindowWalksTheCycleByTheRacesFinished) {
    // Each course splits its segments into windows, and the number of finished races picks one,
    // wrapping at the end. With three segments a race there are five windows: after 4 races comes
    // 13 to 15, after 5 the first again. With five segments a race there are seven windows, so
    // race count 6 gives 31 to 35 and 7 wraps.
    const struct {
        RacesVersions version;
        int racesPlayed;
        std::vector<int> expected;
    } cases[] = {
        {RacesVersions::v19, 0, {1, 2, 3}},        {RacesVersions::v20, 0, {1, 2, 3}},
        {RacesVersions::v19, 4, {13, 14, 15}},     {RacesVersions::v19, 5, {1, 2, 3}},
        {RacesVersions::none, 0, {1, 2, 3, 4, 5}}, {RacesVersions::v17, 6, {31, 32, 33, 34, 35}},
        {RacesVersions::none, 7, {1, 2, 3, 4, 5}}, {RacesVersions::none, 1, {6, 7, 8, 9, 10}},
    };
    for (const auto& c : cases) {
        const RacesCourse course = RacesRules::CourseFor(c.version);
        EXPECT_EQ(RacesRules::SegmentCandidates(c.racesPlayed, course.segments, course.cycle), c.expected)
            << GameAnalyticsController::ToString(c.version) << " after " << c.racesPlayed << " races";
    }
    EXPECT_EQ(RacesRules::CourseFor(RacesVersions::v19).segmentVersion, 3);
    EXPECT_EQ(RacesRules::CourseFor(RacesVersions::none).segmentVersion, 2);

    // The seed makes the draw repeatable. The drawn order is random by design, so the result is
    // sorted and only its contents are compared.
    engine::Random::InitState(7);
    std::vector<int> drawn = RacesRules::DrawSegments({13, 14, 15});
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{13, 14, 15})) << "each candidate drawn once";
}

TEST(RacesRules, RewardsAndScoreFollowThePlace) {
    // Places fall into bands of three for coins and tickets, while the score drops by an eighth
    // per place: fourth gives 1 - 3/8 = 0.625 and ninth gives 0.
    const struct {
        int place, coins, tickets;
        float score;
    } cases[] = {{1, 500, 10, 1.0f}, {2, 500, 10, 0.875f}, {3, 500, 10, 0.75f}, {4, 250, 6, 0.625f},
                 {5, 250, 6, 0.5f},  {6, 250, 6, 0.375f},  {7, 100, 3, 0.25f},  {9, 100, 3, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(RacesRules::RewardCoins(c.place), c.coins) << "place " << c.place;
        EXPECT_EQ(RacesRules::RewardTickets(c.place), c.tickets) << "place " << c.place;
        EXPECT_FLOAT_EQ(RacesRules::RaceScore(c.place, {0.0f, 1.0f}), c.score) << "place " << c.place;
    }
}

TEST(RacesRules, HandicapSlotsAndStandings) {
    // On this course the handicap is one minus the score, so good results give the opponents a
    // smaller value. The v19 course below ignores the score: even a score of 1 leaves the handicap
    // at 1.
    const RacesCourse scored = RacesRules::CourseFor(RacesVersions::v20);
    EXPECT_FLOAT_EQ(RacesRules::OpponentHandicap(scored, 0.5f), 0.5f) << "before the first race";
    EXPECT_FLOAT_EQ(RacesRules::OpponentHandicap(scored, 1.0f), 0.0f) << "after a win";
    EXPECT_FLOAT_EQ(RacesRules::OpponentHandicap(scored, 0.0f), 1.0f) << "after a ninth place";
    EXPECT_FLOAT_EQ(RacesRules::OpponentHandicap(RacesRules::CourseFor(RacesVersions::v19), 1.0f), 1.0f);

    // The opponents get the nine slots in rising order with the player's own left out, so no two
    // balls share a slot.
    EXPECT_EQ(RacesRules::OpponentSlots(0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(RacesRules::OpponentSlots(8), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Slot 4 is the middle of the nine and has no offset; lower slots lie on the negative side.
    EXPECT_FLOAT_EQ(RacesRules::SlotOffset(4), 0.0f);
    EXPECT_FLOAT_EQ(RacesRules::SlotOffset(0), -4.8f);

    // Three opponents finished and two unfinished ones ahead on the straight line: the player is sixth.
    vexatest::PhysicsFixture world;
    std::vector<VexaTarget*> balls;
    for (int i = 0; i < 9; ++i) {
        balls.push_back(world.World().CreateObject("Ball")->AddComponent<VexaTarget>());
    }
    // The pointer is kept because ranking reorders the list, after which balls[0] is no longer the
    // player.
    VexaTarget* player = balls[0];
    player->levelStartToFinishProgress = 0.5f;
    // Five values exceed the player's 0.5 (three at 1.0, then 0.7 and 0.6), which makes the player
    // sixth.
    const float others[] = {1.0f, 1.0f, 1.0f, 0.7f, 0.6f, 0.4f, 0.3f, 0.1f};
    for (int i = 0; i < 8; ++i) {
        balls[static_cast<size_t>(i + 1)]->levelStartToFinishProgress = others[i];
    }
    balls.push_back(nullptr); // a ball gone from the scene ranks last and keeps nothing
    RacesRules::RankByProgress(balls);
    EXPECT_EQ(player->inRacePosition, 6);
    // The list is sorted in place from last to first: the null entry is at the front and the
    // leader at the back. Places count from the back, so the extra entry does not shift the
    // player's place.
    EXPECT_EQ(balls.front(), nullptr);
    EXPECT_EQ(balls.back()->levelStartToFinishProgress, 1.0f);
}

TEST(RacesRules, UnfinishedOpponentsGetTimesAfterThePlayersAndTheTableSortsByTime) {
    engine::Random::InitState(3);
    const float t = 61.2f;
    std::vector<RacesResultRow> opponents;
    for (int i = 0; i < 8; ++i) {
        const bool finished = i < 6;
        // The six finished opponents take 40 to 45 seconds, all under the player's 61.2. The two
        // others draw a time between 62.2 and 161.2, so they can never appear to have beaten the
        // player.
        const float time = finished ? 40.0f + static_cast<float>(i) : RacesFinishResult::DrawUnfinishedTime(t);
        if (!finished) {
            EXPECT_GE(time, t + 1.0f);
            EXPECT_LE(time, t + 100.0f);
        }
        opponents.push_back({"Opponent" + std::to_string(i), VexaSphereModels::Cat, time, false});
    }
    // The first argument is the place to pay, counted from 1, while table rows count from 0: place
    // 7 is row 6.
    const RacesFinishResult r =
        RacesFinishResult::Compute(7, {0.0f, 1.0f}, {"Me", VexaSphereModels::OldBall, t, true}, opponents);
    ASSERT_EQ(r.table.size(), 9u);
    EXPECT_TRUE(r.table[6].isPlayer) << "six finished before the player";
    EXPECT_FALSE(r.table[7].isPlayer);
    EXPECT_TRUE(std::is_sorted(r.table.begin(), r.table.end(),
                               [](const RacesResultRow& a, const RacesResultRow& b) { return a.time < b.time; }));
    // An unfinished opponent ahead on the course places the player lower than the times do: the row follows the
    // place paid.
    const RacesFinishResult lower =
        RacesFinishResult::Compute(8, {0.0f, 1.0f}, {"Me", VexaSphereModels::OldBall, t, true}, opponents);
    // By time alone the player would be in row 6 again, but place 8 puts them in row 7.
    EXPECT_TRUE(lower.table[7].isPlayer);
    EXPECT_EQ(lower.rewardCoins, 100);
    EXPECT_EQ(r.rewardCoins, 100);
    EXPECT_EQ(r.rewardTickets, 3);
    // Seventh place scores 1 - 6/8 = 0.25 on the range from 0 to 1.
    EXPECT_FLOAT_EQ(r.score, 0.25f);
}

// --- races over the headless game ---

/// A race fixture over a headless game fixture (the plain one, or one that draws).
template <class Game> class RacesGame : public Game {
protected:
    using Game::Ball;
    using Game::Eco;
    using Game::Machine;
    using Game::Root;
    using Game::Shared;
    using Game::Step;
    using Game::StepUntil;

    // The segments have to be registered before a race builds its course. Serving them for each
    // test is fine, since paths that already exist are skipped. The races version is static, so it
    // is set here and again in TearDown to keep one test's choice out of the next; none means five
    // segments of version 2.
    void SetUp() override {
        Game::SetUp();
        racestest::ServeRaceSegments();
        GameAnalyticsController::racesVersion = RacesVersions::none;
    }
    void TearDown() override {
        GameAnalyticsController::racesVersion = RacesVersions::none;
        Game::TearDown();
    }

    // The template keyword is required here because Machine comes from a base class that depends
    // on Game.
    StateGameRaces& Races() { return *Machine().template GetState<StateGameRaces>(StateId::GameRaces); }
    StateMenu& Menu() { return *Machine().template GetState<StateMenu>(StateId::Menu); }

    /// Opens the lobby and presses its RACE button with ten tickets, as the player does.
    void RaceFromTheLobby() {
        // Adding only the difference brings the balance to exactly the entry cost. A test that
        // races repeatedly can therefore start with winnings left over: after a fourth place paid
        // 6 tickets, 4 are added.
        Eco().AddTickets(StateMenu::RACE_TICKETS_COST - Eco().GetTickets(), 0);
        Menu().ScreenHome_OnRaces();
        Menu().StartRaces_OnRace();
    }
    /// Races from the lobby and waits for the run to start.
    void StartRace() {
        RaceFromTheLobby();
        // A failed ASSERT in a helper leaves only the helper, not the test that called it, so
        // later failures in a test may stem from here.
        ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::GameRaces); }, 2.0f));
        ASSERT_TRUE(StepUntil([&] { return Races().gameState == GS::runInProgress; }, 8.0f));
    }
    /// Holds the opponents still, marks the first `finished` of them as through the finish, puts the player ahead of
    /// all the others and rolls the player through the finish.
    void FinishWithOpponentsAhead(int finished) {
        StateGameRaces& r = Races();
        // The agents are stopped before anything is marked, so that none moves on and changes the
        // standings while the finish is set up. The model exists only during a race, so StartRace
        // has to come first.
        r.model->ActivateAgents(false);
        for (int i = 0; i < finished; ++i) {
            r.Model_OnAgentFinished(Shared().opponentsVexaTargets[static_cast<size_t>(i)].Get());
        }
        Ball().spawnPoint = r.GetStartLocation(RacesRules::DEFAULT_PLAYER_SLOT);
        // Twelve metres beyond the start slot is ahead of opponents that have barely left the
        // line. The lead holds only for a short time, so tests that check the place call this
        // straight after StartRace. The player's place is then the number of finished opponents
        // plus one.
        Ball().spawnPoint.position = Ball().spawnPoint.position + engine::Vector3(0.0f, 0.0f, 12.0f);
        Ball().Respawn(5.0f);
        // A few frames let the new position take effect before the standings are read.
        Step(3);
        // The event is raised directly, so the ball does not have to travel the rest of the
        // course.
        Ball().OnFinishReached.Invoke();
    }
    ScreenFinishRaces* FinishWindow() { return Root().screenFinishRaces; }
    // The waiting helpers return the outcome instead of asserting, so that the test itself can
    // stop when the wait runs out.
    bool FinishWindowUp() {
        return StepUntil([&] { return FinishWindow() != nullptr && FinishWindow()->isVisible; }, 4.0f);
    }
    bool BackAtMenu() {
        return StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 6.0f);
    }
};

class RacesMode : public RacesGame<CareerGame> {};

TEST_F(RacesMode, TheLobbysRaceBuildsTheCourseAndLinesUpNineBalls) {
    RaceFromTheLobby();
    EXPECT_EQ(Eco().GetTickets(), 0) << "the lobby took the race's ten tickets";
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::GameRaces); }, 2.0f));
    StateGameRaces& r = Races();
    ASSERT_NE(r.currentLevel.Get(), nullptr);
    // A sorted copy is compared because the segments are drawn in random order; the state's own
    // list keeps the order in which they are raced.
    std::vector<int> chosen = r.chosenSegments;
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, (std::vector<int>{1, 2, 3, 4, 5})) << "the first race plays the cycle's first window";
    ASSERT_TRUE(StepUntil([&] { return r.gameState == GS::countdown; }, 3.0f));
    EXPECT_EQ(r.currentLevel->levels.size(), 6u) << "the start segment and five race segments";
    EXPECT_EQ(r.currentLevel->spawnpoints.size(), 5u) << "a spawnpoint at the start of every race segment";
    ASSERT_EQ(r.allVexaTargets.size(), 9u);
    ASSERT_EQ(Shared().opponentsVexaTargets.size(), 8u);
    // Opponent i belongs on the i-th free slot. If the player holds slot 4, for example, opponents
    // 0 to 3 stand on slots 0 to 3 and opponents 4 to 7 on slots 5 to 8.
    const std::vector<int> slots = RacesRules::OpponentSlots(r.playerStartPos);
    for (size_t i = 0; i < 8; ++i) {
        VexaTarget* opponent = Shared().opponentsVexaTargets[i].Get();
        ASSERT_NE(opponent, nullptr);
        EXPECT_EQ(opponent->playerName, Shared().opponentsNames[i]);
        EXPECT_LT(engine::Vector3::Distance(opponent->position, r.GetStartLocation(slots[i]).position), 0.6f)
            << "opponent " << i << " stands on slot " << slots[i];
        // A finish time of -1 marks a ball that has not finished yet.
        EXPECT_EQ(opponent->inRaceFinishTime, -1.0f);
    }
    EXPECT_FALSE(Ball().GetVexaTarget()->physicalSphere->isInteractable) << "no steering before GO!";
    ASSERT_TRUE(StepUntil([&] { return r.gameState == GS::runInProgress; }, 4.0f));
    EXPECT_TRUE(Ball().GetVexaTarget()->physicalSphere->isInteractable);
    // The pilot follows the level's own first camera path, which a joined course lacks, so the
    // path has to be added before the first Steer.
    racestest::GivePilotAPath(*r.currentLevel.Get());
    const engine::Vector3 from = Ball().GetVexaTarget()->position;
    PathPilot pilot;
    // Steering is given afresh before every single frame, for 180 frames in all.
    for (int i = 0; i < 3 * 60; ++i) {
        pilot.Steer(Ball(), *r.currentLevel.Get());
        Step();
    }
    EXPECT_GT(engine::Vector3::Distance(Ball().GetVexaTarget()->position, from), 2.0f)
        << "the player's ball rolls when steered";
    int moving = 0;
    for (const auto& ref : Shared().opponentsVexaTargets) {
        // Some ten metres from the start: a ball left standing never gets there, one held back by its pacing or
        // bumped by a neighbour does.
        moving += ref.Get()->levelStartToFinishProgress > 0.03f ? 1 : 0;
    }
    EXPECT_EQ(moving, 8) << "every opponent drives off after GO!";
    int places = 0;
    for (const auto& ref : r.allVexaTargets) {
        // Each place sets its own bit, so nine balls fill bits 1 to 9 only if no place repeats.
        // Two balls on the same place would leave a bit clear, and a ball without a place would
        // set bit 0.
        places |= 1 << ref.Get()->inRacePosition;
    }
    EXPECT_EQ(places, 0b1111111110) << "places 1 to 9 each given once";
}

TEST_F(RacesMode, TheFinishWindowFillsItsBandsAndMarksThePlayersRow) {
    ScreenFinishRaces* window = FinishWindow();
    ASSERT_NE(window, nullptr);
    // The window is filled by hand here, without a race, so its layout can be checked for chosen
    // rows and rewards.
    window->Show(true);
    const std::vector<std::string> names = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
    const std::vector<VexaSphereModels> balls(9, VexaSphereModels::Cat);
    const auto active = [](engine::Component* c) { return c != nullptr && c->GetGameObject()->ActiveSelf(); };
    // Rows count from 0, so these are third and sixth place. Both cases use the same window: the
    // second has to move the marker away from row 2 and hide the ticket parts that the first one
    // showed.
    const struct { int row, coins, tickets; } cases[] = {{2, 500, 10}, {5, 250, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        // The 2 is the claim multiplier: 500 coins earned make the claim button read 1000.
        window->SetDetails(names, balls, c.row, c.coins, c.tickets, 2, EconomySettings::racesRewardsCoins,
                           EconomySettings::racesRewardsTickets);
        ASSERT_EQ(window->listLabelsNames.size(), 9u);
        ASSERT_EQ(window->listLabelsRewardsCoins.size(), 3u);
        // Index 4 is the fifth row, labelled 5; the reward labels have one entry per band of three
        // places, so index 1 is the band for places 4 to 6.
        EXPECT_EQ(window->listLabelsNames[4]->GetText(), "E");
        EXPECT_EQ(window->listLabelsNumbers[4]->GetText(), "5");
        EXPECT_EQ(window->listLabelsRewardsCoins[1]->GetText(), "250");
        EXPECT_EQ(window->buttonClaimLabel->GetText(), std::to_string(c.coins * 2));
        EXPECT_EQ(window->MarkedRow(), c.row);
        EXPECT_EQ(window->playerMarker->GetTransform()->GetParent(),
                  window->listImagesBalls[static_cast<size_t>(c.row)]->GetTransform()->GetParent())
            << "the marker moved into the player's row";
        EXPECT_TRUE(window->MarkerSwing().IsActive());
        // Without tickets earned, no ticket reward shows, in the bands or earned; the coins stay.
        EXPECT_EQ(active(window->rewardTickets), c.tickets > 0);
        EXPECT_EQ(active(window->listLabelsRewardsTickets[0]), c.tickets > 0);
        EXPECT_EQ(active(window->listLabelsRewardsTicketsIcons[2]), c.tickets > 0);
        EXPECT_TRUE(active(window->rewardCoins));
    }
    window->Hide(true);
    // Hiding must stop the swing and return both arrows to their mirrored rest positions, or the
    // next showing would start from wherever the animation stopped.
    EXPECT_FALSE(window->MarkerSwing().IsActive());
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(window->playerMarkerArrowL->GetGameObject())->GetAnchoredPosition().x,
                    -ScreenFinishRaces::ARROW_REST_X);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(window->playerMarkerArrowR->GetGameObject())->GetAnchoredPosition().x,
                    ScreenFinishRaces::ARROW_REST_X);
}

TEST_F(RacesMode, ThePlaceFromTheStandingsPaysItsBandOnceAndCountsTheRace) {
    // The cases sit on the edges of the reward bands: places 1 and 3, 4 and 6, 7 and 9. One of
    // them takes the doubled claim and the others continue without it.
    const struct {
        int opponentsFinished;
        bool claim;
    } cases[] = {{0, false}, {2, false}, {3, true}, {5, false}, {6, false}, {8, false}};
    for (const auto& c : cases) {
        const int place = c.opponentsFinished + 1;
        SCOPED_TRACE("place " + std::to_string(place));
        StartRace();
        // The balances are read after the start, when the entry cost has already been taken, so
        // the sums at the end contain only the reward.
        const int coins = Eco().GetCoins();
        const int tickets = Eco().GetTickets();
        const int played = Eco().GetTotalRacesPlayed();
        FinishWithOpponentsAhead(c.opponentsFinished);
        ASSERT_EQ(Races().gameState, GS::runFinished);
        EXPECT_EQ(Ball().GetVexaTarget()->inRacePosition, place);
        ASSERT_TRUE(FinishWindowUp());
        // The marked row counts from 0 and the place from 1.
        EXPECT_EQ(FinishWindow()->MarkedRow(), place - 1);
        EXPECT_EQ(FinishWindow()->rewardCoins->GetText(), std::to_string(RacesRules::RewardCoins(place)));
        EXPECT_EQ(FinishWindow()->buttonClaimLabel->GetText(), std::to_string(RacesRules::RewardCoins(place) * 2));
        EXPECT_EQ(Eco().GetTotalRacesPlayed(), played + 1) << "counted when the result stands";
        // The score recorded is that of the race just run: fourth place, for example, gives 0.625
        // whatever the earlier rounds brought.
        EXPECT_FLOAT_EQ(Eco().GetRacesScore(1), RacesRules::RaceScore(place, {0.0f, 1.0f}));
        const int multiplier = c.claim ? 2 : 1;
        if (c.claim) {
            Click(FinishWindow()->buttonClaim);
            // The claimed coins do not arrive with the click, so the test waits for the balance to
            // change before it expects the menu.
            ASSERT_TRUE(StepUntil([&] { return Eco().GetCoins() != coins; }, 8.0f));
        } else {
            // The continue button appears later than the window itself, so it has to be waited for
            // before it can be pressed.
            ASSERT_TRUE(StepUntil([&] { return FinishWindow()->buttonContinue->isVisible; }, 4.0f));
            Click(FinishWindow()->buttonContinue);
            Click(FinishWindow()->buttonContinue); // a second tap while the coins fly pays nothing more
        }
        ASSERT_TRUE(BackAtMenu());
        // An exact sum catches a missing payment as well as a double one. The multiplier applies
        // to coins only: a claimed fourth place pays 250 * 2 = 500 coins but still 6 tickets.
        EXPECT_EQ(Eco().GetCoins(), coins + RacesRules::RewardCoins(place) * multiplier);
        EXPECT_EQ(Eco().GetTickets(), tickets + RacesRules::RewardTickets(place));
        Step(2);
    }
}

TEST_F(RacesMode, LeavingWhileTheFinishWindowIsUpTakesTheOfferedRewardOnce) {
    // The link arrives once with the reward still on offer and once after it was accepted. Both
    // must end with the same single, undoubled payment.
    const struct {
        const char* what;
        bool afterContinue;
    } cases[] = {{"a deep link before any choice", false}, {"a deep link while the coins fly", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartRace();
        // Read after the entry cost was taken, so only the reward can change these balances.
        const int coins = Eco().GetCoins();
        const int tickets = Eco().GetTickets();
        FinishWithOpponentsAhead(4); // fifth: 250 coins, 6 tickets
        ASSERT_TRUE(FinishWindowUp());
        if (c.afterContinue) {
            ASSERT_TRUE(StepUntil([&] { return FinishWindow()->buttonContinue->isVisible; }, 4.0f));
            // No frames are stepped between this click and the link, so the link arrives while the
            // payment is still under way.
            Click(FinishWindow()->buttonContinue);
        }
        DeepLinkingHandler::OnDeepLinkActivated.Invoke(DeepLinkingHandler::Param::epicrace);
        ASSERT_TRUE(BackAtMenu());
        StepSeconds(3.0f); // nothing left over pays again
        EXPECT_EQ(Eco().GetCoins(), coins + 250);
        EXPECT_EQ(Eco().GetTickets(), tickets + 6);
        // Checked again after the wait, since the link must not pull the game out of the menu
        // later on.
        EXPECT_TRUE(Machine().IsCurrent(StateId::Menu));
    }
}

TEST_F(RacesMode, SegmentTimesRunBetweenSpawnpointsInOrder) {
    StartRace();
    StateGameRaces& r = Races();
    const auto spawnpoint = [&](int number) -> engine::Collider* {
        // Looked up by number rather than by position in the list; a number that no spawnpoint
        // carries gives null.
        for (Spawnpoint* s : r.currentLevel->spawnpoints) {
            if (s->spawnpointNumber == number) {
                return s->triggerCollider;
            }
        }
        return nullptr;
    };
    const auto times = [&](int segment) {
        // Times are stored under the id of the segment, not its position in the race, so position
        // 3 is first turned into an id through chosenSegments[2]. A segment without any record
        // counts as zero times.
        const UserRacesLevelData* d =
            Eco().Debug_GetUserInvetory()->racesLevelData.Find(r.chosenSegments[static_cast<size_t>(segment - 1)]);
        return d != nullptr ? d->lastResults.size() : 0u;
    };
    ASSERT_NE(spawnpoint(4), nullptr);
    // Segment n is timed from spawnpoint n to spawnpoint n + 1, and only when the two are reached
    // one after the other. Jumping from 1 to 3 therefore gives no time for segments 1 and 2, but
    // starts the clock for segment 3.
    r.Gameplay_OnSpawnpointReached(spawnpoint(1)); // the first: records nothing
    StepSeconds(0.5f);
    r.Gameplay_OnSpawnpointReached(spawnpoint(3)); // out of order: records nothing
    StepSeconds(1.0f);
    // If this second touch restarted the clock, segment 3 would come out at one second instead of
    // two.
    r.Gameplay_OnSpawnpointReached(spawnpoint(3)); // touched again after a respawn: the clock runs on
    StepSeconds(1.0f);
    r.Gameplay_OnSpawnpointReached(spawnpoint(4)); // segment 3, two seconds
    EXPECT_EQ(times(1), 0u);
    EXPECT_EQ(times(2), 0u);
    ASSERT_EQ(times(3), 1u);
    const UserRacesLevelData* d = Eco().Debug_GetUserInvetory()->racesLevelData.Find(r.chosenSegments[2]);
    // The two waits of one second since spawnpoint 3 was first reached add up to 2; the half
    // second before it is not part of this segment. The tolerance leaves room for whole frames.
    EXPECT_NEAR(d->lastResults[0], 2.0f, 0.1f);
    // Races without a version use segments of version 2, and the record keeps that number with the
    // times.
    EXPECT_EQ(d->levelVersion, 2);
    FinishWithOpponentsAhead(0); // the last checkpoint reached was 4 of 5: no time for the last segment
    EXPECT_EQ(times(4), 0u);
    EXPECT_EQ(times(5), 0u);
}

TEST_F(RacesMode, ARaceLeftMidwayPaysNothingAndCountsNoRace) {
    StartRace();
    // Taken after the lobby charged for the race, so equal balances at the end also mean that
    // quitting does not refund the tickets.
    const int coins = Eco().GetCoins();
    const int tickets = Eco().GetTickets();
    std::vector<int> window = Races().chosenSegments;
    std::sort(window.begin(), window.end());
    StepSeconds(1.0f);
    Click(Root().buttonGamePause);
    EXPECT_TRUE(Root().screenPause->isVisible);
    StepSeconds(1.0f);
    Click(Root().screenPause->buttonQuit);
    ASSERT_TRUE(BackAtMenu());
    Step(2);
    EXPECT_EQ(Eco().GetCoins(), coins);
    EXPECT_EQ(Eco().GetTickets(), tickets);
    EXPECT_EQ(Eco().GetTotalRacesPlayed(), 0);
    // The race is left from the pause window, so time must be running at normal speed again in the
    // menu.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Races().model, nullptr) << "the opponents are gone with the race";
    // The next race plays the same window, in a new draw.
    StartRace();
    // The window depends on the number of finished races, which is still 0, so the same five
    // segments come up. Their order may differ, hence the sorting.
    std::vector<int> again = Races().chosenSegments;
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, window);
}

TEST_F(RacesMode, ARaceWhoseOpponentsAreMissingTakesNothingOrGivesItBack) {
    // Without the environment's template no opponents can be made, which is what IsPlayable has to
    // notice.
    PrefabLibrary::Unregister(VXMLEnvironmentModel::TEMPLATE_PATH);
    ASSERT_FALSE(PrefabLibrary::Exists(VXMLEnvironmentModel::TEMPLATE_PATH));
    // The lobby asks first: nothing is taken and the menu stays.
    EXPECT_FALSE(Races().IsPlayable());
    RaceFromTheLobby();
    StepSeconds(1.0f);
    EXPECT_TRUE(Machine().IsCurrent(StateId::Menu));
    // The helper had filled the balance up to the entry cost, so finding the full cost here shows
    // that the lobby charged nothing.
    EXPECT_EQ(Eco().GetTickets(), StateMenu::RACE_TICKETS_COST);
    // Entered all the same after paying: the race gives the tickets back and the menu returns, the career intact.
    ASSERT_TRUE(Eco().ConsumeTickets(StateMenu::RACE_TICKETS_COST));
    // This skips the lobby, so the payment it would have noted is written by hand; the race reads
    // it to know how much to give back.
    Menu().racesEntryPayment = {StateMenu::RACE_TICKETS_COST, 0};
    Machine().ChangeState(StateId::GameRaces);
    ASSERT_TRUE(BackAtMenu());
    EXPECT_EQ(Eco().GetTickets(), StateMenu::RACE_TICKETS_COST);
    EXPECT_NE(Levels().currentFinishGate(), nullptr) << "the career window was not torn down";
    // The template registry is shared, so the template goes back in for the tests that follow.
    MLAgentPrefabs::Register();
    EXPECT_TRUE(Races().IsPlayable());
}

TEST_F(RacesMode, ARaceWhoseSegmentFailsToLoadGivesTheTicketsBack) {
    // A segment of the first window whose template holds no level: the course fails while it is being built.
    const std::string path = racestest::SegmentPath(3, 2, RacesRules::SEGMENT_PREFIX);
    PrefabLibrary::Register(path, [](engine::GameObject&) {});
    RaceFromTheLobby();
    EXPECT_EQ(Eco().GetTickets(), 0) << "the lobby could not know";
    // Unlike with a missing environment template, the race state is really entered here and then
    // has to find its own way back to the menu.
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::GameRaces); }, 2.0f));
    ASSERT_TRUE(BackAtMenu());
    EXPECT_EQ(Eco().GetTickets(), StateMenu::RACE_TICKETS_COST);
    EXPECT_EQ(Eco().GetTotalRacesPlayed(), 0);
    EXPECT_EQ(Races().model, nullptr);
    EXPECT_NE(Levels().currentFinishGate(), nullptr) << "the career window is back";
    // The empty template has to be removed first, because ServeRaceSegments leaves any path that
    // is already registered as it is.
    PrefabLibrary::Unregister(path);
    racestest::ServeRaceSegments();
}

// The start line, a race under way with its standings, and the finish window, drawn with software OpenGL at a
// phone's portrait size into the folder in VEXA_RACES_SCREENSHOTS (the test's temporary folder when unset).
class RacesScreenshots : public RacesGame<WithOffscreenShots<CareerGame>> {};

TEST_F(RacesScreenshots, StartRunAndFinish) {
    RaceFromTheLobby();
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::GameRaces); }, 2.0f));
    ASSERT_TRUE(StepUntil([&] { return Races().gameState == GS::countdown; }, 3.0f));
    // A condition that never holds turns StepUntil into a plain wait of 1.2 seconds; its result is
    // false by design and is not checked.
    StepUntil([] { return false; }, 1.2f); // the transition lifts; "3" is up
    EXPECT_TRUE(Shoot("VEXA_RACES_SCREENSHOTS", "races-start.png"));
    ASSERT_TRUE(StepUntil([&] { return Races().gameState == GS::runInProgress; }, 4.0f));
    racestest::GivePilotAPath(*Races().currentLevel.Get());
    PathPilot pilot;
    // The run lasts 360 frames so that the field has spread out along the course before the
    // picture is taken.
    for (int i = 0; i < 6 * 60; ++i) {
        pilot.Steer(Ball(), *Races().currentLevel.Get());
        Step();
    }
    EXPECT_TRUE(Shoot("VEXA_RACES_SCREENSHOTS", "races-run.png"));
    // After such a long run the opponents may be farther along than the player's new spot, so the
    // place is not checked here.
    FinishWithOpponentsAhead(3);
    ASSERT_TRUE(FinishWindowUp());
    StepUntil([] { return false; }, 2.5f); // the continue button has come in
    EXPECT_TRUE(Shoot("VEXA_RACES_SCREENSHOTS", "races-finish.png"));
}

} // namespace
} // namespace Vexa::careertest
