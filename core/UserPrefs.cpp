/*
 * Wraps engine::Preferences in typed getters and setters and works out at launch whether the
 * application is newly installed or updated. Strings, integers and floats pass straight through;
 * booleans become integers, while dates and vectors become text and are parsed back, falling back
 * to the caller's default. Init compares the stored version with the running one and fills the
 * three static results, so it has to run before they are read.
 */
#include "core/UserPrefs.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace Vexa {

bool UserPrefs::isNewInstall = false;
bool UserPrefs::isNewVersion = false;
std::string UserPrefs::previousAppVersion;

namespace {

// Empty means no override, which is what ApplicationVersion tests for; the function-local static
// is built on first use.
std::string& VersionOverride() {
    static std::string version;
    return version;
}

// to_chars writes the shortest text that reads back as the same float, whatever the locale, so
// 0.1f becomes "0.1".
std::string FloatText(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool ParseFloat(std::string_view text, float& value) {
    if (text.empty()) {
        return false;
    }
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars does not accept a leading plus sign, so "+2.5" is parsed from the "2".
    if (*begin == '+') {
        ++begin;
    }
    auto result = std::from_chars(begin, end, value);
    // Requiring the parse to reach the end rejects text such as "1.5x", which from_chars alone
    // would read as 1.5.
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

std::string UserPrefs::ApplicationVersion() {
    return VersionOverride().empty() ? std::string(VEXA_VERSION) : VersionOverride();
}

void UserPrefs::SetApplicationVersionForTesting(const std::string& version) {
    VersionOverride() = version;
}

void UserPrefs::Init() {
    isNewVersion = false;
    isNewInstall = false;
    previousAppVersion.clear();
    const std::string running = ApplicationVersion();
    if (HasKey(versionPPKey)) {
        previousAppVersion = GetString(versionPPKey);
        if (previousAppVersion != running) {
            isNewVersion = true;
        }
    } else {
        isNewInstall = true;
    }
    // Comes after the comparison because it overwrites the stored version. With "1.0" stored and
    // "1.1" running, isNewVersion is true and previousAppVersion "1.0"; a second Init in the same
    // run would find "1.1" and set neither flag.
    SetString(versionPPKey, running);
    engine::Log::Info("Application.version: ", running, " isNewInstall: ", isNewInstall ? "True" : "False",
                      " isNewVersion: ", isNewVersion ? "True" : "False", " previousAppVersion: ", previousAppVersion);
}

bool UserPrefs::HasKey(std::string_view key) {
    return engine::Preferences::HasKey(key);
}

std::string UserPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return engine::Preferences::GetString(key, defaultValue);
}

void UserPrefs::SetString(std::string_view key, std::string_view value) {
    engine::Preferences::SetString(key, value);
}

int UserPrefs::GetInt(std::string_view key, int defaultValue) {
    return engine::Preferences::GetInt(key, defaultValue);
}

void UserPrefs::SetInt(std::string_view key, int value) {
    engine::Preferences::SetInt(key, value);
}

float UserPrefs::GetFloat(std::string_view key, float defaultValue) {
    return engine::Preferences::GetFloat(key, defaultValue);
}

void UserPrefs::SetFloat(std::string_view key, float value) {
    engine::Preferences::SetFloat(key, value);
}

bool UserPrefs::GetBool(std::string_view key, bool defaultValue) {
    if (!HasKey(key)) {
        return defaultValue;
    }
    return engine::Preferences::GetInt(key, defaultValue ? 1 : 0) != 0;
}

void UserPrefs::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

DromelX::DateTime UserPrefs::GetDate(std::string_view key, DromelX::DateTime defaultValue) {
    if (!HasKey(key)) {
        return defaultValue;
    }
    auto parsed = DromelX::TimeUtils::ParseDate(GetString(key));
    if (!parsed) {
        engine::Log::Warning("[UserPrefs] Stored date under ", key, " is unreadable; using the default");
        return defaultValue;
    }
    return *parsed;
}

void UserPrefs::SetDate(std::string_view key, DromelX::DateTime value) {
    SetString(key, DromelX::TimeUtils::FormatDate(value));
}

engine::Vector3 UserPrefs::GetVector3(std::string_view key, engine::Vector3 defaultValue) {
    if (!HasKey(key)) {
        return defaultValue;
    }
    const std::string text = GetString(key);
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t bar = text.find('|', start);
        // The pieces are views into text, which must outlive them unchanged. "1|2|3" has bars at 1
        // and 3 and gives three pieces; a trailing bar would add an empty fourth and fail the
        // count test below.
        pieces.emplace_back(std::string_view(text).substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos) {
            break;
        }
        start = bar + 1;
    }
    if (pieces.size() != 3) {
        return defaultValue;
    }
    float values[3];
    for (int i = 0; i < 3; ++i) {
        // from_chars also reads "nan" and "inf"; NaN is turned away here, infinities pass.
        if (!ParseFloat(pieces[i], values[i]) || std::isnan(values[i])) {
            return defaultValue;
        }
    }
    return {values[0], values[1], values[2]};
}

void UserPrefs::SetVector3(std::string_view key, engine::Vector3 value) {
    SetString(key, FloatText(value.x) + "|" + FloatText(value.y) + "|" + FloatText(value.z));
}

void UserPrefs::DeleteKey(std::string_view key) {
    if (HasKey(key)) {
        engine::Preferences::DeleteKey(key);
    }
}

// Removes the stored version too, so a following Init reports a new install.
void UserPrefs::DeleteAll() {
    engine::Preferences::DeleteAll();
}

bool UserPrefs::Save() {
    return engine::Preferences::Save();
}

} // namespace Vexa
