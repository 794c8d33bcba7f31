#include "engine/storage/PreferencesStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

// Database layout, kept in PRAGMA user_version:
//   1: table prefs(key BLOB primary key, kind INTEGER, value); kind 1 = 32-bit integer (INTEGER),
//      2 = float (REAL; NULL stands for NaN, which SQLite cannot store), 3 = text (BLOB, any bytes).
// Stable codes: never renumber the kinds; add new ones after 3.

namespace {

constexpr int SCHEMA_VERSION = 1;
constexpr int KIND_INT = 1;
constexpr int KIND_FLOAT = 2;
constexpr int KIND_STRING = 3;
// How long an open or a commit waits for another process that holds the file, milliseconds.
std::atomic<int> busyWaitMs{1000};

// The side files SQLite keeps beside a store.
constexpr const char* SIDE_SUFFIXES[] = {"-wal", "-shm", "-journal"};

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) { status = sqlite3_prepare_v2(database, sql, -1, &handle, nullptr); }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return status == SQLITE_OK && handle != nullptr; }
    sqlite3_stmt* Get() const { return handle; }

private:
    sqlite3_stmt* handle = nullptr;
    int status = SQLITE_ERROR;
};

bool Execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool BindText(sqlite3_stmt* statement, int index, const std::string& bytes) {
    // A blob keeps every byte (NULs included) and compares by memcmp; .data() is never null for std::string, so
    // an empty text binds as an empty blob, not as NULL.
    return sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

std::string ColumnBytes(sqlite3_stmt* statement, int column) {
    const void* data = sqlite3_column_blob(statement, column);
    int size = sqlite3_column_bytes(statement, column);
    return data == nullptr ? std::string() : std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

} // namespace

namespace {

using OpenOutcome = PreferencesStore::OpenOutcome;

bool IsDamageCode(int code) {
    code &= 0xff;
    return code == SQLITE_CORRUPT;
}

bool IsNotDatabaseCode(int code) {
    return (code & 0xff) == SQLITE_NOTADB;
}

// Another connection holds the file: nothing is known about its content.
bool IsBusyCode(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

OpenOutcome OutcomeOfCode(int code, OpenOutcome otherwise) {
    return IsNotDatabaseCode(code) ? OpenOutcome::NotDatabase
           : IsDamageCode(code)    ? OpenOutcome::Damaged
           : IsBusyCode(code)      ? OpenOutcome::Busy
                                   : otherwise;
}

bool IsUnwritableCode(int code) {
    switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return true;
    default:
        return false;
    }
}

// PRAGMA integrity_check: "ok" for a whole file. The store is small, so the full check runs: the quick one does
// not compare the key index with the rows, and a file cut short by a page can pass it, take later commits and end
// up holding a key twice. Only a run that reports damage counts; a check that cannot run (busy, out of memory)
// says nothing about the file.
bool PassesIntegrityCheck(sqlite3* database, std::string& finding) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, "PRAGMA integrity_check(1)", -1, &statement, nullptr) != SQLITE_OK) {
        int code = sqlite3_extended_errcode(database);
        finding = sqlite3_errmsg(database);
        sqlite3_finalize(statement);
        return !IsDamageCode(code) && !IsNotDatabaseCode(code);
    }
    int status = sqlite3_step(statement);
    bool whole = true;
    if (status == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        finding = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        whole = finding == "ok";
        std::replace(finding.begin(), finding.end(), '\n', ' '); // one log line

    } else if (status != SQLITE_DONE) {
        int code = sqlite3_extended_errcode(database);
        finding = sqlite3_errmsg(database);
        whole = !IsDamageCode(code) && !IsNotDatabaseCode(code);
    }
    sqlite3_finalize(statement);
    return whole;
}

// A new store file is the player's own (0600); SQLite gives its journal files the same mode. An existing file
// that others could read is narrowed to the owner. Best effort: SQLite reports what really fails.
void MakePrivateFile(const std::string& filePath) {
    // Non-blocking: a FIFO put there after the check of the entries would otherwise hold the start.
    int descriptor = ::open(filePath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (descriptor < 0) {
        return;
    }
    struct stat info {};
    if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0) {
        ::fchmod(descriptor, info.st_mode & 0700);
    }
    ::close(descriptor);
}

// What kind of entry a non-regular one is, for the line that refuses it.
const char* KindOf(mode_t mode) {
    return S_ISLNK(mode)    ? "a symbolic link"
           : S_ISDIR(mode)  ? "a folder"
           : S_ISFIFO(mode) ? "a named pipe"
           : S_ISSOCK(mode) ? "a socket"
                            : "a device";
}

