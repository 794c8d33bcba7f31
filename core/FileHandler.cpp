#include "core/FileHandler.h"

#include "engine/storage/Files.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Vexa {

namespace fs = std::filesystem;

bool FileHandler::SaveFile(const std::string& filePath, const std::string& fileName, const std::string& content) {
    try {
        fs::path folder(filePath);
        if (!folder.empty() && !engine::Files::CreatePrivateFolder(folder.string())) {
            return false;
        }
        fs::path target = folder / fileName;
        fs::path temp = target;
        temp += ".tmp";
        // Written to a temporary name, flushed to disk and renamed, so a crash leaves the old file or the new one.
        // The player's own data: created for the owner only.
        const int descriptor = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        FILE* file = descriptor >= 0 ? ::fdopen(descriptor, "wb") : nullptr;
        if (!file) {
            if (descriptor >= 0) {
                ::close(descriptor);
            }
            return false;
        }
        bool ok = std::fwrite(content.data(), 1, content.size(), file) == content.size();
        ok = std::fflush(file) == 0 && ok;
        ok = ::fsync(fileno(file)) == 0 && ok;
        ok = std::fclose(file) == 0 && ok;
        if (!ok) {
            fs::remove(temp);
            return false;
        }
        fs::rename(temp, target);
        return true;
    } catch (...) {
        return false;
    }
}

std::optional<std::string> FileHandler::LoadFile(const std::string& filePath, const std::string& fileName) {
    try {
        fs::path file = fs::path(filePath) / fileName;
        if (!fs::is_regular_file(file)) {
            return std::nullopt;
        }
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            return std::nullopt;
        }
        std::ostringstream text;
        text << in.rdbuf();
        if (in.bad()) {
            return std::nullopt;
        }
        return text.str();
    } catch (...) {
        return std::nullopt;
    }
}

bool FileHandler::DeleteFile(const std::string& filePath, const std::string& fileName) {
    try {
        fs::path file = fs::path(filePath) / fileName;
        if (!fs::is_regular_file(file)) {
            return false;
        }
        return fs::remove(file);
    } catch (...) {
        return false;
    }
}

bool FileHandler::ClearFolder(const std::string& folderPath) {
    try {
        fs::path folder(folderPath);
        if (!fs::is_directory(folder)) {
            return false;
        }
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_directory()) {
                fs::remove(entry.path());
            }
        }
        for (const auto& entry : fs::directory_iterator(folder)) {
            fs::remove_all(entry.path());
        }
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace Vexa
