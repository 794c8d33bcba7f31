// The economy's side of a run: a restart's new session keeps the level and the objective in a fresh copy, and the
// run timer starts a frame after it is asked for, or at once without an economy.

#include "flow/run/RunSession.h"

#include "core/Economy.h"
#include "core/MissionTypes.h"
#include "engine/storage/Preferences.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

namespace Vexa {
namespace {

class RunSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::UseInMemoryStore();
        economy.Init();
    }
    vexatest::HeadlessWorld world;
    Economy economy;
};

TEST_F(RunSessionTest, ARenewedSessionKeepsItsLevelAndACopyOfItsObjective) {
    auto objective = std::make_shared<GameObjective>(MissionTypes::NoMission, std::any(std::string("note")));
    ASSERT_EQ(economy.StartSession(7, objective), StartSessionStatus::SUCCESS);

    ASSERT_TRUE(RunSession::Renew(economy));
    EXPECT_EQ(economy.GetSessionLevelID(), 7);
    const auto& fresh = economy.GetSessionGameObjective();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, objective) << "a fresh objective, not the finished session's";
    EXPECT_EQ(fresh->missionType, objective->missionType);
    EXPECT_EQ(std::any_cast<std::string>(fresh->data), "note");
}

TEST_F(RunSessionTest, TheRunTimerStartsAFrameLaterOrAtOnceWithoutAnEconomy) {
    int started = 0;
    RunSession::StartTimer(nullptr, nullptr, [&] { ++started; });
    EXPECT_EQ(started, 1);

    ASSERT_EQ(economy.StartSession(3, nullptr), StartSessionStatus::SUCCESS);
    economy.ResetRun();
    RunSession::StartTimer(&economy, nullptr, [&] { ++started; });
    EXPECT_EQ(started, 1) << "the economy applies the start at the end of the frame";
    world.Step();
    EXPECT_EQ(started, 2);
}

} // namespace
} // namespace Vexa
