// The timed chest: the launch's timer in the shared context, the chest window's collect, claim-double and
// close paths, its countdown text, and the rays, shine and sack that animate the chest art.

#include "core/Economy.h"
#include "engine/core/Time.h"
#include "flow/menu/MediatorTimedChest.h"
#include "services/AdController.h"
#include "tests/flow/menu/MenuFixture.h"
#include "ui/HudButtons.h"
#include "ui/UIButton.h"
#include "ui/UI.h"
#include "ui/screens/menu/ScreenHome.h"
#include "ui/screens/menu/ScreenTimedChest.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace menutest {
namespace {

using namespace Vexa;

class TimedChestTest : public MenuFixture {
protected:
    // Starts the chest timer now, as the menu does when it first shows the chest button.
    void StartTimer() {
        shared.chestPresentedWithTimer = true;
        shared.chestTimerStart = engine::Time::TimeSinceStart();
    }
    MediatorTimedChest* Open() {
        return MediatorTimedChest::Create(
            shared, [this] { ++continued; }, 0.0f);
    }
    int continued = 0;
};

TEST_F(TimedChestTest, WindowCountsDownThenOffersTheReward) {
    StartTimer();
    Run(20.0f);
    EXPECT_NEAR(shared.GetChestRemainingTime(), 100.0f, 0.2f);
    MediatorTimedChest* chest = Open();
    ScreenTimedChest* screen = ui->screenTimedChest;
    EXPECT_TRUE(screen->showingTimer);
    EXPECT_GE(chest->coinsAmount, 100);
    EXPECT_EQ(chest->coinsAmount % 10, 0);
    Run(101.0f);
    EXPECT_FALSE(screen->showingTimer) << "the reward shows once the time is up";
    EXPECT_LE(shared.GetChestRemainingTime(), 0.0f);
}

TEST_F(TimedChestTest, CollectAddsTheCoinsOnceAndClosesASecondLater) {
    StartTimer();
    Run(121.0f);
    const int before = economy().GetCoins();
    MediatorTimedChest* chest = Open();
    const int amount = chest->coinsAmount;
    ui->screenTimedChest->OnCollect();
    ui->screenTimedChest->OnCollect(); // a second tap changes nothing
    EXPECT_EQ(economy().GetCoins(), before + amount);
    EXPECT_FALSE(shared.IsChestAvailable());
    EXPECT_EQ(continued, 0);
    Run(1.1f);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(shared.mediatorManager->FindMediator<MediatorTimedChest>(), nullptr);
    EXPECT_FALSE(ui->screenTimedChest->isVisible);
}

TEST_F(TimedChestTest, ClaimPaysDoubleForATicketOrTheAdAndIgnoresOtherPlacements) {
    StartTimer();
    Run(121.0f);
    GiveRVTickets(1);
    const int before = economy().GetCoins();
    MediatorTimedChest* chest = Open();
    const int amount = chest->coinsAmount;
    ui->screenTimedChest->OnClaim();
    Run(2.0f);
    EXPECT_EQ(economy().GetCoins(), before + 2 * amount);
    EXPECT_EQ(continued, 1);

    // With no ticket left the ad pays; a success for another placement grants nothing.
    shared.chestCollected = false;
    chest = Open();
    const int amount2 = chest->coinsAmount;
    ui->screenTimedChest->OnClaim();
    ASSERT_TRUE(chest->waitingForClaim);
    Dromel::AdViewInfo other;
    other.result = Dromel::AdResult::RewardedFinished_GiveReward;
    chest->currentAdPlacement = Dromel::AdPlacement::Spin_Again;
    Dromel::AdController::Instance()->RewardedResultEvent.Invoke(other);
    EXPECT_EQ(economy().GetCoins(), before + 2 * amount);
    chest->currentAdPlacement = Dromel::AdPlacement::Treasure_Timer;
    Run(4.0f); // the stand-in's video ends and grants
    EXPECT_EQ(economy().GetCoins(), before + 2 * amount + 2 * amount2);
}

TEST_F(TimedChestTest, ClosingLeavesTheChestAvailable) {
    StartTimer();
    Open();
    ui->screenTimedChest->OnContinue();
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(shared.IsChestAvailable());
    EXPECT_EQ(shared.mediatorManager->FindMediator<MediatorTimedChest>(), nullptr);
}

// The window is shown on a return to the menu now and then: its layout is there while it is up, and closing it
// leaves the scene as it was before its first showing (a session's many returns add nothing).
TEST_F(TimedChestTest, EachShowingBuildsTheLayoutAndClosingLeavesNothingBehind) {
    const engine::Scene* scene = engine::Scene::Current();
    Run(0.5f);
    const int objects = scene->ObjectCount();
    const int running = scene->RunningComponentCount();
    StartTimer();
    for (int showing = 1; showing <= 2; ++showing) {
        Open();
        Run(0.5f);
        ScreenTimedChest* screen = ui->screenTimedChest;
        ASSERT_NE(screen->buttonContinue, nullptr) << "showing " << showing;
        EXPECT_GT(scene->ObjectCount(), objects);
        EXPECT_TRUE(screen->timer->ActiveInHierarchy());
        EXPECT_NE(screen->timerLabel->GetText(), "00:00") << "the countdown runs in the new layout";
        screen->buttonContinue->button->onClick.Invoke();
        EXPECT_EQ(continued, showing);
        Run(1.0f);
        EXPECT_FALSE(screen->isVisible);
        EXPECT_EQ(scene->ObjectCount(), objects) << "showing " << showing;
        EXPECT_EQ(scene->RunningComponentCount(), running) << "showing " << showing;
    }
}

// Each return to the menu may open the chest again: a showing left open is replaced, not kept beside the new one,
// and leaving the menu releases it without continuing the menu's pop-up chain.
TEST_F(TimedChestTest, AShowingLeftOpenIsReplacedAndReleasedWithoutContinuing) {
    StartTimer();
    for (int i = 0; i < 5; ++i) {
        Open();
    }
    const auto listed = [&] {
        int count = 0;
        for (const auto& mediator : shared.mediatorManager->DebugGetMediators()) {
            count += dynamic_cast<const MediatorTimedChest*>(mediator.get()) != nullptr ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(listed(), 1);
    MediatorTimedChest::Release(shared);
    EXPECT_EQ(listed(), 0);
    EXPECT_EQ(continued, 0);
    EXPECT_FALSE(ui->screenTimedChest->isVisible);
    MediatorTimedChest::Release(shared); // nothing listed: nothing happens
    Open()->ScreenTimedChest_OnContinue();
    EXPECT_EQ(continued, 1) << "the showing that took over still continues the chain";
}

TEST_F(TimedChestTest, CountdownShowsRoundedUpMinutesAndSecondsThenTheReward) {
    ScreenTimedChest* screen = ui->screenTimedChest;
    screen->Show(true);
    struct Case {
        float seconds;
        const char* shown;
    };
    for (const Case& c : {Case{65.2f, "01:06"}, Case{3725.0f, "62:05"}}) { // no hours field
        screen->SetDetails(c.seconds, 120);
        EXPECT_TRUE(screen->showingTimer);
        EXPECT_EQ(screen->timerLabel->GetText(), c.shown);
        EXPECT_TRUE(screen->timer->ActiveSelf());
        EXPECT_FALSE(screen->reward->ActiveSelf());
    }
    screen->SetDetails(65.2f, 120);
    Run(64.3f);
    EXPECT_EQ(screen->timerLabel->GetText(), "00:01");
    Run(1.0f);
    EXPECT_FALSE(screen->showingTimer);
    EXPECT_TRUE(screen->reward->ActiveSelf());
    EXPECT_EQ(screen->rewardLabel->GetText(), "120");

    screen->SetDetails(0.0f, 120);
    EXPECT_FALSE(screen->showingTimer) << "no time left: the reward at once";
    EXPECT_TRUE(screen->buttonCollect->isVisible);
    EXPECT_FALSE(screen->buttonContinue->isVisible);
}

// The chest's decorations, each on an object of its own under an active parent.
class ChestEffectsTest : public MenuFixture {
protected:
    engine::GameObject* Make(const std::string& name, engine::Vector2 size, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent != nullptr ? parent->GetTransform() : nullptr);
        go->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        go->AddComponent<engine::Image>();
        return go;
    }
};

TEST_F(ChestEffectsTest, SackSquashesFromItsFirstSizeAndRestartsFromItOnEnable) {
    engine::GameObject* go = Make("Sack", {100, 120});
    go->SetActive(false);
    go->AddComponent<SackMotion>();
    go->SetActive(true);
    auto* rect = engine::RectTransform::Of(go);
    Run(0.9f);
    EXPECT_EQ(rect->GetSizeDelta(), (engine::Vector2{100, 120})) << "rests for the first second";
    Run(0.3f); // 1.2 s: the top of the first squash
    EXPECT_NEAR(rect->GetSizeDelta().x, 110.0f, 1.0f);
    EXPECT_NEAR(rect->GetSizeDelta().y, 126.0f, 0.6f);
    go->SetActive(false);
    const engine::Vector2 left = rect->GetSizeDelta();
    Run(0.5f);
    EXPECT_EQ(rect->GetSizeDelta(), left) << "disabled: the size stays where it was";
    go->SetActive(true);
    EXPECT_EQ(rect->GetSizeDelta(), (engine::Vector2{100, 120})) << "re-enabled: back to the recorded size";
    Run(0.9f);
    EXPECT_EQ(rect->GetSizeDelta(), (engine::Vector2{100, 120})) << "and the cycle starts over with its rest";
}

TEST_F(ChestEffectsTest, RaysSwingAndFadeBetweenTheirEnds) {
    engine::GameObject* go = Make("Rays", {200, 200});
    go->SetActive(false);
    auto* rays = go->AddComponent<TimedChestRays>();
    rays->angleFrom = -10.0f;
    rays->angleTo = 30.0f;
    rays->angleDuration = 2.0f;
    rays->alphaFrom = 0.2f;
    rays->alphaTo = 1.0f;
    rays->alphaDuration = 1.0f;
    go->SetActive(true);
    const auto angle = [go] {
        const float z = go->GetTransform()->GetLocalEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    };
    auto* image = go->GetComponent<engine::Image>();
    EXPECT_NEAR(angle(), -10.0f, 0.01f);
    EXPECT_NEAR(image->GetColor().a, 0.2f, 0.01f);
    Run(1.0f); // half way out, the fade at its far end
    EXPECT_NEAR(angle(), 10.0f, 1.5f);
    EXPECT_NEAR(image->GetColor().a, 1.0f, 0.05f);
    Run(1.0f); // the swing at its far end, the fade back
    EXPECT_NEAR(angle(), 30.0f, 1.5f);
    EXPECT_NEAR(image->GetColor().a, 0.2f, 0.05f);
    Run(2.0f);
    EXPECT_NEAR(angle(), -10.0f, 1.5f) << "and back";
}

TEST_F(ChestEffectsTest, ShineSweepsAcrossItsParentAndReturnsWhenDisabled) {
    engine::GameObject* chest = Make("Chest", {400, 300});
    engine::GameObject* go = Make("Shine", {60, 300}, chest);
    go->SetActive(false);
    go->AddComponent<TimedChestShine>();
    go->SetActive(true);
    auto* rect = engine::RectTransform::Of(go);
    EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().x, -280.0f);
    Run(0.9f);
    EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().x, -280.0f) << "waits a second";
    Run(2.0f);
    EXPECT_GT(rect->GetAnchoredPosition().x, 200.0f);
    go->SetActive(false);
    EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().x, -280.0f);
}

} // namespace
} // namespace menutest
