// The record upload: which runs are admitted, the race it saves through the shared backend client, and the race
// number (or -1) the caller learns when the flow ends.

#include "races/backend/MediatorUploadGameRecord.h"

#include "core/Economy.h"
#include "core/MediatorManager.h"
#include "core/MissionTypes.h"
#include "core/SharedData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "races/records/GameRecord.h"
#include "tests/races/backend/BackendFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Vexa;
using backendtest::BackendWorld;
using backendtest::Envelope;

// Follows a record upload from admission to its end. Create first applies the rules of CanUpload,
// which compare the run with a static history of the last accepted upload; a refused run ends at
// once with -1. An accepted run enters the history, is turned into a race and goes out through the
// shared backend client if there is one. When the flow ends, the mediator leaves the shared
// manager and the callback gets the race number or -1. History and cheating check are static, so
// the fixture resets them before and after each test.
constexpr int LEVEL = 12;

/// A backend world with an economy in a session of level 12 and a shared context holding both.
class UploadWorld : public ::testing::Test {
protected:
    // The shared context gets no backend client here. Tests that send call SetBackend themselves,
    // and the rest run without one.
    UploadWorld() {
        MediatorUploadGameRecord::ResetUploadHistory();
        MediatorUploadGameRecord::SetCheatingCheck({});
        auto economy = std::make_shared<Economy>();
        economy->Init();
        economy->StartSession(LEVEL, std::make_shared<GameObjective>(MissionTypes::NoMission));
        shared.SetEconomy(economy);
        shared.SetMediatorManager(MediatorManager::Create());
        record.positions = {{0.0f, 0.5f, 1.0f}, {0.0f, 0.5f, 2.0f}};
    }
    ~UploadWorld() override {
        MediatorUploadGameRecord::ResetUploadHistory();
        MediatorUploadGameRecord::SetCheatingCheck({});
    }

    /// Lets real time since start pass, 0.1 s a frame.
    void Wait(float seconds) { b.world.Step(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

    // Results are appended rather than overwritten, so a test can see both the number and that the
    // callback ran just once.
    std::shared_ptr<MediatorUploadGameRecord> Upload(int runTime, BackendRaceStatus status) {
        return MediatorUploadGameRecord::Create(shared, record, runTime, 1, status,
                                                [this](std::int64_t id) { finished.push_back(id); });
    }

    BackendWorld b;
    SharedData shared;
    GameRecord record;
    std::vector<std::int64_t> finished;
};

TEST_F(UploadWorld, AdmissionRules) {
    // Gives `now` enough room for the largest lastAgo in the table, 10 s, to be subtracted from
    // it.
    Wait(10.0f);
    const float now = engine::Time::RealtimeSinceStartup();
    struct Case {
        const char* what;
        bool cheating;
        BackendRaceStatus status;
        int runTime;
        float lastAgo; // seconds between the last accepted upload and now
        // -1 matches no level, so such a row cannot be refused as a repeat.
        float lastLevel;
        int lastRunTime;
        const char* refusal; // nullptr: accepted
    };
    // The rows keep the rules apart. The repeated AppQuit run was last sent 9 s ago, well past the
    // 1.5 s flooding limit, so only its matching level and run time can refuse it; the same run
    // time with level 3 in the history is accepted. The limit on run time is inclusive: 600000 ms
    // passes and 600001 does not, whether or not the run was finished.
    const std::vector<Case> cases = {
        {"developer respawner used", true, BackendRaceStatus::Finished, 30000, 10.0f, -1.0f, 0, "(CHEATING)"},
        {"unfinished run too soon", false, BackendRaceStatus::Quit, 30000, 1.0f, 3.0f, 1, "(FLOODING)"},
        {"same unfinished run again", false, BackendRaceStatus::AppQuit, 30000, 9.0f, LEVEL, 30000, "(ALREADY SENT)"},
        {"same run time on another level", false, BackendRaceStatus::FinishedFail, 30000, 2.0f, 3.0f, 30000, nullptr},
        {"a finished run is never a repeat", false, BackendRaceStatus::Finished, 30000, 0.0f, LEVEL, 30000, nullptr},
        {"ten minutes exactly", false, BackendRaceStatus::Finished, 600000, 10.0f, -1.0f, 0, nullptr},
        {"over ten minutes", false, BackendRaceStatus::Finished, 600001, 10.0f, -1.0f, 0, "(TIME EXCEEDED)"},
        {"over ten minutes, unfinished", false, BackendRaceStatus::Quit, 600001, 10.0f, -1.0f, 0, "(TIME EXCEEDED)"},
    };
    // CanUpload is asked directly, so no flow is started and the level has to be set by hand.
    MediatorUploadGameRecord mediator;
    mediator.levelID = LEVEL;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The check refers to the current row, so it must not outlive the loop's table: the next
        // row replaces it and the fixture's destructor clears it.
        MediatorUploadGameRecord::SetCheatingCheck([&c] { return c.cheating; });
        MediatorUploadGameRecord::lastUploadedTime = now - c.lastAgo;
        MediatorUploadGameRecord::lastUploadedLevel = c.lastLevel;
        MediatorUploadGameRecord::lastUploadedRunTime = c.lastRunTime;
        // A new capture for each row, so that a message from an earlier row cannot satisfy the
        // check below.
        engine::LogCapture log;
        EXPECT_EQ(mediator.CanUpload(c.status, c.runTime), c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_TRUE(log.Contains(std::string("Game record will not be sent to server ") + c.refusal));
        }
    }
}

TEST_F(UploadWorld, ARefusedRunEndsBeforeCreateReturns) {
    // Real time since start is below 1.5 s and no upload happened yet: an unfinished run counts as flooding.
    auto mediator = Upload(30000, BackendRaceStatus::Quit);
    // No frame has been stepped yet, so the callback must have run inside Create.
    EXPECT_EQ(finished, (std::vector<std::int64_t>{-1}));
    EXPECT_TRUE(mediator->destroyed);
    EXPECT_FALSE(mediator->uploadedRace.has_value());
    EXPECT_TRUE(shared.mediatorManager->DebugGetMediators().empty());
    // A refusal leaves the history untouched, so it cannot make a later run look like a repeat.
    EXPECT_EQ(MediatorUploadGameRecord::lastUploadedLevel, -1.0f);
    EXPECT_EQ(b.server.Count(), 0u);
}

TEST_F(UploadWorld, AnAcceptedRunIsSavedAndTheCallerLearnsItsRaceNumber) {
    shared.SetBackend(b.backend);
    b.server.AnswerText("api/saverace", Envelope(200, 1, 1, "g", "r", R"({"RaceId":9001})"));
    // An unfinished run needs the flooding limit of 1.5 s to be over before it is admitted.
    Wait(2.0f);
    auto mediator = Upload(61250, BackendRaceStatus::Quit);
    // Recorded before the answer, so a repeat is refused while the first is still on its way.
    EXPECT_EQ(MediatorUploadGameRecord::lastUploadedRunTime, 61250);
    EXPECT_EQ(MediatorUploadGameRecord::lastUploadedLevel, static_cast<float>(LEVEL));
    // The flow stays registered while its request is open and leaves the manager only once the
    // answer has been handled.
    EXPECT_EQ(shared.mediatorManager->DebugGetMediators().size(), 1u);
    ASSERT_TRUE(b.RunUntil([&] { return !finished.empty(); }));
    EXPECT_EQ(finished, (std::vector<std::int64_t>{9001}));
    EXPECT_EQ(mediator->uploadedRaceID, 9001);
    EXPECT_TRUE(shared.mediatorManager->DebugGetMediators().empty());

    const auto requests = b.server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "api/saverace");
    EXPECT_NE(requests[0].body.find(R"("Track":12)"), std::string::npos);
    EXPECT_NE(requests[0].body.find(R"("Time":61250)"), std::string::npos);
    EXPECT_NE(requests[0].body.find(R"("RaceStatus":1)"), std::string::npos);
    EXPECT_FLOAT_EQ(record.gameTimeInSeconds, 61.25f); // written onto the record, so RaceData carries it

