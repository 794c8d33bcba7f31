// The upload queue: numbered item files, sending in order one at a time, deletion on confirmation, the 30 s retry,
// a damaged head file, the login conflict, the stored counters and the start-up check.

#include "races/backend/BackendProgressManager.h"

#include "core/Crypto.h"
#include "core/FileHandler.h"
#include "core/UserPrefs.h"
#include "engine/core/Time.h"
#include "engine/serial/Serial.h"
#include "engine/storage/Preferences.h"
#include "races/backend/Backend.h"
#include "tests/races/backend/BackendFixture.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Vexa;
using backendtest::Envelope;

// Runs the upload queue against a local server and checks both the requests it receives and the
// files left on disk. An item is stored as secured JSON in a file named by its number, and two
// stored counters say which numbers are pending: lastProcessedFile + 1 up to lastProcessedFile +
// filesCount. Once Init has supplied the client and processing is enabled, the manager sends the
// head file, and a confirmed item loses its file and moves the counters on. The tests steer this
// through the stored counters, the files themselves and the fixture's `confirm` flag.
BackendProgress Item(int track) {
    BackendProgress progress;
    progress.race.Track = track;
    progress.userInventory = "inventory-" + std::to_string(track);
    return progress;
}

// Looks at the disk directly, so a test can tell a deleted file from one that the counters merely
// no longer cover.
bool FileExists(int number) {
    return std::filesystem::exists(std::filesystem::path(BackendProgressManager::filePath()) / std::to_string(number));
}

// Leaves counters in the preferences as an earlier run would: with (4, 1) file 5 is pending and
// the next new item becomes 6.
void StoreCounters(int lastProcessed, int count) {
    BackendProgressQueue queue;
    queue.lastProcessedFile = lastProcessed;
    queue.filesCount = count;
    queue.Save();
}

// Creates the manager without initialising it, so each test decides when, or whether, Init and
// sending begin.
class UploadQueue : public ::testing::Test {
protected:
    void SetUp() override {
        // Confirms every item unless told otherwise.
        b.server.Answer("api/saveprogress", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(Envelope(200, 1, 1, "g", "r", confirm ? R"({"Success":true})" : R"({"Success":false})"),
                            "application/json");
        });
        manager = b.world.CreateObject("Progress")->AddComponent<BackendProgressManager>();
    }
    // Both steps are needed before anything is sent. Tests that want items to pile up first call
    // Init alone.
    void Start() {
        manager->Init(b.backend);
        manager->SetQueueProcessingEnabled(true);
    }
    // Tracks of the races the server received, in order.
    std::vector<int> SentTracks() {
        // Reads the track out of each saved body instead of counting requests, so an item sent
        // twice shows up as a repeated number and other operations are left out.
        std::vector<int> tracks;
        for (const auto& r : b.server.Requests()) {
            if (r.path == "api/saveprogress") {
                tracks.push_back(nlohmann::json::parse(r.body)["OperationData"]["Race"]["Track"].get<int>());
            }
        }
        return tracks;
    }

    backendtest::BackendWorld b;
    BackendProgressManager* manager = nullptr;
    // Atomic because the server's handler reads it on an httplib thread while the test changes it.
    std::atomic<bool> confirm{true};
};

TEST_F(UploadQueue, ItemsAreNumberedAfterTheStoredCountersAndSentInOrderOneAtATime) {
    StoreCounters(4, 1);
    // The counters above already claim file 5 as pending, so it is written here in the same
    // secured form that AddProgress produces.
    ASSERT_TRUE(FileHandler::SaveFile(BackendProgressManager::filePath(), "5",
                                      Crypto::ConvertToSecuredText(engine::Serial::ToJson(Item(5)))));
    manager->Init(b.backend);
    for (int track : {6, 7, 8}) {
        ASSERT_TRUE(manager->AddProgress(Item(track)));
    }
    for (int number : {6, 7, 8}) {
        auto text = FileHandler::LoadFile(BackendProgressManager::filePath(), std::to_string(number));
        ASSERT_TRUE(text) << number;
        std::string json;
        ASSERT_TRUE(Crypto::ConvertFromSecuredText(*text, json)) << number;
        EXPECT_EQ(engine::Serial::Parse<BackendProgress>(json)->race.Track, number);
    }
    // One item from the stored counters plus the three just added.
    EXPECT_EQ(manager->GetProgressQueueLength(), 4);
    b.Settle(12);
    EXPECT_EQ(b.server.Count(), 0u); // sending is still off

    manager->SetQueueProcessingEnabled(true);
    ASSERT_TRUE(b.RunUntil([&] { return manager->GetProgressQueueLength() == 0; }));
    EXPECT_EQ(SentTracks(), (std::vector<int>{5, 6, 7, 8})); // no item twice: each waited for its confirmation
    for (int number : {5, 6, 7, 8}) {
        EXPECT_FALSE(FileExists(number)) << number;
    }
    // A separate queue object reads the counters back, so this checks what was saved and not the
    // manager's own state. Four confirmations take lastProcessedFile from 4 to 8 and filesCount
    // from 1 + 3 to 0.
    BackendProgressQueue stored;
    stored.Load();
    EXPECT_TRUE(stored.isValid);
    EXPECT_EQ(stored.lastProcessedFile, 8);
    EXPECT_EQ(stored.filesCount, 0);
    const auto body = nlohmann::json::parse(b.server.Requests().front().body);
    EXPECT_EQ(body["OperationData"]["Inventory"], "inventory-5");
}

