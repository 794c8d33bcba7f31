#pragma once
// Reads the built-in JSON text resources (level catalogue, default player record, older layouts' defaults)
// and writes settings files for the authoring tools.

#include <cstdint>
#include <optional>
#include <string>

namespace Vexa {

/// Static access to built-in settings texts.
class JsonSettingsManager {
public:
    /// Folder the authoring tools write into.
    static constexpr const char* defaultSavePath = "Assets/Resources/Settings/";
    /// Folder of the built-in text resources.
    static constexpr const char* defaultLoadPath = "Settings/";
    /// Largest text resource Load reads, bytes (the largest built-in one is a few kilobytes).
    static constexpr std::uint64_t MAX_FILE_BYTES = 4u << 20;

    /// Text of the resource path + name (path empty: "Settings/"); empty with an error line when it is missing.
    static std::optional<std::string> Load(const std::string& name, const std::string& path = "");
    /// Writes data to path + name + ".json" (path empty: defaultSavePath); false when the write fails.
    static bool Save(const std::string& data, const std::string& name, const std::string& path = "");

    /// Folder that holds the built-in resources (the assets folder); tests may point it elsewhere.
    static void SetResourceRoot(const std::string& root);
    static const std::string& ResourceRoot();
};

} // namespace Vexa
