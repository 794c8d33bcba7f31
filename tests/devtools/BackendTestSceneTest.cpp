// The backend test scene against a local backend: an operation sent with the scene's values and its answer shown
// as indented JSON beside the address and request, the texts for answers without data, the field rule of the
// numeric inputs, custom credentials, and a scene without a client.

#include "devtools/scenes/BackendTest.h"
#include "devtools/scenes/BackendTestWindows.h"

#include "engine/net/NetSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Preferences.h"
#include "races/backend/Backend.h"
#include "races/backend/BackendConfig.h"
#include "races/backend/BackendCredentials.h"
#include "tests/devtools/LocalHttpServer.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Vexa::BackendTest;
using Vexa::BackendTestWindows;

/// An answer envelope with the operation status (0 no data, 1 OK) and the operation data (JSON text, may be empty).
std::string Envelope(int operationStatus, const std::string& data) {
    // The content object stays open here so that the operation data can be added before the
    // closing brace below.
    std::string content = R"({"UserData":{"GameCenterId":"","GUID":"server-guid","InstallID":"server-install",)"
                          R"("PlayerName":"","AppVersion":"","Segment":0})";
    // Without data the OperationData key is left out entirely rather than sent as null.
    // Envelope(0, "") therefore has a Content that holds UserData alone.
    if (!data.empty()) {
        content += R"(,"OperationData":)" + data;
    }
    content += "}";
    return R"({"Status":0,"LoginStatus":0,"Message":"","OperationStatus":)" + std::to_string(operationStatus) +
           R"(,"Content":)" + content + "}";
}

// The operation texts are static members of BackendTest, shared by all tests in the process.
// TearDown clears them, or a wait for an answer could end at once on the text of an earlier test.
class BackendSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetPersistentDataPath(dataFolder.Path().string());
        // Credentials are saved to the preferences, so an in-memory store keeps the tests away
        // from the real ones.
        engine::Preferences::UseInMemoryStore();
        Vexa::BackendConfig::SetBaseAddress(server.Base());
        // An empty Game Center id makes the credentials independent of the platform the test runs
        // on.
        Vexa::BackendCredentials::SetGameCenterIdSourceForTesting([] { return std::string(); });
        world.AddSystem(&net);
    }
    void TearDown() override {
        // The scene goes first, while the network system is still registered. The system must then
        // be removed because net is destroyed before world.
        world.DestroyScene();
        world.RemoveSystem(&net);
        Vexa::BackendConfig::SetBaseAddress("");
        Vexa::BackendCredentials::SetGameCenterIdSourceForTesting({});
        engine::Paths::SetPersistentDataPath("");
        BackendTest::isPresent = false;
        BackendTest::operationUrl.clear();
        BackendTest::operationRequest.clear();
        BackendTest::operationResponse.clear();
    }

    /// The scene: a client, the controller and its windows.
    void Build(bool withClient = true) {
        // Without a client the backend member stays null, so a test that calls Build(false) must
        // not use it.
        if (withClient) {
            backend = world.CreateObject("Backend")->AddComponent<Vexa::Backend>();
        }
        engine::GameObject* go = world.CreateObject("BackendTest");
        test = go->AddComponent<BackendTest>();
        windows = go->AddComponent<BackendTestWindows>();
        // One frame lets the new components start before a test touches them.
        world.Step(1, 0.1f);
    }

    // The condition is tested before each frame, so one that already holds costs no frame. It is
    // asked once more for the result and must therefore be free of side effects. The limit is 500
    // rounds of 2 ms, at least one second of real time.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 500 && !done(); ++i) {
            world.Step(1, 0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // This works only if the response is empty once an operation has been sent, because any text
    // left over would count as the answer.
    bool Answered() {
        return RunUntil([] { return !BackendTest::operationResponse.empty(); });
    }

    vexatest::TempDir dataFolder;
    devtoolstest::LocalHttpServer server;
    vexatest::HeadlessWorld world;
    engine::NetSystem net;
    Vexa::Backend* backend = nullptr;
    BackendTest* test = nullptr;
    BackendTestWindows* windows = nullptr;
};

