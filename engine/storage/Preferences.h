#pragma once
// The game's preferences store as static calls (Preferences::SetInt("coins", 10)). They forward to one
// PreferencesStore: by default "prefs.db" in the persistent-data folder, opened on first use; the headless world
// and tests install their own (in memory or in a temporary folder) with SetStore.

#include "engine/storage/PreferencesStore.h"

namespace engine {

/// Static facade over the current preferences store. Main thread only.
class Preferences {
public:
    /// File name of the store inside the persistent-data folder.
    static constexpr const char* FILE_NAME = "prefs.db";

    /// The current store, opening the data folder's file on first use. When that file cannot be opened the
    /// game carries on with an in-memory store (logged as an error): nothing is lost from the file itself.
    static PreferencesStore& Store();
    /// Replaces the current store (unsaved changes of the old one are dropped); null makes the next call open
    /// the data folder's file again.
    static void SetStore(std::unique_ptr<PreferencesStore> store);
    /// Installs a fresh in-memory store; for tests and the headless world.
    static void UseInMemoryStore();
    /// True when a store is open (Store() would not open one).
    static bool HasStore();

    /// True when the key holds a value.
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    /// The text under the key, or the default when missing or of another type.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    /// The integer under the key, or the default when missing or of another type.
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    /// The float under the key, or the default when missing or of another type.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    /// Stores a text (kept in memory until Save).
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    /// Stores an integer (kept in memory until Save).
    static void SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
    /// Stores a float (kept in memory until Save).
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    /// Removes the key when present.
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    /// Removes every key.
    static void DeleteAll() { Store().DeleteAll(); }
    /// Writes every change to disk in one transaction; false with a log line on failure (changes kept).
    static bool Save() { return Store().Save(); }
};

} // namespace engine
