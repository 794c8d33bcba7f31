#pragma once
// A copy of the game's resources with some files replaced, and damaged copies of stored documents: the fixtures of
// the tests that start the game (or the editor) on damaged files.

#include "tests/support/TempDir.h"

#include "engine/assets/Resources.h"
#include "engine/storage/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace e2e {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& path) {
    return vexatest::ReadFileBytes(path);
}

inline void WriteAll(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

/// The resources folders pointed at a copy for the test's life (the game refuses links that lead out of its
/// folders): the real folder with the files the test replaces (paths relative to it). The built resources stay.
class ResourcesWith {
public:
    ResourcesWith(const fs::path& root, const std::map<std::string, std::string>& replaced)
        : real(engine::Paths::AssetsPath()), built(engine::Paths::BuiltAssetsPath()) {
        const fs::path assets = root / "assets";
        for (const auto& [relative, text] : replaced) {
            WriteAll(assets / relative, text);
        }
        Mirror(real, assets);
        engine::Paths::SetBuiltAssetsPath(built);
        engine::Paths::SetAssetsPath(assets.string());
        engine::Resources::Clear(); // what was loaded and found came from the real folder
    }
    ~ResourcesWith() {
        engine::Paths::SetAssetsPath({});
        engine::Paths::SetBuiltAssetsPath({});
        engine::Resources::Clear();
    }

private:
    // Copies every entry of `from` that `to` does not hold yet.
    static void Mirror(const fs::path& from, const fs::path& to) {
        fs::create_directories(to);
        for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
            const fs::path target = to / entry.path().filename();
            if (entry.is_directory()) {
                Mirror(entry.path(), target);
            } else if (!fs::exists(target)) {
                fs::copy_file(entry.path(), target);
            }
        }
    }
    std::string real;
    std::string built;
};

/// The text of a stored template or level source with one number made null, at a path of keys and indices.
inline std::string WithNull(const fs::path& file, const std::vector<std::string>& at) {
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(ReadAll(file));
    nlohmann::ordered_json* value = &document;
    for (const std::string& step : at) {
        value = std::isdigit(static_cast<unsigned char>(step[0])) ? &(*value)[std::stoul(step)] : &(*value)[step];
    }
    EXPECT_TRUE(value->is_number()) << "the fixture's path must lead to a number";
    *value = nullptr;
    return document.dump();
}

} // namespace e2e
