// The side modes that pay from their own result, over the real headless game on the shipped career levels (the
// content's race, banana and segment templates are data the rules do not depend on): the race level's ghosts,
// ranking, stored records and place-based pay; the banana hunt's pickups by the player and by ghosts (one banana
// met by both in one physics step is taken once), its countdown and time-out; the portal run's segment choice, portal
// count, revive and pay.

#include "tests/flow/career/CareerGame.h"
#include "tests/flow/career/OffscreenShots.h"
#include "tests/flow/career/PathPilot.h"
#include "tests/support/TempDir.h"

#include "ball/PhysicalGhost.h"
#include "ball/PhysicalSphere.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereView.h"
#include "ball/SphereLabels.h"
#include "core/EconomySettings.h"
#include "core/MissionTypes.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Paths.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/finish/MediatorGameFinish.h"
#include "level/Collectables.h"
#include "level/CompositeLevel.h"
#include "level/Environment.h"
#include "level/FinishGate.h"
#include "level/Portals.h"
#include "level/ResourceHandler.h"
#include "flow/LevelLinks.h"
#include "modes/StateGamePortals.h"
#include "races/racing/RacesServices.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecordsHandler.h"
#include "modes/StateGameBanana.h"
#include "modes/StateGameRL.h"
#include "ui/HudButtons.h"
#include "ui/InGameBanana.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/VignetteNotification.h"
#include "ui/screens/career/ScreenFinishModes.h"
#include "ui/screens/career/ScreenPause.h"
#include "ui/screens/career/ScreenRevive.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vexa {
namespace {

using engine::Vector3;
using GS = StateGameBase::GameState;

/// The race level on career level 1 (the rules do not depend on the race templates).
class StateGameRLOnCareerLevel : public StateGameRL {
public:
    using StateGameRL::StateGameRL;

protected:
    OwnLevelRun::Layout LevelLayout() const override {
        OwnLevelRun::Layout layout = StateGameRL::LevelLayout();
        layout.id = 1;
        layout.prefix = "";
        return layout;
    }
};

/// The banana hunt on career level 1, its coin containers filled with bananas.
class StateGameBananaOnCareerLevel : public StateGameBanana {
public:
    using StateGameBanana::StateGameBanana;

protected:
    OwnLevelRun::Layout LevelLayout() const override {
        OwnLevelRun::Layout layout = StateGameBanana::LevelLayout();
        layout.id = 1;
        layout.prefix = "";
        layout.collectableGroup = CollectableGroups::Group0;
        return layout;
    }
};

/// The portal run over career levels 1 to 9 in place of the nine segments.
class StateGamePortalsOnCareerLevels : public StateGamePortals {
public:
    using StateGamePortals::StateGamePortals;
    std::vector<Segment> loaded;

protected:
    Level* LoadSegment(const Segment& segment) override {
        loaded.push_back(segment);
        return ResourceHandler::LoadLevel(static_cast<int>((loaded.size() - 1) % SEGMENTS_COUNT) + 1, 1, "");
    }
};

/// The portal run over career levels whose fourth segment has no template.
class StateGamePortalsMissingASegment : public StateGamePortalsOnCareerLevels {
public:
    using StateGamePortalsOnCareerLevels::StateGamePortalsOnCareerLevels;

protected:
    Level* LoadSegment(const Segment& segment) override {
        return loaded.size() == 3 ? (loaded.push_back(segment), nullptr)
                                  : StateGamePortalsOnCareerLevels::LoadSegment(segment);
    }
};

class ResultModesTest : public careertest::CareerGame {
protected:
    void SetUp() override {
        careertest::CareerGame::SetUp();
        LoadGameRecording(Shared()); // the recorder and the ghost player, as the game's loading makes them
        previousDataPath = engine::Paths::PersistentDataPath();
        engine::Paths::SetPersistentDataPath(dataFolder.Path().string()); // own records of this test only
    }
    void TearDown() override {
        careertest::CareerGame::TearDown();
        engine::Paths::SetPersistentDataPath(previousDataPath);
    }
    void EnterFromCaller(StateId mode) {
        ASSERT_EQ(Eco().StartSession(-1, std::make_shared<GameObjective>(MissionTypes::NoMission)),
                  StartSessionStatus::SUCCESS);
        Root().ShowTransitionScreen(
            0.5f, [this, mode] { Machine().ChangeState(mode); }, false);
        ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(mode); }, 2.0f));
    }
    template <typename Condition> bool SteerUntil(Level* level, Condition condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !condition(); ++i) {
            if (level != nullptr) {
                pilot.Steer(Ball(), *level);
            }
            Step();
        }
        return condition();
    }
    /// Steps to the window and leaves it by no thanks; true once back in the menu.
    /// Presses the finish window's no-thanks once it is up; shown checks what the window shows first (its layout
    /// goes once it has closed).
    bool LeaveByNoThanks(ScreenFinish* window, const std::function<void()>& shown = nullptr) {
        EXPECT_TRUE(StepUntil(
            [&] { return window->isVisible && window->buttonContinue != nullptr && window->buttonContinue->isVisible; },
            8.0f));
        if (shown) {
            shown();
        }
        Click(window->buttonContinue);
        return StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 6.0f);
    }
    static bool Shown(UIItem* item) { return item->isVisible && item->GetGameObject()->ActiveInHierarchy(); }
    size_t OwnRecords(const Level& level) {
        return GameRecordsHandler::LoadGameRecordsFromLocal(level.id, level.version, level.prefix).size();
    }
    careertest::PathPilot pilot;
    vexatest::TempDir dataFolder;
    std::string previousDataPath;
};

