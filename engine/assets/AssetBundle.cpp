/*
 * Reads and writes bundle files and keeps one process-wide list of the loaded bundles.
 * LoadFromFile adds a bundle to that list only after all its templates have been read, and Unload
 * takes it out again. The list shares ownership, so a bundle stays loaded even if the caller drops
 * its pointer. LoadTemplate notes what it gives out, and Unload uses those notes to mark the
 * templates when asked to.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/serial/JsonIO.h"

#include <filesystem>
#include <fstream>

namespace engine {

namespace {

/// Layout version of bundle files.
constexpr int BUNDLE_VERSION = 1;

std::vector<std::shared_ptr<AssetBundle>>& Loaded() {
    static std::vector<std::shared_ptr<AssetBundle>> loaded;
    return loaded;
}

} // namespace

AssetBundle::~AssetBundle() = default;

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& file) {
    const std::string bundleName = std::filesystem::path(file).filename().string();
    // Only the last part of the path is compared, so "a/levels" and "b/levels" clash. The test
    // comes before the file is read.
    for (const auto& other : Loaded()) {
        if (other->name == bundleName) {
            Log::Warning("[AssetBundle] Cannot load '", file, "': a bundle named ", bundleName, " is already loaded");
            return nullptr;
        }
    }
    const std::optional<std::string> read = ReadFileText(file);
    if (!read) {
        Log::Warning("[AssetBundle] Cannot load '", file, "': the file is missing or unreadable");
        return nullptr;
    }
    const std::string& text = *read;
    JsonValue json;
    std::string error;
    if (!serialio::Parse(text, json, error)) {
        Log::Warning("[AssetBundle] Cannot load '", file, "': ", error);
        return nullptr;
    }
    // The object and key tests come before each lookup, so indexing never meets a missing key or a
    // value that is not an object.
    if (!json.is_object() || !json.contains("bundle") || json["bundle"] != BUNDLE_VERSION ||
        !json.contains("templates") || !json["templates"].is_object()) {
        Log::Warning("[AssetBundle] Cannot load '", file, "': it is not a bundle of version ", BUNDLE_VERSION);
        return nullptr;
    }
    // The constructor is private, so make_shared cannot be used here.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->name = bundleName;
    for (auto it = json["templates"].begin(); it != json["templates"].end(); ++it) {
        std::shared_ptr<Template> item = Template::FromJson(it.value().dump(), bundleName + "/" + it.key());
        // One bad template drops the whole bundle. It is not in the loaded list yet, so there is
        // nothing to undo.
        if (!item) {
            return nullptr; // Template logged the fault
        }
        bundle->templates.emplace(it.key(), std::move(item));
    }
    Loaded().push_back(bundle);
    return bundle;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    return Loaded();
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllLoadedObjects) {
    // Walks a copy, because Unload erases from the list itself.
    for (const auto& bundle : std::vector(Loaded())) {
        bundle->Unload(unloadAllLoadedObjects);
    }
}

bool AssetBundle::Write(const std::string& file, const std::map<std::string, std::shared_ptr<Template>>& templates) {
    JsonValue json;
    json["bundle"] = BUNDLE_VERSION;
    json["templates"] = JsonValue::object();
    for (const auto& [templateName, item] : templates) {
        if (item) {
            // Parsed back so that the template is nested as JSON and not stored as a quoted
            // string.
            json["templates"][templateName] = JsonValue::parse(item->ToJson());
        }
    }
    // Written beside the target and renamed at the end, so a failed write leaves an existing
    // bundle as it was. The inner block closes the stream before the rename.
    const std::string temporary = file + ".tmp";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << json.dump();
        // Flushed first so that errors of buffered data show in the test below.
        stream.flush();
        if (!stream) {
            Log::Warning("[AssetBundle] Cannot write '", file, "'");
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        Log::Warning("[AssetBundle] Cannot write '", file, "': ", ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [templateName, item] : templates) {
        names.push_back(templateName);
    }
    return names;
}

bool AssetBundle::Contains(std::string_view templateName) const {
    return loaded && templates.find(templateName) != templates.end();
}

std::shared_ptr<Template> AssetBundle::LoadTemplate(std::string_view templateName) {
    if (!loaded) {
        Log::Warning("[AssetBundle] ", name, " is unloaded; cannot give '", templateName, "'");
        return nullptr;
    }
    auto it = templates.find(templateName);
    if (it == templates.end()) {
        Log::Warning("[AssetBundle] ", name, " holds no template '", templateName, "'");
        return nullptr;
    }
    handedOut.push_back(it->second);
    return it->second;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!loaded) {
        return;
    }
    loaded = false;
    if (unloadAllLoadedObjects) {
        for (const auto& item : handedOut) {
            item->MarkUnloaded();
        }
    }
    handedOut.clear();
    templates.clear();
    auto& all = Loaded();
    // Stays last: the list may hold the final reference, and dropping it destroys this object.
    std::erase_if(all, [this](const std::shared_ptr<AssetBundle>& bundle) { return bundle.get() == this; });
}

} // namespace engine
