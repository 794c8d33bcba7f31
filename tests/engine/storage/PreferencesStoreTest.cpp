// The preferences store: exact round trips of odd keys and values, buffering until Save, failures that keep
// the changes, damaged and unwritable files, commits at the end of a frame, and a process killed in the middle
// of saving.

#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesStore.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferencesCommitter.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using engine::PreferencesStore;

// Stays non-fatal because ASSERT macros only work in functions that return void, so a failed open
// still hands a null pointer back. A test that must stop in that case adds its own ASSERT_NE.
std::unique_ptr<PreferencesStore> OpenOrFail(const std::filesystem::path& path) {
    auto store = PreferencesStore::Open(path.string());
    EXPECT_NE(store, nullptr) << path;
    return store;
}

// Floats compare by bits so NaN, -0 and denormals must come back exactly.
bool SameValue(const PreferencesStore::Value& a, const PreferencesStore::Value& b) {
    // The type check comes first so that std::get<float>(b) below cannot throw. It also keeps an
    // int 0 from passing for a float 0.0.
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* x = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

TEST(PreferencesStore, KeepsOddKeysAndValuesExactlyAcrossReopen) {
    vexatest::TempDir dir;
    // Strings with an embedded NUL carry an explicit length (7 and 10), since the plain const
    // char* constructor would stop at the NUL and give just "nul". The keys must stay distinct,
    // because the number of stored keys is later compared with the number of entries.
    const std::vector<std::pair<std::string, PreferencesStore::Value>> entries = {
        {"plain", std::string("value")},
        {"", std::string("empty key")},
        {"quote'single", std::string("it's")},
        {"quote\"double", std::string("say \"hi\"")},
        {"'); DROP TABLE prefs; --", std::string("'; DELETE FROM prefs WHERE 1=1; --")},
        {"percent %s %d ?1 :name @x $y", std::string("? ?1 :a")},
        {std::string("nul\0key", 7), std::string("nul\0value\0", 10)},
        {"emoji \xF0\x9F\x8E\xB1", std::string("\xF0\x9F\x9A\x80 \xE2\x9C\x93 \xC3\xA9")},
        {"newline\nkey\ttab", std::string("line1\r\nline2")},
        {"invalid utf8 \xFF\xFE", std::string("\xC0\x80\xFF")},
        {"empty value", std::string()},
        {"long", std::string(200000, 'x')},
        {"int min", std::numeric_limits<std::int32_t>::min()},
        {"int max", std::numeric_limits<std::int32_t>::max()},
        {"int zero", 0},
        {"float tenth", 0.1f},
        {"float negative zero", -0.0f},
        {"float denormal", std::numeric_limits<float>::denorm_min()},
        {"float max", std::numeric_limits<float>::max()},
        {"float infinity", -std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
    };
    {
        auto store = OpenOrFail(dir / "prefs.db");
        for (const auto& [key, value] : entries) {
            // The setter is picked by the type the variant holds, so a new alternative in Value
            // would fall into the SetInt branch.
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // v is a const reference, so without the decay above this comparison with
                    // std::string would never match.
                    if constexpr (std::is_same_v<T, std::string>) {
                        store->SetString(key, v);
                    } else if constexpr (std::is_same_v<T, float>) {
                        store->SetFloat(key, v);
                    } else {
                        store->SetInt(key, v);
                    }
                },
                value);
        }
        // The store goes out of scope right after saving, so what is read below comes from the
        // file and not from the buffer of this object.
        ASSERT_TRUE(store->Save());
    }
    auto reopened = OpenOrFail(dir / "prefs.db");
    ASSERT_EQ(reopened->Keys().size(), entries.size()); // nothing dropped, nothing merged (NUL keys distinct)
    for (const auto& [key, value] : entries) {
        // Get returns the value together with its type, so an int that came back as a float would
        // fail in SameValue even if the numbers agree.
        auto stored = reopened->Get(key);
        ASSERT_TRUE(stored.has_value()) << key;
        EXPECT_TRUE(SameValue(*stored, value)) << key;
    }
    EXPECT_FALSE(reopened->HasKey("nul")); // the NUL key was not cut short
}