// --- pure rules ---

TEST(ResultModesRules, LevelChoiceRecordNamesAndSegments) {
    struct IdCase {
        int counter, race, banana;
    };
    for (const IdCase& c :
         {IdCase{0, 1, 1}, IdCase{3, 4, 4}, IdCase{4, 5, 1}, IdCase{7, 8, 4}, IdCase{8, 1, 1}, IdCase{-1, 8, 4}}) {
        EXPECT_EQ(StateGameRL::LevelIDForCounter(c.counter), c.race) << c.counter;
        EXPECT_EQ(StateGameBanana::LevelIDForCounter(c.counter), c.banana) << c.counter;
    }
    using Names = std::vector<std::string>;
    EXPECT_EQ(StateGameRL::BuiltInRecordNames(0), (Names{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(StateGameRL::BuiltInRecordNames(3), (Names{"10", "9", "8", "7", "6", "5", "4"}));
    EXPECT_EQ(StateGameRL::BuiltInRecordNames(5), (Names{"10", "9", "8", "7", "6"}));
    EXPECT_TRUE(StateGameRL::BuiltInRecordNames(10).empty());
    EXPECT_EQ(StateGameBanana::RecordNameFor(1, 2), "1");
    EXPECT_EQ(StateGameBanana::RecordNameFor(8, 0), "24");

    using S = StateGamePortals::Segment;
    using Segments = std::vector<S>;
    EXPECT_EQ(StateGamePortals::ChooseSegments(0, 2),
              (Segments{S{"dif01", 1}, S{"dif01", 3}, S{"dif02", 1}, S{"dif02", 3}, S{"dif03", 1}, S{"dif03", 3},
                        S{"dif04", 1}, S{"dif04", 3}, S{"dif05", 1}}));
    EXPECT_EQ(StateGamePortals::ChooseSegments(13, 11),
              (Segments{S{"dif01", 14}, S{"dif01", 11}, S{"dif02", 14}, S{"dif02", 4}, S{"dif03", 14}, S{"dif03", 7},
                        S{"dif04", 14}, S{"dif04", 8}, S{"dif05", 14}}));
    // The two segments of a group always differ, whatever the counter and the draw.
    for (int last = 0; last < 40; ++last) {
        for (int r = StateGamePortals::R_MIN; r <= StateGamePortals::R_MAX; ++r) {
            const Segments s = StateGamePortals::ChooseSegments(last, r);
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                EXPECT_NE(s[i], s[i + 1]) << last << " " << r;
            }
        }
    }
}

// --- race level ---

TEST_F(ResultModesTest, RaceLevelRanksGhostsStoresTheRunAndPaysByPlace) {
    Machine().AddState(StateId::GameRL, std::make_shared<StateGameRLOnCareerLevel>(Machine(), Shared()));
    StateGameRL& mode = *Machine().GetState<StateGameRL>(StateId::GameRL);
    const int raceCounter = Eco().GetLastRaceLevel();

    // First race on the level: no own record yet, so the level's three built-in records ("1" to "3" of the names
    // "10" down to "1" tried) ride with the player.
    EnterFromCaller(StateId::GameRL);
    ASSERT_TRUE(StepUntil([&] { return mode.currentLevel && mode.currentLevel->initialized; }, 3.0f));
    Level* level = mode.currentLevel.Get();
    EXPECT_EQ(level->id, 1) << "the level keeps its template's id: records are filed by it";
    const OrientedPoint origin =
        OrientedPoint(level->GetTransform()->GetPosition(), level->GetTransform()->GetRotation());
    EXPECT_LT(origin.position.Magnitude(), 1e-4f) << "the level's own origin stands at the world origin";
    EXPECT_EQ(OwnRecords(*level), 0u);
    ASSERT_EQ(mode.allVexaTargets.size(), 4u);
    EXPECT_TRUE(StepUntil([&] { return mode.gameState == GS::runInProgress; }, 2.0f))
        << "the run starts with the level, without a touch";
    EXPECT_TRUE(Shown(Root().levelProgressDisplay));
    EXPECT_TRUE(Shown(Root().buttonGameExit));
    ASSERT_TRUE(SteerUntil(
        level, [&] { return mode.gameState == GS::runFinished; }, 90.0f))
        << "the ball never reached the finish gate";
    const int place = mode.currentVexaTarget->inRacePosition;
    EXPECT_TRUE(place >= 1 && place <= 4) << place;
    auto* finish = dynamic_cast<MediatorGameFinishRL*>(mode.FinishMediator());
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->raceFinishPlace, place) << "the place of the last ranking before the finish";
    EXPECT_EQ(OwnRecords(*level), 1u) << "the finished run is stored as an own record";
    const int coins = Eco().GetCoins();
    ASSERT_TRUE(LeaveByNoThanks(Root().screenFinishRaceLevel, [&] {
        EXPECT_EQ(Root().screenFinishRaceLevel->raceLabel->GetText(), std::to_string(place));
    }));
    EXPECT_EQ(Eco().GetCoins(), coins + (9 - place) * 50);
    EXPECT_EQ(Eco().GetLastRaceLevel(), raceCounter + 1);
    EXPECT_EQ(GameRecordPlayer::instance->records.size(), 0u) << "leaving destroys the ghosts";

    // Second race: the stored run races first, and with one own record the built-in "1" is no longer tried; a
    // ghost that has ended leads everyone still racing and loses its badge.
    EnterFromCaller(StateId::GameRL);
    ASSERT_TRUE(StepUntil([&] { return mode.currentLevel && mode.currentLevel->initialized; }, 3.0f));
    level = mode.currentLevel.Get();
    ASSERT_EQ(mode.allVexaTargets.size(), 4u) << "the player, the own run and the built-in records 3 and 2";
    ASSERT_EQ(GameRecordPlayer::instance->records.size(), 3u);
    VexaTarget* ghost = GameRecordPlayer::instance->records[0].vexaTarget.Get(); // own records load first
    ASSERT_NE(ghost, nullptr);
    ASSERT_TRUE(StepUntil([&] { return mode.gameState == GS::runInProgress; }, 2.0f));
    ASSERT_TRUE(StepUntil([&] { return GameRecordPlayer::instance->IsPlaying(); }, 1.0f));
    StepSeconds(2.0f);
    EXPECT_GT(ghost->levelStartToFinishProgress, 0.0f) << "the ghost rides its record";
    int positions = 0;
    for (const VexaTarget* target : mode.allVexaTargets) {
        positions += target->inRacePosition;
    }
    EXPECT_EQ(positions, 1 + 2 + 3 + 4) << "places 1 to 4 are shared out every frame";

    // Pausing freezes the ghosts with the run.
    mode.GameUI_OnPause();
    Step(2);
    EXPECT_FALSE(GameRecordPlayer::instance->IsPlaying());
    mode.ScreenPause_OnResume();
    Step(2);
    EXPECT_TRUE(GameRecordPlayer::instance->IsPlaying());

    // The own run's record ends at the finish while the player stands behind: it ranks ahead of the player and
    // its badge goes; the player's badge shows the player's place.
    ASSERT_TRUE(StepUntil([&] { return ghost->inRaceFinished; }, 90.0f)) << "the ghost's replay never ended";
    Step();
    EXPECT_LT(ghost->inRacePosition, mode.currentVexaTarget->inRacePosition);
    ASSERT_TRUE(ghost->inRaceView);
    EXPECT_FALSE(ghost->inRaceView->playerPositionDisplay) << "a finished ghost's badge is removed";
    ASSERT_TRUE(mode.currentSphereView()->playerPositionDisplay);
    EXPECT_EQ(mode.currentSphereView()->playerPositionDisplay->position, mode.currentVexaTarget->inRacePosition);

    // A quit stores no record and leaves the counter, so the same race comes again.
    Click(Root().buttonGameExit);
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 3.0f));
    EXPECT_EQ(mode.FinishMediator(), nullptr);
    EXPECT_EQ(Eco().GetLastRaceLevel(), raceCounter + 1);
    EXPECT_EQ(GameRecordsHandler::LoadGameRecordsFromLocal(1, 1, "").size(), 1u);
    EXPECT_FALSE(mode.currentSphereView()->playerPositionDisplay) << "the player's badge goes with the mode";
}

