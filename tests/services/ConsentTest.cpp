// The consent module against a real HTTP server on 127.0.0.1: what it sends, what it stores for each kind of
// answer (success, server error, refusal, malformed or foreign answer, time-out), what it refuses to send, and
// the pure rules (version numbers, change detection).

#include "services/gdpr/DataProtection.h"

#include "core/UserPrefs.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetSystem.h"
#include "engine/serial/Serial.h"
#include "services/gdpr/BackendCall.h"
#include "services/gdpr/Config.h"
#include "services/TolvinGDPR.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

namespace GDPR {
namespace {

using Vexa::UserPrefs;

// A consent service on 127.0.0.1 whose answer each test sets.
class ConsentServer {
public:
    using Responder = std::function<void(const httplib::Request&, httplib::Response&)>;

    // The handler runs on the server's thread while the test runs frames on its own. It records
    // the request and copies the current answer under the lock, then releases the lock before
    // answering, so a slow answer does not block a test that reads the counters.
    ConsentServer() {
        server.Post("/Dromel.GDPRBackend/api/logconsent", [this](const httplib::Request& req, httplib::Response& res) {
            Responder answer;
            {
                std::lock_guard lock(mutex);
                bodies.push_back(req.body);
                contentTypes.push_back(req.get_header_value("Content-Type"));
                answer = responder;
            }
            answer(req, res);
            res.set_header("Connection", "close"); // no idle connection holds the server's stop
        });
        // Takes a free port, so test runs do not collide over a fixed one. Binding happens before
        // the thread starts, so the port is already known when the constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waits until the thread is serving, so that no test sends to, or stops, a server that has
        // not started yet.
        while (!server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Stopping lets the listening call return, which ends the thread; only then can it be joined.
    // After the join no handler can touch the members that are destroyed next.
    ~ConsentServer() {
        server.stop();
        thread.join();
    }
    // May be called between requests to change the behaviour. The lock is needed because the
    // handler reads the responder on the other thread.
    void Answer(Responder r) {
        std::lock_guard lock(mutex);
        responder = std::move(r);
    }
    /// Answers 200 with the request's own record echoed and the given status and segments.
    void Echo(int status = 0, bool withSegments = true) {
        // Both settings are captured by value, because this function runs later on the server's
        // thread, when Echo has long returned.
        Answer([status, withSegments](const httplib::Request& req, httplib::Response& res) {
            nlohmann::ordered_json answer = {
                {"Status", status}, {"Message", "ok"}, {"ConsentData", nlohmann::ordered_json::parse(req.body)}};
            if (withSegments) {
                // Each segment has a different value, one less than its modulus, so a test that
                // reads one of them notices when two fields are swapped.
                answer["ABTestingData"] = {{"App", 1},         {"Platform", 0},    {"Version", 1003000},
                                           {"SegmentMod2", 1}, {"SegmentMod3", 2}, {"SegmentMod4", 3},
                                           {"SegmentMod5", 4}, {"SegmentMod6", 5}, {"SegmentMod7", 6},
                                           {"SegmentMod8", 7}, {"SegmentMod9", 8}};
            }
            res.set_content(answer.dump(), "application/json");
        });
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    // Requests, Body and ContentType return copies made under the lock, because a new request may
    // grow the lists on the server's thread. Asking for a request that never came throws instead
    // of reading past the end.
    std::size_t Requests() {
        std::lock_guard lock(mutex);
        return bodies.size();
    }
    std::string Body(std::size_t i) {
        std::lock_guard lock(mutex);
        return bodies.at(i);
    }
    std::string ContentType(std::size_t i) {
        std::lock_guard lock(mutex);
        return contentTypes.at(i);
    }

private:
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    // Until a test sets an answer the server replies with an error, so a forgotten answer cannot
    // pass for a consent.
    Responder responder = [](const httplib::Request&, httplib::Response& res) { res.status = 500; };
    std::vector<std::string> bodies;
    std::vector<std::string> contentTypes;
};

// Fixture with a fresh consent state, a local server and the network system in the world. The
// module's state, its configuration and the application version are static, so they are set before
// and put back after each test.
class Consent : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes the version the requests carry: 1.3.0 becomes 1003000 in the body.
        UserPrefs::SetApplicationVersionForTesting("1.3.0");
        DataProtection::ResetForTesting();
        Config::SetBaseAddress(server.Base());
        w.world.AddSystem(&net);
    }
    void TearDown() override {
        w.world.RemoveSystem(&net);
        // Ends requests that are still open before the server member is destroyed.
        engine::HttpClient::Main().CancelAll();
        Config::SetBaseAddress("");
        Config::SetTimeoutSeconds(0.0f);
        DataProtection::ResetForTesting();
        UserPrefs::SetApplicationVersionForTesting("");
    }

    // Runs frames (with real waits for the server thread) until the callback answered; the status given.
    std::optional<ConsentStatus> Ask(bool update, const std::optional<DataProtection::UserData>& data) {
        // Picks the update or the first consent and passes the data on. Capturing the data by
        // reference is fine, because Await makes this call before it returns.
        return Await([update, &data](const DataProtection::ConsentResponse& callback) {
            update ? DataProtection::UpdateConsent(data, callback) : DataProtection::GetConsent(data, callback);
        });
    }
    // Starts the request and runs frames until its callback has set the status. A refusal that
    // answers at once skips the loop. After 1000 frames, at least 3 s, it gives up with an empty
    // result, which equals no status, so the comparison in the test fails instead of hanging.
    std::optional<ConsentStatus> Await(const std::function<void(DataProtection::ConsentResponse)>& start) {
        std::optional<ConsentStatus> status;
        start([&status](ConsentStatus s) { status = s; });
        for (int i = 0; i < 1000 && !status; ++i) {
            w.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return status;
    }

    servicestest::ServicesWorld w;
    ConsentServer server;
    engine::NetSystem net;
};

// Follows a first consent through the whole module: the content of the request, then the two
// records stored from the answer.
TEST_F(Consent, AnInitialConsentIsLoggedAndBothAnswersAreStored) {
    DataProtection::Init(App::Vexa, std::vector<IdType>{IdType::UserGuid});
    w.Frame(); // the advertising id answer arrives (tracking off)
    server.Echo();
    EXPECT_EQ(Ask(false, DataProtection::UserData{{IdType::UserGuid, "guid-1"}}), ConsentStatus::success);
    // Has to hold before the body of the first request is read below.
    ASSERT_EQ(server.Requests(), 1u);
    EXPECT_EQ(server.ContentType(0), "application/json");
    const auto body = nlohmann::ordered_json::parse(server.Body(0));
    std::vector<std::string> keys;
    for (const auto& item : body.items()) {
        keys.push_back(item.key());
    }
    // The list fixes both the names and their order in the body. All five identifier slots are
    // sent, even though just one is in use.
    EXPECT_EQ(keys, (std::vector<std::string>{"App", "Platform", "Version", "Action", "DeviceId", "AdvertisingId",
                                              "AdvertisingIdTracking", "CustomData", "Id1", "Id1Type", "Id2", "Id2Type",
                                              "Id3", "Id3Type", "Id4", "Id4Type", "Id5", "Id5Type"}));
    EXPECT_EQ(body["App"], 1);
    // Each part of the version takes three digits: 1 * 1000000 + 3 * 1000 + 0.
    EXPECT_EQ(body["Version"], 1003000);
    EXPECT_EQ(body["Action"], 1);
    EXPECT_EQ(body["DeviceId"], DataProtection::deviceId());
    // The value sent when tracking is off, as answered in the frame after Init.
    EXPECT_EQ(body["AdvertisingIdTracking"], 2);
    EXPECT_EQ(body["Id1"], "guid-1");
    EXPECT_EQ(body["Id1Type"], 2);
    // An unused slot is sent with type 0.
    EXPECT_EQ(body["Id2Type"], 0);
    EXPECT_TRUE(DataProtection::haveConsent());
    ASSERT_TRUE(DataProtection::GetABTestingData().has_value());
    EXPECT_EQ(DataProtection::GetABTestingData()->SegmentMod9, 8);
}

// The game's binding adds nothing of its own: its application member, no identifier kinds, no user data.
TEST_F(Consent, TheGameBindingForwardsWithTheGamesAppAndNoIdentifiers) {
    using Vexa::TolvinGDPR;
    TolvinGDPR::Init();
    EXPECT_TRUE(DataProtection::isInitialized());
    // Initialising alone creates neither a consent nor segments; both come from the server's
    // answer further down.
    EXPECT_FALSE(TolvinGDPR::haveConsent());
    EXPECT_FALSE(TolvinGDPR::GetABTestingData().has_value());
    w.Frame();
    server.Echo();
    // Uses Await directly, because the binding takes a callback and no user data.
    EXPECT_EQ(Await([](const DataProtection::ConsentResponse& cb) { TolvinGDPR::GetConsent(cb); }),
              ConsentStatus::success);
    ASSERT_EQ(server.Requests(), 1u);
    const auto body = nlohmann::ordered_json::parse(server.Body(0));
    EXPECT_EQ(body["App"], 1);
    EXPECT_EQ(body["Id1"], "");
    EXPECT_EQ(body["Id1Type"], 0);
    EXPECT_TRUE(TolvinGDPR::haveConsent());
    ASSERT_TRUE(TolvinGDPR::GetABTestingData().has_value());
    EXPECT_EQ(TolvinGDPR::GetABTestingData()->SegmentMod2, 1);
    EXPECT_EQ(Await([](const DataProtection::ConsentResponse& cb) { TolvinGDPR::UpdateConsent(cb); }),
              ConsentStatus::fail)
        << "the same device and no identifiers: nothing changed, nothing sent";
    EXPECT_EQ(server.Requests(), 1u);
}

// Covers both halves of the update rule: without a relevant change nothing is sent, and with one
// the consent record is replaced while the stored segments stay as they were.
TEST_F(Consent, AnUpdateReplacesOnlyTheConsentRecordAndOnlyWhenSomethingChanged) {
    DataProtection::Init(App::Vexa, std::vector<IdType>{IdType::UserGuid});
    w.Frame(); // the advertising id answer arrives before the first consent
    server.Echo();
    ASSERT_EQ(Ask(false, DataProtection::UserData{{IdType::UserGuid, "guid-1"}}), ConsentStatus::success);
    // Keeps the stored text, so the comparison at the end notices a change in any segment.
    const std::string segments = UserPrefs::GetString(Config::prefsKeyABTestingData);

    engine::LogCapture log;
    UserPrefs::SetApplicationVersionForTesting("1.4.0"); // a new version alone is no change
    EXPECT_EQ(Ask(true, DataProtection::UserData{{IdType::UserGuid, ""}}), ConsentStatus::fail)
        << "an identifier that became empty is no change either";
    // The count is still that of the first consent, so the failure was decided without asking the
    // server.
    EXPECT_EQ(server.Requests(), 1u);

    server.Answer([](const httplib::Request& req, httplib::Response& res) {
        // This answer carries a different segment value on purpose. If an update stored it, the
        // comparison with the earlier text would fail.
        nlohmann::ordered_json answer = {{"Status", 0},
                                         {"ConsentData", nlohmann::ordered_json::parse(req.body)},
                                         {"ABTestingData", {{"SegmentMod2", 9}}}};
        res.set_content(answer.dump(), "application/json");
    });
    EXPECT_EQ(Ask(true, DataProtection::UserData{{IdType::UserGuid, "guid-2"}}), ConsentStatus::success);
    EXPECT_EQ(server.Requests(), 2u);
    EXPECT_EQ(DataProtection::GetStoredConsentData()->Id1, "guid-2");
    // The server echoes the record it received, so this also shows that the request was marked as
    // an update.
    EXPECT_EQ(DataProtection::GetStoredConsentData()->Action, Action::UpdateConsent);
    EXPECT_EQ(UserPrefs::GetString(Config::prefsKeyABTestingData), segments);
}

// Goes through answers that each break one condition of an acceptance. After every row neither
// record may exist, so no row leaves something behind that would hide a fault in the next.
TEST_F(Consent, AnswersThatAreNotAValidAcceptanceStoreNothing) {
    // Shorter than the 1.2 s the last case takes to answer, and it keeps the wait for that case
    // short.
    Config::SetTimeoutSeconds(0.5f);
    using Req = const httplib::Request&;
    using Res = httplib::Response&;
    struct Case {
        const char* name;
        ConsentServer::Responder answer;
    };
    const std::vector<Case> cases = {
        {"server error",
         [](Req, Res res) {
             // The body claims success, so the failure must come from the HTTP status.
             res.status = 500;
             res.set_content(R"({"Status":0})", "application/json");
         }},
        {"refused",
         [](Req req, Res res) {
             // Here the HTTP status is fine and the record is the right one; only the status in
             // the body refuses.
             res.set_content(nlohmann::json({{"Status", 1}, {"ConsentData", nlohmann::json::parse(req.body)}}).dump(),
                             "application/json");
         }},
        {"no consent record",
         [](Req, Res res) { res.set_content(R"({"Status":0,"Message":"ok"})", "application/json"); }},
        {"malformed", [](Req, Res res) { res.set_content("<html>maintenance</html>", "text/html"); }},
        {"wrong types",
         [](Req, Res res) { res.set_content(R"({"Status":"0","ConsentData":{}})", "application/json"); }},
        {"another application's record",
         [](Req req, Res res) {
             auto record = nlohmann::json::parse(req.body);
             // The record is otherwise the one that was sent, with application 1 changed to 7. An
             // answer meant for another application must not count.
             record["App"] = 7;
             res.set_content(nlohmann::json({{"Status", 0}, {"ConsentData", record}}).dump(), "application/json");
         }},
        {"time-out",
         [](Req, Res res) {
             // Sleeps past the client's limit of 0.5 s, so the answer comes too late.
             std::this_thread::sleep_for(std::chrono::milliseconds(1200));
             res.set_content("{}", "application/json");
         }},
    };
    // No identifier is required, so the requests below may go out without user data.
    DataProtection::Init(App::Vexa, std::vector<IdType>{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Answer(c.answer);
        EXPECT_EQ(Ask(false, std::nullopt), ConsentStatus::fail);
        EXPECT_FALSE(UserPrefs::HasKey(Config::prefsKeyConsentData));
        EXPECT_FALSE(UserPrefs::HasKey(Config::prefsKeyABTestingData));
    }
    // Failed calls have to be taken off the running list too, including the one that timed out.
    EXPECT_EQ(BackendCall::RunningCount(), 0);
}

// Each request is turned down before it is sent, and the caller still gets its callback with a
// failure.
TEST_F(Consent, RequestsThatMustNotBeSentAreRefused) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::optional<DataProtection::UserData> data;
    };
    const std::vector<Case> cases = {
        {"not initialised", [] {}, std::nullopt},
        {"a required identifier missing",
         [] { DataProtection::Init(App::Vexa, std::vector<IdType>{IdType::UserGuid}); },
         DataProtection::UserData{{IdType::InstallId, "x"}}},
        {"plain http to a host outside this machine",
         [] {
             DataProtection::Init(App::Vexa, std::vector<IdType>{});
             Config::SetBaseAddress("http://consent.example.com/");
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts uninitialised and with the local address, since an earlier row may have
        // initialised the module or changed the address. The first row arranges nothing and so
        // stays uninitialised.
        DataProtection::ResetForTesting();
        Config::SetBaseAddress(server.Base());
        c.arrange();
        EXPECT_EQ(Ask(false, c.data), ConsentStatus::fail);
        EXPECT_EQ(server.Requests(), 0u);
    }
}

// Wrong arguments to Init are errors in the program and throw, whereas a damaged stored record is
// a matter of data: it is logged and treated as no consent.
TEST_F(Consent, InitRefusesProgrammingErrorsAndAStoredRecordThatIsNotJsonMeansNoConsent) {
    EXPECT_THROW(DataProtection::Init(static_cast<App>(99), std::vector<IdType>{}), std::logic_error);
    // A missing list is refused, while the empty list used further down is accepted: the caller
    // has to state that no identifiers are required.
    EXPECT_THROW(DataProtection::Init(App::Vexa, std::nullopt), std::logic_error);
    // Six kinds do not fit, since the record has five identifier slots.
    EXPECT_THROW(DataProtection::Init(App::Vexa, std::vector<IdType>(6, IdType::UserGuid)), std::logic_error);
    EXPECT_FALSE(DataProtection::isInitialized());
    DataProtection::Init(App::Vexa, std::vector<IdType>{});
    engine::LogCapture log;
    UserPrefs::SetString(Config::prefsKeyConsentData, "not json");
    EXPECT_FALSE(DataProtection::haveConsent());
    EXPECT_TRUE(log.Contains("Stored consent cannot be parsed !"));
}

TEST(ConsentRules, VersionTextsBecomeIntegers) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"1.2.3", 1002003}, {"2.10", 2010}, {"1.0.15", 1000015}, {"1.2.3.4", 1002003004},
        {"3.0.0.0", 0},     {"1.2b", 0},    {"1..2", 0},         {"", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(DataProtection::ConvertVersionToInt(text), value) << text;
    }
}

// An update is sent when a tracked field differs. An identifier that was replaced counts, one that
// became empty does not, and a changed type counts even for a slot whose identifier is empty.
TEST(ConsentRules, OnlyTrackedFieldsCountAsAChange) {
    ConsentData stored;
    stored.DeviceId = "device";
    stored.Id1 = "guid";
    stored.Id1Type = IdType::UserGuid;
    struct Case {
        const char* name;
        std::function<void(ConsentData&)> change;
        bool changed;
    };
    const std::vector<Case> cases = {
        {"version", [](ConsentData& d) { d.Version = 5; }, false},
        {"identifier emptied", [](ConsentData& d) { d.Id1.clear(); }, false},
        {"identifier replaced", [](ConsentData& d) { d.Id1 = "other"; }, true},
        {"identifier type", [](ConsentData& d) { d.Id2Type = IdType::InstallId; }, true},
        {"device", [](ConsentData& d) { d.DeviceId = "new"; }, true},
        {"tracking", [](ConsentData& d) { d.AdvertisingIdTracking = AdvertisingIdTracking::Enabled; }, true},
    };
    for (const Case& c : cases) {
        // Works on a new copy for each row, so the result shows the effect of a single change.
        ConsentData next = stored;
        c.change(next);
        EXPECT_EQ(DataProtection::HasChanged(stored, next), c.changed) << c.name;
    }
}

// The text goes into logs, so it may mention that an identifier exists but must not contain its
// value.
TEST(ConsentRules, LogTextsNeverShowIdentifiers) {
    ConsentData data;
    data.DeviceId = "0123456789abcdef0123456789abcdef";
    data.AdvertisingId = "ad-id-secret";
    data.Id1 = "user-guid-secret";
    const std::string text = data.ToString();
    for (const std::string& id : {data.DeviceId, data.AdvertisingId, data.Id1}) {
        EXPECT_EQ(text.find(id), std::string::npos) << text;
    }
    // Makes sure the field is still listed with a substitute, since a text that dropped it
    // altogether would pass the loop above.
    EXPECT_NE(text.find("DeviceId: <id "), std::string::npos);
}

TEST(ConsentRules, OnlyHttpsOrLoopbackAddressesAreAccepted) {
    // Plain http is accepted for this machine alone, with or without a port or a final slash. The
    // last address shows that an "@" after the first slash belongs to the path and is not a user
    // part.
    for (const char* ok : {"https://consent.example.com/", "http://127.0.0.1:8080/", "http://localhost/",
                           "http://[::1]:9/", "http://localhost", "https://consent.example.com:8443/a@b"}) {
        EXPECT_TRUE(Config::IsAcceptedBaseAddress(ok)) << ok;
    }
    // A user part puts the real host after "@": the first two would go to example.org in plain http.
    for (const char* bad :
         {"http://localhost:9@example.org/", "http://127.0.0.1@example.org/", "https://user@consent.example.com/",
          "http://localhost:x/", "http://consent.example.com/", "http://127.0.0.1.evil.com/", "ftp://127.0.0.1/",
          "https:///path", "https://host/ with space", "http://[::1/"}) {
        // The remaining entries fail for other reasons: a port that is no number, plain http to
        // another host, a host that merely begins like the loopback address, another scheme, no
        // host, a space, and a bracket that is never closed.
        EXPECT_FALSE(Config::IsAcceptedBaseAddress(bad)) << bad;
    }
}

} // namespace
} // namespace GDPR
