// The career run in the headless game: the real loading, ball rig, career window (test levels served as career
// levels), interface and economy. Each test reaches the menu, hands the run over as the menu's start button
// does, and plays it by raising the events the ball and the level raise.
#include "tests/flow/career/CareerGame.h"

#include "ball/CameraOperator.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/GameConfig.h"
#include "core/UserPrefs.h"
#include "sdk/Haptics.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "flow/finish/MediatorGameFinish.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/Collectables.h"
#include "level/Environment.h"
#include "level/Portals.h"
#include "level/ResourceHandler.h"
#include "level/FinishGate.h"
#include "level/Spawnpoints.h"
#include "level/TicketView.h"
#include "ui/HudButtons.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/SphereSprites.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/UIShowHideTransition.h"
#include "ui/screens/career/UIRewardMultiplier.h"
#include "ui/screens/career/ScreenGiftProgress.h"
#include "ui/screens/career/ScreenNoSpheres.h"
#include "ui/screens/career/ScreenPause.h"

#include <string>

#include <gtest/gtest.h>

namespace Vexa {
namespace {

class CareerRunTest : public careertest::CareerGame {};

TEST_F(CareerRunTest, TheMenuLightsTheGatesOnlyInTheSeasonalWorldAndUnloadsWhatNothingHolds) {
    auto lights = [this] { return Levels().currentFinishGate()->gateChristmassLightsParent->ActiveSelf(); };
    auto reenter = [this] {
        Machine().ChangeState(StateId::Worlds); // a menu screen of its own: the career window stays loaded
        Machine().ChangeState(StateId::Menu);
    };
    ASSERT_NE(Levels().currentFinishGate(), nullptr);
    EXPECT_FALSE(lights()) << "outside the seasonal world the gates are dark";

    DromelX::TimeUtils::SetSimulatedNow(DromelX::TimeUtils::MakeUtc(2024, 12, 24));
    Eco().userInventory->selectedEnvironment = SharedData::GetSpecialEnvironment(); // the menu shows it
    reenter();
    ASSERT_EQ(EnvironmentSetter::instance()->environmentID, SharedData::GetSpecialEnvironment());
    EXPECT_TRUE(lights());

    engine::Resources::RegisterTemplate("Tests/MenuUnused", [](engine::GameObject&) {});
    std::weak_ptr<engine::Template> unused = engine::Resources::Load<engine::Template>("Tests/MenuUnused");
    ASSERT_FALSE(unused.expired()) << "the cache holds it";
    engine::Time::SetTimeScale(0.0f);
    reenter();
    StepSeconds(0.1f);
    EXPECT_FALSE(unused.expired()) << "not before 0.2 s";
    StepSeconds(0.2f);
    EXPECT_TRUE(unused.expired()) << "0.2 s of real time after the entry";
    engine::Resources::UnregisterTemplate("Tests/MenuUnused");
}

TEST_F(CareerRunTest, FallsCostLivesUntilTheRunIsSuspendedAndRestartKeepsNone) {
    StartRun();
    const int lives = Eco().GetLives();
    ASSERT_GT(lives, 0);
    Ball().OnSphereDeath.Invoke();
    EXPECT_EQ(Eco().GetLives(), lives - 1);
    EXPECT_EQ(static_cast<int>(Game().lives.size()), lives - 1);
    EXPECT_EQ(Eco().GetDeathCount(), 1);
    EXPECT_EQ(Game().gameState, StateGameBase::GameState::runInProgress);
    for (int i = 1; i < lives; ++i) {
        Ball().OnSphereDeath.Invoke();
    }
    EXPECT_EQ(Eco().GetLives(), 0);
    EXPECT_EQ(Game().gameState, StateGameBase::GameState::runInProgress);
    Ball().OnSphereDeath.Invoke(); // no ball left
    EXPECT_EQ(Game().gameState, StateGameBase::GameState::runSuspended);
    EXPECT_TRUE(Root().screenNoSpheres->isVisible);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    StepSeconds(3.0f); // the restart button comes in real time while the world stands still
    Click(Root().screenNoSpheres->buttonRestart);
    EXPECT_EQ(Game().gameState, StateGameBase::GameState::runNotStarted);
    EXPECT_EQ(Eco().GetLives(), 0);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Root().screenNoSpheres->isVisible);
    VisualSphereView* view = Ball().GetVisualSphereGameController()->view.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->headingContainer->GetGameObject()->ActiveInHierarchy()) << "the restarted ball is drawn";
    EXPECT_TRUE(view->sphereShadowCaster->ActiveInHierarchy());
}

