#pragma once
// Where the game's data lives: the per-user persistent-data folder (saves, preferences, queued uploads), the
// per-user state folder (event logs) and the read-only resource folders shipped with the game. The command line's
// --data-dir and tests override them.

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
    /// The folder of what the game logs for its own record (the stand-in services' event logs), worth no backup:
    /// the persistent-data override if one is set (so --data-dir keeps a run's files in one folder), else
    /// $XDG_STATE_HOME/vexa, else ~/.local/state/vexa. It is created on first use; a failure is logged.
    static std::string StatePath();

    /// What the search for the built-in resources starts from.
    struct AssetsSearch {
        std::string executable;      ///< This program's file; empty when unknown.
        std::string xdgDataDirs;     ///< $XDG_DATA_DIRS as set; empty when unset.
        std::string installDataDir;  ///< The resources folder of the prefix the build was configured for.
        std::string relativeDataDir; ///< The same relative to the installed program's folder ("../share/vexa").
        std::string sourceAssetsDir; ///< The source tree's resources for a program run from its build tree, else empty.
    };
    /// What a build tree tells the programs run from inside it; both empty outside one.
    struct BuildTree {
        std::string sourceAssetsDir; ///< The source tree's resources, read first.
        std::string builtAssetsDir;  ///< The resources the build makes, read after them.
    };
    /// The file a build tree holds at its top (and an install never does), with one "key=absolute path" line each
    /// for "assets" and "built-assets".
    static constexpr const char* BUILD_TREE_FILE = "vexa-build-tree.txt";
    /// The build tree the executable lies in: the BUILD_TREE_FILE of its folder or the nearest folder above it. An
    /// entry that is not an absolute path is left empty.
    static BuildTree FindBuildTree(const std::string& executable);
    /// This process: its executable (/proc/self/exe), its environment, the prefix compiled into the build and, for
    /// a development build, its build tree's file.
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
    /// use), else the source tree's folder of a program run from its build tree, else empty.
    static std::string AssetsPath();
    /// Overrides the resources folder; an empty path restores the searched one.
    static void SetAssetsPath(const std::string& path);

    /// The folder of resources the build makes (generated level templates), read after AssetsPath(): the build
    /// tree's while AssetsPath() is the source tree's; empty while AssetsPath() is overridden (the override then
    /// stands alone) or is an installed copy (which holds the built resources itself).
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
