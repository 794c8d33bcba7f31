#include "engine/storage/PreferencesStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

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
// How long a commit waits for another process that holds the file, milliseconds.
constexpr int BUSY_TIMEOUT_MS = 1000;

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

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::string& filePath) {
    sqlite3* database = nullptr;
    int status = sqlite3_open_v2(filePath.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (status != SQLITE_OK) {
        Log::Error("[PreferencesStore] cannot open ", filePath, ": ",
                   database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(status));
        sqlite3_close_v2(database);
        return nullptr;
    }
    std::unique_ptr<PreferencesStore> store(new PreferencesStore(database, filePath));
    if (!store->Load()) {
        return nullptr;
    }
    return store;
}

std::unique_ptr<PreferencesStore> PreferencesStore::OpenInMemory() {
    return Open(":memory:");
}

PreferencesStore::PreferencesStore(sqlite3* database, std::string filePath)
    : database(database), filePath(std::move(filePath)) {}

PreferencesStore::~PreferencesStore() {
    sqlite3_close_v2(database);
}

bool PreferencesStore::Load() {
    sqlite3_extended_result_codes(database, 1);
    sqlite3_busy_timeout(database, BUSY_TIMEOUT_MS);
    // WAL with synchronous=FULL: a commit is durable once Save returns, and a commit cut short by a kill or a
    // full disk is discarded on the next open, leaving the previous commit.
    bool ok = Execute(database, "PRAGMA journal_mode=WAL") && Execute(database, "PRAGMA synchronous=FULL");
    int version = 0;
    if (ok) {
        Statement query(database, "PRAGMA user_version");
        ok = query.Ok() && sqlite3_step(query.Get()) == SQLITE_ROW;
        if (ok) {
            version = sqlite3_column_int(query.Get(), 0);
        }
    }
    if (ok && version > SCHEMA_VERSION) {
        Log::Error("[PreferencesStore] ", filePath, " was written by a newer version (layout ", version,
                   "); it is left untouched");
        return false;
    }
    ok = ok &&
         Execute(database, "CREATE TABLE IF NOT EXISTS prefs (key BLOB PRIMARY KEY NOT NULL, "
                           "kind INTEGER NOT NULL, value)") &&
         Execute(database, "PRAGMA user_version=1");
    if (!ok) {
        Log::Error("[PreferencesStore] ", filePath,
                   " is not a usable preferences database: ", sqlite3_errmsg(database));
        return false;
    }

    Statement select(database, "SELECT key, kind, value FROM prefs");
    if (!select.Ok()) {
        Log::Error("[PreferencesStore] cannot read ", filePath, ": ", sqlite3_errmsg(database));
        return false;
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
        Log::Error("[PreferencesStore] cannot read ", filePath, ": ", sqlite3_errmsg(database));
        return false;
    }
    return true;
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
    auto fail = [this](const char* step) {
        Log::Error("[PreferencesStore] could not save preferences to ", filePath, " (", step,
                   "): ", sqlite3_errmsg(database), "; the changes stay unsaved");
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
    return true;
}

} // namespace engine