TEST_F(CareerRunTest, SpawnpointsGiveBallsBelowFiveAndTheSkipComesAfterFalls) {
    StartRun();
    Ball().OnSphereDeath.Invoke();
    const int lives = Eco().GetLives();
    ASSERT_LT(lives, StateGame::MAX_LIVES);
    engine::Collider* first = SpawnpointCollider(1);
    ASSERT_NE(first, nullptr);
    Ball().OnSpawnpointReached.Invoke(first);
    EXPECT_EQ(Eco().GetLives(), lives + 1);
    EXPECT_EQ(Game().respawns.currentSpawnpointNumber, 1);
    Ball().OnSpawnpointReached.Invoke(first); // the same spawnpoint gives its ball once
    EXPECT_EQ(Eco().GetLives(), lives + 1);

    UserPrefs::SetInt(StateGame::SKIPS_COUNT_KEY, 0);
    EXPECT_FALSE(Root().buttonSkip->isVisible);
    for (int i = 0; i < 3; ++i) {
        Ball().OnSphereDeath.Invoke();
    }
    EXPECT_TRUE(Root().buttonSkip->isVisible);
    EXPECT_TRUE(Root().buttonSkip->IsFree());
    EXPECT_TRUE(Root().screenSkipForwardHelp->isVisible);
    const engine::Vector3 before = Ball().spawnPoint.position;
    // The button of the first run after launch: its listener was bound before the button had ever been shown.
    Click(Root().buttonSkip); // the first skip ever is free
    EXPECT_EQ(UserPrefs::GetInt(StateGame::SKIPS_COUNT_KEY), 1);
    EXPECT_GT(Ball().spawnPoint.position.z, before.z + 5.0f);
    EXPECT_FALSE(Root().screenSkipForwardHelp->isVisible);
    Ball().OnSpawnpointReached.Invoke(SpawnpointCollider(2));
    EXPECT_EQ(Game().respawns.currentSpawnpointDeaths, 0);
    EXPECT_FALSE(Root().buttonSkip->isVisible);
}

// The career asks for a medium pulse at each spawnpoint and coin it takes, as the side modes do (a key's pulse is
// the same call in the shared run frame).
TEST_F(CareerRunTest, SpawnpointsAndCoinsEachAskForAMediumPulse) {
    StartRun();
    Level* level = Game().currentLevel();
    ASSERT_NE(level, nullptr);
    const auto pulses = [] { return sdk::Haptics::Played(sdk::ImpactStyle::Medium); };
    int expected = pulses();
    Ball().OnSpawnpointReached.Invoke(SpawnpointCollider(1));
    EXPECT_EQ(pulses(), ++expected) << "spawnpoint";
    Ball().OnSpawnpointReached.Invoke(SpawnpointCollider(1));
    EXPECT_EQ(pulses(), ++expected) << "the spawnpoint reached again";

    engine::Collider* coin = nullptr;
    for (const auto& [collider, collectable] : level->currentCollectables) {
        if (collectable->type == CollectableTypes::coin) {
            coin = collider;
            break;
        }
    }
    ASSERT_NE(coin, nullptr) << "the test level has no coin";
    Ball().OnCollectableReached.Invoke(coin);
    EXPECT_EQ(pulses(), ++expected) << "coin";
}

// Rolling through a world portal in a career level selects the world on its far side, and back through it the
// world the run came from.
TEST_F(CareerRunTest, CrossingAWorldPortalSelectsTheWorldBeyondIt) {
    StartRun();
    const int from = Eco().GetSelectedEnvironment();
    const int to = from == 1 ? 2 : 1;
    ASSERT_NE(EnvironmentSetter::instance(), nullptr);
    ASSERT_EQ(EnvironmentSetter::instance()->environmentID, from);
    EnvironmentPortal* portal = ResourceHandler::GetEnvironmentPortal();
    ASSERT_NE(portal, nullptr);
    portal->Activate(from, to);
    const auto pass = [portal](float z) { portal->UpdatePortal({0.0f, 1.0f, z}, nullptr); };
    pass(-5.0f);
    EXPECT_EQ(Eco().GetSelectedEnvironment(), from);
    pass(-0.2f); // into the portal's band from behind
    EXPECT_EQ(Eco().GetSelectedEnvironment(), to);
    EXPECT_EQ(EnvironmentSetter::instance()->environmentID, to);
    pass(-1.0f); // out again on the side it came from
    EXPECT_EQ(Eco().GetSelectedEnvironment(), from);
    pass(3.0f); // straight through
    EXPECT_EQ(Eco().GetSelectedEnvironment(), to);
}