TEST(PreferencesStore, TypeMismatchReturnsTheDefault) {
    auto store = PreferencesStore::OpenInMemory();
    // Text that would parse as a number: a store that converted between types would return 12
    // here, not the default.
    store->SetString("text", "12");
    store->SetInt("number", 12);
    store->SetFloat("real", 1.5f);
    EXPECT_EQ(store->GetInt("text", -1), -1);
    EXPECT_EQ(store->GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("number", "d"), "d");
    // Even the lossless step from int 12 to float is not taken; a stored value answers only to the
    // getter of its own type.
    EXPECT_EQ(store->GetFloat("number", -1.0f), -1.0f);
    EXPECT_EQ(store->GetInt("real", -1), -1);
    EXPECT_EQ(store->GetInt("missing", 42), 42);
    EXPECT_EQ(store->GetString("missing", "default"), "default");
    // A setter of another type replaces the value and its type.
    store->SetInt("text", 5);
    EXPECT_EQ(store->GetInt("text", -1), 5);
    EXPECT_EQ(store->GetString("text", "d"), "d");
}

// Random sets, deletes, delete-alls, saves and reopens checked against a plain map: reads always match the
// live state, and a reopened file matches the state at the last successful Save.
TEST(PreferencesStore, MatchesAModelThroughBufferedChangesSavesAndReopens) {
    vexatest::TempDir dir;
    // The fixed seed gives the same sequence of actions on each run, so a step number in a failure
    // message can be replayed.
    std::mt19937 random(1234);
    // live follows the changes as they are made, saved is the copy of live taken at the last
    // successful Save. Reads are checked against live, and a reopen puts saved back into live.
    std::map<std::string, PreferencesStore::Value> live;
    std::map<std::string, PreferencesStore::Value> saved;
    auto store = OpenOrFail(dir / "prefs.db");
    auto expectMatches = [&](const PreferencesStore& s, const std::map<std::string, PreferencesStore::Value>& model,
                             int step) {
        // Sizes are compared first because the loop walks only the keys of the model and would not
        // notice an extra key in the store. A failed ASSERT leaves just this lambda, so the steps
        // after it still run.
        ASSERT_EQ(s.Keys().size(), model.size()) << "step " << step;
        for (const auto& [key, value] : model) {
            auto stored = s.Get(key);
            ASSERT_TRUE(stored.has_value() && SameValue(*stored, value)) << key << " at step " << step;
        }
    };
    for (int step = 0; step < 600; ++step) {
        // Only twelve keys, so that 600 steps often overwrite a key with another type, delete it
        // and set it again.
        std::string key = "k" + std::to_string(random() % 12);
        int action = static_cast<int>(random() % 100);
        // The thresholds are cumulative shares out of 100: 30 int, 20 float, 15 string, 17 delete,
        // 3 delete all, 11 save and 4 reopen. A roll of 84 deletes all, 85 saves.
        if (action < 30) {
            int v = static_cast<int>(random());
            store->SetInt(key, v);
            live[key] = v;
        } else if (action < 50) {
            // Dividing by seven gives mostly fractions that a float can only hold rounded, so any
            // detour through short decimal text would show in the bits.
            float v = static_cast<float>(random() % 1000) / 7.0f;
            store->SetFloat(key, v);
            live[key] = v;
        } else if (action < 65) {
            std::string v = "s" + std::to_string(random());
            store->SetString(key, v);
            live[key] = v;
        } else if (action < 82) {
            // The key may well be absent; deleting it must then change nothing, as erase does on
            // the map.
            store->DeleteKey(key);
            live.erase(key);
        } else if (action < 85) {
            store->DeleteAll();
            live.clear();
        } else if (action < 96) {
            ASSERT_TRUE(store->Save());
            saved = live;
        } else {
            // Reopen without saving: unsaved changes are gone, the last save is there.
            store.reset();
            // The old store was destroyed first, so its connection is closed and its buffered
            // changes are dropped before the file is read again.
            store = OpenOrFail(dir / "prefs.db");
            live = saved;
        }
        expectMatches(*store, live, step);
    }
}

