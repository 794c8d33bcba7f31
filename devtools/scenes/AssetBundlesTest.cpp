/*
 * Runs a developer panel that downloads, stores, loads and unloads asset bundles and times those
 * steps. OnGUI ties each button to a handler; a download goes from Download through BackendCall to
 * OnOperationCompleted, which leaves the file in the folder the instantiate buttons read. The
 * folder paths, the shared levels bundle and the load time are static and so common to all panels,
 * while the level bundles, level objects and other timings belong to one panel. Start calls
 * InitPaths first, because the listing and the loads depend on those paths.
 */
#include "devtools/scenes/AssetBundlesTest.h"

#include "core/JsonSettingsManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Paths.h"
#include "level/Level.h"
#include "level/LevelFields.h"
#include "services/gdpr/Config.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Vexa {

namespace fs = std::filesystem;
using engine::AssetBundle;
using engine::Log;

namespace {

// Returned by reference so that SetDownloadBaseAddress can write through it; an empty string means
// no override is set.
std::string& BaseOverride() {
    static std::string address;
    return address;
}

std::string Fixed3(float value) {
    // Large enough for any finite float: the longest has a sign, 39 digits, the point, three
    // decimals and the terminator, 45 characters. A value of 1.23456 comes out as "1.235".
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

/// A bare file name: no folder parts, nothing that climbs out of the folder.
bool IsPlainFileName(const std::string& name) {
    // Both kinds of slash are refused on every platform, so "a/b" and "a\b" fail while
    // "019_v06c.assetbundle" passes.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

std::string Join(const std::string& folder, const std::string& file) {
    // An absolute second part would replace the folder altogether, as the path operator does.
    // Variable file names therefore have to pass IsPlainFileName before the joined path is opened.
    return (fs::path(folder) / file).string();
}

} // namespace

std::optional<std::string> AssetBundlesTest::DownloadBaseAddress() {
    // An override wins; the settings are read only when there is none.
    std::string base = BaseOverride();
    if (base.empty()) {
        if (auto text = JsonSettingsManager::Load("AssetBundlesTestSettings")) {
            // Exceptions are switched off, so malformed JSON gives a discarded value that fails
            // is_object and ends in the "no download address" error below.
            auto json = nlohmann::json::parse(*text, nullptr, false);
            if (json.is_object() && json.contains("downloadBaseAddress") && json["downloadBaseAddress"].is_string()) {
                base = json["downloadBaseAddress"].get<std::string>();
            }
        }
    }
    if (base.empty()) {
        Log::Error("[AssetBundlesTest] no download address is configured");
        return std::nullopt;
    }
    // Applies to an override just as to the configured address.
    if (!GDPR::Config::IsAcceptedBaseAddress(base)) {
        Log::Error("[AssetBundlesTest] the download address must use https");
        return std::nullopt;
    }
    // Reading the last character is valid because an empty address has already returned. Download
    // appends a relative path directly, so the slash has to be there.
    if (base.back() != '/') {
        base += '/';
    }
    return base;
}

void AssetBundlesTest::SetDownloadBaseAddress(const std::string& address) {
    BaseOverride() = address;
}

// Only works out the paths; the download folder itself is created when a response is stored.
void AssetBundlesTest::InitPaths() {
    downloadedAssetsPath = Join(engine::Paths::PersistentDataPath(), "Temp/AssetBundles");
    projectAssetsPath = Join(engine::Paths::AssetsPath(), "Temp/AssetBundlesTest/AssetBundles");
    streamingAssetsPath = Join(engine::Paths::StreamingAssetsPath(), "AssetBundles");
}

void AssetBundlesTest::Start() {
    InitPaths();
    // The level 1 and level 2 buttons load from this folder, not from the downloads.
    assetBundlesPath = streamingAssetsPath;
    localFile = "019_v06.assetbundle";
    availableAssetBundles = PrintAvailableAssetBundles();
    UpdateLoadedAssetBundles();
}

void AssetBundlesTest::OnDestroy() {
    if (request != 0) {
        engine::HttpClient::Main().Cancel(request); // its callback would reach a destroyed panel
        request = 0;
    }
}

std::string AssetBundlesTest::PrintAvailableAssetBundles() {
    std::string text = "Available Asset Bundles:";
    std::error_code ec;
    // A missing folder is normal before the first download and gives just the heading.
    if (!fs::is_directory(downloadedAssetsPath, ec)) {
        return text;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(downloadedAssetsPath, ec)) {
        // A side file still being written ends in ".assetbundle.download", so its extension is
        // ".download" and it stays out of the list.
        if (entry.is_regular_file(ec) && entry.path().extension() == ".assetbundle") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no guaranteed order; sorting keeps the lines from jumping about, as
    // OnGUI rebuilds the text on each pass.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // A file of 1,572,864 bytes shows as 1.50 MB.
        const double megabytes = static_cast<double>(fs::file_size(file, ec)) / 1024.0 / 1024.0;
        char size[48];
        std::snprintf(size, sizeof size, "%.2f", megabytes);
        text += "\n" + file.filename().string() + "\t\t" + size + " MB";
    }
    return text;
}

namespace {

std::string LoadedListText() {
    std::string text = "Loaded Asset Bundles:";
    for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
        text += "\n" + bundle->GetName();
    }
    return text;
}

} // namespace

void AssetBundlesTest::UpdateLoadedAssetBundles() {
    loadedAssetBundlesList = LoadedListText();
    for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
        Log::Info("[AssetBundlesTest] Assetbundle: ", bundle->GetName());
    }
}