TEST_F(ResultModesTest, RaceLevelWhoseOwnRecordCannotBeReadRunsWithoutThatGhost) {
    Machine().AddState(StateId::GameRL, std::make_shared<StateGameRLOnCareerLevel>(Machine(), Shared()));
    StateGameRL& mode = *Machine().GetState<StateGameRL>(StateId::GameRL);
    const std::optional<std::string> folder = GameRecordsHandler::GetFilePath(1, 1, "");
    ASSERT_TRUE(folder);
    ASSERT_TRUE(GameRecordsHandler::SaveFile(*folder, "1", "not a recorded run"));

    EnterFromCaller(StateId::GameRL);
    ASSERT_TRUE(StepUntil([&] { return mode.currentLevel && mode.currentLevel->initialized; }, 3.0f));
    // No own ghost was read, so all of the built-in records "10" down to "1" are tried: the level's three ride.
    EXPECT_EQ(OwnRecords(*mode.currentLevel), 0u);
    ASSERT_EQ(mode.allVexaTargets.size(), 4u);
    for (const VexaTarget* target : mode.allVexaTargets) {
        EXPECT_NE(target, nullptr);
    }
    ASSERT_TRUE(StepUntil([&] { return mode.gameState == GS::runInProgress; }, 2.0f));
    ASSERT_TRUE(StepUntil([&] { return GameRecordPlayer::instance->IsPlaying(); }, 1.0f));
    Click(Root().buttonGameExit);
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 3.0f));
}