TEST(PreferencesStore, FailedSaveKeepsChangesAndTheLastSavedState) {
    vexatest::TempDir dir;
    auto path = dir / "prefs.db";
    auto store = OpenOrFail(path);
    store->SetInt("coins", 10);
    ASSERT_TRUE(store->Save());

    // Another connection holds the write lock: the commit cannot happen.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // An exclusive transaction is held open from here to the ROLLBACK below, so the Save in
    // between meets a locked file.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("coins", 20);
    {
        engine::LogCapture log;
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(log.Contains("[PreferencesStore] could not save"));
    }
    // The buffer still answers with 20 while the file holds 10: a failed Save neither drops the
    // change nor marks it as saved.
    EXPECT_EQ(store->GetInt("coins"), 20);
    EXPECT_TRUE(store->HasUnsavedChanges());
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // A second store on the same path reads what is on disk, while the first one still holds its
    // unsaved 20.
    EXPECT_EQ(OpenOrFail(path)->GetInt("coins"), 10); // the failed attempt left the saved state whole

    EXPECT_TRUE(store->Save()); // the kept changes go through once the file is free
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(OpenOrFail(path)->GetInt("coins"), 20);
}

std::string ReadAll(const std::filesystem::path& path) {
    // Binary mode and stream buffer iterators keep each byte as it is, whitespace and NULs
    // included, which the comparison of damaged files relies on.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A saved store of some keys (checkpointed into the file when its connection closes): 400 take a few dozen
// pages, 20 the three pages of the schema, the rows and the key index.
void WriteStoreOfSomePages(const std::filesystem::path& path, int keys) {
    auto store = OpenOrFail(path);
    for (int i = 0; i < keys; ++i) {
        // With 400 keys the values alone take 400 * 200 = 80000 bytes, about 20 pages of 4096, so
        // there are pages in the middle to damage. With 20 keys they take 160 bytes and fit in one
        // page.
        store->SetString("key" + std::to_string(i), std::string(keys > 100 ? 200 : 8, static_cast<char>('a' + i % 26)));
    }
    ASSERT_TRUE(store->Save());
}

void OverwritePages(const std::filesystem::path& path) {
    // Opening for both in and out keeps the existing content; out alone would truncate the file to
    // nothing.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // Skips the first three pages (12288 bytes) and overwrites the next two, so the file header
    // stays whole and the damage lies deeper in. The file must be longer than five pages for this
    // to hit the middle.
    file.seekp(4096 * 3);
    const std::string junk(4096 * 2, '\x5a');
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

// Replaces a single byte in place and leaves the length alone. An SQLite file begins with the text
// "SQLite format 3", so writing 'T' at offset 0 spoils its first letter and with it the signature.
void ChangeByte(const std::filesystem::path& path, std::streamoff at, char value) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(at);
    file.put(value);
}

TEST(PreferencesStore, RefusesFilesItCannotUseAndLeavesThemAlone) {
    vexatest::TempDir dir;
    {
        sqlite3* newer = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "newer.db").c_str(), &newer), SQLITE_OK);
        // A whole SQLite database whose prefs table has other columns and whose user_version is
        // 99. It must be refused as it stands, not treated as damage.
        sqlite3_exec(newer, "CREATE TABLE prefs (x); PRAGMA user_version=99", nullptr, nullptr, nullptr);
        sqlite3_close(newer);
    }
    { std::ofstream(dir / "elsewhere.db") << "not ours"; }
    std::filesystem::create_symlink(dir / "elsewhere.db", dir / "linked.db");
    // Three reasons to refuse: a foreign schema version, a parent folder that does not exist, and
    // a path that is a symbolic link. In each case Open returns null and logs a line.
    for (const char* name : {"newer.db", "missing-folder/prefs.db", "linked.db"}) {
        engine::LogCapture log;
        EXPECT_EQ(PreferencesStore::Open((dir / name).string()), nullptr) << name;
        EXPECT_TRUE(log.Contains("[PreferencesStore]")) << name;
    }
    EXPECT_EQ(ReadAll(dir / "elsewhere.db"), "not ours") << "a store that is a link is not followed";
    // No copy set aside means that the file of another version was not mistaken for a broken one
    // and replaced by an empty store.
    EXPECT_FALSE(std::filesystem::exists(dir / "newer.db.damaged-0"));
}

