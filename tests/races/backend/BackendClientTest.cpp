// The backend client against a local server: the request envelope, what each kind of answer does to identity,
// conflict flag and typed callback, the slot rule, answers for destroyed owners, and a corpus of bad answers.

#include "races/backend/Backend.h"

#include "core/MediatorManager.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "races/backend/BackendConfig.h"
#include "tests/races/backend/BackendFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace Vexa;
using backendtest::BackendWorld;
using backendtest::Envelope;

// The value is far above the 32-bit range, so a delivered Ticks that compares equal also shows
// that the field travels as a 64-bit integer.
constexpr const char* TICKS = R"({"Ticks":638000000000000000})";

// Asks for the server time; `calls` counts callbacks, `data` keeps the last one's argument.
struct TimeProbe {
    int calls = 0;
    // Empty both before any callback and after a callback that got none; `calls` tells the two
    // apart.
    std::optional<ResponseContentGetTimeData> data;

    // The callback holds a pointer to this probe, so the probe must stay alive and in place until
    // the answer has come or the operation has ended.
    void Ask(Backend& backend, BackendCallbackOwner owner) {
        backend.GetTime(owner, [this](const std::optional<ResponseContentGetTimeData>& d) {
            ++calls;
            data = d;
        });
    }
};

// GoogleTest builds a new fixture for each test, so each one gets its own server, world and
// Backend, and no responder or conflict flag carries over.
class BackendClient : public ::testing::Test {
protected:
    // Known starting ids let a test tell a taken identity from an untouched one. BackendAnswers
    // also expects "local-install" in remoteInstallID as long as no answer has replaced it.
    void SetUp() override {
        b.backend->SetGUID("old-guid");
        b.backend->Debug_SetInstallID("local-install");
    }
    BackendWorld b;
};

TEST_F(BackendClient, ARequestIsACompactPostOfTheIdentitySnapshot) {
    // Replaces the empty source that BackendWorld installed; its destructor clears the source
    // again, so "P42" does not reach later tests.
    BackendCredentials::SetGameCenterIdSourceForTesting([] { return std::string("P42"); });
    b.backend->SetAppVersion("1.3.0");
    b.backend->SetSegment(4);
    b.backend->SetPlayerName("Ana");
    b.server.AnswerText("api/gettime", Envelope(200, 1, 1, "g", "i", TICKS));
    TimeProbe probe;
    probe.Ask(*b.backend, b.owner);
    // The text is fixed when the operation is made: later identity changes go with the next request.
    b.backend->SetPlayerName("Bo");
    ASSERT_TRUE(b.RunUntil([&] { return probe.calls == 1; }));

    const auto requests = b.server.Requests();
    // An ASSERT, because the lines below index requests[0].
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "api/gettime");
    EXPECT_EQ(requests[0].contentType, "application/json");
    // Compared as text on purpose: this pins the field order, the missing white space, and that a
    // request without data ends after UserData with no OperationData key. The name is still "Ana"
    // although "Bo" was set before the first frame ran.
    EXPECT_EQ(requests[0].body, R"({"UserData":{"GameCenterId":"P42","GUID":"old-guid","InstallID":"local-install",)"
                                R"("PlayerName":"Ana","AppVersion":"1.3.0","Segment":4}})");
    ASSERT_TRUE(probe.data);
    EXPECT_EQ(probe.data->Ticks, 638000000000000000);
}

// What one well-formed answer does, starting from no conflict and the user id "old-guid".
struct AnswerCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    int httpStatus;
    // The Status field inside the JSON envelope, independent of the HTTP code above: one row pairs
    // HTTP 200 with envelope 500, another HTTP 503 with envelope 200.
    int status;
    int loginStatus;
    int operationStatus;
    bool identityTaken;
    bool conflictAfter;
    // The callback runs in each of these rows; false means that it was handed no data.
    bool dataDelivered;
};