// --- banana hunt ---

TEST_F(ResultModesTest, BananaHuntCountsPickupsLosesGhostPickupsCountsDownAndTimesOut) {
    Machine().AddState(StateId::GameBanana, std::make_shared<StateGameBananaOnCareerLevel>(Machine(), Shared()));
    StateGameBanana& mode = *Machine().GetState<StateGameBanana>(StateId::GameBanana);
    const int bananaCounter = Eco().GetLastBananaLevel();
    EnterFromCaller(StateId::GameBanana);
    EXPECT_EQ(Eco().GetLastBananaLevel(), bananaCounter + 1) << "every entry advances the counter";
    ASSERT_TRUE(StepUntil([&] { return mode.currentLevel && mode.currentLevel->initialized; }, 3.0f));
    Level* level = mode.currentLevel.Get();
    EXPECT_FALSE(mode.currentFinishGate || mode.currentStartGate);
    EXPECT_TRUE(Shown(Root().inGameBanana));
    EXPECT_FALSE(Shown(Root().levelProgressDisplay));
    EXPECT_FALSE(Shown(Root().buttonGameExit));
    ASSERT_TRUE(StepUntil([&] { return mode.gameState == GS::runInProgress; }, 2.0f));
    const int bananas = level->GetCollectablesCount()[CollectableTypes::banana];
    ASSERT_GT(bananas, 1);

    // A ghost rolls through a banana: it is gone for the player, and nothing is counted.
    Collectable* taken = nullptr;
    for (CollectableContainer* c : level->collectableContainers) {
        if (c->collectable != nullptr && c->collectable->type == CollectableTypes::banana &&
            !c->collectable->isCollected) {
            taken = c->collectable;
        }
    }
    ASSERT_NE(taken, nullptr);
    engine::GameObject* ghostObject = engine::GameObject::Create("Ghost");
    VexaTarget* ghost = ghostObject->AddComponent<VexaTarget>();
    PhysicalGhost::OnCollectableTriggerEnter.Invoke(ghost, taken->trigger);
    EXPECT_TRUE(taken->isCollected);
    EXPECT_EQ(mode.bananaCount, 0);
    EXPECT_FALSE(taken->trigger->IsEnabled()) << "the player's ball can no longer touch it";

    // The player's own pickups count and show.
    ASSERT_TRUE(SteerUntil(
        level, [&] { return mode.bananaCount >= 1; }, 20.0f))
        << "no banana on the way";
    EXPECT_EQ(Root().inGameBanana->labelCount->GetText(), std::to_string(mode.bananaCount));

    // The last five seconds count down 5 to 1, once each; at 30 s of run time the ball freezes.
    std::vector<std::string> shown;
    std::string last;
    for (int i = 0; i < 40 * 60 && mode.gameState == GS::runInProgress; ++i) {
        Step();
        const std::string text = Root().inGameNotificationLabel->label->GetText();
        if (Shown(Root().vignetteNotification) && text != last) {
            shown.push_back(text);
        }
        last = text;
    }
    ASSERT_EQ(mode.gameState, GS::runFinished);
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(mode.notificationCount, 0);
    EXPECT_GE(Eco().GetGameTimeInSeconds(), 30.0f);
    EXPECT_EQ(OwnRecords(*level), 0u) << "the time-out stores no record";
    auto* finish = dynamic_cast<MediatorGameFinishBanana*>(mode.FinishMediator());
    ASSERT_NE(finish, nullptr);
    const int count = mode.bananaCount;
    EXPECT_EQ(finish->bananaCount, count);
    const int coins = Eco().GetCoins();
    ASSERT_TRUE(LeaveByNoThanks(Root().screenFinishBananaLevel));
    EXPECT_EQ(Eco().GetCoins(), coins + count * 10);
    EXPECT_EQ(mode.notificationCount, 0);
    engine::Object::Destroy(ghostObject);

    // The next entry plays the next level's counter and counts down from 5 again.
    EnterFromCaller(StateId::GameBanana);
    EXPECT_EQ(mode.notificationCount, StateGameBanana::COUNTDOWN_START);
    EXPECT_EQ(mode.bananaCount, 0);
    EXPECT_EQ(Eco().GetLastBananaLevel(), bananaCounter + 2);
}