TEST(PreferencesStore, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        int keys;
        // Gets the path of a closed, saved store and changes the file directly, without going
        // through SQLite.
        std::function<void(const std::filesystem::path&)> damage;
    };
    const Case cases[] = {
        {"pages overwritten in the middle (SQLite still opens it)", 400, OverwritePages},
        {"one header byte changed", 400, [](const std::filesystem::path& path) { ChangeByte(path, 0, 'T'); }},
        // The quick check passes this one; written into, it would hold a key twice.
        {"one byte short of three pages", 20,
         [](const std::filesystem::path& path) {
             // The case depends on the exact size: 3 * 4096 = 12288 bytes, cut to 12287 below. If
             // the schema or page size changes, this check fails first and says that the case
             // needs new numbers.
             ASSERT_EQ(std::filesystem::file_size(path), 3u * 4096u);
             std::filesystem::resize_file(path, 3 * 4096 - 1);
         }},
        {"a text that was never a store", 400,
         [](const std::filesystem::path& path) {
             std::ofstream(path, std::ios::trunc) << "this is not a database, just some text that is long enough";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vexatest::TempDir dir;
        const auto path = dir / "prefs.db";
        WriteStoreOfSomePages(path, c.keys);
        c.damage(path);
        // Taken after the damage but before the open, because opening moves the file away and puts
        // a new one in its place.
        const std::string damaged = ReadAll(path);
        {
            engine::LogCapture log;
            auto store = OpenOrFail(path);
            ASSERT_NE(store, nullptr);
            // The damage is reported exactly once, and the line names the file that was set aside
            // so that it can be found.
            EXPECT_EQ(log.Count("is damaged"), 1);
            EXPECT_TRUE(log.Contains("prefs.db.damaged-0"));
            // The fresh store starts with no keys; nothing is salvaged from the damaged file.
            EXPECT_TRUE(store->Keys().empty());
            store->SetInt("coins", 5);
            EXPECT_TRUE(store->Save());
        }
        EXPECT_EQ(ReadAll(dir / "prefs.db.damaged-0"), damaged); // kept byte for byte
        // A new capture, so the damage lines of the first open do not count against the second
        // one.
        engine::LogCapture log;
        EXPECT_EQ(OpenOrFail(path)->GetInt("coins"), 5);
        EXPECT_FALSE(log.Contains("[PreferencesStore]")) << "the fresh store opens as any whole one";
    }
}

TEST(PreferencesStore, NewFilesAreTheOwnersOnly) {
    vexatest::TempDir dir;
    ::umask(022);
    // Under the mask 022 a file requested with mode 0666 would come out as 0644, so the 0600
    // expected below cannot be the work of the mask.
    auto store = OpenOrFail(dir / "prefs.db");
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());
    // The store is still open here on purpose: SQLite normally removes the -wal file when the last
    // connection closes, and then stat would fail.
    for (const char* name : {"prefs.db", "prefs.db-wal"}) {
        struct stat info {};
        ASSERT_EQ(::stat((dir / name).c_str(), &info), 0) << name;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

// The scenario runs in a child process without root's rights, so that the folder's modes bind; the child's exit
// code reports the first check that failed (0 for none).
int RunUnprivileged(const std::function<int()>& scenario) {
    // The child has its own copy of memory, so gtest failures recorded there would never reach the
    // parent. That is why scenarios return a number instead of using EXPECT.
    pid_t child = fork();
    if (child == 0) {
        engine::Log::SetConsoleEnabled(false);
        // The group has to change before the user: once the process has given up root it may no
        // longer call setgid. A process that is not root to begin with runs the scenario as it is.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            _exit(90);
        }
        // _exit ends the child on the spot, without unwinding into the test runner or running exit
        // handlers and destructors that belong to the parent.
        _exit(scenario());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // 99 stands for a child that did not exit by itself, for example one that crashed, and 90 for
    // one that could not drop its rights. Scenarios should keep their own codes clear of both.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST(PreferencesStore, FolderThatCannotBeWrittenIsReadAndSaysChangesAreNotKept) {
    vexatest::TempDir dir;
    const auto folder = dir / "save";
    std::filesystem::create_directories(folder);
    {
        auto store = OpenOrFail(folder / "prefs.db");
        store->SetString("UserInventory", "progress");
        store->SetInt("appVersion", 3);
        ASSERT_TRUE(store->Save());
    }
    // Readable by all and writable by none, because the child may run as another user than the one
    // who created the file.
    ASSERT_EQ(::chmod((folder / "prefs.db").c_str(), 0444), 0);
    // Without write permission on the folder no side file can be created next to the store either.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    // The child must be able to pass through the temporary folder to reach the store, whoever owns
    // it.
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    const int result = RunUnprivileged([&] {
        engine::LogCapture log;
        auto store = PreferencesStore::Open((folder / "prefs.db").string());
        if (!store) {
            return 1;
        }
        if (store->GetString("UserInventory") != "progress" || store->GetInt("appVersion") != 3) {
            return 2; // what is there is read: not a new install
        }
        // The second count covers all lines of the store, so the read-only notice must be the only
        // thing it logged.
        if (!store->IsReadOnly() || log.Count("will not be kept") != 1 || log.Count("[PreferencesStore]") != 1) {
            return 3;
        }
        store->SetInt("coins", 9);
        if (store->Save() || store->GetInt("coins") != 9 || log.Count("[PreferencesStore]") != 1) {
            return 4; // play goes on in memory, nothing more is said
        }
        return 0;
    });
    ::chmod(folder.c_str(), 0755);
    // The folder got its write permission back just before, so the store can be opened normally
    // again for the last check.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(OpenOrFail(folder / "prefs.db")->GetString("UserInventory"), "progress");
}

// A read-only session (the store was 0400) leaves the side files SQLite made with the store's mode; once the
// player makes the store writable, the next open mends them and is writable, without a word of damage.
TEST(PreferencesStore, SideFilesLeftReadOnlyByAReadOnlySessionAreMended) {
    vexatest::TempDir dir;
    const auto folder = dir / "save";
    std::filesystem::create_directories(folder);
    // The same user and group that RunUnprivileged switches to, so the child can create the store
    // here. Giving a folder to another user takes root's rights.
    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    const std::string path = (folder / "prefs.db").string();
    const int result = RunUnprivileged([&] {
        {
            auto store = PreferencesStore::Open(path);
            store->SetInt("coins", 777);
            if (!store || !store->Save()) {
                return 1;
            }
        }
        ::chmod(path.c_str(), 0400);
        {
            engine::LogCapture log;
            auto store = PreferencesStore::Open(path);
            if (!store || !store->IsReadOnly() || store->GetInt("coins") != 777) {
                return 2;
            }
            // This change must not reach the file: the next session expects 777, not 1. The result
            // of Save is left unchecked because that later read settles it.
            store->SetInt("coins", 1);
            store->Save();
        }
        struct stat info {};
        // Looks at the owner's write bit of the shared memory file after the read-only store has
        // closed. If the file is gone or writable, the situation under test did not arise, and the
        // scenario stops with its own code.
        if (::stat((path + "-shm").c_str(), &info) != 0 || (info.st_mode & 0200) != 0) {
            return 3; // the fault this mends: the read-only session left a read-only -shm behind
        }
        ::chmod(path.c_str(), 0600);
        engine::LogCapture log;
        auto store = PreferencesStore::Open(path);
        if (!store || store->IsReadOnly() || store->GetInt("coins") != 777) {
            return 4;
        }
        store->SetInt("coins", 778);
        // Being able to save is not enough; the log must also be free of complaints about the side
        // files.
        if (!store->Save() || log.Contains("cannot") || log.Contains("not written")) {
            return 5;
        }
        return 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(OpenOrFail(folder / "prefs.db")->GetInt("coins"), 778);
}

// The system's file layer with a switch that makes every write fail as on a full disk (SQLITE_FULL): the default
// SQLite file layer while it lives, so the store under test reaches the disk through it.
class FullDiskSwitch {
public:
    FullDiskSwitch() {
        // A null name asks for the current default layer, which the destructor later puts back.
        real = sqlite3_vfs_find(nullptr);
        // Starting from a copy keeps the entries that are not replaced, such as deleting files or
        // telling the time, pointed at the system's own functions.
        layer = *real;
        layer.zName = "full-disk-switch";
        // SQLite allocates this many bytes for each open file. The first part holds File, and the
        // system layer's own file object lies directly behind it.
        layer.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        layer.pAppData = this;
        layer.xOpen = &Open;
        methods = {};
        // Version 2 adds the shared memory methods that write-ahead logging needs, version 3 adds
        // xFetch and xUnfetch. With a lower number SQLite would not call them.
        methods.iVersion = 3;
        methods.xClose = [](sqlite3_file* f) {
            const int status = Inner(f)->pMethods->xClose(Inner(f));
            return status;
        };
        methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return Inner(f)->pMethods->xRead(Inner(f), b, n, o);
        };
        methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            // The switch is read at each write, so it can be flipped while files are open. Only
            // writes fail; reads, locks, syncs and truncation go on as usual.
            return Self(f)->full ? SQLITE_FULL : Inner(f)->pMethods->xWrite(Inner(f), b, n, o);
        };
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return Inner(f)->pMethods->xTruncate(Inner(f), n); };
        methods.xSync = [](sqlite3_file* f, int flags) { return Inner(f)->pMethods->xSync(Inner(f), flags); };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) {
            return Inner(f)->pMethods->xFileSize(Inner(f), n);
        };
        methods.xLock = [](sqlite3_file* f, int l) { return Inner(f)->pMethods->xLock(Inner(f), l); };
        methods.xUnlock = [](sqlite3_file* f, int l) { return Inner(f)->pMethods->xUnlock(Inner(f), l); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return Inner(f)->pMethods->xCheckReservedLock(Inner(f), r);
        };
        methods.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return Inner(f)->pMethods->xFileControl(Inner(f), op, a);
        };
        methods.xSectorSize = [](sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f));
        };
        methods.xShmMap = [](sqlite3_file* f, int r, int s, int e, void volatile** p) {
            return Inner(f)->pMethods->xShmMap(Inner(f), r, s, e, p);
        };
        methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
            return Inner(f)->pMethods->xShmLock(Inner(f), o, n, fl);
        };
        methods.xShmBarrier = [](sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); };
        methods.xShmUnmap = [](sqlite3_file* f, int d) { return Inner(f)->pMethods->xShmUnmap(Inner(f), d); };
        // No memory-mapped reads: every page goes through xRead.
        methods.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** p) {
            *p = nullptr;
            return SQLITE_OK;
        };
        methods.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
        // The 1 makes this layer the default, so stores opened from now on use it without naming
        // it. Connections opened earlier keep the layer they started with.
        EXPECT_EQ(sqlite3_vfs_register(&layer, 1), SQLITE_OK);
    }
    // Stores opened through this layer must be closed before it is destroyed, since their files
    // point to its method table and to the switch itself.
    ~FullDiskSwitch() {
        sqlite3_vfs_unregister(&layer);
        sqlite3_vfs_register(real, 1);
    }
    // Not copyable: SQLite keeps the address of layer, and both layer.pAppData and the open files
    // point back to this very object.
    FullDiskSwitch(const FullDiskSwitch&) = delete;
    FullDiskSwitch& operator=(const FullDiskSwitch&) = delete;

    bool full = false;

