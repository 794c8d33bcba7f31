/*
 * Runs the connection checker and the no-network lock in a headless world, with a simulated
 * platform report and a ping aimed at the loopback address. The fixture sets the ping target and
 * the report before any frame runs, so a test can still change either before the first check. A
 * plain world.Step leaves a started ping unanswered, while StepWhileChecking polls the web client
 * so that the ping can settle. The ping target and the report are static state shared between
 * tests, which is why TearDown puts them back.
 */
#include "core/InternetConnection.h"
#include "core/Services.h"
#include "core/SharedData.h"
#include "engine/net/NetSystem.h"
#include "engine/net/Network.h"
#include "engine/scene/Ref.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

using Dromel::InternetConnection;
using engine::Reachability;

// A TCP port listening on the loopback address: the kernel answers the ping's handshake without an accept.
class LoopbackListener {
public:
    // The zeroed address asks for port 0, so the kernel picks a free port and getsockname writes
    // it back into the address. Parallel runs therefore do not compete for a fixed port.
    LoopbackListener() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The chain stops at the first failure, and its order matters: the port is not known until
        // bind has succeeded.
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 8) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot listen on the loopback address");
        }
        port = ntohs(address.sin_port);
    }
    ~LoopbackListener() { ::close(fd); }
    int port = 0;

private:
    int fd = -1;
};