std::string AssetBundlesTest::PrintAssetStats() {
    assetStats = "Stats:";
    assetStats += "\nDownload Time: " + Fixed3(downloadTime);
    assetStats += "\nLoad Time: " + Fixed3(loadTime);
    assetStats += "\nUnload Time: " + Fixed3(unloadTime);
    return assetStats;
}

engine::HttpRequest AssetBundlesTest::CreateRequest(const std::string& url) {
    engine::HttpRequest http;
    http.method = engine::HttpMethod::Get;
    http.url = url;
    http.timeoutSeconds = DOWNLOAD_TIMEOUT_SECONDS;
    // Read when the request is built, so a changed limit counts from the next download. The
    // default, 64u << 20, is 67,108,864 bytes.
    http.maxResponseBytes = maxDownloadBytes;
    return http;
}

void AssetBundlesTest::BackendCall(const std::string& url) {
    // Holds the start time for now; OnOperationCompleted turns it into a duration. A start at 12.0
    // and an answer at 14.5 leave 2.5.
    downloadTime = engine::Time::RealtimeSinceStartup();
    if (request != 0) {
        engine::HttpClient::Main().Cancel(request); // one download at a time: the newer press wins
    }
    // The callback captures this panel, so the request must not outlive it; OnDestroy cancels by
    // the id kept here.
    request = engine::HttpClient::Main().Send(CreateRequest(url), [this](const engine::HttpResponse& response) {
        request = 0;
        OnOperationCompleted(response);
    });
    if (request == 0) {
        Log::Error("[AssetBundlesTest] BackendCall failed");
    }
}