private:
    struct File {
        // Has to be the first member, because SQLite passes a sqlite3_file pointer that is cast to
        // File.
        sqlite3_file base;
        FullDiskSwitch* owner;
    };
    // One File past the start is where the system's file object begins, matching the size set up
    // in szOsFile.
    static sqlite3_file* Inner(sqlite3_file* f) {
        return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(f) + 1);
    }
    static FullDiskSwitch* Self(sqlite3_file* f) { return reinterpret_cast<File*>(f)->owner; }
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        auto* self = static_cast<FullDiskSwitch*>(vfs->pAppData);
        auto* file = reinterpret_cast<File*>(f);
        file->owner = self;
        // SQLite calls xClose for any file whose pMethods is not null, even after a failed open.
        // It is therefore null until the inner open has set its own methods.
        file->base.pMethods = nullptr;
        // The system layer gets its own descriptor and not the one passed in, whose pAppData now
        // points to this class.
        const int status = self->real->xOpen(self->real, name, Inner(f), flags, outFlags);
        if (Inner(f)->pMethods != nullptr) {
            file->base.pMethods = &self->methods;
        }
        return status;
    }

    sqlite3_vfs* real = nullptr;
    sqlite3_vfs layer{};
    sqlite3_io_methods methods{};
};

// A disk full when the store opens: it is read and kept read-only with one line; the first save after space comes
// back takes every change of the session to disk, with one line. A disk that fills after the store opened fails a
// commit once (one line) and the first commit after it says it went through.
TEST(PreferencesStore, AFullDiskIsWrittenAgainByTheFirstSaveAfterSpaceComesBack) {
    vexatest::TempDir dir;
    const auto path = dir / "prefs.db";
    {
        auto store = OpenOrFail(path);
        store->SetInt("coins", 10);
        ASSERT_TRUE(store->Save());
    }
    // Installed after the first store has closed and declared outside the next block, so it
    // outlives the store that uses it.
    FullDiskSwitch disk;
    {
        disk.full = true;
        engine::LogCapture log;
        auto store = OpenOrFail(path);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->IsReadOnly());
        // Tells a read-only state that may pass, such as a full disk, from one that stays for the
        // session.
        EXPECT_TRUE(store->MayBecomeWritable());
        EXPECT_EQ(store->GetInt("coins"), 10);
        EXPECT_EQ(log.Count("can be read but not written"), 1);
        store->SetInt("coins", 20);
        EXPECT_FALSE(store->Save());
        // A second failure in a row must stay silent; the count of two lines in total further down
        // would catch a repeat.
        EXPECT_FALSE(store->Save());
        disk.full = false;
        // Set after space is back, while coins was set during the shortage. The one Save must
        // carry both to disk.
        store->SetInt("lives", 3);
        EXPECT_TRUE(store->Save());
        EXPECT_FALSE(store->IsReadOnly());
        EXPECT_EQ(log.Count("can be written again"), 1);
        EXPECT_EQ(log.Count("[PreferencesStore]"), 2);

        // The second shortage starts on a store that is already writable, so this time it is the
        // commit that fails and not the open.
        disk.full = true;
        store->SetInt("coins", 30);
        EXPECT_FALSE(store->Save());
        EXPECT_FALSE(store->Save());
        disk.full = false;
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(log.Count("could not save"), 1);
        EXPECT_EQ(log.Count("saved to"), 1);
    }
    auto reread = OpenOrFail(path);
    EXPECT_EQ(reread->GetInt("coins"), 30);
    EXPECT_EQ(reread->GetInt("lives"), 3);
}

