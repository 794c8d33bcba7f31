// The HTTP client against a real local server: every kind of answer and failure reaches its callback through
// Poll, Poll never waits on the network, and cancelled requests stay silent.

#include "engine/net/HttpClient.h"

#include "tests/engine/net/LocalServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using engine::HttpClient;
using engine::HttpOutcome;
using engine::HttpResponse;

// A frame-loop stand-in: polls every couple of milliseconds until `done` or the deadline, and returns the
// longest single Poll, seconds.
double PollUntil(HttpClient& client, const std::function<bool()>& done, double maxSeconds = 10.0) {
    double longest = 0.0;
    auto deadline = Clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!done() && Clock::now() < deadline) {
        auto start = Clock::now();
        client.Poll();
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return longest;
}

// A single Poll that takes this long has waited on the network; a frame is 1/60 s, so this bound is generous
// yet far below the waits the tests set up (half a second and more).
constexpr double BLOCKED_POLL_SECONDS = 0.1;

TEST(HttpClient, DeliversStatusAndBodyOfEveryAnswer) {
    vexatest::LocalServer server;
    HttpClient client;
    struct Case {
        const char* path;
        bool post;
        long status;
        const char* body;
    };
    const std::vector<Case> cases = {
        {"/json", false, 200, R"({"ok":true,"value":42})"},
        {"/missing", false, 404, "not here"},
        {"/error", true, 500, R"({"Status":500})"},
        {"/text", false, 200, "<html>maintenance</html>"}, // not JSON: delivered as text all the same
    };
    std::vector<std::optional<HttpResponse>> results(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto store = [&results, i](const HttpResponse& r) { results[i] = r; };
        cases[i].post ? client.PostJson(server.Url(cases[i].path), "{}", store)
                      : client.Get(server.Url(cases[i].path), store);
    }
    EXPECT_EQ(client.RunningCount(), cases.size());
    PollUntil(client, [&] { return client.RunningCount() == 0; });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ASSERT_TRUE(results[i].has_value()) << cases[i].path;
        EXPECT_EQ(results[i]->outcome, HttpOutcome::Completed) << cases[i].path;
        EXPECT_EQ(results[i]->status, cases[i].status) << cases[i].path;
        EXPECT_EQ(results[i]->body, cases[i].body) << cases[i].path;
        EXPECT_EQ(results[i]->error, "") << cases[i].path;
        EXPECT_EQ(results[i]->IsSuccess(), cases[i].status == 200) << cases[i].path;
        EXPECT_GE(results[i]->elapsedSeconds, 0.0);
    }
}

TEST(HttpClient, PostsJsonWithContentTypeLengthAndHeaders) {
    vexatest::LocalServer server;
    HttpClient client;
    // Large enough that a client waiting for "100 Continue" would stall, with multi-byte UTF-8 and quotes.
    const std::string json =
        nlohmann::json({{"PlayerName", "Zo\xC3\xAB \"\xF0\x9F\x8E\xB1\""}, {"Padding", std::string(100000, 'p')}})
            .dump();
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = server.Url("/echo");
    request.body = json;
    request.headers = {{"Content-Type", "application/json"}, {"X-Custom", "value 1"}};
    std::optional<HttpResponse> result;
    client.Send(request, [&](const HttpResponse& r) { result = r; });
    PollUntil(client, [&] { return result.has_value(); });
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->status, 200);
    auto echo = nlohmann::json::parse(result->body);
    EXPECT_EQ(echo["body"], json);
    EXPECT_EQ(echo["contentType"], "application/json");
    EXPECT_EQ(echo["contentLength"], std::to_string(json.size()));
    EXPECT_EQ(echo["transferEncoding"], ""); // never chunked
    EXPECT_EQ(echo["custom"], "value 1");
}

TEST(HttpClient, ReportsTimeOutWithoutBlockingAFrame) {
    vexatest::LocalServer server;
    HttpClient client;
    std::optional<HttpResponse> result;
    client.Get(
        server.Url("/hang"), [&](const HttpResponse& r) { result = r; }, 0.5f);
    double longestPoll = PollUntil(client, [&] { return result.has_value(); });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->outcome, HttpOutcome::TimedOut);
    EXPECT_EQ(result->status, 0);
    EXPECT_FALSE(result->error.empty());
    EXPECT_GE(result->elapsedSeconds, 0.45);
    EXPECT_LT(longestPoll, BLOCKED_POLL_SECONDS);
}