// BackendClient already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BackendAnswers : public BackendClient, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(BackendAnswers, IdentityConflictAndDataFollowTheEnvelope) {
    const AnswerCase& c = GetParam();
    b.server.AnswerText(
        "api/gettime", Envelope(c.status, c.loginStatus, c.operationStatus, "new-guid", "remote", TICKS), c.httpStatus);
    TimeProbe probe;
    probe.Ask(*b.backend, b.owner);
    // Waits for the call and not for data, since some rows call back with none.
    ASSERT_TRUE(b.RunUntil([&] { return probe.calls == 1; }));

    const BackendCredentials& cred = *b.backend->DebugGetCredentials();
    EXPECT_EQ(cred.guid, c.identityTaken ? "new-guid" : "old-guid");
    EXPECT_EQ(cred.remoteInstallID, c.identityTaken ? "remote" : "local-install");
    EXPECT_EQ(cred.installID, "local-install"); // never replaced by an answer
    EXPECT_EQ(b.backend->HaveUserConflict(), c.conflictAfter);
    EXPECT_EQ(probe.data.has_value(), c.dataDelivered);
    EXPECT_FALSE(b.backend->IsBusy());
}

// Two decisions are crossed here. Identity and conflict need envelope status 200 and operation
// status 1 or 2; data needs operation status 1. So {500, login 2, operation 1} delivers data but
// ignores the reported conflict, while {200, login 1, operation 2} takes the new GUID and delivers
// none. Operation status 0 or 3 changes nothing, even with login status 2.
INSTANTIATE_TEST_SUITE_P(
    Envelope, BackendAnswers,
    ::testing::Values(AnswerCase{"Ok", 200, 200, 1, 1, true, false, true},
                      AnswerCase{"UserDataOnlyTakesIdentityButDeliversNoData", 200, 200, 1, 2, true, false, false},
                      AnswerCase{"ConflictReported", 200, 200, 2, 1, true, true, true},
                      AnswerCase{"Status500LeavesIdentityAndConflict", 200, 500, 2, 1, false, false, true},
                      AnswerCase{"NoData", 200, 200, 2, 0, false, false, false},
                      AnswerCase{"UnknownOperationStatus", 200, 200, 2, 3, false, false, false},
                      AnswerCase{"HttpCodeIsNotExamined", 503, 200, 1, 1, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The steps run on one Backend, so each starts from the flag the previous one left. Login status 2
// raises the event only when the flag was clear: 2 raises (1), 2 again does not, 1 clears the
// flag, 2 raises once more (2), and 0 keeps the flag set without an event.
TEST_F(BackendClient, TheConflictEventIsRaisedOncePerNewConflict) {
    int raised = 0;
    b.backend->OnUserConflictJustFound.Add([&] { ++raised; });
    struct Step {
        int loginStatus;
        bool flag;
        // Running total of events after this step, not the number raised by it.
        int raisedSoFar;
    };
    // 0 (Error) with an otherwise good answer leaves the flag as it was.
    const Step steps[] = {{2, true, 1}, {2, true, 1}, {1, false, 1}, {2, true, 2}, {0, true, 2}};
    for (const Step& s : steps) {
        // Adds one more responder for the same path; the server looks from the newest back, so
        // this step's answer wins over the earlier ones.
        b.server.AnswerText("api/solveconflict", Envelope(200, s.loginStatus, 1));
        // Taken before the operation starts, so that the wait below can recognise this step's own
        // request.
        const std::size_t before = b.server.Count();
        b.backend->SolveConflict(LoginConflictType::DeviceChange, true);
        // SolveConflict has no callback to wait for. The count shows that the request arrived, and
        // the free slot shows that its answer was handled.
        ASSERT_TRUE(b.RunUntil([&] { return b.server.Count() > before && !b.backend->IsBusy(); }));
        EXPECT_EQ(b.backend->HaveUserConflict(), s.flag) << "login status " << s.loginStatus;
        EXPECT_EQ(raised, s.raisedSoFar) << "login status " << s.loginStatus;
    }
    // The last request stands for all steps, which send the same data; DeviceChange goes out as
    // the number 2.
    const auto body = nlohmann::json::parse(b.server.Requests().back().body);
    EXPECT_EQ(body["OperationData"], nlohmann::json::parse(R"({"ConflictType":2,"KeepDevice":true})"));
}

// Both operations use the normal slot. The first is held at the server while the second completes,
// then its answer is let go to show that nothing of it gets through.
TEST_F(BackendClient, StartingAnotherOperationInTheSlotAbandonsTheRunningOne) {
    b.server.Hold("api/gettime", Envelope(200, 1, 1, "first-guid", "r", TICKS), 200);
    b.server.AnswerText("api/getrace", Envelope(200, 1, 1, "second-guid", "r", R"({"Race":{"Track":7}})"));
    TimeProbe first;
    first.Ask(*b.backend, b.owner);
    // The first request must have reached the server before it is abandoned, or the test would
    // only cover an operation that was still waiting to be sent.
    ASSERT_TRUE(b.RunUntil([&] { return b.server.Count() == 1; }));
    EXPECT_TRUE(b.backend->IsBusy());

    int secondCalls = 0;
    b.backend->GetRace(99, b.owner, [&](const std::optional<ResponseContentGetRaceData>& d) {
        // Counted before the ASSERT, which only returns from this lambda on failure; the wait
        // below then still ends.
        ++secondCalls;
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Race.Track, 7);
    });
    ASSERT_TRUE(b.RunUntil([&] { return secondCalls == 1; }));
    b.server.Release(); // the abandoned request's answer would come now
    // Thirty more frames give a wrongly kept answer time to show up.
    b.Settle();
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(secondCalls, 1);
    // "first-guid" here would mean that the abandoned answer had still reached the identity.
    EXPECT_EQ(b.backend->DebugGetCredentials()->guid, "second-guid");
    EXPECT_EQ(engine::HttpClient::Main().RunningCount(), 0u); // the first transfer was cancelled, not left running
    EXPECT_FALSE(b.backend->IsBusy());
}

TEST_F(BackendClient, ASilentServerEndsTheOperationAtTheTimeOut) {
    // The 400 frames allowed below come to 40 s on the manual clock and at least 0.8 s of real
    // time, so a limit of 0.3 s is passed on either clock.
    BackendConfig::SetTimeoutSeconds(0.3f);
    b.server.Hold("api/gettime", Envelope(200, 1, 1, "late-guid", "r", TICKS), 200);
    TimeProbe probe;
    probe.Ask(*b.backend, b.owner);
    // Frames of 0.1 s with real waits between them: well past the time-out, far short of for ever.
    const bool ended = b.RunUntil([&] { return probe.calls == 1; }, 400);
    // Released and reset before the ASSERT, which would leave the test at once. The time-out is
    // shared by all Backend objects and BackendWorld's destructor does not touch it, so 0.3 s
    // would otherwise carry over into later tests.
    b.server.Release();
    BackendConfig::SetTimeoutSeconds(0.0f);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(probe.data);
    EXPECT_FALSE(b.backend->IsBusy());
    EXPECT_EQ(b.backend->DebugGetCredentials()->guid, "old-guid");
}

TEST_F(BackendClient, TheTwoSlotsRunSideBySideAndShareTheIndicator) {
    auto* indicator = b.world.CreateObject("Indicator");
    // Starts hidden, so that finding it active later can only be the client's doing.
    indicator->SetActive(false);
    b.backend->SetLoadingIndicator(indicator);
    // With the default arguments the release would answer 500 with an empty body, but the
    // operation is stopped before that.
    b.server.Hold("api/saveprogress");
    b.server.AnswerText("api/gettime", Envelope(200, 1, 1, "g", "r", TICKS));

    int progressCalls = 0;
    b.backend->SaveProgress(BackendProgress{}, b.owner,
                            [&](const std::optional<ResponseContentSaveProgressData>&) { ++progressCalls; });
    TimeProbe probe;
    probe.Ask(*b.backend, b.owner); // normal slot: does not abandon the progress operation
    EXPECT_TRUE(b.backend->IsBusy());
    EXPECT_TRUE(b.backend->IsProgressBusy());
    EXPECT_TRUE(indicator->ActiveSelf());

    // Only the time request can finish here, since the progress answer is still held.
    ASSERT_TRUE(b.RunUntil([&] { return probe.calls == 1; }));
    EXPECT_TRUE(b.backend->IsProgressBusy());
    EXPECT_FALSE(indicator->ActiveSelf()); // whichever slot finishes hides it

    // Stopped before the release, so the held answer is let go with no operation waiting for it
    // and the callback count must stay 0.
    b.backend->StopCurrentProgressOperation();
    b.server.Release();
    b.Settle();
    EXPECT_EQ(progressCalls, 0);
    EXPECT_FALSE(b.backend->IsProgressBusy());
}

// Covers both kinds of callback owner, a scene object in the normal slot and a mediator in the
// progress slot. Each answer carries a new GUID and a conflict, which belong to the client and
// must be applied although the callback has nobody left to serve.
TEST_F(BackendClient, AnAnswerForADestroyedOwnerStillUpdatesIdentityButIsDropped) {
    b.server.Hold("api/gettime", Envelope(200, 2, 1, "new-guid", "remote", TICKS), 200);
    auto mediators = MediatorManager::Create();
    auto mediator = std::make_shared<BaseMediator>();
    mediator->Init(mediators.get());

    TimeProbe objectOwned;
    objectOwned.Ask(*b.backend, b.owner);
    TimeProbe mediatorOwned;
    b.backend->SaveProgress(BackendProgress{}, mediator,
                            [&](const std::optional<ResponseContentSaveProgressData>&) { ++mediatorOwned.calls; });
    // Both answers wait until the owners are gone: an answer let through at once could reach its owner first.
    b.server.Hold("api/saveprogress", Envelope(200, 2, 1, "new-guid", "remote", R"({"Success":true})"), 200);
    // Both requests must be at the server before the owners go, so that the owners disappear while
    // their operations are running.
    ASSERT_TRUE(b.RunUntil([&] { return b.server.Count() == 2; }));
    // b.owner is not valid from here on; BackendWorld's destructor does not use it.
    engine::Object::DestroyImmediate(b.owner);
    mediator->DestroyMediator();
    // Gives up the test's own shared pointer as well, after the mediator has been told to end.
    mediator.reset();
    b.server.Release();
    // No callback is expected, so the end of both operations is read from the slots.
    ASSERT_TRUE(b.RunUntil([&] { return !b.backend->IsBusy() && !b.backend->IsProgressBusy(); }));
    b.Settle(5);

    EXPECT_EQ(objectOwned.calls, 0);
    EXPECT_EQ(mediatorOwned.calls, 0);
    EXPECT_EQ(b.backend->DebugGetCredentials()->guid, "new-guid");
    // Login status 2 came only with the dropped answers, so the flag proves that their envelopes
    // were still handled.
    EXPECT_TRUE(b.backend->HaveUserConflict());
}

// Both mistakes throw from the call itself, before a slot is taken, and not later from a frame.
TEST_F(BackendClient, ATypedCallbackWithoutOwnerIsAProgrammingErrorAndSendsNothing) {
    EXPECT_THROW(b.backend->GetTime(nullptr, [](const auto&) {}), std::logic_error);
    EXPECT_THROW(b.backend->GetRace(1, b.owner, nullptr), std::logic_error);
    EXPECT_FALSE(b.backend->IsBusy());
    // A request sent by mistake needs a few frames to reach the server; without them the count of
    // 0 would prove little.
    b.Settle(5);
    EXPECT_EQ(b.server.Count(), 0u);
}

TEST_F(BackendClient, NoAnswerTextGivesTheCallbackNone) {
    TimeProbe empty;
    // HTTP 200 with no body counts as no answer: the callback runs with none. A body that is there
    // but unreadable is treated differently and does not reach the callback, see
    // BackendBadAnswers.
    b.server.AnswerText("api/gettime", "", 200);
    empty.Ask(*b.backend, b.owner);
    ASSERT_TRUE(b.RunUntil([&] { return empty.calls == 1; }));
    EXPECT_FALSE(empty.data);

    // Nothing listens: the transfer fails and the callback hears none.
    BackendConfig::SetBaseAddress("http://127.0.0.1:" + std::to_string(backendtest::ClosedPort()) + "/");
    TimeProbe unreachable;
    // The same Backend picks up the new base address, as the address is read when a request is
    // made and not when the component is created.
    unreachable.Ask(*b.backend, b.owner);
    ASSERT_TRUE(b.RunUntil([&] { return unreachable.calls == 1; }));
    EXPECT_FALSE(unreachable.data);
    EXPECT_EQ(b.backend->DebugGetCredentials()->guid, "old-guid");
}

// The refusal arrives as an ordinary callback with none, so callers need no extra error path. The
// local server's plain http address is accepted in the other tests because it is on 127.0.0.1.
TEST_F(BackendClient, APlainHttpAddressOffThisMachineIsRefused) {
    engine::LogCapture log;
    BackendConfig::SetBaseAddress("http://backend.example.com/");
    TimeProbe probe;
    probe.Ask(*b.backend, b.owner);
    ASSERT_TRUE(b.RunUntil([&] { return probe.calls == 1; }));
    EXPECT_FALSE(probe.data);
    EXPECT_TRUE(log.Contains("must use https"));
    EXPECT_EQ(BackendConfig::Url("api/gettime"), std::nullopt);
    BackendConfig::SetBaseAddress("https://backend.example.com");
    // The base address has no trailing slash here and one is put in, while server.Base() ends in a
    // slash and works as well.
    EXPECT_EQ(BackendConfig::Url("api/gettime"), "https://backend.example.com/api/gettime");
}

// Answers that are not a readable envelope: the finish handler gets Error, identity and conflict flag stay, the
// typed callback is not called, one error line says so (without the answer's content), nothing crashes.
struct BadAnswer {
    const char* name;
    // Owns its text, because some bodies are assembled at run time and not plain literals.
    std::string body;
};

class BackendBadAnswers : public BackendClient, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(BackendBadAnswers, AreRefusedWithoutSideEffects) {
    b.server.AnswerText("api/gettime", GetParam().body);
    // Must exist before the operation starts, so that the error line falls within the capture.
    engine::LogCapture log;
    TimeProbe probe;
    probe.Ask(*b.backend, b.owner);
    // The callback must not run, so the wait is for the slot to become free; the extra frames
    // after it would expose a late call.
    ASSERT_TRUE(b.RunUntil([&] { return !b.backend->IsBusy(); }));
    b.Settle(3);
    EXPECT_EQ(probe.calls, 0);
    EXPECT_EQ(b.backend->DebugGetCredentials()->guid, "old-guid");
    // Several bodies carry LoginStatus 2, so a half-accepted envelope would show up as a raised
    // flag.
    EXPECT_FALSE(b.backend->HaveUserConflict());
    EXPECT_TRUE(log.Contains("Backend response could not be parsed"));
    // Has force for the bodies that contain this text: NotJson, String and TrailingGarbage.
    EXPECT_FALSE(log.Contains("secret-guid"));
}

// The cases go from text that is no JSON, through JSON of the wrong shape, to fields of the wrong
// type or range: 1e40 fits no 64-bit integer. DeepNesting is balanced JSON, 100000 arrays deep,
// which could exhaust the stack of a parser that recurses. TrailingGarbage starts with a complete,
// good envelope, so the parser must insist on reaching the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Corpus, BackendBadAnswers,
    ::testing::Values(
        BadAnswer{"NotJson", "<html>secret-guid</html>"}, BadAnswer{"Truncated", R"({"Status":200,"Content":{"Use)"},
        BadAnswer{"Array", "[1,2]"}, BadAnswer{"Number", "42"}, BadAnswer{"Null", "null"},
        BadAnswer{"String", R"("secret-guid")"},
        BadAnswer{"StatusAsText", R"({"Status":"200","LoginStatus":2,"OperationStatus":1})"},
        BadAnswer{"StatusOutOfRange", R"({"Status":1e40,"LoginStatus":2,"OperationStatus":1})"},
        BadAnswer{"OperationStatusOverflow", R"({"Status":200,"LoginStatus":2,"OperationStatus":300})"},
        BadAnswer{"ContentNotObject", R"({"Status":200,"LoginStatus":2,"OperationStatus":1,"Content":5})"},
        BadAnswer{"GuidAsNumber",
                  R"({"Status":200,"LoginStatus":2,"OperationStatus":1,"Content":{"UserData":{"GUID":7}}})"},
        BadAnswer{"DeepNesting", std::string(100000, '[') + std::string(100000, ']')},
        BadAnswer{"TrailingGarbage", Envelope(200, 2, 1, "secret-guid", "r", TICKS) + "}}"}),
    [](const auto& info) { return std::string(info.param.name); });

// The envelope and the operation's data are read in two steps. "soon" is no number, so the second
// step fails and the callback is not called, but the GUID taken from the first step stays.
TEST_F(BackendClient, AReadableEnvelopeWithUnreadableDataUpdatesIdentityButNotTheCallback) {
    b.server.AnswerText("api/gettime", Envelope(200, 1, 1, "new-guid", "r", R"({"Ticks":"soon"})"));
    engine::LogCapture log;
    TimeProbe probe;
    probe.Ask(*b.backend, b.owner);
    ASSERT_TRUE(b.RunUntil([&] { return !b.backend->IsBusy(); }));
    b.Settle(3);
    EXPECT_EQ(probe.calls, 0);
    EXPECT_EQ(b.backend->DebugGetCredentials()->guid, "new-guid");
    EXPECT_TRUE(log.Contains("could not be parsed"));
}

} // namespace
