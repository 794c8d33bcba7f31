/*
 * Checks how mediators are listed, found and released, and how the consent mediator ends its wait.
 * Init puts a mediator on its manager's list, DestroyMediator runs its hook and then takes it off,
 * and destroying the manager does the same for those still listed. A shared event shows whether a
 * handler has outlived its mediator.
 */
#include "core/Economy.h"
#include "core/InternetConnection.h"
#include "core/MediatorLoadWithConsent.h"
#include "core/MediatorManager.h"
#include "core/Services.h"
#include "core/SharedData.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vexa {
namespace {

// A mediator that hooks a handler on a shared event while it lives, as screen flows do.
engine::Event<> flowEvent;

class HookedMediator : public BaseMediator {
public:
    // Init registers the mediator with the manager. The handler captures this, so it must be gone
    // from the event before the object is freed.
    void Start(MediatorManager* m) {
        Init(m);
        token = flowEvent.Add([this]() { ++eventsSeen; });
    }
    void OnDestroyMediator() override {
        ++hooksRun;
        // During its hook the mediator is still listed.
        foundItselfInHook = manager && manager->FindMediatorWithType(typeid(*this)) != nullptr;
        // The event outlives the mediator and would otherwise keep calling into freed memory.
        flowEvent.Remove(token);
    }
    engine::EventToken token;
    int eventsSeen = 0;
    int hooksRun = 0;
    bool foundItselfInHook = false;
};
// A second type without a hook, so that lookups by type have something to tell apart.
class OtherMediator : public BaseMediator {};

// The manager holds the mediator too, so a caller that drops the result leaves the manager as its
// only holder.
template <typename T> std::shared_ptr<T> Started(MediatorManager& manager) {
    auto mediator = std::make_shared<T>();
    // Only HookedMediator has Start, and if constexpr keeps that call from being compiled for the
    // other types.
    if constexpr (std::is_same_v<T, HookedMediator>) {
        mediator->Start(&manager);
    } else {
        mediator->Init(&manager);
    }
    return mediator;
}

TEST(MediatorManagerTest, RegistrationOrderExactTypeLookupAndFirstOccurrenceRemoval) {
    auto manager = MediatorManager::Create();
    auto other = Started<OtherMediator>(*manager);
    auto first = Started<HookedMediator>(*manager);
    auto second = Started<HookedMediator>(*manager);
    // The list is now other, first, second, first.
    manager->RegisterMediator(first); // listed twice
    ASSERT_EQ(manager->DebugGetMediators().size(), 4u);
    EXPECT_EQ(manager->DebugGetMediators()[0], other);

    EXPECT_EQ(manager->FindMediatorWithType(typeid(BaseMediator)), nullptr) << "a base type matches nothing";
    EXPECT_EQ(manager->FindMediatorWithType(typeid(HookedMediator)), first.get()) << "the earliest of the type";
    EXPECT_EQ(manager->FindMediator<OtherMediator>(), other.get());

    // Removes the entry at index 1 and leaves other, second, first, so the lookup now meets second
    // before the remaining first.
    manager->DeregisterMediator(first.get());
    EXPECT_EQ(manager->FindMediator<HookedMediator>(), second.get());
    EXPECT_EQ(manager->DebugGetMediators().back(), first) << "only the first occurrence goes";
    OtherMediator stranger;
    manager->DeregisterMediator(&stranger); // not listed: nothing happens
    EXPECT_EQ(manager->DebugGetMediators().size(), 3u);
}

TEST(MediatorManagerTest, DestroyMediatorRunsItsHookWhileListedThenReleasesIt) {
    auto manager = MediatorManager::Create();
    std::weak_ptr<HookedMediator> weak;
    {
        auto mediator = Started<HookedMediator>(*manager);
        weak = mediator;
    } // only the manager holds it now
    // The shared pointer from lock() ends with this statement, so the raw pointer does not keep
    // the mediator alive and must not be used after DestroyMediator.
    HookedMediator* mediator = weak.lock().get();
    flowEvent.Invoke();
    EXPECT_EQ(mediator->eventsSeen, 1);
    mediator->DestroyMediator();
    EXPECT_TRUE(weak.expired()) << "released when its flow ends";
    EXPECT_TRUE(manager->DebugGetMediators().empty());
    flowEvent.Invoke(); // would reach a destroyed mediator if the hook had not unhooked it

    // This time the test keeps its own share, so the mediator can be ended twice and still be read
    // afterwards.
    auto kept = Started<HookedMediator>(*manager);
    kept->DestroyMediator();
    kept->DestroyMediator();
    EXPECT_EQ(kept->hooksRun, 1) << "a second end does nothing";
    EXPECT_TRUE(kept->foundItselfInHook);
}

TEST(MediatorManagerTest, DestroyedManagerUnhooksEveryLeftoverOnce) {
    auto manager = MediatorManager::Create();
    auto ended = Started<HookedMediator>(*manager);
    ended->DestroyMediator();
    auto leftA = Started<HookedMediator>(*manager);
    auto leftB = Started<HookedMediator>(*manager);
    std::weak_ptr<HookedMediator> weakA = leftA;
    // leftB stays held, which keeps b readable once the manager is gone, while leftA is given up
    // below so that only the manager holds it.
    HookedMediator* b = leftB.get();
    leftA.reset();
    manager.reset();
    EXPECT_TRUE(weakA.expired()) << "leftovers are destroyed with the manager";
    EXPECT_EQ(b->hooksRun, 1);
    // The pointer is cleared, so the late DestroyMediator at the end does not reach a manager that
    // no longer exists.
    EXPECT_EQ(b->manager, nullptr);
    EXPECT_EQ(ended->hooksRun, 1) << "a mediator that already ended is not unhooked again";
    flowEvent.Invoke();
    EXPECT_EQ(b->eventsSeen, 0) << "no handler of a leftover stays hooked";
    b->DestroyMediator(); // a late end after the manager went is harmless
    EXPECT_EQ(b->hooksRun, 1);
}

class CountingAnalytics : public IAnalytics {
public:
    void StartedGame(int level) override { startedAt.push_back(level); }
    void LogAppActivated(bool) override {}
    void SetupRacesVersion(int, int) override {}
    std::vector<int> startedAt;
};

class MediatorLoadWithConsentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::UseInMemoryStore();
        GameServices::ResetToStandIns();
        analytics = std::make_shared<CountingAnalytics>();
        GameServices::Get().createAnalytics = [this]() { return analytics; };
        // The finish reports the economy's last unlocked level to the analytics, so an economy
        // must be in the shared data before the mediator is created.
        auto economy = std::make_shared<Economy>();
        economy->Init();
        shared.SetEconomy(economy);
        shared.mediatorManager = MediatorManager::Create();
    }
    void TearDown() override { GameServices::ResetToStandIns(); }

    vexatest::HeadlessWorld world;
    SharedData shared;
    std::shared_ptr<CountingAnalytics> analytics;
};