// Empty when the store and its side files are regular files or missing, else the one that is not and what it is:
// SQLite would block on a named pipe, and a link would lead it anywhere.
std::string SpecialEntry(const std::string& filePath) {
    for (const std::string& path :
         {filePath, filePath + SIDE_SUFFIXES[0], filePath + SIDE_SUFFIXES[1], filePath + SIDE_SUFFIXES[2]}) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
            return path + " is " + KindOf(info.st_mode) + ", not a regular file";
        }
    }
    return {};
}

// The store's path with the links of its folder resolved, so that a data folder (or a home) reached through a
// link is used; the last part is kept as it is, and SQLite is told not to follow it.
std::string WithRealFolder(const std::string& filePath) {
    namespace fs = std::filesystem;
    const fs::path path(filePath);
    std::error_code error;
    const fs::path folder = fs::canonical(path.has_parent_path() ? path.parent_path() : fs::path("."), error);
    return error ? filePath : (folder / path.filename()).string();
}

// A session that could not write the store leaves the side files SQLite made then with the store's read-only
// mode, and SQLite would keep every later session read-only through them. Once the player's store is writable
// again, the player's own side files are made writable too.
void MendSideFiles(const std::string& filePath) {
    struct stat store {};
    if (::stat(filePath.c_str(), &store) != 0 || !S_ISREG(store.st_mode) || store.st_uid != ::geteuid() ||
        (store.st_mode & S_IWUSR) == 0) {
        return;
    }
    for (const char* suffix : {SIDE_SUFFIXES[0], SIDE_SUFFIXES[1]}) {
        const std::string side = filePath + suffix;
        int descriptor = ::open(side.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (descriptor < 0) {
            continue;
        }
        struct stat info {};
        if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            (info.st_mode & S_IWUSR) == 0 && ::fchmod(descriptor, 0600) == 0) {
            Log::Info("[PreferencesStore] ", side, " was left read-only by an earlier session; it is writable again");
        }
        ::close(descriptor);
    }
}

// A side file this process cannot write keeps the store read-only whatever the store's own mode: named in the
// line that says the store is read-only, so the player knows which file to fix.
std::string UnwritableSideFile(const std::string& filePath) {
    for (const char* suffix : {SIDE_SUFFIXES[0], SIDE_SUFFIXES[1]}) {
        const std::string side = filePath + suffix;
        if (::access(side.c_str(), F_OK) == 0 && ::access(side.c_str(), W_OK) != 0) {
            return side;
        }
    }
    return {};
}

