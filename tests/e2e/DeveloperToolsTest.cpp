// Developer tools through the real start-up with --developer: the inventory maker rebuilds a player's record
// from a local backend and the game's next start plays with it; the tuning panel's values outlive a restart; the
// small scene tools run and render in their scene.

#include "tests/e2e/PlayerSession.h"

#include "core/Economy.h"
#include "core/SharedData.h"
#include "core/UserInventory.h"
#include "devtools/scenes/InventoryMaker.h"
#include "devtools/scenes/PersistentSettings.h"
#include "devtools/scenes/SceneTools.h"
#include "devtools/scenes/SettingsController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "races/backend/BackendConfig.h"
#include "races/backend/BackendCredentials.h"
#include "tests/devtools/LocalHttpServer.h"
#include "ui/UIHighlightAnimation.h"
#include "ui/UIItem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <map>
#include <regex>
#include <thread>

namespace e2e {

namespace {

/// The player's best times on the backend, milliseconds, by level id; other levels have none.
const std::map<int, int> BEST_TIMES = {{1, 9000}, {2, 12500}, {5, 15000}, {6, 20000}};

/// A leaderboard answer for the level the request names (operation status 1: data follows).
std::string LeaderboardAnswer(const std::string& request) {
    std::smatch match;
    const int track =
        std::regex_search(request, match, std::regex("\"Track\"\\s*:\\s*(\\d+)")) ? std::stoi(match[1]) : 0;
    const auto best = BEST_TIMES.find(track);
    nlohmann::ordered_json data = {{"Track", track},          {"TrackVersion", 1},
                                   {"PositionAsPercent", -1}, {"RaceCount", 10},
                                   {"UserPosition", 3},       {"UserTime", best != BEST_TIMES.end() ? best->second : 0},
                                   {"UserRaceId", 0},         {"Races", nlohmann::ordered_json::array()}};
    nlohmann::ordered_json content = {{"UserData",
                                       {{"GameCenterId", "gc-7"},
                                        {"GUID", "guid-7"},
                                        {"InstallID", "install-7"},
                                        {"PlayerName", "Ayla"},
                                        {"AppVersion", "2.4"},
                                        {"Segment", 0}}},
                                      {"OperationData", data}};
    return nlohmann::ordered_json{
        {"Status", 0}, {"LoginStatus", 0}, {"Message", ""}, {"OperationStatus", 1}, {"Content", content}}
        .dump();
}

} // namespace

TEST_F(PlayerSession, AnInventoryIsMadeFromWhatTheBackendKnowsOfThePlayer) {
    devtoolstest::LocalHttpServer server;
    server.AnswerWith("/api/getleaderboard", LeaderboardAnswer);
    Vexa::BackendCredentials::SetGameCenterIdSourceForTesting([] { return std::string("gc-7"); });
    LaunchScene("inventory-maker");
    Vexa::BackendConfig::SetBaseAddress(server.Base());
    auto* maker = engine::GameObject::Find("InventoryMakerV4")->GetComponent<Vexa::InventoryMakerV4>();
    Frames(1);
    EXPECT_EQ(maker->status, "waiting...");
    maker->GUID = "guid-7";
    maker->InstallID = "install-7";
    maker->GameCenterID = "gc-7";
    maker->PlayerName = "Ayla";
    maker->AppVersion = "2.4";
    maker->doGenerateInventory = true;
    const bool done = Until(
        [&] {
            std::this_thread::sleep_for(std::chrono::microseconds(300)); // the server answers on its own thread
            return !maker->generating && !maker->generatedInventory.empty();
        },
        60.0f);
    Vexa::BackendConfig::SetBaseAddress("");
    Vexa::BackendCredentials::SetGameCenterIdSourceForTesting({});
    ASSERT_TRUE(done) << maker->status;
    // Levels 3 and 4 lie below the highest one reached: filled in as passed, with no time; two milestone levels.
    EXPECT_NE(maker->status.find("\nLast Unlocked: Level 6"), std::string::npos) << maker->status;
    EXPECT_NE(maker->status.find("\nMissing levels: 2 (3,4)"), std::string::npos) << maker->status;
    EXPECT_EQ(maker->userInventory.spheresCount, 2);
    EXPECT_EQ(maker->userInventory.lastUsedSphereIndex, 1);
    struct Case {
        int level;
        int bestTime;
    };
    for (const Case c : {Case{1, 9000}, Case{2, 12500}, Case{3, 0}, Case{4, 0}, Case{5, 15000}, Case{6, 20000}}) {
        const VexaV4::v4_UserLevelData* level = maker->userInventory.Find(c.level);
        ASSERT_NE(level, nullptr) << "level " << c.level;
        EXPECT_EQ(level->bestTime, c.bestTime) << "level " << c.level;
    }
    EXPECT_EQ(maker->userInventory.Find(7), nullptr);
}

namespace {

/// Presses a button of the scene by its object name, as a tap would.
void Press(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<engine::Button>()->onClick.Invoke();
}

} // namespace

TEST_F(PlayerSession, TuningValuesOutliveARestartAndLeaveThePlayersRecordAlone) {
    Launch(); // a player with a record of their own
    const int coins = Shared().economy->GetCoins();
    ASSERT_NE(StoredRecord(), nullptr);
    Quit();

    LaunchScene("tuning-test");
    Frames(2);
    Press("Settings");
    Frames(1);
    auto* holder = engine::GameObject::Find("Holder")->GetComponent<Vexa::SettingsHolder>();
    Press("Preset5");
    holder->setFieldValue(Vexa::SettingsHolder::TOP_SPEED, 42.0f); // the slider dragged to 42
    Press("Close");
    Frames(2);
    Quit();

    LaunchScene("tuning-test");
    Frames(2);
    const auto& kept = *Vexa::PersistentSettings::instance;
    EXPECT_FLOAT_EQ(kept.topSpeed, 42.0f);
    EXPECT_FLOAT_EQ(kept.acceleration, 1.5f);
    EXPECT_FLOAT_EQ(kept.grip, 0.9f);
    EXPECT_FLOAT_EQ(kept.jumpPower, 0.0f);
    EXPECT_FLOAT_EQ(kept.bounciness, 0.25f);
    EXPECT_FLOAT_EQ(kept.magnetPower, 0.0f);
    Press("Settings");
    Frames(1);
    holder = engine::GameObject::Find("Holder")->GetComponent<Vexa::SettingsHolder>();
    EXPECT_FLOAT_EQ(holder->getFieldValue(Vexa::SettingsHolder::TOP_SPEED), 42.0f); // the panel shows them
    Quit();

    Launch(); // the tuning scene touched only its own keys
    EXPECT_EQ(Shared().economy->GetCoins(), coins);
    EXPECT_NE(StoredRecord(), nullptr);
}

} // namespace e2e

