// The game started on damaged files, as a player's machine may hold them: a level template with a number that is
// not finite (the editor on such a level source is the developer build's, DeveloperLaunchTest), a preferences store
// whose header is damaged or that is cut short, a data file of a gigabyte, a record whose lists are longer than the
// game writes, a store that is a link out of the folder, and an internet that does not answer. Each is refused with one
// line and the game goes on; nothing aborts.

#include "tests/e2e/PlayerSession.h"
#include "tests/e2e/ResourcesWith.h"

#include "core/Crypto.h"
#include "core/Economy.h"
#include "core/InternetConnection.h"
#include "core/SharedData.h"
#include "core/UserInventory.h"
#include "core/UserPrefs.h"
#include "sdk/DeviceIdentity.h"
#include "sdk/LocalNotifications.h"
#include "sdk/SdkSettings.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesStore.h"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace e2e {
namespace {

class DamagedFiles : public PlayerSession {
protected:
    fs::path StorePath() const { return dataFolder.Path() / engine::Preferences::FILE_NAME; }

    /// Quits, and closes the store as the end of the process does, before the test changes the data folder.
    void QuitAndClose() {
        Quit();
        engine::Preferences::SetStore(nullptr);
    }
    /// Empties the data folder between the cases of one test.
    void ClearDataFolder() {
        engine::Preferences::SetStore(nullptr);
        for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder.Path())) {
            fs::remove_all(entry.path());
        }
    }

    /// Stores the player record (as the game tags it) before the game starts.
    void StoreRecord(const std::string& json) {
        ASSERT_TRUE(Vexa::Crypto::LoadSettings());
        auto store = engine::PreferencesStore::Open(StorePath().string());
        ASSERT_NE(store, nullptr);
        store->SetString(Vexa::UserInventory::STORAGE_KEY, Vexa::Crypto::ConvertToSecuredText(json));
        ASSERT_TRUE(store->Save());
    }
};

TEST_F(DamagedFiles, ALevelTemplateWithANullNumberIsRefusedAtReadAndTheGameGoesOn) {
    const std::string relative = "LevelPrefabs/001_v01/001_v01.json";
    vexatest::TempDir root;
    ResourcesWith resources(
        root.Path(), {{relative, WithNull(fs::path(engine::Paths::AssetsPath()) / relative,
                                          {"root", "components", "0", "fields", "pointFinish", "position", "x"})}});
    engine::LogCapture log;
    Launch();
    EXPECT_EQ(log.Count("root.components[0].fields.pointFinish.position.x: expected a finite number, found null"), 1);
    EXPECT_TRUE(log.Contains("[Template] Cannot load 'LevelPrefabs/001_v01/001_v01'"));
    Seconds(3);
    EXPECT_TRUE(InState("StateMenu")) << State();
}