// Renames the file and its journal files beside it under one new name; the name on success.
std::optional<std::string> MoveAside(const std::string& filePath) {
    for (int n = 0; n < 1000; ++n) {
        const std::string aside = filePath + ".damaged-" + std::to_string(n);
        struct stat info {};
        if (::lstat(aside.c_str(), &info) == 0) {
            continue;
        }
        if (::rename(filePath.c_str(), aside.c_str()) != 0) {
            return std::nullopt;
        }
        for (const char* suffix : SIDE_SUFFIXES) {
            const std::string from = filePath + suffix;
            if (::lstat(from.c_str(), &info) == 0) {
                ::rename(from.c_str(), (aside + suffix).c_str());
            }
        }
        return aside;
    }
    return std::nullopt;
}

} // namespace

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::string& filePath) {
    const bool inMemory = filePath == ":memory:";
    std::string openPath = filePath;
    if (!inMemory) {
        if (const std::string special = SpecialEntry(filePath); !special.empty()) {
            Log::Error("[PreferencesStore] cannot use ", filePath, ": ", special, "; it is left untouched");
            return nullptr;
        }
        openPath = WithRealFolder(filePath);
        MendSideFiles(openPath);
        MakePrivateFile(openPath);
    }
    std::string problem;
    OpenOutcome outcome = OpenOutcome::Ok;
    std::unique_ptr<PreferencesStore> store = TryOpen(openPath, false, outcome, problem);
    // A file whose header is damaged no longer reads as a database at all: it is damage like any other, and left
    // in place it would make every later start a new install that saves nothing.
    if ((outcome == OpenOutcome::Damaged || outcome == OpenOutcome::NotDatabase) && !inMemory) {
        store.reset();
        auto aside = MoveAside(openPath);
        if (!aside) {
            Log::Error("[PreferencesStore] ", filePath, " is damaged (", problem,
                       ") and cannot be moved aside; it is left untouched");
            return nullptr;
        }
        Log::Error("[PreferencesStore] ", filePath, " is damaged (", problem, "); it is kept as ", *aside,
                   " and a fresh store starts");
        MakePrivateFile(openPath);
        store = TryOpen(openPath, false, outcome, problem);
    }
    // Held by another program (a save editor in the middle of a change): nothing is known to be wrong with the
    // file, so nothing of it is touched; the session plays on what can be read and keeps nothing, since writing
    // later would mix this session into the other program's changes. A file that cannot be written is read and
    // tried again for writing at later saves (space may come back).
    if ((outcome == OpenOutcome::Busy || outcome == OpenOutcome::Unwritable) && !inMemory) {
        const bool busy = outcome == OpenOutcome::Busy;
        store.reset();
        std::string readProblem;
        OpenOutcome readOutcome = OpenOutcome::Ok;
        store = TryOpen(openPath, true, readOutcome, readProblem);
        if (store) {
            store->filePath = filePath;
            store->reopenable = !busy;
            if (busy) {
                Log::Error("[PreferencesStore] ", filePath, " is in use by another program (", problem,
                           "); play goes on with what it holds, but changes made in this session will not be kept");
            } else {
                const std::string side = UnwritableSideFile(openPath);
                Log::Error("[PreferencesStore] ", filePath, " can be read but not written (", problem,
                           side.empty() ? std::string() : "; " + side + " cannot be written",
                           "); play goes on, but changes made in this session will not be kept unless it becomes "
                           "writable");
            }
            return store;
        }
        if (busy) {
            Log::Error("[PreferencesStore] ", filePath, " is in use by another program (", problem,
                       ") and cannot be read now; it is left untouched, and this session plays as a new player "
                       "whose changes will not be kept");
            return nullptr;
        }
        outcome = readOutcome;
    }
    if (store) {
        store->filePath = filePath;
        return store;
    }
    switch (outcome) {
    case OpenOutcome::Newer:
        Log::Error("[PreferencesStore] ", filePath, " was written by a newer version (", problem,
                   "); it is left untouched");
        break;
    case OpenOutcome::NotDatabase:
        Log::Error("[PreferencesStore] ", filePath, " is not a usable preferences database: ", problem);
        break;
    case OpenOutcome::Busy:
        Log::Error("[PreferencesStore] ", filePath, " is in use by another program (", problem,
                   "); it is left untouched");
        break;
    default:
        Log::Error("[PreferencesStore] cannot open ", filePath, ": ", problem);
        break;
    }
    return nullptr;
}

void PreferencesStore::SetBusyWait(std::chrono::milliseconds wait) {
    busyWaitMs = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(wait.count(), 0, 60000));
}

std::chrono::milliseconds PreferencesStore::BusyWait() {
    return std::chrono::milliseconds(busyWaitMs.load());
}

std::unique_ptr<PreferencesStore> PreferencesStore::OpenInMemory() {
    return Open(":memory:");
}

