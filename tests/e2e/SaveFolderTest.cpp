// The game started on save folders as players' systems have them: a folder or a home reached through a link, a
// store another program holds, special files where the game's files belong, an unusable lock entry, a record of
// many balls, objects of very many keys, and a disk that is full at the start and frees up later. Each start
// reaches the menu, says what it found in one line, and keeps (or leaves alone) what the player has.

#include "tests/e2e/PlayerSession.h"
#include "tests/support/ScopedEnv.h"

#include "core/Crypto.h"
#include "core/Economy.h"
#include "core/SharedData.h"
#include "core/UserInventory.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    return vexatest::ReadFileBytes(path);
}

/// A second SQLite connection to the store, as a save editor or another tool holds it.
class OtherConnection {
public:
    explicit OtherConnection(const fs::path& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &handle), SQLITE_OK); }
    ~OtherConnection() { sqlite3_close(handle); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;
    bool Run(const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* handle = nullptr;
};

class SaveFolder : public PlayerSession {
protected:
    void TearDown() override {
        PlayerSession::TearDown();
        engine::Preferences::SetStore(nullptr); // closed as the end of the process closes it
        engine::PreferencesStore::SetBusyWait(std::chrono::seconds(1));
    }

    fs::path StorePath(const fs::path& folder) const { return folder / engine::Preferences::FILE_NAME; }
    fs::path StorePath() const { return StorePath(dataFolder.Path()); }

    /// Stores the player record (tagged as the game tags it) in the folder's store before the game starts.
    static void StoreRecord(const fs::path& store, const std::string& json) {
        ASSERT_TRUE(Vexa::Crypto::LoadSettings());
        fs::create_directories(store.parent_path());
        auto opened = engine::PreferencesStore::Open(store.string());
        ASSERT_NE(opened, nullptr);
        opened->SetString(Vexa::UserInventory::STORAGE_KEY, Vexa::Crypto::ConvertToSecuredText(json));
        ASSERT_TRUE(opened->Save());
    }
    /// Quits and closes the store as the end of the process does.
    void QuitAndClose() {
        Quit();
        engine::Preferences::SetStore(nullptr);
    }
    int Coins() const { return Shared().economy->GetCoins(); }
    static int StoredInt(const fs::path& store, const char* key) {
        auto opened = engine::PreferencesStore::Open(store.string());
        return opened ? opened->GetInt(key, -1) : -2;
    }
};

// The folder, or the home it lies in, reached through a link: the save there is read, and what the session
// changes is kept there.
TEST_F(SaveFolder, AFolderOrAHomeReachedThroughALinkKeepsItsSave) {
    struct Case {
        const char* name;
        bool home; // the link is the home folder; the game finds its folder below it
    };
    for (const Case& c : {Case{"the data folder is a link", false}, Case{"the home folder is a link", true}}) {
        SCOPED_TRACE(c.name);
        vexatest::TempDir root;
        const fs::path real = c.home ? root / "disk2/home" : root / "disk2/vexa";
        const fs::path link = c.home ? root / "home" : root / "vexa";
        const fs::path realFolder = c.home ? real / ".local/share/vexa" : real;
        fs::create_directories(real);
        fs::create_directory_symlink(real, link);
        StoreRecord(StorePath(realFolder), R"({"version":666,"coins":4321})");
        const std::string homeLink = link.string();
        vexatest::ScopedEnv home("HOME", c.home ? homeLink.c_str() : std::getenv("HOME"));
        vexatest::ScopedEnv dataHome("XDG_DATA_HOME", nullptr);
        vexatest::ScopedEnv stateHome("XDG_STATE_HOME", nullptr);
        engine::LogCapture log;
        Launch([&](Vexa::LaunchOptions& options) { options.dataDir = c.home ? "" : link.string(); });
        EXPECT_EQ(Coins(), 4321) << "the save in the linked folder is read";
        EXPECT_EQ(log.Count("[PreferencesStore]"), 0);
        EXPECT_FALSE(log.Contains("will not be kept"));
        engine::Preferences::SetInt("probe", 7);
        Frames(2);
        QuitAndClose();
        EXPECT_EQ(StoredInt(StorePath(realFolder), "probe"), 7) << "what the session changed is on disk";
        EXPECT_TRUE(fs::is_symlink(link));
    }
}

// Another program holds the store at the start: the game waits a little, plays what it can read without saving,
// says so once and leaves every file of the store as it is; the start after the other program lets go is normal.
TEST_F(SaveFolder, AStoreHeldByAnotherProgramIsNotDamagedAndIsLeftAsItIs) {
    struct Case {
        const char* name;
        std::vector<const char*> hold; // what the other connection runs and keeps
        bool readable;                 // the game can still read the store
    };
    const Case cases[] = {
        {"a write transaction", {"BEGIN IMMEDIATE", "INSERT OR REPLACE INTO prefs VALUES (x'41', 1, 5)"}, true},
        {"an exclusive connection", {"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE", "COMMIT"}, false},
        {"a transaction on a rollback-journal store", {"PRAGMA journal_mode=DELETE", "BEGIN IMMEDIATE"}, true},
    };
    engine::PreferencesStore::SetBusyWait(std::chrono::milliseconds(100));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder.Path())) {
            fs::remove_all(entry.path());
        }
        StoreRecord(StorePath(), R"({"version":666,"coins":4321})");
        auto other = std::make_unique<OtherConnection>(StorePath());
        for (const char* sql : c.hold) {
            ASSERT_TRUE(other->Run(sql)) << sql;
        }
        const std::string before = ReadAll(StorePath());
        const std::string logBefore = ReadAll(StorePath().string() + "-wal");
        {
            engine::LogCapture log;
            Launch();
            EXPECT_EQ(log.Count("is in use by another program"), 1);
            EXPECT_EQ(log.Count("is damaged"), 0);
            EXPECT_EQ(Coins() == 4321, c.readable) << "what the held store holds is played when it can be read";
            engine::Preferences::SetInt("probe", 7);
            Seconds(2);
            QuitAndClose();
            EXPECT_EQ(log.Count("[PreferencesStore]"), 1) << "one line, and no commit tried";
        }
        EXPECT_FALSE(fs::exists(StorePath().string() + ".damaged-0"));
        EXPECT_EQ(ReadAll(StorePath()), before);
        EXPECT_EQ(ReadAll(StorePath().string() + "-wal"), logBefore);
        other.reset();
        engine::LogCapture log;
        Launch();
        EXPECT_EQ(Coins(), 4321);
        EXPECT_EQ(log.Count("[PreferencesStore]"), 0);
        QuitAndClose();
    }
}

