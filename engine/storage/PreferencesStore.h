#pragma once
// One key-value preferences store on an SQLite file: strings, 32-bit integers and floats under text keys.
// Reads come from memory; writes are buffered until Save(), which commits them all in one transaction with
// synchronous=FULL, so a crash, a kill or a full disk leaves the last saved state whole. Keys and string values
// are arbitrary bytes (quotes, NULs, emoji) and always reach SQLite as bound parameters.
// Opening checks the file: one that fails SQLite's integrity check is renamed beside it ("prefs.db.damaged-0")
// and a fresh store starts; one that can be read but not written (read-only mount, full disk) is read and kept
// read-only, said in one log line, and becomes writable again at the first Save that finds it writable (space came
// back). One that another program holds (a write transaction, an exclusive connection) is waited for a bounded
// time, then read if it can be and kept read-only for the whole session, every file left as it is. The folder may
// be reached through symbolic links; only the store itself (or one of its side files) being a link, a folder or
// any other special file is refused. New files are the owner's only (0600).
// The game uses the static facade engine::Preferences; tests open their own stores.

#include <chrono>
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

    /// How an attempt to open a file ended (internal to Open).
    enum class OpenOutcome { Ok, Newer, NotDatabase, Damaged, Unwritable, Busy };

    /// Opens (creating when missing) the store in the file and loads every key; empty with a log line when the
    /// file cannot be opened, is not a preferences database or comes from a newer layout. A damaged file is
    /// kept aside and replaced by a fresh store; a file that cannot be written opens read-only.
    static std::unique_ptr<PreferencesStore> Open(const std::string& filePath);
    /// A store in memory: Save() commits to an in-memory database that ends with the store.
    static std::unique_ptr<PreferencesStore> OpenInMemory();

    /// How long an open or a commit waits for another program that holds the file before it gives up (1 s
    /// unless set; tests shorten it). Applies to stores opened afterwards.
    static void SetBusyWait(std::chrono::milliseconds wait);
    static std::chrono::milliseconds BusyWait();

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
    /// then keeps the changes buffered (reads still see them) and a later Save tries again. A store that was
    /// read-only because its file could not be written first tries to open the file for writing again; the first
    /// Save that succeeds after failures says so in one line.
    bool Save();
    /// True when changes wait for Save().
    bool HasUnsavedChanges() const { return clearAllPending || !pending.empty(); }
    /// True when the file could be read but not written: Save() keeps the changes in memory and returns false.
    bool IsReadOnly() const { return readOnly; }
    /// True for a read-only store that a later Save may find writable (a full disk, a file made read-only); false
    /// for one read while another program held the file, which stays read-only for the session.
    bool MayBecomeWritable() const { return readOnly && reopenable; }
    /// Number of changes made since the store opened; it grows with every set and delete.
    std::uint64_t ChangeCount() const { return changeCount; }
    /// Every key, in byte order.
    std::vector<std::string> Keys() const;

    /// The database file, or ":memory:".
    const std::string& FilePath() const { return filePath; }

private:
    PreferencesStore(sqlite3* database, std::string filePath);
    static std::unique_ptr<PreferencesStore> TryOpen(const std::string& openPath, bool readOnly, OpenOutcome& outcome,
                                                     std::string& problem);
    bool ReopenWritable();
    OpenOutcome Load(std::string& problem);
    void Put(std::string_view key, Value value);

    sqlite3* database = nullptr;
    std::string filePath;
    // The path SQLite is given: filePath with the links of its folder resolved (SQLite refuses every link on the
    // way when told not to follow the store's own).
    std::string openPath;
    // std::less<> lets string_view keys look up without a copy.
    std::map<std::string, Value, std::less<>> values;
    // Buffered changes since the last successful Save: a value to write, or none to delete.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool clearAllPending = false;
    bool readOnly = false;
    bool reopenable = false;
    std::uint64_t changeCount = 0;
    // The last failure Save reported, so that a lasting fault is logged once.
    std::string lastSaveFault;
};

} // namespace engine
