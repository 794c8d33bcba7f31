#pragma once
// The one way the services keep their plain records in the preferences: indented JSON of the record's field
// list under one key, read over the record's current values (missing keys keep them, unknown keys are ignored).
// Each record keeps its own changed flag and calls Store only when it is set.

#include "core/UserPrefs.h"
#include "engine/core/Log.h"
#include "engine/serial/Serial.h"

#include <string>
#include <string_view>

namespace Vexa {

/// Static helpers for stored records.
class StoredRecord {
public:
    /// Reads the text under the key over the record; false when the key is missing or the text does not fit
    /// (logged; the record is left as it was).
    template <class T> static bool Load(std::string_view key, T& record) {
        if (!UserPrefs::HasKey(key)) {
            return false;
        }
        if (!engine::Serial::FromJson(UserPrefs::GetString(key), record)) {
            engine::Log::Warning("[StoredRecord] the value under ", key, " is unreadable; defaults are kept");
            return false;
        }
        return true;
    }

    /// Writes the record as indented JSON under the key (kept in memory until UserPrefs::Save).
    template <class T> static void Store(std::string_view key, const T& record) {
        UserPrefs::SetString(key, engine::Serial::ToJson(record, engine::JsonStyle::Indented));
    }
};

} // namespace Vexa