TEST_F(ResultModesTest, ABananaTouchedByTheBallAndAGhostInOnePhysicsStepIsTakenOnce) {
    Machine().AddState(StateId::GameBanana, std::make_shared<StateGameBananaOnCareerLevel>(Machine(), Shared()));
    StateGameBanana& mode = *Machine().GetState<StateGameBanana>(StateId::GameBanana);
    EnterFromCaller(StateId::GameBanana);
    ASSERT_TRUE(StepUntil([&] { return mode.gameState == GS::runInProgress; }, 3.0f));
    Level* level = mode.currentLevel.Get();
    ASSERT_NE(level, nullptr);
    PhysicalSphere* sphere = Ball().physicalSphere.Get();
    ASSERT_NE(sphere, nullptr);
    // A ghost body of its own, held away from the course until the step that matters.
    engine::GameObject* ghostObject = engine::GameObject::Create("Ghost");
    VexaTarget* ghost = ghostObject->AddComponent<VexaTarget>();
    ghost->position = Vector3(0.0f, 200.0f, 0.0f);
    PhysicalGhost* ghostBody = PhysicalGhost::Create(ghost, "SameStep");
    Step(2);
    const Vector3 aside = sphere->rigidBody->GetPosition();
    // Every banana not yet taken, each met by both balls at once.
    int met = 0;
    for (CollectableContainer* c : level->collectableContainers) {
        Collectable* banana = c->collectable;
        if (banana == nullptr || banana->type != CollectableTypes::banana || banana->isCollected || met == 3) {
            continue;
        }
        SCOPED_TRACE(met);
        ++met;
        const Vector3 at = banana->trigger->GetTransform()->GetPosition();
        const int before = mode.bananaCount;
        ghost->position = at;
        sphere->rigidBody->SetPosition(at);
        sphere->rigidBody->SetVelocity(Vector3::Zero());
        Step(1);
        EXPECT_TRUE(banana->isCollected);
        const bool toGhost = banana->vexaTarget.Get() == ghostObject->GetTransform();
        const bool toPlayer = banana->vexaTarget.Get() == mode.currentVexaTarget->GetTransform();
        EXPECT_TRUE(toGhost != toPlayer) << "it flies to one of the two";
        // Whoever touched it first in the step took it; the other's contact in that step finds it gone.
        EXPECT_EQ(mode.bananaCount - before, toPlayer ? 1 : 0) << "the player counts it only when the player took it";
        // Both balls out of the way again before the next banana.
        ghost->position = Vector3(0.0f, 200.0f, 0.0f);
        sphere->rigidBody->SetPosition(aside);
        Step(2);
    }
    EXPECT_GT(met, 0) << "no banana to meet";
    engine::Object::Destroy(ghostBody->GetGameObject());
    engine::Object::Destroy(ghostObject);
}

