// Spawner timetables, the emerging object's crossing time and the projectile's clipping.
#include "engine/core/Random.h"
#include "level/Spawners.h"
#include "tests/level/LevelFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Vexa;
using engine::Vector3;
using leveltest::LevelWorld;

namespace {
// Drives spawner timing two ways. The timetable tests feed a bare SpawnerTimetable a hand-made
// clock through SpawnTimes and compare the returned times. The level tests link an ObjectSpawner
// to a Level, call OnLevelInit to fill its pool, and then let LevelWorld frames or a direct Spawn
// bring objects out. The projectile test needs no spawner: it places the object by hand and asks
// for one frame's check at a time. Steps are a sixtieth of a second throughout, so 45 frames are
// 0.75 s.
constexpr float DT = 1.0f / 60.0f;

std::vector<float> SpawnTimes(SpawnerTimetable& table, float until) {
    std::vector<float> times;
    table.Start(0.0f);
    // Each time is computed as k * DT instead of being summed, so rounding does not build up over
    // a long run. The small margin keeps the last frame when k * DT lands just above the limit.
    for (int k = 1; k * DT <= until + 1e-6f; ++k) {
        if (table.Step(k * DT, DT)) {
            times.push_back(k * DT);
        }
    }
    return times;
}

/// An object spawner 5 m above the level's origin, linked to the level.
ObjectSpawner* AddSpawner(Level* level) {
    engine::GameObject* object = engine::GameObject::Create("Spawner", level->GetTransform());
    object->GetTransform()->SetPosition({0.0f, 5.0f, 0.0f});
    auto* spawner = object->AddComponent<ObjectSpawner>();
    spawner->SetLevel(level);
    return spawner;
}
} // namespace

TEST(Spawners, FirstObjectAfterTheDelayThenOnePerInterval) {
    SpawnerTimetable table;
    table.delay = 2.0f;
    table.interval = 1.0f;
    table.intervalVariation = 0.0f;
    const std::vector<float> times = SpawnTimes(table, 5.5f);
    // Objects are due at 2, 3, 4 and 5 s; the next would come at 6 s, past the 5.5 s limit.
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 0; i < times.size(); ++i) {
        EXPECT_NEAR(times[i], 2.0f + static_cast<float>(i), 1e-4f);
    }
}

TEST(Spawners, JitterDoesNotAccumulate) {
    // A fixed seed gives the same jitters on each run, so a failure can be repeated.
    engine::Random::InitState(7);
    SpawnerTimetable table;
    table.interval = 1.0f;
    table.intervalVariation = 0.3f;
    const std::vector<float> times = SpawnTimes(table, 40.0f);
    ASSERT_GE(times.size(), 38u);
    for (size_t k = 1; k < times.size(); ++k) {
        // The k-th object comes near T + k intervals whatever the jitters before it.
        EXPECT_NEAR(times[k], DT + static_cast<float>(k), 0.3f + DT) << "object " << k;
    }
}

TEST(Spawners, AResetStopsTheTimetableUntilTheNextStart) {
    // A spawner in a level that is started, reset and started again through the level's own calls.
    LevelWorld world;
    Level* level = world.MakeLevel("L");
    ObjectSpawner* spawner = AddSpawner(level);
    spawner->timetable.delay = 0.5f;
    spawner->timetable.interval = 1.0f;
    spawner->timetable.intervalVariation = 0.0f;
    spawner->OnLevelInit();
    const auto alive = [&] {
        int n = 0;
        // The pool also holds objects that are not in play, so its size would not do as the count.
        for (const SpawnerObject* o : spawner->spawnedObjectsPool->objects) {
            n += o->isAlive ? 1 : 0;
        }
        return n;
    };
    // 1.5 s is three times the delay, so a timetable already running before the start would have
    // spawned by now.
    world.Step(90);
    EXPECT_EQ(alive(), 0) << "nothing comes before the level starts";
    level->StartLevel();
    world.Step(45); // 0.75 s: the first object came at 0.5 s
    EXPECT_EQ(alive(), 1);
    level->ResetLevel();
    EXPECT_EQ(alive(), 0) << "a reset takes the spawned objects back";
    world.Step(180);
    EXPECT_EQ(alive(), 0) << "and no timetable runs until the next start";
    level->StartLevel();
    world.Step(45);
    EXPECT_EQ(alive(), 1) << "the next start counts the delay afresh";
}

TEST(Spawners, ObjectsCrossThePortalInOffsetTwiceOverSpeed) {
    struct Case {
        float speed;
        float duration;
    };
    // Crossing takes 2 * 0.6 / 3 = 0.4 s. At speed 0 the same division has no finite result, so
    // the duration is expected to be 0 and the spawned object's position must still be finite.
    for (const Case& c : {Case{3.0f, 0.4f}, Case{0.0f, 0.0f}}) {
        LevelWorld world;
        Level* level = world.MakeLevel("L");
        ObjectSpawner* spawner = AddSpawner(level);
        spawner->objectOffset = 0.6f;
        spawner->spawningSpeed = c.speed;
        spawner->OnLevelInit();
        ASSERT_NE(spawner->spawningObject, nullptr);
        EXPECT_NEAR(spawner->spawningObject->spawnDuration, c.duration, 1e-5f);
        EXPECT_EQ(spawner->spawningObject->GetGameObject()->GetName(), "Original Object");
        // The start lies one offset behind the spawner along z, which keeps its height of 5 m.
        EXPECT_EQ(spawner->spawningObject->spawnPosition, Vector3(0.0f, 5.0f, -0.6f));
        spawner->Spawn();
        // 40 frames are about 0.67 s, longer than the 0.4 s crossing.
        world.Step(40);
        SpawnerObject* spawned = spawner->spawnedObjectsPool->objects.at(0);
        EXPECT_TRUE(spawned->isAlive);
        EXPECT_TRUE(spawned->GetTransform()->GetPosition().IsFinite()) << "speed " << c.speed;
    }
}

TEST(Spawners, ProjectileIsClippedNearEitherPortalAndDiesPastTheEnd) {
    LevelWorld world;
    engine::GameObject* object = engine::GameObject::Create("Projectile");
    auto* p = object->AddComponent<SpawnerProjectile>();
    p->spawnPosition = Vector3::Zero();
    p->finalPosition = {0.0f, 0.0f, 8.0f};
    p->size = 1.0f;
    p->Init(nullptr);
    p->Shot(3.0f);
    struct Step {
        float z;
        bool clipped;
    };
    // The path runs from z 0 to 8 and the object is 1 m in size, so 0.5 and 7.5 are each half a
    // size from an end, while 4 is clear of both.
    for (const Step& s : {Step{0.5f, true}, Step{4.0f, false}, Step{7.5f, true}}) {
        object->GetTransform()->SetPosition({0.0f, 0.0f, s.z});
        p->FrameCheck();
        EXPECT_EQ(p->clipActive, s.clipped) << "at z " << s.z;
        EXPECT_TRUE(p->isAlive);
    }
    object->GetTransform()->SetPosition({0.0f, 0.0f, 8.01f});
    p->FrameCheck();
    EXPECT_FALSE(p->isAlive);
}
