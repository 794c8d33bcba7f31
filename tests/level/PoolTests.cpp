// The pools: which free entry is taken, what a release does, foreign and destroyed objects.
#include "engine/core/Log.h"
#include "level/FinishGate.h"
#include "level/Portals.h"
#include "level/SpawnerPool.h"
#include "tests/level/LevelFixture.h"

#include <gtest/gtest.h>

using namespace Vexa;
using leveltest::LevelWorld;

TEST(Pools, GatePoolTakesTheHighestFreeEntryAndHidesChestsOnRelease) {
    LevelWorld world;
    // Nothing is free yet, so each call adds an entry: a, b and c take indices 0, 1 and 2.
    FinishGate* a = ResourceHandler::GetFinishGate();
    FinishGate* b = ResourceHandler::GetFinishGate();
    FinishGate* c = ResourceHandler::GetFinishGate();
    ASSERT_TRUE(a && b && c);
    // The chest is shown first, so that finding it hidden later proves the release did it.
    a->CoinChestSetActive(true);
    ResourceHandler::ReleaseFinishGate(a);
    ResourceHandler::ReleaseFinishGate(c);
    const auto& pool = ResourceHandler::FinishGatesPool();
    EXPECT_EQ(pool.used, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
    EXPECT_EQ(a->GetTransform()->GetParent()->GetGameObject()->GetName(), "Finish Gates Parent");
    EXPECT_FALSE(a->coinChest->GetGameObject()->ActiveSelf());
    // Indices 0 and 2 are free, and the search takes the higher one, which is c.
    EXPECT_EQ(ResourceHandler::GetFinishGate(), c);
    // Releasing twice leaves it free once, with no warning.
    engine::LogCapture log;
    ResourceHandler::ReleaseFinishGate(c);
    ResourceHandler::ReleaseFinishGate(c);
    EXPECT_EQ(pool.used, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(log.Contains("not found in pool"));
}

TEST(Pools, ForeignGatesAreDestroyedAndDestroyedGatesDropped) {
    LevelWorld world;
    engine::LogCapture log;
    // Made directly and not through GetFinishGate, so the pool has no entry for it.
    FinishGate* stranger = ResourceHandler::CreateFinishGate();
    // A raw pointer cannot tell that its object is gone, so the Ref is what the test checks after
    // the step.
    engine::Ref<FinishGate> strangerRef(stranger);
    ResourceHandler::ReleaseFinishGate(stranger);
    EXPECT_TRUE(log.Contains("FinishGate not found in pool: "));
    world.Step();
    EXPECT_FALSE(strangerRef);
    FinishGate* kept = ResourceHandler::GetFinishGate();
    FinishGate* lost = ResourceHandler::GetFinishGate();
    // Destroys a gate while the pool still lists it as used. Releasing the other one drops the
    // dead entry, leaving a single object, and the next request returns the surviving gate.
    engine::Object::DestroyImmediate(lost->GetGameObject());
    ResourceHandler::ReleaseFinishGate(kept);
    EXPECT_EQ(ResourceHandler::FinishGatesPool().objects.size(), 1u);
    EXPECT_EQ(ResourceHandler::GetFinishGate(), kept);
}

TEST(Pools, PortalPoolActivatesWhatItHandsOut) {
    LevelWorld world;
    EnvironmentPortal* portal = ResourceHandler::GetEnvironmentPortal();
    ASSERT_NE(portal, nullptr);
    // The portal's own isActive and the object's active state are separate. A release clears both,
    // and the next request switches the object on again.
    portal->Activate(1, 2);
    ResourceHandler::ReleaseEnvironmentPortal(portal);
    EXPECT_FALSE(portal->isActive);
    EXPECT_FALSE(portal->GetGameObject()->ActiveSelf());
    EXPECT_EQ(ResourceHandler::GetEnvironmentPortal(), portal);
    EXPECT_TRUE(portal->GetGameObject()->ActiveSelf());
}

TEST(Pools, SpawnerPoolTakesTheLowestFreeEntryAndOnlyLogsForeignObjects) {
    LevelWorld world;
    int made = 0;
    // The factory counts its calls, so reuse can be told from creation. GameObjectsPool serves
    // here merely as a concrete Behaviour to attach.
    SpawnerPool<engine::Behaviour> pool([&]() -> engine::Behaviour* {
        ++made;
        return engine::GameObject::Create("O")->AddComponent<GameObjectsPool>();
    });
    engine::Behaviour* a = pool.GetObject();
    engine::Behaviour* b = pool.GetObject();
    engine::Behaviour* c = pool.GetObject();
    pool.ReleaseObject(a);
    pool.ReleaseObject(c);
    // Again 0 and 2 are free, but this pool takes the lower one, a, the opposite of the gate pool.
    // The count stays at 3, so nothing new was made.
    EXPECT_EQ(pool.GetObject(), a);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pool.isUsed, (std::vector<bool>{true, true, false}));
    (void)b;
    engine::LogCapture log;
    auto* foreign = engine::GameObject::Create("F")->AddComponent<GameObjectsPool>();
    pool.ReleaseObject(foreign);
    EXPECT_TRUE(log.Contains("Object not found in pool: "));
    // The step gives any pending destruction time to happen. A foreign object survives here,
    // whereas the gate pool destroys it.
    world.Step();
    EXPECT_FALSE(foreign->IsDestroyed());
}

TEST(Pools, GameObjectsPoolReusesReleasedCopies) {
    LevelWorld world;
    // The last argument fills the pool with two copies up front, which is why index 1 exists at
    // the first Get.
    GameObjectsPool* pool = GameObjectsPool::Create(
        "TicketView", [] { return engine::GameObject::Create("Ticket"); }, 2);
    EXPECT_EQ(pool->GetGameObject()->GetName(), "GameObjectsPool_TicketView");
    engine::GameObject* first = pool->Get();
    EXPECT_EQ(first, pool->pool[1].Get()); // highest free index
    EXPECT_FALSE(first->ActiveSelf());     // handed out as it was, not activated
    pool->Release(first);
    EXPECT_EQ(pool->Get(), first);
}
