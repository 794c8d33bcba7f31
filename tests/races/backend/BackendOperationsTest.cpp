// Each operation's request (path, slot, OperationData) and answer mapping (what its callback receives), against a
// local server; and the level id and leaderboard helpers.

#include "races/backend/Backend.h"

#include "engine/serial/Serial.h"
#include "races/backend/BackendUtils.h"
#include "tests/races/backend/BackendFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace {

using namespace Vexa;
using backendtest::BackendWorld;
using backendtest::Envelope;

// A race in the exact compact text the serializer writes, so a round trip compares as text.
const std::string RACE = R"({"Id":17,"UserName":"Ana","Track":12,"TrackVersion":3,"RaceType":3,"SphereTier":2,)"
                         R"("SphereModel":5,"SphereSpeed":22.5,"SphereHandling":1.25,"SphereEnergyCore":0.5,)"
                         R"("Time":61250,"Respawns":2,"RaceStatus":1,"RaceData":"1|2|3"})";

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. Parsing RACE keeps
// the object and the expected text from drifting apart.
BackendRace SampleRace() {
    BackendRace race;
    EXPECT_TRUE(engine::Serial::FromJson(RACE, race));
    return race;
}

// Starts one operation; `delivered` receives the callback's data as JSON text ("none" for no data).
using Starter = std::function<void(Backend&, BackendCallbackOwner, std::function<void(std::string)> delivered)>;

// Turns any typed callback into one that takes text, so a single test body can check all
// operations. Writing the data back as JSON compares the mapped fields at once.
template <class Data> Backend::OnResponse<Data> Deliver(std::function<void(std::string)> delivered) {
    return [delivered](const std::optional<Data>& d) { delivered(d ? engine::Serial::ToJson(*d) : "none"); };
}

// One row describes an operation from both ends: what the client must send and what it must make
// of the answer.
struct OperationCase {
    const char* name;
    Starter start;
    const char* path;
    // True when the operation runs in the progress slot, false for the normal one.
    bool progressSlot;
    std::string requestData; ///< Expected OperationData of the request; empty: the request has none.
    std::string answerData;  ///< OperationData the server answers; empty: none.
    bool typed;              ///< The operation has a callback, which receives answerData.
};

class BackendOperations : public ::testing::TestWithParam<OperationCase> {
protected:
    // A new world for each row, so the request looked at is the only one the server received.
    BackendWorld b;
};

// The answer is set first, the operation started, and the slots checked before any frame runs.
// After the answer has been handled, the recorded request and the delivered text are compared with
// the row.
TEST_P(BackendOperations, SendTheirDataAndDeliverTheAnswer) {
    const OperationCase& c = GetParam();
    // An empty answerData makes Envelope leave out OperationData altogether.
    b.server.AnswerText(c.path, Envelope(200, 1, 1, "g", "r", c.answerData));
    std::optional<std::string> delivered;
    c.start(*b.backend, b.owner, [&](std::string text) { delivered = std::move(text); });
    // Checked straight after the start: the operation's own slot is taken at once and the other
    // stays free.
    EXPECT_EQ(c.progressSlot ? b.backend->IsProgressBusy() : b.backend->IsBusy(), true);
    EXPECT_EQ(c.progressSlot ? b.backend->IsBusy() : b.backend->IsProgressBusy(), false);
    // Waits on the server and both slots and not on the callback, since some operations have none.
    ASSERT_TRUE(
        b.RunUntil([&] { return b.server.Count() == 1 && !b.backend->IsBusy() && !b.backend->IsProgressBusy(); }));
    b.Settle(2);

    const auto request = b.server.Requests().at(0);
    EXPECT_EQ(request.path, c.path);
    // The ordered type keeps the keys as they were sent; plain nlohmann::json would sort them, and
    // dump() could not be compared with the text in the row.
    const auto body = nlohmann::ordered_json::parse(request.body);
    EXPECT_TRUE(body.contains("UserData"));
    if (c.requestData.empty()) {
        EXPECT_FALSE(body.contains("OperationData")) << request.body;
    } else {
        EXPECT_EQ(body["OperationData"].dump(), c.requestData);
    }
    if (c.typed) {
        ASSERT_TRUE(delivered);
        EXPECT_EQ(*delivered, c.answerData);
    } else {
        // Such a row's starter ignores the callback it is given, so nothing may arrive.
        EXPECT_FALSE(delivered);
    }
    EXPECT_EQ(b.backend->DebugGetCredentials()->guid, "g"); // the finish handler saw every answer
}

