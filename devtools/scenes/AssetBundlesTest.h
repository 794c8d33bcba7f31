#pragma once
// The asset-bundle test: a developer panel that downloads a level bundle from the test download server into the
// data folder ("Temp/AssetBundles"), loads bundles from there or from the streaming-assets folder, copies a level
// out of a bundle into the scene as "LEVEL", unloads it again, and shows which bundle files are present, which
// bundles are loaded and how long the last download, load and unload took.
//
// A download is outside input: it is read into memory only up to maxDownloadBytes, and it is stored under its
// file name only after it loaded as a bundle (every template checked) from a side file; anything else is refused
// with a log line and leaves the folder as it was. The server's base address is the setting "downloadBaseAddress"
// of "Settings/AssetBundlesTestSettings", used only when it is https or http on this machine.

#include "devtools/scenes/DevGuiPanel.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Ref.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class AssetBundle;
class GameObject;
} // namespace engine

namespace Vexa {

/// The asset-bundle test panel.
class AssetBundlesTest : public DevGuiBehaviour {
public:
    /// Largest download read, bytes; a level bundle is far below it (tests lower it).
    static inline std::size_t maxDownloadBytes = 64u << 20;
    /// Time-out of a download, seconds.
    static constexpr float DOWNLOAD_TIMEOUT_SECONDS = 10.0f;

    /// The data folder joined with "Temp/AssetBundles": where downloads are stored.
    static inline std::string downloadedAssetsPath;
    /// The resources folder joined with "Temp/AssetBundlesTest/AssetBundles"; set only.
    static inline std::string projectAssetsPath;
    /// The streaming-assets folder joined with "AssetBundles".
    static inline std::string streamingAssetsPath;
    /// Folder of the level bundles.
    static inline std::string assetBundlesPath;
    /// The shared bundle "levels_common" once loaded.
    static inline std::shared_ptr<engine::AssetBundle> levelsCommonAssetBundle;
    static inline std::string loadedAssetBundlesList;
    /// Seconds the last load took.
    static inline float loadTime = 0.0f;

    /// File name under which the next download is saved.
    std::string localFile = "019_v06.assetbundle";
    std::shared_ptr<engine::AssetBundle> level1AssetBundle;
    std::shared_ptr<engine::AssetBundle> level2AssetBundle;
    std::shared_ptr<engine::AssetBundle> level19AssetBundle;
    engine::Ref<engine::GameObject> level1GameObject;
    engine::Ref<engine::GameObject> level2GameObject;
    engine::Ref<engine::GameObject> level19GameObject;
    std::string assetStats;
    std::string availableAssetBundles;
    /// Seconds the last download took (real time); the start time while it runs.
    float downloadTime = 0.0f;
    /// Seconds the last unload took.
    float unloadTime = 0.0f;
    /// The running download, 0 when none.
    engine::HttpRequestId request = 0;

    /// The download server's base address with a trailing slash; none (logged) when missing or refused.
    static std::optional<std::string> DownloadBaseAddress();
    /// Replaces the settings' base address (tests); empty reads the settings again.
    static void SetDownloadBaseAddress(const std::string& address);

    static void InitPaths();
    /// "Available Asset Bundles:" and a line per downloaded bundle file with its size in megabytes.
    std::string PrintAvailableAssetBundles();
    /// Lists the loaded bundles in loadedAssetBundlesList and the log.
    static void UpdateLoadedAssetBundles();
    /// The timing figures, three decimals each.
    std::string PrintAssetStats();
    /// Downloads the address into the download folder under localFile.
    void BackendCall(const std::string& url);
    /// The GET of a download: no body, answer in memory up to maxDownloadBytes, 10 s time-out.
    static engine::HttpRequest CreateRequest(const std::string& url);
    /// Checks and stores a finished download.
    void OnOperationCompleted(const engine::HttpResponse& response);

    /// Loads the bundle file and copies its template assetToInstantiate into the scene as "LEVEL"; with
    /// unloadData the bundle's data is dropped afterwards (the copy stays). Both outputs are null on failure.
    static void LoadFromFile(const std::string& folderPath, const std::string& fileName,
                             const std::string& assetToInstantiate, std::shared_ptr<engine::AssetBundle>& bundle,
                             engine::GameObject*& instance, bool unloadData);
    /// The shared bundle from the download folder, else from the streaming-assets folder.
    static void LoadLevelsCommon();
    /// The shared bundle from the folder (a second load only warns); null when it cannot be loaded.
    static std::shared_ptr<engine::AssetBundle> LoadLevelsCommon(const std::string& folder);
    /// Unloads the shared bundle with every object made from it.
    static void UnloadLevelsCommon();
    /// Unloads the bundle with its objects and destroys the level object; both are forgotten.
    void UnloadLevel(std::shared_ptr<engine::AssetBundle>& bundle, engine::Ref<engine::GameObject>& level);
    /// True when a loaded bundle has exactly this name.
    static bool IsAssetBundleLoaded(const std::string& assetBundleName);
    /// Destroys the scene's "LEVEL" object and unloads every bundle with its objects.
    void ClearScene();

    void Start() override;
    void OnGUI(DevGuiPanel& panel) override;
    void OnDestroy() override;

private:
    void LoadLevelButton(const char* name, std::shared_ptr<engine::AssetBundle>& bundle,
                         engine::Ref<engine::GameObject>& level);
    void Download(const char* file, const char* path);
};

} // namespace Vexa