// --- portal run ---

TEST_F(ResultModesTest, PortalRunCountsPortalsRevivesAndPaysByPortals) {
    Machine().AddState(StateId::GamePortals, std::make_shared<StateGamePortalsOnCareerLevels>(Machine(), Shared()));
    auto& mode = *Machine().GetState<StateGamePortalsOnCareerLevels>(StateId::GamePortals);
    const int counter = Eco().GetLastPortalRunLevel();

    // A complete run: eight portals and the finish gate count nine, paid 1000.
    EnterFromCaller(StateId::GamePortals);
    EXPECT_EQ(Eco().GetLastPortalRunLevel(), counter + 1);
    ASSERT_EQ(mode.loaded.size(), 9u);
    EXPECT_EQ(mode.loaded[0], (StateGamePortals::Segment{"dif01", counter % 14 + 1}));
    EXPECT_EQ(mode.loaded[8], (StateGamePortals::Segment{"dif05", counter % 19 + 1}));
    ASSERT_TRUE(StepUntil([&] { return mode.gameState == GS::runInProgress; }, 5.0f))
        << "the run starts with the composite, without a touch";
    CompositeLevel* level = mode.currentLevel.Get();
    ASSERT_EQ(level->portals.size(), 8u);
    EXPECT_TRUE(level->portals[0]->isActive) << "the first portal is armed";
    EXPECT_FALSE(level->portals[1]->isActive);
    EXPECT_TRUE(Shown(Root().levelProgressDisplayPortals));
    const std::vector<int>& worlds = EconomySettings::environments;
    for (size_t i = 0; i < level->portals.size(); ++i) {
        EnvironmentPortal* portal = level->portals[i];
        EnvironmentPortal::OnEnvironmentChanged.Invoke(portal);
        EnvironmentPortal::OnEnvironmentChanged.Invoke(portal); // a switched-off portal never counts twice
        EXPECT_EQ(mode.portalsReached, static_cast<int>(i) + 1);
        EXPECT_FALSE(portal->isActive);
        if (i + 1 < level->portals.size()) {
            EXPECT_TRUE(level->portals[i + 1]->isActive);
            EXPECT_EQ(level->portals[i + 1]->environmentID0, worlds[i + 1]);
            EXPECT_EQ(level->portals[i + 1]->environmentID1, worlds[i + 2]);
        }
        // A revive comes back 4 past the portal and 0.5 up.
        const engine::Transform* t = portal->GetTransform();
        const Vector3 expected = t->GetPosition() + t->Up() * 0.5f + t->Forward() * 4.0f;
        EXPECT_LT(Vector3::Distance(Ball().spawnPoint.position, expected), 1e-3f) << i;
    }
    FinishGate* gate = mode.currentFinishGate.Get();
    ASSERT_NE(gate, nullptr);
    FinishGate::OnGateEnter.Invoke(gate);
    EXPECT_EQ(mode.portalsReached, 9);
    auto* finish = dynamic_cast<MediatorGameFinishPortals*>(mode.FinishMediator());
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->portalsFinish, 9);
    EXPECT_EQ(finish->portalsTotal, 8);
    EXPECT_FLOAT_EQ(finish->screenFinishDelay, 2.2f);
    int coins = Eco().GetCoins();
    ASSERT_TRUE(LeaveByNoThanks(Root().screenFinishPortalRunLevel, [&] {
        EXPECT_TRUE(Root().screenFinishPortalRunLevel->rewardChest->GetGameObject()->ActiveSelf());
    }));
    EXPECT_EQ(Eco().GetCoins(), coins + 1000);

    // A fall after two portals, the revive declined: the run ends at once with the two portals counted.
    EnterFromCaller(StateId::GamePortals);
    EXPECT_EQ(Eco().GetLastPortalRunLevel(), counter + 2);
    EXPECT_EQ(mode.portalsReached, 0);
    ASSERT_TRUE(StepUntil([&] { return mode.gameState == GS::runInProgress; }, 5.0f));
    level = mode.currentLevel.Get();
    EnvironmentPortal::OnEnvironmentChanged.Invoke(level->portals[0]);
    EnvironmentPortal::OnEnvironmentChanged.Invoke(level->portals[1]);
    Ball().OnSphereDeath.Invoke();
    EXPECT_EQ(mode.gameState, GS::runSuspended);
    ASSERT_TRUE(StepUntil([&] { return Root().screenRevive->isVisible; }, 1.0f));
    mode.ScreenRevive_OnContinue();
    finish = dynamic_cast<MediatorGameFinishPortals*>(mode.FinishMediator());
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->portalsFinish, 2);
    EXPECT_FLOAT_EQ(finish->screenFinishDelay, 0.0f);
    for (EnvironmentPortal* portal : level->portals) {
        EXPECT_FALSE(portal->GetGameObject()->ActiveSelf()) << "every portal is switched off";
    }
    coins = Eco().GetCoins();
    ASSERT_TRUE(LeaveByNoThanks(Root().screenFinishPortalRunLevel, [&] {
        EXPECT_TRUE(Root().screenFinishPortalRunLevel->rewardPortals->GetGameObject()->ActiveSelf());
    }));
    EXPECT_EQ(Eco().GetCoins(), coins + 200);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(ResultModesTest, PortalRunQuitFromThePauseScreenPaysNothing) {
    Machine().AddState(StateId::GamePortals, std::make_shared<StateGamePortalsOnCareerLevels>(Machine(), Shared()));
    auto& mode = *Machine().GetState<StateGamePortalsOnCareerLevels>(StateId::GamePortals);
    const int coins = Eco().GetCoins();
    EnterFromCaller(StateId::GamePortals);
    ASSERT_TRUE(StepUntil([&] { return mode.gameState == GS::runInProgress; }, 5.0f));
    EnvironmentPortal::OnEnvironmentChanged.Invoke(mode.currentLevel->portals[0]);
    Click(Root().buttonGamePause);
    ASSERT_TRUE(StepUntil([&] { return Root().screenPause->isVisible; }, 1.0f));
    ASSERT_TRUE(Root().screenPause->buttonQuit != nullptr && Root().screenPause->buttonQuit->isVisible);
    Click(Root().screenPause->buttonQuit);
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 3.0f))
        << "the quit, clicked before the run timer answered the pause, must not freeze the way out";
    EXPECT_EQ(mode.FinishMediator(), nullptr);
    EXPECT_EQ(Eco().GetCoins(), coins);
    EXPECT_FALSE(mode.currentLevel);
    EXPECT_EQ(EnvironmentSetter::instance()->environmentID, Eco().GetSelectedEnvironment())
        << "the player's own world comes back";
}

