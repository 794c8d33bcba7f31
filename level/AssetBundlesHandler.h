#pragma once
// The second way to a level template: an asset-bundle file in the streaming-assets folder ("LevelBundles/<name>",
// the bundle holding a template of the same name) instead of the built-in resources, plus the shared bundle
// "levels_common" that such levels draw on. Holds the bundle and scene object of the last level loaded this way.
// Main thread only; every load is synchronous.
#include "engine/scene/Ref.h"

#include <memory>
#include <string>

namespace engine {
class AssetBundle;
class GameObject;
} // namespace engine

namespace Vexa {

/// Static loader of level templates from bundle files.
class AssetBundlesHandler {
public:
    static constexpr const char* FOLDER_LEVEL_BUNDLES = "LevelBundles";
    static constexpr const char* ASSETBUNDLE_LEVELS_COMMON = "levels_common";

    /// The bundle of the last level loaded from a file (unloaded with its objects by UnloadLevel).
    static inline std::shared_ptr<engine::AssetBundle> levelLoadedAssetBundle;
    /// That level's scene object.
    static inline engine::Ref<engine::GameObject> levelLoadedGO;
    /// The shared bundle, loaded once.
    static inline std::shared_ptr<engine::AssetBundle> levelsCommonAssetBundle;

    /// The streaming-assets folder joined with "LevelBundles".
    static std::string GetStreamingAssetsLevelBundlesPath();
    /// Loads and holds the shared bundle once (a second call warns).
    static void LoadLevelsCommon();
    /// The file "levels_common" of the folder; null when it is missing.
    static std::shared_ptr<engine::AssetBundle> LoadLevelsCommon(const std::string& assetBundlesPath);
    /// True when a bundle loads from the file; the probe is unloaded again so that the file can be loaded for use.
    static bool IsAssetBundleAvailableForLoading(const std::string& assetBundlePath);
    /// Unloads the shared bundle with the objects loaded from it and forgets it.
    static void UnloadLevelsCommon();
    /// The level of the three names copied out of its bundle file and held; null when the file or the template
    /// is missing or a name is not plain.
    static engine::GameObject* LoadLevel(int levelId, int levelVersion, const std::string& levelPrefix);
    /// Loads the bundle file and copies its template assetToInstantiate into the scene as "LEVEL". With
    /// unloadAssetBundleData the bundle's data is dropped afterwards (the objects taken from it stay usable).
    /// Both results are null when the file is missing or its name is not plain; the object is null when the
    /// template is.
    static void LoadLevelFromFile(const std::string& folderPath, const std::string& fileName,
                                  const std::string& assetToInstantiate, std::shared_ptr<engine::AssetBundle>& bundle,
                                  engine::GameObject*& gameObject, bool unloadAssetBundleData);
    /// Every non-empty material of every renderer under go (inactive ones too) takes the platform's shader of
    /// the same name.
    static void ReassignShaders(engine::GameObject* go);
    /// A bundle or a level object is held.
    static bool IsLevelLoaded();
    /// Unloads the held bundle with its objects, then destroys the held level (warnings when there is none);
    /// both are forgotten afterwards.
    static void UnloadLevel();
};

} // namespace Vexa