void AssetBundlesTest::OnOperationCompleted(const engine::HttpResponse& response) {
    downloadTime = engine::Time::RealtimeSinceStartup() - downloadTime;
    // Completed means only that an answer arrived; the HTTP status is tested separately below.
    if (response.outcome != engine::HttpOutcome::Completed) {
        Log::Warning("[AssetBundlesTest] Download failed: ", response.error);
        return;
    }
    if (response.status != 200) {
        return; // the server has no such bundle: nothing is written
    }
    // localFile is a public field, so it is checked right before it becomes part of a path.
    if (!IsPlainFileName(localFile)) {
        Log::Error("[AssetBundlesTest] Backend response could not be processed (bad file name)");
        return;
    }
    std::error_code ec;
    // The error code is not looked at here: if the folder cannot be made, opening the side file
    // fails and the stream test reports it.
    fs::create_directories(downloadedAssetsPath, ec);
    const std::string target = Join(downloadedAssetsPath, localFile);
    const std::string side = target + ".download";
    {
        // The inner scope closes the stream before the file is read back as a bundle and renamed.
        std::ofstream out(side, std::ios::binary | std::ios::trunc);
        out.write(response.body.data(), static_cast<std::streamsize>(response.body.size()));
        // Pushes buffered bytes out first, so that a late write error such as a full disk shows in
        // the test below.
        out.flush();
        if (!out) {
            fs::remove(side, ec);
            Log::Error("[AssetBundlesTest] Backend response could not be processed (cannot write ", side, ")");
            return;
        }
    }
    // Stored only once it loads as a bundle with every template whole; the check leaves nothing loaded.
    std::shared_ptr<AssetBundle> probe = AssetBundle::LoadFromFile(side);
    if (!probe) {
        fs::remove(side, ec);
        Log::Error("[AssetBundlesTest] Backend response could not be processed: the download (", response.body.size(),
                   " bytes) is not an asset bundle");
        return;
    }
    probe->Unload(true);
    // An older download of the same name stays in place until this point and is then replaced by a
    // file already known to load.
    fs::rename(side, target, ec);
    if (ec) {
        fs::remove(side, ec);
        Log::Error("[AssetBundlesTest] Backend response could not be processed (cannot store ", target, ")");
        return;
    }
    Log::Info("[AssetBundlesTest] File saved at: ", downloadedAssetsPath);
    availableAssetBundles = PrintAvailableAssetBundles();
}

void AssetBundlesTest::LoadFromFile(const std::string& folderPath, const std::string& fileName,
                                    const std::string& assetToInstantiate, std::shared_ptr<AssetBundle>& bundle,
                                    engine::GameObject*& instance, bool unloadData) {
    const float started = engine::Time::RealtimeSinceStartup();
    // Clearing both outputs first means the early return below leaves them null.
    bundle = nullptr;
    instance = nullptr;
    const std::string path = Join(folderPath, fileName);
    Log::Info("[AssetBundlesTest] LoadFromFile path: ", path);
    // A name with folder parts ends in the same warning as a file that cannot be loaded.
    std::shared_ptr<AssetBundle> loaded = IsPlainFileName(fileName) ? AssetBundle::LoadFromFile(path) : nullptr;
    if (!loaded) {
        Log::Warning("[AssetBundlesTest] Failed to load AssetBundle!");
        return;
    }
    // The copy has to be made before the unload, while the template is still there. If it comes
    // back null, the bundle is still handed out, with a null instance.
    engine::GameObject* copy = engine::Instantiate(loaded->LoadTemplate(assetToInstantiate));
    if (unloadData) {
        loaded->Unload(false);
    }
    if (copy != nullptr) {
        // ClearScene finds the level by this name, so the two strings must match.
        copy->SetName("LEVEL");
    }
    // Covers reading the file, copying the template and dropping the data, but not the list update
    // that follows.
    loadTime = engine::Time::RealtimeSinceStartup() - started;
    UpdateLoadedAssetBundles();
    bundle = loaded;
    instance = copy;
}

void AssetBundlesTest::LoadLevelsCommon() {
    // This static method can be called before any panel has started, so it fills the paths itself.
    InitPaths();
    std::string folder = downloadedAssetsPath;
    std::shared_ptr<AssetBundle> bundle = LoadLevelsCommon(folder);
    // The download folder is tried first, so a downloaded shared bundle takes precedence over the
    // one in streaming assets.
    if (!bundle) {
        folder = streamingAssetsPath;
        bundle = LoadLevelsCommon(folder);
    }
    if (bundle) {
        Log::Info("[AssetBundlesTest] Loaded levels common asset bundle from path: ", folder);
    }
}

