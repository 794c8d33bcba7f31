// A career run that ends on a roulette sector instead of the finish gate: the coins multiplied by the sector's
// value go to the finish, the ball stops on the sector, the world slows to a standstill in two seconds and the run's
// buttons leave, while the career run shows no multiplier of its own.

#include "tests/flow/career/CareerGame.h"

#include "ball/PhysicalSphere.h"
#include "ball/VexaTarget.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/finish/MediatorGameFinish.h"
#include "level/PushObjects.h"
#include "ui/CoinsDisplay.h"

namespace Vexa::careertest {
namespace {

class CareerRouletteTest : public CareerGame {};

TEST_F(CareerRouletteTest, TheSectorsValueMultipliesTheCoinsHandedToTheFinish) {
    StartRun();
    Game().counters.Restore(12, Game().counters.runCollectedKeys);
    const int lives = Eco().GetLives();
    const engine::Vector3 ball = Ball().mainVexaTarget->position;
    engine::GameObject* snap = engine::GameObject::Create("Snap");
    snap->GetTransform()->SetPosition(ball + engine::Vector3(0.0f, 0.0f, 2.0f));
    auto* sector = engine::GameObject::Create("Sector")->AddComponent<RoulleteCollider>();
    sector->value = 3;
    sector->snapPoint = snap->GetTransform();

    Game().OnRouletteEnter(sector);
    EXPECT_EQ(Game().gameState, StateGameBase::GameState::runFinished);
    EXPECT_EQ(Game().respawns.currentSpawnpointNumber, 100);
    EXPECT_EQ(Game().counters.runCollectedCoins, 36);
    EXPECT_EQ(Game().livesOnLevelFinish, lives);
    const MediatorGameFinish* finish = Game().FinishMediator();
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->runCollectedCoins, 36);
    EXPECT_FALSE(Game().showingCoins);
    ASSERT_NE(Root().levelCoinsDisplay, nullptr);
    EXPECT_TRUE(Root().levelCoinsDisplay->multiplier == nullptr ||
                !Root().levelCoinsDisplay->multiplier->GetGameObject()->ActiveInHierarchy())
        << "the career run shows no multiplier over the sector";

    StepSeconds(1.0f);
    const float halfway = engine::Time::TimeScale();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    StepSeconds(1.2f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "at a standstill two seconds after the sector";
    EXPECT_FALSE(Root().buttonGamePause->isVisible);
    // The ball is braked onto the sector: half a unit above its snap point.
    const PhysicalSphere* body = Ball().physicalSphere.Get();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->autoBrakeSnap);
    const engine::Vector3 target = body->autoBrakeSnapLocation.position;
    EXPECT_NEAR((target - (snap->GetTransform()->GetPosition() + engine::Vector3(0.0f, 0.5f, 0.0f))).Magnitude(), 0.0f,
                1e-4f);
}

} // namespace
} // namespace Vexa::careertest
