#pragma once
// Where the game's data lives: the per-user persistent-data folder (saves, preferences, queued uploads) and the
// read-only resource folders shipped with the game. The command line's --data-dir and tests override them.

#include <string>
#include <vector>

namespace engine {

/// Process-wide folder locations; all paths are absolute UTF-8 text without a trailing slash.
class Paths {
public:
    /// The persistent-data folder: the override if one is set, else $XDG_DATA_HOME/vexa, else
    /// ~/.local/share/vexa. It is created on first use; a failure to create it is logged and the path returned.
    static std::string PersistentDataPath();
    /// The persistent-data folder PersistentDataPath() names, without creating or opening it (a start-up that must
    /// first take the folder's lock).
    static std::string ChosenPersistentDataPath();
    /// Overrides the persistent-data folder (relative paths are made absolute); an empty path restores the
    /// default.
    static void SetPersistentDataPath(const std::string& path);

    /// What the search for the built-in resources starts from.
    struct AssetsSearch {
        std::string executable;      ///< This program's file; empty when unknown.
        std::string xdgDataDirs;     ///< $XDG_DATA_DIRS as set; empty when unset.
        std::string installDataDir;  ///< The resources folder of the prefix the build was configured for.
        std::string relativeDataDir; ///< The same relative to the installed program's folder ("../share/vexa").
        std::string buildDir;        ///< The build tree the program was built in.
        std::string sourceAssetsDir; ///< The source tree's resources.
    };
    /// This process: its executable (/proc/self/exe), its environment and the folders compiled into the build.
    static AssetsSearch ProcessAssetsSearch();
    /// The folders that may hold the resources, in search order, each once. An installed program looks beside
    /// itself (<its folder>/assets), under its own prefix (relative to its folder, so a moved tree still works),
    /// under the configured prefix, then in <each of $XDG_DATA_DIRS>/vexa (default /usr/local/share:/usr/share).
    /// A program run from inside its build tree is a development build: the source tree comes first, so an
    /// installed copy never shadows the resources being worked on, then the same list.
    static std::vector<std::string> AssetsCandidates(const AssetsSearch& search);
    /// The first candidate that is a folder with something in it; empty when none is.
    static std::string FindAssets(const AssetsSearch& search);
    /// Searches this process's candidates once and keeps the result for AssetsPath. False when no candidate holds
    /// the resources; *looked then lists every folder searched, in order. True without a search under an override.
    static bool LocateAssets(std::vector<std::string>* looked = nullptr);

    /// The built-in resources folder (assets/): the override, else what the search found (searching on first
    /// use), else the source tree's folder compiled into the build.
    static std::string AssetsPath();
    /// Overrides the resources folder; an empty path restores the searched one.
    static void SetAssetsPath(const std::string& path);

    /// The folder of resources the build makes (generated level templates), read after AssetsPath(): the one
    /// compiled into the build while AssetsPath() is the source tree's; empty while AssetsPath() is overridden
    /// (the override then stands alone) or is an installed copy (which holds the built resources itself).
    static std::string BuiltAssetsPath();
    /// Overrides the folder of built resources (tests); it then stands beside any resources folder. An empty path
    /// restores the rule above.
    static void SetBuiltAssetsPath(const std::string& path);

    /// The streaming-assets folder (bundles read at run time): the override, else AssetsPath()/StreamingAssets.
    static std::string StreamingAssetsPath();
    /// Overrides the streaming-assets folder; an empty path makes it follow AssetsPath() again.
    static void SetStreamingAssetsPath(const std::string& path);
};

} // namespace engine
