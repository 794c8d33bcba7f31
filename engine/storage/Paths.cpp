#include "engine/storage/Paths.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

#ifndef VEXA_ASSETS_DIR
#error "VEXA_ASSETS_DIR must name the source tree's resources folder"
#endif
// Where an installed copy keeps its resources; the build defines them (see cmake/), a bare compile does without.
#ifndef VEXA_INSTALL_DATA_DIR
#define VEXA_INSTALL_DATA_DIR ""
#endif
#ifndef VEXA_RELATIVE_DATA_DIR
#define VEXA_RELATIVE_DATA_DIR "../share/vexa"
#endif
#ifndef VEXA_BUILD_DIR
#define VEXA_BUILD_DIR ""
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
    std::string builtOverride;
    std::string foundAssets; // what the search found
    bool searched = false;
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

/// True when path lies inside folder (both made canonical as far as they exist).
bool IsInside(const std::string& path, const std::string& folder) {
    if (path.empty() || folder.empty()) {
        return false;
    }
    std::error_code error;
    const fs::path p = fs::weakly_canonical(fs::path(path), error);
    const fs::path f = fs::weakly_canonical(fs::path(folder), error);
    if (error || f.empty()) {
        return false;
    }
    auto pi = p.begin();
    for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
        if (fi->empty()) {
            continue; // a trailing separator
        }
        if (pi == p.end() || *pi != *fi) {
            return false;
        }
    }
    return true;
}

bool HoldsSomething(const std::string& folder) {
    std::error_code error;
    return fs::is_directory(folder, error) && !fs::is_empty(folder, error) && !error;
}

std::vector<std::string> Search(const Paths::AssetsSearch& search) {
    std::vector<std::string> list;
    const auto add = [&list](const fs::path& folder) {
        if (folder.empty() || !folder.is_absolute()) {
            return;
        }
        const std::string text = Absolute(folder.string());
        if (std::find(list.begin(), list.end(), text) == list.end()) {
            list.push_back(text);
        }
    };
    if (IsInside(search.executable, search.buildDir)) {
        add(search.sourceAssetsDir);
    }
    if (!search.executable.empty()) {
        const fs::path folder = fs::path(search.executable).parent_path();
        add(folder / "assets");
        if (!search.relativeDataDir.empty()) {
            add(folder / search.relativeDataDir);
        }
    }
    add(search.installDataDir);
    // The base-directory rules: an unset or empty list means the two standard folders; relative entries are
    // invalid and skipped.
    const std::string dirs = search.xdgDataDirs.empty() ? "/usr/local/share/:/usr/share/" : search.xdgDataDirs;
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string entry = dirs.substr(start, end - start);
        if (!entry.empty() && entry[0] == '/') {
            add(fs::path(entry) / APP_FOLDER);
        }
        start = end + 1;
    }
    return list;
}

} // namespace

Paths::AssetsSearch Paths::ProcessAssetsSearch() {
    AssetsSearch search;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        search.executable = self.string();
    }
    if (const char* xdg = std::getenv("XDG_DATA_DIRS")) {
        search.xdgDataDirs = xdg;
    }
    search.installDataDir = VEXA_INSTALL_DATA_DIR;
    search.relativeDataDir = VEXA_RELATIVE_DATA_DIR;
    search.buildDir = VEXA_BUILD_DIR;
    search.sourceAssetsDir = VEXA_ASSETS_DIR;
    return search;
}

std::vector<std::string> Paths::AssetsCandidates(const AssetsSearch& search) {
    return Search(search);
}

std::string Paths::FindAssets(const AssetsSearch& search) {
    for (const std::string& folder : Search(search)) {
        if (HoldsSomething(folder)) {
            return folder;
        }
    }
    return {};
}

bool Paths::LocateAssets(std::vector<std::string>* looked) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (!state.assetsOverride.empty()) {
        return true;
    }
    if (state.searched && (!state.foundAssets.empty() || looked == nullptr)) {
        return !state.foundAssets.empty();
    }
    const AssetsSearch search = ProcessAssetsSearch();
    if (!state.searched) {
        state.foundAssets = FindAssets(search);
        state.searched = true;
        if (!state.foundAssets.empty()) {
            Log::Info("[Paths] resources from ", state.foundAssets);
        }
    }
    if (state.foundAssets.empty() && looked != nullptr) {
        *looked = Search(search);
    }
    return !state.foundAssets.empty();
}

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

std::string Paths::ChosenPersistentDataPath() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.dataOverride.empty() ? DefaultDataPath() : state.dataOverride;
}

void Paths::SetPersistentDataPath(const std::string& path) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.dataOverride = path.empty() ? std::string() : Absolute(path);
}

std::string Paths::AssetsPath() {
    LocateAssets();
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (!state.assetsOverride.empty()) {
        return state.assetsOverride;
    }
    return state.foundAssets.empty() ? Absolute(VEXA_ASSETS_DIR) : state.foundAssets;
}

void Paths::SetAssetsPath(const std::string& path) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.assetsOverride = path.empty() ? std::string() : Absolute(path);
}

std::string Paths::BuiltAssetsPath() {
    LocateAssets();
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (!state.builtOverride.empty()) {
        return state.builtOverride;
    }
    // Only beside the source tree's resources: an installed copy holds the built resources in its own folder.
    const bool sourceTree = state.foundAssets.empty() || state.foundAssets == Absolute(VEXA_ASSETS_DIR);
    return state.assetsOverride.empty() && sourceTree ? Absolute(VEXA_BUILT_ASSETS_DIR) : std::string();
}

void Paths::SetBuiltAssetsPath(const std::string& path) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.builtOverride = path.empty() ? std::string() : Absolute(path);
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