TEST(PreferencesCommitter, CommitsAtTheEndOfAFrameWithChangesAndRetriesAtMostOnceASecond) {
    vexatest::TempDir dir;
    const auto path = dir / "prefs.db";
    engine::Preferences::SetStore(OpenOrFail(path));
    vexatest::HeadlessWorld world;
    engine::PreferencesCommitter committer;
    world.AddSystem(&committer);

    engine::Preferences::SetInt("coins", 10);
    // A separate store reads the file itself, so -1 shows that the change has not been written
    // yet.
    EXPECT_EQ(OpenOrFail(path)->GetInt("coins", -1), -1); // only pending before the frame ends
    world.Step();
    EXPECT_EQ(OpenOrFail(path)->GetInt("coins", -1), 10);

    // A busy file: the failure is told once, and a commit is tried again at most once a second of game time,
    // new changes or not.
    engine::PreferencesStore::SetBusyWait(std::chrono::milliseconds(0));
    engine::Preferences::SetStore(OpenOrFail(path));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // With no busy timeout the second connection reports a lock at once instead of waiting for it.
    sqlite3_busy_timeout(other, 0);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        engine::LogCapture log;
        engine::Preferences::SetInt("coins", 20);
        // Five frames with a pending change and a locked file, yet one line in the log.
        world.Step(5);
        EXPECT_EQ(log.Count("could not save"), 1);
    }
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // The wait is a static setting shared by all stores, so the zero must not stay behind for
    // later tests.
    engine::PreferencesStore::SetBusyWait(std::chrono::seconds(1));
    engine::Preferences::SetInt("lives", 3);
    world.Step();
    EXPECT_TRUE(engine::Preferences::Store().HasUnsavedChanges()) << "not within a second of the failure";
    {
        engine::LogCapture log;
        // Enough frames to pass the one second pause after the failure, so the pending coins and
        // lives go out together.
        world.Step(60);
        EXPECT_FALSE(engine::Preferences::Store().HasUnsavedChanges());
        EXPECT_EQ(log.Count("saved to"), 1) << "the first commit that goes through says so";
    }
    auto reread = OpenOrFail(path);
    EXPECT_EQ(reread->GetInt("coins"), 20);
    EXPECT_EQ(reread->GetInt("lives"), 3);
    // The committer is declared after the world and destroyed before it, so it is taken out first
    // and the world keeps no dangling pointer.
    world.RemoveSystem(&committer);
    // The installed store is global state; clearing it keeps this test's file from being used by
    // the next one.
    engine::Preferences::SetStore(nullptr);
}

