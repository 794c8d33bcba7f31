#pragma once
// Typed facade over the engine's preferences store: defaults for missing keys, booleans as integers, dates and
// vectors as text, and the detection of a first install and of an application update. Setters never flush;
// Save does (end of loading, focus loss or minimise, quit).

#include "core/utils/TimeUtils.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>

namespace Vexa {

/// Static typed preferences.
class UserPrefs {
public:
    /// Key that holds the application version.
    static constexpr const char* versionPPKey = "appVersion";

    /// True when this launch found no stored version.
    static bool isNewInstall;
    /// True when the stored version differs from the running one (downgrades included).
    static bool isNewVersion;
    /// The version found in the store at launch; empty when none.
    static std::string previousAppVersion;

    /// Version detection; stores the running version.
    static void Init();
    /// The running application's version text.
    static std::string ApplicationVersion();
    /// Replaces the running version (tests simulate updates with it); empty restores the build's version.
    static void SetApplicationVersionForTesting(const std::string& version);

    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    /// Non-zero integers read as true.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
    /// The stored date; the default when missing or unreadable (with a warning).
    static DromelX::DateTime GetDate(std::string_view key, DromelX::DateTime defaultValue);
    static void SetDate(std::string_view key, DromelX::DateTime value);
    /// "x|y|z"; the default whole unless exactly three non-NaN numbers are stored.
    static engine::Vector3 GetVector3(std::string_view key, engine::Vector3 defaultValue);
    static void SetVector3(std::string_view key, engine::Vector3 value);
    /// Deletes the key when it exists.
    static void DeleteKey(std::string_view key);
    /// Deletes every key.
    static void DeleteAll();
    /// Writes every change to disk; false when the store could not commit (changes are kept for a retry).
    static bool Save();
};

} // namespace Vexa