std::unique_ptr<PreferencesStore> PreferencesStore::TryOpen(const std::string& openPath, bool readOnly,
                                                            OpenOutcome& outcome, std::string& problem) {
    outcome = OpenOutcome::Ok;
    sqlite3* database = nullptr;
    std::string name = openPath;
    // A store that is a symbolic link is not followed: it could lead anywhere outside the data folder. (The links
    // of the folder are resolved in openPath already; SQLite would refuse them too.)
    int flags = SQLITE_OPEN_NOFOLLOW | (readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    int status = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    if (status == SQLITE_OK) {
        sqlite3_extended_result_codes(database, 1);
        sqlite3_busy_timeout(database, busyWaitMs.load());
    }
    if (status == SQLITE_OK && readOnly) {
        // A store that the last run closed cleanly has no write-ahead log; in a folder where SQLite cannot create
        // its shared-memory file, such a store is still read whole when declared unchanging. Never for a file that
        // another connection holds: it may be in the middle of changing it.
        if (!Execute(database, "SELECT count(*) FROM sqlite_master") &&
            !IsBusyCode(sqlite3_extended_errcode(database))) {
            struct stat info {};
            const bool noLog = ::stat((openPath + "-wal").c_str(), &info) != 0 || info.st_size == 0;
            if (noLog) {
                sqlite3_close_v2(database);
                database = nullptr;
                name = "file:" + openPath + "?immutable=1";
                status = sqlite3_open_v2(name.c_str(), &database,
                                         SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
                if (status == SQLITE_OK) {
                    sqlite3_extended_result_codes(database, 1);
                }
            }
        }
    }
    if (status != SQLITE_OK) {
        problem = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(status);
        int code = database != nullptr ? sqlite3_extended_errcode(database) : status;
        outcome = OutcomeOfCode(code, OpenOutcome::Unwritable);
        sqlite3_close_v2(database);
        return nullptr;
    }
    std::unique_ptr<PreferencesStore> store(new PreferencesStore(database, openPath));
    store->readOnly = readOnly;
    if (!readOnly && sqlite3_db_readonly(database, "main") == 1) {
        outcome = OpenOutcome::Unwritable;
        problem = "the file is read-only";
        return nullptr;
    }
    outcome = store->Load(problem);
    if (outcome != OpenOutcome::Ok) {
        return nullptr;
    }
    return store;
}

bool PreferencesStore::ReopenWritable() {
    MendSideFiles(openPath);
    OpenOutcome outcome = OpenOutcome::Ok;
    std::string problem;
    std::unique_ptr<PreferencesStore> writable = TryOpen(openPath, false, outcome, problem);
    if (!writable) {
        return false;
    }
    // The file holds what this store read when it opened: the folder lock keeps other games away, and a store
    // another program held is never reopened. The changes buffered since then go on top at this Save.
    std::swap(database, writable->database);
    readOnly = false;
    reopenable = false;
    Log::Info("[PreferencesStore] ", filePath,
              " can be written again; the changes of this session are saved from now on");
    return true;
}

PreferencesStore::PreferencesStore(sqlite3* database, std::string filePath)
    : database(database), filePath(filePath), openPath(std::move(filePath)) {}

PreferencesStore::~PreferencesStore() {
    sqlite3_close_v2(database);
}

PreferencesStore::OpenOutcome PreferencesStore::Load(std::string& problem) {
    auto failure = [this, &problem]() {
        problem = sqlite3_errmsg(database);
        int code = sqlite3_extended_errcode(database);
        return OutcomeOfCode(code, IsUnwritableCode(code) ? OpenOutcome::Unwritable : OpenOutcome::NotDatabase);
    };
    // WAL with synchronous=FULL: a commit is durable once Save returns, and a commit cut short by a kill or a
    // full disk is discarded on the next open, leaving the previous commit. A read-only store changes nothing.
    if (!readOnly && !(Execute(database, "PRAGMA journal_mode=WAL") && Execute(database, "PRAGMA synchronous=FULL"))) {
        return failure();
    }
    int version = 0;
    {
        Statement query(database, "PRAGMA user_version");
        if (!query.Ok() || sqlite3_step(query.Get()) != SQLITE_ROW) {
            return failure();
        }
        version = sqlite3_column_int(query.Get(), 0);
    }
    if (version > SCHEMA_VERSION) {
        problem = "layout " + std::to_string(version);
        return OpenOutcome::Newer;
    }
    // A file whose pages are damaged would take later commits into a broken tree without a word.
    if (filePath != ":memory:") {
        std::string finding;
        if (!PassesIntegrityCheck(database, finding)) {
            problem = "integrity check: " + finding;
            return OpenOutcome::Damaged;
        }
    }
    if (!readOnly) {
        if (!Execute(database, "CREATE TABLE IF NOT EXISTS prefs (key BLOB PRIMARY KEY NOT NULL, "
                               "kind INTEGER NOT NULL, value)") ||
            !Execute(database, "PRAGMA user_version=1")) {
            return failure();
        }
    } else if (version == 0) {
        // Nothing was ever saved in a file this run cannot write: an empty store.
        Statement table(database, "SELECT 1 FROM sqlite_master WHERE type='table' AND name='prefs'");
        if (!table.Ok()) {
            return failure();
        }
        if (sqlite3_step(table.Get()) != SQLITE_ROW) {
            return OpenOutcome::Ok;
        }
    }

    Statement select(database, "SELECT key, kind, value FROM prefs");
    if (!select.Ok()) {
        return failure();
    }
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(select.Get())) == SQLITE_ROW) {
        std::string key = ColumnBytes(select.Get(), 0);
        switch (sqlite3_column_int(select.Get(), 1)) {
        case KIND_INT:
            values[key] = static_cast<std::int32_t>(sqlite3_column_int(select.Get(), 2));
            break;
        case KIND_FLOAT:
            values[key] = sqlite3_column_type(select.Get(), 2) == SQLITE_NULL
                              ? std::numeric_limits<float>::quiet_NaN()
                              : static_cast<float>(sqlite3_column_double(select.Get(), 2));
            break;
        case KIND_STRING:
            values[key] = ColumnBytes(select.Get(), 2);
            break;
        default:
            Log::Warning("[PreferencesStore] skipped a value of unknown kind ", sqlite3_column_int(select.Get(), 1),
                         " in ", filePath);
        }
    }
    if (status != SQLITE_DONE) {
        return failure();
    }
    return OpenOutcome::Ok;
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

std::optional<PreferencesStore::Value> PreferencesStore::Get(std::string_view key) const {
    auto found = values.find(key);
    if (found == values.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto found = values.find(key);
    if (found != values.end()) {
        if (const auto* text = std::get_if<std::string>(&found->second)) {
            return *text;
        }
    }
    return std::string(defaultValue);
}

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto found = values.find(key);
    if (found != values.end()) {
        if (const auto* number = std::get_if<std::int32_t>(&found->second)) {
            return *number;
        }
    }
    return defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    auto found = values.find(key);
    if (found != values.end()) {
        if (const auto* number = std::get_if<float>(&found->second)) {
            return *number;
        }
    }
    return defaultValue;
}

void PreferencesStore::Put(std::string_view key, Value value) {
    ++changeCount;
    std::string owned(key);
    values.insert_or_assign(owned, value);
    pending.insert_or_assign(std::move(owned), std::move(value));
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void PreferencesStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void PreferencesStore::DeleteKey(std::string_view key) {
    auto found = values.find(key);
    if (found == values.end()) {
        return;
    }
    values.erase(found);
    ++changeCount;
    // After a pending DeleteAll nothing of the key is on disk any more once Save runs, so forgetting its pending
    // write is enough; otherwise the saved row must be deleted.
    if (clearAllPending) {
        if (auto change = pending.find(key); change != pending.end()) {
            pending.erase(change);
        }
    } else {
        pending.insert_or_assign(std::string(key), std::nullopt);
    }
}

void PreferencesStore::DeleteAll() {
    ++changeCount;
    values.clear();
    pending.clear();
    clearAllPending = true;
}

std::vector<std::string> PreferencesStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& entry : values) {
        keys.push_back(entry.first);
    }
    return keys;
}