std::shared_ptr<AssetBundle> AssetBundlesTest::LoadLevelsCommon(const std::string& folder) {
    // The pointer alone is not enough: a bundle can be unloaded elsewhere while this handle still
    // refers to it.
    if (levelsCommonAssetBundle && levelsCommonAssetBundle->IsLoaded()) {
        Log::Warning("[AssetBundlesTest] Levels common asset bundle already loaded");
        return levelsCommonAssetBundle;
    }
    const float started = engine::Time::RealtimeSinceStartup();
    const std::string path = Join(folder, "levels_common");
    // A failed load leaves the field null, so the next call, with another folder perhaps, tries
    // afresh.
    levelsCommonAssetBundle = AssetBundle::LoadFromFile(path);
    loadTime = engine::Time::RealtimeSinceStartup() - started;
    if (levelsCommonAssetBundle) {
        Log::Info("[AssetBundlesTest] Loaded levels common from ", path);
    } else {
        Log::Warning("[AssetBundlesTest] Could not load levels common from ", path);
    }
    UpdateLoadedAssetBundles();
    return levelsCommonAssetBundle;
}

void AssetBundlesTest::UnloadLevelsCommon() {
    if (levelsCommonAssetBundle && levelsCommonAssetBundle->IsLoaded()) {
        const float started = engine::Time::RealtimeSinceStartup();
        levelsCommonAssetBundle->Unload(true);
        levelsCommonAssetBundle = nullptr;
        // A static field: the unload figure of the panel belongs to the instance, so this time is only logged.
        Log::Info("[AssetBundlesTest] Levels common unloaded in ",
                  Fixed3(engine::Time::RealtimeSinceStartup() - started), " s");
    } else {
        // Lets go of a handle whose bundle was already unloaded.
        levelsCommonAssetBundle = nullptr;
        Log::Warning("[AssetBundlesTest] Levels common not loaded");
    }
    UpdateLoadedAssetBundles();
}

void AssetBundlesTest::UnloadLevel(std::shared_ptr<AssetBundle>& bundle, engine::Ref<engine::GameObject>& level) {
    const float started = engine::Time::RealtimeSinceStartup();
    // Bundle and level are handled independently: if one is missing there is a warning and the
    // other is still dealt with. Both handles are cleared in either case, which lets
    // LoadLevelButton load the level again.
    if (bundle && bundle->IsLoaded()) {
        bundle->Unload(true);
        Log::Info("[AssetBundlesTest] Level assetbundle unloaded");
    } else {
        Log::Warning("[AssetBundlesTest] Level assetbundle not available for unloading");
    }
    bundle = nullptr;
    if (engine::GameObject* go = level.Get(); go == nullptr) {
        Log::Warning("[AssetBundlesTest] Level not available for unloading");
    } else if (Level* component = go->GetComponent<Level>()) {
        // Only an object with a Level component is destroyed here, through that component's own
        // method; one without it just gets a warning.
        component->Destroy();
        Log::Info("[AssetBundlesTest] Level unloaded");
    } else {
        Log::Warning("[AssetBundlesTest] Level game object is not valid");
    }
    level = nullptr;
    unloadTime = engine::Time::RealtimeSinceStartup() - started;
    UpdateLoadedAssetBundles();
}

bool AssetBundlesTest::IsAssetBundleLoaded(const std::string& assetBundleName) {
    for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
        if (bundle->GetName() == assetBundleName) {
            return true;
        }
    }
    return false;
}

void AssetBundlesTest::ClearScene() {
    if (engine::GameObject* level = engine::GameObject::Find("LEVEL")) {
        engine::Object::Destroy(level);
    }
    AssetBundle::UnloadAllAssetBundles(true);
    // The call above unloaded the shared bundle too, so its static handle is dropped with it.
    levelsCommonAssetBundle = nullptr;
    UpdateLoadedAssetBundles();
}

void AssetBundlesTest::LoadLevelButton(const char* name, std::shared_ptr<AssetBundle>& bundle,
                                       engine::Ref<engine::GameObject>& level) {
    // Without this check a second press would overwrite the handle, and the unload button could no
    // longer reach the first level.
    if (level) {
        Log::Warning("[AssetBundlesTest] Level already loaded");
        return;
    }
    engine::GameObject* instance = nullptr;
    // The name serves twice, as file name and as template name; these bundle files have no
    // extension.
    LoadFromFile(assetBundlesPath, name, name, bundle, instance, true);
    level = instance;
}

