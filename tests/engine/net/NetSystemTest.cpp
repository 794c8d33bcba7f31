// The frame loop drives the client: results arrive inside a frame, on the main thread, through NetSystem.

#include "engine/net/NetSystem.h"

#include "engine/net/HttpClient.h"
#include "engine/net/Ping.h"
#include "tests/engine/net/LocalServer.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

TEST(NetSystem, DeliversResultsDuringFramesOnTheMainThread) {
    vexatest::LocalServer server;
    vexatest::HeadlessWorld world;
    engine::HttpClient client;
    engine::NetSystem net(&client);
    world.AddSystem(&net);

    const auto mainThread = std::this_thread::get_id();
    // True only while world.Step() runs, so the callback can tell whether a frame delivered it.
    bool inFrame = false;
    // Stays empty until the callback runs, so the comparison with true fails both for a missing
    // answer and for one delivered in the wrong place.
    std::optional<bool> deliveredInFrameOnMain;
    std::optional<long> status;
    client.PostJson(server.Url("/echo"), R"({"UserData":{}})", [&](const engine::HttpResponse& response) {
        deliveredInFrameOnMain = inFrame && std::this_thread::get_id() == mainThread;
        status = response.status;
    });
    // Shares the client with the POST, so the same frames must finish both, and the loop waits for
    // the two.
    engine::Ping ping("127.0.0.1", server.Port(), 2.0f, client);

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((!status || !ping.IsDone()) && std::chrono::steady_clock::now() < deadline) {
        inFrame = true;
        world.Step();
        inFrame = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2)); // the network's time passes between frames
    }
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 200);
    EXPECT_EQ(deliveredInFrameOnMain, true);
    EXPECT_GE(ping.Time(), 0);
    // net is declared after world and so is destroyed first; it is taken out while both still
    // exist.
    world.RemoveSystem(&net);
}

} // namespace