TEST_F(MediatorLoadWithConsentTest, ContinuesHalfARealSecondLaterEvenAtTimeScaleZero) {
    // Scaled time stands still at 0, so a delay counted in game time would never end.
    engine::Time::SetTimeScale(0.0f);
    int finished = 0;
    // The result is not kept, as the manager's list holds the mediator until it finishes.
    MediatorLoadWithConsent::Create(shared, [&]() {
        ++finished;
        EXPECT_EQ(shared.mediatorManager->FindMediator<MediatorLoadWithConsent>(), nullptr)
            << "deregistered before the continuation runs";
    });
    EXPECT_EQ(shared.analyticsController, analytics);
    EXPECT_NE(NoNetManager::instance(), nullptr) << "the no-internet lock is set up";
    ASSERT_NE(shared.mediatorManager->FindMediator<MediatorLoadWithConsent>(), nullptr);
    world.Step(24); // 0.4 s
    EXPECT_EQ(finished, 0);
    // Twelve more frames bring the total to 0.6 s, past the half second.
    world.Step(12);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(analytics->startedAt, (std::vector<int>{shared.economy->GetLastUnlockedLevel()}));
    // Another full second shows that the finish does not repeat.
    world.Step(60);
    EXPECT_EQ(finished, 1);
}

TEST_F(MediatorLoadWithConsentTest, ManagerDestroyedFirstCancelsTheDelayedFinish) {
    int finished = 0;
    MediatorLoadWithConsent::Create(shared, [&]() { ++finished; });
    // Destroying the manager ends the mediator while its delay is still running. The 60 frames
    // that follow last a whole second, so a finish that had survived would show up.
    shared.mediatorManager.reset();
    world.Step(60);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(analytics->startedAt.empty());
}

} // namespace
} // namespace Vexa