TEST(Preferences, FacadeForwardsToTheInstalledStore) {
    engine::Preferences::UseInMemoryStore();
    engine::Preferences::SetInt("level", 3);
    engine::Preferences::SetString("name", "Ada");
    EXPECT_TRUE(engine::Preferences::HasKey("level"));
    EXPECT_EQ(engine::Preferences::GetInt("level"), 3);
    EXPECT_EQ(engine::Preferences::GetString("name"), "Ada");
    EXPECT_TRUE(engine::Preferences::Save());
    // Takes effect on reads at once, without another Save.
    engine::Preferences::DeleteAll();
    EXPECT_FALSE(engine::Preferences::HasKey("level"));
    engine::Preferences::SetStore(nullptr);
}

// A child process saves in a tight loop and reports each commit through a pipe; the parent kills it with
// SIGKILL at an arbitrary moment (almost always inside a commit, where the loop spends its time) and reopens
// the file: it must hold exactly the last reported commit or the one after it, never a mix of two.
std::string Payload(int i) {
    // 65536 letters span 16 pages of 4096 bytes, so a commit cut in half would leave a visible
    // mix. The number at the end tells apart payloads with the same letter, such as 1 and 27,
    // which both use 'b'.
    return std::string(64 * 1024, static_cast<char>('a' + i % 26)) + std::to_string(i);
}