// UserRaceId is above the 32-bit range, so it would come back changed if it were cut to 32 bits on
// the way.
const std::string LEADERBOARD = R"({"Track":12,"TrackVersion":3,"PositionAsPercent":-1,"RaceCount":40,)"
                                R"("UserPosition":4,"UserTime":59000,"UserRaceId":9000000000,"Races":[)"
                                R"({"Position":1,"Time":50000,"PlayerName":"Zed","RaceId":5},)"
                                R"({"Position":2,"Time":51000,"PlayerName":"Ana","RaceId":6}]})";

// Each starter calls one operation with fixed arguments, and the strings beside it are the exact
// JSON for them. The Inventory of SaveInventory contains quotes and text after the closing brace,
// which shows that it is sent as an escaped string and not embedded as JSON.
INSTANTIATE_TEST_SUITE_P(
    Table, BackendOperations,
    ::testing::Values(
        OperationCase{
            "GetTime",
            [](Backend& be, BackendCallbackOwner o, auto d) { be.GetTime(o, Deliver<ResponseContentGetTimeData>(d)); },
            "api/gettime", false, "", R"({"Ticks":638000000000000000})", true},
        OperationCase{"SaveInventory",
                      [](Backend& be, BackendCallbackOwner, auto) { be.SaveInventory("{\"coins\":5}tag"); },
                      "api/saveinventory", false, R"({"Inventory":"{\"coins\":5}tag"})", "", false},
        OperationCase{
            "SaveProgress",
            [](Backend& be, BackendCallbackOwner o, auto d) {
                // The one row in the progress slot. Race and inventory travel together in a single
                // request.
                be.SaveProgress(BackendProgress{SampleRace(), "inv"}, o, Deliver<ResponseContentSaveProgressData>(d));
            },
            "api/saveprogress", true, R"({"Race":)" + RACE + R"(,"Inventory":"inv"})", R"({"Success":true})", true},
        OperationCase{"CheckConflict",
                      [](Backend& be, BackendCallbackOwner o, auto d) {
                          // The request carries the identity alone; the conflict's type, GUID and
                          // inventory come back in the answer.
                          be.CheckConflict(o, Deliver<ResponseContentCheckConflictData>(d));
                      },
                      "api/checkconflict", false, "", R"({"ConflictType":3,"GUID":"other","Inventory":"x"})", true},
        OperationCase{
            "SolveConflict",
            [](Backend& be, BackendCallbackOwner, auto) { be.SolveConflict(LoginConflictType::Update, false); },
            "api/solveconflict", false, R"({"ConflictType":1,"KeepDevice":false})", "", false},
        OperationCase{"GetRace",
                      [](Backend& be, BackendCallbackOwner o, auto d) {
                          // The id does not fit in 32 bits, so it checks the request's side of the
                          // 64-bit race ids.
                          be.GetRace(9000000001, o, Deliver<ResponseContentGetRaceData>(d));
                      },
                      "api/getrace", false, R"({"RaceId":9000000001})", R"({"Race":)" + RACE + "}", true},
        OperationCase{"SaveRace",
                      [](Backend& be, BackendCallbackOwner o, auto d) {
                          // The race is parsed from RACE, sent, and must appear in the request as
                          // the same text, which covers its fields in the direction of writing.
                          be.SaveRace(SampleRace(), o, Deliver<ResponseContentSaveRaceData>(d));
                      },
                      "api/saverace", false, R"({"Race":)" + RACE + "}", R"({"RaceId":123})", true},
        OperationCase{"GetFastestRace",
                      [](Backend& be, BackendCallbackOwner o, auto d) {
                          // The answer's race goes through parsing and writing, which covers the
                          // direction of reading.
                          be.GetFastestRace(12, 3, o, Deliver<ResponseContentGetFastestRaceData>(d));
                      },
                      "api/getfastestrace", false, R"({"Track":12,"TrackVersion":3})", R"({"Race":)" + RACE + "}",
                      true},
        OperationCase{"GetLeaderboard",
                      [](Backend& be, BackendCallbackOwner o, auto d) {
                          // A whole number in this field is written without a fraction, so -1 goes
                          // out as -1 and not -1.0.
                          be.GetLeaderboard(12, 3, -1, o, Deliver<ResponseContentGetLeaderboardData>(d));
                      },
                      "api/getleaderboard", false, R"({"Track":12,"TrackVersion":3,"PositionAsPercent":-1})",
                      LEADERBOARD, true},
        OperationCase{"GetLeaderboardChallenge",
                      [](Backend& be, BackendCallbackOwner o, auto d) {
                          // 12.5 is exact in binary, so the float gives the same short text on
                          // each run.
                          be.GetLeaderboardChallenge(1012, 1, 12.5f, o,
                                                     Deliver<ResponseContentGetLeaderboardChallengeData>(d));
                      },
                      "api/getleaderboardchallenge", false,
                      R"({"Track":1012,"TrackVersion":1,"PositionAsPercent":12.5})", R"({"Race":)" + RACE + "}", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Identity and data are judged apart: Status 404 blocks the first, while operation status 1 alone
// lets the second through.
TEST(BackendOperationAnswers, OnlyOperationStatusDecidesTheTypedResult) {
    BackendWorld b;
    b.backend->SetGUID("old-guid");
    // A 404 in the envelope with data: the race is delivered, but the identity is not taken.
    b.server.AnswerText("api/getrace", Envelope(404, 2, 1, "new-guid", "r", R"({"Race":)" + RACE + "}"));
    std::optional<ResponseContentGetRaceData> race;
    b.backend->GetRace(17, b.owner, [&](const auto& d) { race = d; });
    // The callback stores data only when the race was delivered, so a callback with none would run
    // into the frame limit and fail here.
    ASSERT_TRUE(b.RunUntil([&] { return race.has_value(); }));
    EXPECT_EQ(race->Race.UserName, "Ana");
    EXPECT_EQ(race->Race.Id, 17);
    // RACE holds RaceStatus 1, which must read as the named value.
    EXPECT_EQ(race->Race.RaceStatus, BackendRaceStatus::Quit);
    EXPECT_EQ(b.backend->DebugGetCredentials()->guid, "old-guid");
    // The envelope reports login status 2, but with Status 404 it is not looked at.
    EXPECT_FALSE(b.backend->HaveUserConflict());
}

TEST(BackendUtilsTest, LevelIdsAndLeaderboardPercent) {
    struct LevelCase {
        int backendID;
        int level;
        bool challenge;
    };
    // Ids from 1000 up are challenges and lose 1000: 1007 becomes level 7 and 1000 becomes level
    // 0. 999 is the last ordinary id and stays as it is.
    for (const LevelCase& c : {LevelCase{1007, 7, true}, LevelCase{999, 999, false}, LevelCase{1000, 0, true}}) {
        // Both outputs start with wrong values, so the test fails if the function leaves either of
        // them unwritten.
        int level = -5;
        bool challenge = !c.challenge;
        BackendUtils::ConvertBackendLevelID(c.backendID, level, challenge);
        EXPECT_EQ(level, c.level) << c.backendID;
        EXPECT_EQ(challenge, c.challenge) << c.backendID;
    }
    struct PercentCase {
        int position;
        int count;
        float percent;
    };
    // The percentage is position / count * 100, so 3 of 12 gives 25 and position 0 of 5 gives 0. A
    // position above the count, a negative position or a count of 0 gives -1, which also avoids
    // dividing by zero.
    for (const PercentCase& c : {PercentCase{3, 12, 25.0f}, PercentCase{12, 12, 100.0f}, PercentCase{0, 5, 0.0f},
                                 PercentCase{13, 12, -1.0f}, PercentCase{0, 0, -1.0f}, PercentCase{-1, 5, -1.0f}}) {
        EXPECT_FLOAT_EQ(BackendUtils::GetLeaderboardPercent(c.position, c.count), c.percent)
            << c.position << "/" << c.count;
    }
}

} // namespace
