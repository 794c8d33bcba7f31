#include "core/JsonSettingsManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace Vexa {

namespace {

std::string& Root() {
    static std::string root = VEXA_ASSETS_DIR;
    return root;
}

} // namespace

void JsonSettingsManager::SetResourceRoot(const std::string& root) {
    Root() = root;
}

const std::string& JsonSettingsManager::ResourceRoot() {
    return Root();
}

std::optional<std::string> JsonSettingsManager::Load(const std::string& name, const std::string& path) {
    const std::string folder = path.empty() ? defaultLoadPath : path;
    // A text resource is addressed without extension; it is stored as .json (or .txt) under the assets folder.
    const engine::Files resources(Root());
    for (const char* extension : {".json", ".txt", ""}) {
        if (auto text = resources.ReadText(folder + name + extension)) {
            return text;
        }
    }
    engine::Log::Error("[JsonSettingsManager] Text resource not found: ", folder, name);
    return std::nullopt;
}

bool JsonSettingsManager::Save(const std::string& data, const std::string& name, const std::string& path) {
    const std::string folder = path.empty() ? defaultSavePath : path;
    engine::Log::Info("Writing settings file [", name, "] to ", folder);
    return engine::Files(folder).WriteText(name + ".json", data);
}

} // namespace Vexa
