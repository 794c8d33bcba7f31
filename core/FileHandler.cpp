#include "core/FileHandler.h"

#include "engine/storage/Files.h"

namespace Vexa {

// Each operation is confined to its folder: the file name is a path inside it, and one that would leave it is
// refused. engine::Files writes atomically, for the owner only, and never throws.

bool FileHandler::SaveFile(const std::string& filePath, const std::string& fileName, const std::string& content) {
    return engine::Files(filePath).WriteText(fileName, content);
}

std::optional<std::string> FileHandler::LoadFile(const std::string& filePath, const std::string& fileName) {
    return engine::Files(filePath).ReadText(fileName, MAX_FILE_BYTES);
}

bool FileHandler::DeleteFile(const std::string& filePath, const std::string& fileName) {
    return engine::Files(filePath).Delete(fileName);
}

bool FileHandler::ClearFolder(const std::string& folderPath) {
    return engine::Files(folderPath).ClearFolder();
}

} // namespace Vexa
