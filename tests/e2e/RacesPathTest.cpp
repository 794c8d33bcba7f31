// A race as the player has it: from the menu's home screen the races lobby's RACE button (paid with ten race
// tickets) starts a race against eight opponents; the player's bot rolls the course, the opponents finish it, the
// finish window gives the place and the reward of its band, and the record on disk holds the reward, the race
// score and the race counted. Courses are the shipped race segments, or stand-in segments where none ship.

#include "tests/e2e/MenuDriver.h"
#include "tests/e2e/PilotedRace.h"
#include "tests/races/racing/RaceSegments.h"

#include "ball/Gameplay.h"
#include "core/Economy.h"
#include "level/CompositeLevel.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "level/FinishGate.h"
#include "ball/PhysicalSphere.h"
#include "engine/physics/Rigidbody.h"
#include "tests/flow/career/PathPilot.h"
#include "ball/VexaTarget.h"
#include "engine/ui/Text.h"
#include "races/ml/RacesRules.h"
#include "races/racing/StateGameRaces.h"
#include "ui/HudButtons.h"
#include "ui/screens/menu/ScreenHome.h"
#include "ui/screens/menu/ScreenStartRaces.h"
#include "ui/screens/races/ScreenFinishRaces.h"

namespace e2e {
namespace {

class RacesPath : public MenuDriver {
protected:
    void SetUp() override {
        MenuDriver::SetUp();
        Vexa::racestest::ServeRaceSegments();
    }
    Vexa::StateGameRaces& Races() const {
        return *Entry().GetStateMachine()->GetState<Vexa::StateGameRaces>(Vexa::StateId::GameRaces);
    }
    /// From the home screen: the races lobby's RACE, until the race runs.
    void StartRaceFromTheLobby() {
        Vexa::UI& ui = Root();
        ASSERT_TRUE(ClickWhenReachable(ui.screenHome->buttonRaces));
        ASSERT_TRUE(ClickWhenReachable(ui.screenStartRaces->buttonRace, 5.0f));
        ASSERT_TRUE(Until([&] { return InState("StateGameRaces"); }, 3.0f)) << "in " << State();
        ASSERT_TRUE(Until([&] { return Races().gameState == Vexa::StateGameBase::GameState::runInProgress; }, 8.0f));
    }
};

TEST_F(RacesPath, TheLobbysRaceIsRacedToTheFinishAndItsRewardIsSaved) {
    SeedRecord([](Vexa::UserInventory& record) {
        record.lastUnlockedLevel = 15; // the races open at level 15
        record.tickets = 10;
    });
    Launch();
    DismissMenuPopups();
    const Wallet before = StoredWallet();
    Vexa::UI& ui = Root();
    ASSERT_NO_FATAL_FAILURE(StartRaceFromTheLobby());
    using GS = Vexa::StateGameBase::GameState;
    ASSERT_EQ(Shared().opponentsVexaTargets.size(), 8u);
    levelSource = [this] { return static_cast<Vexa::Level*>(Races().currentLevel.Get()); };
    Vexa::racestest::GivePilotAPath(*Races().currentLevel.Get());

    steerSpeed = Vexa::careertest::PathPilot::SPEED; // a straight, wide course: cruise
    ASSERT_TRUE(SteerUntil([&] { return Races().gameState == GS::runFinished; }, 240.0f))
        << "the bot did not finish; progress "
        << (Races().currentVexaTarget != nullptr ? Races().currentVexaTarget->levelStartToFinishProgress : -1.0f)
        << " at " << Ball()->GetVexaTarget()->position.x << "," << Ball()->GetVexaTarget()->position.y << ","
        << Ball()->GetVexaTarget()->position.z << " finish at " << Races().currentLevel->pointFinish.position.z
        << " state " << static_cast<int>(Races().gameState) << " spawn " << Races().respawns.currentSpawnpointNumber
        << " interactable " << Ball()->physicalSphere->isInteractable << " v "
        << Ball()->physicalSphere->rigidBody->GetVelocity().z << " push "
        << Vexa::careertest::PathPilot().ScreenPush(*Ball(), *Races().currentLevel.Get()).has_value() << " platform "
        << (Races().finishPlatform ? Races().finishPlatform->GetTransform()->GetPosition().z : -1.0f) << " active "
        << (Races().finishPlatform && Races().finishPlatform->isActivated);
    Release();
    const int place = Races().currentVexaTarget->inRacePosition;
    ASSERT_GE(place, 1);
    ASSERT_LE(place, 9);
    // The opponents race on after the player's finish; each reaches the finish line.
    EXPECT_TRUE(Until(
        [&] {
            int finished = 0;
            for (const auto& ref : Shared().opponentsVexaTargets) {
                finished += ref && ref.Get()->inRaceFinished ? 1 : 0;
            }
            return finished == 8;
        },
        60.0f))
        << "not every opponent finished the course:" << [&] {
               std::string where;
               for (const auto& ref : Shared().opponentsVexaTargets) {
                   if (ref && !ref.Get()->inRaceFinished) {
                       where += " " + std::to_string(ref.Get()->levelStartToFinishProgress) + " at y " +
                                std::to_string(ref.Get()->position.y) + " z " + std::to_string(ref.Get()->position.z);
                   }
               }
               return where;
           }();

    Vexa::ScreenFinishRaces* window = ui.screenFinishRaces;
    ASSERT_TRUE(Until([&] { return window->isVisible; }, 5.0f));
    EXPECT_EQ(window->MarkedRow(), place - 1);
    EXPECT_EQ(window->rewardCoins->GetText(), std::to_string(Vexa::RacesRules::RewardCoins(place)));
    ASSERT_TRUE(ClickWhenReachable(window->buttonContinue, 5.0f));
    ASSERT_TRUE(Until([&] { return InState("StateMenu"); }, 8.0f)) << "in " << State();

    const Wallet after = StoredWallet();
    EXPECT_EQ(after.coins, before.coins + Vexa::RacesRules::RewardCoins(place));
    EXPECT_EQ(after.tickets, before.tickets - 10 + Vexa::RacesRules::RewardTickets(place));
    const std::unique_ptr<Vexa::UserInventory> record = StoredRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->totalRacesPlayed, 1);
    ASSERT_EQ(record->lastRacesResults.size(), 1u);
    EXPECT_FLOAT_EQ(record->lastRacesResults[0], Vexa::RacesRules::RaceScore(place, {0.0f, 1.0f}));
    // The bot took the five spawnpoints in order: each segment's time is kept, the last one's up to the finish.
    EXPECT_EQ(record->serializedRacesLevelData.size(), 5u);
    for (const Vexa::UserRacesLevelData& segment : record->serializedRacesLevelData) {
        EXPECT_EQ(segment.lastResults.size(), 1u) << "segment " << segment.levelID;
        EXPECT_EQ(segment.levelVersion, 2);
    }
    Quit();
}

// A fall late in a race, past the course's last checkpoint (rolled past off the middle of the track, as a player
// does), brings the ball back at that checkpoint, not near the start.
TEST_F(RacesPath, AFallLateInTheRaceComesBackAtTheLastCheckpointReached) {
    SeedRecord([](Vexa::UserInventory& record) {
        record.lastUnlockedLevel = 15;
        record.tickets = 10;
    });
    Launch();
    DismissMenuPopups();
    ASSERT_NO_FATAL_FAILURE(StartRaceFromTheLobby());
    Vexa::CompositeLevel* course = Races().currentLevel.Get();
    levelSource = [course] { return static_cast<Vexa::Level*>(course); };
    Vexa::racestest::GivePilotAPath(*course);
    const int last = static_cast<int>(course->spawnpoints.size());
    ASSERT_GE(last, 2);
    steerSpeed = Vexa::careertest::PathPilot::SPEED;
    steerLane = 2.5f; // a player keeps a line of their own, clear of the middle of the track
    ASSERT_TRUE(SteerUntil(
        [&] { return course->GetStartToFinishProgress(Ball()->physicalSphere->rigidBody->GetPosition()) > 0.9f; },
        200.0f))
        << "the bot did not roll past the last checkpoint";
    ASSERT_EQ(Races().respawns.currentSpawnpointNumber, last)
        << "rolling past the checkpoints off the middle took none";
    const engine::Vector3 checkpoint = course->GetSpawnpointByNumber(last, engine::Space::World).position;
    Vexa::Economy& economy = *Shared().economy;
    const int deaths = economy.GetDeathCount();
    ASSERT_TRUE(SteerUntil([&] { return economy.GetDeathCount() > deaths; }, 15.0f, Vexa::careertest::PathPilot::SPEED))
        << "steering off the side never lost the ball";
    Seconds(1.0f);
    const engine::Vector3 ball = Ball()->physicalSphere->rigidBody->GetPosition();
    EXPECT_LT(engine::Vector3::Distance(ball, checkpoint), 2.0f)
        << "the ball came back at progress " << course->GetStartToFinishProgress(ball) << ", not at checkpoint " << last
        << " (progress " << course->GetStartToFinishProgress(checkpoint) << ")";
}

// A new player's race (handicap 0.5) raced by the human-like pilot, which only drags from what the screen shows,
// from the home screen's races button and the lobby's RACE: it finishes, and not behind every opponent.
TEST(RacesPilot, ANewPlayerWhoPlaysWellFinishesARaceAheadOfAnOpponent) {
    const PilotedRaceFolder folder;
    ASSERT_TRUE(folder.Ready());
    PilotedRaceSetup setup;
    setup.seed = 4015;
    setup.racesPlayed = 2;
    const PilotedRaceResult race = RunPilotedRace(folder, setup);
    ASSERT_TRUE(race.started);
    EXPECT_FLOAT_EQ(race.handicap, 0.5f);
    ASSERT_TRUE(race.finished) << "the pilot did not finish in " << race.seconds << " s";
    EXPECT_LT(race.place, 9) << "every opponent finished ahead of the pilot";
    EXPECT_GT(race.drags, 0);
}

} // namespace
} // namespace e2e