    // Waiting again rules out flooding, so the -1 below comes from the repeat rule: same level,
    // same 61250 ms, again unfinished.
    Wait(2.0f);
    Upload(61250, BackendRaceStatus::Quit);
    EXPECT_EQ(finished.back(), -1);
    b.Settle(5);
    EXPECT_EQ(b.server.Count(), 1u);
}

TEST_F(UploadWorld, ALostAnswerEndsTheFlowWithMinusOne) {
    shared.SetBackend(b.backend);
    struct Case {
        const char* what;
        std::string answer; // empty: the answer is held and another operation takes the slot
    };
    for (const Case& c : std::vector<Case>{{"no race number", Envelope(200, 1, 0)},
                                           {"unreadable envelope", "not an envelope"},
                                           {"operation abandoned", ""}}) {
        SCOPED_TRACE(c.what);
        // Emptied so that the wait below ends on this case's callback and not on the one before.
        finished.clear();
        if (c.answer.empty()) {
            b.server.Hold("api/saverace");
        } else {
            b.server.AnswerText("api/saverace", c.answer);
        }
        // The status has to be Finished: the same level and run time are uploaded three times
        // without a pause, and an unfinished run would be refused from the second time on.
        Upload(45000, BackendRaceStatus::Finished);
        if (c.answer.empty()) {
            ASSERT_TRUE(b.RunUntil([&] { return b.server.Count() > 0; }));
            b.server.AnswerText("api/gettime", Envelope(200, 1, 1, "g", "r", R"({"Ticks":1})"));
            // Starting another operation abandons the held save. The mediator must still be told,
            // or it would stay registered without ever reporting back.
            b.backend->GetTime(b.owner, [](const auto&) {});
        }
        ASSERT_TRUE(b.RunUntil([&] { return !finished.empty(); }));
        EXPECT_EQ(finished, (std::vector<std::int64_t>{-1}));
        EXPECT_TRUE(shared.mediatorManager->DebugGetMediators().empty());
    }
    b.server.Release();
}

TEST_F(UploadWorld, WithoutABackendClientAnAcceptedRunEndsAtOnce) {
    auto mediator = Upload(30000, BackendRaceStatus::Finished);
    EXPECT_EQ(finished, (std::vector<std::int64_t>{-1}));
    // Unlike a refused run, this one gets as far as building its race; only the sending is left
    // out.
    ASSERT_TRUE(mediator->uploadedRace.has_value());
    EXPECT_EQ(mediator->uploadedRace->Time, 30000);
    // The run counts as uploaded although nothing was sent, so an unfinished run with the same
    // time on this level would be refused next.
    EXPECT_EQ(MediatorUploadGameRecord::lastUploadedRunTime, 30000);
    EXPECT_TRUE(shared.mediatorManager->DebugGetMediators().empty());
}

} // namespace