TEST(HttpClient, ReportsFailuresThroughPollNeverInsideSend) {
    vexatest::LocalServer server;
    HttpClient client;
    engine::HttpRequest tooLarge;
    tooLarge.url = server.Url("/json");
    tooLarge.maxResponseBytes = 4;
    engine::HttpRequest headerInjection;
    headerInjection.url = server.Url("/json");
    headerInjection.headers = {{"X-Custom", "a\r\nX-Evil: 1"}};
    struct Case {
        const char* what;
        engine::HttpRequest request;
    };
    auto get = [](std::string url) {
        engine::HttpRequest request;
        request.url = std::move(url);
        return request;
    };
    std::vector<Case> cases = {
        {"refused connection", get("http://127.0.0.1:" + std::to_string(server.ClosedPort()) + "/")},
        {"malformed address", get("not an address")},
        {"protocol other than HTTP", get("file:///etc/passwd")},
        {"answer over the size limit", tooLarge},
        {"line break in a header", headerInjection},
    };
    std::vector<std::optional<HttpResponse>> results(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        client.Send(cases[i].request, [&results, i](const HttpResponse& r) { results[i] = r; });
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_FALSE(results[i].has_value()) << cases[i].what << ": delivered inside Send";
    }
    double longestPoll = PollUntil(client, [&] { return client.RunningCount() == 0; });
    EXPECT_LT(longestPoll, BLOCKED_POLL_SECONDS);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ASSERT_TRUE(results[i].has_value()) << cases[i].what;
        EXPECT_EQ(results[i]->outcome, HttpOutcome::Failed) << cases[i].what;
        EXPECT_FALSE(results[i]->error.empty()) << cases[i].what;
        EXPECT_TRUE(results[i]->body.empty()) << cases[i].what;
        EXPECT_FALSE(results[i]->IsSuccess()) << cases[i].what;
    }
}

TEST(HttpClient, CancelledRequestsNeverCallBack) {
    vexatest::LocalServer server;
    HttpClient client;
    int calls = 0;
    auto hanging = client.Get(server.Url("/hang"), [&](const HttpResponse&) { ++calls; });
    PollUntil(
        client, [] { return false; }, 0.1); // the request is on the wire
    EXPECT_TRUE(client.IsRunning(hanging));
    EXPECT_TRUE(client.Cancel(hanging));
    EXPECT_FALSE(client.Cancel(hanging));
    EXPECT_FALSE(client.IsRunning(hanging));
    server.Release(); // the server now answers, to a connection that is gone
    PollUntil(
        client, [] { return false; }, 0.2);
    EXPECT_EQ(calls, 0);

    // Both requests fail at set-up and end in the same Poll; the first callback cancels the second, which has
    // ended but is not delivered yet, and starts a new request that completes later.
    engine::HttpRequest bad;
    bad.url = server.Url("/json");
    bad.headers = {{"Bad:Name", "x"}};
    engine::HttpRequestId second = 0;
    std::optional<HttpResponse> chained;
    client.Send(bad, [&](const HttpResponse&) {
        ++calls;
        EXPECT_TRUE(client.Cancel(second));
        client.Get(server.Url("/json"), [&](const HttpResponse& r) { chained = r; });
    });
    second = client.Send(bad, [&](const HttpResponse&) { calls += 100; });
    PollUntil(client, [&] { return chained.has_value(); });
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(chained.has_value());
    EXPECT_EQ(chained->status, 200);
}

TEST(HttpClient, DestroyingTheClientAbandonsRunningRequests) {
    vexatest::LocalServer server;
    int calls = 0;
    {
        HttpClient client;
        client.Get(server.Url("/hang"), [&](const HttpResponse&) { ++calls; });
        client.Poll();
    }
    EXPECT_EQ(calls, 0);
}

} // namespace