namespace e2e {

// `vexa-dev --developer --offscreen --scene scene-tools-test --screenshot FILE`: the curve camera rides the track
// beside the rolling ball and the highlight test cycles its marks, rendered through the real start-up.
TEST_F(PlayerSession, TheSceneToolsRunAndRenderInTheirDeveloperScene) {
    const std::filesystem::path picture = dataFolder.Path() / "scene-tools.png";
    LaunchScene("scene-tools-test", [&](Vexa::LaunchOptions& options) {
        options.headless = false;
        options.offscreen = true;
        options.width = 480;
        options.height = 270;
        options.screenshot = picture.string();
        options.frames = 100;
    });
    engine::GameObject* rig = engine::GameObject::Find("CurveCamera");
    engine::GameObject* ball = engine::GameObject::Find("Ball");
    engine::GameObject* marks = engine::GameObject::Find("HightlightTest");
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(marks, nullptr);
    auto* follower = rig->GetComponent<Vexa::TestBezier>();
    auto* test = marks->GetComponent<Vexa::HightlightTest>();
    ASSERT_NE(follower, nullptr);
    ASSERT_NE(test, nullptr);
    Frames(100);                              // past the first step of the highlight cycle (1.5 s)
    EXPECT_GT(follower->points.size(), 300u); // a loop of about 56 m, a tenth apart
    const int nearest = follower->ClosestPointIndex(ball->GetTransform()->GetPosition());
    ASSERT_GE(nearest, 0);
    EXPECT_LT((rig->GetTransform()->GetPosition() - follower->points[static_cast<size_t>(nearest)]).Magnitude(), 1e-4f);
    EXPECT_LT((ball->GetTransform()->GetPosition() - rig->GetTransform()->GetPosition()).Magnitude(), 0.6f);
    ASSERT_EQ(test->items.size(), 3u);
    for (const auto& item : test->items) {
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->GetHighlight()->IsPlaying()) << item->GetGameObject()->GetName();
    }
    EXPECT_EQ(game->Finish(), 0) << "the picture was written";
    game.reset();
    EXPECT_TRUE(std::filesystem::exists(picture));
}

} // namespace e2e