TEST_F(CareerRunTest, AfterARespawnTheCameraKeepsLookingAlongTheSpawnpoint) {
    StartRun();
    const auto flat = [](engine::Vector3 v) {
        v.y = 0.0f;
        return v.Normalized();
    };
    for (const float yaw : {0.0f, 90.0f, 200.0f}) { // spawnpoints face every way on a winding track
        SCOPED_TRACE("spawnpoint yaw " + std::to_string(yaw));
        engine::Collider* collider = SpawnpointCollider(1);
        ASSERT_NE(collider, nullptr);
        Ball().OnSpawnpointReached.Invoke(collider);
        Step(30);
        OrientedPoint& spawn = Ball().spawnPoint;
        spawn.rotation = engine::Quaternion::Euler(0.0f, yaw, 0.0f);
        const engine::Vector3 along = flat(spawn.forward());
        Ball().OnSphereDeath.Invoke();
        Step(120); // the ball settles where it came back and waits for the player
        const engine::Vector3 look = Ball().GetCameraOperator()->GetTransform()->Forward();
        EXPECT_GT(engine::Vector3::Dot(flat(look), along), 0.99f)
            << "camera looks " << look.x << " " << look.z << ", the spawnpoint faces " << along.x << " " << along.z;
    }
}

TEST_F(CareerRunTest, TheGameCameraDrawsNoHudBallAfterAFall) {
    StartRun();
    Ball().OnSpawnpointReached.Invoke(SpawnpointCollider(1));
    const uint32_t mask = Ball().GetCameraOperator()->theCamera->GetCullingMask();
    const VisualSphereView* ball = Ball().GetVisualSphereGameController()->view.Get();
    // The HUD's life balls, and the spent one flying back into the game, hang in front of the UI cameras at the
    // rig's origin: in the world, beside the track or in the sky, for the game camera.
    for (int fall = 0; fall < 2; ++fall) {
        Ball().OnSphereDeath.Invoke();
        for (int frame = 0; frame < 40; frame += 4) {
            Step(4);
            for (VisualSphereView* view : engine::Scene::Current()->FindObjectsOfType<VisualSphereView>()) {
                const engine::Transform* parent = view->GetTransform()->GetParent();
                const bool onSpawnpoint = parent != nullptr && parent->GetGameObject()->GetComponent<Spawnpoint>();
                if (view == ball || onSpawnpoint) {
                    continue;
                }
                EXPECT_EQ(mask & (1u << static_cast<unsigned>(view->GetGameObject()->GetLayer())), 0u)
                    << view->GetGameObject()->GetName() << " drawn by the game camera, fall " << fall;
            }
        }
        EXPECT_EQ(ball->GetGameObject()->GetLayer(), Layers::VexaSphere()) << "the arrival has ended";
        EXPECT_NE(mask & (1u << static_cast<unsigned>(Layers::VexaSphere())), 0u) << "the player's ball is drawn";
    }
}

TEST_F(CareerRunTest, AtFullLivesEachSpawnpointShowsATicketThatFliesToTheHudWhenTaken) {
    StartRun();
    ASSERT_EQ(Eco().GetLives(), StateGame::MAX_LIVES);
    EXPECT_FALSE(Root().buttonRestartLevel->isVisible); // the career run offers no restart button
    EXPECT_FALSE(Root().buttonRestartLevel->GetGameObject()->ActiveInHierarchy());
    Level* level = Game().currentLevel();
    ASSERT_NE(level, nullptr);
    ASSERT_FALSE(level->spawnpoints.empty());
    ASSERT_EQ(Game().tickets.spawnpointTickets.size(), level->spawnpoints.size());
    TicketSpawnpointController* ticket = Game().tickets.spawnpointTickets.at(1);
    ASSERT_NE(ticket, nullptr);
    ASSERT_TRUE(ticket->view);
    TicketView* view = ticket->view.Get();
    EXPECT_TRUE(view->GetGameObject()->ActiveInHierarchy()) << "the ticket stands on the spawnpoint";
    EXPECT_EQ(ticket->GetTransform()->GetParent(), SpawnpointCollider(1)->GetTransform()->GetParent());

    const int tickets = Eco().GetTickets();
    Ball().OnSpawnpointReached.Invoke(SpawnpointCollider(1));
    EXPECT_EQ(Eco().GetTickets(), tickets + 1);
    EXPECT_EQ(Game().tickets.spawnpointTickets.count(1), 0u);
    EXPECT_TRUE(Root().inGameNotificationLabel->isVisible);
    EXPECT_EQ(Root().inGameNotificationLabel->label->GetText(), "1 TICKET");
    StepSeconds(1.0f); // the flight ends and the view goes back to its pool
    EXPECT_FALSE(view->GetGameObject()->ActiveInHierarchy());

    Ball().OnSphereDeath.Invoke(); // a free life slot: the remaining spawnpoints offer balls, not tickets
    for (const auto& [number, waiting] : Game().tickets.spawnpointTickets) {
        ASSERT_NE(waiting, nullptr);
        EXPECT_FALSE(waiting->view->GetGameObject()->ActiveInHierarchy()) << "spawnpoint " << number;
    }
}