TEST_F(UploadQueue, AnUnconfirmedItemIsSentAgainAfterThirtySeconds) {
    // The server still answers with status 200; only Success in the payload is false, and that
    // alone must keep the item in the queue.
    confirm = false;
    Start();
    ASSERT_TRUE(manager->AddProgress(Item(1)));
    ASSERT_TRUE(b.RunUntil([&] { return b.server.Count() == 1; }));
    const float sentAt = engine::Time::UnscaledTime();
    // 250 frames of 0.1 s stay below the 30 s retry, so a second request by now would have gone
    // out early.
    b.Settle(250); // 25 s
    EXPECT_EQ(b.server.Count(), 1u);
    EXPECT_TRUE(FileExists(1));

    confirm = true;
    ASSERT_TRUE(b.RunUntil([&] { return b.server.Count() == 2; }));
    EXPECT_GT(engine::Time::UnscaledTime() - sentAt, BackendProgressManager::retryInterval);
    ASSERT_TRUE(b.RunUntil([&] { return manager->GetProgressQueueLength() == 0; }));
    EXPECT_EQ(SentTracks(), (std::vector<int>{1, 1}));
    EXPECT_FALSE(FileExists(1));
}

TEST_F(UploadQueue, ADamagedOrMissingHeadFileHoldsTheQueue) {
    Start();
    ASSERT_TRUE(manager->AddProgress(Item(1)));
    ASSERT_TRUE(manager->AddProgress(Item(2)));
    auto text = FileHandler::LoadFile(BackendProgressManager::filePath(), "1");
    ASSERT_TRUE(text);
    std::string edited = *text;
    // Changes one digit inside the secured text, whose JSON stays readable, and leaves the tag as
    // it was. The tag then no longer fits the content, although the file still holds well-formed
    // JSON.
    edited.replace(edited.find("\"Track\":1"), 9, "\"Track\":9");
    ASSERT_TRUE(FileHandler::SaveFile(BackendProgressManager::filePath(), "1", edited));
    b.Settle(40);
    EXPECT_EQ(b.server.Count(), 0u);
    // Item 2 is intact but waits as well: the queue does not skip a head file it cannot read.
    EXPECT_EQ(manager->GetProgressQueueLength(), 2);
    EXPECT_FALSE(BackendProgressManager::IsValidProgression());

    // With the file gone, the counters still claim number 1 as pending, so the start-up check goes
    // on failing.
    FileHandler::DeleteFile(BackendProgressManager::filePath(), "1");
    b.Settle(40);
    EXPECT_EQ(b.server.Count(), 0u);
    EXPECT_FALSE(BackendProgressManager::IsValidProgression());
}

TEST_F(UploadQueue, ALoginConflictStopsSendingAndBareInventorySaves) {
    b.server.AnswerText("api/saveinventory", Envelope(200, 1, 1));
    Start();
    ASSERT_TRUE(manager->AddProgress(Item(1)));
    manager->SaveInventory("inv"); // a pending run goes first
    // Set before any frame is stepped, so item 1 is held back and not already on its way.
    b.backend->haveUserConflict = true;
    b.Settle(40);
    EXPECT_EQ(b.server.Count(), 0u);

    b.backend->haveUserConflict = false;
    ASSERT_TRUE(b.RunUntil([&] { return manager->GetProgressQueueLength() == 0; }));
    b.backend->haveUserConflict = true;
    manager->SaveInventory("inv");
    b.Settle(5);
    // The one request is item 1. Neither the inventory saved while it was pending nor the one
    // saved during the conflict went out.
    EXPECT_EQ(b.server.Count(), 1u);

    b.backend->haveUserConflict = false;
    manager->SaveInventory("inv");
    ASSERT_TRUE(b.RunUntil([&] { return b.server.Count() == 2; }));
    EXPECT_EQ(b.server.Requests().back().path, "api/saveinventory");
}

