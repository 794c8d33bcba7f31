#include "engine/storage/Paths.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

#ifndef VEXA_ASSETS_DIR
#error "VEXA_ASSETS_DIR must name the built-in resources folder"
#endif
#ifndef VEXA_BUILT_ASSETS_DIR
#error "VEXA_BUILT_ASSETS_DIR must name the folder of the resources the build makes"
#endif

namespace engine {

namespace {

namespace fs = std::filesystem;

// Name of the game's folder inside the user's data folder.
constexpr const char* APP_FOLDER = "vexa";

struct State {
    std::mutex mutex;
    std::string dataOverride;
    std::string assetsOverride;
    std::string streamingOverride;
    std::string createdDataPath; // the data path last created (or found), so creation runs once per path
};

State& GetState() {
    static State state;
    return state;
}

std::string Absolute(const std::string& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(fs::path(path), error);
    if (error) {
        return path;
    }
    std::string text = absolute.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return fs::temp_directory_path().string();
}

std::string DefaultDataPath() {
    // The XDG base-directory rules: a relative $XDG_DATA_HOME is invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return Absolute((fs::path(xdg) / APP_FOLDER).string());
    }
    return Absolute((fs::path(HomeFolder()) / ".local" / "share" / APP_FOLDER).string());
}

} // namespace

std::string Paths::PersistentDataPath() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    std::string path = state.dataOverride.empty() ? DefaultDataPath() : state.dataOverride;
    if (state.createdDataPath != path) {
        if (!Files::CreatePrivateFolder(path)) {
            Log::Error("[Paths] cannot create the data folder ", path);
        } else {
            state.createdDataPath = path;
            // Opening the folder for this run: temporaries of writes that a killed run left are removed.
            Files(path).RemoveStaleTemporaries();
        }
    }
    return path;
}

void Paths::SetPersistentDataPath(const std::string& path) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.dataOverride = path.empty() ? std::string() : Absolute(path);
}

std::string Paths::AssetsPath() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.assetsOverride.empty() ? Absolute(VEXA_ASSETS_DIR) : state.assetsOverride;
}

void Paths::SetAssetsPath(const std::string& path) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.assetsOverride = path.empty() ? std::string() : Absolute(path);
}

std::string Paths::BuiltAssetsPath() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.assetsOverride.empty() ? Absolute(VEXA_BUILT_ASSETS_DIR) : std::string();
}

std::string Paths::StreamingAssetsPath() {
    {
        State& state = GetState();
        std::lock_guard lock(state.mutex);
        if (!state.streamingOverride.empty()) {
            return state.streamingOverride;
        }
    }
    return (fs::path(AssetsPath()) / "StreamingAssets").string();
}

void Paths::SetStreamingAssetsPath(const std::string& path) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.streamingOverride = path.empty() ? std::string() : Absolute(path);
}

} // namespace engine