TEST_F(BackendSceneTest, GetLeaderboardSendsTheEditedLevelAndShowsTheAnswer) {
    server.Answer("/api/getleaderboard",
                  Envelope(1, R"({"Track":4,"TrackVersion":2,"PositionAsPercent":-1,"RaceCount":1,"UserPosition":1,)"
                              R"("UserTime":9000,"UserRaceId":77,"Races":[]})"));
    Build();
    windows->ShowOperation(BackendTestWindows::Operation::GetLeaderboard);
    windows->inputLevelID.text = "4";
    windows->inputLevelVersion.text = "2";
    // The typed texts reach the controller during a frame, so this step has to come before
    // Confirm, which sends the controller's values.
    world.Step(1, 0.1f);
    windows->Confirm();
    EXPECT_EQ(windows->openOperation, BackendTestWindows::Operation::None);
    // Base ends with a slash, so the path follows without one, while the server's own paths begin
    // with one.
    EXPECT_EQ(BackendTest::operationUrl, server.Base() + "api/getleaderboard");
    EXPECT_NE(BackendTest::operationRequest.find("\"Track\": 4"), std::string::npos) << BackendTest::operationRequest;

    ASSERT_TRUE(Answered());
    const std::string& response = BackendTest::operationResponse;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(response.rfind("\n\nProcess ResponseContentGetLeaderboardData : \n", 0), 0u) << response;
    // The server sent this key without a space after the colon, so finding the space proves that
    // the answer was formatted again.
    EXPECT_NE(response.find("\"UserRaceId\": 77"), std::string::npos) << response; // indented JSON
    // The whole list is compared, so a second request of any kind would fail the test too.
    EXPECT_EQ(server.Paths(), std::vector<std::string>{"/api/getleaderboard"});
}

TEST_F(BackendSceneTest, AnswersWithoutDataShowTheirHeadingAndNoDataText) {
    struct Case {
        const char* path;
        // The lambdas capture nothing, which is what lets them convert to this plain function
        // pointer.
        void (*send)(BackendTest&);
        const char* expected;
    };
    // Races and leaderboards have their own wording for a missing result, and the other two share
    // the general one. The heading names the type of the data, which for saved progress is a plain
    // string.
    const Case cases[] = {
        {"/api/getrace", [](BackendTest& t) { t.GetRace(); },
         "\n\nProcess ResponseContentGetRaceData : \nnull (No race found on server)"},
        {"/api/getleaderboard", [](BackendTest& t) { t.GetLeaderboard(); },
         "\n\nProcess ResponseContentGetLeaderboardData : \nnull (No leaderboard found on server)"},
        {"/api/gettime", [](BackendTest& t) { t.GetTime(); },
         "\n\nProcess ResponseContentGetTimeData : \nnull (no data)"},
        {"/api/saveprogress", [](BackendTest& t) { t.SaveProgress(); }, "\n\nProcess string : \nnull (no data)"},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server.Answer(c.path, Envelope(0, "")); // NoData
        // Sending must clear the previous answer at once. Otherwise the second case would stop
        // waiting immediately and compare the text of the first.
        c.send(*test);
        ASSERT_TRUE(Answered());
        EXPECT_EQ(BackendTest::operationResponse, c.expected);
    }
}