TEST_F(CareerRunTest, PauseStopsTheWorldAndResumes) {
    StartRun();
    EXPECT_TRUE(Root().inGameNotificationLabel->isVisible); // the start label is still rising
    Click(Root().buttonGamePause);
    Step(3);
    EXPECT_TRUE(Root().screenPause->isVisible);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(Root().inGameNotificationLabel->isVisible) << "no label hangs over the stopped run";
    EXPECT_FALSE(Root().screenPause->buttonQuit->isVisible); // the career pause has no quit
    StepSeconds(0.5f); // the window opens in real time while the world stands still
    auto* opening = Root().screenPause->GetGameObject()->GetComponent<UIShowHideTransition>();
    ASSERT_NE(opening, nullptr);
    EXPECT_FLOAT_EQ(opening->GetTransitionValue(), 1.0f);
    Click(Root().screenPause->buttonResume);
    Step(3);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Root().screenPause->isVisible);
}

// A run that lost a ball offers the refill on the finish window, as a picture of the player's own ball and
// the balls it gives.
TEST_F(CareerRunTest, TheRefillBadgeShowsThePlayersBall) {
    ASSERT_TRUE(Eco().AquireSphere(VexaSphereModels::Melon, 0));
    ASSERT_TRUE(Eco().SelectSphere(VexaSphereModels::Melon));
    StartRun();
    Ball().OnSphereDeath.Invoke();
    Ball().OnSphereDeath.Invoke();
    FinishGate* gate = Levels().currentFinishGate();
    ASSERT_NE(gate, nullptr);
    FinishGate::OnGateEnter.Invoke(gate);
    ScreenFinish* finish = Root().screenFinishNormal;
    ASSERT_TRUE(StepUntil([finish] { return finish->isVisible; }, 4.0f));
    const int lost = StateGame::MAX_LIVES - Eco().GetLives();
    ASSERT_GT(lost, 0);
    ASSERT_TRUE(finish->refillOffer->GetGameObject()->ActiveSelf());
    EXPECT_EQ(finish->refillOfferLabel->GetText(), "+" + std::to_string(lost));
    const std::shared_ptr<engine::Sprite> melon = SphereSprites::GetSprite(VexaSphereModels::Melon);
    ASSERT_NE(melon, nullptr) << "the ball has no picture";
    EXPECT_EQ(finish->refillOfferSphere->GetSprite(), melon);
}

TEST_F(CareerRunTest, FinishCommitsTheShownRewardUnlocksTheNextLevelAndReturnsToTheMenu) {
    const int coinsBefore = Eco().GetCoins();
    const int levelBefore = Eco().GetLastUnlockedLevel();
    RunIntoTheFinishGate(12);
    EXPECT_EQ(Game().gameState, StateGameBase::GameState::runFinished);
    ASSERT_NE(Game().FinishMediator(), nullptr);
    StepSeconds(2.5f);
    ScreenFinish* finish = Root().screenFinishNormal;
    ASSERT_TRUE(finish->isVisible);
    EXPECT_EQ(finish->rewardCoins, 120);
    StepSeconds(2.5f);
    ASSERT_NE(finish->rewardMultiplier, nullptr);
    ASSERT_TRUE(finish->rewardMultiplier->IsSweeping());
    for (int frame = 0; frame < 120; ++frame) { // two sweeps: every frame the claim shows the lit cell's amount
        Step();
        ASSERT_EQ(finish->buttonClaimCoinsLabel->GetText(),
                  std::to_string(finish->rewardCoins * finish->rewardMultiplier->multiplier()))
            << "frame " << frame;
    }
    Click(finish->buttonContinue); // no thanks: the reward as it stands
    StepSeconds(2.0f);
    ASSERT_TRUE(Root().screenGiftProgress->isVisible);
    StepSeconds(2.5f);
    Click(Root().screenGiftProgress->buttonContinue);
    for (int i = 0; i < 30 && !Machine().IsCurrent(StateId::Menu); ++i) {
        Step();
    }
    EXPECT_TRUE(Machine().IsCurrent(StateId::Menu));
    EXPECT_EQ(Eco().GetCoins(), coinsBefore + 120);
    EXPECT_EQ(Eco().GetLastUnlockedLevel(), levelBefore + 1);
    EXPECT_EQ(Eco().GetGiftProgressPercent(), 20);
    EXPECT_TRUE(UserPrefs::HasKey("UserInventory"));
}

} // namespace
} // namespace Vexa