// A named pipe where the game opens a file would hold the start for ever: the game refuses it in one line and
// plays on. The lock's pipe is replaced by a lock file.
TEST_F(SaveFolder, ANamedPipeInTheFolderNeverHoldsTheStart) {
    struct Case {
        const char* file;
        const char* said;
    };
    const Case cases[] = {
        {"vexa.lock", "[FolderLock] the lock entry"},
        {"prefs.db", "is a named pipe, not a regular file"},
        {"analytics_events.jsonl", "[EventLog] cannot append to analytics_events.jsonl: it is not a regular file"},
        {"publisher_events.jsonl", "[EventLog] cannot append to publisher_events.jsonl: it is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        vexatest::TempDir folder;
        ASSERT_EQ(::mkfifo((folder / c.file).c_str(), 0600), 0);
        engine::LogCapture log;
        Launch([&](Vexa::LaunchOptions& options) { options.dataDir = folder.Path().string(); });
        Seconds(3);
        EXPECT_EQ(log.Count(c.said), 1);
        QuitAndClose();
        if (std::string(c.file) == "vexa.lock") {
            EXPECT_TRUE(fs::is_regular_file(folder / c.file));
        } else {
            EXPECT_EQ(fs::status(folder / c.file).type(), fs::file_type::fifo) << "the pipe is left where it is";
        }
    }
}

// A lock entry the game cannot lock is replaced with one warning, so that a second game on the folder is still
// refused; one that cannot be replaced stops the start.
TEST_F(SaveFolder, AnUnusableLockEntryNeverLetsTwoGamesShareTheFolder) {
    vexatest::TempDir elsewhere;
    const fs::path outside = elsewhere / "someone-elses-file";
    { std::ofstream(outside) << "not the game's"; }
    struct Case {
        const char* name;
        std::function<void(const fs::path& lock)> make;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
        {"a link inside the folder",
         [](const fs::path& lock) {
             std::ofstream(lock.parent_path() / "notes.txt") << "the player's";
             fs::create_symlink(lock.parent_path() / "notes.txt", lock);
         }},
        {"a link out of the folder", [&](const fs::path& lock) { fs::create_symlink(outside, lock); }},
        {"a dangling link", [](const fs::path& lock) { fs::create_symlink(lock.parent_path() / "gone", lock); }},
        {"another user's file",
         [](const fs::path& lock) {
             std::ofstream(lock) << "";
             ASSERT_EQ(::chown(lock.c_str(), 65534, 65534), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vexatest::TempDir folder;
        c.make(folder / "vexa.lock");
        engine::LogCapture log;
        Launch([&](Vexa::LaunchOptions& options) { options.dataDir = folder.Path().string(); });
        EXPECT_EQ(log.Count("[FolderLock]"), 1);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "vexa.lock")));
        Vexa::LaunchOptions second;
        second.headless = true;
        second.dataDir = folder.Path().string();
        int exitCode = 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Vexa::GameLaunch::Start(second, &exitCode), nullptr) << "a second game on the folder";
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(exitCode, 1);
        EXPECT_NE(said.find("is in use by another running game"), std::string::npos) << said;
        QuitAndClose();
        EXPECT_EQ(ReadAll(outside), "not the game's");
    }
    // A folder with something in it is not the game's to empty: the start is refused, naming it.
    vexatest::TempDir folder;
    fs::create_directories(folder / "vexa.lock" / "kept");
    Vexa::LaunchOptions options;
    options.headless = true;
    options.dataDir = folder.Path().string();
    int exitCode = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Vexa::GameLaunch::Start(options, &exitCode), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(said.find("cannot be locked against a second game"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(fs::is_directory(folder / "vexa.lock" / "kept"));
}

// A record of 999 ball entries (forged or foreign) is read; the balls every player owns are added within the
// bound, so what the game writes is what the next start reads.
TEST_F(SaveFolder, ARecordOfManyBallsIsWrittenWithinWhatTheNextStartReads) {
    auto balls = [](int first, int step) {
        std::string list;
        for (int i = 0; i < 999; ++i) {
            list += (i ? "," : "") + std::to_string(first + i * step);
        }
        return "\"spheres\":[" + list + "]";
    };
    struct Case {
        const char* name;
        std::string spheres;
    };
    const Case cases[] = {
        {"one ball 999 times", balls(3, 0)},
        {"999 balls this version does not know", balls(1000, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder.Path())) {
            fs::remove_all(entry.path());
        }
        StoreRecord(StorePath(), R"({"version":666,"coins":777,"lastUnlockedLevel":9,)" + c.spheres + "}");
        Launch();
        EXPECT_EQ(Coins(), 777);
        Frames(2);
        QuitAndClose();
        auto stored = StoredRecord();
        ASSERT_NE(stored, nullptr);
        EXPECT_FALSE(stored->corrupted);
        EXPECT_LE(stored->GetSpheresCount(), static_cast<int>(Vexa::UserInventory::MAX_OWNED_MODELS));
        engine::LogCapture log;
        Launch();
        EXPECT_FALSE(log.Contains("the game writes")) << "the written record is not refused";
        EXPECT_EQ(Coins(), 777);
        EXPECT_EQ(Shared().economy->GetLastUnlockedLevel(), 9);
        QuitAndClose();
    }
}

/// A JSON object of `count` members with distinct short names ("aaa", "aab" ...), each holding 0.
std::string ObjectOfManyKeys(int count, bool closed = true) {
    static constexpr char DIGITS[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        text += (i ? ",\"" : "\"");
        text += DIGITS[i / (62 * 62) % 62];
        text += DIGITS[i / 62 % 62];
        text += DIGITS[i % 62];
        text += "\":0";
    }
    return closed ? text + "}" : text;
}

// Objects of very many names (a settings file at its size bound, a stored record) are read in one pass: the start
// reaches the menu and reads what the record holds.
TEST_F(SaveFolder, ObjectsOfAHundredThousandNamesAreReadAtTheStart) {
    std::string settings = ObjectOfManyKeys(111847);
    ASSERT_LE(settings.size(), 1u << 20);
    { std::ofstream(dataFolder / "sdk_settings.json", std::ios::binary) << settings; }
    StoreRecord(StorePath(), ObjectOfManyKeys(150000, false) + R"(,"version":666,"coins":4321})");
    engine::LogCapture log;
    Launch();
    EXPECT_EQ(Coins(), 4321);
    EXPECT_FALSE(log.Contains("sdk_settings.json: ")) << "the settings file is read as settings";
}

/// A small file system mounted over a folder for the value's life, in a mount namespace of this thread's own, so
/// that nothing of it outlives the test process whatever happens to it.
class SmallDisk {
public:
    SmallDisk(const fs::path& folder, const char* size) : folder(folder) {
        if (::unshare(CLONE_NEWNS) != 0) {
            why = std::string("no mount namespace: ") + std::strerror(errno);
            return;
        }
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                    (std::string("size=") + size + ",mode=0700").c_str()) != 0) {
            why = std::string("no mount: ") + std::strerror(errno);
            return;
        }
        mounted = true;
    }
    ~SmallDisk() {
        if (mounted) {
            ::umount2(folder.c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool Mounted() const { return mounted; }
    const std::string& Why() const { return why; }
    /// Writes a file until the disk is full.
    void Fill(const fs::path& file) const {
        const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string block(4096, 'x');
        while (descriptor >= 0 && ::write(descriptor, block.data(), block.size()) > 0) {
        }
        ::close(descriptor);
    }

private:
    fs::path folder;
    bool mounted = false;
    std::string why;
};

// The disk is full at the start: the game plays read-only, tries again at most once a second, and the first
// commit after space comes back takes the session's changes to disk, said in one line.
TEST_F(SaveFolder, AFullDiskAtTheStartIsWrittenAgainOnceSpaceComesBack) {
    SmallDisk disk(dataFolder.Path(), "2m");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "a small disk cannot be mounted here (" << disk.Why() << ")";
    }
    const fs::path filler = dataFolder / "filler";
    disk.Fill(filler);
    engine::LogCapture log;
    Launch();
    EXPECT_EQ(log.Count("can be read but not written"), 1);
    engine::Preferences::SetInt("probe", 7);
    Seconds(3);
    EXPECT_TRUE(engine::Preferences::Store().IsReadOnly());
    fs::remove(filler);
    Seconds(1.5f);
    EXPECT_FALSE(engine::Preferences::Store().IsReadOnly());
    EXPECT_EQ(log.Count("can be written again"), 1);
    EXPECT_FALSE(engine::Preferences::Store().HasUnsavedChanges());
    EXPECT_EQ(StoredInt(StorePath(), "probe"), 7) << "on disk before any quit";
    QuitAndClose();
    EXPECT_EQ(log.Count("[PreferencesStore]"), 2) << log.Count("could not save");
}

} // namespace
} // namespace e2e