TEST_F(BackendSceneTest, NumericInputsKeepTheLastValidValueAndAreTinted) {
    Build();
    windows->ShowOperation(BackendTestWindows::Operation::SaveRace);
    windows->inputLevelID.text = "7";
    windows->inputSphereSpeed.text = "8.25";
    world.Step(1, 0.1f);
    EXPECT_EQ(test->Track, 7);
    EXPECT_FLOAT_EQ(test->SphereSpeed, 8.25f);

    // Level id is a 32-bit whole number, speed a finite decimal.
    const std::pair<const char*, const char*> bad[] = {
        {"12a", "12a"}, {"", ""}, {"1.5", "1,5"}, {"99999999999", "1e99"}, {"0x10", "nan"}};
    // The pairs cover a trailing letter, an empty text, a wrong separator, a value out of range
    // and a foreign notation. 99999999999 exceeds the 32-bit limit of 2147483647, and 1e99 exceeds
    // the largest float, about 3.4e38.
    for (const auto& [whole, decimal] : bad) {
        SCOPED_TRACE(whole);
        windows->inputLevelID.text = whole;
        windows->inputSphereSpeed.text = decimal;
        world.Step(1, 0.1f);
        EXPECT_EQ(test->Track, 7);
        EXPECT_TRUE(windows->inputLevelID.error);
        EXPECT_FLOAT_EQ(test->SphereSpeed, 8.25f);
        EXPECT_TRUE(windows->inputSphereSpeed.error);
    }
    // Spaces around a number are accepted, and a valid value also takes the error mark away again.
    windows->inputLevelID.text = " 9 ";
    world.Step(1, 0.1f);
    EXPECT_EQ(test->Track, 9);
    EXPECT_FALSE(windows->inputLevelID.error);

    std::int64_t raceId = 1;
    // This is 2^53 + 1, which a double cannot hold. Parsing by way of a double would give
    // 9007199254740992, so the check proves that whole numbers are read as integers.
    EXPECT_TRUE(Vexa::ParseNumberField("9007199254740993", raceId));
    EXPECT_EQ(raceId, 9007199254740993LL);
}

TEST_F(BackendSceneTest, CustomCredentialsApplyAndAFreshInstallIdIsMadeWhenEmpty) {
    Build();
    windows->EditUser();
    windows->inputPlayerName = "Tester";
    windows->inputGUID = "guid-1";
    windows->inputInstallID = "";
    windows->inputSegment.text = "two";
    windows->Save();
    // Save is all or nothing: the name, GUID and install id were valid, yet none is applied while
    // the segment is wrong.
    EXPECT_TRUE(windows->customCredentialsOpen); // a segment that is not a number applies nothing
    EXPECT_TRUE(windows->inputSegment.error);
    EXPECT_NE(test->PlayerName, "Tester");

    windows->inputSegment.text = "3";
    windows->Save();
    EXPECT_FALSE(windows->customCredentialsOpen);
    Vexa::BackendCredentials* credentials = backend->DebugGetCredentials();
    EXPECT_EQ(credentials->GetPlayerName(), "Tester");
    EXPECT_EQ(credentials->guid, "guid-1");
    EXPECT_EQ(credentials->segment, 3);
    // The generated id is random to the test, so it can only be checked for being present and for
    // being the same in the credentials, their remote copy and the scene.
    EXPECT_FALSE(credentials->installID.empty());
    EXPECT_EQ(credentials->remoteInstallID, credentials->installID);
    EXPECT_EQ(test->customInstallID, credentials->installID);
    EXPECT_EQ(engine::Preferences::GetString(Vexa::BackendCredentials::ppKeyGUID, ""), "guid-1"); // saved
}

TEST_F(BackendSceneTest, WithoutAClientNothingIsDrawnAndTheWindowsStayInert) {
    Build(false);
    EXPECT_TRUE(BackendTest::isPresent);
    EXPECT_TRUE(test->BuildGui().Elements().empty());
    windows->ShowOperation(BackendTestWindows::Operation::GetRace);
    test->GetRace();
    // A few frames give a request that was wrongly sent the chance to show itself before the
    // checks.
    world.Step(3, 0.1f);
    EXPECT_TRUE(BackendTest::operationUrl.empty());
    EXPECT_TRUE(server.Paths().empty());
}

} // namespace
