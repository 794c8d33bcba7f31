// The roulette at the end of a course: which collisions are roulette segments, and what hitting one does to the
// run (the coins multiplied, time slowed to a halt over two real seconds, a slow-down that a way out can stop).

#include "flow/run/RunFinishLine.h"

#include "core/GameConfig.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "flow/run/RunCounters.h"
#include "level/PushObjects.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vexa {
namespace {

class RunFinishLineTest : public ::testing::Test {
protected:
    void TearDown() override { DromelX::TimeUtils::SetTimeScale(1.0f); }
    engine::GameObject* Segment(int layer, const char* tag, bool collider) {
        engine::GameObject* object = world.CreateObject("Segment");
        object->SetLayer(layer);
        object->SetTag(tag);
        if (collider) {
            object->AddComponent<RoulleteCollider>();
        }
        return object;
    }

    vexatest::HeadlessWorld world;
    std::vector<int> resumeCoins, resumeKeys;
    RunCounters counters{resumeCoins, resumeKeys};
};

TEST_F(RunFinishLineTest, OnlyATaggedObstacleWithASegmentIsARoulette) {
    EXPECT_EQ(RunFinishLine::RouletteOf(nullptr), nullptr);
    EXPECT_EQ(RunFinishLine::RouletteOf(Segment(Layers::Default(), "Roullete", true)), nullptr) << "wrong layer";
    EXPECT_EQ(RunFinishLine::RouletteOf(Segment(Layers::Obstacle(), "Untagged", true)), nullptr) << "wrong tag";
    EXPECT_EQ(RunFinishLine::RouletteOf(Segment(Layers::Obstacle(), "Roullete", false)), nullptr) << "no segment";
    engine::GameObject* segment = Segment(Layers::Obstacle(), "Roullete", true);
    EXPECT_EQ(RunFinishLine::RouletteOf(segment), segment->GetComponent<RoulleteCollider>());
}

TEST_F(RunFinishLineTest, ASegmentMultipliesTheCoinsAndSlowsTimeToAHalt) {
    auto* roulette = Segment(Layers::Obstacle(), "Roullete", true)->GetComponent<RoulleteCollider>();
    roulette->value = 3;
    counters.Restore(5, 0);
    RunFinishLine finish;
    finish.EnterRoulette(*roulette, nullptr, nullptr, counters, nullptr, 10);
    EXPECT_EQ(counters.runCollectedCoins, 15);

    world.Step(60); // one real second: half-way through the slow-down
    const float midway = engine::Time::TimeScale();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    world.Step(66); // past the two seconds
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
}

TEST_F(RunFinishLineTest, AStoppedSlowDownLeavesTimeWhereItStood) {
    auto* roulette = Segment(Layers::Obstacle(), "Roullete", true)->GetComponent<RoulleteCollider>();
    RunFinishLine finish;
    finish.EnterRoulette(*roulette, nullptr, nullptr, counters, nullptr, 10);
    world.Step(30);
    finish.StopSlowDown();
    DromelX::TimeUtils::SetTimeScale(1.0f); // the way out sets time running again
    world.Step(120);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "the roulette's tween no longer drives time";
}

} // namespace
} // namespace Vexa