void AssetBundlesTest::Download(const char* file, const char* path) {
    // Set before the request goes out, since OnOperationCompleted stores the answer under this
    // name. If there is no usable address, DownloadBaseAddress has logged why and nothing is sent.
    localFile = file;
    if (auto base = DownloadBaseAddress()) {
        BackendCall(*base + path);
    }
}

void AssetBundlesTest::OnGUI(DevGuiPanel& panel) {
    const float W = static_cast<float>(engine::Input::ScreenWidth());
    const float H = static_cast<float>(engine::Input::ScreenHeight());
    const float w = 0.35f * H; // both from the height, as the panel was laid out for a portrait screen
    // The buttons form a grid of w by h cells: at a height of 1000, w is 350, h is 100 and the
    // font is 24, so "Unload level 1" sits at x 700, y 400.
    const float h = 0.10f * H;
    const float font = h * 0.24f;
    // The address ends in .zip, but the body is stored as received, with no unpacking step, and
    // has to load as a bundle in that form.
    panel.Button(
        {w, h, w, h}, "Download compressed", [this] { Download("019_v06c.assetbundle", "_Temp/019_v06c.zip"); }, font);
    panel.Button(
        {w, 2 * h, w, h}, "Download uncompressed", [this] { Download("019_v06u.assetbundle", "_Temp/019_v06u.zip"); },
        font);
    // File and template names differ here: both downloaded variants are asked for the template
    // "019_v06", and both buttons fill the same level 19 fields.
    panel.Button(
        {2 * w, h, w, h}, "Instantiate compressed",
        [this] {
            engine::GameObject* instance = nullptr;
            LoadFromFile(downloadedAssetsPath, "019_v06c.assetbundle", "019_v06", level19AssetBundle, instance, true);
            level19GameObject = instance;
        },
        font);
    panel.Button(
        {2 * w, 2 * h, w, h}, "Instantiate uncompressed",
        [this] {
            engine::GameObject* instance = nullptr;
            LoadFromFile(downloadedAssetsPath, "019_v06u.assetbundle", "019_v06", level19AssetBundle, instance, true);
            level19GameObject = instance;
        },
        font);
    panel.Button(
        {w, 3 * h, w, h}, "Load levels common", [] { LoadLevelsCommon(); }, font);
    panel.Button(
        {2 * w, 3 * h, w, h}, "Unload levels common", [] { UnloadLevelsCommon(); }, font);
    panel.Button(
        {w, 4 * h, w, h}, "Load level 1", [this] { LoadLevelButton("001_v08", level1AssetBundle, level1GameObject); },
        font);
    panel.Button(
        {2 * w, 4 * h, w, h}, "Unload level 1", [this] { UnloadLevel(level1AssetBundle, level1GameObject); }, font);
    panel.Button(
        {w, 5 * h, w, h}, "Load level 2", [this] { LoadLevelButton("002_v08", level2AssetBundle, level2GameObject); },
        font);
    panel.Button(
        {2 * w, 5 * h, w, h}, "Unload level 2", [this] { UnloadLevel(level2AssetBundle, level2GameObject); }, font);
    // The folder is scanned again on each pass, so files added or removed outside the panel show
    // up too.
    availableAssetBundles = PrintAvailableAssetBundles();
    loadedAssetBundlesList = LoadedListText(); // refreshed every pass, logged only when a load or unload changes it
    panel.Label({0, 0.9f * H, w, 0.1f * H}, availableAssetBundles, font * 0.6f);
    panel.Label({w, 0.9f * H, w, 0.1f * H}, loadedAssetBundlesList, font * 0.6f);
    panel.Label({2 * w, 0.9f * H, w, 0.1f * H}, PrintAssetStats(), font * 0.6f);
    panel.Button(
        {W - w, H - h, w, h}, "Clear scene", [this] { ClearScene(); }, font);
}

} // namespace Vexa
