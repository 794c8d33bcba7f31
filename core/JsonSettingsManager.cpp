#include "core/JsonSettingsManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace Vexa {

namespace {

/// The folder tests set; empty: the game's resources folder.
std::string& RootOverride() {
    static std::string root;
    return root;
}

const std::string& Root() {
    static std::string resolved;
    resolved = RootOverride().empty() ? engine::Paths::AssetsPath() : RootOverride();
    return resolved;
}

} // namespace

void JsonSettingsManager::SetResourceRoot(const std::string& root) {
    RootOverride() = root;
}

const std::string& JsonSettingsManager::ResourceRoot() {
    return Root();
}

std::optional<std::string> JsonSettingsManager::Load(const std::string& name, const std::string& path) {
    const std::string folder = path.empty() ? defaultLoadPath : path;
    // A text resource is addressed without extension; it is stored as .json (or .txt) under the assets folder.
    const engine::Files resources(Root());
    for (const char* extension : {".json", ".txt", ""}) {
        if (auto text = resources.ReadText(folder + name + extension, MAX_FILE_BYTES)) {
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
