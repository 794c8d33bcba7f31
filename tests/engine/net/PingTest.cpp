// Ping as a TCP connect probe, and the reachability rule.

#include "engine/net/Network.h"
#include "engine/net/Ping.h"

#include "tests/engine/net/LocalServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace {

using engine::HttpClient;

// Drives the client that the ping was given, since the probe advances through its Poll. At the 10
// s deadline it returns without a failure, so callers check the ping themselves.
void PollUntilDone(HttpClient& client, const engine::Ping& ping) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ping.IsDone() && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(Ping, ListeningPortAnswersWithAReplyTime) {
    vexatest::LocalServer server;
    HttpClient client;
    engine::Ping ping("127.0.0.1", server.Port(), 2.0f, client);
    // No Poll has run yet, so the probe must still be open, and -1 stands for "no reply time".
    EXPECT_FALSE(ping.IsDone());
    EXPECT_EQ(ping.Time(), -1);
    PollUntilDone(client, ping);
    ASSERT_TRUE(ping.IsDone());
    EXPECT_TRUE(ping.Result().succeeded) << ping.Result().error;
    EXPECT_GE(ping.Time(), 0);
    EXPECT_GE(ping.ReplySeconds(), 0.0);
    EXPECT_EQ(ping.Result().address, "127.0.0.1");
}

TEST(Ping, ClosedPortAndBadAddressesFail) {
    HttpClient client;
    struct Case {
        const char* what;
        std::string host;
        int port;
    };
    // The first case fails at the connect. The others are bad input: 70000 is above 65535, the
    // highest TCP port, and a host name cannot hold a slash or a question mark.
    const std::vector<Case> cases = {
        {"closed port", "127.0.0.1", vexatest::LocalServer::ClosedPort()},
        {"port out of range", "127.0.0.1", 70000},
        {"not a host name", "127.0.0.1/path?x", 80},
    };
    for (const auto& c : cases) {
        // A new ping for each case on one shared client, so a failed probe must also leave the
        // client fit for the next.
        engine::Ping ping(c.host, c.port, 2.0f, client);
        PollUntilDone(client, ping);
        ASSERT_TRUE(ping.IsDone()) << c.what;
        EXPECT_FALSE(ping.Result().succeeded) << c.what;
        EXPECT_EQ(ping.Time(), -1) << c.what;
        EXPECT_FALSE(ping.Result().error.empty()) << c.what;
    }
}

// Looks for the library among the files mapped into this process, which Linux lists in
// /proc/self/maps. If that file cannot be opened, the loop reads nothing and the result is false.
bool LibcurlMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("libcurl") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Read when the program is loaded, before any test runs a request.
const bool libcurlMappedAtStart = LibcurlMapped();

// The start's check of the network maps no HTTP library (libcurl and its TLS stack stay out of a session that
// never goes online); the first request opens it.
TEST(Ping, ProbesLeaveLibcurlClosedUntilTheFirstRequest) {
    // The value taken at load time tells linking from opening: a linked library is mapped before
    // main starts, one opened at run time only later.
    ASSERT_FALSE(libcurlMappedAtStart) << "libcurl is linked into the program";
    if (LibcurlMapped()) {
        // ctest runs each test alone; run with the others in one process, an earlier request opened it.
        GTEST_SKIP() << "an earlier test in this process opened libcurl";
    }
    vexatest::LocalServer server;
    HttpClient client;
    // A name instead of a numeric address, so resolving it must work without libcurl too.
    engine::Ping ping("localhost", server.Port(), 2.0f, client);
    PollUntilDone(client, ping);
    EXPECT_TRUE(ping.Result().succeeded) << ping.Result().error;
    // Has to stand before the Get below, which is what opens the library.
    EXPECT_FALSE(LibcurlMapped());
    bool answered = false;
    client.Get(
        server.Url("/json"), [&](const engine::HttpResponse& response) { answered = response.IsSuccess(); }, 5.0f);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // An unsuccessful answer leaves answered false, so the loop then runs to its deadline and the
    // check after it fails.
    while (!answered && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(answered);
    EXPECT_TRUE(LibcurlMapped());
}

TEST(Ping, DestroyedWhileRunningCancelsTheProbe) {
    vexatest::LocalServer server;
    HttpClient client;
    {
        engine::Ping ping("127.0.0.1", server.Port(), 2.0f, client);
        // The probe counts as a running request from construction on. Leaving the block must bring
        // the count to 0 at once, before another Poll.
        EXPECT_EQ(client.RunningCount(), 1u);
    }
    EXPECT_EQ(client.RunningCount(), 0u);
    // A probe left behind would now report to a ping that no longer exists.
    client.Poll();
}

TEST(Network, LocalNetworkNeedsAnUpRunningNonLoopbackInterfaceWithAnAddress) {
    using engine::InterfaceAddress;
    using engine::Reachability;
    // The flags after the name read up, running, loopback and usable address. Only wired passes on
    // all four: up, running, not loopback, with an address.
    const InterfaceAddress loopback{"lo", true, true, true, true};
    const InterfaceAddress wired{"eth0", true, true, false, true};
    const InterfaceAddress down{"eth1", false, false, false, true};
    const InterfaceAddress cableOut{"eth2", true, false, false, true};
    const InterfaceAddress linkLocalOnly{"wlan0", true, true, false, false};
    struct Case {
        std::vector<InterfaceAddress> interfaces;
        Reachability expected;
    };
    // The third case shows that one interface must meet the whole rule: loopback is up and
    // running, down has an address and is not loopback, yet together they give None. The last case
    // shows that a failing interface listed first does not end the search.
    const std::vector<Case> cases = {
        {{}, Reachability::None},
        {{loopback}, Reachability::None},
        {{loopback, down, cableOut, linkLocalOnly}, Reachability::None},
        {{loopback, wired}, Reachability::LocalNetwork},
        {{down, wired}, Reachability::LocalNetwork},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(engine::Network::FromInterfaces(cases[i].interfaces), cases[i].expected) << "case " << i;
    }
}

TEST(Network, OverrideForcesTheAnswerUntilCleared) {
    // Both answers are forced in turn, so one of them must differ from what the machine really
    // has, and an override without effect would show.
    engine::Network::SetReachabilityOverride(engine::Reachability::None);
    EXPECT_EQ(engine::Network::GetReachability(), engine::Reachability::None);
    engine::Network::SetReachabilityOverride(engine::Reachability::LocalNetwork);
    EXPECT_EQ(engine::Network::GetReachability(), engine::Reachability::LocalNetwork);
    // Clearing also matters to later tests in the same process, since the override is static and
    // outlives this test.
    engine::Network::SetReachabilityOverride(std::nullopt);
    engine::Reachability real = engine::Network::GetReachability(); // whatever this machine has
    EXPECT_TRUE(real == engine::Reachability::None || real == engine::Reachability::LocalNetwork);
}

} // namespace
