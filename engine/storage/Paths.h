#pragma once
// Where the game's data lives: the per-user persistent-data folder (saves, preferences, queued uploads) and the
// read-only resource folders shipped with the game. The command line's --data-dir and tests override them.

#include <string>

namespace engine {

/// Process-wide folder locations; all paths are absolute UTF-8 text without a trailing slash.
class Paths {
public:
    /// The persistent-data folder: the override if one is set, else $XDG_DATA_HOME/vexa, else
    /// ~/.local/share/vexa. It is created on first use; a failure to create it is logged and the path returned.
    static std::string PersistentDataPath();
    /// Overrides the persistent-data folder (relative paths are made absolute); an empty path restores the
    /// default.
    static void SetPersistentDataPath(const std::string& path);

    /// The built-in resources folder (assets/): the override, else the folder compiled into the build.
    static std::string AssetsPath();
    /// Overrides the resources folder; an empty path restores the compiled-in one.
    static void SetAssetsPath(const std::string& path);

    /// The folder of resources the build makes (generated level templates), read after AssetsPath(): the one
    /// compiled into the build, or empty while AssetsPath() is overridden (the override then stands alone).
    static std::string BuiltAssetsPath();

    /// The streaming-assets folder (bundles read at run time): the override, else AssetsPath()/StreamingAssets.
    static std::string StreamingAssetsPath();
    /// Overrides the streaming-assets folder; an empty path makes it follow AssetsPath() again.
    static void SetStreamingAssetsPath(const std::string& path);
};

} // namespace engine