// Every test pings only the loopback address and fixes what the platform reports.
class OnlineCheckTest : public ::testing::Test {
protected:
    // The old target is saved before Init, because Init may replace it with the stored settings.
    void SetUp() override {
        savedAddress = InternetConnection::pingAddress;
        savedPort = InternetConnection::pingPort;
        InternetConnection::Init(); // reads the settings first, so the loopback target below stays
        InternetConnection::pingAddress = "127.0.0.1";
        InternetConnection::pingPort = listener.port;
        SetNetwork(Reachability::LocalNetwork);
    }
    void TearDown() override {
        engine::Network::SetReachabilityOverride(std::nullopt);
        InternetConnection::pingAddress = savedAddress;
        InternetConnection::pingPort = savedPort;
    }
    static void SetNetwork(Reachability reachability) { engine::Network::SetReachabilityOverride(reachability); }
    // Looks the checker up by its object's name, so it may be called only once that object is in
    // the scene. The callers step the world first.
    InternetConnection* Checker() {
        return world.GetScene().Find("Internet Connection Checker")->GetComponent<InternetConnection>();
    }
    // Frames with the main web client polled and a little real time between them, until the ping settles.
    void StepWhileChecking() {
        // The world is given the address of this local, so it must be removed again before the
        // function returns.
        engine::NetSystem net;
        world.AddSystem(&net);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // At least one frame runs before the flag is read. The 5 s deadline also ends the loop, so
        // a caller that needs a settled ping must check the flag itself.
        do {
            world.Step(1, 0.001f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (Checker()->checking && std::chrono::steady_clock::now() < deadline);
        world.RemoveSystem(&net);
    }

    // Declared before the world and therefore destroyed after it: the port stays open for as long
    // as the world lives.
    LoopbackListener listener;
    vexatest::HeadlessWorld world;
    std::string savedAddress;
    int savedPort = 0;
};

// The first step runs without a NetSystem, so the ping cannot be answered between its start and
// the checks that expect it to be pending.
TEST_F(OnlineCheckTest, AnsweredPingTurnsOnlineOnlyAfterTheFirstCheck) {
    EXPECT_FALSE(InternetConnection::isOnline()) << "nothing is known before the checker starts";
    EXPECT_FALSE(InternetConnection::isInternetReachable());
    world.Step();
    EXPECT_TRUE(InternetConnection::isInternetReachable()) << "the platform's report is read at once";
    EXPECT_FALSE(InternetConnection::isOnline()) << "the ping has not answered yet";
    StepWhileChecking();
    EXPECT_TRUE(InternetConnection::isOnline());
}

TEST_F(OnlineCheckTest, NoNetworkIsOfflineAtOnceWithoutAPing) {
    SetNetwork(Reachability::None);
    world.Step();
    EXPECT_FALSE(InternetConnection::isInternetReachable());
    EXPECT_FALSE(InternetConnection::isOnline());
    EXPECT_FALSE(Checker()->checking) << "no ping was started";
}

TEST_F(OnlineCheckTest, ClosedPortIsOfflineThoughTheNetworkIsReported) {
    // The port number is copied out before the temporary listener is destroyed. What remains is a
    // port that was free a moment ago and now has no listener, so the handshake is refused.
    InternetConnection::pingPort = [] {
        LoopbackListener closed;
        return closed.port;
    }();
    world.Step();
    StepWhileChecking();
    // Shows that the ping really settled and that the loop did not just run into its deadline.
    EXPECT_FALSE(Checker()->checking);
    EXPECT_TRUE(InternetConnection::isInternetReachable());
    EXPECT_FALSE(InternetConnection::isOnline());
}

TEST_F(OnlineCheckTest, UnansweredPingTimesOutAfterTwoSecondsAndChecksRepeatEveryTen) {
    // Without polling the web client the ping never answers.
    world.Step();
    InternetConnection* checker = Checker();
    ASSERT_TRUE(checker->checking);
    // Frames last 1/60 s: 1 + 113 frames are 1.9 s, and 7 more make 121 frames, just past the 2 s
    // limit.
    world.Step(113); // 1.9 s after the check began
    EXPECT_TRUE(checker->checking);
    world.Step(7);
    EXPECT_FALSE(checker->checking) << "given up at 2 s";
    EXPECT_FALSE(InternetConnection::isOnline());
    EXPECT_TRUE(InternetConnection::isInternetReachable());

    // The next check comes only after 10 s of real time: a lost network shows late.
    SetNetwork(Reachability::None);
    world.Step(420); // 9 s after the check began
    EXPECT_TRUE(InternetConnection::isInternetReachable());
    // 541 frames have run so far; 70 more make 611, about 10.2 s, which passes the ten-second
    // mark.
    world.Step(70);
    EXPECT_FALSE(InternetConnection::isInternetReachable());

    // A pause or resume asks for a check on the next frame.
    SetNetwork(Reachability::LocalNetwork);
    // One second is well inside the new interval, so the returned network must still go unnoticed.
    // Otherwise the check after the pause would prove nothing.
    world.Step(60);
    EXPECT_FALSE(InternetConnection::isInternetReachable());
    world.GetApplication().SetPaused(true);
    world.Step();
    EXPECT_TRUE(InternetConnection::isInternetReachable());
}

// Keeps every call in order, so a repeated or missing show or hide changes the compared list.
class RecordingUI : public Vexa::IUIRoot {
public:
    void Init() override {}
    void ShowNoInternetLock(bool show) override { shown.push_back(show); }
    std::vector<bool> shown;
};

TEST_F(OnlineCheckTest, ArmedLockFollowsTheNetworkAndSpawnpointsFollowTheLock) {
    using Vexa::NoNetManager;
    EXPECT_TRUE(NoNetManager::spawnpointsActive()) << "no manager";
    Vexa::SharedData shared;
    auto ui = std::make_shared<RecordingUI>();
    shared.UI = ui;
    int locked = 0, unlocked = 0;
    // The handlers capture locals by reference and the events are static, so both tokens must be
    // removed before the test ends.
    auto lockToken = NoNetManager::OnScreenLocked.Add([&]() { ++locked; });
    auto unlockToken = NoNetManager::OnScreenUnlocked.Add([&]() { ++unlocked; });
    NoNetManager::Init(shared);
    // The Ref turns false once its manager is destroyed, which a raw pointer could not tell.
    engine::Ref<NoNetManager> first(NoNetManager::instance());

    // Disarmed: nothing shows and every respawn is allowed, whatever the network.
    SetNetwork(Reachability::None);
    world.Step(3);
    EXPECT_TRUE(NoNetManager::spawnpointsActive());
    EXPECT_EQ(locked, 0);

    // The network is already gone when the lock is armed, so arming alone must bring the lock up.
    // Three frames with a count of one show that the event fires on the change and not on each
    // frame.
    NoNetManager::SetActive(true);
    world.Step(3);
    EXPECT_EQ(locked, 1);
    EXPECT_FALSE(NoNetManager::spawnpointsActive());

    SetNetwork(Reachability::LocalNetwork);
    world.GetApplication().SetPaused(true); // going to the background re-checks at once
    world.Step(3);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(locked, 1);
    EXPECT_TRUE(NoNetManager::spawnpointsActive());
    EXPECT_EQ(ui->shown, (std::vector<bool>{true, false}));

    // A new manager replaces the old one and starts disarmed.
    NoNetManager::Init(shared);
    world.Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(NoNetManager::instance()->isActive);
    NoNetManager::OnScreenLocked.Remove(lockToken);
    NoNetManager::OnScreenUnlocked.Remove(unlockToken);
}

TEST_F(OnlineCheckTest, OnlyALevelChangeClearsTheSpawnpointLock) {
    using Vexa::NoNetManager;
    Vexa::SharedData shared;
    NoNetManager::Init(shared);
    NoNetManager* manager = NoNetManager::instance();
    // The rows depend on their order, since each is compared with the level set by the row before:
    // 3 is new and clears the lock, 3 again keeps it, then 4 and -1 are changes and clear it.
    struct Case {
        int level;
        bool lockedAfter;
    } cases[] = {{3, false}, {3, true}, {4, false}, {-1, false}};
    for (const Case& c : cases) {
        manager->spawnpointsLocked = true;
        NoNetManager::SetCurrentLevel(c.level);
        EXPECT_EQ(manager->spawnpointsLocked, c.lockedAfter) << c.level;
        EXPECT_EQ(manager->currentLevelID, c.level);
    }
}

} // namespace