TEST_F(UploadQueue, AnUninitialisedManagerQueuesAndSendsNothing) {
    // Without Init the call reports failure, and neither a counter nor a file is left behind.
    EXPECT_FALSE(manager->AddProgress(Item(1)));
    manager->SetQueueProcessingEnabled(true);
    manager->SaveInventory("inv");
    EXPECT_EQ(manager->GetProgressQueueLength(), 0);
    b.Settle(12);
    EXPECT_EQ(b.server.Count(), 0u);
    EXPECT_FALSE(FileExists(1));
}

TEST_F(UploadQueue, ClearingTheCountersOrphansFilesThatNewItemsOverwrite) {
    manager->Init(b.backend);
    for (int track : {1, 2, 3}) {
        ASSERT_TRUE(manager->AddProgress(Item(track)));
    }
    EXPECT_TRUE(BackendProgressManager::IsValidProgression());
    UserPrefs::DeleteKey(BackendProgressQueue::ppKey);

    // A second manager initialises from the now missing counters and so starts empty, while files
    // 1 to 3 are still on disk.
    auto* again = b.world.CreateObject("Progress2")->AddComponent<BackendProgressManager>();
    again->Init(b.backend);
    EXPECT_EQ(again->GetProgressQueueLength(), 0);
    // Counters of 0 and 0 give the next item number 0 + 0 + 1 = 1, which replaces the orphaned
    // file 1.
    ASSERT_TRUE(again->AddProgress(Item(40)));
    auto text = FileHandler::LoadFile(BackendProgressManager::filePath(), "1");
    std::string json;
    ASSERT_TRUE(text && Crypto::ConvertFromSecuredText(*text, json));
    EXPECT_EQ(engine::Serial::Parse<BackendProgress>(json)->race.Track, 40);

    BackendProgressManager::ClearProgressQueue();
    EXPECT_FALSE(UserPrefs::HasKey(BackendProgressQueue::ppKey));
    EXPECT_FALSE(FileExists(1));
    // The counters covered only file 1 at this point, so clearing must also remove files outside
    // their range.
    EXPECT_FALSE(FileExists(3));
    EXPECT_TRUE(BackendProgressManager::IsValidProgression());
}

TEST(ProgressQueueCounters, LoadKeepsTheCountersWhenTheStoredValueIsBad) {
    engine::Preferences::UseInMemoryStore();
    BackendProgressQueue queue;
    EXPECT_EQ(queue.GetNextToDequeue(), -1);
    // Dequeuing from an empty queue must leave both counters at 0, not drive filesCount to -1.
    queue.DequeueOne();
    EXPECT_EQ(queue.lastProcessedFile, 0);
    EXPECT_EQ(queue.filesCount, 0);
    queue.Load(); // nothing stored: unchanged and valid
    EXPECT_TRUE(queue.isValid);

    StoreCounters(2, 3);
    queue.Load();
    // Pending numbers run from 2 + 1 to 2 + 3, which makes 2 + 3 + 1 = 6 the next free one.
    EXPECT_EQ(queue.ToArray(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(queue.GetNextToEnqueue(), 6);
    // Pins the exact stored text, field order included, since the tag is computed over that text.
    EXPECT_EQ(UserPrefs::GetString(BackendProgressQueue::ppKey),
              Crypto::ConvertToSecuredText(R"({"lastProcessedFile":2,"filesCount":3})"));

    // The values fail at different points: the tag, the length, the field type and finally the
    // range, where -4 is correctly tagged and well-formed but cannot be a count.
    const std::string bad[] = {
        R"({"lastProcessedFile":9,"filesCount":9})" + std::string(32, '0'), // wrong tag
        "short",
        Crypto::ConvertToSecuredText(R"({"lastProcessedFile":"x"})"), // tagged, wrong type
        Crypto::ConvertToSecuredText(R"({"lastProcessedFile":1,"filesCount":-4})"),
    };
    for (const std::string& value : bad) {
        UserPrefs::SetString(BackendProgressQueue::ppKey, value);
        BackendProgressQueue loaded;
        // Starts from values other than 0, so both a reset and a partly applied load would show.
        loaded.lastProcessedFile = 2;
        loaded.filesCount = 3;
        loaded.Load();
        EXPECT_FALSE(loaded.isValid) << value;
        EXPECT_EQ(loaded.lastProcessedFile, 2) << value;
        EXPECT_EQ(loaded.filesCount, 3) << value;
    }
    // The last bad value is still stored, so the start-up check must reject it too.
    EXPECT_FALSE(BackendProgressManager::IsValidProgression());
}

} // namespace
