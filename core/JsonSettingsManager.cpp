#include "core/JsonSettingsManager.h"

#include "core/FileHandler.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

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
    for (const char* extension : {".json", ".txt", ""}) {
        std::filesystem::path file = std::filesystem::path(Root()) / (folder + name + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            if (in.bad()) {
                break;
            }
            return text.str();
        }
    }
    engine::Log::Error("[JsonSettingsManager] Text resource not found: ", folder, name);
    return std::nullopt;
}

bool JsonSettingsManager::Save(const std::string& data, const std::string& name, const std::string& path) {
    const std::string folder = path.empty() ? defaultSavePath : path;
    engine::Log::Info("Writing settings file [", name, "] to ", folder);
    return FileHandler::SaveFile(folder, name + ".json", data);
}

} // namespace Vexa
