#pragma once
// An asset bundle: one file (usually in the streaming-assets folder) holding named templates in the template
// format, loaded at run time instead of shipping them among the built-in resources.
//
// The file (version 1): {"bundle":1,"templates":{"001_v01":TEMPLATE, ...}} where TEMPLATE is the stored form of
// engine/assets/Template.h. Write builds one.
//
//     auto bundle = AssetBundle::LoadFromFile(Paths::StreamingAssetsPath() + "/LevelBundles/levels_common");
//     if (bundle) { GameObject* level = Instantiate(bundle->LoadTemplate("001_v01")); bundle->Unload(false); }
//
// A bundle's name is its file name; two bundles of the same name are not loaded at once. Unload(true) also
// unloads the templates taken from it (they then make no copies); Unload(false) leaves them usable. Copies
// already in the scene are never touched. Main thread only.

#include "engine/assets/Template.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One loaded bundle file.
class AssetBundle {
public:
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    /// Loads and checks the bundle file; null with one log line when it is missing, not a bundle, holds a bad
    /// template, or a bundle of the same name is loaded.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& file);
    /// Every bundle loaded and not unloaded, in load order.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    /// Unloads every loaded bundle.
    static void UnloadAllAssetBundles(bool unloadAllLoadedObjects);
    /// Writes a bundle file of the templates under their names; false (logged) when the file cannot be written.
    static bool Write(const std::string& file, const std::map<std::string, std::shared_ptr<Template>>& templates);

    /// The bundle's name (its file name).
    const std::string& GetName() const { return name; }
    /// The names of the templates in the bundle, sorted.
    std::vector<std::string> GetAllAssetNames() const;
    /// True when the bundle holds a template of that name.
    bool Contains(std::string_view templateName) const;
    /// The named template (the same object on every call); null with one log line when absent or unloaded.
    std::shared_ptr<Template> LoadTemplate(std::string_view templateName);
    /// True until Unload.
    bool IsLoaded() const { return loaded; }
    /// Forgets the bundle's data; with true, also unloads the templates taken from it.
    void Unload(bool unloadAllLoadedObjects);

private:
    AssetBundle() = default;

    std::string name;
    std::map<std::string, std::shared_ptr<Template>, std::less<>> templates;
    std::vector<std::shared_ptr<Template>> handedOut;
    bool loaded = true;
};

} // namespace engine