bool PreferencesStore::Save() {
    if (!HasUnsavedChanges()) {
        return true;
    }
    if (readOnly && (!reopenable || !ReopenWritable())) {
        return false; // said once when the store was opened
    }
    auto fail = [this](const char* step) {
        // A store that cannot be written (full disk) is retried as changes come; the same fault is told once.
        std::string fault = std::string(step) + "): " + sqlite3_errmsg(database);
        if (fault != lastSaveFault) {
            Log::Error("[PreferencesStore] could not save preferences to ", filePath, " (", fault,
                       "; the changes stay unsaved");
            lastSaveFault = fault;
        }
        if (sqlite3_get_autocommit(database) == 0) {
            Execute(database, "ROLLBACK");
        }
        return false;
    };
    // IMMEDIATE takes the write lock up front, so a busy file fails here rather than halfway through.
    if (!Execute(database, "BEGIN IMMEDIATE")) {
        return fail("begin");
    }
    if (clearAllPending && !Execute(database, "DELETE FROM prefs")) {
        return fail("delete all");
    }
    Statement upsert(database, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement remove(database, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert.Ok() || !remove.Ok()) {
        return fail("prepare");
    }
    for (const auto& [key, change] : pending) {
        sqlite3_stmt* statement = change.has_value() ? upsert.Get() : remove.Get();
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        bool bound = BindText(statement, 1, key);
        if (change.has_value()) {
            if (const auto* number = std::get_if<std::int32_t>(&*change)) {
                bound = bound && sqlite3_bind_int(statement, 2, KIND_INT) == SQLITE_OK &&
                        sqlite3_bind_int(statement, 3, *number) == SQLITE_OK;
            } else if (const auto* real = std::get_if<float>(&*change)) {
                bound = bound && sqlite3_bind_int(statement, 2, KIND_FLOAT) == SQLITE_OK &&
                        (std::isnan(*real) ? sqlite3_bind_null(statement, 3)
                                           : sqlite3_bind_double(statement, 3, *real)) == SQLITE_OK;
            } else {
                bound = bound && sqlite3_bind_int(statement, 2, KIND_STRING) == SQLITE_OK &&
                        BindText(statement, 3, std::get<std::string>(*change));
            }
        }
        if (!bound || sqlite3_step(statement) != SQLITE_DONE) {
            return fail("write");
        }
    }
    sqlite3_reset(upsert.Get());
    sqlite3_reset(remove.Get());
    if (!Execute(database, "COMMIT")) {
        return fail("commit");
    }
    pending.clear();
    clearAllPending = false;
    if (!lastSaveFault.empty()) {
        Log::Info("[PreferencesStore] preferences are saved to ", filePath, " again");
        lastSaveFault.clear();
    }
    return true;
}

} // namespace engine
