#pragma once
// A text or binary file loaded from the assets folder (.txt, .json, .bytes, .csv), as stored.

#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// The content of one stored file.
class TextAsset {
public:
    TextAsset() = default;
    TextAsset(std::string name, std::string content) : name(std::move(name)), content(std::move(content)) {}

    /// The file's name without folder and extension.
    const std::string& GetName() const { return name; }
    /// The file's text (UTF-8 as stored).
    const std::string& GetText() const { return content; }
    /// The file's bytes.
    std::span<const std::uint8_t> GetBytes() const {
        return {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()};
    }

private:
    std::string name;
    std::string content;
};

} // namespace engine