TEST_F(ResultModesTest, PortalRunWithoutASegmentGoesBackToTheMenuHavingPaidNothing) {
    Machine().AddState(StateId::GamePortals, std::make_shared<StateGamePortalsMissingASegment>(Machine(), Shared()));
    auto& mode = *Machine().GetState<StateGamePortalsMissingASegment>(StateId::GamePortals);
    const int coins = Eco().GetCoins();
    EnterFromCaller(StateId::GamePortals);
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 3.0f))
        << "a course without its fourth segment cannot be run";
    EXPECT_EQ(mode.loaded.size(), 4u) << "no segment is asked for after the missing one";
    EXPECT_FALSE(mode.currentLevel);
    EXPECT_EQ(mode.FinishMediator(), nullptr);
    EXPECT_EQ(Eco().GetCoins(), coins);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Root().levelProgressDisplayPortals->isVisible);
}

/// The three modes drawn with software OpenGL at a phone's portrait size: each in play and at its finish window,
/// into the folder in VEXA_MODES_SCREENSHOTS (the test's temporary folder when unset).
class ResultModesScreenshots : public careertest::WithOffscreenShots<ResultModesTest> {
protected:
    bool Shoot(const std::string& name) {
        return WithOffscreenShots::Shoot("VEXA_MODES_SCREENSHOTS", "mode-" + name + ".png");
    }
    /// Steps to the window with its buttons up, draws it, and leaves it.
    void ShootFinish(ScreenFinish* window, const std::string& name) {
        ASSERT_TRUE(StepUntil([&] { return window->isVisible && window->buttonContinue->isVisible; }, 8.0f));
        StepSeconds(0.5f);
        EXPECT_TRUE(Shoot(name));
        Click(window->buttonContinue);
        ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 6.0f));
    }
};

