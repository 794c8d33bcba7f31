#include "engine/storage/Paths.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

// Where an installed copy keeps its resources; the build defines them (see cmake/), a bare compile does without.
// No folder of the source or build tree is compiled in: a development build learns them from its build tree's file.
#ifndef VEXA_INSTALL_DATA_DIR
#define VEXA_INSTALL_DATA_DIR ""
#endif
#ifndef VEXA_RELATIVE_DATA_DIR
#define VEXA_RELATIVE_DATA_DIR "../share/vexa"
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
    std::string createdDataPath;  // the data path last created (or found), so creation runs once per path
    std::string createdStatePath; // the same for the state folder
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

/// The game's folder in an XDG base directory: $<variable>/vexa, else ~/<fallback>/vexa. By the base-directory
/// rules a relative value is invalid and ignored.
std::string BaseDirectoryFolder(const char* variable, const char* fallback) {
    if (const char* xdg = std::getenv(variable); xdg != nullptr && xdg[0] == '/') {
        return Absolute((fs::path(xdg) / APP_FOLDER).string());
    }
    return Absolute((fs::path(HomeFolder()) / fallback / APP_FOLDER).string());
}

bool HoldsSomething(const std::string& folder) {
    std::error_code error;
    return fs::is_directory(folder, error) && !fs::is_empty(folder, error) && !error;
}

/// One of the player's folders: the XDG base directory it lives in and what the log calls it.
struct UserFolder {
    const char* variable;
    const char* fallback; // below the home folder
    const char* what;
};
constexpr UserFolder DATA_FOLDER{"XDG_DATA_HOME", ".local/share", "data"};
constexpr UserFolder STATE_FOLDER{"XDG_STATE_HOME", ".local/state", "state"};

/// The folder of that kind for this call (the data override, if one is set, stands for both), created the first
/// time it is asked for: `created` keeps the path once it exists, and *openedNow tells whether this call made or
/// found it. A failure to create it is logged, the path returned all the same.
std::string OpenUserFolder(const State& state, const UserFolder& kind, std::string& created,
                           bool* openedNow = nullptr) {
    std::string path =
        state.dataOverride.empty() ? BaseDirectoryFolder(kind.variable, kind.fallback) : state.dataOverride;
    if (created != path) {
        if (Files::CreatePrivateFolder(path)) {
            created = path;
            if (openedNow != nullptr) {
                *openedNow = true;
            }
        } else {
            Log::Error("[Paths] cannot create the ", kind.what, " folder ", path);
        }
    }
    return path;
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
    add(search.sourceAssetsDir);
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

std::string ExecutableFile() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}

/// This process's build tree, read once: it does not move while the program runs.
const Paths::BuildTree& ProcessBuildTree() {
    static const Paths::BuildTree tree = Paths::FindBuildTree(ExecutableFile());
    return tree;
}

} // namespace

Paths::BuildTree Paths::FindBuildTree(const std::string& executable) {
    BuildTree tree;
    if (executable.empty()) {
        return tree;
    }
    std::error_code error;
    fs::path folder = fs::path(executable).parent_path();
    while (!folder.empty() && !fs::is_regular_file(folder / BUILD_TREE_FILE, error)) {
        const fs::path parent = folder.parent_path();
        folder = parent == folder ? fs::path() : parent;
    }
    if (folder.empty()) {
        return tree;
    }
    std::ifstream file(folder / BUILD_TREE_FILE);
    for (std::string line; std::getline(file, line);) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos || equals + 1 >= line.size() || line[equals + 1] != '/') {
            continue;
        }
        const std::string key = line.substr(0, equals);
        const std::string value = Absolute(line.substr(equals + 1));
        if (key == "assets") {
            tree.sourceAssetsDir = value;
        } else if (key == "built-assets") {
            tree.builtAssetsDir = value;
        }
    }
    return tree;
}

Paths::AssetsSearch Paths::ProcessAssetsSearch() {
    AssetsSearch search;
    search.executable = ExecutableFile();
    if (const char* xdg = std::getenv("XDG_DATA_DIRS")) {
        search.xdgDataDirs = xdg;
    }
    search.installDataDir = VEXA_INSTALL_DATA_DIR;
    search.relativeDataDir = VEXA_RELATIVE_DATA_DIR;
    search.sourceAssetsDir = ProcessBuildTree().sourceAssetsDir;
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
    bool opened = false;
    const std::string path = OpenUserFolder(state, DATA_FOLDER, state.createdDataPath, &opened);
    if (opened) {
        // Opening the folder for this run: temporaries of writes that a killed run left are removed.
        Files(path).RemoveStaleTemporaries();
    }
    return path;
}

std::string Paths::ChosenPersistentDataPath() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.dataOverride.empty() ? BaseDirectoryFolder(DATA_FOLDER.variable, DATA_FOLDER.fallback)
                                      : state.dataOverride;
}

void Paths::SetPersistentDataPath(const std::string& path) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.dataOverride = path.empty() ? std::string() : Absolute(path);
}

std::string Paths::StatePath() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return OpenUserFolder(state, STATE_FOLDER, state.createdStatePath);
}

std::string Paths::AssetsPath() {
    LocateAssets();
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (!state.assetsOverride.empty()) {
        return state.assetsOverride;
    }
    return state.foundAssets.empty() ? ProcessBuildTree().sourceAssetsDir : state.foundAssets;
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
    const BuildTree& tree = ProcessBuildTree();
    const bool sourceTree = state.foundAssets.empty() || state.foundAssets == tree.sourceAssetsDir;
    return state.assetsOverride.empty() && sourceTree ? tree.builtAssetsDir : std::string();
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
