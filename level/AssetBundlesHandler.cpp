/*
 * Loads level templates from bundle files, puts copies into the scene and keeps static references
 * so that they can be unloaded later. LoadLevel builds the name and delegates to
 * LoadLevelFromFile, which checks it, loads the bundle and copies the template. A level's bundle
 * and scene object are held as a pair, and UnloadLevel releases both. The shared bundle has its
 * own load and unload calls and is not touched by the level calls.
 */
#include "level/AssetBundlesHandler.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Paths.h"
#include "level/Level.h"
#include "level/ResourceHandler.h"

#include <filesystem>

namespace Vexa {

namespace {
std::string Join(const std::string& folder, const std::string& file) {
    return (std::filesystem::path(folder) / file).string();
}

/// Loads without the engine's error line for a file that simply is not there (an expected case here).
std::shared_ptr<engine::AssetBundle> LoadIfPresent(const std::string& file) {
    // The error-code overload does not throw; a path that cannot be queried counts as missing, and
    // so does a folder of that name.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return nullptr;
    }
    return engine::AssetBundle::LoadFromFile(file);
}
} // namespace

std::string AssetBundlesHandler::GetStreamingAssetsLevelBundlesPath() {
    return Join(engine::Paths::StreamingAssetsPath(), FOLDER_LEVEL_BUNDLES);
}

void AssetBundlesHandler::LoadLevelsCommon() {
    if (levelsCommonAssetBundle) {
        engine::Log::Warning("[AssetBundlesHandler] levels_common asset bundle already loadded");
        return;
    }
    // A missing file leaves the pointer null, so a later call tries again instead of warning.
    levelsCommonAssetBundle = LoadLevelsCommon(GetStreamingAssetsLevelBundlesPath());
}

std::shared_ptr<engine::AssetBundle> AssetBundlesHandler::LoadLevelsCommon(const std::string& assetBundlesPath) {
    return LoadIfPresent(Join(assetBundlesPath, ASSETBUNDLE_LEVELS_COMMON));
}

bool AssetBundlesHandler::IsAssetBundleAvailableForLoading(const std::string& assetBundlePath) {
    // The probe is unloaded again: a bundle of the same name left loaded would make the real load fail.
    auto probe = LoadIfPresent(assetBundlePath);
    if (!probe) {
        return false;
    }
    probe->Unload(false);
    return true;
}

void AssetBundlesHandler::UnloadLevelsCommon() {
    if (levelsCommonAssetBundle) {
        // Takes the loaded objects along, so levels that draw on the shared bundle should be
        // unloaded first.
        levelsCommonAssetBundle->Unload(true);
    }
    levelsCommonAssetBundle.reset();
}

engine::GameObject* AssetBundlesHandler::LoadLevel(int levelId, int levelVersion, const std::string& levelPrefix) {
    // The prefix is checked before it becomes part of the name; an empty one is allowed. Refusal
    // leaves a level that is already held untouched.
    if (!levelPrefix.empty() && !ResourceHandler::IsPlainName(levelPrefix)) {
        engine::Log::Error("[AssetBundlesHandler] Level prefix is not a plain name, refusing to load it: '",
                           levelPrefix, "'");
        return nullptr;
    }
    const std::string name = ResourceHandler::GetLevelResourceName(levelId, levelVersion, levelPrefix);
    std::shared_ptr<engine::AssetBundle> bundle;
    engine::GameObject* object = nullptr;
    LoadLevelFromFile(GetStreamingAssetsLevelBundlesPath(), name, name, bundle, object, true);
    // A failed load keeps the earlier references. A successful one overwrites them without
    // destroying the earlier level, so UnloadLevel has to run first if that level is to go.
    if (object) {
        levelLoadedAssetBundle = bundle;
        levelLoadedGO = engine::Ref<engine::GameObject>(object);
    }
    return object;
}

void AssetBundlesHandler::LoadLevelFromFile(const std::string& folderPath, const std::string& fileName,
                                            const std::string& assetToInstantiate,
                                            std::shared_ptr<engine::AssetBundle>& bundle,
                                            engine::GameObject*& gameObject, bool unloadAssetBundleData) {
    // Cleared first so that the early returns below hand back null results.
    bundle.reset();
    gameObject = nullptr;
    if (!ResourceHandler::IsPlainName(fileName)) {
        engine::Log::Error("[AssetBundlesHandler] Bundle file name is not a plain name: '", fileName, "'");
        return;
    }
    bundle = LoadIfPresent(Join(folderPath, fileName));
    if (!bundle) {
        engine::Log::Warning("[AssetBundlesHandler] Level bundle not found: ", Join(folderPath, fileName));
        return;
    }
    // A missing template still leaves bundle set, so callers must test gameObject to know whether
    // a level was made.
    if (bundle->Contains(assetToInstantiate)) {
        gameObject = engine::Instantiate(bundle->LoadTemplate(assetToInstantiate));
    } else {
        engine::Log::Warning("[AssetBundlesHandler] Bundle ", fileName, " holds no template ", assetToInstantiate);
    }
    // Must come after the copy, which needs the template data. When the flag is false, the caller
    // has to unload the returned bundle itself.
    if (unloadAssetBundleData) {
        bundle->Unload(false);
    }
    if (gameObject) {
        gameObject->SetName("LEVEL");
    }
}

void AssetBundlesHandler::ReassignShaders(engine::GameObject* go) {
    if (!go) {
        return;
    }
    for (engine::Renderer* renderer : go->GetComponentsInChildren<engine::Renderer>(true)) {
        // Works on the shared materials, so the change reaches other renderers that use them. If
        // no shader of that name is found, the material keeps the one it has.
        for (const auto& material : renderer->GetSharedMaterials()) {
            if (material && material->GetShader()) {
                if (auto shader = engine::Shader::Find(material->GetShader()->GetName())) {
                    material->SetShader(shader);
                }
            }
        }
    }
}

bool AssetBundlesHandler::IsLevelLoaded() {
    // The bundle pointer stays set after its data is dropped, so this remains true until
    // UnloadLevel even if the scene object has been destroyed elsewhere.
    return levelLoadedAssetBundle != nullptr || static_cast<bool>(levelLoadedGO);
}

void AssetBundlesHandler::UnloadLevel() {
    // LoadLevel drops the bundle's data right after copying, so the bundle may be held but no
    // longer loaded.
    if (levelLoadedAssetBundle && levelLoadedAssetBundle->IsLoaded()) {
        levelLoadedAssetBundle->Unload(true);
    }
    levelLoadedAssetBundle.reset();
    engine::GameObject* object = levelLoadedGO.Get();
    // Forgotten before the checks below, so the early returns do not leave a stale reference.
    levelLoadedGO = {};
    if (!object) {
        engine::Log::Warning("[AssetBundlesHandler] Level not available for unloading");
        return;
    }
    Level* level = object->GetComponent<Level>();
    if (!level) {
        engine::Log::Warning("[AssetBundlesHandler] Level game object is not valid");
        return;
    }
    // Copied before Destroy because the log line below needs it after the level is gone.
    const int id = level->id;
    level->Destroy();
    engine::Log::Info("[AssetBundlesHandler] Level ", id, " unloaded");
}

} // namespace Vexa