// The game's own modes on the content's levels, one test each.
TEST_F(ResultModesScreenshots, TheRaceLevelInPlayAndAtItsFinish) {
    InstallLevelLinks(); // as the game's start-up does
    // A race against the player's own earlier run: the first race stores it.
    StateGameRL& race = *Machine().GetState<StateGameRL>(StateId::GameRL);
    for (int round = 0; round < 2; ++round) {
        EnterFromCaller(StateId::GameRL);
        ASSERT_TRUE(StepUntil([&] { return race.gameState == GS::runInProgress; }, 4.0f));
        if (round == 1) {
            SteerUntil(
                race.currentLevel.Get(), [] { return false; }, 4.0f);
            EXPECT_TRUE(Shoot("race"));
        }
        ASSERT_TRUE(SteerUntil(
            race.currentLevel.Get(), [&] { return race.gameState == GS::runFinished; }, 90.0f));
        if (round == 1) {
            ShootFinish(Root().screenFinishRaceLevel, "race-finish");
        } else {
            ASSERT_TRUE(LeaveByNoThanks(Root().screenFinishRaceLevel));
        }
    }
}

TEST_F(ResultModesScreenshots, TheBananaHuntInPlayAndAtItsFinish) {
    InstallLevelLinks();
    StateGameBanana& banana = *Machine().GetState<StateGameBanana>(StateId::GameBanana);
    EnterFromCaller(StateId::GameBanana);
    ASSERT_TRUE(StepUntil([&] { return banana.gameState == GS::runInProgress; }, 4.0f));
    // The ghosts keep to the middle of the track and take what lies there: the ball takes a line of its own.
    pilot.lane = 2.5f;
    ASSERT_TRUE(SteerUntil(
        banana.currentLevel.Get(), [&] { return banana.bananaCount >= 2; }, 20.0f));
    EXPECT_TRUE(Shoot("banana"));
    ASSERT_TRUE(SteerUntil(
        banana.currentLevel.Get(), [&] { return banana.gameState == GS::runFinished; }, 35.0f));
    ShootFinish(Root().screenFinishBananaLevel, "banana-finish");
}

TEST_F(ResultModesScreenshots, ThePortalRunInPlayAndAtItsFinish) {
    InstallLevelLinks(); // the portals see the game camera
    auto& portals = *Machine().GetState<StateGamePortals>(StateId::GamePortals);
    EnterFromCaller(StateId::GamePortals);
    ASSERT_TRUE(StepUntil([&] { return portals.gameState == GS::runInProgress; }, 5.0f));
    // Through the first portal into the next world.
    ASSERT_TRUE(SteerUntil(
        portals.currentLevel.Get(), [&] { return portals.portalsReached >= 1; }, 40.0f));
    SteerUntil(
        portals.currentLevel.Get(), [] { return false; }, 1.5f);
    EXPECT_TRUE(Shoot("portals"));
    for (size_t i = 1; i < portals.currentLevel->portals.size(); ++i) {
        EnvironmentPortal::OnEnvironmentChanged.Invoke(portals.currentLevel->portals[i]);
    }
    FinishGate::OnGateEnter.Invoke(portals.currentFinishGate.Get());
    ShootFinish(Root().screenFinishPortalRunLevel, "portals-finish");
}

} // namespace
} // namespace Vexa
