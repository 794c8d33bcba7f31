#pragma once
// One key-value preferences store on an SQLite file: strings, 32-bit integers and floats under text keys.
// Reads come from memory; writes are buffered until Save(), which commits them all in one transaction with
// synchronous=FULL, so a crash, a kill or a full disk leaves the last saved state whole. Keys and string values
// are arbitrary bytes (quotes, NULs, emoji) and always reach SQLite as bound parameters.
// The game uses the static facade engine::Preferences; tests open their own stores.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

/// A preferences store over one SQLite database (a file, or memory for tests). Main thread only.
class PreferencesStore {
public:
    /// The value of one key: an integer, a float or a text.
    using Value = std::variant<std::int32_t, float, std::string>;

    /// Opens (creating when missing) the store in the file and loads every key; empty with a log line when the
    /// file cannot be opened or is not a preferences database.
    static std::unique_ptr<PreferencesStore> Open(const std::string& filePath);
    /// A store in memory: Save() commits to an in-memory database that ends with the store.
    static std::unique_ptr<PreferencesStore> OpenInMemory();

    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    /// True when the key holds a value (saved or not yet saved).
    bool HasKey(std::string_view key) const;
    /// The text under the key, or the default when the key is missing or holds another type.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    /// The integer under the key, or the default when the key is missing or holds another type.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    /// The float under the key, or the default when the key is missing or holds another type.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    /// The value under the key, if any.
    std::optional<Value> Get(std::string_view key) const;

    /// Stores the text under the key, replacing a value of any type (buffered until Save).
    void SetString(std::string_view key, std::string_view value);
    /// Stores the integer under the key (buffered until Save).
    void SetInt(std::string_view key, std::int32_t value);
    /// Stores the float under the key (buffered until Save).
    void SetFloat(std::string_view key, float value);
    /// Removes the key when present (buffered until Save).
    void DeleteKey(std::string_view key);
    /// Removes every key (buffered until Save).
    void DeleteAll();

    /// Commits every buffered change in one transaction. False with a log line when the commit fails; the store
    /// then keeps the changes buffered (reads still see them) and a later Save tries again.
    bool Save();
    /// True when changes wait for Save().
    bool HasUnsavedChanges() const { return clearAllPending || !pending.empty(); }
    /// Every key, in byte order.
    std::vector<std::string> Keys() const;

    /// The database file, or ":memory:".
    const std::string& FilePath() const { return filePath; }

private:
    PreferencesStore(sqlite3* database, std::string filePath);
    bool Load();
    void Put(std::string_view key, Value value);

    sqlite3* database = nullptr;
    std::string filePath;
    // std::less<> lets string_view keys look up without a copy.
    std::map<std::string, Value, std::less<>> values;
    // Buffered changes since the last successful Save: a value to write, or none to delete.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool clearAllPending = false;
};

} // namespace engine