TEST(PreferencesStoreCrash, KilledMidSaveLeavesExactlyTheLastCommit) {
    vexatest::TempDir dir;
    const std::string path = (dir / "prefs.db").string();
    std::mt19937 random(99);
    int previous = 0;
    for (int round = 0; round < 4; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each side closes the pipe end it does not use.
            close(pipeEnds[0]);
            engine::Log::SetConsoleEnabled(false);
            auto store = PreferencesStore::Open(path);
            if (!store) {
                _exit(2);
            }
            // Counting resumes from the number in the file, so the counters keep growing from one
            // round to the next.
            for (int i = store->GetInt("counter") + 1;; ++i) {
                store->SetInt("counter", i);
                store->SetString("payload", Payload(i));
                store->SetFloat("half", static_cast<float>(i) * 0.5f);
                store->SetString("slot" + std::to_string(i % 40), std::to_string(i));
                if (i % 7 == 0) {
                    // Never the slot just written, as its index is one further on. At i = 49 slot
                    // 9 is written and slot 10, last set at i = 10, is deleted.
                    store->DeleteKey("slot" + std::to_string((i + 1) % 40));
                }
                if (!store->Save()) {
                    _exit(3);
                }
                // Sent only after Save returned true, so a number in the pipe stands for a
                // finished commit. Writes this small are atomic on a pipe, so the parent never
                // reads half an int.
                if (write(pipeEnds[1], &i, sizeof i) != sizeof i) {
                    _exit(4);
                }
            }
        }
        // Without this the parent would itself keep the write end open, and the draining loop
        // below would wait forever instead of seeing the end of the pipe.
        close(pipeEnds[1]);
        int last = -1;
        int reports = 0;
        // Between 10 and 29 commits, followed by a pause of up to 2999 microseconds, so that the
        // kill lands at a different point of the loop in each round.
        const int target = 10 + static_cast<int>(random() % 20);
        int value = 0;
        while (reports < target && read(pipeEnds[0], &value, sizeof value) == sizeof value) {
            last = value;
            ++reports;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (read(pipeEnds[0], &value, sizeof value) == sizeof value) {
            last = value; // commits reported between the decision and the kill
        }
        close(pipeEnds[0]);
        // A child that left through one of its _exit calls did not die from the signal, so its
        // failure shows up here with the status.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early, status " << status;
        ASSERT_GT(last, previous) << "round " << round;

        auto store = OpenOrFail(path);
        ASSERT_NE(store, nullptr);
        const int counter = store->GetInt("counter", -1);
        // One more than the last report is correct too: with 57 reported, the child may have
        // committed 58 and been killed before it wrote to the pipe.
        EXPECT_TRUE(counter == last || counter == last + 1) << "counter " << counter << ", last reported " << last;
        // The other keys of the same commit are worked out from the counter found in the file, so
        // a value from an earlier or later commit does not match.
        EXPECT_EQ(store->GetString("payload"), Payload(counter));
        EXPECT_EQ(store->GetFloat("half"), static_cast<float>(counter) * 0.5f);
        EXPECT_EQ(store->GetString("slot" + std::to_string(counter % 40)), std::to_string(counter));
        // The counter from the file, not the last report, is what the next child continues from.
        previous = counter;
    }
}

} // namespace