// A damaged store is kept aside byte for byte and a fresh one made, with one line; the start after that one
// finds what the fresh store saved (no new install).
TEST_F(DamagedFiles, ADamagedStoreIsKeptAsideAndReplacedAndTheNextStartIsNoNewInstall) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make; // the damaged store
    };
    const Case cases[] = {
        {"one header byte changed",
         [this](const fs::path& path) {
             Launch(); // the game's own store
             QuitAndClose();
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             file.put('T'); // "SQLite format 3" -> "TQLite format 3"
         }},
        {"one byte short (12,287 bytes)",
         [](const fs::path& path) {
             {
                 auto store = engine::PreferencesStore::Open(path.string());
                 for (int i = 0; i < 20; ++i) {
                     store->SetString("key" + std::to_string(i), "value");
                 }
                 ASSERT_TRUE(store->Save());
             }
             ASSERT_EQ(fs::file_size(path), 12288u);
             fs::resize_file(path, 12287);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearDataFolder();
        c.make(StorePath());
        const std::string damaged = ReadAll(StorePath());
        {
            engine::LogCapture log;
            Launch();
            EXPECT_EQ(log.Count("[PreferencesStore]"), 1);
            EXPECT_TRUE(log.Contains("is damaged"));
            EXPECT_TRUE(Vexa::UserPrefs::isNewInstall);
            QuitAndClose();
        }
        EXPECT_TRUE(ReadAll(dataFolder.Path() / "prefs.db.damaged-0") == damaged) << "kept byte for byte";
        engine::LogCapture log;
        Launch();
        EXPECT_FALSE(log.Contains("[PreferencesStore]"));
        EXPECT_FALSE(Vexa::UserPrefs::isNewInstall) << "the fresh store kept what the start before saved";
        QuitAndClose();
        EXPECT_FALSE(fs::exists(dataFolder.Path() / "prefs.db.damaged-1"));
    }
}

// A data file far larger than what it holds is not read into memory: one line, and it is treated as damaged.
TEST_F(DamagedFiles, AGigabyteDataFileIsNotReadAndTheGameGoesOn) {
    for (const char* name : {"notifications.json", "sdk_settings.json", "device_id"}) {
        SCOPED_TRACE(name);
        const fs::path file = dataFolder.Path() / name;
        std::ofstream(file).close();
        fs::resize_file(file, std::uintmax_t(1) << 30); // sparse: takes no disk
        engine::LogCapture log;
        Launch();
        sdk::LocalNotifications::Schedule({}); // these are read when first used
        sdk::DeviceIdentity::DeviceUniqueIdentifier();
        Frames(30);
        EXPECT_TRUE(log.Contains(std::string("[Files] skipped ") + file.string() + ": too large"));
        EXPECT_TRUE(InState("StateMenu")) << State();
        Quit();
        fs::remove(file);
    }
}

// Every list the game writes into the record is read up to its bound; one entry more marks the record as damaged,
// and the game starts from the defaults (the stored text is kept aside by the next save).
TEST_F(DamagedFiles, StoredListsAreReadUpToTheirBoundAndOnePastIsDamaged) {
    auto races = [](std::size_t count) {
        std::string list;
        for (std::size_t i = 0; i < count; ++i) {
            list += (i ? ",{\"levelID\":" : "{\"levelID\":") + std::to_string(i + 1) + ",\"lastResults\":[12.5]}";
        }
        return "\"serializedRacesLevelData\":[" + list + "]";
    };
    // Distinct ids, as the game writes them (every world it knows is among them, so it adds none).
    auto worlds = [](std::size_t count) {
        std::string list = "\"environments\":[1";
        for (std::size_t i = 2; i <= count; ++i) {
            list += "," + std::to_string(i);
        }
        return list + "]";
    };
    struct Case {
        const char* name;
        std::size_t bound;
        std::function<std::string(std::size_t)> field;
    };
    const Case cases[] = {
        {"race-level results", Vexa::UserInventory::MAX_RACE_LEVEL_RECORDS, races},
        {"worlds", Vexa::UserInventory::MAX_OWNED_MODELS, worlds},
    };
    for (const Case& c : cases) {
        for (std::size_t count : {c.bound, c.bound + 1}) {
            SCOPED_TRACE(std::string(c.name) + ": " + std::to_string(count));
            ClearDataFolder();
            StoreRecord(R"({"version":666,"coins":4321,)" + c.field(count) + "}");
            engine::LogCapture log;
            Launch();
            const bool read = count <= c.bound;
            EXPECT_EQ(Shared().economy->GetCoins() == 4321, read);
            EXPECT_EQ(log.Contains("the game writes"), !read);
            QuitAndClose();
        }
    }
}

TEST_F(DamagedFiles, AStoreThatIsALinkOutOfTheFolderIsRefusedAndLeftAlone) {
    vexatest::TempDir elsewhere;
    const fs::path outside = elsewhere / "someone-elses.db";
    WriteAll(outside, "not the game's");
    fs::create_symlink(outside, StorePath());
    engine::LogCapture log;
    Launch();
    EXPECT_TRUE(log.Contains("[Files] refused \"prefs.db\": a symbolic link leads out of"));
    Seconds(1);
    Quit();
    EXPECT_EQ(ReadAll(outside), "not the game's");
    EXPECT_TRUE(fs::is_symlink(StorePath()));
}

int ListeningSocket(bool keepListening, int& port) {
    const int socketId = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(socketId, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    getsockname(socketId, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    if (keepListening) {
        listen(socketId, 64);
        return socketId;
    }
    close(socketId); // nothing answers on that port now
    return -1;
}

// Offline, the reachability probe fails at every check; the log says so once, and once more when it answers.
TEST_F(DamagedFiles, AnInternetThatDoesNotAnswerIsLoggedOnceAndAgainWhenItChanges) {
    Launch();
    int closedPort = 0;
    ListeningSocket(false, closedPort);
    engine::LogCapture log;
    Dromel::InternetConnection::pingPort = closedPort;
    Seconds(3 * Dromel::InternetConnection::checkInterval + 1);
    EXPECT_EQ(log.Count("[InternetConnection] the internet does not answer"), 1);
    EXPECT_EQ(log.Count("[HttpClient]"), 0);
    int openPort = 0;
    const int listener = ListeningSocket(true, openPort);
    Dromel::InternetConnection::pingPort = openPort;
    Seconds(2 * Dromel::InternetConnection::checkInterval + 1);
    EXPECT_EQ(log.Count("[InternetConnection] the internet answers"), 1);
    EXPECT_EQ(log.Count("[InternetConnection]"), 2);
    close(listener);
}

} // namespace
} // namespace e2e
